// The shared value lists: item counts, the texts at the edges of each scale step, and codes that match the items.
#include "resources/ValueLists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One expected item of a list: a case names only the positions worth pinning, and ExpectList
// checks the rest for count and uniqueness.
struct Spot {
    size_t index;
    const char* text;
    long code;
};

// Texts differ from item to item unless the list mixes units (the time bytes show 10 s and 10 min alike).
void ExpectList(const char* name, const resources::ValueList& list, size_t count, std::initializer_list<Spot> spots,
                bool distinctTexts = true)
{
    // The count checks come first because the loops below index both vectors up to count. A failed
    // ASSERT leaves only this helper, so the calling test still goes on to its next list.
    ASSERT_EQ(list.items.size(), count) << name;
    ASSERT_EQ(list.codes.size(), count) << name;
    for (const Spot& s : spots) {
        // A position beyond the list is reported here instead of being read out of bounds.
        ASSERT_LT(s.index, count) << name;
        EXPECT_EQ(list.items[s.index], s.text) << name << " item " << s.index;
        EXPECT_EQ(list.codes[s.index], s.code) << name << " item " << s.index;
    }
    // With j below i, each pair is compared once and no item is compared with itself.
    for (size_t i = 0; i < count; ++i)
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(list.codes[i], list.codes[j]) << name << ": items " << j << " and " << i << " share a code";
            // With distinctTexts false the condition holds at once, so repeated texts pass while
            // repeated codes still fail above.
            EXPECT_TRUE(!distinctTexts || list.items[i] != list.items[j]) << name << ": items " << j << " and " << i << " read alike";
        }
}

TEST(ValueListsTest, ListsHoldTheTemplatesItemsWithTheirStoredCodes)
{
    // The code is a signed step stored as one byte, and the items run from step -128 to 127, so
    // the position is the step plus 128. Item 13 is step -115, stored as 256 - 115 = 141. Steps up
    // to 99 are tenths, 100 to 115 are whole numbers from 10 to 25, and from there each step adds
    // 5: step 127 gives 25 + 12 * 5 = 85.
    ExpectList("difference", resources::DifferenceList(), 256,
               {{0, "- 90", 128}, {13, "- 25", 141}, {14, "- 24", 142}, {28, "- 10", 156}, {29, "- 9.9", 157},
                {127, "- 0.1", 255}, {128, "  0.0", 0}, {129, "  0.1", 1}, {227, "  9.9", 99}, {228, "  10", 100},
                {243, "  25", 115}, {244, "  30", 116}, {255, "  85", 127}});
    // Steps -125 to 127 make 253 items; the first is stored as 256 - 125 = 131.
    ExpectList("mixer difference", resources::DifferenceList(-125, 127), 253, {{0, "- 75", 131}, {252, "  85", 127}});
    // The argument is the first code, not the first position: codes 5 to 115 make 111 items, so
    // code 99 stands at position 94.
    ExpectList("hysteresis from 0.5 K", resources::HysteresisList(5), 111,
               {{0, "  0.5", 5}, {94, "  9.9", 99}, {95, "  10", 100}, {110, "  25", 115}});
    ExpectList("hysteresis from 0.1 K", resources::HysteresisList(1), 115, {{0, "  0.1", 1}, {114, "  25", 115}});
    // The code counts ten-minute steps from midnight: 42 * 10 minutes is 07.00, and 143 is the
    // last step of the day.
    ExpectList("times of day", resources::TimeOfDayList(), 144,
               {{0, "00.00", 0}, {1, "00.10", 1}, {42, "07.00", 42}, {143, "23.50", 143}});
    // Codes 10 and 107 both read "  10", hence the false at the end.
    ExpectList("time bytes", resources::TimeByteList(127), 128,
               {{0, "    0", 0}, {90, "  90", 90}, {91, "2.0", 91}, {92, "2.5", 92}, {106, "9.5", 106},
                {107, "  10", 107}, {127, "  30", 127}},
               false);
    ExpectList("time bytes up to 48 hours", resources::TimeByteList(251), 252,
               {{156, "  59", 156}, {157, "1.0", 157}, {158, "1.5", 158}, {191, "18.0", 191}, {251, "48.0", 251}},
               false);
    // The argument goes in front of every text; the codes stay the same.
    ExpectList("times of day after a blank", resources::TimeOfDayList(" "), 144,
               {{0, " 00.00", 0}, {143, " 23.50", 143}});
    ExpectList("minutes", resources::NumberList(0, 120), 121, {{0, "    0", 0}, {120, "120", 120}});
    // The third argument is the number of blanks before one digit. Each further digit takes two
    // away, down to none: three blanks for 9, one for 10, none for 100.
    ExpectList("window setpoints", resources::NumberList(0, 90, 3), 91,
               {{0, "   0", 0}, {9, "   9", 9}, {10, " 10", 10}, {90, " 90", 90}});
    ExpectList("windows per program", resources::NumberList(1, 3, 2), 3, {{0, "  1", 1}, {2, "  3", 3}});
    ExpectList("narrow three digits", resources::NumberList(100, 100, 3), 1, {{0, "100", 100}});
    ExpectList("percent", resources::PercentList(), 101, {{100, "100", 100}});
    ExpectList("on/off", resources::OnOffList(), 2, {{0, "OFF", 0}, {1, "ON", 1}});
}

