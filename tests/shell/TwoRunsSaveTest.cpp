// Two members of a team save one drawing at once, each from the user's own program folder (as two local users where
// the tests run as root): no round loses a set without a word. Each run either stored its set (it stands beside the
// drawing, or it is the backup that the other run's later save kept) or showed its box and its line and kept its set
// in its working copy; no temporary stays in the team's folder.
#include "Accounts.h"
#include "OtherUsersLocks.h"
#include "ProgramRun.h"

#include "platform/TextFile.h"
#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::BoxLine;
using testsupport::JoinLines;
using testsupport::ProgramHome;
using testsupport::ProgramResult;

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 30;

class TwoRunsSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_team = fs::temp_directory_path() / ("morv-team-" + std::to_string(getpid()));
        fs::remove_all(m_team);
        fs::create_directories(m_team);
        ASSERT_EQ(chmod(m_team.c_str(), 0777), 0);
        const bool root = geteuid() == 0;
        m_users = {root ? testsupport::kNobody : geteuid(), root ? testsupport::NamelessId() : geteuid()};
        for (size_t i = 0; i < m_homes.size(); ++i) {
            ProgramHome& home = m_homes[i];
            // The user's own program folder and runtime folder, so that the two runs never wait for each other.
            ASSERT_NO_FATAL_FAILURE(home.GiveToUser(m_users[i]));
            if (root)
                home.RunAsUser(m_users[i]);
            ASSERT_EQ(JoinLines(home.RunCommand(Command("new")).boxes), "");
            m_base[i] = home.ReadFile("para/para.par");
            ASSERT_FALSE(m_base[i].empty());
        }
    }
    void TearDown() override
    {
        fs::remove_all(m_team);
        fs::remove_all(m_meet);
    }
    // With meet, both runs have opened the set they replace before either copies its own (ChangeWhileCopied.cpp);
    // without, they only start together.
    void Meet(bool meet)
    {
        fs::remove_all(m_meet);
        fs::create_directories(m_meet);
        ASSERT_EQ(chmod(m_meet.c_str(), 0777), 0);
        const char* asan = std::getenv("ASAN_OPTIONS");
        const auto value = [meet](const std::string& text) {
            return meet ? std::optional<std::string>(text) : std::nullopt;
        };
        for (ProgramHome& home : m_homes) {
            home.SetEnvironment("LD_PRELOAD", value(CHANGE_WHILE_COPIED_LIBRARY));
            home.SetEnvironment("CHANGE_SOURCE", value("para.par"));
            home.SetEnvironment("CHANGE_WHILE_COPIED", value("meet"));
            home.SetEnvironment("CHANGE_MEET", value(m_meet.string()));
            // In the sanitizer build the preloaded library comes before the sanitizer's runtime.
            home.SetEnvironment("ASAN_OPTIONS",
                                meet ? std::optional<std::string>(std::string(asan ? asan : "") + (asan ? ":" : "") +
                                                                  "verify_asan_link_order=0")
                                     : (asan ? std::optional<std::string>(asan) : std::nullopt));
        }
    }

    std::vector<std::pair<std::string, std::string>> Command(const char* command) const
    {
        return {{"-cmd", command},
                {"-engpath", (m_team / "plant.evl").string()},
                {"-xmlpath", (m_team / "VORNA.xml").string()}};
    }
    // Run i's set in round r: its new set with the run and the round written into two bytes, so that every set of the
    // test differs from every other.
    std::string SetOf(size_t i, int round)
    {
        m_scratch.WriteFile("set.par", m_base[i]);
        const BYTE marks[2] = {static_cast<BYTE>(i + 1), static_cast<BYTE>(round)};
        EXPECT_TRUE(testsupport::WithParameterFile(m_scratch, "set.par", true, [&](CParaDaten& store) {
            EXPECT_TRUE(store.WriteBytes(CParaDaten::kWorkFile, 0, 10, 2, marks));
        }));
        return m_scratch.ReadFile("set.par");
    }
    // Gives run i's working folder the set, as the user's own file.
    void GiveWorkingSet(size_t i, const std::string& set)
    {
        m_homes[i].WriteFile("para/para.par", set);
        ASSERT_EQ(chown(m_homes[i].Path("para/para.par").c_str(), m_users[i], m_users[i]), 0);
        ASSERT_EQ(chmod(m_homes[i].Path("para/para.par").c_str(), 0600), 0);
    }
    std::string Team(const char* name) const
    {
        std::string bytes;
        platform::ReadWholeFile((m_team / name).c_str(), bytes);
        return bytes;
    }
    std::vector<std::string> TeamFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_team))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_team;
    fs::path m_meet = fs::temp_directory_path() / ("morv-meet-" + std::to_string(getpid()));
    std::array<ProgramHome, 2> m_homes;
    std::array<uid_t, 2> m_users {};
    std::array<std::string, 2> m_base;
    ProgramHome m_scratch;
};

}  // namespace

