// Golden files: a test compares what the program writes with a file of the repository. With MORV_UPDATE_GOLDEN=1 in
// the environment the test writes what the program wrote over the file instead, for a change that means to alter the
// output; the files' diff is then reviewed like code.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline bool UpdatingGoldens()
{
    const char* value = std::getenv("MORV_UPDATE_GOLDEN");
    return value && *value && std::string(value) != "0";
}

inline std::string ReadGolden(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteGolden(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The golden file's bytes to compare actual with; when updating, actual is written over the file first.
inline std::string Golden(const std::string& path, const std::string& actual)
{
    if (UpdatingGoldens())
        WriteGolden(path, actual);
    return ReadGolden(path);
}

}  // namespace testsupport
