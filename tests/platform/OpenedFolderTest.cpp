// A folder opened once: files made through it land in the folder opened, whatever is renamed or put in its place
// later; a link as a file's last name is refused; files are written whole, through a temporary and a rename.
#include "platform/OpenedFolder.h"
#include "Accounts.h"
#include "TimeScale.h"

#include "platform/AccountNames.h"
#include "platform/ApplicationNames.h"
#include "platform/TemporaryRecord.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace opened_folder_test {

class OpenedFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("morv-openedfolder-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "folder");
        fs::create_directories(m_dir / "elsewhere");
        platform::SetApplicationNames({"PROBE_HOME", "", "", ".probe-"});
        Write("source.dat", "source bytes");
    }
    void TearDown() override
    {
        platform::SetApplicationNames({});
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string At(const std::string& relative) const { return (m_dir / relative).string(); }
    void Write(const std::string& relative, const std::string& bytes) const
    {
        ASSERT_TRUE(platform::WriteFileAtomically(At(relative).c_str(), bytes));
    }
    std::string Read(const std::string& relative) const
    {
        std::string bytes;
        EXPECT_TRUE(platform::ReadWholeFile(At(relative).c_str(), bytes)) << relative;
        return bytes;
    }
    // The names in a folder, sorted, as one line.
    std::string Names(const std::string& relative) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(At(relative)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string line;
        for (const std::string& name : names)
            line += name + " ";
        return line;
    }

    fs::path m_dir;
};

// The ways a file is made in the folder, each told the file's name.
const struct Maker {
    const char* name;
    bool (*make)(const platform::OpenedFolder& folder, const char* source, const CString& file);
    const char* bytes;  // what the file holds afterwards
} kMakers[] = {
    {"written whole",
     [](const platform::OpenedFolder& f, const char*, const CString& file) {
         return static_cast<bool>(f.WriteWhole(file, "new bytes"));
     },
     "new bytes"},
    {"copied taking the source's mode",
     [](const platform::OpenedFolder& f, const char* source, const CString& file) {
         return static_cast<bool>(f.CopyInto({-1, AT_FDCWD, source}, file, {platform::CopyKeeps::SourceMode}));
     },
     "source bytes"},
    {"copied keeping the target's bits (the default)",
     [](const platform::OpenedFolder& f, const char* source, const CString& file) {
         return static_cast<bool>(f.CopyInto({-1, AT_FDCWD, source}, file));
     },
     "source bytes"},
};

TEST_F(OpenedFolderTest, AFolderRenamedAndReplacedUnderTheDescriptorStillGetsTheFile)
{
    for (const Maker& m : kMakers) {
        SCOPED_TRACE(m.name);
        fs::remove_all(At("folder"));
        fs::remove_all(At("moved"));
        fs::remove(At("replaced"));
        fs::create_directories(At("folder"));
        const platform::OpenedFolder folder = platform::OpenedFolder::Open(At("folder").c_str());
        ASSERT_TRUE(folder.IsOpen());
        // Someone renames the folder away and puts a link to another folder in its place.
        fs::rename(At("folder"), At("moved"));
        fs::create_directory_symlink(At("elsewhere"), At("folder"));
        EXPECT_TRUE(m.make(folder, At("source.dat").c_str(), "plant.dat"));
        EXPECT_TRUE(folder.MakeSubfolder("sub"));
        EXPECT_EQ(Read("moved/plant.dat"), m.bytes);
        EXPECT_TRUE(fs::is_directory(At("moved/sub")));
        EXPECT_EQ(Names("elsewhere"), "") << "nothing reaches the folder put in its place";
        EXPECT_EQ(Names("moved"), "plant.dat sub ") << "no temporary is left";
        // The name shown stays the one the folder was opened by.
        EXPECT_EQ(std::string(folder.PathOf("plant.dat").GetString()), At("folder") + "/plant.dat");
        EXPECT_TRUE(folder.Exists("plant.dat"));
        fs::remove(At("folder"));
    }
}

