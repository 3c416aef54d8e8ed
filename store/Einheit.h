// The units in which analog functions, comparisons and profile functions read their values: one list, of which the
// analog function uses the first 3, the profile function the first 8 and the comparison all 12.
#pragma once

#include "platform/Types.h"
#include "resources/Units.h"
#include "resources/ValueWords.h"
#include "store/FieldInfo.h"
#include "store/FieldUnits.h"

#include <cstddef>
#include <iterator>
#include <span>

enum Einheit : BYTE {
    kEinheitOhne = 0,            // "Senza Dim."
    kEinheitTemperatur = 1,      // "Temperat."
    kEinheitStrahlung = 2,       // "Irrad.Sol."
    kEinheitZeit = 3,            // "Tempo"
    kEinheitImpulse = 4,         // "Num.Imp"
    kEinheitKwh = 5,             // "Qt Cal KWH"
    kEinheitMwh = 6,             // "Qt Cal MWH"
    kEinheitLeistung = 7,        // "Prestaz."
    kEinheitDurchfluss = 8,      // "Flusso"
    kEinheitWind = 9,            // "Velo.Vento"
    kEinheitFeuchte = 10,        // "Umidita"
    kEinheitDruck = 11,          // "Pressione"
};
static_assert(kEinheitOhne == 0 && kEinheitTemperatur == 1 && kEinheitStrahlung == 2 && kEinheitLeistung == 7 &&
              kEinheitFeuchte == 10 && kEinheitDruck == 11);

namespace record {

// The units in code order; the analog function, the profile function and the comparison offer the first 3, 8 and
// 12.
inline constexpr BYTE kEinheitCodes[] = {kEinheitOhne,  kEinheitTemperatur, kEinheitStrahlung, kEinheitZeit,
                                         kEinheitImpulse, kEinheitKwh,     kEinheitMwh,       kEinheitLeistung,
                                         kEinheitDurchfluss, kEinheitWind, kEinheitFeuchte,   kEinheitDruck};

// The unit of each code, in code order: the text the forms show after a value in it and the pattern the
// documentation writes a whole value in it with.
inline constexpr Unit kEinheitUnits[] = {
    {ui::kQuantityUnits[0], "%ld"},      {ui::kQuantityUnits[1], unit::kDegreesPattern.data()},
    {ui::kQuantityUnits[2], "%ld W/m²"}, {ui::kQuantityUnits[3], "%ld ore"},
    {ui::kQuantityUnits[4], "%ld imp"},  {ui::kQuantityUnits[5], "%ld kWh"},
    {ui::kQuantityUnits[6], "%ld MWh"},  {ui::kQuantityUnits[7], "%ld kW"},
    {ui::kQuantityUnits[8], "%ld l/h"},  {ui::kQuantityUnits[9], "%ld km/h"},
    {ui::kQuantityUnits[10], "%ld %%"},  {ui::kQuantityUnits[11], "%ld bar"},
};
static_assert(std::size(kEinheitUnits) == std::size(kEinheitCodes) &&
              std::size(ui::kQuantityUnits) == std::size(kEinheitCodes));

// The unit of a difference of two values in the unit of code: kelvins for temperatures, else the unit itself.
constexpr const Unit& EinheitDifferenceUnit(long code)
{
    return code == kEinheitTemperatur ? unit::kKelvin : kEinheitUnits[code];
}

// The unit field of a record that offers the first n units: codes and words of the one list; outside it becomes a
// temperature.
constexpr FieldInfo UnitList(FieldRef f, std::size_t n)
{
    return Listed(f, std::span(kEinheitCodes).first(n), std::span(ui::kQuantities).first(n), kEinheitTemperatur,
                  Repair::Range);
}

}  // namespace record
