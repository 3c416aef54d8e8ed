// The plain POSIX file steps.
#include "platform/PosixFile.h"

#include "platform/AccountNames.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;  // nothing taken and no reason given
            return false;
        }
        // A partial write moves both on together: of 10 bytes with 4 taken, the next pass offers
        // the 6 from data + 4.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string OwnFileRefusal(const struct stat& st)
{
    // Tested before the regular-file check, which a folder would fail too, so that it gets its own
    // reason.
    if (S_ISDIR(st.st_mode))
        return "is a folder";
    if (!S_ISREG(st.st_mode))
        return "is no regular file";
    if (st.st_uid != geteuid())
        return "belongs to user " + UserNamed(st.st_uid);
    // A file still open after its last name was removed has 0 links and is refused too.
    if (st.st_nlink != 1)
        return "has " + std::to_string(st.st_nlink) + " links";
    return std::string();
}

}  // namespace platform
