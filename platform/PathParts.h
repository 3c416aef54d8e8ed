// A file's path taken apart at its last separator. Paths the person, the drawing tool or a stored setting give may
// separate folders with "\\" as well as "/" (kAnySeparator); the system's own paths only with "/".
#pragma once

#include "platform/CString.h"

#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kAnySeparator = "/\\";
inline constexpr const char* kSlashOnly = "/";

// Where the last name of path begins: after its last separator, 0 for a bare name.
size_t NameStart(std::string_view path, const char* separators = kAnySeparator);
// The folder part of path without the separator: empty for a bare name and for a name at the root.
CString FolderOf(const CString& path);
// The last name of path.
CString FileNameOf(const CString& path);
// The folder that holds the file at path, as a name to open: "." for a bare name, "/" for a name at the root.
std::string FolderToOpen(std::string_view path, const char* separators = kAnySeparator);

}  // namespace platform