TEST_F(OpenedFolderTest, ALinkAsTheLastNameIsNeitherFollowedNorReplaced)
{
    Write("elsewhere/other.dat", "another project's file");
    const platform::OpenedFolder folder = platform::OpenedFolder::Open(At("folder").c_str());
    ASSERT_TRUE(folder.IsOpen());
    fs::create_symlink(At("elsewhere/other.dat"), At("folder/plant.dat"));
    for (const Maker& m : kMakers) {
        SCOPED_TRACE(m.name);
        errno = 0;
        EXPECT_FALSE(m.make(folder, At("source.dat").c_str(), "plant.dat"));
        EXPECT_EQ(errno, ELOOP);
        EXPECT_TRUE(fs::is_symlink(At("folder/plant.dat")));
        EXPECT_EQ(Read("elsewhere/other.dat"), "another project's file");
        EXPECT_EQ(Names("folder"), "plant.dat ") << "no temporary is left";
    }
    // A link in a subfolder's place is a folder there only when it leads to one (as the person may have set up).
    fs::create_symlink(At("elsewhere/other.dat"), At("folder/sub"));
    EXPECT_FALSE(folder.MakeSubfolder("sub"));
    EXPECT_FALSE(folder.Subfolder("sub").IsOpen());
}

TEST_F(OpenedFolderTest, AFileIsReplacedWholeThroughARenameKeepingItsBits)
{
    for (const Maker& m : kMakers) {
        SCOPED_TRACE(m.name);
        fs::remove_all(At("folder"));
        fs::create_directories(At("folder"));
        Write("folder/plant.dat", "old bytes");
        ASSERT_EQ(chmod(At("folder/plant.dat").c_str(), 0640), 0);
        ASSERT_EQ(chmod(At("source.dat").c_str(), 0604), 0);
        // A second name of the old file: a write in place would change it too.
        fs::create_hard_link(At("folder/plant.dat"), At("old-name.dat"));
        const platform::OpenedFolder folder = platform::OpenedFolder::Open(At("folder").c_str());
        EXPECT_TRUE(m.make(folder, At("source.dat").c_str(), "plant.dat"));
        EXPECT_EQ(Read("folder/plant.dat"), m.bytes);
        EXPECT_EQ(Read("old-name.dat"), "old bytes");
        struct stat st {};
        ASSERT_EQ(stat(At("folder/plant.dat").c_str(), &st), 0);
        const bool fromSource = std::string(m.name) == "copied taking the source's mode";
        EXPECT_EQ(st.st_mode & 0777, fromSource ? 0604u : 0640u);
        EXPECT_EQ(Names("folder"), "plant.dat ");
        fs::remove(At("old-name.dat"));
    }
}

TEST_F(OpenedFolderTest, ATemporaryIsRecordedWhereTheOpenedFolderIsNow)
{
    // A run killed while it writes leaves its temporary named in the record, by the folder's path of the moment it
    // was made: the next run finds it there, wherever the folder was opened by.
    ASSERT_TRUE(platform::RecordTemporariesIn(At("record").c_str()));
    const platform::OpenedFolder folder = platform::OpenedFolder::Open(At("folder").c_str());
    fs::rename(At("folder"), At("moved"));
    std::string temp;
    const int fd = platform::CreateTemporaryIn(folder.Descriptor(), "plant.dat", temp);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(temp.find('/'), std::string::npos) << "a name in the folder: " << temp;
    const std::vector<std::string> entries = platform::TemporaryRecord::OfProcess().Entries();
    EXPECT_EQ(entries, std::vector<std::string>{(fs::canonical(At("moved")) / temp).string()});
    EXPECT_TRUE(fs::exists(At("moved/" + temp)));
    platform::RecordTemporariesIn("");
}

TEST_F(OpenedFolderTest, AFolderItsUserMayWriteButNotListTakesFiles)
{
    // A drop folder of another user's (write and search only): the files go in as they went in by path.
    constexpr uid_t kOther = 65534;
    ASSERT_EQ(chown(At("folder").c_str(), kOther, kOther), 0);
    ASSERT_EQ(chmod(At("folder").c_str(), 0300), 0);
    ASSERT_EQ(chmod(At("source.dat").c_str(), 0644), 0);
    const std::string path = At("folder");
    const std::string source = At("source.dat");
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kOther) != 0 || setuid(kOther) != 0)
            _exit(100);
        const platform::OpenedFolder folder = platform::OpenedFolder::Open(path.c_str());
        if (!folder.IsOpen())
            _exit(1);
        _exit(folder.WriteWhole("written.dat", "w") && folder.CopyInto({-1, AT_FDCWD, source.c_str()}, "copied.dat")
                  ? 0
                  : 2);
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Read("folder/written.dat"), "w");
    EXPECT_EQ(Read("folder/copied.dat"), "source bytes");
}

