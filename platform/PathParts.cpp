// A file's path taken apart at its last separator.
#include "platform/PathParts.h"

namespace platform {

namespace {

// The place of the last separator, npos for a bare name.
size_t LastSeparator(std::string_view path, const char* separators)
{
    return path.find_last_of(separators);
}

}  // namespace

size_t NameStart(std::string_view path, const char* separators)
{
    const size_t at = LastSeparator(path, separators);
    return at == std::string_view::npos ? 0 : at + 1;
}

CString FolderOf(const CString& path)
{
    const size_t at = LastSeparator(path.str(), kAnySeparator);
    return at == std::string_view::npos ? CString() : CString(path.str().substr(0, at));
}

CString FileNameOf(const CString& path)
{
    return CString(path.str().substr(NameStart(path.str())));
}

std::string FolderToOpen(std::string_view path, const char* separators)
{
    const size_t at = LastSeparator(path, separators);
    return at == std::string_view::npos ? std::string(".")
        : at == 0                       ? std::string("/")
                                        : std::string(path.substr(0, at));
}

}  // namespace platform
