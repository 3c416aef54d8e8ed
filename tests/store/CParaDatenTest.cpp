// CParaDaten's working files: handles, whole-file copies, import and export, the parameter file beside the drawing.
#include "../platform/Accounts.h"
#include "GoldenImage.h"
#include "StoreTestFolder.h"
#include "WholeFileReads.h"

#include "platform/ApplicationNames.h"
#include "platform/OpenedFolder.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"
#include "store/CEepromFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ParaDatenFileTest : public StoreTestFolder {
protected:
    // A distinguishable parameter file: a new set with one byte changed.
    static std::string MarkedSet(BYTE mark)
    {
        std::string s = golden::ParaFile();
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", mark);
        s.replace(298 + 9 + 2 * 10, 2, hex);
        return s;
    }
    static BYTE Mark(int file)
    {
        CParaDaten para;
        BYTE b = 0;
        para.ReadBytes(file, 0, 10, 1, &b);
        return b;
    }
    // Whole images read (and checked) of the set beside the drawing and of the two working parameter files.
    static unsigned long ImageReads()
    {
        return WholeFileReads("plan.par") + WholeFileReads("para/para.par") + WholeFileReads("para/morv9274.par");
    }
};

}  // namespace

TEST_F(ParaDatenFileTest, WorkingFileNames)
{
    EXPECT_EQ(CParaDaten::GetFileName(0), "para/datFile.dat");
    EXPECT_EQ(CParaDaten::GetFileName(1), "para/para.par");
    EXPECT_EQ(CParaDaten::GetFileName(2), "para/morv9274.par");
    EXPECT_EQ(CParaDaten::GetFileName(-1), "");
    EXPECT_EQ(CParaDaten::GetFileName(3), "");
    EXPECT_EQ(CParaDaten::GetFile(3), nullptr);
    EXPECT_EQ(CParaDaten::GetFile(-1), nullptr);
    CParaDaten para;
    BYTE b[1] = {0};
    EXPECT_FALSE(para.WriteBytes(3, 0, 0, 1, b));
    EXPECT_FALSE(para.CreateEmptyFile(3));
    EXPECT_FALSE(fs::exists("para"));
}

TEST_F(ParaDatenFileTest, FilesStayOpenWhileAnyHandleLives)
{
    {
        CParaDaten outer;
        ASSERT_TRUE(outer.CreateEmptyFile(2));
        {
            CParaDaten inner;
            BYTE b = 0;
            ASSERT_TRUE(inner.ReadBytes(2, 0, 0, 1, &b));
        }
        EXPECT_EQ(CParaDaten::GetFile(2)->GetState(), CEepromFile::kReadWrite);
    }
    EXPECT_EQ(CParaDaten::GetFile(2)->GetState(), CEepromFile::kClosed) << "the last handle released the files";
}

TEST_F(ParaDatenFileTest, NewFilesAndTheirHeaders)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    ASSERT_TRUE(para.CreateEmptyFile(0));
    EXPECT_TRUE(ReadFile("para/para.par") == golden::ParaFile());
    EXPECT_TRUE(ReadFile("para/datFile.dat") == golden::DataFile());

    FileHeader header;
    ASSERT_TRUE(para.CheckFileHeader(1, &header));
    EXPECT_EQ(header.magic, "KAVELMOR_STEUERKONTORE_PARA_FILE");
    EXPECT_FLOAT_EQ(header.version, 1.29f);
    EXPECT_FLOAT_EQ(header.formatVersion, 1.00f);
    ASSERT_TRUE(para.CheckFileHeader(0, &header));
    EXPECT_EQ(header.magic, "KAVELMOR_STEUERKONTORE_DATA_FILE");
    EXPECT_FLOAT_EQ(header.version, 0.00f);

    FileHeader untouched;
    EXPECT_FALSE(para.CheckFileHeader(2, &untouched));
    EXPECT_EQ(untouched.magic, "");
    EXPECT_FALSE(para.ConvertFile());
    EXPECT_TRUE(ReadFile("para/para.par") == golden::ParaFile());
}

TEST_F(ParaDatenFileTest, CommitCarriesEveryEditMadeThroughTheOpenFile)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    ASSERT_TRUE(para.BeginWorkFile());
    const BYTE bytes[] = {0xAB, 0xCD};
    ASSERT_TRUE(para.WriteBytes(2, 0, 100, 2, bytes));
    ASSERT_TRUE(para.SetSprache(2, 3));
    ASSERT_TRUE(para.CommitWorkFile());
    EXPECT_TRUE(ReadFile("para/para.par") == ReadFile("para/morv9274.par"));
    EXPECT_EQ(para.GetSprache(1), 3);
    BYTE back[2] = {};
    ASSERT_TRUE(para.ReadBytes(1, 0, 100, 2, back));
    EXPECT_EQ(back[0], 0xAB);
}

