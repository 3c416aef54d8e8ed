// The per-user runtime folder: where every object of this user that other processes meet lives (mutex lock files,
// the sockets of DDE services, of published window titles and of the window channel).
//
// The folder is "$XDG_RUNTIME_DIR/win32-objects" when XDG_RUNTIME_DIR names a folder of this user that nobody else
// can enter (mode 0700), else the fallback "${TMPDIR:-/tmp}/win32-objects-<uid>". A folder is used only after it was
// verified, on the folder opened without following a link, to be a real folder that belongs to this user, has mode
// 0700 and whose access control list lets no one else in (platform/FolderOwnership.h); one that fails (for
// example a fallback that another user created first) is refused with one line on standard error that says why and
// what to do, and the calls that need it fail. An XDG_RUNTIME_DIR that is not private is passed over with a line
// too. Since nobody else can enter the folder, nobody else can take a name in it, and a process given a runtime
// folder of its own (a test) meets no other process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RuntimeFolderCheck {
    std::string path;   // the verified folder, or "" when refused
    std::string error;  // why it was refused: "the runtime folder F belongs to user bob (1002), not to ..."
    std::string step;   // what makes the refused folder usable ("narrow it (chmod 700 F)"); empty: none but another
    // A non-private XDG_RUNTIME_DIR passed over for the fallback: which, why, and what to do; empty when none was.
    std::string passedOver;
    // Its values in the line (platform/UserLines.h) that tells it.
    std::vector<std::string> passedOverValues;
};

// Finds, creates when missing, and verifies the folder. Nothing is written to standard error.
RuntimeFolderCheck CheckRuntimeFolder();

// The verified folder, or "" when refused; the reason and what to do are written to standard error once per
// distinct reason, and so is a non-private XDG_RUNTIME_DIR that was passed over.
std::string RuntimeFolder();

// A file name for any object name: letters, digits, '.', '-' and '_' stay, every other byte becomes %XX; a name
// that would be empty, hidden or longer than maxLength bytes becomes "#" and a stable 64-bit hash of it.
std::string RuntimeFileStem(std::string_view name, size_t maxLength = 200);

}  // namespace platform
