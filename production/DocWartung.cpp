// The documentation rows of the heat meter, the maintenance function and the circulation.
#include "production/DocFunctions.h"
#include "production/DocTexts.h"
#include "resources/FormTexts.h"
#include "resources/HeatingTexts.h"
#include "resources/LogicTexts.h"
#include "resources/OverviewTexts.h"
#include "resources/SolarTexts.h"
#include "store/WMZParam.h"
#include "store/WartungsfuncParam.h"
#include "store/ZirkulationParam.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace doc {

namespace {

using record::FieldInfo;
using record::Scale;

// Copies four bytes out of the record in the machine's byte order. memcpy is used because the
// offset need not be aligned for a 32-bit read; the caller must make sure that offset + 4 still
// lies inside the record.
std::int32_t Word(const BYTE* record, unsigned offset)
{
    std::int32_t value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// Heat meter. The byte after the sources is the antifreeze share while both temperatures have a source (the meter
// then measures the heat itself), otherwise the plain factor the meter works with instead.

// The factor, or with both temperatures the frost-protection share in the row's unit.
constexpr const FieldInfo& kWmzFactor = *record::RowAt(record::kWmzFields, offsetof(WMZParam, factor));
// The fixed flow, stored in steps of 50 l/h.
constexpr const FieldInfo& kWmzFlow = *record::RowAt(record::kWmzFields, offsetof(WMZParam, flowRate.number));

// Hundredths with two decimals in the unit of the field's row.
CString HundredthsText(const BYTE* r, unsigned offset)
{
    // The row found is used at once, so the offset has to be that of a field listed in kWmzFields.
    const FieldInfo* row = record::FindField(record::kWmzFields, offset);
    CString text;
    // The division by 100.0 makes the argument a double, which the unit's pattern has to expect: a
    // stored 1234 is passed on as 12.34, a stored -50 as -0.5.
    text.Format(row->unit.pattern, Word(r, offset) / 100.0);
    return text;
}

// The factor, or the antifreeze share, the fixed flow and the calibration.
void HeatMeterSettings(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // One missing temperature source is enough to take the factor branch. It ends the whole block,
    // so neither the fixed flow nor the calibration is written for a meter that works with the
    // plain factor.
    CString value;
    if (QuellArtOf(record::ReadField(r, RECORD_FIELD(WMZParam, flowTemp.kind))) == QuellArt::Keine ||
        QuellArtOf(record::ReadField(r, RECORD_FIELD(WMZParam, returnTemp.kind))) == QuellArt::Keine) {
        value.Format("%ld", record::ReadStored(r, kWmzFactor));
        text.Separated(row.level, ui::kWmzFactor, value);
        return;
    }
    // Reads the same stored field as the factor above; only the label and the unit pattern turn it
    // into a share.
    value.Format(kWmzFactor.unit.pattern, record::ReadStored(r, kWmzFactor));
    text.Separated(row.level, ui::kWmzFrostProtection, value);
    // The fixed flow counts only while no flow source is set. The stored number is a step count,
    // so 3 is written as 150.
    if (QuellArtOf(record::ReadField(r, RECORD_FIELD(WMZParam, flowRate.kind))) == QuellArt::Keine) {
        value.Format(kWmzFlow.unit.pattern, record::ReadStored(r, kWmzFlow) * 50);
        text.Separated(row.level, ui::kWmzFlow, value);
    }
    text.Heading(row.level, "Calibr.:");
    // Everything below the calibration heading sits one level deeper than the row, and the values
    // of the two points one level deeper again.
    const int calibration = row.level + 1;
    if (!record::ReadField(r, RECORD_FIELD(WMZParam, calibrated))) {
        text.Heading(calibration, "non calibr.");
        return;
    }
    // One difference over the whole range, or the two points of the calibration.
    if (Word(r, offsetof(WMZParam, lowerDiff)) == Word(r, offsetof(WMZParam, upperDiff))) {
        // With equal differences the calibration temperatures are left out and one line is enough;
        // either field could supply the value. The test compares the raw stored words, so 50 and
        // 50 give a single 0.5, while 50 and 51 already go on to the two points.
        text.Separated(calibration, ui::kWmzCommonDiff, HundredthsText(r, offsetof(WMZParam, lowerDiff)));
        return;
    }
    // Two points: first both temperatures, then both differences. The labels for lower and upper
    // are the same in each pair, so only the heading above tells them apart.
    text.Heading(calibration, ui::kWmzCalibrationTemp);
    text.Separated(calibration + 1, ui::kWmzLower, HundredthsText(r, offsetof(WMZParam, lowerTemp)));
    text.Separated(calibration + 1, ui::kWmzUpper, HundredthsText(r, offsetof(WMZParam, upperTemp)));
    text.Heading(calibration, ui::kWmzDiff);
    text.Separated(calibration + 1, ui::kWmzLower, HundredthsText(r, offsetof(WMZParam, lowerDiff)));
    text.Separated(calibration + 1, ui::kWmzUpper, HundredthsText(r, offsetof(WMZParam, upperDiff)));
}

// Joins two separately stored parts of the reading, whole units from readingMwh and tenths from
// readingKwh, with a space between them. Each part is formatted with the pattern of its own field
// row.
CString HeatMeterReading(const DocText&, const BYTE* r)
{
    constexpr const record::Unit& mwh = record::RowAt(record::kWmzFields, offsetof(WMZParam, readingMwh))->unit;
    constexpr const record::Unit& kwh = record::RowAt(record::kWmzFields, offsetof(WMZParam, readingKwh))->unit;
    CString text;
    CString tenths;
    text.Format(mwh.pattern, static_cast<long>(Word(r, offsetof(WMZParam, readingMwh))));
    // The cast to unsigned keeps a word with its top bit set positive before the division. A
    // stored 1234 is passed to the pattern as 123.4.
    tenths.Format(kwh.pattern, static_cast<std::uint32_t>(Word(r, offsetof(WMZParam, readingKwh))) / 10.0);
    return text + " " + tenths;
}

// The flow input is the one temperature or flow row without Cond::Always; the fixed flow that
// replaces it comes from HeatMeterSettings. That function writes several lines of its own, which
// is why it stands in a LinesRow.
constexpr DocRow kWmzRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kWmzReleaseInput, offsetof(WMZParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kWmzFlowTempInput, offsetof(WMZParam, flowTemp), {Cond::Always}),
    SourceRow(DocRow::Analog, 1, ui::kWmzReturnTempInput, offsetof(WMZParam, returnTemp), {Cond::Always}),
    SourceRow(DocRow::Analog, 1, ui::kWmzFlowInput, offsetof(WMZParam, flowRate)),
    SourceRow(DocRow::Digital, 1, ui::kWmzResetInput, offsetof(WMZParam, reset), {Cond::Always}),
    LinesRow(0, HeatMeterSettings),
    CustomRow(0, ui::kWmzReading, HeatMeterReading),
};

// Maintenance function: the heating-circuit controllers it uses, by name.

void MaintenanceCircuits(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // The circuit list is read as single bytes, each one passed on to look up a name.
    const BYTE* circuits = r + offsetof(WartungsfuncParam, circuits);
    // The stored count may be larger than the array, so it is capped at the array's size. sizeof
    // serves as the number of entries only while each entry is one byte. A count of 0 writes no
    // names.
    const int count = std::min<int>(record::ReadField(r, RECORD_FIELD(WartungsfuncParam, circuitCount)),
                                    sizeof WartungsfuncParam::circuits);
    for (int i = 0; i < count; ++i)
        text.Heading(row.level, ParticipantName(text.Opt().file, circuits[i]));
}

// The participating circuits are written at level 2 because their heading stands at level 1. The
// names come from a LinesRow, as their number depends on the record.
constexpr DocRow kWartungsfuncRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kWartungSwitchInput, offsetof(WartungsfuncParam, externalSwitch), {Cond::Always}),
    HeadingRow(1, ui::kParticipatingFunctions),
    LinesRow(2, MaintenanceCircuits),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kWartungBurnerDemand, offsetof(WartungsfuncParam, burnerDemand)),
    SourceRow(DocRow::Speeds6, 1, ui::kWartungBurnerPower, offsetof(WartungsfuncParam, powerOutputs)),
    ValueRow(0, ui::kWartungRunTimeLabel,
             record::RowAt(record::kWartungsfuncFields, offsetof(WartungsfuncParam, runTime)), Fmt::Number),
    ValueRow(0, ui::kWartungPowerLabel,
             record::RowAt(record::kWartungsfuncFields, offsetof(WartungsfuncParam, burnerPower)), Fmt::Number),
};