TEST_F(ParaDatenFileTest, CopyOntoAReadOnlyWorkingFileFailsAndLeavesIt)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    ASSERT_TRUE(para.BeginWorkFile());
    const BYTE b = 0x42;
    ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &b));
    ASSERT_TRUE(SetFileAttributesA("para/para.par", FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(para.CommitWorkFile());
    EXPECT_TRUE(ReadFile("para/para.par") == golden::ParaFile());
    EXPECT_FALSE(para.DuplicateFile(2, 3));
    EXPECT_FALSE(para.DuplicateFile(-1, 2));
}

TEST_F(ParaDatenFileTest, AFailedCommitIsToldWithWhatItLosesAndAStep)
{
    // The commit has no box of its own that names the file: its line does, with what the caller loses by it.
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    ASSERT_TRUE(para.BeginWorkFile());
    const BYTE b = 0x42;
    ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &b));
    const std::string set = std::string(platform::ProgramDirectory().GetString()) + "/para/para.par";
    const std::string program = program_invocation_short_name;
    ASSERT_TRUE(SetFileAttributesA("para/para.par", FILE_ATTRIBUTE_READONLY));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(para.CommitWorkFile());
    EXPECT_FALSE(para.CommitWorkFile("the export's settings are not stored"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              program + ": " + set + " could not be written (" + std::strerror(EACCES) +
                  "): what this run changed is not stored in the set; let this user write it and its folder, then "
                  "give the command again\n" +
                  program + ": " + set + " could not be written (" + std::strerror(EACCES) +
                  "): the export's settings are not stored; let this user write it and its folder, then give the "
                  "command again\n");
    ASSERT_TRUE(SetFileAttributesA("para/para.par", FILE_ATTRIBUTE_NORMAL));
    // A working copy that is no whole set never reaches the set, and says so.
    CParaDaten::CloseFile(2);
    ASSERT_TRUE(platform::WriteFileAtomically("para/morv9274.par", "torn"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(para.CommitWorkFile());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              program + ": " + set +
                  " could not be written (the working copy is no whole parameter set): what this run changed is not "
                  "stored in the set; remove the cause named, then give the command again\n");
    EXPECT_TRUE(ReadFile("para/para.par") == golden::ParaFile());
}

TEST_F(ParaDatenFileTest, AWorkingCopyNotReadWholeIsNeverCommittedAndSaysWhy)
{
    const std::string work = std::string(platform::ProgramDirectory().GetString()) + "/para/morv9274.par";
    const std::string program = program_invocation_short_name;
    const std::string told = program + ": " + work + " could not be read (" + std::strerror(EIO) +
        "): what this run changed is not stored in the set; let the disc's fault be mended (the system's log names "
        "it: journalctl -k), or move the file onto a disc that reads, then give the command again\n";
    // The read that fails: one of a record the run goes on from, or one of the commit's own check of the copy.
    const struct {
        const char* name;
        unsigned long failing;  // the n-th read of the working copy after it is made
    } cases[] = {{"a record's read", 1}, {"the check's read", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CParaDaten para;
        ASSERT_TRUE(para.CreateEmptyFile(1));
        ASSERT_TRUE(para.BeginWorkFile());
        const BYTE b = 0x42;
        FailRead("para/morv9274.par", c.failing, EIO);
        BYTE back[4];
        EXPECT_EQ(para.ReadBytes(2, 0, 5000, 4, back), c.failing != 1);
        para.WriteBytes(2, 0, 10, 1, &b);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(para.CommitWorkFile());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), told);
        FailRead("para/morv9274.par", 0, 0);
        EXPECT_EQ(CParaDaten::ReadFailure(2), EIO);
        EXPECT_TRUE(ReadFile("para/para.par") == golden::ParaFile());
        // Released and read again whole, it still is a copy that was not read whole, whose cause has been told;
        // made anew, it is committed.
        CParaDaten::ReleaseFiles();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(para.CommitWorkFile());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "one line for one cause";
        ASSERT_TRUE(para.BeginWorkFile());
        EXPECT_EQ(CParaDaten::ReadFailure(2), 0);
        ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &b));
        EXPECT_TRUE(para.CommitWorkFile());
        EXPECT_TRUE(ReadFile("para/para.par") == ReadFile("para/morv9274.par"));
        CParaDaten::ReleaseFiles();
    }
}

