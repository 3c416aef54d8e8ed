// Users and groups as the lines on standard error name them: by name and number, "alice (1002)", so that a person
// finds them in `ls -l` (names) and in `ls -n` or an access control list (numbers) alike.
#pragma once

#include <string>
#include <sys/types.h>

namespace platform {

// "name (number)", or the number alone when the user database has no name for it (or cannot be read).
std::string UserNamed(uid_t user);
// The same for a group, from the group database.
std::string GroupNamed(gid_t group);
// Whether this user's process is in the group, as its own or as one of its others.
bool InGroup(gid_t group);

}  // namespace platform
