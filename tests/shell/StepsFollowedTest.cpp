// Every line a failed command prints says what the person can do. Here each step is followed as a person follows it
// (rm, chmod, a folder of the user's own, the program installed again, the other program stopped, room made on the
// disc, /proc mounted), and then the command is given again: it must work, and the line must not come again.
#include "Accounts.h"
#include "ProgramRun.h"
#include "StandinFixture.h"
#include "TwoComparisonsDrawing.h"

#include "platform/FolderOwnership.h"
#include "platform/RemoteWindow.h"
#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::kEmptyDrawing;
using testsupport::JoinLines;
using testsupport::ProgramHome;
using testsupport::ProgramResult;
using Keys = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
// A user of its own for the runs that are not root's: neither root nor nobody.
constexpr uid_t kUser = 65533;

// The lines of a standard error that are no message box, each with its line end.
std::vector<std::string> PlainLines(const std::string& err)
{
    std::vector<std::string> plain;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (std::count(line.begin(), line.end(), '\t') < 2)
            plain.push_back(line);
    return plain;
}

bool ShowsBox(const ProgramResult& result, const std::string& number)
{
    return std::any_of(result.boxes.begin(), result.boxes.end(), [&](const std::string& box) {
        return box.rfind("morv9274 - Message: " + number + "\t", 0) == 0;
    });
}

bool Sh(const std::string& line)
{
    return std::system(line.c_str()) == 0;
}

// One home a case works in: the program folder, the drawing "plant.evl" beside it and its export.
struct Home {
    ProgramHome home;
    testsupport::ChildProcess standin;
    bool standinRunning = false;

    ~Home()
    {
        if (standinRunning)
            testsupport::StopStandin(standin);
    }
    // The drawing tool, which takes the labels an evaluation of a drawing new to the set sends.
    void StartDrawingTool()
    {
        testsupport::StartStandin(standin, home.Path("record.txt"));
        standinRunning = true;
    }
    Keys Command(const std::string& command, const std::string& drawing = "plant.evl",
                 const std::string& xml = "VORNA.xml") const
    {
        return {{"-cmd", command}, {"-engpath", home.Path(drawing)}, {"-xmlpath", home.Path(xml)}};
    }
    ProgramResult Run(const std::string& command) { return home.RunCommand(Command(command)); }
    // A new set, saved beside the drawing twice, so that its backup stands there too.
    void SavedSet()
    {
        ASSERT_EQ(JoinLines(Run("new").boxes), "");
        ASSERT_EQ(JoinLines(Run("save").boxes), "");
        ASSERT_EQ(JoinLines(Run("save").boxes), "");
        ASSERT_TRUE(home.Exists("plant.pvl.bak"));
    }
    // The set saved beside the drawing moved to "plant.par", as an older set of the drawing stands there.
    void OlderSetBeside()
    {
        SavedSet();
        fs::rename(home.Path("plant.pvl"), home.Path("plant.par"));
        fs::remove(home.Path("plant.pvl.bak"));
    }
    // The build installed into a prefix of the home's (as `cmake --install` installs it); its modules' folder.
    fs::path Install(const std::string& name)
    {
        const fs::path prefix = home.Dir() / name;
        const std::string line = std::string("umask 022 && '") + CMAKE_PROGRAM + "' --install '" + MORV_BUILD_DIR +
            "' --prefix '" + prefix.string() + "' >/dev/null 2>&1";
        EXPECT_TRUE(Sh(line)) << line;
        home.UseProgram((prefix / "bin" / "morv9274").string());
        return prefix / "lib" / "morv9274";
    }
    // A folder of the team: root's, written by the group nogroup, whose other member is nobody.
    fs::path TeamFolder(const std::string& name, mode_t mode)
    {
        const fs::path team = home.Dir() / name;
        fs::create_directories(team);
        EXPECT_EQ(chown(team.c_str(), 0, kNoGroup), 0);
        EXPECT_EQ(chmod(team.c_str(), mode), 0);
        return team;
    }
    // A private folder of the user's own.
    fs::path OwnFolder(const std::string& name, uid_t user = 0)
    {
        const fs::path own = home.Dir() / name;
        fs::create_directories(own);
        EXPECT_EQ(chown(own.c_str(), user, user), 0);
        EXPECT_EQ(chmod(own.c_str(), 0700), 0);
        return own;
    }
};

struct Case {
    std::string name;
    // Brings the home into the state the line is about; the command, and the drawing it names.
    std::function<void(Home&)> provoke;
    std::string command;
    // The step the line must give (a part of it).
    std::string step;
    // The step, done as a person does it.
    std::function<void(Home&)> follow;
    // The boxes of the failure: none of them may show once the step is followed.
    std::vector<std::string> failed;
    std::string drawing = "plant.evl";
    // How many lines the failure prints: each says what happened, once.
    size_t lines = 1;
    // Why the case cannot run here; empty: it can.
    std::function<std::string()> unavailable = nullptr;
    // The drawing export, relative to the home.
    std::string xml = "VORNA.xml";
    // More lines of the command file (the object a "param" is given for).
    Keys more = {};
    // A command the person gives next, which the step must let work too (the save after an open).
    std::string then = {};
};