TEST_F(ParaDatenFileTest, ACopyOverAnAlikeWorkingFileLeavesItButMakesWhatACopyWouldMake)
{
    auto inode = [](const char* path) {
        struct stat st {};
        return stat(path, &st) == 0 ? st.st_ino : 0;
    };
    auto mode = [](const char* path) {
        struct stat st {};
        return stat(path, &st) == 0 ? (st.st_mode & 07777) : 0;
    };
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    ASSERT_TRUE(para.BeginWorkFile());
    const ino_t work = inode("para/morv9274.par");
    const ino_t set = inode("para/para.par");
    // Alike: neither copy rewrites its target.
    ASSERT_TRUE(para.BeginWorkFile());
    ASSERT_TRUE(para.CommitWorkFile());
    EXPECT_EQ(inode("para/morv9274.par"), work);
    EXPECT_EQ(inode("para/para.par"), set);
    // Changed: the commit carries the change.
    const BYTE b = 0x42;
    ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &b));
    ASSERT_TRUE(para.CommitWorkFile());
    EXPECT_EQ(Mark(1), 0x42);
    EXPECT_TRUE(ReadFile("para/para.par") == ReadFile("para/morv9274.par"));
    // The same bytes with other permissions: the target takes the source's, as a copy gives them.
    ASSERT_EQ(chmod("para/morv9274.par", 0600), 0);
    ASSERT_NE(mode("para/morv9274.par"), mode("para/para.par"));
    ASSERT_TRUE(para.BeginWorkFile());
    EXPECT_EQ(mode("para/morv9274.par"), mode("para/para.par"));
    // A target that may not be written is not the copy, however alike: the copy fails as it always did.
    ASSERT_TRUE(SetFileAttributesA("para/para.par", FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesA("para/morv9274.par", FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(para.CommitWorkFile());
}

TEST_F(ParaDatenFileTest, ImportLeavesTheOutsideFileAloneAndExportRespectsIt)
{
    WriteFile("outside/set.par", MarkedSet(0x11));
    ASSERT_TRUE(SetFileAttributesA("outside/set.par", FILE_ATTRIBUTE_READONLY));
    fs::create_directories("para");
    CParaDaten para;
    ASSERT_TRUE(para.ImportFile("outside/set.par", 1));
    EXPECT_EQ(GetFileAttributesA("outside/set.par"), FILE_ATTRIBUTE_READONLY) << "the person's file is not changed";
    EXPECT_EQ(GetFileAttributesA("para/para.par"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Mark(1), 0x11);

    // A missing outside file changes nothing.
    EXPECT_FALSE(para.ImportFile("outside/missing.par", 1));
    EXPECT_EQ(Mark(1), 0x11);

    // Exports go into the folder as it was opened, whatever its name is now.
    const platform::OpenedFolder outside = platform::OpenedFolder::Open("outside");
    ASSERT_TRUE(outside.IsOpen());
    fs::rename("outside", "moved");
    WriteFile("moved/target.par", "keep");
    ASSERT_TRUE(SetFileAttributesA("moved/target.par", FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(para.ExportInto(1, outside, "target.par"));
    EXPECT_EQ(ReadFile("moved/target.par"), "keep");
    EXPECT_FALSE(para.ExportInto(1, platform::OpenedFolder(), "copy.par")) << "no folder takes no copy";
    ASSERT_TRUE(para.ExportInto(1, outside, "copy.par"));
    EXPECT_TRUE(ReadFile("moved/copy.par") == MarkedSet(0x11));

    ASSERT_TRUE(para.CreateEmptyFile(0));
    ASSERT_TRUE(para.ExportInto(CParaDaten::kDatFile, outside, "out.dat"));
    ASSERT_TRUE(para.ImportDatFile("moved/out.dat"));
    EXPECT_TRUE(ReadFile("para/datFile.dat") == golden::DataFile());
}

// An import whose source cannot be read ends with one line that names the source and why, with a step that fits the
// cause, and leaves the working file as it was.
TEST_F(ParaDatenFileTest, AnImportWhoseSourceCannotBeReadSaysWhyInOneLine)
{
    WriteFile("outside/locked.dat", MarkedSet(0x22));
    ASSERT_EQ(chmod("outside/locked.dat", 0), 0);
    fs::create_directories("outside/folder.dat");
    fs::create_directories("para");
    WriteFile("para/datFile.dat", MarkedSet(0x99));
    const struct {
        const char* source;
        const char* cause;
        const char* step;
    } cases[] = {
        {"outside/missing.dat", "(No such file or directory): it is not imported",
         "give the path of a regular file that stands there"},
        {"outside/folder.dat", "(it is no regular file): it is not imported",
         "give the path of a regular file that stands there"},
        {"outside/locked.dat", "(Permission denied): it is not imported", "let this user read it (chmod u+r "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        CParaDaten para;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(para.ImportDatFile(c.source));
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_NE(told.find(std::string(c.source) + " could not be read " + c.cause), std::string::npos) << told;
        EXPECT_NE(told.find(c.step), std::string::npos) << told;
        EXPECT_TRUE(ReadFile("para/datFile.dat") == MarkedSet(0x99)) << "the working file as it was";
    }
}
// A copy into a folder refused for another user's link on its way says so once: the link's line, and no second line
// of a target not written. The private folder the link leads to takes nothing.
TEST_F(ParaDatenFileTest, ACopyIntoAFolderRefusedForItsLinkIsToldOnce)
{
    constexpr uid_t kOther = 65534;
    fs::create_directories("team");
    fs::create_directories("private");
    ASSERT_EQ(chmod("team", 0777), 0);
    ASSERT_EQ(chmod("private", 0700), 0);
    fs::create_symlink(fs::absolute("private"), "team/out");
    ASSERT_EQ(lchown("team/out", kOther, kOther), 0);
    fs::create_directories("para");
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(0));
    ::testing::internal::CaptureStderr();
    const platform::OpenedFolder folder = platform::OpenedFolder::Open("team/out");
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_TRUE(folder.Refused());
    EXPECT_FALSE(para.ExportInto(CParaDaten::kDatFile, folder, "plant.dat"));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("belongs to user " + testsupport::UserText(kOther) + ", who is neither"), std::string::npos)
        << told;
    EXPECT_FALSE(fs::exists("private/plant.dat"));
}

TEST_F(ParaDatenFileTest, ParameterFilePathBesideTheDrawing)
{
    struct Case {
        const char* drawing;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"/plant/PLANT.EVL", "pvl", "/plant/PLANT.pvl"},
        {"/plant/Heating.abc", "par", "/plant/Heating.par"},
        {"C:\\Plant\\Heating.evl", "par", "C:\\Plant\\Heating.par"},
        {"/plant/Heating", "par", "/plant/Heating.par"},
        {"/plant/x.ev", "par", "/plant/x.ev.par"},
        {"abc", "par", "abc.par"},
        {"/plant/.evl", "par", ""},
        {"/plant/", "par", ""},
        {"C:\\Plant\\", "par", ""},
        {"", "par", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CParaDaten::ParameterFilePath(c.drawing, c.extension), c.expected) << c.drawing;
}

TEST_F(ParaDatenFileTest, LoadBesideDrawing)
{
    struct Case {
        const char* drawing;
        bool pvl;
        bool par;
        bool loaded;
        BYTE mark;  // FF: an empty set
    };
    const Case cases[] = {
        {"plant/Heating.EVL", true, true, true, 0x22},
        {"plant/Heating.EVL", false, true, true, 0x33},
        {"plant/Heating.evl", false, false, false, 0xFF},
        {"plant/Heating.abc", true, true, true, 0x33},
        {"plant/Heating.abc", true, false, false, 0xFF},
        {"plant/", true, true, false, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drawing << " pvl " << c.pvl << " par " << c.par);
        fs::remove_all("plant");
        fs::remove_all("para");
        fs::create_directories("plant");
        fs::create_directories("para");
        WriteFile("para/para.par", MarkedSet(0x99));
        if (c.pvl)
            WriteFile("plant/Heating.pvl", MarkedSet(0x22));
        if (c.par)
            WriteFile("plant/Heating.par", MarkedSet(0x33));
        CParaDaten para;
        EXPECT_EQ(para.LoadBesideDrawing(c.drawing), c.loaded);
        EXPECT_EQ(Mark(1), c.mark);
    }
}

// The "par" set stands in for the "pvl" set only where nothing stands at the "pvl" set's name: whatever stands there
// and cannot be read as a set stops the load, which says what it found, and the older "par" set is not loaded.
TEST_F(ParaDatenFileTest, AnOlderSetIsLoadedOnlyWhereNoSetStandsInItsPlace)
{
    const struct {
        const char* name;
        std::function<void()> make;
        int unread;       // 0: loaded
        mode_t standing;  // what the load says stands there
        bool told;
    } cases[] = {
        {"nothing", [] {}, 0, 0, false},
        {"a FIFO", [] { ASSERT_EQ(mkfifo("plant/Heating.pvl", 0600), 0); }, EINVAL, S_IFIFO, false},
        {"a folder", [] { fs::create_directories("plant/Heating.pvl"); }, EINVAL, S_IFDIR, false},
        {"the user's own link to a device", [] { fs::create_symlink("/dev/zero", "plant/Heating.pvl"); }, EINVAL,
         S_IFLNK, false},
        {"the user's own link that leads nowhere", [] { fs::create_symlink("gone.pvl", "plant/Heating.pvl"); }, ENOENT,
         S_IFLNK, false},
        {"a set without read permission",
         [] {
             WriteFile("plant/Heating.pvl", MarkedSet(0x22));
             ASSERT_EQ(chmod("plant/Heating.pvl", 0), 0);
         },
         EACCES, S_IFREG, false},
        {"another user's link to a set",
         [] {
             WriteFile("plant/elsewhere.pvl", MarkedSet(0x22));
             fs::create_symlink(fs::absolute("plant/elsewhere.pvl"), "plant/Heating.pvl");
             ASSERT_EQ(lchown("plant/Heating.pvl", 65534, 65534), 0);
         },
         EACCES, S_IFLNK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.told && geteuid() != 0)
            continue;
        fs::remove_all("plant");
        fs::remove_all("para");
        fs::create_directories("plant");
        fs::create_directories("para");
        ASSERT_EQ(chmod("plant", 0755), 0);
        WriteFile("para/para.par", MarkedSet(0x99));
        WriteFile("plant/Heating.par", MarkedSet(0x33));
        ASSERT_NO_FATAL_FAILURE(c.make());
        CParaDaten para;
        CParaDaten::SetLoad load;
        ::testing::internal::CaptureStderr();
        const bool loaded = para.LoadBesideDrawing("plant/Heating.evl", &load);
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded, c.unread == 0);
        EXPECT_EQ(Mark(1), c.unread == 0 ? 0x33 : 0xFF) << "the older set is loaded only where no set stands";
        if (c.unread == 0)
            continue;
        EXPECT_EQ(load.path, "plant/Heating.pvl");
        EXPECT_EQ(load.unread, c.unread);
        EXPECT_EQ(load.standing & S_IFMT, c.standing);
        EXPECT_EQ(load.told, c.told);
        EXPECT_EQ(told.empty(), !c.told) << told;
    }
    fs::remove_all("plant");
}

// In a team folder another member may change, that member replaces the set beside the drawing, or puts the import's
// source, with a link to a set the user keeps in a private folder: neither is read, and a line names the link and
// its owner. The user's own link is read as before.
TEST_F(ParaDatenFileTest, ASetOrImportSourceThatIsAnotherUsersLinkIsNotRead)
{
    constexpr uid_t kOther = 65534;
    const struct {
        const char* name;
        const char* link;  // in the team folder
        bool import;       // the import's source, else the set beside the drawing "team/plant.evl"
        uid_t owner;
        bool read;
    } cases[] = {
        {"the set as the other member's link", "plant.pvl", false, kOther, false},
        {"the set as the user's own link", "plant.pvl", false, geteuid(), true},
        {"the import's source as the other member's link", "import/src.par", true, kOther, false},
        {"the import's source as the user's own link", "import/src.par", true, geteuid(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("team");
        fs::remove_all("private");
        fs::remove_all("para");
        fs::create_directories("team/import");
        fs::create_directories("private");
        fs::create_directories("para");
        ASSERT_EQ(chmod("team", 0777), 0);
        ASSERT_EQ(chmod("team/import", 0777), 0);
        WriteFile("private/set.par", MarkedSet(0x44));
        ASSERT_EQ(chmod("private", 0700), 0);
        WriteFile("para/para.par", MarkedSet(0x99));
        WriteFile("para/datFile.dat", MarkedSet(0x99));
        const std::string link = std::string("team/") + c.link;
        fs::create_symlink(fs::absolute("private/set.par"), link);
        ASSERT_EQ(lchown(link.c_str(), c.owner, c.owner), 0);
        CParaDaten para;
        ::testing::internal::CaptureStderr();
        const bool read = c.import ? para.ImportDatFile(link.c_str()) : para.LoadBesideDrawing("team/plant.evl");
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, c.read);
        const std::string kept = ReadFile(c.import ? "para/datFile.dat" : "para/para.par");
        EXPECT_EQ(kept == MarkedSet(0x44), c.read) << "the private set is read only through the user's own link";
        if (c.read) {
            EXPECT_EQ(told, "");
            continue;
        }
        EXPECT_EQ(c.import ? kept == MarkedSet(0x99) : Mark(1) == 0xFF, true) << "the working file as it was";
        EXPECT_NE(told.find(link + " belongs to user " + testsupport::UserText(kOther) + ", who is neither"),
                  std::string::npos)
            << told;
    }
}

TEST_F(ParaDatenFileTest, TheSetAndItsBackupGoIntoTheDrawingsFolderAsTheRunOpenedIt)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    fs::create_directories("plant");
    ASSERT_TRUE(para.SaveBesideDrawing("plant/Heating.abc"));
    const std::string saved = ReadFile("plant/Heating.par");
    // The folder is renamed while the run works, and another stands in its place with another project's set.
    fs::rename("plant", "plant-away");
    fs::create_directories("plant");
    WriteFile("plant/Heating.par", "another project's set");
    ASSERT_TRUE(para.SaveBesideDrawing("plant/Heating.abc"));
    EXPECT_TRUE(ReadFile("plant/Heating.par") == "another project's set");
    EXPECT_FALSE(fs::exists("plant/Heating.par.bak"));
    EXPECT_TRUE(ReadFile("plant-away/Heating.par") == saved);
    EXPECT_TRUE(ReadFile("plant-away/Heating.par.bak") == saved);
    fs::remove_all("plant-away");
    fs::remove_all("plant");
}

TEST_F(ParaDatenFileTest, SaveBesideDrawing)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    fs::create_directories("plant");
    EXPECT_TRUE(para.SaveBesideDrawing("plant/Heating.abc"));
    EXPECT_TRUE(fs::exists("plant/Heating.par"));
    EXPECT_TRUE(para.SaveBesideDrawing("plant/Heating.EVL"));
    EXPECT_TRUE(fs::exists("plant/Heating.pvl"));
    EXPECT_FALSE(para.SaveBesideDrawing("plant/"));

    WriteFile("plant/Other.par", "old");
    ASSERT_TRUE(SetFileAttributesA("plant/Other.par", FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(para.SaveBesideDrawing("plant/Other.abc"));
    EXPECT_EQ(ReadFile("plant/Other.par"), "old");

    // A read-only parameter file beside the drawing loads and stays read-only; file 1 can be written.
    EXPECT_TRUE(para.LoadBesideDrawing("plant/Other.xyz"));
    EXPECT_EQ(GetFileAttributesA("plant/Other.par"), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(GetFileAttributesA("para/para.par"), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(ParaDatenFileTest, RawAccessRefusesMoreThan255Bytes)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(2));
    std::vector<BYTE> bytes(256, 0);
    EXPECT_FALSE(para.WriteBytes(2, 0, 0, 256, bytes.data()));
    EXPECT_FALSE(para.ReadBytes(2, 0, 0, 256, bytes.data()));
    EXPECT_TRUE(para.ReadBytes(2, 0, 0, 255, bytes.data()));
    EXPECT_EQ(bytes[0], 0x03);
}

TEST_F(ParaDatenFileTest, WorkingFileOneIsReplacedWholeAndNeverChangedInPlace)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    struct stat before {};
    ASSERT_EQ(stat("para/para.par", &before), 0);
    ASSERT_TRUE(para.SetSprache(1, 1));
    EXPECT_TRUE(ReadFile("para/para.par") == golden::ParaFile()) << "the file on the disc is not written in place";
    EXPECT_EQ(para.GetSprache(1), 1) << "the open file reads its own writes";
    CParaDaten::CloseFile(1);
    struct stat after {};
    ASSERT_EQ(stat("para/para.par", &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced by a whole new file";
    EXPECT_EQ(ReadFile("para/para.par").size(), golden::ParaFile().size());
    EXPECT_EQ(para.GetSprache(1), 1);
    for (const auto& entry : fs::directory_iterator("para"))
        EXPECT_EQ(entry.path().filename().string().rfind(platform::GetApplicationNames().temporaryPrefix, 0),
                  std::string::npos)
            << "no temporary";

    // Working file 2 is the working copy and keeps its place on the disc.
    ASSERT_TRUE(para.BeginWorkFile());
    ASSERT_TRUE(para.SetSprache(2, 2));
    EXPECT_EQ(ReadFile("para/morv9274.par").find("PAR_DATA"), ReadFile("para/para.par").find("PAR_DATA"));
    EXPECT_FALSE(ReadFile("para/morv9274.par") == ReadFile("para/para.par")) << "written through at once";

    EXPECT_TRUE(para.IsSoundFile(1));
    std::string cut = ReadFile("para/para.par");
    cut.pop_back();
    CParaDaten::CloseFile(1);
    WriteFile("para/para.par", cut);
    EXPECT_FALSE(para.IsSoundFile(1)) << "a file that ends before its image is no whole set";
}

TEST_F(ParaDatenFileTest, SaveKeepsTheReplacedSetAndThePlaceholderMarkFollowsTheSet)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    fs::create_directories("plant");
    WriteFile("plant/Heating.par", MarkedSet(0x44));
    ASSERT_TRUE(para.SaveBesideDrawing("plant/Heating.abc"));
    EXPECT_TRUE(ReadFile("plant/Heating.par") == golden::ParaFile());
    EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == MarkedSet(0x44)) << "the replaced set stays recoverable";
    EXPECT_EQ(CParaDaten::BackupPath("plant/Heating.par"), "plant/Heating.par.bak");
    EXPECT_EQ(CParaDaten::SavedParameterFilePath("plant/Heating.EVL"), "plant/Heating.pvl");

    // A set the person made unreadable is neither loaded nor replaced nor copied, and keeps its mode.
    ASSERT_EQ(chmod("plant/Heating.par", 0), 0);
    EXPECT_FALSE(para.SaveBesideDrawing("plant/Heating.abc"));
    EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == MarkedSet(0x44));
    EXPECT_FALSE(para.LoadBesideDrawing("plant/Heating.abc"));
    ASSERT_TRUE(CParaDaten::RecordSet(store::SetOrigin::Placeholder, "plant/Heating.abc", {}));
    EXPECT_TRUE(CParaDaten::IsPlaceholderSet()) << "the record names the empty set a placeholder";
    struct stat st {};
    ASSERT_EQ(stat("plant/Heating.par", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0u);
    ASSERT_EQ(chmod("plant/Heating.par", 0644), 0);
    EXPECT_TRUE(para.LoadBesideDrawing("plant/Heating.abc"));
    ASSERT_TRUE(CParaDaten::RecordSet(store::SetOrigin::Loaded, "plant/Heating.abc", {}, "plant/Heating.par"));
    EXPECT_FALSE(CParaDaten::IsPlaceholderSet());

    // A set that descends from a placeholder stays one whatever is committed over it: the evaluation's changes,
    // a compile's, an export's, a dialog's or a form's.
    ASSERT_TRUE(CParaDaten::RecordSet(store::SetOrigin::Placeholder, "plant/Heating.abc", {}));
    ASSERT_TRUE(para.BeginWorkFile());
    const BYTE edit = 0x17;
    for (int commit = 0; commit < 2; ++commit) {
        ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &edit));
        ASSERT_TRUE(para.CommitWorkFile());
        EXPECT_TRUE(CParaDaten::IsPlaceholderSet()) << "commit " << commit;
    }
    EXPECT_EQ(Mark(1), 0x17);
}

TEST_F(ParaDatenFileTest, APlaceholderSaveNeverCostsThePersonsBackup)
{
    CParaDaten para;
    fs::create_directories("plant");
    const std::string persons = MarkedSet(0x44);
    WriteFile("plant/Heating.par", persons);

    // The person's set could not be loaded; the placeholder is edited and then stored over it (the person agreed).
    ASSERT_FALSE(para.LoadBesideDrawing("plant/Missing.abc"));
    ASSERT_TRUE(CParaDaten::RecordSet(store::SetOrigin::Placeholder, "plant/Missing.abc", {}));
    ASSERT_TRUE(CParaDaten::IsPlaceholderSet());
    ASSERT_TRUE(para.BeginWorkFile());
    const BYTE edit = 0x55;
    ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &edit));
    ASSERT_TRUE(para.CommitWorkFile());
    EXPECT_FALSE(CParaDaten::IsPlaceholderSave("plant/Heating.par"));
    ASSERT_TRUE(para.SaveBesideDrawing("plant/Heating.abc"));
    EXPECT_TRUE(ReadFile("plant/Heating.par") == MarkedSet(0x55));
    EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == persons);
    EXPECT_TRUE(CParaDaten::IsPlaceholderSave("plant/Heating.par"));
    EXPECT_TRUE(CParaDaten::IsPlaceholderSave("plant/../plant/Heating.par")) << "whatever way it is named";

    // Later saves, of the same set, of a set edited further, after the mark ended ("new", a load of the stored
    // file): the file there is no set of the person's, and its ".bak" keeps the person's set.
    struct Step {
        const char* what;
        std::function<void()> before;
        BYTE stored;
    } steps[] = {
        {"the same set again", [] {}, 0x55},
        {"an edited set", [&] {
             const BYTE b = 0x66;
             ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &b));
             ASSERT_TRUE(para.CommitWorkFile());
         }, 0x66},
        {"after the mark ended", [&] {
             ASSERT_TRUE(para.LoadBesideDrawing("plant/Heating.abc"));
             ASSERT_TRUE(CParaDaten::RecordSet(store::SetOrigin::Loaded, "plant/Heating.abc", {}, "plant/Heating.par"));
             EXPECT_FALSE(CParaDaten::IsPlaceholderSet());
             ASSERT_TRUE(para.BeginWorkFile());
             const BYTE b = 0x77;
             ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &b));
             ASSERT_TRUE(para.CommitWorkFile());
         }, 0x77},
    };
    for (const Step& step : steps) {
        step.before();
        ASSERT_TRUE(para.SaveBesideDrawing("plant/Heating.abc")) << step.what;
        EXPECT_TRUE(ReadFile("plant/Heating.par") == MarkedSet(step.stored)) << step.what;
        EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == persons) << step.what;
        EXPECT_TRUE(CParaDaten::IsPlaceholderSave("plant/Heating.par")) << step.what;
    }

    // A set the person puts there again is theirs: the next save keeps it in the ".bak", as every save does.
    const std::string restored = MarkedSet(0x88);
    WriteFile("plant/Heating.par", restored);
    EXPECT_FALSE(CParaDaten::IsPlaceholderSave("plant/Heating.par"));
    ASSERT_TRUE(para.SaveBesideDrawing("plant/Heating.abc"));
    EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == restored);
    EXPECT_FALSE(CParaDaten::IsPlaceholderSave("plant/Heating.par")) << "a save of the person's own set";
}

