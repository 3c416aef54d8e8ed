// Copies between two paths for the platform tests, through the program's one copy function.
#pragma once

#include "platform/Win32File.h"

#include <fcntl.h>

namespace copypaths {

inline BOOL CopyPath(const char* from, const char* to, platform::CopyOptions options = {})
{
    return platform::CopyWholeFile({-1, AT_FDCWD, from}, AT_FDCWD, to, options);
}

inline platform::CopyOptions Keeping(platform::CopyKeeps keeps, bool sync = true)
{
    platform::CopyOptions options;
    options.keeps = keeps;
    options.sync = sync;
    return options;
}

}  // namespace copypaths
