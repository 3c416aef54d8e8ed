// Modules loaded one after the other from checked descriptors: each load gives the module asked for, and the file
// checked is the one loaded.
#include "CallMoments.h"

#include "platform/ModuleLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using NameEntry = const char* (*)();

// A folder only this user can write, as the loader requires of a module's folder, holding the probe modules as
// "<name>.so"; removed with the test.
class ModuleFolder {
public:
    ModuleFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "morv-modules-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ModuleFolder()
    {
        if (!m_path.empty())
            fs::remove_all(m_path);
    }
    ModuleFolder(const ModuleFolder&) = delete;
    ModuleFolder& operator=(const ModuleFolder&) = delete;
    const fs::path& Path() const { return m_path; }
    void Put(const char* built, const std::string& name) const
    {
        const fs::path copy = m_path / (name + ".so");
        fs::copy_file(built, copy, fs::copy_options::overwrite_existing);
        fs::permissions(
            copy, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }

private:
    fs::path m_path;
};

TEST(ModuleLoaderTest, EachModuleLoadedAfterAnotherIsItself)
{
    // A folder only this user can write, as the loader requires of a module's folder.
    std::string pattern = (fs::temp_directory_path() / "morv-modules-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const std::shared_ptr<void> removed(nullptr, [&folder](void*) { fs::remove_all(folder); });
    const struct {
        const char* built;
        const char* name;
    } modules[] = {{PROBE_MODULE_FIRST, "first"}, {PROBE_MODULE_SECOND, "second"}, {PROBE_MODULE_THIRD, "third"}};
    for (const auto& module : modules) {
        const fs::path copy = folder / (std::string(module.name) + ".so");
        fs::copy_file(module.built, copy);
        fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
    }
    // Loaded in turn, each after the one before is done: the program loads its window backend and its XML import so.
    for (const auto& module : modules) {
        SCOPED_TRACE(module.name);
        const platform::ModuleLoad load =
            platform::LoadModule(folder.string(), std::string(module.name) + ".so", RTLD_NOW | RTLD_LOCAL, "probe");
        ASSERT_NE(load.handle, nullptr) << load.failure;
        const auto name = reinterpret_cast<NameEntry>(dlsym(load.handle, "probe_module_name"));
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name(), module.name);
    }
}

// Another program that renames its own module over the one checked, between the check and the load, changes nothing:
// the module loaded is the file that was checked, whatever stands at its path by then.
TEST(ModuleLoaderTest, TheModuleLoadedIsTheFileCheckedWhateverStandsAtItsPathByThen)
{
    const ModuleFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // A name of its own, never loaded before in this process, so that the loader knows no module by it.
    folder.Put(PROBE_MODULE_THIRD, "checked");
    folder.Put(PROBE_MODULE_SECOND, "others");
    const std::string checked = (folder.Path() / "checked.so").string();
    bool swapped = false;
    moments::Behaviour behaviour;
    behaviour.beforeLoad = [&](const char*) {
        swapped = swapped || std::rename((folder.Path() / "others.so").c_str(), checked.c_str()) == 0;
    };
    moments::Set(behaviour);
    const platform::ModuleLoad load =
        platform::LoadModule(folder.Path().string(), "checked.so", RTLD_NOW | RTLD_LOCAL, "probe");
    moments::Reset();
    ASSERT_TRUE(swapped) << "the other module was renamed over the one checked right before the load";
    ASSERT_NE(load.handle, nullptr) << load.failure;
    const auto name = reinterpret_cast<NameEntry>(dlsym(load.handle, "probe_module_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name(), "third") << "the module loaded is the one renamed over the file checked";
}

}  // namespace
