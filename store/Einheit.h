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

// The unit code a record stores. The records of the analog and the profile function hold it as this type; a form
// or the documentation that reads the comparison's wider field turns its code into one with EinheitOf.
enum class Einheit : BYTE {
    Ohne = 0,         // "Senza Dim."
    Temperatur = 1,   // "Temperat."
    Strahlung = 2,    // "Irrad.Sol."
    Zeit = 3,         // "Tempo"
    Impulse = 4,      // "Num.Imp"
    Kwh = 5,          // "Qt Cal KWH"
    Mwh = 6,          // "Qt Cal MWH"
    Leistung = 7,     // "Prestaz."
    Durchfluss = 8,   // "Flusso"
    Wind = 9,         // "Velo.Vento"
    Feuchte = 10,     // "Umidita"
    Druck = 11,       // "Pressione"
};
static_assert(static_cast<BYTE>(Einheit::Temperatur) == 1 && static_cast<BYTE>(Einheit::Leistung) == 7 &&
              static_cast<BYTE>(Einheit::Druck) == 11);

// The code a record stores for unit u.
constexpr BYTE EinheitCode(Einheit u)
{
    return static_cast<BYTE>(u);
}
// The unit a stored code names (a field read through record::ReadField).
constexpr Einheit EinheitOf(long code)
{
    return static_cast<Einheit>(code);
}

namespace record {

// The units in code order; the analog function, the profile function and the comparison offer the first 3, 8 and
// 12.
inline constexpr BYTE kEinheitCodes[] = {
    EinheitCode(Einheit::Ohne),     EinheitCode(Einheit::Temperatur), EinheitCode(Einheit::Strahlung),
    EinheitCode(Einheit::Zeit),     EinheitCode(Einheit::Impulse),    EinheitCode(Einheit::Kwh),
    EinheitCode(Einheit::Mwh),      EinheitCode(Einheit::Leistung),   EinheitCode(Einheit::Durchfluss),
    EinheitCode(Einheit::Wind),     EinheitCode(Einheit::Feuchte),    EinheitCode(Einheit::Druck),
};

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

// The unit of a value in unit u.
constexpr const Unit& EinheitUnit(Einheit u)
{
    return kEinheitUnits[EinheitCode(u)];
}

// The unit of a difference of two values in unit u: kelvins for temperatures, else the unit itself.
constexpr const Unit& EinheitDifferenceUnit(Einheit u)
{
    return u == Einheit::Temperatur ? unit::kKelvin : EinheitUnit(u);
}

// The unit field of a record that offers the first n units: codes and words of the one list; outside it becomes a
// temperature.
constexpr FieldInfo UnitList(FieldRef f, std::size_t n)
{
    return Listed(f, std::span(kEinheitCodes).first(n), std::span(ui::kQuantities).first(n),
                  EinheitCode(Einheit::Temperatur), Repair::Range);
}

}  // namespace record
