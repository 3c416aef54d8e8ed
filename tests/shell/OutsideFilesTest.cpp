// The real program and files that are not what they should be: a link planted where it writes the person's set or
// its backup, and a FIFO, a device or a line without end where it reads a file from outside. Every run ends in
// bounded time and memory with the message the failure has.
#include "Accounts.h"
#include "ChildProcess.h"
#include "ProgramRun.h"
#include "StandinFixture.h"

#include "platform/RemoteWindow.h"
#include "platform/WindowTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::kEmptyDrawing;
using testsupport::BoxLine;
using testsupport::JoinLines;
using testsupport::ProgramResult;

namespace fs = std::filesystem;

namespace {


unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}

std::string LinkTarget(const std::string& path)
{
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec)) ? fs::read_symlink(path, ec).string() : std::string();
}

// Whether one of the boxes is the program's message of that number.
bool Shows(const ProgramResult& result, const char* number)
{
    for (const std::string& box : result.boxes)
        if (box.rfind(std::string("morv9274 - Message: ") + number + "\t", 0) == 0)
            return true;
    return false;
}

class OutsideFilesTest : public testsupport::StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_home.WriteFile("VORNA.xml", kEmptyDrawing);
    }
    // A window command's frame comes up, closes on WM_CLOSE and the run ends in time.
    void ExpectTheFrameComesAndCloses()
    {
        bool reached = false;
        Timed([&] {
            return m_home.RunWindowCommand(Command("funcview"), [&] {
                reached = true;
                EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
            });
        });
        EXPECT_TRUE(reached);
    }
    // A run that must end by itself, well before the run's own limit of a minute.
    ProgramResult Timed(const std::function<ProgramResult()>& run, double* seconds = nullptr) const
    {
        const auto start = std::chrono::steady_clock::now();
        ProgramResult result = run();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(result.exitCode, 0) << JoinLines(result.boxes);
        EXPECT_LT(took, 20.0);
        if (seconds)
            *seconds = took;
        return result;
    }
    ProgramResult Run(const char* command) const
    {
        return Timed([&] { return m_home.RunCommand(Command(command)); });
    }
    // A FIFO in place of the file: a reader that waits for a writer never ends.
    void MakeFifo(const std::string& relative) const
    {
        fs::remove(m_home.Path(relative));
        ASSERT_EQ(mkfifo(m_home.Path(relative).c_str(), 0600), 0);
    }
};

}  // namespace

TEST_F(OutsideFilesTest, ALinkPlantedAsTheSetOrItsBackupIsNeitherReadNorFollowedNorReplaced)
{
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    // A file of the person's in a folder only the person may enter, open to all by its own mode: copied into the
    // drawing's folder, anyone could read it.
    fs::create_directories(m_home.Path("private"));
    m_home.WriteFile("private/secret", "the person's secret\r\n");
    ASSERT_EQ(chmod(m_home.Path("private/secret").c_str(), 0644), 0);
    ASSERT_EQ(chmod(m_home.Path("private").c_str(), 0700), 0);
    const std::string failed = BoxLine(messages::kSaveBesideDrawingFailed) + "\n";

    // The set's place holds a link to it.
    fs::create_symlink(m_home.Path("private/secret"), m_home.Path("plant.pvl"));
    EXPECT_EQ(JoinLines(Run("save").boxes), failed);
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_home.Path("plant.pvl.bak")))) << "nothing of the secret copied";
    EXPECT_EQ(LinkTarget(m_home.Path("plant.pvl")), m_home.Path("private/secret"));
    EXPECT_EQ(m_home.ReadFile("private/secret"), "the person's secret\r\n");

    // The backup's place holds a link: the person's set is neither copied there nor replaced.
    fs::remove(m_home.Path("plant.pvl"));
    m_home.WriteFile("plant.pvl", m_home.ReadFile("para/para.par"));
    const std::string persons = m_home.ReadFile("plant.pvl");
    fs::create_symlink(m_home.Path("private/secret"), m_home.Path("plant.pvl.bak"));
    EXPECT_EQ(JoinLines(Run("save").boxes), failed);
    EXPECT_EQ(LinkTarget(m_home.Path("plant.pvl.bak")), m_home.Path("private/secret"));
    EXPECT_EQ(m_home.ReadFile("private/secret"), "the person's secret\r\n");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);

    // Without the links the save goes on as ever.
    fs::remove(m_home.Path("plant.pvl.bak"));
    EXPECT_EQ(JoinLines(Run("save").boxes), "");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == persons);
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_home.ReadFile("para/para.par"));
    ASSERT_EQ(chmod(m_home.Path("private").c_str(), 0755), 0);
}

