// The set beside the drawing carries the compile's and the documentation's targets. Another member of a team folder
// writes a set there whose targets name files of the person's in a folder of the person's own: the person's compile
// and export of that drawing write neither there (nothing replaced, nothing made) but into the default folders beside
// the drawing, each with one line naming the stored target and why it is not used. A set of the person's own, that
// nobody else can change, keeps its targets, and the question before a file is replaced names the file's whole path.
#include "Accounts.h"
#include "ProgramRun.h"
#include "StandinFixture.h"

#include "DriveLine.h"
#include "platform/Cp1252.h"
#include "platform/RemoteWindow.h"
#include "platform/UserLines.h"
#include "platform/WindowTypes.h"
#include "resources/Messages.h"
#include "resources/ProductionIds.h"
#include "resources/ResourceIds.h"
#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::BoxLine;
using testsupport::IdText;
using testsupport::JoinLines;
using testsupport::ProgramResult;

namespace fs = std::filesystem;

namespace {

const std::string kEmptyDrawing = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n";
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

// The lines of the program's own among what the run wrote on standard error (the echo of its boxes left out).
std::string ProgramLines(const std::string& err)
{
    std::string lines;
    size_t start = 0;
    for (size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1)
        if (err.compare(start, 10, "morv9274: ") == 0)
            lines += err.substr(start, end + 1 - start);
    return lines;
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
    Keys On(const std::string& command, const std::string& folder) const
    {
        return {{"-cmd", command},
                {"-engpath", m_home.Path(folder + "/plant.evl")},
                {"-xmlpath", m_home.Path(folder + "/VORNA.xml")}};
    }
    std::string m_set;
};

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
            EXPECT_EQ(told, "");
        }
    }
}