// Whether the command goes on to the main frame once the drawing is evaluated: its run ends when the frame is closed.
bool ShowsMainFrame(const std::string& command)
{
    return command != "open" && command != "onlineschema" && command != "new" && command != "start" &&
        command != "save" && command != "saveas";
}

std::string NeedsRoot()
{
    return geteuid() == 0 ? std::string() : "needs root to play other users and to give files to them";
}

std::string NeedsTeamGroup()
{
    if (!NeedsRoot().empty())
        return NeedsRoot();
    return platform::MembersOf(kNoGroup, geteuid()) == platform::GroupMembers::Others
        ? std::string()
        : "the group nogroup has no member but this user here";
}

std::string NeedsMountNamespace()
{
    if (!NeedsRoot().empty())
        return NeedsRoot();
    return Sh("unshare -m --propagation private true 2>/dev/null") ? std::string()
                                                                   : "the system makes no mount namespace here";
}

// A limit of the run's address space that leaves too little for the XML import's libraries: the address sanitizer's
// runtime reserves more than any such limit at its start.
std::string NeedsPlainAddressSpace()
{
#if defined(__SANITIZE_ADDRESS__)
    return "the address sanitizer's runtime reserves more address space than the limit";
#else
    return {};
#endif
}

// Hiding /proc from the program takes a mount namespace, and a program whose runtime needs no /proc of its own.
std::string NeedsProcHidden()
{
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's own runtime reads /proc and says so on standard error, among the program's lines.
    return "the address sanitizer's runtime needs /proc itself";
#else
    return NeedsMountNamespace();
#endif
}

void Truncate(const Home& h, const std::string& relative)
{
    const std::string bytes = h.home.ReadFile(relative);
    ASSERT_GT(bytes.size(), 2u);
    h.home.WriteFile(relative, bytes.substr(0, bytes.size() / 2));
}

// Takes away every copy the program folder keeps of the set last stored beside the drawing: the working set, its
// working copy and the program's own copy.
void DropCopies(const Home& h)
{
    for (const char* copy : {"para/para.par", "para/morv9274.par", "para/stored.par"})
        fs::remove(h.home.Path(copy));
}

// A set saved beside the drawing whose functions are those of the two comparisons' drawing, in another language than
// the program's: "open" finds the functions there and only translates the drawing's texts.
void SavedSetOfAnotherLanguage(Home& h)
{
    h.home.WriteFile("VORNA.xml", testsupport::TwoComparisonsDrawing());
    ASSERT_EQ(JoinLines(h.Run("new").boxes), "");
    h.Run("open");
    ASSERT_TRUE(testsupport::WithParameterFile(h.home, "para/para.par", true, [](CParaDaten& store) {
        EXPECT_TRUE(store.SetSprache(CParaDaten::kWorkFile, 1));
    }));
    // The working set is the one saved, so that "open" loads it without writing it.
    ASSERT_EQ(JoinLines(h.Run("save").boxes), "");
}