TEST_F(ParaDatenFileTest, APlaceholderSaveIsKnownWhereverItsFileGoes)
{
    const std::string persons = MarkedSet(0x44);
    auto placeholderSave = [&](const char* folder) {
        CParaDaten para;
        fs::create_directories(folder);
        WriteFile(std::string(folder) + "/Heating.par", persons);
        fs::remove(std::string(folder) + "/Heating.par.bak");
        ASSERT_FALSE(para.LoadBesideDrawing("plant/Missing.abc"));
        ASSERT_TRUE(CParaDaten::RecordSet(store::SetOrigin::Placeholder, "plant/Missing.abc", {}));
        ASSERT_TRUE(para.BeginWorkFile());
        const BYTE edit = 0x55;
        ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &edit));
        ASSERT_TRUE(para.CommitWorkFile());
        ASSERT_TRUE(para.SaveBesideDrawing(std::string(folder) + "/Heating.abc"));
        ASSERT_TRUE(ReadFile(std::string(folder) + "/Heating.par.bak") == persons);
    };
    // A save of another set over that file, from this program folder or from a second one that never saw the
    // placeholder save: the ".bak" keeps the person's set.
    auto saveAgain = [&](const std::string& programFolder, const std::string& drawing) {
        CParaDaten::ReleaseFiles();
        const fs::path home = fs::current_path();
        fs::create_directories(programFolder + "/para");
        fs::current_path(programFolder);
        {
            CParaDaten para;
            if (!fs::exists("para/para.par")) {
                ASSERT_TRUE(para.CreateEmptyFile(1));
            }
            ASSERT_TRUE(para.SaveBesideDrawing(drawing));
        }
        CParaDaten::ReleaseFiles();
        fs::current_path(home);
    };

    placeholderSave("plant");
    // The drawing's folder renamed, then the same drawing saved from a second program folder.
    fs::rename("plant", "moved");
    saveAgain(".", "moved/Heating.abc");
    EXPECT_TRUE(ReadFile("moved/Heating.par.bak") == persons) << "after the folder was renamed";
    saveAgain("second", fs::absolute("moved/Heating.abc").string());
    EXPECT_TRUE(ReadFile("moved/Heating.par.bak") == persons) << "saved from a second program folder";
    EXPECT_TRUE(fs::exists("moved/Heating.par.placeholder"));

    // A placeholder save an earlier version remembered in the program folder is still known, and from then on its
    // mark stands beside the file.
    placeholderSave("old");
    fs::remove("old/Heating.par.placeholder");
    unsigned long long print = 14695981039346656037ull;
    for (unsigned char c : ReadFile("old/Heating.par"))
        print = (print ^ c) * 1099511628211ull;
    char line[24];
    std::snprintf(line, sizeof line, "%016llx ", print);
    WriteFile("para/placeholder.saves", line + fs::canonical("old/Heating.par").string() + "\n");
    saveAgain(".", "old/Heating.abc");
    EXPECT_TRUE(ReadFile("old/Heating.par.bak") == persons) << "remembered by an earlier version";
    EXPECT_TRUE(fs::exists("old/Heating.par.placeholder"));
    saveAgain("second", fs::absolute("old/Heating.abc").string());
    EXPECT_TRUE(ReadFile("old/Heating.par.bak") == persons);
}

