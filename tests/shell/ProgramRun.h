// Runs the real morv9274 binary as the drawing tool would: a program directory of its own, a command file, the
// message boxes read back from its standard error.
#pragma once

#include "platform/HeadlessPrompts.h"
#include "resources/Messages.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class CParaDaten;

namespace testsupport {

struct ProgramResult {
    int exitCode = -1;               // -1: did not end in time (killed)
    std::vector<std::string> boxes;  // "caption\tflags\ttext" of every message box, in order, in Windows-1252
    // The run's peak resident memory. Not its own alone: a started program's peak begins at the size of the test
    // process that started it, so a bound on it is told beside a run of the same test.
    long peakKilobytes = 0;
};

class ProgramHome {
public:
    ProgramHome();
    ~ProgramHome();
    ProgramHome(const ProgramHome&) = delete;
    ProgramHome& operator=(const ProgramHome&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }
    // The program's temporary folder (TMPDIR), open to every user as /tmp is; empty where none could be made.
    const std::filesystem::path& TemporaryFolder() const { return m_temporary; }
    std::string Path(const std::string& relative) const { return (m_dir / relative).string(); }
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const { return std::filesystem::exists(m_dir / relative); }

    // A command file as the drawing tool writes it (CR LF), from key/value pairs.
    std::string WriteCommandFile(const std::vector<std::pair<std::string, std::string>>& keys,
                                 const std::string& name = "command.txt") const;

    // The program's environment: the test's own with MORV9274_HOME set to this folder, then these changes (a name
    // without value is removed; MORV9274_HOME among them runs the program on another program folder, while the
    // command file and standard error stay in this one).
    void SetEnvironment(const std::string& name, std::optional<std::string> value);
    // Loads the library into the program ahead of the others (LD_PRELOAD; in the sanitizer build ahead of the
    // sanitizer's runtime too) with these settings of its environment; NoPreload loads none again.
    void Preload(const char* library, const std::vector<std::pair<std::string, std::string>>& settings);
    void NoPreload();
    // Gives this program folder to the user, with a runtime folder of the user's own in it (XDG_RUNTIME_DIR), so that
    // runs of two users never wait for each other (another user's needs root; the test fails where it cannot).
    void GiveToUser(uid_t user);

    // Starts the program with the arguments and waits for its end.
    ProgramResult Run(const std::vector<std::string>& args) const;
    ProgramResult RunCommand(const std::vector<std::pair<std::string, std::string>>& keys) const;
    // Starts it without waiting; Finish waits and collects the result.
    pid_t Start(const std::vector<std::string>& args) const;
    ProgramResult Finish(pid_t pid) const;
    // Runs a window command: starts the program, waits until its main frame can be reached by its title, runs
    // atFrame (by default it closes the frame from outside, as a second instance does) and waits for the end. A run
    // that ends before its frame shows is collected as it is, without atFrame.
    ProgramResult RunWindowCommand(const std::vector<std::pair<std::string, std::string>>& keys,
                                   const std::function<void()>& atFrame = {}) const;
    // Plays a run of this program folder killed in the middle of a copy: its temporary (a path relative to this
    // folder), written halfway an hour ago and named in the record of this user's temporaries, as the run left it.
    void LeaveKilledRunsTemporary(const std::string& relative) const;
    // Makes the program run as another user (root only; setpriv), or as this one again with 0; in the group group
    // (0: the group of the user's own number), as the only one.
    void RunAsUser(uid_t uid, gid_t group = 0)
    {
        m_user = uid;
        m_group = group;
    }
    // Starts the program in this folder as its current folder (empty: in the test's own).
    void StartIn(const std::filesystem::path& folder) { m_startFolder = folder; }
    // Runs the program at this path (an installed one) in place of the one built beside the tests.
    void UseProgram(const std::string& path) { m_program = path; }
    // The message-box lines written so far by a started program.
    std::vector<std::string> BoxesSoFar() const;
    // Waits, woken by each write to its standard error, until a started program has written at least count
    // message-box lines or the time (stretched by the factor of the deadlines, TimeScale.h) is up; the lines written
    // by then.
    std::vector<std::string> WaitForBoxes(size_t count, std::chrono::milliseconds limit) const;

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_temporary;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_environment;
    uid_t m_user = 0;
    gid_t m_group = 0;
    std::filesystem::path m_startFolder;
    std::string m_program;  // empty: the built one
};

// Notices a name appearing in a folder (created, or renamed into place) from the moment of construction.
class AppearanceWatch {
public:
    AppearanceWatch(const std::string& folder, std::string name);
    ~AppearanceWatch();
    AppearanceWatch(const AppearanceWatch&) = delete;
    AppearanceWatch& operator=(const AppearanceWatch&) = delete;