TEST_F(OpenedFolderTest, WhatIsNoFolderIsNotOpenedAndTakesNothing)
{
    Write("file.dat", "a file");
    fs::create_symlink(At("elsewhere"), At("link"));
    const struct {
        const char* name;
        std::string path;
        bool opens;
    } cases[] = {
        {"a folder", At("folder"), true},
        {"a link to a folder, as the person names it", At("link"), true},
        {"a file", At("file.dat"), false},
        {"nothing", At("missing"), false},
        {"an empty name", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::OpenedFolder folder = platform::OpenedFolder::Open(c.path.c_str());
        EXPECT_EQ(folder.IsOpen(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(folder.Descriptor(), -1);
            EXPECT_FALSE(folder.WriteWhole("x.dat", "x"));
            EXPECT_FALSE(folder.CopyInto({-1, AT_FDCWD, At("source.dat").c_str()}, "x.dat"));
            EXPECT_FALSE(folder.Exists("x.dat"));
        }
    }
    EXPECT_FALSE(fs::exists(At("x.dat")));
    EXPECT_FALSE(fs::exists(At("missing")));
}

TEST_F(OpenedFolderTest, ALinkIsFollowedOnlyWhenItsOwnerIsTrusted)
{
    // A folder others may change, this user's, and one of the other user's; links in them owned by this user, by the
    // other user, or by root.
    constexpr uid_t kOther = 65534;
    fs::create_directories(At("shared"));
    ASSERT_EQ(chmod(At("shared").c_str(), 0777), 0);
    fs::create_directories(At("theirs"));
    ASSERT_EQ(chown(At("theirs").c_str(), kOther, kOther), 0);
    ASSERT_EQ(chmod(At("theirs").c_str(), 0777), 0);
    fs::create_directories(At("elsewhere/sub"));
    const auto link = [this](const std::string& name, uid_t owner) {
        fs::create_symlink(At("elsewhere"), At(name));
        ASSERT_EQ(lchown(At(name).c_str(), owner, owner), 0);
    };
    link("shared/own", geteuid());
    link("shared/others", kOther);
    link("theirs/others", kOther);
    link("shared/roots", 0);
    const struct {
        const char* name;
        std::string path;
        bool opens;
    } cases[] = {
        {"this user's link in a folder others may change", At("shared/own"), true},
        {"root's link", At("shared/roots/sub"), true},
        {"the folder owner's link", At("theirs/others/sub"), true},
        {"another user's link in this user's folder that user may change", At("shared/others"), false},
        {"the same link on the way to a folder below", At("shared/others/sub"), false},
        {"the same link reached through ..", At("elsewhere/../shared/others/sub"), false},
    };
    ::testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool refused = false;
        const int fd = platform::OpenFolderFollowingTrustedLinks(c.path.c_str(), O_PATH, &refused);
        const int err = errno;
        EXPECT_EQ(fd >= 0, c.opens);
        EXPECT_EQ(refused, !c.opens);
        EXPECT_EQ(platform::OpenedFolder::Open(c.path.c_str()).IsOpen(), c.opens);
        if (fd >= 0) {
            struct stat opened {};
            struct stat named {};
            EXPECT_EQ(fstat(fd, &opened), 0);
            EXPECT_EQ(stat(c.path.c_str(), &named), 0);
            EXPECT_EQ(opened.st_ino, named.st_ino) << "the folder the path names";
            close(fd);
        } else {
            EXPECT_EQ(err, EACCES);
        }
    }
    // One line names the link and its owner by name and number, once a run however often the link is met.
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(
        told.find("the symbolic link " + At("shared/others") + " belongs to user " + testsupport::UserText(kOther)),
        std::string::npos)
        << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
}

TEST_F(OpenedFolderTest, ARefusedLinksOwnerIsNamedByTheUserDatabaseOrByNumberAlone)
{
    // A user the user database lists (the first one but root and this user) and a number it does not list.
    uid_t listed = 0;
    std::string listedName;
    setpwent();
    while (const passwd* user = getpwent()) {
        if (user->pw_uid != 0 && user->pw_uid != geteuid() && user->pw_name && *user->pw_name) {
            listed = user->pw_uid;
            listedName = user->pw_name;
            break;
        }
    }
    endpwent();
    ASSERT_NE(listed, 0u) << "the user database lists no user but root and this user";
    const uid_t nameless = testsupport::NamelessId();
    ASSERT_EQ(getpwuid(nameless), nullptr);
    const struct {
        const char* name;
        uid_t owner;
        std::string named;
    } cases[] = {
        {"a listed user", listed, listedName + " (" + std::to_string(listed) + ")"},
        {"a number the user database does not list", nameless, std::to_string(nameless)},
    };
    fs::create_directories(At("shared"));
    ASSERT_EQ(chmod(At("shared").c_str(), 0777), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string link = At("shared/link-" + std::to_string(c.owner));
        fs::create_symlink(At("elsewhere"), link);
        ASSERT_EQ(lchown(link.c_str(), c.owner, c.owner), 0);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(platform::OpenedFolder::Open(link.c_str()).IsOpen());
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("the symbolic link " + link + " belongs to user " + c.named + ", who is neither"),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find("(user " + testsupport::UserText(geteuid()) + ")"), std::string::npos) << told;
    }
}

