// The team folder's table: its users and folders, the causes that stand where a writer puts its file, and the
// checks of every case.
#include "TeamFolderTable.h"

#include "Accounts.h"
#include "OtherUsersLocks.h"

#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <regex>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    platform::ReadWholeFile(path.c_str(), bytes);
    return bytes;
}

bool TeamFolderTable::Make()
{
    if (geteuid() != 0)
        return false;
    m_a = kNobody;
    m_b = NamelessId();
    m_group = m_b + 1;
    while (getpwuid(m_group) || getgrgid(m_group))
        ++m_group;
    // A third member, for a backup of a user other than the set's owner.
    m_c = m_group + 1;
    while (getpwuid(m_c) || getgrgid(m_c))
        ++m_c;
    m_base = fs::temp_directory_path() / ("morv-team-" + std::to_string(getpid()));
    fs::remove_all(m_base);
    fs::create_directories(m_base);
    EXPECT_EQ(chmod(m_base.c_str(), 0755), 0);
    return true;
}

TeamFolderTable::~TeamFolderTable()
{
    Unmount();
    std::error_code ec;
    if (!m_base.empty())
        fs::remove_all(m_base, ec);
}

std::string TeamFolderTable::Team(const std::string& name) const
{
    return name.empty() ? (m_base / "team").string() : (m_base / "team" / name).string();
}

std::string TeamFolderTable::Target(const TeamWriter& w) const
{
    return w.folder.empty() ? Team(w.file) : Team(w.folder + "/" + w.file);
}

void TeamFolderTable::Unmount()
{
    if (m_mounted) {
        EXPECT_EQ(umount(Team().c_str()), 0) << Team();
    }
    m_mounted = false;
}

