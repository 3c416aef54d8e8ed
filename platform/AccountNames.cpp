// Users and groups named for a person: name and number.
#include "platform/AccountNames.h"

#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// A null or empty name leaves the bare number: "bob" with 1001 gives "bob (1001)", null gives
// "1001".
std::string NameAndNumber(const char* name, unsigned long number)
{
    return name && *name ? std::string(name) + " (" + std::to_string(number) + ")" : std::to_string(number);
}

}  // namespace

std::string UserNamed(uid_t user)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    // Holds the strings that entry points into, so it must outlive the use of pw_name. ERANGE
    // doubles it, from 4096 up to 1 << 20 bytes.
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
    // An unknown group gives err 0 with found null, so both are tested before gr_name is read.
    return NameAndNumber(err == 0 && found ? found->gr_name : nullptr, group);
}

bool InGroup(gid_t group)
{
    // Tested apart, since getgroups need not list the effective group.
    if (group == getegid())
        return true;
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<size_t>(count) : 0);
    const int got = count > 0 ? getgroups(count, groups.data()) : 0;
    // A failed getgroups returns -1; max turns that into an empty range, hence false.
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) != groups.begin() + std::max(got, 0);
}

}  // namespace platform