TEST_F(ParaDatenFileTest, AMarkThatIsNotThisUsersOwnFileCostsNoBackup)
{
    // A mark holds no more than the fingerprint of the set beside it, which anyone who can read the set can make.
    const std::string persons = MarkedSet(0x44);
    unsigned long long print = 14695981039346656037ull;
    for (unsigned char c : persons)
        print = (print ^ c) * 1099511628211ull;
    char line[24];
    std::snprintf(line, sizeof line, "%016llx\r\n", print);
    const std::string mark = "plant/Heating.par.placeholder";
    const auto secondName = [&] {
        WriteFile("elsewhere", line);
        fs::create_hard_link("elsewhere", mark);
    };
    const auto othersFile = [&] {
        WriteFile(mark, line);
        ASSERT_EQ(chown(mark.c_str(), 65534, 65534), 0);
    };
    std::vector<std::pair<const char*, std::function<void()>>> plants = {{"a second name of a file", secondName}};
    if (geteuid() == 0)  // only root can give a file to another user
        plants.push_back({"another user's file", othersFile});
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        fs::remove_all("plant");
        fs::remove("elsewhere");
        fs::create_directories("plant");
        WriteFile("plant/Heating.par", persons);
        plant();
        EXPECT_FALSE(CParaDaten::IsPlaceholderSave("plant/Heating.par"));
        ASSERT_TRUE(para.SaveBesideDrawing("plant/Heating.abc"));
        EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == persons) << "the person's set is kept";
        EXPECT_EQ(ReadFile(mark), line) << "and what stands there is left alone";
    }
}

