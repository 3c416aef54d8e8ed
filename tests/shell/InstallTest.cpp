// The program as installed for several users (`cmake --install`): the program and its modules in a folder of their
// own, each user's runs in a program folder of their own, and a module loaded only where nobody but its owner can
// have put it.
#include "Accounts.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::JoinLines;
using testsupport::ProgramHome;
using testsupport::ProgramResult;
using Keys = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr char kXmlModule[] = "morv9274-xml.so";
constexpr char kWindowModule[] = "morv9274-wx.so";
// No X server listens here: a window backend that is loaded says that it cannot open it.
constexpr char kNoDisplay[] = ":65000";
// The line of a run whose display cannot be opened.
const std::string kDisplayUnopened = std::string("morv9274: the display ") + kNoDisplay +
    " cannot be opened; running without windows; let DISPLAY name a display this user may open, or set "
    "MORV9274_HEADLESS=1 to run without windows\n";

class InstallTest : public ::testing::Test {
protected:
    InstallTest()
    {
        m_home.WriteFile("VORNA.xml", "<output/>");
        m_home.SetEnvironment("DISPLAY", kNoDisplay);
        m_home.SetEnvironment("WAYLAND_DISPLAY", std::nullopt);
        m_home.SetEnvironment("MORV9274_HEADLESS", std::nullopt);
    }

    // Installs the build into a prefix of its own, under the umask given; the folder of the program and its modules.
    fs::path Install(const std::string& name, const char* umask = "022")
    {
        const fs::path prefix = m_home.Dir() / name;
        const std::string line = std::string("umask ") + umask + " && '" + CMAKE_PROGRAM + "' --install '" +
            MORV_BUILD_DIR + "' --prefix '" + prefix.string() + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
        m_home.UseProgram((prefix / "bin" / "morv9274").string());
        return prefix / "lib" / "morv9274";
    }

    ProgramResult Run(Keys keys)
    {
        keys.push_back({"-xmlpath", m_home.Path("VORNA.xml")});
        return m_home.RunCommand(keys);
    }
    // "new" and "save" beside the drawing "plant.evl", then "open" of it, which loads both modules.
    ProgramResult Open()
    {
        EXPECT_EQ(JoinLines(Run({{"-cmd", "new"}}).boxes), "");
        EXPECT_EQ(JoinLines(Run({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}}).boxes), "");
        return Run({{"-cmd", "open"}, {"-engpath", m_home.Path("plant.evl")}});
    }
    // What the last run wrote to standard error beside the lines of its message boxes (caption, flags, text).
    std::string ToldBesideTheBoxes() const
    {
        std::string told;
        std::istringstream lines(m_home.ReadFile("stderr.txt"));
        for (std::string line; std::getline(lines, line);)
            if (std::count(line.begin(), line.end(), '\t') < 2)
                told += line + "\n";
        return told;
    }

    ProgramHome m_home;
};

// The line by which a run refuses a module.
std::string Refusal(const fs::path& module, const std::string& reason, const char* consequence, const std::string& step)
{
    return "morv9274: the module " + module.string() + " is not loaded: " + reason + "; " + consequence + "; " + step +
        "\n";
}

// What the person can do about a module refused, for the module at its path.
using StepFor = std::function<std::string(const fs::path& folder, const fs::path& module)>;
const StepFor kInstallAgain = [](const fs::path&, const fs::path&) {
    return std::string("install the program again, so that the module is a regular file");
};
const StepFor kNarrowModule = [](const fs::path&, const fs::path& module) {
    return "narrow the module's mode (chmod go-w " + module.string() + ")";
};

}  // namespace

