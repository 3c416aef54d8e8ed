// The set beside the drawing carries the compile's and the documentation's targets. Another member of a team folder
// writes a set there whose targets name files of the person's in a folder of the person's own: the person's compile
// and export of that drawing write neither there (nothing replaced, nothing made) but into the default folders beside
// the drawing export, each with one line naming the stored target and why it is not used. That holds when the other
// member's set is swapped in only for the person's "open", and wherever the target lies (in the drawing's folder, in
// the drawing export's). A set of the person's own, that nobody else can change, keeps its targets run after run, and
// the question before a file is replaced names the file's whole path; a target chosen in a team drawing is used in the
// run that chose it only.
#include "Accounts.h"
#include "ProgramRun.h"
#include "StandinFixture.h"

#include "DriveLine.h"
#include "platform/Cp1252.h"
#include "platform/RemoteWindow.h"
#include "platform/UserLines.h"
#include "platform/WindowTypes.h"
#include "production/TargetFolders.h"
#include "resources/Messages.h"
#include "resources/ProductionIds.h"
#include "resources/ResourceIds.h"
#include "store/CParaDaten.h"
#include "store/WorkingSetRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::kEmptyDrawing;
using testsupport::BoxLine;
using testsupport::IdText;
using testsupport::JoinLines;
using testsupport::ProgramLines;
using testsupport::ProgramResult;

namespace fs = std::filesystem;

namespace {

constexpr const char* kExportForm = "251";
constexpr const char* kShowExport = "32900";
constexpr uid_t kOther = 65534;

void Do(const std::vector<std::string>& args)
{
    testsupport::ExpectWndDrive(WNDDRIVE, args);
}

std::string Get(const std::vector<std::string>& window, const std::string& id)
{
    std::vector<std::string> args = window;
    args.insert(args.end(), {"get", id});
    return platform::Utf8ToCp1252(testsupport::RunWndDrive(WNDDRIVE, args).out);
}

class StoredTargetsTest : public testsupport::StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_home.WriteFile("VORNA.xml", kEmptyDrawing);
        ASSERT_EQ(m_home.RunCommand(Command("new")).exitCode, 0);
        m_plain = m_home.ReadFile("para/para.par");
        // A folder of the person's that nobody else may enter, with function data and notes of another project.
        fs::create_directories(m_home.Path("projB/KRX9274_Funktionsdaten"));
        ASSERT_EQ(chmod(m_home.Path("projB").c_str(), 0700), 0);
        // The set whose targets name them, as a set of the person's is stored.
        ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/para.par", true, [&](CParaDaten& para) {
            EXPECT_TRUE(para.SetCompilerPfad(CParaDaten::kWorkFile, StoredCompile().c_str()));
            EXPECT_TRUE(para.SetExportPfad(CParaDaten::kWorkFile, StoredExport().c_str()));
        }));
        m_set = m_home.ReadFile("para/para.par");
    }
    std::string StoredCompile() const { return m_home.Path("projB/KRX9274_Funktionsdaten/plant.dat"); }
    std::string StoredExport() const { return m_home.Path("projB/notes.txt"); }
    // The command on the drawing "plant.evl" of the folder, its export in exportFolder (by default the same folder).
    Keys On(const std::string& command, const std::string& folder, const std::string& exportFolder = {}) const
    {
        const std::string exported = exportFolder.empty() ? folder : exportFolder;
        return {{"-cmd", command},
                {"-engpath", m_home.Path(folder + "/plant.evl")},
                {"-xmlpath", exported == "." ? m_home.Path("VORNA.xml") : m_home.Path(exported + "/VORNA.xml")}};
    }
    // A folder of the home (made anew) that takes a drawing export: the export and its folder "para", which takes
    // the commands for the drawing tool.
    void MakeExportFolder(const std::string& folder) const
    {
        fs::remove_all(m_home.Path(folder));
        fs::create_directories(m_home.Path(folder + "/para"));
        m_home.WriteFile(folder + "/VORNA.xml", kEmptyDrawing);
    }
    // A set of the person's (as "new" made it) whose targets are these paths.
    std::string SetWithTargets(const std::string& compile, const std::string& documentation) const
    {
        m_home.WriteFile("sets/set.par", m_plain);
        EXPECT_TRUE(testsupport::WithParameterFile(m_home, "sets/set.par", true, [&](CParaDaten& para) {
            EXPECT_TRUE(para.SetCompilerPfad(CParaDaten::kWorkFile, compile.c_str()));
            EXPECT_TRUE(para.SetExportPfad(CParaDaten::kWorkFile, documentation.c_str()));
        }));
        return m_home.ReadFile("sets/set.par");
    }
    // The person's files where the stored targets name, or nothing there.
    void PutPersonsFiles(const std::string& compile, const std::string& documentation, bool there) const
    {
        fs::remove(compile);
        fs::remove(documentation);
        if (!there)
            return;
        fs::create_directories(fs::path(compile).parent_path());
        m_home.WriteFile(compile.substr(m_home.Dir().string().size() + 1), kPersons);
        m_home.WriteFile(documentation.substr(m_home.Dir().string().size() + 1), kPersons);
        ASSERT_EQ(chmod(documentation.c_str(), 0600), 0);
    }
    // The parser's window: the compile shows compiled as its target and compiles; the documentation export shows
    // documented and exports. A question before a file is replaced is answered yes.
    ProgramResult CompileAndExport(const Keys& keys, const std::string& compiled, const std::string& documented) const
    {
        return m_home.RunWindowCommand(keys, [&] {
            EXPECT_EQ(Get({}, IdText(IDC_COMPILER_TARGET)), compiled);
            Do({"answer", "YES"});
            Do({"click", IdText(IDC_COMPILER_CONVERT)});
            EXPECT_EQ(Get({}, IdText(IDC_COMPILER_STATUS)), "Conversione terminata correttamente / compilatore pronto");
            Do({"--window", "frame", "command", kShowExport});
            EXPECT_EQ(Get({"--window", kExportForm}, IdText(IDC_TARGET_PATH)), documented);
            Do({"answer", "YES"});
            Do({"--window", kExportForm, "click", IdText(IDC_EXPORT_RUN)});
            testsupport::WaitForTheFrame(WNDDRIVE);
            EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        });
    }
    // The two lines that tell the stored targets (compile, documentation) unused, why, and what the run took
    // instead.
    static std::string Unused(const std::string& why, const std::string& compile, const std::string& compiled,
                              const std::string& documentation, const std::string& documented)
    {
        using platform::LineId;
        return "morv9274: " + platform::Compose(LineId::StoredTargetUnused, {compile, "the compile", why, compiled}) +
            "\nmorv9274: " +
            platform::Compose(LineId::StoredTargetUnused, {documentation, "the documentation", why, documented}) + "\n";
    }
    static constexpr const char* kPersons = "the person's own\r\n";
    std::string m_plain;  // the set "new" made, without targets
    std::string m_set;    // the set whose targets name the person's files in projB
};