TEST_F(OutsideFilesTest, AnotherUsersLinkInPlaceOfTheDrawingsFolderIsNotFollowed)
{
    // The drawing's folder lies in a team folder without the sticky bit. Another member renames it away and puts a
    // link to another project of the owner's in its place: a save would replace that project's set.
    constexpr uid_t kOther = 65534;
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    fs::create_directories(m_home.Path("team"));
    ASSERT_EQ(chmod(m_home.Path("team").c_str(), 0777), 0);
    fs::create_directories(m_home.Path("project"));
    m_home.WriteFile("project/plant.pvl", "another project's set");
    const auto save = [this](const std::string& folder) {
        return Timed([&] {
            return m_home.RunCommand({{"-cmd", "save"},
                                      {"-engpath", m_home.Path(folder + "/plant.evl")},
                                      {"-xmlpath", m_home.Path("VORNA.xml")}});
        });
    };
    fs::create_symlink(m_home.Path("project"), m_home.Path("team/drawing"));
    ASSERT_EQ(lchown(m_home.Path("team/drawing").c_str(), kOther, kOther), 0);
    const ProgramResult refused = save("team/drawing");
    EXPECT_EQ(JoinLines(refused.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_TRUE(m_home.ReadFile("project/plant.pvl") == "another project's set");
    EXPECT_FALSE(fs::exists(m_home.Path("project/plant.pvl.bak")));
    const std::string told = m_home.ReadFile("stderr.txt");
    EXPECT_NE(told.find("the symbolic link " + m_home.Path("team/drawing") + " belongs to user " +
                        testsupport::UserText(kOther)),
              std::string::npos)
        << told;
    size_t lines = 0;
    for (size_t at = 0; (at = told.find("morv9274: ", at)) != std::string::npos; ++at)
        lines += at == 0 || told[at - 1] == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 1u) << "one line of the program's own: " << told;

    // The owner's own link is followed, and a drawing folder the team may write is used as ever.
    ASSERT_EQ(lchown(m_home.Path("team/drawing").c_str(), geteuid(), getegid()), 0);
    // The drawing there is the one the working set is made for: a set of another drawing is never stored over its own.
    ASSERT_EQ(JoinLines(m_home.RunCommand({{"-cmd", "new"},
                                           {"-engpath", m_home.Path("team/drawing/plant.evl")},
                                           {"-xmlpath", m_home.Path("VORNA.xml")}})
                            .boxes),
              "");
    EXPECT_EQ(JoinLines(save("team/drawing").boxes), "");
    EXPECT_TRUE(m_home.ReadFile("project/plant.pvl") == m_home.ReadFile("para/para.par"));
    fs::create_directories(m_home.Path("team/shared-drawing"));
    ASSERT_EQ(chown(m_home.Path("team/shared-drawing").c_str(), geteuid(), kOther), 0);
    ASSERT_EQ(chmod(m_home.Path("team/shared-drawing").c_str(), 0775), 0);
    EXPECT_EQ(JoinLines(save("team/shared-drawing").boxes), "");
    EXPECT_TRUE(m_home.ReadFile("team/shared-drawing/plant.pvl") == m_home.ReadFile("para/para.par"));
}

TEST_F(OutsideFilesTest, TheBackupAndTheSavedSetKeepThePermissionsOfThePersonsSet)
{
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    ASSERT_EQ(JoinLines(Run("save").boxes), "");
    for (const unsigned mode : {0600u, 0640u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(chmod(m_home.Path("plant.pvl").c_str(), mode), 0);
        if (fs::exists(m_home.Path("plant.pvl.bak"))) {
            ASSERT_EQ(chmod(m_home.Path("plant.pvl.bak").c_str(), 0644), 0);
        }
        EXPECT_EQ(JoinLines(Run("save").boxes), "");
        EXPECT_EQ(ModeOf(m_home.Path("plant.pvl")), mode);
        EXPECT_EQ(ModeOf(m_home.Path("plant.pvl.bak")), mode) << "never more open than the set";
    }
}

TEST_F(OutsideFilesTest, AFifoInPlaceOfAFileFromOutsideEndsTheRunAtOnceWithItsMessage)
{
    ASSERT_EQ(JoinLines(Run("new").boxes), "");

    // The command file.
    MakeFifo("command.fifo");
    ProgramResult command = Timed([&] { return m_home.Run({"-cmdfile", "\"" + m_home.Path("command.fifo") + "\""}); });
    EXPECT_TRUE(Shows(command, "1.002")) << JoinLines(command.boxes);

    // The person's set, opened: it cannot be loaded, and the run works on an empty set.
    MakeFifo("plant.pvl");
    ProgramResult open = Run("open");
    EXPECT_TRUE(Shows(open, "1.043")) << JoinLines(open.boxes);
    fs::remove(m_home.Path("plant.pvl"));

    // Working file 1, saved: the save is refused.
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    MakeFifo("para/para.par");
    ProgramResult save = Run("save");
    EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_FALSE(fs::exists(m_home.Path("plant.pvl")));
    fs::remove(m_home.Path("para/para.par"));

    // The settings file: the defaults, without a message (a new set takes the default expert code).
    MakeFifo("morv9274.ini");
    EXPECT_EQ(JoinLines(Run("new").boxes), "");
    EXPECT_EQ(m_home.ReadFile("para/para.par").substr(298 + 9, 10), "03690A6102");

    // WINDOW.ini: the frame shows at its default place and the run ends as ever.
    MakeFifo("WINDOW.ini");
    ExpectTheFrameComesAndCloses();
}

TEST_F(OutsideFilesTest, ADeviceOrALineWithoutEndInASettingsFileCostsNeitherTimeNorMemoryOfItsSize)
{
    // /dev/zero as the settings file and as WINDOW.ini: one endless line of NULs each.
    fs::create_symlink("/dev/zero", m_home.Path("morv9274.ini"));
    fs::create_symlink("/dev/zero", m_home.Path("WINDOW.ini"));
    EXPECT_EQ(JoinLines(Run("new").boxes), "");
    EXPECT_EQ(m_home.ReadFile("para/para.par").substr(298 + 9, 10), "03690A6102");
    ExpectTheFrameComesAndCloses();

    // A settings file whose first line is 256 MB long: read no further than a path can be long, so the run's
    // memory does not grow with it. The same run with a settings file of one short line is the measure: a build with
    // the sanitizers needs far more of its own than one without.
    fs::remove(m_home.Path("morv9274.ini"));
    fs::remove(m_home.Path("WINDOW.ini"));
    m_home.WriteFile("morv9274.ini", "p\r\n    1234\r\n");
    const ProgramResult measure = Run("new");
    EXPECT_EQ(JoinLines(measure.boxes), "");
    fs::remove(m_home.Path("morv9274.ini"));
    std::FILE* f = std::fopen(m_home.Path("morv9274.ini").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string block(1 << 20, 'p');
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), f), block.size());
    std::fputs("\r\n    1234\r\n", f);
    std::fclose(f);
    ProgramResult result = Run("new");
    EXPECT_EQ(JoinLines(result.boxes), "");
    EXPECT_EQ(m_home.ReadFile("para/para.par").substr(298 + 9, 10), "03690A6102") << "the line after is not read";
    // The run's own peak: the test process has started other programs (windows included) before this one.
    EXPECT_LT(result.peakKilobytes, measure.peakKilobytes + 64 * 1024)
        << "kilobytes at the peak of the run, beside " << measure.peakKilobytes << " with a short line";
}

