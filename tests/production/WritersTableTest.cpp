// Every writer of a file a person keeps beside the drawing or in a folder the person chose (the set beside the drawing
// with its backup, the compile's function data and the documentation in the folders made for them, the online page,
// the welcome template), each as its caller runs it, against every cause that stands in a team folder, as root and
// as two real members of the team: what stands there afterwards, the one line a refusal tells and its step, followed
// as the user it speaks to, until the writer succeeds. Every writer keeps a read-only file, as the person made it.
#include "StoreTestFolder.h"
#include "TeamFolderTable.h"
#include "TemporaryMoment.h"

#include "evaluation/COnlineSchemaHtml.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"
#include "production/CBegruessungDlg.h"
#include "production/DocRun.h"
#include "production/TargetFolders.h"
#include "resources/ProductionTexts.h"
#include "store/CParaDaten.h"
#include "store/DrawingReader.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char kTemplate[] = "Buongiorno            Impianto              solare                termico               ";

class QuietReporter : public DocReporter {
public:
    void Status(int, const CString&) override {}
};

class WritersTableTest : public StoreTestFolder {
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        if (!m_table.Make())
            GTEST_SKIP() << "two members of a team need root";
        {
            CParaDaten para;
            ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kParaFile));
            ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kWorkFile));
        }
        CParaDaten::ReleaseFiles();
        // The program folder and its working files are the writing user's own, as each user runs the program in a
        // folder of the user's own.
        m_table.handOver = [this](uid_t user) {
            for (const auto& entry : fs::recursive_directory_iterator(m_folder))
                ASSERT_EQ(lchown(entry.path().c_str(), user, m_table.Group()), 0) << entry.path();
            ASSERT_EQ(chown(m_folder.c_str(), user, m_table.Group()), 0);
        };
    }

    std::string Drawing() const { return m_table.Team("plant.evl"); }
    std::string Export() const { return m_table.Team("VORNA.xml"); }
    std::string WorkingSet() const { return ReadFile(CParaDaten::GetFileName(CParaDaten::kParaFile).str()); }

    // The writers, each as its caller runs it once the person has asked for the file.
    std::vector<testsupport::TeamWriter> Writers()
    {
        std::vector<testsupport::TeamWriter> writers;
        writers.push_back({"the save of the set beside the drawing", "", "plant.pvl", true,
                           [this] { return CParaDaten().SaveBesideDrawing(Drawing().c_str()); },
                           [this] { return WorkingSet(); }});
        // The compile's target as the compiler form finds it (its folder made beside the drawing export), and the
        // export of the function data into it at the end of the compile.
        writers.push_back({"the compile's export of the function data", ui::kCompilerFolder, "plant.dat", false,
                           [this] {
                               const CString target = production::CompilerTarget(CString(), CString(),
                                                                                 Drawing().c_str(), Export().c_str());
                               return CParaDaten().ExportInto(CParaDaten::kParaFile, production::FolderOfTarget(target),
                                                              production::FileNameOf(target),
                                                              "the compiled function data");
                           },
                           [this] { return WorkingSet(); }});
        // The documentation's target as the export form finds it (its default folder made when missing), and the run.
        writers.push_back({"the documentation export", "KRX9274_Doku", "plant.txt", false,
                           [this] {
                               CString target = (m_table.Team("KRX9274_Doku") + "/plant.txt").c_str();
                               if (!production::OpenedFolderAt(production::FolderOf(target)).IsOpen())
                                   target = production::InDefaultFolder("plant.txt", Export().c_str(), "KRX9274_Doku");
                               doc::Options options;
                               options.sections = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
                               return DocRun(options, m_reporter, m_drawing).Write(target);
                           },
                           [] { return ReadFile(DocRun::kTempFile); }});
        writers.push_back({"the online page", "", "plant.htm", false,
                           [this] {
                               const CString path = m_table.Team("plant.htm").c_str();
                               return static_cast<bool>(COnlineSchemaHtml().WriteInto(
                                   production::ChosenTargetFolder(path), production::FileNameOf(path)));
                           },
                           [] { return COnlineSchemaHtml().Text(); }});
        writers.push_back(
            {"the welcome template", "", "plant.bgs", false,
             [this] { return CBegruessungDlg::WriteTemplate(m_table.Team("plant.bgs").c_str(), kTemplate); },
             [] { return std::string(kTemplate); }});
        return writers;
    }

    testsupport::TeamFolderTable m_table;
    QuietReporter m_reporter;
    DrawingReader m_drawing;
};

}  // namespace

TEST_F(WritersTableTest, EveryWriterKeepsTheOwnerAndTellsTheTrueCauseWithAStepThatClearsIt)
{
    m_table.Run(Writers());
}

TEST_F(WritersTableTest, EveryWriterKeepsTheAccessListOfTheFileItReplaces)
{
    m_table.RunAccessLists(Writers());
}

// Another program renames its own file over the one a writer found in its place, just as the writer makes the
// temporary that is to take that place: every writer stores nothing, the other program's file stays, and the one line
// says that the file was replaced meanwhile, never that its access control list cannot be kept.
TEST_F(WritersTableTest, AFileRenamedOverTheTargetMeanwhileStaysAndIsToldAsReplaced)
{
    const std::string others = "another run's file\r\n";
    for (const testsupport::TeamWriter& w : Writers()) {
        SCOPED_TRACE(w.name);
        const std::string target = m_table.Target(w);
        const fs::path folder = fs::path(target).parent_path();
        fs::create_directories(folder);
        ASSERT_TRUE(platform::WriteFileAtomically(target.c_str(), testsupport::TeamFolderTable::kOld));
        const std::string with = m_table.Team("others");
        ASSERT_TRUE(platform::WriteFileAtomically(with.c_str(), others));
        // At the first temporary the writer makes beside its target, once it has looked at what stands there.
        const std::string beside = fs::canonical(folder).string();
        bool moved = false;
        temporarymoment::Set([&](int at, const char*) {
            char path[PATH_MAX];
            const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(at)).c_str(), path, sizeof path);
            if (!moved && n > 0 && std::string(path, static_cast<size_t>(n)) == beside)
                moved = std::rename(with.c_str(), target.c_str()) == 0;
        });
        std::string told;
        const bool written = m_table.Write(w, 0, told);
        temporarymoment::Reset();
        EXPECT_FALSE(fs::exists(with)) << "the other program's file was renamed over the target";
        EXPECT_FALSE(written);
        EXPECT_EQ(testsupport::ReadBytes(target), others) << "the file put there meanwhile stays";
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_NE(told.find(target + " could not be written (another run"), std::string::npos) << told;
        EXPECT_EQ(told.find("access control list"), std::string::npos) << told;
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_FALSE(platform::IsOwnTemporaryName(entry.path().filename().c_str()))
                << "no temporary stays: " << entry.path();
    }
}
