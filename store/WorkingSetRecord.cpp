// The record of the working set: one file, written whole, read by one reader.
#include "store/WorkingSetRecord.h"

#include "platform/PathParts.h"
#include "platform/PosixFile.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

constexpr const char* kRecord = "para/para.record";
// The record is written here first and renamed over the one before, so that it is whole at every moment.
constexpr const char* kRecordNew = "para/para.record.new";
constexpr const char* kHead = "morv9274 working set";
constexpr const char* kEnd = "end";
constexpr size_t kRecordLimit = 3 * PATH_MAX + 4096;

struct OriginName {
    SetOrigin origin;
    const char* name;
};
constexpr OriginName kOrigins[] = {
    {SetOrigin::Loading, "loading"},      {SetOrigin::Loaded, "loaded"}, {SetOrigin::TakenBack, "taken-back"},
    {SetOrigin::New, "new"},              {SetOrigin::Placeholder, "placeholder"},
    {SetOrigin::Stored, "stored"},
};

bool g_read = false;
WorkingSetRecord g_current;

// The lines of text, each ended by "\n"; false where the last one has no end (a record cut short).
bool SplitLines(const std::string& text, std::vector<std::string>& lines)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return false;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

// The rest of line after "key ", where it begins so.
bool After(const std::string& line, const char* key, std::string& rest)
{
    const size_t length = std::strlen(key);
    if (line.compare(0, length, key) != 0 || line.size() <= length || line[length] != ' ')
        return false;
    rest = line.substr(length + 1);
    return true;
}

bool ParseStored(const std::string& text, StoredSet& stored)
{
    long long size = -1;
    unsigned long long digest = 0;
    int at = 0;
    if (std::sscanf(text.c_str(), "%lld %16llx %lld %u %llu %llu %lld %u %n", &size, &digest, &stored.time,
                    &stored.timeNs, &stored.file.device, &stored.file.inode, &stored.file.born, &stored.file.bornNs,
                    &at) != 8 ||
        at <= 0 || size <= 0 || static_cast<size_t>(at) >= text.size())
        return false;
    stored.content = {static_cast<off_t>(size), digest};
    stored.path = text.substr(static_cast<size_t>(at));
    return true;
}

// The record in text; false when it holds what no line may (a line end in a path).
bool Format(const WorkingSetRecord& record, std::string& text)
{
    const char* origin = nullptr;
    for (const OriginName& known : kOrigins)
        if (known.origin == record.origin)
            origin = known.name;
    if (!origin)
        return false;
    std::string notAlone = record.notAlone;
    for (char& c : notAlone)
        if (c == '\r' || c == '\n')
            c = '?';
    text = std::string(kHead) + "\norigin " + origin;
    if (record.origin == SetOrigin::Loading)
        text += " " + record.command;
    text += "\ndrawing " + record.drawing + "\n";
    text += notAlone.empty() ? std::string("alone\n") : "not-alone " + notAlone + "\n";
    if (record.hasStored) {
        char head[160];
        const StoredSet& s = record.stored;
        std::snprintf(head, sizeof head, "stored %lld %016llx %lld %u %llu %llu %lld %u ",
                      static_cast<long long>(s.content.size), static_cast<unsigned long long>(s.content.digest), s.time,
                      s.timeNs, s.file.device, s.file.inode, s.file.born, s.file.bornNs);
        text += head + s.path + "\n";
    }
    text += std::string(kEnd) + "\n";
    return record.drawing.find('\n') == std::string::npos && record.command.find('\n') == std::string::npos &&
        record.stored.path.find('\n') == std::string::npos;
}

bool Parse(const std::string& text, WorkingSetRecord& record)
{
    std::vector<std::string> lines;
    if (!SplitLines(text, lines) || lines.size() < 5 || lines.front() != kHead || lines.back() != kEnd)
        return false;
    std::string origin;
    if (!After(lines[1], "origin", origin))
        return false;
    const size_t blank = origin.find(' ');
    const std::string word = origin.substr(0, blank);
    record.origin = SetOrigin::None;
    for (const OriginName& known : kOrigins)
        if (word == known.name)
            record.origin = known.origin;
    if (record.origin == SetOrigin::None || (record.origin == SetOrigin::Loading) != (blank != std::string::npos))
        return false;
    if (blank != std::string::npos)
        record.command = origin.substr(blank + 1);
    if (lines[2] == "drawing")
        record.drawing.clear();
    else if (!After(lines[2], "drawing", record.drawing))
        return false;
    if (lines[3] != "alone" && !After(lines[3], "not-alone", record.notAlone))
        return false;
    size_t next = 4;
    if (next + 1 < lines.size()) {
        std::string stored;
        if (!After(lines[next], "stored", stored) || !ParseStored(stored, record.stored))
            return false;
        record.hasStored = true;
        ++next;
    }
    return next + 1 == lines.size();
}

}  // namespace