TEST_F(InstallTest, TheInstalledProgramRunsWithItsModulesAndRefusesModulesOthersCouldHavePutThere)
{
    // The installed layout: the program and its modules in a folder only their owner can write, reached through
    // bin/; a run finds the modules beside the program wherever it is started from.
    const fs::path folder = Install("sound");
    EXPECT_TRUE(fs::is_symlink(folder.parent_path().parent_path() / "bin" / "morv9274"));
    for (const char* file : {"morv9274", kXmlModule, kWindowModule}) {
        struct stat attributes {};
        ASSERT_EQ(lstat((folder / file).c_str(), &attributes), 0) << file;
        EXPECT_TRUE(S_ISREG(attributes.st_mode)) << file;
        EXPECT_EQ(attributes.st_mode & 07777, 0755u) << file;
    }
    struct stat place {};
    ASSERT_EQ(stat(folder.c_str(), &place), 0);
    EXPECT_EQ(place.st_mode & 07777, 0755u);
    const ProgramResult sound = Open();
    EXPECT_EQ(sound.exitCode, 0);
    EXPECT_EQ(JoinLines(sound.boxes), "");
    EXPECT_EQ(ToldBesideTheBoxes(), kDisplayUnopened);
    EXPECT_TRUE(m_home.Exists("para/KS_Objects.tmp")) << "the XML import ran";

    // Without its XML import a run ends as its parse does when the parser cannot start.
    fs::remove(Install("without") / kXmlModule);
    const ProgramResult without = Open();
    ASSERT_FALSE(without.boxes.empty());
    const std::string initFailure = "XML-Parsing Error\t";
    EXPECT_EQ(without.boxes[0].rfind(initFailure, 0), 0u) << without.boxes[0];

    const std::string readOnly = "can be written by others (mode ";
    const struct {
        const char* what;
        std::function<void(const fs::path& folder)> spoil;
        const char* module;  // the module refused, or null for both
        std::function<std::string(const fs::path& folder)> reason;
        StepFor step;
        bool asRoot = false;
    } cases[] = {
        {"a folder its group can write",
         [](const fs::path& f) { fs::permissions(f, fs::perms::group_write, fs::perm_options::add); }, nullptr,
         [&](const fs::path& f) { return "its folder " + f.string() + " " + readOnly + "0775)"; },
         [](const fs::path& f, const fs::path&) { return "narrow its folder's mode (chmod go-w " + f.string() + ")"; }},
        {"an XML import others can write",
         [](const fs::path& f) { fs::permissions(f / kXmlModule, fs::perms::others_write, fs::perm_options::add); },
         kXmlModule, [&](const fs::path&) { return "it " + readOnly + "0757)"; }, kNarrowModule},
        {"a window backend its group can write",
         [](const fs::path& f) { fs::permissions(f / kWindowModule, fs::perms::group_write, fs::perm_options::add); },
         kWindowModule, [&](const fs::path&) { return "it " + readOnly + "0775)"; }, kNarrowModule},
        {"a FIFO in the XML import's place",
         [](const fs::path& f) {
             fs::remove(f / kXmlModule);
             ASSERT_EQ(mkfifo((f / kXmlModule).c_str(), 0755), 0);
         },
         kXmlModule, [](const fs::path&) { return std::string("it is no regular file"); }, kInstallAgain},
        {"a link to a window backend elsewhere",
         [this](const fs::path& f) {
             const fs::path elsewhere = m_home.Dir() / "elsewhere";
             fs::create_directories(elsewhere);
             fs::rename(f / kWindowModule, elsewhere / kWindowModule);
             fs::create_symlink(elsewhere / kWindowModule, f / kWindowModule);
         },
         kWindowModule, [](const fs::path&) { return std::string("it is a link"); }, kInstallAgain},
        {"an XML import of another user",
         [](const fs::path& f) { ASSERT_EQ(chown((f / kXmlModule).c_str(), 65534, 65534), 0); }, kXmlModule,
         [](const fs::path&) {
             return "it belongs to user " + testsupport::UserText(65534) + ", neither this user nor root";
         },
         [](const fs::path&, const fs::path& module) {
             return "let root own the module (chown root " + module.string() + ") or install the program again";
         },
         true},
    };
    int installs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asRoot && geteuid() != 0)
            continue;
        const fs::path spoilt = Install("spoilt" + std::to_string(++installs));
        c.spoil(spoilt);
        const ProgramResult run = Open();
        EXPECT_EQ(run.exitCode, 0);
        const bool xml = !c.module || std::string(c.module) == kXmlModule;
        const bool window = !c.module || std::string(c.module) == kWindowModule;
        std::string expected;
        if (window)
            expected += Refusal(spoilt / kWindowModule, c.reason(spoilt), "running without windows",
                                c.step(spoilt, spoilt / kWindowModule));
        else
            expected += kDisplayUnopened;
        if (xml) {
            expected += Refusal(spoilt / kXmlModule, c.reason(spoilt), "the drawing export cannot be read",
                                c.step(spoilt, spoilt / kXmlModule));
            // The run goes on as without its XML import; its first box says why the parser could not start.
            EXPECT_EQ(run.boxes.size(), without.boxes.size()) << JoinLines(run.boxes);
            if (run.boxes.size() == without.boxes.size()) {
                EXPECT_EQ(run.boxes[0].rfind(initFailure, 0), 0u) << run.boxes[0];
                EXPECT_NE(run.boxes[0].find((spoilt / kXmlModule).string() + ": " + c.reason(spoilt)),
                          std::string::npos)
                    << run.boxes[0];
                for (size_t i = 1; i < run.boxes.size(); ++i)
                    EXPECT_EQ(run.boxes[i], without.boxes[i]);
            }
        } else {
            EXPECT_EQ(JoinLines(run.boxes), "");
        }
        EXPECT_EQ(ToldBesideTheBoxes(), expected);
    }
}

