// Users and groups named for a person: name and number.
#include "platform/AccountNames.h"

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <vector>

namespace platform {

namespace {

std::string NameAndNumber(const char* name, unsigned long number)
{
    return name && *name ? std::string(name) + " (" + std::to_string(number) + ")" : std::to_string(number);
}

}  // namespace

std::string UserNamed(uid_t user)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(4096);
    int err;
    while ((err = getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE && buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    return NameAndNumber(err == 0 && found ? found->pw_name : nullptr, user);
}

std::string GroupNamed(gid_t group)
{
    struct group entry {};
    struct group* found = nullptr;
    std::vector<char> buffer(4096);
    int err;
    while ((err = getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found)) == ERANGE && buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    return NameAndNumber(err == 0 && found ? found->gr_name : nullptr, group);
}

}  // namespace platform
