// The output form's time lists: the items of time bytes 0..127 and the unit beside them, which names every value
// past the seconds in minutes (a stored value of hours included).
#include "forms/plant/PlantTemplates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OutputTimesTest, ItemsAlignAndTheUnitNamesSecondsOrMinutes)
{
    const struct {
        int value;
        const char* item;  // null: beyond the list
        const char* unit;
    } cases[] = {
        {0, "     0", "Sec"},  {9, "     9", "Sec"},   {10, "   10", "Sec"},  {90, "   90", "Sec"},
        {91, "  2.0", "Min"},  {92, "  2.5", "Min"},   {106, "  9.5", "Min"}, {107, "   10", "Min"},
        {127, "   30", "Min"}, {157, nullptr, "Min"}, {249, nullptr, "Min"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.item) {
            EXPECT_EQ(plant::TimeItem(c.value), c.item);
        }
        EXPECT_EQ(std::string(plant::TimeUnit(c.value)), c.unit);
    }
}

}  // namespace