// Whether the test can play another local user (root, with setpriv); another member's steps run as that user.
bool CanPlayAnotherUser()
{
    return geteuid() == 0 && access("/usr/bin/setpriv", X_OK) == 0;
}

// Runs a shell line in the folder as the other member (uid kOther); true when it succeeded.
bool AsOtherMember(const std::string& folder, const std::string& line)
{
    const std::string command = "cd '" + folder + "' && setpriv --reuid=" + std::to_string(kOther) +
        " --regid=" + std::to_string(kOther) + " --clear-groups sh -c '" + line + "'";
    return std::system(command.c_str()) == 0;
}

}  // namespace

TEST_F(StoredTargetsTest, AStoredTargetOutsideTheDrawingsFolderIsWrittenOnlyFromASetNobodyElseCanChange)
{
    const struct {
        const char* name;
        bool others;      // the other member's set in a team folder, else the person's own in a folder of theirs
        bool filesThere;  // the person's files stand where the stored targets name
    } cases[] = {
        {"the other member's set, the person's files there", true, true},
        {"the other member's set, nothing there", true, false},
        {"the person's own set", false, true},
    };
    const std::string persons = "the person's own\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = c.others ? "team" : "mine";
        fs::remove_all(m_home.Path(folder));
        // Its folder "para" takes the commands for the drawing tool.
        fs::create_directories(m_home.Path(folder + "/para"));
        m_home.WriteFile(folder + "/VORNA.xml", kEmptyDrawing);
        m_home.WriteFile(folder + "/plant.pvl", m_set);
        if (c.others) {
            // The team folder every member may write, and the set another member wrote there.
            ASSERT_EQ(chmod(m_home.Path(folder).c_str(), 0777), 0);
            ASSERT_EQ(chown(m_home.Path(folder + "/plant.pvl").c_str(), kOther, kOther), 0);
            ASSERT_EQ(chmod(m_home.Path(folder + "/plant.pvl").c_str(), 0664), 0);
        } else {
            ASSERT_EQ(chmod(m_home.Path(folder).c_str(), 0755), 0);
            ASSERT_EQ(chmod(m_home.Path(folder + "/plant.pvl").c_str(), 0600), 0);
        }
        fs::remove(StoredCompile());
        fs::remove(StoredExport());
        if (c.filesThere) {
            m_home.WriteFile("projB/KRX9274_Funktionsdaten/plant.dat", persons);
            m_home.WriteFile("projB/notes.txt", persons);
            ASSERT_EQ(chmod(StoredExport().c_str(), 0600), 0);
        }
        ASSERT_EQ(JoinLines(m_home.RunCommand(On("open", folder)).boxes), "");

        const std::string compiled =
            c.others ? m_home.Path(folder + "/KRX9274_Funktionsdaten/plant.dat") : StoredCompile();
        const std::string documented = c.others ? m_home.Path(folder + "/KRX9274_Doku/plant.txt") : StoredExport();
        const ProgramResult result = m_home.RunWindowCommand(On("parser", folder), [&] {
            EXPECT_EQ(Get({}, IdText(IDC_COMPILER_TARGET)), compiled);
            Do({"answer", "YES"});
            Do({"click", IdText(IDC_COMPILER_CONVERT)});
            EXPECT_EQ(Get({}, IdText(IDC_COMPILER_STATUS)), "Conversione terminata correttamente / compilatore pronto");
            Do({"--window", "frame", "command", kShowExport});
            EXPECT_EQ(Get({"--window", kExportForm}, IdText(IDC_TARGET_PATH)), documented);
            Do({"answer", "YES"});
            Do({"--window", kExportForm, "click", IdText(IDC_EXPORT_RUN)});
            testsupport::WaitForTheFrame(WNDDRIVE);
            EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        });
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(m_home.ReadFile(compiled.substr(m_home.Dir().string().size() + 1)),
                  m_home.ReadFile("para/datFile.dat"));
        EXPECT_TRUE(fs::is_regular_file(documented));
        const std::string told = ProgramLines(m_home.ReadFile("stderr.txt"));
        if (c.others) {
            // Nothing of the person's replaced, nothing made where the other member's set points.
            if (c.filesThere) {
                EXPECT_EQ(m_home.ReadFile("projB/KRX9274_Funktionsdaten/plant.dat"), persons);
                EXPECT_EQ(m_home.ReadFile("projB/notes.txt"), persons);
            } else {
                EXPECT_FALSE(fs::exists(StoredCompile()));
                EXPECT_FALSE(fs::exists(StoredExport()));
            }
            EXPECT_EQ(JoinLines(result.boxes), "");
            const std::string why = "the set " + m_home.Path(folder + "/plant.pvl") +
                " is not this user's alone (it belongs to user " + testsupport::UserText(kOther) + ")";
            EXPECT_EQ(told,
                      "morv9274: " +
                          platform::Compose(platform::LineId::StoredTargetUnused,
                                            {StoredCompile(), "the compile", why, compiled}) +
                          "\nmorv9274: " +
                          platform::Compose(platform::LineId::StoredTargetUnused,
                                            {StoredExport(), "the documentation", why, documented}) +
                          "\n");
        } else {
            // The person's own set: the targets as stored, each replaced after a question naming its whole path.
            EXPECT_EQ(JoinLines(result.boxes),
                      JoinLines({BoxLine(messages::kCompileExists, compiled.c_str()),
                                 BoxLine(messages::kExportExists, documented.c_str())}));
            EXPECT_NE(m_home.ReadFile("projB/notes.txt"), persons);
            // Beside each question, what each answer does; nothing about a target not used.
            EXPECT_EQ(told,
                      "morv9274: " + platform::Compose(platform::LineId::CompileTargetExists, {compiled}) +
                          "\nmorv9274: " + platform::Compose(platform::LineId::ExportTargetExists, {documented}) +
                          "\n");
        }
    }
}