TEST_F(TwoRunsSaveTest, NoRoundLosesASetSilently)
{
    const std::string told = " could not be written (another run replaced it after this run opened it; the file "
                             "there now belongs to user ";
    int bothStored = 0;
    int oneRefused = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The team's set, readable and writable by both members, and no backup yet.
        for (const auto& entry : fs::directory_iterator(m_team))
            fs::remove_all(entry.path());
        ASSERT_TRUE(platform::WriteFileAtomically((m_team / "plant.pvl").c_str(), SetOf(0, 100 + round)));
        ASSERT_EQ(chmod((m_team / "plant.pvl").c_str(), 0666), 0);
        std::array<std::string, 2> sets;
        for (size_t i = 0; i < 2; ++i) {
            sets[i] = SetOf(i, round);
            ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(i, sets[i]));
        }
        // Every other round the two runs meet after both opened the team's set.
        ASSERT_NO_FATAL_FAILURE(Meet(round % 2 == 0));
        std::array<pid_t, 2> pids {};
        for (size_t i = 0; i < 2; ++i)
            pids[i] = m_homes[i].Start({"-cmdfile", "\"" + m_homes[i].WriteCommandFile(Command("save")) + "\""});
        std::array<ProgramResult, 2> runs;
        for (size_t i = 0; i < 2; ++i)
            runs[i] = m_homes[i].Finish(pids[i]);

        const std::string set = Team("plant.pvl");
        const std::string backup = Team("plant.pvl.bak");
        std::array<bool, 2> stored {};
        for (size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE("run " + std::to_string(i));
            EXPECT_EQ(runs[i].exitCode, 0);
            stored[i] = runs[i].boxes.empty();
            if (stored[i]) {
                // Its set stands there, or the other run's save that came after it kept it as the backup.
                const size_t other = 1 - i;
                EXPECT_TRUE(set == sets[i] || (backup == sets[i] && set == sets[other] && runs[other].boxes.empty()))
                    << "a run that said nothing lost its set";
                continue;
            }
            EXPECT_EQ(JoinLines(runs[i].boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
            const std::string err = m_homes[i].ReadFile("stderr.txt");
            EXPECT_NE(err.find("morv9274: " + (m_team / "plant.pvl").string() + told), std::string::npos) << err;
            EXPECT_TRUE(m_homes[i].ReadFile("para/para.par") == sets[i]) << "its set stays in its working copy";
        }
        EXPECT_TRUE(set == sets[0] || set == sets[1]) << "one of the two sets stands there";
        EXPECT_EQ(TeamFiles(), (std::vector<std::string>{"plant.pvl", "plant.pvl.bak"})) << "no temporary stays";
        bothStored += stored[0] && stored[1] ? 1 : 0;
        oneRefused += stored[0] != stored[1] ? 1 : 0;
    }
    EXPECT_EQ(bothStored + oneRefused, kRounds) << "a save that failed for another cause";
    std::printf("%d rounds with both sets stored one after the other, %d with one save refused\n", bothStored,
                oneRefused);
}