TEST_F(ParaDatenFileTest, OnlyASoundWorkingCopyIsCommittedOrStored)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(1));
    ASSERT_TRUE(para.BeginWorkFile());
    const std::string committed = ReadFile("para/para.par");

    // The working copy is cut while a form holds it open: the form's write fails, nothing grows it back, and
    // neither the commit nor an export takes it.
    BYTE b = 0;
    ASSERT_TRUE(para.ReadBytes(2, 0, 10, 1, &b));
    ASSERT_EQ(truncate("para/morv9274.par", 16000), 0);
    b = 0x42;
    EXPECT_FALSE(para.WriteBytes(2, 0, 30000, 1, &b));
    EXPECT_FALSE(para.CommitWorkFile());
    EXPECT_EQ(ReadFile("para/morv9274.par").size(), 16000u);
    EXPECT_TRUE(ReadFile("para/para.par") == committed);

    // A line doubled or data after the end: the same.
    const std::string line = committed.substr(298 + 73 * 5, 73);
    const std::string damaged[] = {
        committed.substr(0, 298 + 73 * 5) + line + committed.substr(298 + 73 * 5, committed.size() - 298 - 73 * 6),
        committed + "\r\n",
    };
    for (const std::string& bytes : damaged) {
        CParaDaten::ReleaseFiles();
        WriteFile("para/morv9274.par", bytes);
        EXPECT_FALSE(para.IsSoundFile(2));
        EXPECT_FALSE(para.CommitWorkFile());
        EXPECT_FALSE(para.ExportInto(2, platform::OpenedFolder::Open("."), "outside.par"));
        EXPECT_TRUE(ReadFile("para/para.par") == committed);
        EXPECT_FALSE(fs::exists("outside.par"));
    }
    // Nor does a damaged set become the working copy, nor a whole working copy that is not the set last committed
    // the set.
    CParaDaten::ReleaseFiles();
    WriteFile("para/para.par", damaged[0]);
    WriteFile("para/morv9274.par", MarkedSet(0x33));
    EXPECT_FALSE(para.BeginWorkFile());
    EXPECT_TRUE(ReadFile("para/morv9274.par") == MarkedSet(0x33));
    EXPECT_TRUE(ReadFile("para/para.par") == damaged[0]);
}

