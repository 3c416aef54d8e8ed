// A program linked as morv9274 is (morv_program_link, the libraries the modules bind exported), which loads the
// real XML import module beside it and parses a document the parser reports an error of. The parser's box goes
// through the program's prompts, which this program replaces: the first box throws, from the program's own code
// ("program") or from the parser library's ("library", an empty number given to it), so that an exception crosses
// the module boundary in the process's first throw. Every box after the first is written to standard output as
// "box <text>"; the parse's result ends it as "parse <result>".
// "oom FOLDER" runs the parse once for each of the first allocations (then for one in so many) that the parser
// library or the module makes while the module is loaded and the library started, on the thread that loads them (as
// the program does beside its start), each in a child process of its own whose N-th such allocation throws
// std::bad_alloc; every box is written out. A child writes its output and standard error into FOLDER; the probe then
// prints one line for it, "run N exit S parse P lines L err <its standard error, line ends as |>", S the wait status
// as the shell tells it (128 + signal), and ends once a child's start made fewer allocations than N (so none failed)
// with "allocations <count>".
//   xml-boundary-probe program|library DOCUMENT
//   xml-boundary-probe oom FOLDER DOCUMENT
#include "drawing/ParseXml.h"
#include "platform/Prompts.h"

#include <xercesc/util/XMLString.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The allocation to fail (0: none), and the allocations of the loading thread by the library or the module so far.
std::atomic<long> g_failAt{0};
std::atomic<long> g_counted{0};
std::atomic<bool> g_counting{false};
std::thread::id g_mainThread;

bool ByTheParser(void* caller)
{
    Dl_info info;
    if (!dladdr(caller, &info) || !info.dli_fname)
        return false;
    return std::strstr(info.dli_fname, "xerces") != nullptr || std::strstr(info.dli_fname, "morv9274-xml") != nullptr;
}

void* Allocate(std::size_t size, void* caller)
{
    if (g_counting && std::this_thread::get_id() != g_mainThread && ByTheParser(caller)) {
        const long n = ++g_counted;
        if (n == g_failAt)
            throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

class FirstBoxThrows final : public platform::Prompts {
public:
    FirstBoxThrows(bool throws, bool fromLibrary) : m_throws(throws), m_fromLibrary(fromLibrary) {}

    int ShowMessageBox(const platform::MessageBoxRequest& request) override
    {
        if (m_boxes++ == 0 && m_throws) {
            if (m_fromLibrary)
                return xercesc::XMLString::parseInt(u"");
            throw std::runtime_error("the probe's first box cannot be shown");
        }
        std::string text = request.text.str();
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        std::printf("box %s\n", text.c_str());
        return IDOK;
    }
    platform::FileDialogAnswer ShowFileDialog(const platform::FileDialogRequest&) override { return {}; }

private:
    bool m_throws;
    bool m_fromLibrary;
    int m_boxes = 0;
};

}  // namespace

// A child whose allocation failed: what the library made before the failure stays made (the library's own, and the
// process ends right after), so the leak check of the sanitizer build is not asked about it.
bool g_failingChild = false;

extern "C" __attribute__((visibility("default"), used)) int __lsan_is_turned_off()
{
    return g_failingChild ? 1 : 0;
}

// Every allocation of the process comes here, the library's included (the program exports what the modules bind).
void* operator new(std::size_t size)
{
    return Allocate(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size)
{
    return Allocate(size, __builtin_return_address(0));
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// The parse as the program makes it: of the document opened first, read through its descriptor.
int ParseOpened(const char* document)
{
    const int fd = open(document, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "xml-boundary-probe: %s: %s\n", document, std::strerror(errno));
        return 99;
    }
    const int result = drawing::ParseXmlOpened(fd, document);
    close(fd);
    return result;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The child of one allocation to fail: the parse as the program makes it, its output and standard error in files.
[[noreturn]] void RunFailing(long n, const std::string& out, const std::string& err, const char* document)
{
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0)
        _exit(120);
    g_failingChild = true;
    g_mainThread = std::this_thread::get_id();
    g_failAt = n;
    g_counting = true;
    drawing::PrepareParser();
    const int result = ParseOpened(document);
    g_counting = false;
    std::printf("parse %d\nallocations %ld\n", result, g_counted.load());
    std::fflush(stdout);
    // Through the exit handlers, as the program ends.
    std::exit(0);
}

long ValueOf(const std::string& out, const std::string& key)
{
    const size_t at = out.find(key + " ");
    return at == std::string::npos ? -1 : std::atol(out.c_str() + at + key.size() + 1);
}

// Each of the first allocations is failed, where the module and the library make their first objects; after them,
// one in so many (a start makes a few thousand, each failed in a process of its own).
constexpr long kEveryUpTo = 300;
constexpr long kThenEvery = 37;

int FailEachAllocation(const std::string& folder, const char* document)
{
    const std::string out = folder + "/out";
    const std::string err = folder + "/err";
    // A start makes a few thousand allocations; far more means the count never ends.
    for (long n = 1; n < 1000000; n += n < kEveryUpTo ? 1 : kThenEvery) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0)
            return 3;
        if (child == 0)
            RunFailing(n, out, err, document);
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            return 3;
        const std::string childOut = Read(out);
        std::string childErr = Read(err);
        const long lines = static_cast<long>(std::count(childErr.begin(), childErr.end(), '\n'));
        for (char& c : childErr)
            if (c == '\n')
                c = '|';
        const int shown = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        std::printf("run %ld exit %d parse %ld lines %ld err %s\n", n, shown, ValueOf(childOut, "parse"), lines,
                    childErr.c_str());
        const long counted = ValueOf(childOut, "allocations");
        if (counted >= 0 && counted < n) {
            std::printf("allocations %ld\n", counted);
            return 0;
        }
        // A child that ended without counting still tells how far the start came: go on with the next allocation.
    }
    return 4;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool oom = argc == 4 && std::strcmp(argv[1], "oom") == 0;
    if (!oom && (argc != 3 || (std::strcmp(argv[1], "program") != 0 && std::strcmp(argv[1], "library") != 0))) {
        std::fprintf(stderr, "usage: xml-boundary-probe program|library DOCUMENT | oom FOLDER DOCUMENT\n");
        return 2;
    }
    FirstBoxThrows prompts(!oom, std::strcmp(argv[1], "library") == 0);
    platform::SetPrompts(&prompts);
    if (oom)
        return FailEachAllocation(argv[2], argv[3]);
    const int result = ParseOpened(argv[2]);
    std::printf("parse %d\n", result);
    std::fflush(stdout);
    platform::SetPrompts(nullptr);
    return 0;
}
