// Loaded into the program under test with LD_PRELOAD: plays a file system that reads access control lists but keeps
// none. Every fsetxattr(2) of a file's access list (the call libacl sets a list with) fails with EOPNOTSUPP; a list
// is still read as it stands, and one removed is removed. Only a test loads it.
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <sys/types.h>

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    static auto real =
        reinterpret_cast<int (*)(int, const char*, const void*, size_t, int)>(dlsym(RTLD_NEXT, "fsetxattr"));
    if (name && std::strcmp(name, "system.posix_acl_access") == 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(fd, name, value, size, flags);
}