std::vector<Case> Cases()
{
    const auto open = [](Home& h) { h.Run("open"); };
    const auto changedWhileCopied = [](const char* how) {
        return [how](Home& h) {
            h.SavedSet();
            h.home.Preload(CHANGE_WHILE_COPIED_LIBRARY, {{"CHANGE_SOURCE", "para.par"}, {"CHANGE_WHILE_COPIED", how}});
        };
    };
    const auto installAgain = [](Home& h) { h.Install("installed-again"); };
    const auto roomMade = [](Home& h) { h.home.NoPreload(); };
    // A saved set, opened by the program started under a limit of its address space (ulimit -v, in KiB).
    const auto underMemoryLimit = [](const char* kib) {
        return [kib](Home& h) {
            h.SavedSet();
            h.home.WriteFile("limited/run",
                             std::string("#!/bin/sh\nulimit -v ") + kib + " && exec '" MORV9274_BINARY "' \"$@\"\n");
            ASSERT_EQ(chmod(h.home.Path("limited/run").c_str(), 0755), 0);
            h.home.UseProgram(h.home.Path("limited/run"));
        };
    };
    // A saved set whose file the disc fails to read (every read of it); the disc mended, the preload goes.
    const auto discFault = [](const char* file) {
        return [file](Home& h) {
            h.SavedSet();
            h.home.Preload(EIO_AT_READ_LIBRARY, {{"EIO_READ_OF", file}, {"EIO_AT_READ", "1+"}});
        };
    };
    const auto discMended = roomMade;
    static const std::string kDiscMended = "let the disc's fault be mended (the system's log names it: journalctl -k)";
    std::vector<Case> cases = {
        {"a save of a working set cut short",
         [](Home& h) {
             h.SavedSet();
             Truncate(h, "para/para.par");
         },
         "save",
         "open the drawing again, so that its set is loaded anew",
         open,
         {"1.027"}},
        {"a save of a working set removed",
         [](Home& h) {
             h.SavedSet();
             fs::remove(h.home.Path("para/para.par"));
         },
         "save",
         "open the drawing again, so that its set is loaded anew",
         open,
         {"1.027"}},
        {"a save of a working set another program cuts while it is copied",
         changedWhileCopied("cut"),
         "save",
         "open the drawing again, so that its set is loaded anew",
         [](Home& h) {
             h.home.NoPreload();
             h.Run("open");
         },
         {"1.027"}},
        {"an open of a set without read permission",
         [](Home& h) {
             h.SavedSet();
             ASSERT_EQ(chmod(h.home.Path("plant.pvl").c_str(), 0), 0);
         },
         "open",
         "let this user read and write it (chmod u+rw ",
         [](Home& h) { ASSERT_TRUE(Sh("chmod u+rw '" + h.home.Path("plant.pvl") + "'")); },
         {"1.043"},
         "plant.evl",
         1,
         nullptr,
         "VORNA.xml",
         {},
         "save"},
        // The working set is an empty one in the place of the set the open could not read: read permission alone
        // would lead to the question of the empty set replacing the drawing's, not to the set.
        {"a save after an open refused for a set without read permission",
         [](Home& h) {
             h.SavedSet();
             ASSERT_EQ(chmod(h.home.Path("plant.pvl").c_str(), 0), 0);
             h.Run("open");
         },
         "save",
         "let this user read and write it (chmod u+rw ",
         [](Home& h) {
             ASSERT_TRUE(Sh("chmod u+rw '" + h.home.Path("plant.pvl") + "'"));
             ASSERT_EQ(JoinLines(h.Run("open").boxes), "");
         },
         {"1.027"}},
        {"an open of a FIFO in place of the set",
         [](Home& h) {
             ASSERT_NO_FATAL_FAILURE(h.OlderSetBeside());
             ASSERT_EQ(mkfifo(h.home.Path("plant.pvl").c_str(), 0600), 0);
         },
         "open",
         "move what stands there away (mv ",
         [](Home& h) {
             const std::string pvl = h.home.Path("plant.pvl");
             ASSERT_TRUE(Sh("mv '" + pvl + "' '" + pvl + ".away'"));
             ASSERT_EQ(JoinLines(h.Run("save").boxes), "");
         },
         {"1.043"}},
        {"an open of a FIFO in place of a set the program never stored",
         [](Home& h) {
             ASSERT_NO_FATAL_FAILURE(h.OlderSetBeside());
             DropCopies(h);
             ASSERT_EQ(mkfifo(h.home.Path("plant.pvl").c_str(), 0600), 0);
         },
         "open",
         "remove what stands there (rm ",
         [](Home& h) { ASSERT_TRUE(Sh("rm '" + h.home.Path("plant.pvl") + "'")); },
         {"1.043"}},
        {"an open of the user's own link to a device in place of the set",
         [](Home& h) {
             ASSERT_NO_FATAL_FAILURE(h.OlderSetBeside());
             fs::create_symlink("/dev/null", h.home.Path("plant.pvl"));
         },
         "open",
         "move what stands there away (mv ",
         [](Home& h) {
             const std::string pvl = h.home.Path("plant.pvl");
             ASSERT_TRUE(Sh("mv '" + pvl + "' '" + pvl + ".away'"));
             ASSERT_EQ(JoinLines(h.Run("save").boxes), "");
         },
         {"1.043"}},
        {"an open of a folder in place of the set",
         [](Home& h) {
             ASSERT_NO_FATAL_FAILURE(h.OlderSetBeside());
             fs::create_directories(h.home.Path("plant.pvl/inside"));
         },
         "open",
         "move what stands there away (mv ",
         [](Home& h) {
             const std::string pvl = h.home.Path("plant.pvl");
             ASSERT_EQ(std::system(("mv '" + pvl + "' '" + pvl + ".away'").c_str()), 0);
             ASSERT_EQ(JoinLines(h.Run("save").boxes), "");
         },
         {"1.043"}},
        {"an open of a folder in place of a set the program never stored",
         [](Home& h) {
             ASSERT_NO_FATAL_FAILURE(h.OlderSetBeside());
             DropCopies(h);
             fs::create_directories(h.home.Path("plant.pvl/inside"));
         },
         "open",
         "remove or rename the folder that stands there",
         [](Home& h) { fs::rename(h.home.Path("plant.pvl"), h.home.Path("plant.pvl.folder")); },
         {"1.043"}},
        {"an open of a set the disc cannot read", discFault("plant.pvl"), "open", kDiscMended, discMended, {"1.043"}},
        {"a save of a working set the disc cannot read",
         discFault("para.par"),
         "save",
         kDiscMended,
         discMended,
         {"1.027"}},
        {"another user's link in place of the working folder",
         [](Home& h) {
             ASSERT_EQ(JoinLines(h.Run("new").boxes), "");
             fs::create_directories(h.home.Path("elsewhere"));
             fs::remove_all(h.home.Path("para"));
             fs::create_symlink(h.home.Path("elsewhere"), h.home.Path("para"));
             ASSERT_EQ(lchown(h.home.Path("para").c_str(), kNobody, kNoGroup), 0);
         },
         "new",
         "remove it (rm -r ",
         [](Home& h) { ASSERT_TRUE(Sh("rm -r '" + h.home.Path("para") + "'")); },
         {"1.049"},
         "plant.evl",
         1,
         NeedsRoot},
        {"an open of a damaged set saved once",
         [](Home& h) {
             ASSERT_EQ(JoinLines(h.Run("new").boxes), "");
             ASSERT_EQ(JoinLines(h.Run("save").boxes), "");
             h.home.WriteFile("kept/plant.pvl", h.home.ReadFile("plant.pvl"));
             Truncate(h, "plant.pvl");
             DropCopies(h);
         },
         "open",
         "put a whole set in its place (a copy of it kept elsewhere)",
         [](Home& h) {
             fs::copy_file(h.home.Path("kept/plant.pvl"), h.home.Path("plant.pvl"),
                           fs::copy_options::overwrite_existing);
         },
         {"1.004"}},
        {"an open of a damaged set",
         [](Home& h) {
             h.SavedSet();
             Truncate(h, "plant.pvl");
             DropCopies(h);
         },
         "open",
         "put a whole set in its place (such as its backup ",
         [](Home& h) {
             fs::copy_file(h.home.Path("plant.pvl.bak"), h.home.Path("plant.pvl"),
                           fs::copy_options::overwrite_existing);
         },
         {"1.004"}},
        // An open killed after it marked its set as not loaded: the working set is no drawing's known set.
        {"a save after an open that did not end",
         [](Home& h) {
             h.SavedSet();
             const auto loading = [&h] {
                 return h.home.ReadFile("para/para.record").find("\norigin loading open\n") != std::string::npos;
             };
             for (int n = 1; n < 60 && !loading(); ++n) {
                 h.home.Preload(KILL_AT_WRITE_LIBRARY, {{"KILL_AT_WRITE", std::to_string(n)}});
                 h.Run("open");
                 h.home.NoPreload();
             }
             ASSERT_TRUE(loading());
         },
         "save",
         "give the command open again for the drawing ",
         [](Home& h) { ASSERT_EQ(JoinLines(h.Run("open").boxes), ""); },
         {"1.027"}},
        // A working set cut short beside a symbolic link in its working copy's place: the link is the cause named.
        {"a save of a cut working set whose working copy is a symbolic link",
         [](Home& h) {
             h.SavedSet();
             h.home.WriteFile("elsewhere.par", h.home.ReadFile("para/para.par"));
             fs::remove(h.home.Path("para/morv9274.par"));
             fs::create_symlink(h.home.Path("elsewhere.par"), h.home.Path("para/morv9274.par"));
             Truncate(h, "para/para.par");
         },
         "save",
         "remove the link (rm ",
         [](Home& h) {
             ASSERT_TRUE(Sh("rm '" + h.home.Path("para/morv9274.par") + "'"));
             ASSERT_EQ(JoinLines(h.Run("open").boxes), "");
         },
         {"1.027"}},
        // The set removed, its backup beside it: the line names the backup, the set before the last save.
        {"an open of a removed set beside its backup",
         [](Home& h) {
             h.SavedSet();
             fs::remove(h.home.Path("plant.pvl"));
             DropCopies(h);
         },
         "open",
         "put the backup back in its place (cp ",
         [](Home& h) { fs::copy_file(h.home.Path("plant.pvl.bak"), h.home.Path("plant.pvl")); },
         {"1.043"}},
        // A new drawing: its first open says too that no set stands beside it yet, and that a save stores one.
        // The set the program last stored, cut short beside it or removed: the set is kept from the program's copy,
        // and the step stores it there.
        {"an open of a damaged set the program keeps",
         [](Home& h) {
             h.SavedSet();
             Truncate(h, "plant.pvl");
         },
         "open",
         "remove the damaged file (rm ",
         [](Home& h) {
             ASSERT_EQ(std::system(("rm '" + h.home.Path("plant.pvl") + "'").c_str()), 0);
             ASSERT_EQ(JoinLines(h.Run("save").boxes), "");
         },
         {"1.004"}},
        {"an open of a removed set the program keeps",
         [](Home& h) {
             h.SavedSet();
             fs::remove(h.home.Path("plant.pvl"));
         },
         "open",
         "give the command save, so that the set kept is stored as ",
         [](Home& h) { ASSERT_EQ(JoinLines(h.Run("save").boxes), ""); },
         {"1.043"}},
        {"an open that finds no room for its empty set",
         [](Home& h) {
             ASSERT_EQ(JoinLines(h.Run("new").boxes), "");
             h.home.Preload(NO_ROOM_FOR_LIBRARY, {{"NO_ROOM_AT", "para/para.par"}});
         },
         "open",
         "free space on the disc that holds it",
         [](Home& h) {
             // Room made, the open makes its empty set, and the save stores it as the drawing's first.
             h.home.NoPreload();
             h.Run("open");
             ASSERT_EQ(JoinLines(h.Run("save").boxes), "");
         },
         {"1.050", "1.052"},
         "plant.evl",
         2},
        {"a save into a folder that is not there",
         [](Home& h) { ASSERT_EQ(JoinLines(h.Run("new").boxes), ""); },
         "save",
         "make the folder that is to hold it",
         [](Home& h) { fs::create_directories(h.home.Path("gone")); },
         {"1.027"},
         "gone/plant.evl"},
        {"a lock file on a disc mounted read-only",
         [](Home& h) {
             ASSERT_EQ(JoinLines(h.Run("new").boxes), "");
             h.home.WriteFile(
                 "readonly/run",
                 "#!/bin/sh\nexec unshare -m --propagation private /bin/sh -c 'mount --bind \"$1\" \"$1\" && "
                 "mount -o remount,bind,ro \"$1\" && shift && exec \"$@\"' sh '" +
                     h.home.Dir().string() + "' '" MORV9274_BINARY "' \"$@\"\n");
             ASSERT_EQ(chmod(h.home.Path("readonly/run").c_str(), 0755), 0);
             h.home.UseProgram(h.home.Path("readonly/run"));
         },
         "new",
         "mount its file system for writing",
         [](Home& h) { h.home.UseProgram(MORV9274_BINARY); },
         {"1.049"},
         "plant.evl",
         1,
         NeedsMountNamespace},
        {"a lock file of the user's own it may not open",
         [](Home& h) {
             const fs::path own = h.OwnFolder("own", kUser);
             h.OwnFolder("runtime", kUser);
             h.home.SetEnvironment("MORV9274_HOME", own.string());
             h.home.SetEnvironment("XDG_RUNTIME_DIR", h.home.Path("runtime"));
             h.home.RunAsUser(kUser);
             ASSERT_EQ(JoinLines(h.Run("new").boxes), "");
             ASSERT_EQ(chmod((own / "para/morv9274.lock").c_str(), 0), 0);
         },
         "new",
         "let this user read and write it",
         [](Home& h) { ASSERT_EQ(chmod(h.home.Path("own/para/morv9274.lock").c_str(), 0600), 0); },
         {"1.049"},
         "plant.evl",
         1,
         NeedsRoot},
        {"a team's folder as program folder",
         [](Home& h) { h.home.SetEnvironment("MORV9274_HOME", h.TeamFolder("team", 0770).string()); },
         "new",
         "let MORV9274_HOME name a folder of the user's own into which the drawing tool writes its export "
         "(VORNA.xml), and leave ",
         [](Home& h) { h.home.SetEnvironment("MORV9274_HOME", h.OwnFolder("own").string()); },
         {"1.049"},
         "plant.evl",
         1,
         NeedsTeamGroup},
        {"a team's folder as program folder, for an open",
         [](Home& h) {
             h.SavedSet();
             h.home.SetEnvironment("MORV9274_HOME", h.TeamFolder("team", 0770).string());
         },
         "open",
         "let MORV9274_HOME name a folder of the user's own into which the drawing tool writes its export "
         "(VORNA.xml), and leave ",
         [](Home& h) {
             h.home.SetEnvironment("MORV9274_HOME", h.OwnFolder("own").string());
             // The drawing tool writes its export there.
             h.home.WriteFile("own/VORNA.xml", kEmptyDrawing);
         },
         {"1.052"},
         "plant.evl",
         1,
         NeedsTeamGroup},
        {"a folder of the user's own that anyone may write as program folder",
         [](Home& h) {
             const fs::path open = h.OwnFolder("open", kUser);
             ASSERT_EQ(chmod(open.c_str(), 01777), 0);
             h.OwnFolder("runtime", kUser);
             h.home.SetEnvironment("MORV9274_HOME", open.string());
             h.home.SetEnvironment("XDG_RUNTIME_DIR", h.home.Path("runtime"));
             h.home.RunAsUser(kUser);
         },
         "new",
         "let MORV9274_HOME name a folder of the user's own into which the drawing tool writes its export "
         "(VORNA.xml); narrow ",
         [](Home& h) { h.home.SetEnvironment("MORV9274_HOME", h.OwnFolder("mine", kUser).string()); },
         {"1.049"},
         "plant.evl",
         1,
         NeedsRoot},
        {"a team's folder as runtime folder",
         [](Home& h) { h.home.SetEnvironment("XDG_RUNTIME_DIR", h.TeamFolder("team", 0770).string()); },
         "new",
         "let XDG_RUNTIME_DIR name a private folder of this user (mode 0700)",
         [](Home& h) { h.home.SetEnvironment("XDG_RUNTIME_DIR", h.OwnFolder("runtime").string()); },
         {},
         "plant.evl",
         1,
         NeedsTeamGroup},
        {"the modules in a team's folder",
         [](Home& h) {
             h.SavedSet();
             const fs::path modules = h.Install("installed");
             ASSERT_EQ(chown(modules.c_str(), 0, kNoGroup), 0);
             ASSERT_EQ(chmod(modules.c_str(), 0775), 0);
         },
         "open",
         "install the program into a folder that only root or this user can write",
         installAgain,
         {},
         "plant.evl",
         1,
         NeedsTeamGroup},
        {"the modules of another user's installation",
         [](Home& h) {
             h.SavedSet();
             const fs::path modules = h.Install("installed");
             ASSERT_TRUE(Sh("chown -R 65534:65534 '" + modules.string() + "'"));
         },
         "open",
         "install the program into a folder that only root or this user can write",
         installAgain,
         {},
         "plant.evl",
         1,
         NeedsRoot},
        {"an installation without its XML import",
         [](Home& h) {
             h.SavedSet();
             fs::remove(h.Install("installed") / "morv9274-xml.so");
         },
         "open",
         "install the program again, so that its XML import morv9274-xml.so stands beside it",
         [](Home& h) { h.Install("installed"); },
         {}},
        {"an installation with a damaged window backend, with a display named",
         [](Home& h) {
             h.SavedSet();
             const fs::path module = h.Install("installed") / "morv9274-wx.so";
             fs::resize_file(module, 64);
             h.home.SetEnvironment("DISPLAY", ":65000");
             h.home.SetEnvironment("WAYLAND_DISPLAY", std::nullopt);
             h.home.SetEnvironment("MORV9274_HEADLESS", std::nullopt);
         },
         "open",
         "install the program again, or set MORV9274_HEADLESS=1 to run without windows",
         [](Home& h) { h.home.SetEnvironment("MORV9274_HEADLESS", "1"); },
         {}},
        {"an installation without its window backend, with a display named",
         [](Home& h) {
             h.SavedSet();
             fs::remove(h.Install("installed") / "morv9274-wx.so");
             h.home.SetEnvironment("DISPLAY", ":65000");
             h.home.SetEnvironment("WAYLAND_DISPLAY", std::nullopt);
             h.home.SetEnvironment("MORV9274_HEADLESS", std::nullopt);
         },
         "open",
         "or set MORV9274_HEADLESS=1 to run without windows",
         [](Home& h) { h.home.SetEnvironment("MORV9274_HEADLESS", "1"); },
         {}},
        {"another user's link in place of the program folder, in a folder of root's",
         [](Home& h) {
             const fs::path mine = h.OwnFolder("mine");
             const fs::path sticky = h.home.Dir() / "sticky";
             fs::create_directories(sticky);
             ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
             fs::create_symlink(mine, sticky / "program");
             ASSERT_EQ(lchown((sticky / "program").c_str(), kNobody, kNoGroup), 0);
             h.home.SetEnvironment("MORV9274_HOME", (sticky / "program").string());
         },
         "new",
         "remove it (rm ",
         [](Home& h) {
             fs::remove(h.home.Path("sticky/program"));
             fs::create_symlink(h.home.Path("mine"), h.home.Path("sticky/program"));
         },
         {"1.049"},
         "plant.evl",
         1,
         NeedsRoot},
        {"another user's link in place of the program folder, in a sticky folder",
         [](Home& h) {
             const fs::path mine = h.OwnFolder("mine", kUser);
             h.OwnFolder("runtime", kUser);
             const fs::path sticky = h.home.Dir() / "sticky";
             fs::create_directories(sticky);
             ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
             fs::create_symlink(mine, sticky / "program");
             ASSERT_EQ(lchown((sticky / "program").c_str(), kNobody, kNoGroup), 0);
             h.home.SetEnvironment("MORV9274_HOME", (sticky / "program").string());
             h.home.SetEnvironment("XDG_RUNTIME_DIR", h.home.Path("runtime"));
             h.home.RunAsUser(kUser);
         },
         "new",
         "ask its owner, user " + testsupport::UserText(kNobody) + " or root to remove it (rm ",
         [](Home& h) {
             // Root, asked, removes it; the user puts a link of its own in its place.
             fs::remove(h.home.Path("sticky/program"));
             ASSERT_TRUE(Sh("setpriv --reuid=65533 --regid=65533 --clear-groups ln -s '" + h.home.Path("mine") + "' '" +
                            h.home.Path("sticky/program") + "'"));
         },
         {"1.049"},
         "plant.evl",
         1,
         NeedsRoot},
        {"another user's link in place of the drawing tool's command folder",
         [](Home& h) {
             h.SavedSet();
             fs::create_directories(h.home.Path("elsewhere"));
             fs::create_symlink(h.home.Path("elsewhere"), h.home.Path("para-link"));
             ASSERT_EQ(lchown(h.home.Path("para-link").c_str(), kNobody, kNoGroup), 0);
             fs::create_directories(h.home.Path("export"));
             fs::rename(h.home.Path("para-link"), h.home.Path("export/para"));
             h.home.WriteFile("export/VORNA.xml", kEmptyDrawing);
         },
         "open",
         "remove it (rm ",
         [](Home& h) {
             fs::remove(h.home.Path("export/para"));
             fs::create_directories(h.home.Path("export/para"));
         },
         {},
         "plant.evl",
         1,
         NeedsRoot,
         "export/VORNA.xml"},
        {"a program folder that is not there",
         [](Home& h) { h.home.SetEnvironment("MORV9274_HOME", h.home.Path("missing")); },
         "new",
         "make it (mkdir -m 700 ",
         [](Home& h) {
             fs::create_directories(h.home.Path("missing"));
             ASSERT_EQ(chmod(h.home.Path("missing").c_str(), 0700), 0);
         },
         {"1.049"}},
        {"a save over a set made read-only",
         [](Home& h) {
             h.SavedSet();
             ASSERT_EQ(chmod(h.home.Path("plant.pvl").c_str(), 0444), 0);
         },
         "save",
         "make it writable (chmod u+w ",
         [](Home& h) { ASSERT_EQ(chmod(h.home.Path("plant.pvl").c_str(), 0644), 0); },
         {"1.027"}},
        {"a folder in place of the working folder's lock file",
         [](Home& h) {
             ASSERT_EQ(JoinLines(h.Run("new").boxes), "");
             fs::remove(h.home.Path("para/morv9274.lock"));
             fs::create_directories(h.home.Path("para/morv9274.lock/inside"));
         },
         "new",
         "remove it (rm -r ",
         [](Home& h) { fs::remove_all(h.home.Path("para/morv9274.lock")); },
         {"1.049"}},
        {"another user's working set",
         [](Home& h) {
             h.SavedSet();
             ASSERT_EQ(chown(h.home.Path("para/para.par").c_str(), kNobody, kNoGroup), 0);
         },
         "save",
         "then open the drawing again, so that its set is loaded anew",
         [](Home& h) {
             fs::remove(h.home.Path("para/para.par"));
             h.Run("open");
         },
         {"1.027"},
         "plant.evl",
         1,
         NeedsRoot},
        {"an open whose commit of the evaluated set finds no room",
         [](Home& h) {
             h.SavedSet();
             // The drawing's functions are not in the set yet: the evaluation adds them, and the commit writes them.
             h.home.WriteFile("VORNA.xml", testsupport::TwoComparisonsDrawing());
             ASSERT_NO_FATAL_FAILURE(h.StartDrawingTool());
             h.home.Preload(NO_ROOM_FOR_LIBRARY, {{"NO_ROOM_AT", "para/para.par"}});
         },
         "open",
         "free space on the disc that holds it",
         roomMade,
         {"1.052"}},
        {"an open whose commit of the translated set finds no room",
         [](Home& h) {
             ASSERT_NO_FATAL_FAILURE(SavedSetOfAnotherLanguage(h));
             ASSERT_NO_FATAL_FAILURE(h.StartDrawingTool());
             h.home.Preload(NO_ROOM_FOR_LIBRARY, {{"NO_ROOM_AT", "para/para.par"}});
         },
         "open",
         "free space on the disc that holds it",
         roomMade,
         {"1.052"}},
        {"an XML import under a limit of memory too small for it",
         underMemoryLimit("50000"),
         "open",
         "give the command again with more memory for the run (ulimit -v)",
         [](Home& h) { h.home.UseProgram(MORV9274_BINARY); },
         {},
         "plant.evl",
         1,
         NeedsPlainAddressSpace},
        // Enough memory to load the XML import, too little for its parser library to start: the run ends told.
        {"an XML import under a limit of memory too small for its parser library",
         underMemoryLimit("81920"),
         "open",
         "; the command is not carried out to its end; close other programs or let the run use more memory (ulimit -v)",
         [](Home& h) { h.home.UseProgram(MORV9274_BINARY); },
         {},
         "plant.evl",
         1,
         NeedsPlainAddressSpace},
        {"an XML import looked for where /proc is not mounted",
         [](Home& h) {
             h.SavedSet();
             h.home.WriteFile(
                 "noproc/run",
                 "#!/bin/sh\nexec unshare -m --propagation private /bin/sh -c 'mount -t tmpfs none /proc && "
                 "exec \"$@\"' sh '" MORV9274_BINARY "' \"$@\"\n");
             ASSERT_EQ(chmod(h.home.Path("noproc/run").c_str(), 0755), 0);
             h.home.UseProgram(h.home.Path("noproc/run"));
         },
         "open",
         "mount /proc (mount -t proc proc /proc)",
         [](Home& h) { h.home.UseProgram(MORV9274_BINARY); },
         {},
         "plant.evl",
         1,
         NeedsProcHidden},
    };
    // A command that finds the working set cut short while its working copy stands whole, but holds a change no
    // commit stored, puts nothing back itself: the step does.
    const auto workingCopyChanged = [](Home& h) {
        h.SavedSet();
        h.Run("open");
        ASSERT_TRUE(testsupport::WithParameterFile(h.home, "para/morv9274.par", true, [](CParaDaten& store) {
            EXPECT_TRUE(store.SetSprache(CParaDaten::kWorkFile, 1));
        }));
        Truncate(h, "para/para.par");
    };
    for (const char* command : {"param", "parser"}) {
        Case put{std::string("a ") + command + " of a working set cut short beside a whole working copy",
                 workingCopyChanged,
                 command,
                 "put the working copy back in the working set's place (cp ",
                 [](Home& h) {
                     fs::copy_file(h.home.Path("para/morv9274.par"), h.home.Path("para/para.par"),
                                   fs::copy_options::overwrite_existing);
                 },
                 {"1.052"}};
        if (put.command == "param")
            put.more = {{"-name", "Mischerregelfunktion$0"}, {"-id", "200"}};
        cases.push_back(put);
    }
    // Every command that works on the working copy begins it from the working set first; a "param" names the kind and
    // the id of the object it is given for.
    for (const char* command :
         {"open", "param", "parser", "paraimport", "funcview", "funcorder", "msgorder", "canlogging", "onlineschema"}) {
        Case c{std::string("a working copy for ") + command + " without room",
               [](Home& h) {
                   h.SavedSet();
                   // The online page's one frame: its command goes on to ask where the page goes.
                   h.home.WriteFile("VORNA.xml", testsupport::kOneFrameDrawing);
                   h.home.Preload(NO_ROOM_FOR_LIBRARY, {{"NO_ROOM_AT", "para/morv9274.par"}});
               },
               command,
               "free space on the disc that holds it",
               roomMade,
               {"1.052"}};
        if (c.command == "param")
            c.more = {{"-name", "Mischerregelfunktion$0"}, {"-id", "200"}};
        cases.push_back(c);
    }
    return cases;
}