// A time byte at the edges of each step of its scale, as every list layout shows it, with the unit label beside a
// list and the documentation's text: seconds 0..90, half minutes 91..106, minutes 107..156, half hours from 157.
TEST(ValueListsTest, TimeBytesReadAlikeInEveryLayoutAtTheEdgesOfEachStep)
{
    using resources::TimeByteNumber;
    // The rows stand on both sides of each unit change (90/91, 106/107, 156/157) and of each
    // change in digits (9/10, 174/175), where an error of one would show.
    const struct {
        int value;
        const char* bare;     // no blanks (the timer)
        const char* columns;  // the default: whole numbers right-aligned, decimals not
        const char* padded;   // both right-aligned (the analog function, the profile's clock)
        const char* narrow;   // three blanks before one digit (the time switch)
        const char* unit;
        const char* text;
    } cases[] = {
        {0, "0", "    0", "    0", "   0", "Sec", "0 sec"},
        {9, "9", "    9", "    9", "   9", "Sec", "9 sec"},
        {10, "10", "  10", "  10", " 10", "Sec", "10 sec"},
        {90, "90", "  90", "  90", " 90", "Sec", "90 sec"},
        {91, "2.0", "2.0", "    2.0", "   2.0", "Min", "2.0 min"},
        {92, "2.5", "2.5", "    2.5", "   2.5", "Min", "2.5 min"},
        {105, "9.0", "9.0", "    9.0", "   9.0", "Min", "9.0 min"},
        {106, "9.5", "9.5", "    9.5", "   9.5", "Min", "9.5 min"},
        {107, "10", "  10", "  10", " 10", "Min", "10 min"},
        {156, "59", "  59", "  59", " 59", "Min", "59 min"},
        {157, "1.0", "1.0", "    1.0", "   1.0", "Ore", "1.0 ore"},
        {158, "1.5", "1.5", "    1.5", "   1.5", "Ore", "1.5 ore"},
        {174, "9.5", "9.5", "    9.5", "   9.5", "Ore", "9.5 ore"},
        {175, "10.0", "10.0", "  10.0", " 10.0", "Ore", "10.0 ore"},
        {202, "23.5", "23.5", "  23.5", " 23.5", "Ore", "23.5 ore"},
        {251, "48.0", "48.0", "  48.0", " 48.0", "Ore", "48.0 ore"},
        {255, "50.0", "50.0", "  50.0", " 50.0", "Ore", "50.0 ore"},
    };
    const resources::ValueList list = resources::TimeByteList(255);
    // This list starts at 1, so value v stands at position v - 1.
    const resources::ValueList fromOne = resources::TimeByteList(1, 255, {.wholeBlanks = 4, .halfBlanks = 4});
    ASSERT_EQ(list.items.size(), 256u);
    ASSERT_EQ(fromOne.items.size(), 255u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TimeByteNumber(c.value, {.wholeBlanks = 0, .halfBlanks = 0}), c.bare);
        EXPECT_EQ(TimeByteNumber(c.value), c.columns);
        // Blanks are counted by the digits before the decimal point: 9.5 gets four, 10.0 gets two.
        EXPECT_EQ(TimeByteNumber(c.value, {.wholeBlanks = 4, .halfBlanks = 4}), c.padded);
        EXPECT_EQ(TimeByteNumber(c.value, {.wholeBlanks = 3, .halfBlanks = 3}), c.narrow);
        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(resources::TimeByteUnit(c.value), c.unit);
        EXPECT_EQ(resources::TimeByteText(c.value), c.text);
        EXPECT_EQ(list.items[static_cast<size_t>(c.value)], c.columns);
        EXPECT_EQ(list.codes[static_cast<size_t>(c.value)], c.value);
        // Value 0 has no item in this list, and 0 - 1 cast to size_t would index far beyond its
        // end.
        if (c.value >= 1) {
            EXPECT_EQ(fromOne.items[static_cast<size_t>(c.value - 1)], c.padded);
            EXPECT_EQ(fromOne.codes[static_cast<size_t>(c.value - 1)], c.value);
        }
    }
}

}  // namespace