TEST_F(InstallTest, UnderAUmaskThatLetsTheGroupWriteNoInstalledFolderIsWritableByTheGroup)
{
    // Under umask 002 (a user's private group), whoever shares the installing user's group must not be able to put a
    // program of their own in bin/ or a module beside the program.
    const fs::path folder = Install("shared", "002");
    const fs::path prefix = folder.parent_path().parent_path();
    for (const fs::path& made : {prefix / "bin", prefix / "lib", folder}) {
        struct stat attributes {};
        ASSERT_EQ(lstat(made.c_str(), &attributes), 0) << made;
        EXPECT_EQ(attributes.st_mode & 07777, 0755u) << made;
    }
    const ProgramResult run = Open();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(JoinLines(run.boxes), "");
}

TEST_F(InstallTest, UnderANarrowUmaskAnotherUserStartsTheInstalledProgram)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's run needs root";
    // Installed by one user (root here) under a umask that keeps its new folders to itself or its group, the program
    // is started by another user on a program folder of that user's own: every folder the install made lets the
    // user pass, and the runs do their jobs.
    constexpr uid_t kOtherUser = 65534;
    ASSERT_NO_FATAL_FAILURE(m_home.GiveToUser(kOtherUser));
    m_home.RunAsUser(kOtherUser);
    for (const char* umask : {"077", "027"}) {
        SCOPED_TRACE(std::string("umask ") + umask);
        const fs::path folder = Install(std::string("narrow") + umask, umask);
        const fs::path prefix = folder.parent_path().parent_path();
        for (const fs::path& made : {prefix, prefix / "lib", folder, prefix / "bin"}) {
            struct stat attributes {};
            ASSERT_EQ(lstat(made.c_str(), &attributes), 0) << made;
            EXPECT_EQ(attributes.st_mode & 07777, 0755u) << made;
        }
        // "new", "save" and "open", which loads both modules from the installed folder.
        fs::remove_all(m_home.Dir() / "para");
        const ProgramResult opened = Open();
        EXPECT_EQ(opened.exitCode, 0);
        EXPECT_EQ(JoinLines(opened.boxes), "");
        EXPECT_EQ(ToldBesideTheBoxes(), kDisplayUnopened);
        struct stat set {};
        ASSERT_EQ(stat(m_home.Path("para/para.par").c_str(), &set), 0) << "the run made no parameter set";
        EXPECT_EQ(set.st_uid, kOtherUser);
        EXPECT_TRUE(m_home.Exists("para/KS_Objects.tmp")) << "the XML import ran";
    }

    // A prefix made by hand under such a umask is left as it is, and the install names it with the step that lets
    // every other user pass: the system refuses them the program before it could say so itself. A mode that lets
    // the rest pass but not the folder's group (what o+rx makes of 0700) shuts out the group's members, whom the
    // system judges by the group's bits alone: it is named too. The step stands whole on a line of its own, to be
    // copied as it is, however long the folder's path (an installation's often is). The step followed, a member of
    // the folder's group starts the installed program.
    constexpr gid_t kTeam = 4242;
    const fs::path byHand = m_home.Dir() / "a-prefix-made-by-hand-under-a-narrow-umask-whose-path-is-long";
    fs::create_directories(byHand);
    ASSERT_EQ(chown(byHand.c_str(), 0, kTeam), 0);
    std::vector<std::string> lines;
    const auto install = [&] {
        const testsupport::ShellRun run =
            testsupport::RunShellLine("'" + std::string(CMAKE_PROGRAM) + "' --install '" + MORV_BUILD_DIR +
                                      "' --prefix '" + byHand.string() + "' 2>&1");
        EXPECT_EQ(run.exitCode, 0) << run.out;
        lines.clear();
        std::istringstream text(run.out);
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        std::istringstream words(run.out);
        std::string said;
        for (std::string word; words >> word;)
            said += (said.empty() ? "" : " ") + word;
        return said;
    };
    for (const auto& [mode, shown] : {std::pair{0700, "drwx------"}, std::pair{0705, "drwx---r-x"}}) {
        SCOPED_TRACE(shown);
        ASSERT_EQ(chmod(byHand.c_str(), mode), 0);
        const std::string said = install();
        EXPECT_NE(said.find(byHand.string() + " is mode " + shown +
                            ": the system refuses the installed program to other users; let every user pass the "
                            "folder, or install under a prefix they can reach. To let them pass: chmod go+rx " +
                            byHand.string()),
                  std::string::npos)
            << said;
        const std::string step = "chmod go+rx " + byHand.string();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    const size_t at = line.find_first_not_of(' ');
                                    return at != std::string::npos && line.substr(at) == step;
                                }),
                  1)
            << "the step whole on a line of its own\n"
            << JoinLines(lines);
        struct stat kept {};
        ASSERT_EQ(stat(byHand.c_str(), &kept), 0);
        EXPECT_EQ(kept.st_mode & 07777, static_cast<mode_t>(mode));
    }
    ASSERT_EQ(std::system(("chmod go+rx '" + byHand.string() + "'").c_str()), 0);
    EXPECT_EQ(install().find(byHand.string() + " is mode"), std::string::npos);
    m_home.UseProgram((byHand / "bin" / "morv9274").string());
    m_home.RunAsUser(kOtherUser, kTeam);
    fs::remove_all(m_home.Dir() / "para");
    const ProgramResult opened = Open();
    EXPECT_EQ(opened.exitCode, 0);
    EXPECT_EQ(JoinLines(opened.boxes), "");
    EXPECT_EQ(ToldBesideTheBoxes(), kDisplayUnopened);
}

