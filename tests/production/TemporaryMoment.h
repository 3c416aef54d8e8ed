// The production tests link an openat(2) of their own in place of the C library's: the call itself, and, while a test
// has set one, an action at the moment a temporary is made (an openat that creates a file only where none stands), as
// another program that renames a file in between would.
#pragma once

#include <functional>

namespace temporarymoment {

// Run before every openat that creates a file exclusively (O_CREAT | O_EXCL), with its folder and name, until Reset.
void Set(std::function<void(int folder, const char* name)> beforeMaking);
void Reset();

}  // namespace temporarymoment
