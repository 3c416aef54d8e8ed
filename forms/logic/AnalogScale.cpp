// The scales of the analog function by unit.
#include "forms/logic/AnalogScale.h"

#include "platform/CLocale.h"
#include "resources/ValueLists.h"

#include <cstdlib>

namespace analog_scale {

namespace {

// Converts between the single bytes an analog record stores and the items of its combo boxes. Each
// scale has three matching parts: the list of items, the step from a stored byte to an item index,
// and the step back. All three must count from the same lowest value, so a changed range in a list
// needs the same change in both conversions. No state is kept between calls.
CString Text(const std::string& text)
{
    return CString(text);
}

// 0..250 right-aligned: six, four or two blanks before one, two or three digits.
CString Whole(int v)
{
    return resources::PaddedNumber(v, 6);
}

// -125..125: negatives by the magnitude's digits.
CString SignedWhole(int v)
{
    if (v >= 0)
        return Whole(v);
    return CString(" -") + resources::PaddedNumber(-v, 4);
}

// -50..200 degrees.
CString Degrees(int v)
{
    if (v < 0)
        return Text(platform::FormatC(v > -10 ? " -   %d" : " - %d", -v));
    return Text(platform::FormatC(v < 10 ? "     %d" : v < 100 ? "   %d" : "  %d", v));
}

// 0..200 as ten times the value, W/m².
CString Radiation(int v)
{
    return resources::PaddedNumber(10 * v, 6);
}

}  // namespace

std::vector<CString> ValueItems(Einheit unit, bool result)
{
    std::vector<CString> items;
    if (unit == Einheit::Ohne) {
        for (int v = result ? 0 : -125; v <= (result ? 250 : 125); ++v)
            items.push_back(result ? Whole(v) : SignedWhole(v));
    } else if (unit == Einheit::Temperatur) {
        for (int v = -50; v <= 200; ++v)
            items.push_back(Degrees(v));
    } else {
        for (int v = 0; v <= 200; ++v)
            items.push_back(Radiation(v));
    }
    return items;
}

int ValueIndex(Einheit unit, BYTE value, bool result)
{
    // Without dimension, byte 131 of an input is -125 as a signed char and gives index 0; the same
    // byte of a result is item 131.
    if (unit == Einheit::Ohne)
        return result ? value : static_cast<signed char>(value) + 125;
    if (unit == Einheit::Temperatur)
        return value >= 201 ? value - 206 : value + 50;  // 206..255 stand for -50..-1
    return value;
}

BYTE ValueOf(Einheit unit, int index, bool result)
{
    if (unit == Einheit::Ohne)
        return static_cast<BYTE>(result ? index : index - 125);
    // The cast wraps negatives to the top of the byte: index 0 is -50 degrees, stored as 206,
    // while index 50 is 0 and index 250 is 200.
    if (unit == Einheit::Temperatur)
        return static_cast<BYTE>(index - 50);
    return static_cast<BYTE>(index);
}

std::vector<CString> OffsetItems(Einheit unit)
{
    std::vector<CString> items;
    if (unit == Einheit::Ohne) {
        for (int v = -125; v <= 125; ++v)
            items.push_back(SignedWhole(v));
    } else if (unit == Einheit::Temperatur) {
        for (int code = -127; code <= 127; ++code)
            items.push_back(resources::DifferenceText(code, " -", "  "));
    } else {
        for (int v = 0; v <= 200; ++v)
            items.push_back(Whole(v));
    }
    return items;
}

int OffsetIndex(Einheit unit, BYTE offset)
{
    // Byte 255 is an offset code of -1: index 124 without dimension, index 126 for a temperature.
    if (unit == Einheit::Ohne)
        return static_cast<signed char>(offset) + 125;
    if (unit == Einheit::Temperatur)
        return static_cast<signed char>(offset) + 127;
    return offset;
}

BYTE OffsetOf(Einheit unit, int index)
{
    return static_cast<BYTE>(unit == Einheit::Ohne ? index - 125 : unit == Einheit::Temperatur ? index - 127 : index);
}

}  // namespace analog_scale