TEST_F(InstallTest, WithoutProcARunSaysThatProcIsMissingAndWhatToDo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to hide /proc in a mount namespace";
    if (std::system("unshare -m --propagation private true 2>/dev/null") != 0)
        GTEST_SKIP() << "the system makes no mount namespace here";
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's own runtime reads /proc and says so on standard error, among the program's lines.
    GTEST_SKIP() << "the address sanitizer's runtime needs /proc itself";
#endif
    // The set is made and saved while /proc is there; then the runs start where it is not mounted, as in a bare
    // container or chroot: the program finds its own file, and so its modules, through /proc/self/exe.
    EXPECT_EQ(JoinLines(Run({{"-cmd", "new"}}).boxes), "");
    EXPECT_EQ(JoinLines(Run({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}}).boxes), "");
    m_home.WriteFile("noproc",
                     "#!/bin/sh\nexec unshare -m --propagation private /bin/sh -c 'mount -t tmpfs none /proc "
                     "&& exec \"$@\"' sh '" MORV9274_BINARY "' \"$@\"\n");
    ASSERT_EQ(chmod(m_home.Path("noproc").c_str(), 0755), 0);
    m_home.UseProgram(m_home.Path("noproc"));
    const std::string why = "/proc/self/exe cannot be read (" + std::string(std::strerror(ENOENT)) +
        "): /proc is not mounted here or this user may not read it; mount it (mount -t proc proc /proc) or start the "
        "program where it is mounted";
    const std::string lookedFor = " is looked for beside the program, whose folder cannot be found: " + why;

    // The modules: the XML import's failure, in the box of a parser that cannot start, and the window backend's.
    const ProgramResult open = Run({{"-cmd", "open"}, {"-engpath", m_home.Path("plant.evl")}});
    EXPECT_EQ(open.exitCode, 0);
    ASSERT_FALSE(open.boxes.empty());
    const std::string told =
        "\tFehler w\xE4hrend der Initialisierung! :\\nthe module " + std::string(kXmlModule) + lookedFor;
    EXPECT_EQ(open.boxes[0].rfind("XML-Parsing Error\t", 0), 0u) << open.boxes[0];
    EXPECT_TRUE(open.boxes[0].size() > told.size() &&
                open.boxes[0].compare(open.boxes[0].size() - told.size(), told.size(), told) == 0)
        << open.boxes[0];
    const std::string noWindows = "morv9274: the window backend " + std::string(kWindowModule) +
        " is looked for beside the program, whose folder cannot be found: /proc/self/exe cannot be read (" +
        std::strerror(ENOENT) +
        "): /proc is not mounted here or this user may not read it; running without windows; mount /proc (mount -t "
        "proc proc /proc) or start the program where it is mounted\n";
    EXPECT_EQ(ToldBesideTheBoxes(), noWindows);

    // Without MORV9274_HOME, the program folder is the program's own, which cannot be found either: the run works
    // nowhere, not in the folder it was started in.
    const fs::path started = m_home.Dir() / "started";
    fs::create_directories(started);
    m_home.StartIn(started);
    m_home.SetEnvironment("MORV9274_HOME", std::nullopt);
    const ProgramResult made = Run({{"-cmd", "new"}});
    EXPECT_EQ(made.exitCode, 0);
    EXPECT_EQ(JoinLines(made.boxes), testsupport::BoxLine(messages::kNewSetNotCreated) + "\n");
    EXPECT_EQ(ToldBesideTheBoxes(),
              "morv9274: the program folder cannot be found: /proc/self/exe cannot be read (" +
                  std::string(std::strerror(ENOENT)) +
                  "): /proc is not mounted here or this user may not read it; no run can work without it; mount /proc "
                  "(mount -t proc proc /proc) or start the program where it is mounted\n" +
                  noWindows);
    EXPECT_TRUE(fs::is_empty(started));
}

// The installed program's help points to the README the installation holds, whatever folder it is started from.
TEST_F(InstallTest, TheHelpOfTheInstalledProgramPointsToTheReadmeItInstalled)
{
    const fs::path lib = Install("installed");
    const fs::path readme = lib.parent_path().parent_path() / "share/doc/morv9274/README.md";
    const testsupport::ShellRun run = testsupport::RunShellLine("cd / && '" + (lib / "morv9274").string() + "' --help");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_TRUE(fs::is_regular_file(readme));
    EXPECT_NE(run.out.find("\n" + readme.string() + "\n"), std::string::npos) << run.out;
    std::string text;
    {
        std::ifstream in(readme);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(text.find("## Running the program by hand"), std::string::npos);
}