bool ReadOwnRecord(const char* path, std::string& text, size_t limit)
{
    int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !platform::OwnFileRefusal(st).empty())) {
        close(fd);
        fd = -1;
    }
    return platform::ReadWholeOpenedFile(fd, text, limit);
}

std::string RememberedPath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (path.empty() ||
        !realpath(platform::FolderToOpen(path, platform::kSlashOnly).c_str(), resolved) ||
        std::strchr(resolved, '\n'))
        return path;
    const std::string folder(resolved);
    return folder + (folder == "/" ? "" : "/") + path.substr(platform::NameStart(path, platform::kSlashOnly));
}

bool WorkingSetRecord::IsOfDrawing(const std::string& path) const
{
    return drawing == RememberedPath(path);
}

const StoredSet* WorkingSetRecord::StoredAt(const std::string& parameterFile) const
{
    return hasStored && stored.path == RememberedPath(parameterFile) ? &stored : nullptr;
}

const WorkingSetRecord& WorkingSetRecord::Current()
{
    if (!g_read) {
        g_read = true;
        g_current = WorkingSetRecord();
        std::string text;
        const int err = errno;
        if (!ReadOwnRecord(kRecord, text, kRecordLimit) || !Parse(text, g_current))
            g_current = WorkingSetRecord();
        errno = err;
    }
    return g_current;
}

bool WorkingSetRecord::Write(const WorkingSetRecord& record)
{
    std::string text;
    int err = EINVAL;
    bool written = Format(record, text);
    const auto failed = [&] {
        err = errno;
        written = false;
    };
    if (written && !platform::MayWrite(kRecord))
        failed();
    _mkdir("para");
    // What stands in the record's place and is no record of the run's counts as none and gives way: an empty folder
    // is removed, anything else is replaced by the rename.
    struct stat st {};
    if (written && lstat(kRecord, &st) == 0 && S_ISDIR(st.st_mode) && rmdir(kRecord) != 0)
        failed();
    int fd = written ? platform::OpenOwnFile(kRecordNew, O_WRONLY | O_CREAT | O_TRUNC) : -1;
    if (written && fd < 0 && (errno == ELOOP || errno == EISDIR || errno == EINVAL || errno == EMLINK || errno == ENXIO)) {
        // Whatever a run ended halfway, or someone, left at the temporary's name goes.
        if (lstat(kRecordNew, &st) == 0 && S_ISDIR(st.st_mode))
            rmdir(kRecordNew);
        else
            unlink(kRecordNew);
        fd = platform::OpenOwnFile(kRecordNew, O_WRONLY | O_CREAT | O_TRUNC);
    }
    if (written && fd < 0)
        failed();
    if (fd >= 0) {
        // Not waited for: a record the disc lost or cut short is read as none, which refuses, never misleads.
        if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            failed();
        if (close(fd) != 0 && written)
            failed();
        if (written && rename(kRecordNew, kRecord) != 0)
            failed();
        if (!written)
            unlink(kRecordNew);
    }
    if (written) {
        g_current = record;
        g_read = true;
        return true;
    }
    // The record of before no longer stands for the working set.
    Remove();
    errno = err;
    return false;
}

bool WorkingSetRecord::Remove()
{
    const int err = errno;
    g_current = WorkingSetRecord();
    g_read = true;
    struct stat st {};
    bool gone = lstat(kRecord, &st) != 0 && errno == ENOENT;
    if (!gone && platform::MayWrite(kRecord))
        gone = (S_ISDIR(st.st_mode) ? rmdir(kRecord) : unlink(kRecord)) == 0;
    errno = err;
    return gone;
}

void WorkingSetRecord::Forget()
{
    g_read = false;
}

const char* WorkingSetRecord::FileName()
{
    return kRecord;
}

}  // namespace store
