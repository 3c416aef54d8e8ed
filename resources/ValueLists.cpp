// The shared value lists of the dialog templates.
#include "resources/ValueLists.h"

#include "resources/Units.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace resources {

namespace {

// Magnitude of a difference code in tenths of a kelvin: 0.1 K steps up to 9.9 K, 1 K steps to 25 K, then 5 K steps.
int DifferenceMagnitudeTenths(int v)
{
    const int m = std::abs(v);
    if (m <= 99)
        return m;
    if (m <= 115)
        return (m - 90) * 10;
    return (30 + 5 * (m - 116)) * 10;
}

// A whole number's digits. The lists are built when the program starts (the forms' tables hold them), several
// thousand items, so they are written directly rather than through the C-locale printf, which costs most of the
// start of a run that shows no form; digits do not depend on a locale.
std::string Digits(long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Two digits, with a leading zero below 10.
std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + Digits(value);
}

// A decimal with one digit after the point, as "%d.%d" writes it.
CString OneDecimal(int whole, int tenth)
{
    return CString((Digits(whole) + '.' + Digits(tenth)).c_str());
}

// Tenths of a kelvin as a list shows them: one decimal below 10 K, whole kelvins from 10 K on.
CString Kelvin(int tenths)
{
    if (tenths < 100)
        return OneDecimal(tenths / 10, tenths % 10);
    return CString(Digits(tenths / 10).c_str());
}

void Add(ValueList& list, CString text, long code)
{
    list.items.push_back(std::move(text));
    list.codes.push_back(code);
}

}  // namespace

CString PaddedNumber(long value, int oneDigitBlanks)
{
    const std::string digits = Digits(value);
    const int blanks = oneDigitBlanks - 2 * (static_cast<int>(digits.size()) - 1);
    return CString((std::string(static_cast<size_t>(blanks > 0 ? blanks : 0), ' ') + digits).c_str());
}

ValueList NumberList(long first, long last, int oneDigitBlanks)
{
    ValueList list;
    for (long v = first; v <= last; ++v)
        Add(list, PaddedNumber(v, oneDigitBlanks), v);
    return list;
}

std::vector<CString> AlignedNumbers(long first, long last, int width, long step)
{
    std::vector<CString> items;
    for (long v = first; v <= last; v += step) {
        CString item;
        item.Format("%*ld", width, v);
        items.push_back(item);
    }
    return items;
}

ValueList PercentList()
{
    return NumberList(0, 100);
}

CString DifferenceText(int code, const char* minus, const char* plus)
{
    return CString(code < 0 ? minus : plus) + Kelvin(DifferenceMagnitudeTenths(code));
}

ValueList DifferenceList(int first, int last)
{
    ValueList list;
    for (int v = first; v <= last; ++v)
        Add(list, DifferenceText(v, "- ", "  "), v & 0xFF);
    return list;
}

ValueList ScaledList(long first, long last, long scale, int oneDigitBlanks)
{
    ValueList list;
    for (long v = first; v <= last; ++v)
        Add(list, PaddedNumber(v * scale, oneDigitBlanks), v);
    return list;
}

ValueList HysteresisList(int first, int last)
{
    ValueList list;
    for (int c = first; c <= last; ++c)
        Add(list, CString("  ") + Kelvin(c <= 99 ? c : (c - 90) * 10), c);
    return list;
}

ValueList TimeOfDayList(const char* prefix)
{
    ValueList list;
    for (int v = 0; v <= 143; ++v)
        Add(list, CString((std::string(prefix) + TwoDigits(v / 6) + '.' + TwoDigits(v % 6 * 10)).c_str()), v);
    return list;
}

CString TimeByteNumber(int value, TimeColumns columns)
{
    const TimeByte t = DecodeTimeByte(value);
    if (!t.InHalves())
        return PaddedNumber(t.whole, columns.wholeBlanks);
    return PaddedNumber(t.whole, columns.halfBlanks) + (t.half ? ".5" : ".0");
}

ValueList TimeByteList(int first, int last, TimeColumns columns)
{
    ValueList list;
    for (int v = first; v <= last && v <= 255; ++v)
        Add(list, TimeByteNumber(v, columns), v);
    return list;
}

ValueList TimeByteList(int last, TimeColumns columns)
{
    return TimeByteList(0, last, columns);
}

const char* TimeByteUnit(long value)
{
    switch (DecodeTimeByte(static_cast<int>(value)).step) {
    case TimeByte::Step::Seconds: return ui::kUnitSeconds;
    case TimeByte::Step::HalfMinutes:
    case TimeByte::Step::Minutes: return ui::kUnitMinutes;
    case TimeByte::Step::HalfHours: break;
    }
    return ui::kUnitHours;
}

CString TimeByteText(int value, const char* halfMinuteUnit)
{
    const TimeByte t = DecodeTimeByte(value);
    const double halves = t.whole + (t.half ? 0.5 : 0.0);
    CString text;
    switch (t.step) {
    case TimeByte::Step::Seconds: text.Format(ui::kTimeoutSeconds, t.whole); break;
    case TimeByte::Step::HalfMinutes: text.Format(ui::kTimeoutHalfMinutes, halves, halfMinuteUnit); break;
    case TimeByte::Step::Minutes: text.Format(ui::kTimeoutMinutes, t.whole); break;
    case TimeByte::Step::HalfHours: text.Format(ui::kTimeoutHours, halves); break;
    }
    return text;
}

ValueList OnOffList()
{
    ValueList list;
    Add(list, "OFF", 0);
    Add(list, "ON", 1);
    return list;
}

}  // namespace resources