// Circulation: the time programs in the time modes, the tapping pulse in the pulse modes, the mixing protection
// with a storage temperature.
constexpr unsigned kZkModeAt = offsetof(ZirkulationParam, mode);
// Dereferenced in a constant expression: if the field table had no row for the mode and RowAt gave
// null, the build would stop here instead of the program failing at run time.
constexpr const FieldInfo& kZkMode = *record::RowAt(record::kZirkulationFields, kZkModeAt);
// Holds for each mode value except 0, so a mode that combines time and pulse keeps the pulse rows
// too.
constexpr Cond kPulseModes{Cond::NonZero, kZkModeAt};
constexpr Cond kWithStore{Cond::NonZero, offsetof(ZirkulationParam, storeTemp)};

// The fixed set temperature, unless the time windows carry theirs in the time mode.
void CirculationSetpoint(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // With a source for the set temperature, the stored number is not a fixed value, and the
    // source row of the table already names the input.
    if (QuellArtOf(record::ReadField(r, RECORD_FIELD(ZirkulationParam, setpoint.kind))) != QuellArt::Keine)
        return;
    // Both conditions are needed: if the windows carry set temperatures but the mode is not the
    // time mode, the fixed value is still written.
    if (record::ReadField(r, RECORD_FIELD(ZirkulationParam, windowSetpoints)) &&
        record::ReadStored(r, kZkMode) == kZirkulationZeit)
        return;
    CString value;
    constexpr const FieldInfo* setpoint =
        record::RowAt(record::kZirkulationFields, offsetof(ZirkulationParam, setpoint.number));
    value.Format(record::UnitOf(*setpoint).pattern, record::ReadStored(r, *setpoint));
    text.Separated(row.level, ui::kZirkSetpoint, value);
}

