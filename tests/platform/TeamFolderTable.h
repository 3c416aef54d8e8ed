// A team folder and two real members of its team beside root, every cause that stands in such a folder where a
// writer puts its file, and the table that runs writers against them: what stands there afterwards (bytes, owner,
// group, mode, the backup, nothing left behind), the one line a refused write tells on standard error, and its
// step, followed as the user it speaks to, until the writer succeeds. Tests of the platform's calls and of the
// program's own writers run the same table.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// A writer of a file in the team folder.
struct TeamWriter {
    std::string name;
    // The folder below the team folder it writes into ("": the team folder itself), made by the writer otherwise, as
    // the compile makes its folder each run; and its file there.
    std::string folder;
    std::string file;
    bool backup = false;  // whether it keeps the replaced file as "<file>.bak"
    // Writes as a run of the program would, in a process of the user's own: on failure it tells the line the program
    // tells. Whether it succeeded.
    std::function<bool()> write;
    // The bytes its file holds once it succeeded, read after the write (as root).
    std::function<std::string()> written;
};

// The team folder, its users and what a case puts there. Only root makes one (Make: false otherwise).
class TeamFolderTable {
public:
    // Bytes of the file a writer finds standing at its place.
    static constexpr char kOld[] = "what stood there\r\n";

    // Makes the users' group and the folder the team folder goes in; false where the run is not root's.
    bool Make();
    ~TeamFolderTable();

    uid_t MemberA() const { return m_a; }
    uid_t MemberB() const { return m_b; }
    uid_t MemberC() const { return m_c; }
    gid_t Group() const { return m_group; }
    const std::filesystem::path& Base() const { return m_base; }
    // The team folder ("") or an entry of it.
    std::string Team(const std::string& name = "") const;
    std::string Target(const TeamWriter& w) const;

    // Called, as root, before each write with the user that writes: what the writer needs of the user's own (its
    // source, its working files) is handed to that user.
    std::function<void(uid_t user)> handOver;

    // Runs every writer against every cause that concerns it; failures are the test's.
    void Run(const std::vector<TeamWriter>& writers);

    // Runs every writer as root and as the owner of the file it replaces, where that file has an access control list
    // that shuts a member out, and where it has none in a folder whose default list would let that member in: the
    // file that takes its place has exactly the list the replaced file had (none where it had none), and so has the
    // backup; the member shut out cannot read it. Failures are the test's.
    void RunAccessLists(const std::vector<TeamWriter>& writers);

    // Runs the writer as the user (in the team's group alone); told receives what it wrote on standard error.
    bool Write(const TeamWriter& w, uid_t user, std::string& told);
    // Runs a shell line as the user, in the team's group alone; its exit status.
    int As(uid_t user, const std::string& line) const;

private:
    // The team folder anew, on a small disc of its own where ownDisc.
    void MakeTeam(mode_t mode, uid_t owner, bool ownDisc);
    void Unmount();
    void Put(const std::string& path, uid_t owner, mode_t mode) const;
    std::vector<std::string> Standing() const;

    uid_t m_a = 0;
    uid_t m_b = 0;
    uid_t m_c = 0;
    gid_t m_group = 0;
    std::filesystem::path m_base;
    bool m_mounted = false;
};

// What a file holds ("" when it cannot be read).
std::string ReadBytes(const std::string& path);

}  // namespace testsupport