TEST_F(OpenedFolderTest, AStepBelowTheFolderFollowsALinkOnlyWhenItsOwnerIsTrusted)
{
    // A team folder: its members may rename and replace its entries. Another member has put a link of theirs to a
    // folder of the user's where "para" stood; a link of the user's own, or root's, leads there as the user set it up.
    constexpr uid_t kOther = 65534;
    constexpr gid_t kTeam = 47000;
    fs::create_directories(At("team"));
    ASSERT_EQ(chown(At("team").c_str(), geteuid(), kTeam), 0);
    ASSERT_EQ(chmod(At("team").c_str(), 02770), 0);
    const platform::OpenedFolder team = platform::OpenedFolder::Open(At("team").c_str());
    ASSERT_TRUE(team.IsOpen());
    // Each way below the folder, told the name to reach through the link in "para"'s place; true when it got there.
    const struct {
        const char* name;
        std::function<bool(const platform::OpenedFolder&)> step;
        const char* made;  // what it made in the folder the link leads to, when followed
    } steps[] = {
        {"Subfolder", [](const platform::OpenedFolder& f) { return f.Subfolder("para").IsOpen(); }, ""},
        {"Below", [](const platform::OpenedFolder& f) { return f.Below("para/sub", "shown").IsOpen(); }, ""},
        {"MakeSubfolder of the link's name", [](const platform::OpenedFolder& f) { return f.MakeSubfolder("para"); },
         ""},
        {"MakeSubfolder through the link", [](const platform::OpenedFolder& f) { return f.MakeSubfolder("para/new"); },
         "new"},
        {"Exists", [](const platform::OpenedFolder& f) { return f.Exists("para/sub"); }, ""},
        {"WriteWhole",
         [](const platform::OpenedFolder& f) { return static_cast<bool>(f.WriteWhole("para/written.dat", "w")); },
         "written.dat"},
        {"CopyInto",
         [this](const platform::OpenedFolder& f) {
             return static_cast<bool>(f.CopyInto({-1, AT_FDCWD, At("source.dat").c_str()}, "para/copied.dat"));
         },
         "copied.dat"},
        {"OpenOwnFile",
         [](const platform::OpenedFolder& f) {
             const int fd = f.OpenOwnFile("para/SCCmd.tmp", O_WRONLY | O_CREAT | O_APPEND);
             return fd >= 0 && close(fd) == 0;
         },
         "SCCmd.tmp"},
        {"Examine",
         [](const platform::OpenedFolder& f) {
             struct stat st {};
             return f.Examine("para/sub", st);
         },
         ""},
    };
    const struct {
        const char* name;
        uid_t owner;
        bool followed;
    } links[] = {
        {"another member's link", kOther, false},
        {"the user's own link", geteuid(), true},
        {"root's link", 0, true},
    };
    for (const auto& l : links) {
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(l.name) + ", " + s.name);
            fs::remove_all(At("elsewhere"));
            fs::create_directories(At("elsewhere/sub"));
            fs::remove(At("team/para"));
            fs::create_directory_symlink(At("elsewhere"), At("team/para"));
            ASSERT_EQ(lchown(At("team/para").c_str(), l.owner, kTeam), 0);
            ::testing::internal::CaptureStderr();
            errno = 0;
            const bool reached = s.step(team);
            const int err = errno;
            const std::string told = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(reached, l.followed);
            if (*s.made) {
                EXPECT_EQ(fs::exists(At("elsewhere/") + s.made), l.followed);
            }
            if (l.followed)
                continue;
            EXPECT_EQ(Names("elsewhere"), "sub ") << "nothing is made through a link refused";
            EXPECT_EQ(err, EACCES);
            // The line names the link by the folder's name and its owner (once a run for each link).
            if (std::string(s.name) == "Subfolder") {
                EXPECT_EQ(told,
                          std::string(program_invocation_short_name) + ": the symbolic link " + At("team/para") +
                              " belongs to user " + testsupport::UserText(kOther) +
                              ", who is neither this user nor root nor the owner of the folder it stands in (user " +
                              testsupport::UserText(geteuid()) +
                              "), so it is not followed and nothing is read or written through it; remove it (rm " +
                              At("team/para") +
                              ") and put a folder or a link of the user's own in its place, then give the command "
                              "again\n");
            }
        }
    }
}