// Hands the time programs to WriteZeitfenster unless none is in use or the mode is the pure pulse
// mode. The other modes keep their programs in the text.
void CirculationPrograms(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // This is the number of programs in use; the record's field of the same name, passed on below
    // by its offset, holds the programs themselves.
    const BYTE programs = record::ReadField(r, RECORD_FIELD(ZirkulationParam, programsInUse));
    if (programs == 0 || record::ReadStored(r, kZkMode) == kZirkulationPulse)
        return;
    // The flag for window set temperatures goes along here, which is the counterpart to
    // CirculationSetpoint leaving out the fixed value in the time mode.
    WriteZeitfenster(text, row.level, programs, record::ReadField(r, RECORD_FIELD(ZirkulationParam, windowsPerProgram)),
                     record::ReadField(r, RECORD_FIELD(ZirkulationParam, windowSetpoints)),
                     r + offsetof(ZirkulationParam, programs));
}

// When covers a single row, not a group. The heading and each value of the pulse and mixing groups
// therefore repeat the condition; a new row without it would appear under the preceding group when
// its own heading is hidden.
constexpr DocRow kZirkulationRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kZirkReleaseInput, offsetof(ZirkulationParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kZirkReturnInput, offsetof(ZirkulationParam, returnTemp)),
    SourceRow(DocRow::Analog, 1, ui::kAnfwHotWaterInput, offsetof(ZirkulationParam, hotWaterTemp), {Cond::Always}),
    SourceRow(DocRow::Analog, 1, ui::kZirkSetpointInput, offsetof(ZirkulationParam, setpoint)),
    SourceRow(DocRow::Analog, 1, ui::kZirkStoreInput, offsetof(ZirkulationParam, storeTemp), {Cond::Always}),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kZirkOutput, offsetof(ZirkulationParam, outputs)),
    ListRow(0, ui::kZirkModeLabel, &kZkMode, Fmt::Enum),
    HeadingRow(0, ui::kZirkReturnGroup),
    LinesRow(1, CirculationSetpoint),
    LinesRow(1, CirculationPrograms),
    ValueRow(1, ui::kDiffOn, record::RowAt(record::kZirkulationFields, offsetof(ZirkulationParam, diffOn)),
             Fmt::Scaled),
    ValueRow(1, ui::kDiffOff, record::RowAt(record::kZirkulationFields, offsetof(ZirkulationParam, diffOff)),
             Fmt::Scaled),
    When(HeadingRow(0, ui::kZirkPulseGroup), kPulseModes),
    When(ValueRow(1, ui::kZirkRise, record::RowAt(record::kZirkulationFields, offsetof(ZirkulationParam, tapRise)),
                  Fmt::Scaled),
         kPulseModes),
    When(ValueRow(1, ui::kZirkRun, record::RowAt(record::kZirkulationFields, offsetof(ZirkulationParam, runTime)),
                  Fmt::Scaled),
         kPulseModes),
    When(ValueRow(1, ui::kZirkPause, record::RowAt(record::kZirkulationFields, offsetof(ZirkulationParam, pause)),
                  Fmt::Number),
         kPulseModes),
    When(HeadingRow(0, ui::kZirkMixingGroup), kWithStore),
    When(ValueRow(1, ui::kZirkStoreMin,
                  record::RowAt(record::kZirkulationFields, offsetof(ZirkulationParam, mixingStoreMin)), Fmt::Number),
         kWithStore),
    When(ValueRow(1, ui::kZirkMixingDiff,
                  record::RowAt(record::kZirkulationFields, offsetof(ZirkulationParam, mixingDiff)), Fmt::Scaled),
         kWithStore),
};

}  // namespace

// The span points at a constant table with static lifetime, so callers may keep it. The same holds
// for the two functions below.
std::span<const DocRow> WMZRows()
{
    return kWmzRows;
}
std::span<const DocRow> WartungsfuncRows()
{
    return kWartungsfuncRows;
}
// The table is the same for each record: differences between modes are expressed by the row
// conditions and by the line functions, not by choosing another table.
std::span<const DocRow> ZirkulationRows()
{
    return kZirkulationRows;
}

}  // namespace doc
