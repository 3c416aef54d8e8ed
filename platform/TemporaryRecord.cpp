// The record of temporaries: a file of lines, appended to before each temporary is made.
#include "platform/TemporaryRecord.h"
#include "platform/PathParts.h"
#include "platform/UserLines.h"

#include "platform/ApplicationNames.h"
#include "platform/PosixFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

TemporaryRecord& TemporaryRecord::OfProcess()
{
    static TemporaryRecord record;
    return record;
}

TemporaryRecord::~TemporaryRecord()
{
    if (m_fd >= 0)
        close(m_fd);
    if (m_folder >= 0)
        close(m_folder);
}

bool TemporaryRecord::Use(const std::string& path, const std::string& shown)
{
    if (m_fd >= 0)
        close(m_fd);
    if (m_folder >= 0)
        close(m_folder);
    m_fd = -1;
    m_folder = -1;
    m_refused = false;
    m_told = false;
    m_path = path.empty() || shown.empty() ? path : shown;
    if (path.empty())
        return true;
    // The record's folder is opened now and the record reached only through it: a folder renamed or put in its
    // place later never takes the record, nor decides what the next run removes.
    m_name = path.substr(NameStart(path, kSlashOnly));
    m_folder = open(FolderToOpen(path, kSlashOnly).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (m_folder < 0 || m_name.empty()) {
        m_path.clear();
        return false;
    }
    // A record not made yet is made with the first temporary; one that is there must be usable now.
    return fstatat(m_folder, m_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ? errno == ENOENT : Descriptor(false) >= 0;
}

int TemporaryRecord::Descriptor(bool create)
{
    if (m_fd >= 0 || m_refused || m_path.empty())
        return m_fd;
    int fd = openat(m_folder, m_name.c_str(),
                    O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (fd < 0) {
        // A missing record is made later; anything else that cannot be opened never is the record.
        const int err = errno;
        struct stat named {};
        if (err == ENOENT)
            return -1;
        m_refused = true;
        Tell(err == ELOOP ||
                     (fstatat(m_folder, m_name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(named.st_mode))
                 ? std::string("is a symbolic link")
                 : err == EISDIR ? std::string("is a folder")
                                 : std::string("cannot be opened: ") + std::strerror(err));
        return -1;
    }
    const std::string refusal = Refusal(fd);
    if (!refusal.empty()) {
        close(fd);
        m_refused = true;
        Tell(refusal);
        return -1;
    }
    struct stat st {};
    // This user's own record that grew too long for its entries to be read is started afresh.
    if (fstat(fd, &st) == 0 && static_cast<size_t>(st.st_size) > kMaxBytes && ftruncate(fd, 0) == 0)
        if (!m_told) {
            m_told = true;
            platform::Tell(LineId::RecordRestarted,
                           {m_path, std::to_string(kMaxBytes), GetApplicationNames().temporaryPrefix});
        }
    m_fd = fd;
    return m_fd;
}

std::string TemporaryRecord::Refusal(int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return std::string("cannot be examined: ") + std::strerror(errno);
    // Only this user's own file: a record someone else planted could name this user's files for removal.
    std::string refusal = OwnFileRefusal(st);
    if (refusal.empty() && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        refusal = "can be written by other users";
    return refusal;
}

void TemporaryRecord::Tell(const std::string& what)
{
    if (m_told)
        return;
    m_told = true;
    platform::Tell(LineId::RecordRefused, {m_path, what, m_path});
}

bool TemporaryRecord::Add(const std::string& fullPath)
{
    if (fullPath.empty() || fullPath.find('\n') != std::string::npos)
        return false;
    const int fd = Descriptor(true);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || static_cast<size_t>(st.st_size) + fullPath.size() + 1 > kMaxBytes)
        return false;
    // One write appends the whole line, so a line is either there or cut short (and then no entry).
    const std::string line = fullPath + "\n";
    ssize_t n;
    do
        n = write(fd, line.data(), line.size());
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(line.size());
}

namespace {

// A line names a file only while it begins with a full path's "/"; a crossed-out one begins with "-".
constexpr char kEntryStart = '/';
constexpr char kCrossedOut = '-';

}  // namespace

void TemporaryRecord::TakeBack(const std::string& fullPath)
{
    const std::vector<Line> lines = Lines();
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& l) { return l.text == fullPath; });
    if (last != lines.rend())
        CrossOut({last->at});
}

std::vector<TemporaryRecord::Line> TemporaryRecord::Lines(off_t* size)
{
    std::vector<Line> lines;
    const int fd = Descriptor(false);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || static_cast<size_t>(st.st_size) > kMaxBytes)
        return lines;
    std::string text(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    if (size)
        *size = static_cast<off_t>(got);
    size_t start = 0;
    // A record holds mostly crossed-out lines between compactions: only the entries are copied out.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        if (end > start && text[start] == kEntryStart)
            lines.push_back({text.substr(start, end - start), static_cast<off_t>(start)});
    }
    return lines;
}

std::vector<std::string> TemporaryRecord::Entries()
{
    std::vector<std::string> entries;
    std::set<std::string> seen;
    for (Line& line : Lines())
        if (seen.insert(line.text).second)
            entries.push_back(std::move(line.text));
    return entries;
}

bool TemporaryRecord::CrossOut(const std::vector<off_t>& places)
{
    const int fd = Descriptor(false);
    if (fd < 0)
        return false;
    if (places.empty())
        return true;
    // Written in place: the record's descriptor appends, so it does not append for these writes.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_APPEND) != 0)
        return false;
    bool written = true;
    for (const off_t at : places) {
        ssize_t n;
        do
            n = pwrite(fd, &kCrossedOut, 1, at);
        while (n < 0 && errno == EINTR);
        written = written && n == 1;
    }
    if (fcntl(fd, F_SETFL, flags) != 0) {
        // A descriptor that no longer appends would write the next entry over the first: opened again when needed.
        close(fd);
        m_fd = -1;
        return false;
    }
    return written;
}

bool TemporaryRecord::Replace(const std::vector<std::string>& entries)
{
    const int fd = Descriptor(false);
    if (fd < 0)
        return false;
    off_t size = 0;
    const std::vector<Line> lines = Lines(&size);
    if (static_cast<size_t>(size) <= kCompactBytes) {
        // The entries kept stay where they are, every other one is crossed out, and one kept that the record lacks
        // is added.
        std::multiset<std::string> wanted(entries.begin(), entries.end());
        std::vector<off_t> dropped;
        for (const Line& line : lines) {
            if (const auto it = wanted.find(line.text); it != wanted.end())
                wanted.erase(it);
            else
                dropped.push_back(line.at);
        }
        bool done = CrossOut(dropped);
        for (const std::string& entry : wanted)
            done = Add(entry) && done;
        return done;
    }
    std::string text;
    for (const std::string& entry : entries)
        text += entry + "\n";
    if (text.size() > kMaxBytes)
        text.clear();
    // Rewritten in place: a run killed in between loses entries (their files stay), never names a file it did not.
    if (ftruncate(fd, 0) != 0)
        return false;
    return WriteAll(fd, text.data(), text.size());
}

}  // namespace platform
