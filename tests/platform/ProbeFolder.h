// A folder of a platform test's own, in which the platform names its temporaries ".probe-...": the files of a case by
// their names in it, and the folder opened for the calls that take one.
#pragma once

#include "platform/ApplicationNames.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

class ProbeFolderTest : public ::testing::Test {
public:
    // The path of a file of the test's folder, for the cases' own calls.
    std::string Path(const char* name) const { return (m_dir / name).string(); }

protected:
    // The folder is named after prefix and the test's process.
    explicit ProbeFolderTest(const char* prefix) : m_prefix(prefix) {}

    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / (m_prefix + std::to_string(getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        platform::SetApplicationNames({"PROBE_HOME", "", "", ".probe-"});
        m_folder = open(m_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(m_folder, 0);
    }
    void TearDown() override
    {
        close(m_folder);
        platform::SetApplicationNames({});
        std::filesystem::remove_all(m_dir);
    }
    void Write(const char* name, const std::string& bytes) const
    {
        ASSERT_TRUE(platform::WriteFileAtomically(Path(name).c_str(), bytes));
    }
    std::string Read(const char* name) const
    {
        std::string bytes;
        platform::ReadWholeFile(Path(name).c_str(), bytes);
        return bytes;
    }
    bool Exists(const char* name) const
    {
        struct stat st {};
        return lstat(Path(name).c_str(), &st) == 0;
    }
    // The names of the temporaries left in the folder.
    std::vector<std::string> Temporaries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            if (entry.path().filename().string().rfind(".probe-", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }

    std::filesystem::path m_dir;
    int m_folder = -1;

private:
    std::string m_prefix;
};