// A working set cut short or removed is taken back from a working copy that holds the set last copied to or from it,
// and from nothing else: not from a copy changed since or cut short itself, nor from one whose set was replaced in the
// working set since (a record written into the set, the set made anew).
namespace {

// Moves the record of the last set to a file elsewhere and puts a second name of it (or a link to it) in its place.
void RecordElsewhere(bool hardLink)
{
    fs::remove("elsewhere.txt");
    fs::rename("para/para.digest", "elsewhere.txt");
    if (hardLink)
        fs::create_hard_link("elsewhere.txt", "para/para.digest");
    else
        fs::create_symlink(fs::absolute("elsewhere.txt"), "para/para.digest");
}

}  // namespace

TEST_F(ParaDatenFileTest, ATornOrMissingWorkingSetIsTakenBackOnlyFromACopyOfItsLastSet)
{
    const auto cut = [] { ASSERT_EQ(truncate("para/para.par", 16000), 0); };
    const auto remove = [] { ASSERT_TRUE(fs::remove("para/para.par")); };
    const auto nothing = [](CParaDaten&) {};
    const BYTE later = 0x66;
    const struct {
        const char* name;
        std::function<void(CParaDaten&)> after;  // after the commit of the change
        std::function<void()> loss;
        bool takenBack;
    } cases[] = {
        {"cut short", nothing, cut, true},
        {"removed", nothing, remove, true},
        {"cut short, the working copy changed since",
         [&](CParaDaten& para) { ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &later)); }, cut, false},
        {"removed, the working copy cut short too",
         [](CParaDaten&) { ASSERT_EQ(truncate("para/morv9274.par", 16000), 0); }, remove, false},
        {"cut short after a record was written into the set",
         [&](CParaDaten& para) { ASSERT_TRUE(para.WriteBytes(1, 0, 11, 1, &later)); }, cut, false},
        {"removed after the set was made anew", [](CParaDaten& para) { ASSERT_TRUE(para.CreateEmptyFile(1)); }, remove,
         false},
        // The record's words stand in a file elsewhere that para.digest only names.
        {"cut short, the record a second name of another file", [](CParaDaten&) { RecordElsewhere(true); }, cut, false},
        {"cut short, the record a link to another file", [](CParaDaten&) { RecordElsewhere(false); }, cut, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CParaDaten::ReleaseFiles();
        fs::remove_all("para");
        {
            CParaDaten para;
            ASSERT_TRUE(para.CreateEmptyFile(1));
            ASSERT_TRUE(para.BeginWorkFile());
            const BYTE change = 0x5A;
            ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &change));
            ASSERT_TRUE(para.CommitWorkFile());
            ASSERT_NO_FATAL_FAILURE(c.after(para));
        }
        // The next run finds the working set torn or gone.
        CParaDaten::ReleaseFiles();
        const std::string copy = ReadFile("para/morv9274.par");
        ASSERT_NO_FATAL_FAILURE(c.loss());
        const bool missing = !fs::exists("para/para.par");
        const std::string torn = missing ? std::string() : ReadFile("para/para.par");
        CParaDaten para;
        EXPECT_EQ(para.BeginWorkFile(), c.takenBack);
        EXPECT_TRUE(ReadFile("para/morv9274.par") == copy) << "the working copy stays as it is";
        if (c.takenBack) {
            EXPECT_TRUE(ReadFile("para/para.par") == copy);
            EXPECT_EQ(Mark(1), 0x5A);
        } else {
            EXPECT_EQ(fs::exists("para/para.par"), !missing);
            if (!missing) {
                EXPECT_TRUE(ReadFile("para/para.par") == torn);
            }
        }
    }
}

