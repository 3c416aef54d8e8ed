// Modules loaded one after the other from checked descriptors: each load gives the module asked for.
#include "platform/ModuleLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using NameEntry = const char* (*)();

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

}  // namespace
