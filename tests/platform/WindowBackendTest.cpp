// Starting the window backend: the work a caller starts beside the backend's start.
#include "platform/WindowBackend.h"

#include <gtest/gtest.h>

namespace {

// The work runs exactly once per call, before the call returns, also where no backend starts (this program names
// none) and where the start was tried before; nothing is left over for a backend that would report its libraries
// loaded later.
TEST(WindowBackendTest, WorkBesideTheStartRunsOnceAlsoWithoutABackend)
{
    int runs = 0;
    EXPECT_EQ(platform::EnsureWindowBackend([&runs] { ++runs; }), nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(platform::EnsureWindowBackend([&runs] { ++runs; }), nullptr);
    EXPECT_EQ(runs, 2);
    platform::ToolkitLibrariesLoaded();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(platform::EnsureWindowBackend(), nullptr);
    EXPECT_EQ(runs, 2);
}

}  // namespace
