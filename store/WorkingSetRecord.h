// The record of the working set: whose set working file 1 is, how it came there and the set last stored beside that
// drawing. One file beside the working files, "para/para.record", written whole (a temporary and a rename) by the
// commands that load, make, take back or store the set, and read by one reader.
//
// A record that cannot be read (none stands, a folder, a link, another user's file, one cut short) is none: no command
// then stores or edits the working set, and the next "open" or "new" replaces it. An "open" or "new" writes a record
// of its own drawing that says the set is still being loaded before it changes any working file, and the whole record
// once the set stands; a run ended in between leaves either the record of before (the working set untouched) or the
// loading one, so the working set is never taken for a set it is not.
#pragma once

#include "platform/ContentDigest.h"

#include <cstddef>
#include <string>

namespace store {

// How the set in working file 1 came there.
enum class SetOrigin {
    // No record could be read: the set is no drawing's known set.
    None,
    // An "open" or "new" (command) of the drawing began and has not ended: the set is no drawing's known set.
    Loading,
    // Loaded whole from beside the drawing.
    Loaded,
    // The set last stored beside the drawing, taken back from the program's own copy of it because what stands there
    // now is no whole set.
    TakenBack,
    // Made new by "new" or "start".
    New,
    // An empty set made because the drawing's own set could not be loaded: it replaces the person's file beside the
    // drawing only when the person agrees.
    Placeholder,
    // Stored beside the drawing by a save.
    Stored,
};

// Which file stands at a name: its device, its file number and its time of birth (0 where the file system keeps none),
// so that a file made later under a number freed since is not taken for it.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long born = 0;
    unsigned bornNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The set the program last stored beside the drawing (or loaded whole from there): its content, when (the file's time
// of change), the file it stands in, and that file's path (its folder resolved, RememberedPath).
struct StoredSet {
    platform::ExpectedContent content;
    long long time = 0;
    unsigned timeNs = 0;
    FileIdentity file;
    std::string path;
};

struct WorkingSetRecord {
    SetOrigin origin = SetOrigin::None;
    // The command of a Loading record ("open", "new" or "start").
    std::string command;
    // The drawing the set belongs to (its folder resolved, RememberedPath); empty for a "new" that named none.
    std::string drawing;
    // Why the set was not this user's alone when "open" read it; empty where it was.
    std::string notAlone;
    bool hasStored = false;
    StoredSet stored;

    // Whether the record stands for a set a command may store or edit.
    bool Usable() const { return origin != SetOrigin::None && origin != SetOrigin::Loading; }
    // Whether it belongs to the drawing at path (as the command file gives it).
    bool IsOfDrawing(const std::string& path) const;
    // The set last stored at the parameter file at path, where the record names one for it; null otherwise.
    const StoredSet* StoredAt(const std::string& parameterFile) const;

    // The record as it stands (read once a run, until it is written or the working files are released); origin None
    // where none can be read.
    static const WorkingSetRecord& Current();
    // Writes the record whole in place of the one before; false (errno set) where it could not be written, after
    // which no record stands where one could be removed.
    static bool Write(const WorkingSetRecord& record);
    // Whether a record could be removed or none stands; the working set is then no drawing's known set.
    static bool Remove();
    // Forgets what was read, so that the next Current() reads the file again.
    static void Forget();
    // The record's file name, relative to the program folder.
    static const char* FileName();
};

// The whole text (at most limit bytes) of a record of the run's own beside the working files, read as it is written:
// the run's own regular file with no other name, never through a link put in its place. False where none such stands
// there or it could not be read.
bool ReadOwnRecord(const char* path, std::string& text, size_t limit);

// The path by which a drawing or a parameter file is remembered: its folder resolved, so that every way of naming it
// agrees.
std::string RememberedPath(const std::string& path);

}  // namespace store
