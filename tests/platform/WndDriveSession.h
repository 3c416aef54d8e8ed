// One wnddrive process for many calls (wnddrive --session) in an isolation's environment: each call answers as a run
// of its own would (exit status, standard output, standard error), without the start and end of a process each time.
// Under the sanitizers a start and end cost a tenth of a second of processor time; a layout check makes hundreds of
// calls per program run.
#pragma once

#include "DefaultSignals.h"
#include "DriveLine.h"
#include "Isolation.h"
#include "TimeScale.h"

#include "platform/WindowChannelWire.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

class WndDriveSession {
public:
    WndDriveSession(const char* wnddrive, const Isolation& iso) : m_wnddrive(wnddrive), m_iso(&iso) {}
    // In this process's own environment, as it is when the session starts.
    explicit WndDriveSession(const char* wnddrive) : m_wnddrive(wnddrive) {}
    ~WndDriveSession() { Finish(); }
    WndDriveSession(const WndDriveSession&) = delete;
    WndDriveSession& operator=(const WndDriveSession&) = delete;

    // A call with wnddrive's arguments (without the program's name). As Isolation::Run: a call that has not
    // answered within the timeout (stretched by the factor of the deadlines, TimeScale.h) is killed with the session and gives exit status -1; the next call starts another.
    ToolResult Call(const std::vector<std::string>& args, std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        ToolResult result;
        if (m_pid <= 0 && !Start())
            return result;
        const std::string request = platform::WindowChannelWire::Encode(args);
        const auto deadline = ScaledDeadline(timeout);
        for (size_t done = 0; done < request.size();) {
            // Without SIGPIPE when the session has ended.
            const ssize_t n = ::send(m_fd, request.data() + done, request.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                End(SIGKILL);
                return result;
            }
            done += static_cast<size_t>(n);
        }
        for (;;) {
            std::vector<std::string> answer;
            switch (platform::WindowChannelWire::TakeFrom(m_buffer, answer)) {
            case platform::WindowChannelWire::Take::Frame:
                if (answer.size() != 3)
                    break;
                result.exitCode = std::atoi(answer[0].c_str());
                result.out = answer[1];
                result.err = answer[2];
                return result;
            case platform::WindowChannelWire::Take::NeedMore:
                if (Read(deadline))
                    continue;
                break;
            case platform::WindowChannelWire::Take::Broken: break;
            }
            End(SIGKILL);
            return result;
        }
    }

    // A call written as its shell line's arguments ("pick-tree 1145 'Uscita/2: ---'"): words apart by blanks, quoted
    // in single or double quotes, a backslash taking the next character. Its standard output and error in one, as
    // "2>&1" gives them. A line the shell would read otherwise (a variable, a redirection) is refused.
    ToolResult CallLine(const std::string& line)
    {
        std::vector<std::string> words;
        bool inWord = false;
        char quote = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (quote && c == quote) {
                quote = 0;
                continue;
            }
            if (!quote && (c == ' ' || c == '\t')) {
                inWord = false;
                continue;
            }
            if (!inWord)
                words.emplace_back();
            inWord = true;
            if (quote == '\'') {
                words.back() += c;
            } else if (c == '\\' && i + 1 < line.size() &&
                       (!quote || std::string("\"\\$`").find(line[i + 1]) != std::string::npos)) {
                words.back() += line[++i];
            } else if (!quote && (c == '\'' || c == '"')) {
                quote = c;
            } else if (std::string(quote ? "$`" : "$`|&;<>()*?[~#").find(c) != std::string::npos) {
                ToolResult refused;
                refused.err = "a line the shell reads otherwise: " + line;
                return refused;
            } else {
                words.back() += c;
            }
        }
        // Bounded by wnddrive's own time for an answer only, as a shell line's run is.
        ToolResult result = Call(words, std::chrono::minutes(10));
        result.out += result.err;
        return result;
    }

    // Ends the session; wnddrive's own exit status (0 when it ended cleanly, or when none was running). Under the
    // sanitizers that is where a leak of the session's calls shows.
    int Finish()
    {
        if (m_pid <= 0)
            return 0;
        return End(0);
    }

private:
    bool Start()
    {
        // A socket pair rather than pipes: a call to an ended session fails instead of raising SIGPIPE.
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return false;
        std::vector<std::string> env;
        if (m_iso) {
            env = m_iso->Environment();
        } else {
            for (char** e = environ; *e; ++e)
                env.emplace_back(*e);
        }
        std::vector<char*> cenv;
        for (std::string& e : env)
            cenv.push_back(e.data());
        cenv.push_back(nullptr);
        std::string program = m_wnddrive;
        std::string option = "--session";
        char* argv[] = {program.data(), option.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
        posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
        const DefaultSignalAttributes signals;
        if (posix_spawn(&m_pid, argv[0], &actions, signals.attributes(), argv, cenv.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pair[1]);
        m_fd = pair[0];
        m_buffer.clear();
        if (m_pid <= 0)
            Close();
        return m_pid > 0;
    }

    // Reads what has come until the deadline; false at the deadline or the end of the output.
    bool Read(std::chrono::steady_clock::time_point deadline)
    {
        for (;;) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return false;
            pollfd pfd{m_fd, POLLIN, 0};
            if (::poll(&pfd, 1, static_cast<int>(left)) <= 0)
                continue;
            char chunk[4096];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            m_buffer.append(chunk, static_cast<size_t>(n));
            return true;
        }
    }

    // Closes the session's input and output and waits for its end (after `signal`, when one is given): its exit status.
    int End(int signal)
    {
        if (signal)
            ::kill(m_pid, signal);
        Close();
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    void Close()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

    std::string m_wnddrive;
    const Isolation* m_iso = nullptr;
    pid_t m_pid = -1;
    int m_fd = -1;  // the session's standard input and output
    std::string m_buffer;
};

}  // namespace testsupport