// The record of the last set is written only as a file of the run's own: a second name of another file, or a link,
// put in its place is never written through, and the file it names keeps what it held.
TEST_F(ParaDatenFileTest, TheRecordOfTheLastSetIsNeverWrittenThroughAnotherName)
{
    for (const bool hardLink : {true, false}) {
        SCOPED_TRACE(hardLink ? "a second name" : "a symbolic link");
        CParaDaten::ReleaseFiles();
        fs::remove_all("para");
        WriteFile("elsewhere.txt", "not the record's");
        {
            CParaDaten para;
            ASSERT_TRUE(para.CreateEmptyFile(1));
            fs::remove("para/para.digest");
            if (hardLink)
                fs::create_hard_link("elsewhere.txt", "para/para.digest");
            else
                fs::create_symlink(fs::absolute("elsewhere.txt"), "para/para.digest");
            ASSERT_TRUE(para.BeginWorkFile());
        }
        EXPECT_EQ(ReadFile("elsewhere.txt"), "not the record's");
    }
}

// The steps of "open": the set loaded beside the drawing is checked once, also when it is then copied for the work;
// the working copy is checked at its first commit, after the evaluation changed it, and not again at the second
// commit when nothing changed it since. A change in between (the language written after a translation) is checked.
TEST_F(ParaDatenFileTest, OpenChecksTheLoadedSetOnceAndTheWorkingCopyOnceForEachChange)
{
    fs::create_directories("para");
    WriteFile("plan.par", MarkedSet(0x21));
    for (const bool translated : {false, true}) {
        SCOPED_TRACE(translated ? "translated" : "not translated");
        CParaDaten::ReleaseFiles();
        CParaDaten para;
        const unsigned long before = ImageReads();
        ASSERT_TRUE(para.LoadBesideDrawing("plan.evl"));
        FileHeader header;
        ASSERT_TRUE(para.CheckFileHeader(1, &header));
        ASSERT_TRUE(para.IsSoundFile(1));
        para.GetSprache(1);
        ASSERT_TRUE(para.BeginWorkFile());
        EXPECT_EQ(ImageReads(), before + 1) << "the loaded set was checked again before its copy";

        const BYTE evaluated = 0x37;
        ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &evaluated));
        ASSERT_TRUE(para.CommitWorkFile());
        EXPECT_EQ(ImageReads(), before + 2);
        if (translated) {
            ASSERT_TRUE(para.SetSprache(2, 3));
        }
        ASSERT_TRUE(para.CommitWorkFile());
        EXPECT_EQ(ImageReads(), before + (translated ? 3 : 2));
        EXPECT_EQ(Mark(1), evaluated);
        EXPECT_EQ(para.GetSprache(1), translated ? 3 : para.GetSprache(2));
        EXPECT_TRUE(ReadFile("para/para.par") == ReadFile("para/morv9274.par"));
    }
}