    bool Ready() const { return m_watch >= 0; }
    // Whether the name has appeared, waiting for it up to the limit (stretched by the factor of the deadlines,
    // TimeScale.h): true as soon as it does.
    bool AppearsWithin(std::chrono::milliseconds limit);

private:
    int m_fd = -1;
    int m_watch = -1;
    std::string m_name;
    bool m_appeared = false;
};

// The main frame's title, by which other processes reach it.
inline constexpr char kFrameTitle[] = "Vorna - morv9274";
// A drawing export without objects: enough for a command that evaluates the drawing.
inline constexpr char kEmptyDrawing[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n";
// A drawing export with nothing but the one frame an online page takes.
inline constexpr char kOneFrameDrawing[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n"
    "<object><type>rectangle</type><id>800</id><name>Online_Rahmen</name>"
    "<point><x>0</x><y>0</y></point><point><x>64</x><y>0</y></point>"
    "<point><x>64</x><y>48</y></point><point><x>0</x><y>48</y></point></object>\n"
    "</output>\n";

// Opens a parameter file of the home (relative path) as the working copy of a private program directory for use;
// with writeBack, the working copy is written back over the file afterwards. False when it cannot be read or written.
bool WithParameterFile(const ProgramHome& home, const std::string& relative, bool writeBack,
                       const std::function<void(CParaDaten&)>& use);

// The line the program writes for the box of a message of its catalog, with the values put into its text.
template <typename... Values>
std::string BoxLine(const messages::Message& message, Values... values)
{
    const platform::MessageBoxRequest request{nullptr, messages::Text(message, values...), messages::CaptionOf(message),
                                              message.flags};
    return platform::HeadlessPrompts::FormatLine(request).str();
}
// The lines, each ended by "\n": a whole list of boxes in one failure message.
std::string JoinLines(const std::vector<std::string>& lines);
// The lines of the program's own among what a run wrote on standard error (the echo of its boxes left out).
std::string ProgramLines(const std::string& err);
// The program's own message boxes among the prompts a run recorded (its file dialogs left out).
std::vector<std::string> MessageBoxes(const std::vector<std::string>& prompts);
// How the record of the working set in the home says the set came ("loaded", "placeholder", "loading open", ...);
// empty where it names none.
std::string RecordedOrigin(const ProgramHome& home);
// The letters and digits of a case's name: its name among a suite's cases, as GoogleTest takes one.
std::string CaseName(const std::string& name);

// A peer run through the shell (wnddrive, as a terminal runs it): its exit status (-1 when it did not exit) and what
// it wrote to the stream the line sends to the pipe.
struct ShellRun {
    int exitCode = -1;
    std::string out;
};
ShellRun RunShellLine(const std::string& line);
// The wnddrive at the path with the arguments, each quoted for the shell, waiting up to 10 s for its window; its
// standard output with the last line end removed.
ShellRun RunWndDrive(const char* wnddrive, const std::vector<std::string>& args);
// RunWndDrive that fails the calling test, naming the step and what wnddrive said, when wnddrive does not succeed.
void ExpectWndDrive(const char* wnddrive, const std::vector<std::string>& args);
// The text of the control with the id, read by wnddrive, back in Windows-1252 as the program holds it.
std::string WndDriveText(const char* wnddrive, const std::string& id);

// Waits until the frame takes input again: a finished export (or a chosen target) tells the drawing tool that its file
// is not up to date, and the transfer holds the frame until the stand-in has answered. Fails the calling test when the
// frame stays disabled.
void WaitForTheFrame(const char* wnddrive);

}  // namespace testsupport
