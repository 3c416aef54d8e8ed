// The record of the temporaries a user's runs make, so that a later run removes what a killed run left and nothing
// else. Each temporary's full path is written into the record before the file is created, so a run killed at any
// moment leaves no temporary the record does not name; a file someone else put there under a name of the same
// pattern (a person's ".morv9274-backup", another user's file in a shared folder) was never recorded and stays.
//
// The record is a plain file of this user (created 0600, one full path and "\n" a line). An entry taken back, or
// dropped once its file is gone, has its leading "/" crossed out with "-" in place: one byte, so that a run does not
// cut the file (which makes the file system flush and journal it) each time; a record grown beyond kCompactBytes is
// written afresh with its entries only. One that is no regular file of this user with one link that no one else may
// write is neither followed, nor waited on, nor used: temporaries are then made unrecorded and nothing is removed,
// which the run says once on standard error with the record's path and the reason. One of this user that is only too
// long is started afresh (what it named stays), and that is said too.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

class TemporaryRecord {
public:
    // The one record of this process (CreateTemporaryBeside writes into it).
    static TemporaryRecord& OfProcess();

    TemporaryRecord() = default;
    ~TemporaryRecord();
    TemporaryRecord(const TemporaryRecord&) = delete;
    TemporaryRecord& operator=(const TemporaryRecord&) = delete;

    // From now on the record is the file at path (made at the first entry), reached through its folder as path
    // names it now, and shown as shown (path when empty); an empty path ends the recording. False when the folder
    // cannot be opened or a file stands there that cannot be the record.
    bool Use(const std::string& path, const std::string& shown = std::string());
    bool IsUsed() const { return !m_path.empty(); }

    // Adds a full path before the file is made; false when it could not be written.
    bool Add(const std::string& fullPath);
    // Takes back the last entry of a path whose file this process did not make after all.
    void TakeBack(const std::string& fullPath);
    // The entries, each once, in the order first written (a line cut short by a crash is no entry).
    std::vector<std::string> Entries();
    // Leaves only these entries in the record.
    bool Replace(const std::vector<std::string>& entries);

    // The largest record read; a longer one is started afresh (what it named stays where it is).
    static constexpr size_t kMaxBytes = 1 << 20;
    // A record longer than this is written afresh when entries are dropped, not crossed out.
    static constexpr size_t kCompactBytes = 16 * 1024;

private:
    // The record's descriptor: opened (with create, made) at the first use; -1 when there is none or it is refused.
    int Descriptor(bool create);
    // Why the record open as fd cannot be used; empty when it can.
    std::string Refusal(int fd);
    // Says on standard error what became of the record, once a record.
    void Tell(const std::string& what);
    struct Line {
        std::string text;
        off_t at;
    };
    // The whole lines that are entries (not crossed out), each with where it begins (a line cut short by a crash is
    // none).
    std::vector<Line> Lines(off_t* size = nullptr);
    // Crosses out the entries that begin at these places.
    bool CrossOut(const std::vector<off_t>& places);

    std::string m_path;
    // The record's folder, opened when the record was named, and its name there.
    int m_folder = -1;
    std::string m_name;
    int m_fd = -1;
    bool m_refused = false;
    bool m_told = false;
};

}  // namespace platform
