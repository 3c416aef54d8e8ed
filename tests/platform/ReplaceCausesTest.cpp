// Every way the program replaces a file in a folder the person chose (the save with its backup, a copy into a folder
// made beside the drawing as the compile's .dat and the documentation are, a whole write as the online page and the
// welcome template are) against every cause that stands in a team folder, as root and as two real members of the
// team: what stands there afterwards (bytes, owner, group, mode, nothing left behind), and the line's step, followed
// as the user it speaks to, until the writer succeeds.
#include "TeamFolderTable.h"

#include "platform/ApplicationNames.h"
#include "platform/OpenedFolder.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr char kNew[] = "the writer's bytes\r\n";

class ReplaceCausesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetApplicationNames({"PROBE_HOME", "", "", ".probe-"});
        if (!m_table.Make())
            GTEST_SKIP() << "two members of a team need root";
        // The source is the writing user's, as a run's working file is.
        m_table.handOver = [this](uid_t user) {
            ASSERT_TRUE(platform::WriteFileAtomically(Source().c_str(), kNew));
            ASSERT_EQ(chown(Source().c_str(), user, m_table.Group()), 0);
        };
    }
    void TearDown() override { platform::SetApplicationNames({}); }

    std::string Source() const { return (m_table.Base() / "source").string(); }

    // The three platform calls the writers go through.
    std::vector<testsupport::TeamWriter> Writers() const
    {
        const auto written = [] { return std::string(kNew); };
        const auto team = [this] { return platform::OpenedFolder::Open(m_table.Team().c_str()); };
        testsupport::TeamWriter save{"the save with its backup", "", "plant.pvl", true, nullptr, written};
        save.write = [this, team, save] {
            const std::string shown = m_table.Target(save);
            bool toldWhy = false;
            platform::BackupReplace how;
            how.backup = save.file + ".bak";
            how.toldWhy = &toldWhy;
            how.shown = shown;
            how.shownBackup = shown + ".bak";
            const platform::OpenedFolder folder = team();
            // The line is made from the cause the write returned, as the writers make it.
            const platform::Written written = folder.ReplaceKeepingBackup(Source().c_str(), save.file.c_str(), how);
            if (!written && !toldWhy)
                folder.TellUnwritten(save.file.c_str(), written.Cause(), "the set is not stored");
            return static_cast<bool>(written);
        };
        // Into a folder the writer makes below the team folder, as the compile makes its folder each run.
        const auto into = [this, team](const testsupport::TeamWriter& w, bool copy) {
            team().MakeSubfolder(w.folder.c_str());
            const platform::OpenedFolder folder = platform::OpenedFolder::Open(m_table.Team(w.folder).c_str());
            const platform::Written written = copy ? folder.CopyInto({-1, AT_FDCWD, Source().c_str()}, w.file.c_str())
                                                   : folder.WriteWhole(w.file.c_str(), kNew);
            if (!written)
                folder.TellUnwritten(w.file.c_str(), written.Cause(), "nothing is written there");
            return static_cast<bool>(written);
        };
        testsupport::TeamWriter copy{
            "a copy into the compile's folder", "KRX9274_Funktionsdaten", "plant.dat", false, nullptr, written};
        copy.write = [into, copy] { return into(copy, true); };
        testsupport::TeamWriter whole{
            "a whole write into the documentation's folder", "KRX9274_Doku", "plant.htm", false, nullptr, written};
        whole.write = [into, whole] { return into(whole, false); };
        return {save, copy, whole};
    }

    testsupport::TeamFolderTable m_table;
};

}  // namespace

TEST_F(ReplaceCausesTest, EveryWriterKeepsTheOwnerAndTellsTheTrueCauseWithAStepThatClearsIt)
{
    m_table.Run(Writers());
}

TEST_F(ReplaceCausesTest, EveryReplaceKeepsTheAccessListOfTheFileItReplaces)
{
    m_table.RunAccessLists(Writers());
}