// A file is read only through links its reader may trust: one of another user's in the file's own place, or on the
// way to it, is refused with a line that names it and its owner, whether the file is read through an opened folder
// or by its path; the user's own link and root's are followed, and what is no regular file is not read.
TEST_F(OpenedFolderTest, AFileIsReadOnlyThroughLinksItsOwnerTrusts)
{
    constexpr uid_t kOther = 65534;
    // A team folder of this user's that the other member may change, and a private set of this user's.
    fs::create_directories(At("team/sub"));
    ASSERT_EQ(chmod(At("team").c_str(), 0777), 0);
    Write("elsewhere/private.pvl", "private set");
    Write("team/plant.pvl", "team set");
    ASSERT_EQ(mkfifo(At("team/fifo").c_str(), 0666), 0);
    const auto link = [this](const std::string& to, const std::string& name, uid_t owner) {
        fs::create_symlink(At(to), At(name));
        ASSERT_EQ(lchown(At(name).c_str(), owner, owner), 0);
    };
    link("elsewhere/private.pvl", "team/others.pvl", kOther);
    link("elsewhere/private.pvl", "team/own.pvl", geteuid());
    link("elsewhere/private.pvl", "team/roots.pvl", 0);
    link("elsewhere", "team/others-folder", kOther);
    const struct {
        const char* name;
        const char* file;   // in the team folder
        const char* bytes;  // read; null: refused
        int error;
        const char* link;  // the link refused and named, in the team folder
    } cases[] = {
        {"the file itself", "plant.pvl", "team set", 0, nullptr},
        {"this user's link in its place", "own.pvl", "private set", 0, nullptr},
        {"root's link in its place", "roots.pvl", "private set", 0, nullptr},
        {"another user's link in its place", "others.pvl", nullptr, EACCES, "others.pvl"},
        {"another user's link on the way", "others-folder/private.pvl", nullptr, EACCES, "others-folder"},
        {"a FIFO", "fifo", nullptr, EINVAL, nullptr},
        {"nothing", "missing.pvl", nullptr, ENOENT, nullptr},
    };
    const platform::OpenedFolder team = platform::OpenedFolder::Open(At("team").c_str());
    ASSERT_TRUE(team.IsOpen());
    // A FIFO waited on would end the test here.
    alarm(static_cast<unsigned>(testsupport::Scaled(std::chrono::seconds(20)).count() / 1000));
    for (const auto& c : cases) {
        for (const bool byPath : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byPath ? ", by its path" : ", through the opened folder"));
            bool refused = false;
            ::testing::internal::CaptureStderr();
            errno = 0;
            const int fd = byPath
                ? platform::OpenFileFollowingTrustedLinks(At(std::string("team/") + c.file).c_str(), &refused)
                : team.OpenForReading(c.file, &refused);
            const int err = errno;
            const std::string told = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(fd >= 0, c.bytes != nullptr);
            EXPECT_EQ(refused, c.link != nullptr);
            if (fd >= 0) {
                char bytes[64] = {};
                EXPECT_GT(read(fd, bytes, sizeof bytes - 1), 0);
                EXPECT_STREQ(bytes, c.bytes);
                close(fd);
                continue;
            }
            EXPECT_EQ(err, c.error);
            // Told once a run for each link: the first of the two ways tells it.
            if (c.link && !byPath) {
                const std::string link = At(std::string("team/") + c.link);
                EXPECT_NE(told.find("the symbolic link " + link + " belongs to user " + testsupport::UserText(kOther) +
                                    ", who is neither"),
                          std::string::npos)
                    << told;
                EXPECT_NE(told.find("nothing is read or written through it"), std::string::npos) << told;
            }
        }
    }
    alarm(0);
}

}  // namespace opened_folder_test