// Runs the command as the drawing tool gives it; a command that goes on to the main frame has the frame closed from
// outside once it shows, and framed says whether it did.
ProgramResult RunGiven(const Home& h, const Case& c, const Keys& keys, bool& framed)
{
    framed = false;
    if (!ShowsMainFrame(c.command))
        return h.home.RunCommand(keys);
    return h.home.RunWindowCommand(keys, [&framed] {
        framed = true;
        EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
    });
}

class StepsFollowedTest : public ::testing::TestWithParam<size_t> {};

TEST_P(StepsFollowedTest, TheStepALineGivesMakesTheCommandWorkWhenItIsFollowed)
{
    const Case c = Cases()[GetParam()];
    SCOPED_TRACE(c.name);
    if (c.unavailable && !c.unavailable().empty())
        GTEST_SKIP() << c.unavailable();
    Home h;
    h.home.WriteFile("VORNA.xml", kEmptyDrawing);
    h.home.SetEnvironment("MORV9274_HEADLESS", "1");
    ASSERT_NO_FATAL_FAILURE(c.provoke(h));
    Keys keys = h.Command(c.command, c.drawing, c.xml);
    keys.insert(keys.end(), c.more.begin(), c.more.end());
    bool framed = false;
    const ProgramResult first = RunGiven(h, c, keys, framed);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_FALSE(framed) << "the failure ends the command";
    const std::vector<std::string> told = PlainLines(h.home.ReadFile("stderr.txt"));
    EXPECT_EQ(told.size(), c.lines) << JoinLines(told) << JoinLines(first.boxes);
    EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                            [&](const std::string& line) { return line.find(c.step) != std::string::npos; }))
        << "the step \"" << c.step << "\" is given\n"
        << JoinLines(told);
    // No step narrows a folder that others share: none of these takes anyone's access away from one.
    for (const std::string& line : told) {
        for (const char* narrowing : {"chmod g-", "chmod go-", "chmod o-", "chmod 700", "setfacl"})
            EXPECT_EQ(line.find(narrowing), std::string::npos) << line;
        // A file is named by its path, never by the descriptor the program reached it through.
        EXPECT_EQ(line.find("/proc/self/fd/"), std::string::npos) << line;
    }
    for (const std::string& number : c.failed)
        EXPECT_TRUE(ShowsBox(first, number)) << number << "\n" << JoinLines(first.boxes);

    ASSERT_NO_FATAL_FAILURE(c.follow(h));
    const ProgramResult next = RunGiven(h, c, keys, framed);
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(framed, ShowsMainFrame(c.command)) << "a window command reaches its main frame";
    const std::vector<std::string> after = PlainLines(h.home.ReadFile("stderr.txt"));
    EXPECT_EQ(JoinLines(after), "") << "the command works once the step is followed";
    for (const std::string& number : c.failed)
        EXPECT_FALSE(ShowsBox(next, number)) << number << "\n" << JoinLines(next.boxes);
    if (!c.then.empty()) {
        const ProgramResult then = h.home.RunCommand(h.Command(c.then, c.drawing, c.xml));
        EXPECT_EQ(then.exitCode, 0);
        EXPECT_EQ(JoinLines(PlainLines(h.home.ReadFile("stderr.txt"))), "") << c.then << " works too";
        EXPECT_EQ(JoinLines(then.boxes), "") << c.then << " works too";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, StepsFollowedTest, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return testsupport::CaseName(Cases()[info.param].name);
                         });

}  // namespace
