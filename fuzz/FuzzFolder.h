// A private temporary folder, with its folder "para", that a fuzz target makes its current directory once, as the
// program does with its program directory; it is removed when the fuzzer ends. The files a target writes for its
// reader go there, so no run leaves anything behind.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline void EnterFuzzFolder(const char* name)
{
    static std::string folder;
    if (!folder.empty())
        return;
    folder = (std::filesystem::temp_directory_path() / ("morv-fuzz-" + std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0)
        std::abort();
    std::error_code made;
    std::filesystem::create_directory("para", made);
    if (made)
        std::abort();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
}