void TeamFolderTable::MakeTeam(mode_t mode, uid_t owner, bool ownDisc)
{
    Unmount();
    fs::remove_all(Team());
    fs::create_directory(Team());
    if (ownDisc) {
        // A small disc of its own, which a case fills.
        ASSERT_EQ(mount("tmpfs", Team().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k"), 0) << Team();
        m_mounted = true;
    }
    ASSERT_EQ(chown(Team().c_str(), owner, m_group), 0);
    ASSERT_EQ(chmod(Team().c_str(), mode), 0);
}

void TeamFolderTable::Put(const std::string& path, uid_t owner, mode_t mode) const
{
    ASSERT_TRUE(platform::WriteFileAtomically(path.c_str(), kOld));
    ASSERT_EQ(chown(path.c_str(), owner, m_group), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// What stands in the team folder and below it, by name and owner.
std::vector<std::string> TeamFolderTable::Standing() const
{
    std::vector<std::string> names;
    for (auto it = fs::recursive_directory_iterator(Team()); it != fs::recursive_directory_iterator(); ++it) {
        struct stat st {};
        lstat(it->path().c_str(), &st);
        names.push_back(fs::relative(it->path(), Team()).string() + " of " + std::to_string(st.st_uid));
        if (fs::is_symlink(it->symlink_status()))
            it.disable_recursion_pending();
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool TeamFolderTable::Write(const TeamWriter& w, uid_t user, std::string& told)
{
    if (handOver)
        handOver(user);
    const std::string err = (m_base / "stderr").string();
    EXPECT_TRUE(platform::WriteFileAtomically(err.c_str(), ""));
    EXPECT_EQ(chmod(err.c_str(), 0666), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const gid_t group = m_group;
        if (setgroups(1, &group) != 0 || setresgid(group, group, group) != 0 || setresuid(user, user, user) != 0)
            _exit(2);
        const int fd = open(err.c_str(), O_WRONLY | O_TRUNC);
        if (fd < 0 || dup2(fd, 2) < 0)
            _exit(3);
        const bool ok = w.write();
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    int status = -1;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    told = ReadBytes(err);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int TeamFolderTable::As(uid_t user, const std::string& line) const
{
    const std::string command = "setpriv --reuid=" + std::to_string(user) + " --regid=" + std::to_string(m_group) +
        " --clear-groups sh -c '" + line + "'";
    return std::system(command.c_str());
}

void TeamFolderTable::Run(const std::vector<TeamWriter>& writers)
{
    enum class Stands {
        Nothing,
        File,
        ReadOnlyFile,
        FileAndBackup,
        // Beside a writer that keeps a backup: a file its writer cannot read, and a backup of a third member's.
        UnreadableFile,
        FileAndThirdsBackup,
        Link,
        Folder,
        FileWhereTheFolderGoes,
        LinkWhereTheFolderGoes,
        FileOnFullDisc
    };
    struct Cause {
        const char* name;
        mode_t folder;
        uid_t folderOwner;
        Stands stands;
        uid_t owner;  // of what stands there
        mode_t mode;
        uid_t writer;
        // For a refused write, the user whose step clears the way (the writer itself where the line asks nothing of
        // anyone else); the writer afterwards owns the file it wrote. A file replaced keeps its owner.
        uid_t stepBy;
        bool refused;  // every writer keeps a read-only file
    };
    const uid_t root = 0;
    const std::vector<Cause> causes = {
        {"root over a member's 0600 file in root's team folder 2770", 02770, root, Stands::File, m_a, 0600, root, m_a,
         false},
        {"root over a member's 0640 file in another member's folder 2775", 02775, m_b, Stands::File, m_a, 0640, root,
         m_a, false},
        {"root over a member's 0660 file in root's sticky team folder 3770", 03770, root, Stands::File, m_a, 0660, root,
         m_a, false},
        {"a member over another's file in a sticky team folder 3770", 03770, root, Stands::File, m_a, 0660, m_b, m_a,
         true},
        {"a member over the member's own read-only file", 02770, root, Stands::ReadOnlyFile, m_b, 0440, m_b, m_b, true},
        {"a member over another member's read-only file in the team folder 2770", 02770, root, Stands::ReadOnlyFile,
         m_a, 0440, m_b, m_a, true},
        {"a member in another member's folder that lets the team read but not write, 2750", 02750, m_a, Stands::Nothing,
         m_a, 0, m_b, m_a, true},
        {"another member's link at the name in a sticky team folder", 03770, root, Stands::Link, m_a, 0777, m_b, m_a,
         true},
        {"another member's folder at the name in a sticky team folder", 03770, root, Stands::Folder, m_a, 02770, m_b,
         m_a, true},
        {"a file of another member and its backup in a sticky team folder", 03770, root, Stands::FileAndBackup, m_a,
         0660, m_b, m_a, true},
        {"a member over another member's 0600 set in the team folder 2770", 02770, root, Stands::UnreadableFile, m_a,
         0600, m_b, m_a, true},
        {"a member's set and a third member's backup in a sticky team folder", 03770, root, Stands::FileAndThirdsBackup,
         m_a, 0660, m_b, m_a, true},
        {"a file where the writer's folder goes", 02770, root, Stands::FileWhereTheFolderGoes, m_b, 0660, m_b, m_b,
         true},
        {"another member's link where the writer's folder goes, in a sticky team folder", 03770, root,
         Stands::LinkWhereTheFolderGoes, m_a, 0777, m_b, m_a, true},
        {"a member over the member's own file on a full disc", 02770, root, Stands::FileOnFullDisc, m_b, 0640, m_b, m_b,
         true},
    };
    // What fills the full disc: the writer's own file, which the writer removes to make room.
    const std::string filler = Team("filler");
    for (const TeamWriter& w : writers) {
        for (const Cause& c : causes) {
            const bool besideBackup = c.stands == Stands::FileAndBackup || c.stands == Stands::UnreadableFile ||
                c.stands == Stands::FileAndThirdsBackup;
            if ((besideBackup && !w.backup) ||
                ((c.stands == Stands::FileWhereTheFolderGoes || c.stands == Stands::LinkWhereTheFolderGoes) &&
                 w.folder.empty()))
                continue;
            SCOPED_TRACE(w.name + ": " + c.name);
            ASSERT_NO_FATAL_FAILURE(MakeTeam(c.folder, c.folderOwner, c.stands == Stands::FileOnFullDisc));
            const std::string target = Target(w);
            const bool folderBlocked =
                c.stands == Stands::FileWhereTheFolderGoes || c.stands == Stands::LinkWhereTheFolderGoes;
            if (!w.folder.empty() && !folderBlocked) {
                fs::create_directory(Team(w.folder));
                ASSERT_EQ(chown(Team(w.folder).c_str(), c.folderOwner, m_group), 0);
                ASSERT_EQ(chmod(Team(w.folder).c_str(), c.folder), 0);
            }
            std::string blocking = target;
            switch (c.stands) {
            case Stands::Nothing: blocking = w.folder.empty() ? Team() : Team(w.folder); break;
            case Stands::FileAndThirdsBackup:
                ASSERT_NO_FATAL_FAILURE(Put(target + ".bak", m_c, c.mode));
                ASSERT_NO_FATAL_FAILURE(Put(target, c.owner, c.mode));
                break;
            case Stands::FileAndBackup: ASSERT_NO_FATAL_FAILURE(Put(target + ".bak", c.owner, c.mode)); [[fallthrough]];
            case Stands::UnreadableFile:
            case Stands::File:
            case Stands::ReadOnlyFile: ASSERT_NO_FATAL_FAILURE(Put(target, c.owner, c.mode)); break;
            case Stands::FileOnFullDisc:
                ASSERT_NO_FATAL_FAILURE(Put(target, c.owner, c.mode));
                // Filled as the user, in pieces down to the last one the disc takes.
                As(c.stepBy,
                   "for bs in 65536 4096 512 1; do dd if=/dev/zero bs=$bs count=100000 2>/dev/null >>" + filler +
                       "; done");
                ASSERT_TRUE(fs::exists(filler));
                break;
            case Stands::Link:
                fs::create_symlink(Team("elsewhere"), target);
                ASSERT_EQ(lchown(target.c_str(), c.owner, m_group), 0);
                break;
            case Stands::Folder:
                fs::create_directory(target);
                ASSERT_EQ(chown(target.c_str(), c.owner, m_group), 0);
                ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
                break;
            case Stands::FileWhereTheFolderGoes:
                blocking = Team(w.folder);
                ASSERT_NO_FATAL_FAILURE(Put(blocking, c.owner, c.mode));
                break;
            case Stands::LinkWhereTheFolderGoes:
                // To a folder of the link's owner, where the writer's file would go if the link were followed.
                blocking = Team(w.folder);
                fs::create_directory(Team("elsewhere"));
                ASSERT_EQ(chown(Team("elsewhere").c_str(), c.owner, m_group), 0);
                ASSERT_EQ(chmod(Team("elsewhere").c_str(), 02770), 0);
                fs::create_symlink(Team("elsewhere"), blocking);
                ASSERT_EQ(lchown(blocking.c_str(), c.owner, m_group), 0);
                break;
            }
            const std::vector<std::string> before = Standing();

            std::string told;
            const bool written = Write(w, c.writer, told);
            const bool refused = c.refused;
            EXPECT_EQ(written, !refused) << told;
            if (refused) {
                EXPECT_EQ(Standing(), before) << "nothing made, nothing left behind";
                // One line, naming the place that blocks; one naming another user asks that user.
                EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
                EXPECT_NE(told.find(blocking), std::string::npos) << told;
                if (c.stepBy != c.writer) {
                    const size_t ask = told.find("ask ");
                    EXPECT_NE(ask, std::string::npos) << told;
                    EXPECT_NE(told.find("user " + UserText(c.stepBy), ask), std::string::npos) << told;
                } else {
                    EXPECT_EQ(told.find("ask "), std::string::npos) << told;
                }
                if (c.stands == Stands::FileAndBackup || c.stands == Stands::FileAndThirdsBackup) {
                    EXPECT_NE(told.find(target + ".bak"), std::string::npos) << "one line names both: " << told;
                }
                if (c.stands == Stands::FileAndThirdsBackup) {
                    EXPECT_NE(told.find("user " + UserText(m_c), told.find("ask ")), std::string::npos)
                        << "the line asks the backup's owner too: " << told;
                }
                if (c.stands == Stands::UnreadableFile) {
                    EXPECT_NE(told.find("it cannot be read to be kept as the backup, and it belongs to user " +
                                        UserText(c.owner)),
                              std::string::npos)
                        << told;
                }
                if (c.stands == Stands::FileWhereTheFolderGoes) {
                    EXPECT_NE(told.find("a file stands at " + blocking), std::string::npos) << told;
                }
                if (c.stands == Stands::ReadOnlyFile) {
                    EXPECT_NE(told.find("it is read-only"), std::string::npos) << told;
                }
                if (c.stands == Stands::FileOnFullDisc) {
                    EXPECT_EQ(ReadBytes(target), kOld) << "the file replaced stays whole";
                    EXPECT_NE(told.find("free space on the disc"), std::string::npos) << told;
                }
                // The step the line gives, followed as the user it speaks to: on a full disc, room made by the writer.
                std::smatch step;
                if (c.stands == Stands::FileOnFullDisc) {
                    EXPECT_EQ(As(c.stepBy, "rm " + filler), 0);
                } else if (c.stands == Stands::FileAndThirdsBackup) {
                    // Each step as the user the line asks: the set's owner, then the backup's.
                    const std::regex mv("\\((mv [^)]*)\\)");
                    std::vector<std::string> steps;
                    for (auto it = std::sregex_iterator(told.begin(), told.end(), mv); it != std::sregex_iterator();
                         ++it)
                        steps.push_back((*it)[1].str());
                    ASSERT_EQ(steps.size(), 2u) << told;
                    EXPECT_EQ(As(c.stepBy, steps[0]), 0) << steps[0];
                    EXPECT_EQ(As(m_c, steps[1]), 0) << steps[1];
                } else if (std::regex_search(told, step, std::regex("\\(((mv|rm|chmod) [^)]*)\\)"))) {
                    EXPECT_EQ(As(c.stepBy, step[1].str()), 0) << step[1].str();
                } else {
                    // A case whose step cannot be followed fails, and the table goes on with the next.
                    ADD_FAILURE() << "no step that clears what blocks: " << told;
                    continue;
                }
                if (!Write(w, c.writer, told)) {
                    ADD_FAILURE() << "the step did not clear the way: " << told;
                    continue;
                }
            } else {
                EXPECT_EQ(told, "");
            }
            EXPECT_EQ(ReadBytes(target), w.written());
            struct stat st {};
            ASSERT_EQ(lstat(target.c_str(), &st), 0);
            // What stood there is replaced, unless the step moved it away.
            const bool replaced = !refused || c.stands == Stands::FileOnFullDisc || c.stands == Stands::ReadOnlyFile ||
                c.stands == Stands::UnreadableFile;
            // A file replaced keeps its owner where root or its owner writes; a member who replaces another member's
            // file in a team folder without the sticky bit makes it theirs, as members store one drawing in turn.
            const bool keepsOwner = replaced && (c.writer == root || c.writer == c.owner);
            EXPECT_EQ(st.st_uid, keepsOwner ? c.owner : c.writer)
                << "the replaced file's owner where it is kept, else the writer's";
            EXPECT_EQ(st.st_gid, m_group);
            if (replaced) {
                // Made writable by the step: every writer keeps a read-only file.
                // Made readable for the team by its owner where the writer could not read it to keep it.
                const mode_t mode = refused && c.stands == Stands::ReadOnlyFile ? (c.mode | S_IWUSR)
                    : refused && c.stands == Stands::UnreadableFile             ? (c.mode | S_IRGRP)
                                                                                : c.mode;
                EXPECT_EQ(st.st_mode & 07777, mode);
                if (w.backup) {
                    struct stat backup {};
                    ASSERT_EQ(lstat((target + ".bak").c_str(), &backup), 0);
                    EXPECT_EQ(ReadBytes(target + ".bak"), kOld);
                    // The replaced file itself, or where the system lets no one link another's file, a copy
                    // of it by the writer, who then holds the set too.
                    if (keepsOwner)
                        EXPECT_EQ(backup.st_uid, c.owner);
                    else
                        EXPECT_TRUE(backup.st_uid == c.owner || backup.st_uid == c.writer) << backup.st_uid;
                    EXPECT_EQ(backup.st_mode & 07777, mode);
                }
            }
            if (refused && c.stands == Stands::File) {
                EXPECT_EQ(ReadBytes(blocking + ".old"), kOld) << "the file moved keeps what it held";
            }
            for (auto it = fs::recursive_directory_iterator(Team()); it != fs::recursive_directory_iterator(); ++it)
                EXPECT_FALSE(platform::IsOwnTemporaryName(it->path().filename().c_str()))
                    << "no temporary stays: " << it->path();
        }
    }
}

namespace {

// The access control list of the file at path as getfacl shows it, numbers for names, without its header.
std::string AccessListOf(const std::string& path)
{
    std::string list;
    const std::string command = "getfacl -c -n -p '" + path + "' 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        return "getfacl did not start";
    char buffer[256];
    while (fgets(buffer, sizeof buffer, out))
        list += buffer;
    pclose(out);
    return list;
}

}  // namespace

void TeamFolderTable::RunAccessLists(const std::vector<TeamWriter>& writers)
{
    const uid_t root = 0;
    for (const TeamWriter& w : writers) {
        for (const uid_t writer : {root, m_a}) {
            for (const bool folderDefault : {false, true}) {
                SCOPED_TRACE(w.name + (writer == root ? ", as root" : ", as the file's owner") +
                             (folderDefault ? ": a file without a list in a folder with a default list"
                                            : ": a file whose list shuts a member out"));
                ASSERT_NO_FATAL_FAILURE(MakeTeam(02770, root, false));
                const std::string folder = w.folder.empty() ? Team() : Team(w.folder);
                if (!w.folder.empty()) {
                    fs::create_directory(folder);
                    ASSERT_EQ(chown(folder.c_str(), root, m_group), 0);
                    ASSERT_EQ(chmod(folder.c_str(), 02770), 0);
                }
                const std::string target = Target(w);
                const std::string member = std::to_string(m_b);
                // Shut out by its list from a file its group may read; or kept from the team by its mode alone.
                const mode_t mode = folderDefault ? 0600 : 0640;
                ASSERT_NO_FATAL_FAILURE(Put(target, m_a, mode));
                if (w.backup) {
                    ASSERT_NO_FATAL_FAILURE(Put(target + ".bak", m_a, mode));
                }
                if (folderDefault) {
                    ASSERT_EQ(std::system(("setfacl -d -m u:" + member + ":rw '" + folder + "'").c_str()), 0);
                } else {
                    ASSERT_EQ(std::system(("setfacl -m u:" + member + ":--- '" + target + "'").c_str()), 0);
                }
                const std::string before = AccessListOf(target);
                ASSERT_EQ(before.find("user:" + member) == std::string::npos, folderDefault) << before;

                std::string told;
                EXPECT_TRUE(Write(w, writer, told)) << told;
                EXPECT_EQ(told, "");
                EXPECT_EQ(ReadBytes(target), w.written());
                EXPECT_EQ(AccessListOf(target), before) << "the list of the file replaced, exactly";
                if (w.backup) {
                    EXPECT_EQ(AccessListOf(target + ".bak"), before) << "the backup keeps it too";
                }
                struct stat st {};
                ASSERT_EQ(lstat(target.c_str(), &st), 0);
                EXPECT_EQ(st.st_uid, m_a);
                EXPECT_EQ(st.st_mode & 07777, mode);
                // The member shut out, or not let in by the folder's default list, cannot read the file.
                EXPECT_NE(As(m_b, "cat " + target + " >/dev/null 2>&1"), 0) << "the member reads the file";
                for (auto it = fs::recursive_directory_iterator(Team()); it != fs::recursive_directory_iterator(); ++it)
                    EXPECT_FALSE(platform::IsOwnTemporaryName(it->path().filename().c_str()))
                        << "no temporary stays: " << it->path();
            }
        }
    }
}

}  // namespace testsupport
