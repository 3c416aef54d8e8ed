// The factor of the tests' deadlines: one set where the tests are run from wins over the one the build configured; a
// text that is not a number is told apart from a factor.
#include "TimeScale.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeScaleTest, TheFactorSetWhereTheTestsRunWinsAndATextIsNoFactor)
{
    const struct {
        const char* name;
        const char* set;
        const char* configured;
        double factor;
    } cases[] = {
        {"set and configured", "4", "2.5", 4.0},
        {"set below the configured one", "1.5", "3", 1.5},
        {"configured only", nullptr, "2.5", 2.5},
        {"set empty", "", "3", 3.0},
        {"set only", "6", nullptr, 6.0},
        {"neither", nullptr, nullptr, 1.0},
        {"below 1", "0.5", nullptr, 1.0},
        {"no number", "fast", "2", -1.0},
        {"a comma", "3,5", "2", -1.0},
        {"a point without digits", "3.", nullptr, -1.0},
        {"configured no number", nullptr, "abc", -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(testsupport::ChosenTimeScale(c.set, c.configured), c.factor);
    }
}

}  // namespace
