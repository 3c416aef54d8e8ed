// A temporary program directory a benchmark runs in: made and entered when it is constructed, optionally with the
// large sample drawing's exchange files in "para"; the store's files released, left and removed when it ends.
#pragma once

#include "store/CParaDaten.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

class BenchFolder {
public:
    enum class Drawing { None, Large };

    BenchFolder(const std::string& name, Drawing drawing)
    {
        namespace fs = std::filesystem;
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
        fs::create_directories(m_folder / "para");
        if (drawing == Drawing::Large)
            for (const auto& file : fs::directory_iterator(fs::path(MORV_SOURCE_DIR) / "tests/data/drawing/gross"))
                fs::copy_file(file.path(), m_folder / "para" / file.path().filename());
        fs::current_path(m_folder);
    }
    ~BenchFolder()
    {
        CParaDaten::ReleaseFiles();
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_folder;
};

}  // namespace bench