// In a team folder without the sticky bit, the other member renames the person's drawing folder away and puts a folder
// of their own, with their set, in its place for the person's "open", then puts the person's folder back. What stands
// beside the drawing at the compile is the person's alone; the set the run works on is the other member's all the
// same, and its targets are not used. Nor when the opening could not record that (a full disc), after an earlier
// opening of the person's own set.
TEST_F(StoredTargetsTest, AnotherMembersFolderSwappedInForTheOpenSteersNoTarget)
{
    if (!CanPlayAnotherUser())
        GTEST_SKIP() << "needs root and setpriv to play the other member";
    const std::string compiled = m_home.Path("exp/KRX9274_Funktionsdaten/plant.dat");
    const std::string documented = m_home.Path("exp/KRX9274_Doku/plant.txt");
    const std::string set = m_home.Path("team/proj/plant.pvl");
    const struct {
        const char* name;
        bool filesThere;  // the person's files where the other member's targets name
        bool unrecorded;  // the opening of the other member's set cannot write its record
        std::string why;
    } cases[] = {
        {"the person's files there", true, false,
         "the set " + set + " was not this user's alone when the drawing was opened (it belongs to user " +
             testsupport::UserText(kOther) + ")"},
        {"nothing there", false, false,
         "the set " + set + " was not this user's alone when the drawing was opened (it belongs to user " +
             testsupport::UserText(kOther) + ")"},
        {"the opening's record not written", true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeExportFolder("exp");
        fs::remove_all(m_home.Path("team"));
        // The team folder every member may write; in it the person's drawing folder, with the person's own set.
        fs::create_directories(m_home.Path("team/proj"));
        ASSERT_EQ(chmod(m_home.Path("team").c_str(), 0777), 0);
        m_home.WriteFile("team/proj/plant.pvl", m_plain);
        ASSERT_EQ(chmod(set.c_str(), 0644), 0);
        // The other member's folder, with their set whose targets name the person's files.
        ASSERT_TRUE(AsOtherMember(m_home.Path("team"), "mkdir -m 755 forged"));
        m_home.WriteFile("sets/forged.pvl", m_set);
        ASSERT_EQ(chmod(m_home.Path("sets/forged.pvl").c_str(), 0644), 0);
        ASSERT_TRUE(AsOtherMember(m_home.Path("team"), "cp " + m_home.Path("sets/forged.pvl") + " forged/plant.pvl"));
        PutPersonsFiles(StoredCompile(), StoredExport(), c.filesThere);
        // The person's own set, opened as it is.
        ASSERT_EQ(JoinLines(m_home.RunCommand(On("open", "team/proj", "exp")).boxes), "");

        ASSERT_TRUE(AsOtherMember(m_home.Path("team"), "mv proj proj.away && mv forged proj"));
        if (c.unrecorded)
            m_home.Preload(NO_ROOM_FOR_LIBRARY, {{"NO_ROOM_AT", store::WorkingSetRecord::FileName()}});
        const ProgramResult forged = m_home.RunCommand(On("open", "team/proj", "exp"));
        m_home.NoPreload();
        m_home.SetEnvironment("NO_ROOM_AT", std::nullopt);
        ASSERT_EQ(forged.exitCode, 0);
        ASSERT_EQ(JoinLines(forged.boxes), "");
        ASSERT_TRUE(AsOtherMember(m_home.Path("team"), "mv proj forged && mv proj.away proj"));
        if (c.unrecorded) {
            // Nothing records whose set the working set is: the compile writes nothing at all, until "open" again.
            const ProgramResult refused = m_home.RunCommand(On("parser", "team/proj", "exp"));
            EXPECT_EQ(JoinLines(refused.boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
            EXPECT_NE(ProgramLines(m_home.ReadFile("stderr.txt")).find("nothing records whose set the working set"),
                      std::string::npos);
            EXPECT_FALSE(fs::exists(compiled));
            EXPECT_EQ(m_home.ReadFile("projB/KRX9274_Funktionsdaten/plant.dat"), kPersons);
            EXPECT_EQ(m_home.ReadFile("projB/notes.txt"), kPersons);
            continue;
        }

        const ProgramResult result = CompileAndExport(On("parser", "team/proj", "exp"), compiled, documented);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(JoinLines(result.boxes), "");
        EXPECT_TRUE(m_home.ReadFile("exp/KRX9274_Funktionsdaten/plant.dat") == m_home.ReadFile("para/datFile.dat"))
            << "the compiled function data beside the drawing export";
        EXPECT_TRUE(fs::is_regular_file(documented));
        // Nothing of the person's replaced, nothing made where the other member's set points.
        if (c.filesThere) {
            EXPECT_EQ(m_home.ReadFile("projB/KRX9274_Funktionsdaten/plant.dat"), kPersons);
            EXPECT_EQ(m_home.ReadFile("projB/notes.txt"), kPersons);
        } else {
            EXPECT_FALSE(fs::exists(StoredCompile()));
            EXPECT_FALSE(fs::exists(StoredExport()));
        }
        EXPECT_EQ(m_home.ReadFile("team/proj/plant.pvl"), m_plain);
        EXPECT_EQ(ProgramLines(m_home.ReadFile("stderr.txt")),
                  Unused(c.why, StoredCompile(), compiled, StoredExport(), documented));
    }
}

// The drawing's folder and the drawing export's are no places the other member's set may name: the drawing tool writes
// its export into the person's program folder, where the person keeps another project, and the person may keep a
// folder of their own in the team's drawing folder.
TEST_F(StoredTargetsTest, NoFolderMakesAnotherMembersTargetOneToUse)
{
    if (!CanPlayAnotherUser())
        GTEST_SKIP() << "needs root and setpriv to play the other member";
    const struct {
        const char* name;
        std::string compile, documentation;  // the stored targets, the person's files
        std::string exportFolder;            // of the home, "." the program folder
    } cases[] = {
        {"the program folder, where the drawing export is", StoredCompile(), StoredExport(), "."},
        {"the person's folder in the team's drawing folder", m_home.Path("team/mine/KRX9274_Funktionsdaten/plant.dat"),
         m_home.Path("team/mine/notes.txt"), "exp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.exportFolder != ".")
            MakeExportFolder(c.exportFolder);
        const std::string base = c.exportFolder == "." ? m_home.Dir().string() : m_home.Path(c.exportFolder);
        const std::string compiled = base + "/KRX9274_Funktionsdaten/plant.dat";
        const std::string documented = base + "/KRX9274_Doku/plant.txt";
        fs::remove_all(m_home.Path("team"));
        fs::create_directories(m_home.Path("team/mine"));
        ASSERT_EQ(chmod(m_home.Path("team").c_str(), 0777), 0);
        ASSERT_EQ(chmod(m_home.Path("team/mine").c_str(), 0700), 0);
        m_home.WriteFile("sets/forged.pvl", SetWithTargets(c.compile, c.documentation));
        ASSERT_EQ(chmod(m_home.Path("sets/forged.pvl").c_str(), 0644), 0);
        ASSERT_TRUE(AsOtherMember(m_home.Path("team"), "cp " + m_home.Path("sets/forged.pvl") + " plant.pvl"));
        PutPersonsFiles(c.compile, c.documentation, true);

        ASSERT_EQ(JoinLines(m_home.RunCommand(On("open", "team", c.exportFolder)).boxes), "");
        const ProgramResult result = CompileAndExport(On("parser", "team", c.exportFolder), compiled, documented);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(JoinLines(result.boxes), "");
        EXPECT_EQ(m_home.ReadFile(c.compile.substr(m_home.Dir().string().size() + 1)), kPersons);
        EXPECT_EQ(m_home.ReadFile(c.documentation.substr(m_home.Dir().string().size() + 1)), kPersons);
        EXPECT_TRUE(fs::is_regular_file(compiled));
        EXPECT_TRUE(fs::is_regular_file(documented));
        const std::string why = "the set " + m_home.Path("team/plant.pvl") +
            " is not this user's alone (it belongs to user " + testsupport::UserText(kOther) + ")";
        EXPECT_EQ(ProgramLines(m_home.ReadFile("stderr.txt")),
                  Unused(why, c.compile, compiled, c.documentation, documented));
    }
}

// A target the person chooses in the compile is stored in the set. From a set and a folder of the person's own it is
// used run after run; in a team's drawing folder, where others may change the set between runs, only in the run that
// chose it: each later run compiles into the default folder beside the drawing export and says so.
TEST_F(StoredTargetsTest, AChosenTargetIsUsedInLaterRunsOnlyFromASetOfThePersonsOwn)
{
    const struct {
        const char* name;
        const char* start;  // the command the work on the drawing starts with
        const char* folder;
        mode_t mode;
        const char* why;  // after the folder's path; empty when later runs use the chosen target
    } cases[] = {
        {"a folder of the person's own", "open", "mine", 0755, ""},
        {"a team's folder", "open", "team", 0777, " is not this user's alone (others can write it)"},
        // After the team's drawing: a new set is the person's own.
        {"a new drawing in a folder of the person's own", "new", "mine", 0755, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = c.folder;
        // The settings file keeps the folder last chosen, which a target without a stored path would take.
        fs::remove(m_home.Path("morv9274.ini"));
        MakeExportFolder("exp");
        fs::remove_all(m_home.Path(folder));
        fs::create_directories(m_home.Path(folder + "/out"));
        ASSERT_EQ(chmod(m_home.Path(folder).c_str(), c.mode), 0);
        m_home.WriteFile(folder + "/plant.pvl", m_plain);
        ASSERT_EQ(chmod(m_home.Path(folder + "/plant.pvl").c_str(), 0644), 0);
        ASSERT_EQ(JoinLines(m_home.RunCommand(On(c.start, folder, "exp")).boxes), "");
        const std::string chosen = m_home.Path(folder + "/out/plant.dat");
        const std::string fallback = m_home.Path("exp/KRX9274_Funktionsdaten/plant.dat");

        ProgramResult result = m_home.RunWindowCommand(On("parser", folder, "exp"), [&] {
            EXPECT_EQ(Get({}, IdText(IDC_COMPILER_TARGET)), fallback);
            Do({"file", m_home.Path(folder + "/out/plant")});
            Do({"click", IdText(IDC_COMPILER_CHOOSE)});
            EXPECT_EQ(Get({}, IdText(IDC_COMPILER_TARGET)), chosen);
            Do({"click", IdText(IDC_COMPILER_CONVERT)});
            EXPECT_EQ(Get({}, IdText(IDC_COMPILER_STATUS)), "Conversione terminata correttamente / compilatore pronto");
            testsupport::WaitForTheFrame(WNDDRIVE);
            EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        });
        EXPECT_EQ(result.exitCode, 0);
        // The file dialog opens where the target shown lies.
        EXPECT_EQ(JoinLines(result.boxes),
                  "file dialog\tsave\tDati di funzione KRX9274 (*.dat)|*.dat||\t" +
                      m_home.Path("exp/KRX9274_Funktionsdaten") + "\tplant.dat\n");
        EXPECT_TRUE(m_home.ReadFile(folder + "/out/plant.dat") == m_home.ReadFile("para/datFile.dat"))
            << "the compiled function data in the chosen target";
        EXPECT_EQ(ProgramLines(m_home.ReadFile("stderr.txt")), "");

        // Two later runs: the target each shows and compiles into.
        const std::string later = *c.why ? fallback : chosen;
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE("later run " + std::to_string(run));
            fs::remove(chosen);
            fs::remove(fallback);
            result = m_home.RunWindowCommand(On("parser", folder, "exp"), [&] {
                EXPECT_EQ(Get({}, IdText(IDC_COMPILER_TARGET)), later);
                Do({"click", IdText(IDC_COMPILER_CONVERT)});
                EXPECT_EQ(Get({}, IdText(IDC_COMPILER_STATUS)),
                          "Conversione terminata correttamente / compilatore pronto");
                testsupport::WaitForTheFrame(WNDDRIVE);
                EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
            });
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_EQ(JoinLines(result.boxes), "");
            EXPECT_TRUE(fs::is_regular_file(later));
            EXPECT_EQ(fs::exists(chosen), later == chosen);
            const std::string told = !*c.why ? std::string()
                                             : "morv9274: " +
                    platform::Compose(platform::LineId::StoredTargetUnused,
                                      {chosen, "the compile", "the drawing's folder " + m_home.Path(folder) + c.why,
                                       fallback}) +
                    "\n";
            EXPECT_EQ(ProgramLines(m_home.ReadFile("stderr.txt")), told);
        }
    }
}
