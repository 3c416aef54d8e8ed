// The users and groups of the machine the tests run on: a number that no user or group has, and how a line of the
// program names a user there. Expected texts are taken from the databases, so that a test holds whatever
// users, groups and names the machine has.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/types.h>

namespace testsupport {

// A number from the first one given on that neither the user database nor the group database lists, looked for at
// run time: a test that needs a user or group without a name takes it (a second one starts after the first).
inline unsigned NamelessId(unsigned first = 47100)
{
    unsigned id = first;
    while (getpwuid(static_cast<uid_t>(id)) || getgrgid(static_cast<gid_t>(id)))
        ++id;
    return id;
}

// "name (number)" when the user database names the user, else the number alone.
inline std::string UserText(uid_t user)
{
    const passwd* entry = getpwuid(user);
    return entry && entry->pw_name && *entry->pw_name ? std::string(entry->pw_name) + " (" + std::to_string(user) + ")"
                                                      : std::to_string(user);
}

}  // namespace testsupport