TEST_F(OutsideFilesTest, AFifoOrASecondNameWhereARunWritesInPlaceIsRefusedAndTold)
{
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    // The protocol, the connections and the commands for the drawing tool, each a second name of a file of the
    // person's: a write in place would empty or change that file.
    const char* const written[] = {"para/Protokoll.tmp", "para/Connections.tmp", "para/SCCmd.tmp"};
    for (const char* relative : written) {
        const std::string persons = std::string("persons-") + fs::path(relative).filename().string();
        m_home.WriteFile(persons, "the person's own\r\n");
        fs::remove(m_home.Path(relative));
        ASSERT_EQ(link(m_home.Path(persons).c_str(), m_home.Path(relative).c_str()), 0);
    }
    Run("open");
    std::string told = m_home.ReadFile("stderr.txt");
    for (const char* relative : written) {
        SCOPED_TRACE(relative);
        const std::string persons = std::string("persons-") + fs::path(relative).filename().string();
        EXPECT_EQ(m_home.ReadFile(persons), "the person's own\r\n");
        if (std::string(relative) != "para/Connections.tmp") {
            // Connections.tmp has the evaluation's own failure path; the others have no message and are told.
            EXPECT_NE(told.find(std::string(relative) + " could not be written"), std::string::npos) << told;
        }
    }

    // An exchange file of the XML import: the import fails with its own message and writes nothing there.
    for (const char* relative : written)
        fs::remove(m_home.Path(relative));
    m_home.WriteFile("persons-objects", "the person's own\r\n");
    fs::remove(m_home.Path("para/KS_Objects.tmp"));
    ASSERT_EQ(link(m_home.Path("persons-objects").c_str(), m_home.Path("para/KS_Objects.tmp").c_str()), 0);
    ProgramResult parsed = Run("open");
    EXPECT_EQ(m_home.ReadFile("persons-objects"), "the person's own\r\n");
    EXPECT_NE(JoinLines(parsed.boxes).find("XML-Parsing"), std::string::npos) << JoinLines(parsed.boxes);
    fs::remove(m_home.Path("para/KS_Objects.tmp"));

    // A FIFO in the protocol's place: the evaluation would wait on it for good, holding the program folder.
    MakeFifo("para/Protokoll.tmp");
    ProgramResult open = Run("open");
    told = m_home.ReadFile("stderr.txt");
    EXPECT_NE(told.find("para/Protokoll.tmp could not be written"), std::string::npos) << told;
    // The next run is not held up either.
    EXPECT_EQ(JoinLines(Run("new").boxes), "");
}
