// The documentation rows of the analog function, the PID control, the profile function and the time switch.
#include "production/DocFunctions.h"
#include "production/DocTexts.h"
#include "resources/LogicTexts.h"
#include "resources/OverviewTexts.h"
#include "resources/SolarTexts.h"
#include "resources/Units.h"
#include "store/AnalogfuncParam.h"
#include "store/Einheit.h"
#include "store/PID_RegelungParam.h"
#include "store/ProfilfuncParam.h"
#include "store/RecordCodec.h"
#include "store/SchaltuhrParam.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace doc {

namespace {

using record::FieldInfo;
using record::Scale;

// ---- Analog function: user values and offsets in the unit of all its values ----

constexpr unsigned kAfUnitAt = offsetof(AnalogfuncParam, unit);
// Bounds the user value lines and tells AnalogVariables from which variable on a source may be
// missing.
constexpr unsigned kAfCountAt = offsetof(AnalogfuncParam, variableCount);
// The unit and the count of variables, read through their rows.
constexpr const FieldInfo& kAfUnit = *record::RowAt(record::kAnalogfuncFields, kAfUnitAt);
// The pointer from RowAt is dereferenced in a constant initialiser, so an offset for which it
// finds no row stops the build instead of failing while a document is written.
constexpr const FieldInfo& kAfCount = *record::RowAt(record::kAnalogfuncFields, kAfCountAt);
// Variable i starts i * sizeof(Variable) bytes after this offset; the two loops over the variables
// step through the raw record in that way, so the layout of Variable must match the byte indexes
// they use.
constexpr unsigned kAfVariablesAt = offsetof(AnalogfuncParam, variables);

// A user value: dimensionless the result 0..250 and a variable -125..125, temperature bytes above 200 below zero,
// irradiance in tens of W/m².
CString UserValue(BYTE value, BYTE unit, bool result)
{
    // The unit decides how the byte is read. Without a unit, 131 is 131 as a result but -125 as a
    // variable (131 - 256); as irradiance, 25 is written as 250.
    CString text;
    // Only this branch looks at result; in the other two a result and a variable are read alike. A
    // unit that is neither Ohne nor Strahlung ends in the temperature branch.
    if (EinheitOf(unit) == Einheit::Ohne)
        text.Format("%d", result ? value : static_cast<signed char>(value));
    else if (EinheitOf(unit) == Einheit::Strahlung)
        text.Format(record::EinheitUnit(Einheit::Strahlung).pattern, value * 10L);
    else
        text.Format(record::EinheitUnit(Einheit::Temperatur).pattern,
                    static_cast<long>(record::TemperatureCelsius(value)));
    return text;
}

// The offset added to a source: dimensionless signed, irradiance in W/m² as stored, temperature a difference.
CString OffsetText(BYTE offset, BYTE unit)
{
    // Offsets do not share the scale of UserValue: an irradiance offset of 25 is written as 25, a
    // user value of 25 as 250, so one helper cannot stand in for the other. Without a unit, 251
    // becomes -5.
    CString text;
    if (EinheitOf(unit) == Einheit::Ohne)
        text.Format("%d", static_cast<signed char>(offset));
    else if (EinheitOf(unit) == Einheit::Strahlung)
        text.Format(record::EinheitUnit(Einheit::Strahlung).pattern, static_cast<long>(offset));
    else
        return DifferenceByteText(offset);
    return text;
}

// The offset line below a source: in the column layout "Offset:" stands right-aligned like the source lines.
void OffsetLine(DocText& text, int level, BYTE offset, BYTE unit)
{
    // The layout is asked once and used for the indent, the gap and the separator, so that the
    // three parts of the line agree.
    const int format = text.Format();
    CString line = Indent(level, format);
    if (format == kColumns)
        line += LabelGap(kSources, static_cast<unsigned>(std::strlen(ui::kAnalogOffset)), format);
    // The label appended here has to be the text whose length went into the gap above, or the
    // column would shift.
    text.Line(line + ui::kAnalogOffset + ValueSep(format) + OffsetText(offset, unit));
}

// Makes no test of its own. Its table row calls it only while the kind byte of offResult is not
// zero; with a zero kind the fixed result is listed instead.
void ResultOffset(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // The offset byte can only be read with the unit of the same record, so both are taken from r.
    OffsetLine(text, row.level, record::ReadField(r, RECORD_FIELD(AnalogfuncParam, offResultOffset)),
               record::ReadStored(r, kAfUnit));
}

// The six variables, each with its offset when it has a source; those beyond the count in use may stay unused.
void AnalogVariables(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool filter)
{
    // Runs over all six variables and not just those in use, because a variable beyond the count
    // may still carry a source that has to be shown.
    for (int i = 0; i < 6; ++i) {
        // Byte 0 is the kind of source, byte 1 its number, or the user value when the kind is 0,
        // and byte 2 the offset.
        const BYTE* v = r + kAfVariablesAt + i * sizeof(AnalogfuncParam::Variable);
        CString label;
        label.Format(row.label, i + 1);
        // The comparison says whether the source may be missing: with a count of 2 it is false for
        // variables 1 and 2 and true for 3 to 6.
        text.QuelleAnalog(label, row.level, static_cast<QuellArt>(v[0]), v[1], i + 1 > record::ReadStored(r, kAfCount), filter);
        // The offset stands one level below its source. The count is not tested here, so a
        // variable beyond it also gets the line once its kind is set.
        if (v[0] != 0)
            OffsetLine(text, row.level + 1, v[2], record::ReadStored(r, kAfUnit));
    }
}

// The user values of the variables in use that have no source.
void AnalogUserValues(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // A stored count above 6 is cut to 6, since a larger index would read past the variables in
    // the record. A count of 0 writes nothing.
    for (int i = 0; i < std::min<int>(record::ReadStored(r, kAfCount), 6); ++i) {
        const BYTE* v = r + kAfVariablesAt + i * sizeof(AnalogfuncParam::Variable);
        // The opposite of the test in AnalogVariables: a variable in use gets either an offset
        // line there or a value line here, not both.
        if (v[0] != 0)
            continue;
        CString label;
        // The number is the variable's place in the record, not a running count of the lines. If
        // variable 1 has a source and variable 2 has none, the first line is "VAR. 2:".
        label.Format(row.label, i + 1);
        // With result false, a dimensionless byte is read as signed, as a variable may be
        // negative.
        text.Separated(row.level, label, UserValue(v[1], record::ReadStored(r, kAfUnit), false));
    }
}

// Offset of the source kind of the off result. Two rows test it in opposite ways: non-zero gives
// the offset line, zero the fixed result.
constexpr unsigned kAfOffResultAt = offsetof(AnalogfuncParam, offResult);

// A row of its own lines about the source at that offset.
constexpr DocRow AtPlace(DocRow row, unsigned at)
{
    // Works on a copy of the row, so it can wrap the result of LinesRow inside a constant table.
    row.at = at;
    return row;
}

// The first rows carry level 1 because WriteHead has already written the heading of the data
// inputs above them. The filter time appears only while the function equals kAnalogFilter. Whether
// the off result shows an offset or a fixed value depends on its source kind, so both of its rows
// must keep testing the same byte.
constexpr DocRow kAnalogfuncRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kAnalogReleaseInput, offsetof(AnalogfuncParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kAnalogOffResultInput, offsetof(AnalogfuncParam, offResult)),
    When(LinesRow(2, ResultOffset), {Cond::NonZero, kAfOffResultAt}),
    LinesRow(1, AnalogVariables, "ENTRATA DATI %d"),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Speeds6, 1, ui::kAnalogResult, offsetof(AnalogfuncParam, outputs)),
    ListRow(0, ui::kAnalogUnitLabel, record::RowAt(record::kAnalogfuncFields, kAfUnitAt)),
    ListRow(0, ui::kAnalogFunctionLabel, record::RowAt(record::kAnalogfuncFields, offsetof(AnalogfuncParam, function))),
    When(ValueRow(0, ui::kAnalogFilterLabel,
                  record::RowAt(record::kAnalogfuncFields, offsetof(AnalogfuncParam, filterTime)), Fmt::Scaled),
         {Cond::Eq, offsetof(AnalogfuncParam, function), kAnalogFilter}),
    When(CustomRow(0, "RISUL.(RILAS.=off):",
                   [](const DocText&, const BYTE* r) {
                       // Passes true, so a dimensionless result stays unsigned: 200 is written as
                       // 200, where a variable would give -56.
                       return UserValue(record::ReadField(r, RECORD_FIELD(AnalogfuncParam, offResult.number)),
                                        record::ReadStored(r, kAfUnit), true);
                   }),
         {Cond::Zero, kAfOffResultAt}),
    LinesRow(0, AnalogUserValues, "VAR. %d:"),
};

// ---- PID control: three controls, each with its two-bit mode in byte 8 ----

constexpr DocRow PidMode(const record::FieldInfo* row)
{
    // The row passed in must already be the one for a single control, as nothing here tells the
    // three modes apart.
    return ListRow(1, ui::kPidMode, row);
}

// The three modes share this one offset, so a lookup by offset alone would be ambiguous. The table
// adds a shift to each RowAt call to pick the mode of its control.
constexpr auto kPidModes = offsetof(PID_RegelungParam, modes);

// Handed to SourceRow as its last argument for the inputs that may stay without a source. It names
// no offset, so it holds whatever the record contains.
constexpr Cond kOptional{Cond::Always};

// Three setpoint or threshold inputs can come from a source or from a fixed number: absSetpoint,
// eventThreshold and eventSetpoint. Each has a source row among the inputs and a value row in its
// group, the latter only while the source kind is zero, so a stale number is not printed beside a
// source. The setpoint of the difference control has no source and is therefore written without a
// condition.
constexpr DocRow kPidRegelungRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kPidReleaseInput, offsetof(PID_RegelungParam, release)),
    SourceRow(DocRow::Analog, 1, "TEMP. REGOLAZ.VAL.ASSOL.", offsetof(PID_RegelungParam, absActual), kOptional),
    SourceRow(DocRow::Analog, 1, "VAL.TEOR. REGOLAZ.VAL.ASSOL.", offsetof(PID_RegelungParam, absSetpoint)),
    SourceRow(DocRow::Analog, 1, "TEMP. (+) REGOLAZ.DIFF.", offsetof(PID_RegelungParam, diffPlus), kOptional),
    SourceRow(DocRow::Analog, 1, "TEMP. (-) REGOLAZ.DIFF.", offsetof(PID_RegelungParam, diffMinus), kOptional),
    SourceRow(DocRow::Analog, 1, "TEMP.ATTIVAZIONE REG.AVVENIM.", offsetof(PID_RegelungParam, eventActivation),
              kOptional),
    SourceRow(DocRow::Analog, 1, "SOGLIA ATTIVAZIONE REG.AVVENIM", offsetof(PID_RegelungParam, eventThreshold)),
    SourceRow(DocRow::Analog, 1, "TEMP REGOLAZ.REGOLAZ.AVVENIM.", offsetof(PID_RegelungParam, eventControlled),
              kOptional),
    SourceRow(DocRow::Analog, 1, "VAL.TEOR. REGOLAZ.AVVENIM.", offsetof(PID_RegelungParam, eventSetpoint)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Speeds6, 1, ui::kMagnitudeOutput, offsetof(PID_RegelungParam, outputs)),
    HeadingRow(0, ui::kPidAbsoluteGroup),
    PidMode(record::RowAt(record::kPidRegelungFields, kPidModes, kPidAbsolutShift)),
    When(ValueRow(1, ui::kPidAbsoluteSetpoint,
                  record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, absSetpoint.number)),
                  Fmt::Number),
         {Cond::Zero, offsetof(PID_RegelungParam, absSetpoint)}),
    HeadingRow(0, ui::kPidDifferenceGroup),
    PidMode(record::RowAt(record::kPidRegelungFields, kPidModes, kPidDifferenzShift)),
    ValueRow(1, ui::kPidDifferenceSetpoint,
             record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, diffSetpoint)), Fmt::Scaled),
    HeadingRow(0, ui::kPidEventGroup),
    PidMode(record::RowAt(record::kPidRegelungFields, kPidModes, kPidEreignisShift)),
    CustomRow(1, ui::kPidCondition,
              [](const DocText&, const BYTE* r) -> CString {
                  // Any non-zero flag selects the "below" word, zero the "above" word.
                  return record::ReadField(r, RECORD_FIELD(PID_RegelungParam, eventBelow)) ? ui::kPidBelow
                                                                                           : ui::kPidAbove;
              }),
    When(ValueRow(1, ui::kPidThreshold,
                  record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, eventThreshold.number)),
                  Fmt::Number),
         {Cond::Zero, offsetof(PID_RegelungParam, eventThreshold)}),
    When(ValueRow(1, ui::kPidEventSetpoint,
                  record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, eventSetpoint.number)),
                  Fmt::Number),
         {Cond::Zero, offsetof(PID_RegelungParam, eventSetpoint)}),
    HeadingRow(0, ui::kPidMagnitudeGroup),
    ValueRow(1, ui::kPidMaximum, record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, outputMax)),
             Fmt::Number),
    ValueRow(1, ui::kPidMinimum, record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, outputMin)),
             Fmt::Number),
    HeadingRow(0, ui::kPidParameterGroup),
    ValueRow(1, "P:", record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, p)), Fmt::Number),
    ValueRow(1, "I:", record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, i)), Fmt::Number),
    ValueRow(1, "D:", record::RowAt(record::kPidRegelungFields, offsetof(PID_RegelungParam, d)), Fmt::Number),
};

// ---- Profile function: steps in one of eight units ----

// A value in a unit of the row is written x 10 with the unit's pattern (record::kEinheitUnits); the temperature in
// half degrees.
constexpr unsigned kPfUnitAt = offsetof(ProfilfuncParam, unit);
constexpr unsigned kPfStepsAt = offsetof(ProfilfuncParam, steps);
// The number of words in this row is the limit for a valid unit byte in ProfilValue. The assertion
// below it is what allows that byte to index kEinheitUnits directly: the codes start at 0, have no
// gaps and do not outnumber the table.
constexpr const FieldInfo& kPfUnit = *record::RowAt(record::kProfilFields, kPfUnitAt);
static_assert(kPfUnit.words.size() <= std::size(record::kEinheitUnits) && record::ConsecutiveCodes(kPfUnit) &&
                  kPfUnit.codes[0] == 0,
              "the profile's units are the first units, by code");
// The size in bytes equals the number of steps only while a step takes one byte; with a wider
// element the bound would be too large.
constexpr int kProfilSteps = static_cast<int>(sizeof(ProfilfuncParam::steps));

// A value in the unit: a step of 0 is off, the value while the release is off may be 0.
CString ProfilValue(BYTE value, BYTE unit, bool zeroAllowed)
{
    // A unit byte beyond the known units yields an empty text. The test has to come first, because
    // the last branch uses the byte as an array index.
    CString text;
    if (unit >= kPfUnit.words.size())
        return text;
    // Tested before the unit is looked at, so a step of 0 reads as off in degrees too. Callers
    // that need a real 0 pass zeroAllowed.
    if (value == 0 && !zeroAllowed)
        return ui::kProfilOff;
    // Without a unit 43 is written as 43; in degrees it is halved to 21.5; in each other unit the
    // pattern receives 430.
    if (EinheitOf(unit) == Einheit::Ohne)
        text.Format("%d", value);
    else if (EinheitOf(unit) == Einheit::Temperatur)
        text.Format("%02.01f %s", value / 2.0, ui::kUnitDegrees);
    else
        text.Format(record::kEinheitUnits[unit].pattern, value * 10L);
    return text;
}

// Start, stop, reset and clock: a digital input with a source, else only the user source without a state.
void ProfilInput(DocText& text, const DocRow& row, const CString& label, const BYTE* r, bool filter)
{
    // row.at is the start of the input's bytes in the record, put there by AtPlace. A row built
    // with LinesRow alone would not point at its input.
    const BYTE* source = r + row.at;
    // The first byte is the kind of source; zero means the input has none.
    if (source[0] != 0)
        text.QuelleDigital(label, row.level, static_cast<QuellArt>(source[0]), source[2], false, source[1] != 0, source[2], filter);
    else
        text.QuelleAnalog(label, row.level, QuellArt::Keine, source[2], false, filter);
}

// Ties one label and one offset to ProfilInput, so that the four inputs can share that function.
constexpr DocRow ProfilInputRow(const char* label, unsigned at)
{
    return AtPlace(LinesRow(1, ProfilInput, label), at);
}

// The steps in use, bounded by the record's 64; the column layout gives the number two places.
void ProfilSteps(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // The count comes from the record and may exceed the array, so it is cut to the number of
    // steps that exist. With 70 stored, 64 lines are written.
    const int count = std::min<int>(record::ReadField(r, RECORD_FIELD(ProfilfuncParam, stepCount)), kProfilSteps);
    // Counts from 1 for the label; the element read is k - 1.
    for (int k = 1; k <= count; ++k) {
        CString label;
        // Both patterns receive the same two arguments, the step word and the number, so a change
        // to either pattern must keep that order and those types.
        label.Format(text.Format() == kColumns ? ui::kProfilStepCaption : "%s %d:", ui::kProfilStep, k);
        // Element moves the field description of steps[0] on by k - 1 places: step 1 reads
        // steps[0], step 64 reads steps[63].
        const auto step = record::Element(RECORD_FIELD(ProfilfuncParam, steps[0]), static_cast<unsigned>(k - 1));
        text.Separated(row.level, label,
                       ProfilValue(record::ReadField(r, step), record::ReadStored(r, kPfUnit), false));
    }
}

// The clock and the off value are listed as inputs first and again as fixed values further down,
// the latter only while their source kind is zero. The unit row is the same kPfUnit that
// ProfilValue checks against, so the printed unit and the scaling of the steps cannot drift apart.
constexpr DocRow kProfilfuncRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kProfilReleaseInput, offsetof(ProfilfuncParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kProfilOffValueInput, offsetof(ProfilfuncParam, offValue)),
    ProfilInputRow(ui::kProfilStartInput, offsetof(ProfilfuncParam, start)),
    ProfilInputRow(ui::kProfilStopInput, offsetof(ProfilfuncParam, stop)),
    ProfilInputRow(ui::kProfilResetInput, offsetof(ProfilfuncParam, reset)),
    ProfilInputRow(ui::kProfilClockInput, offsetof(ProfilfuncParam, clock)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kProfilOutput, offsetof(ProfilfuncParam, outputs)),
    ListRow(0, ui::kProfilUnitLabel, &kPfUnit),
    ValueRow(0, ui::kProfilCyclicLabel, record::RowAt(record::kProfilFields, offsetof(ProfilfuncParam, repeat)),
             Fmt::YesNo),
    When(ValueRow(0, ui::kProfilClockLabel,
                  record::RowAt(record::kProfilFields, offsetof(ProfilfuncParam, clock.number)), Fmt::Scaled),
         {Cond::Zero, offsetof(ProfilfuncParam, clock)}),
    When(CustomRow(0, ui::kProfilOffValueLabel,
                   [](const DocText&, const BYTE* r) {
                       // Passes true because 0 is a real value here; with false it would be
                       // printed as off.
                       return ProfilValue(record::ReadField(r, RECORD_FIELD(ProfilfuncParam, offValue.number)),
                                          record::ReadStored(r, kPfUnit), true);
                   }),
         {Cond::Zero, offsetof(ProfilfuncParam, offValue)}),
    LinesRow(0, ProfilSteps),
};

// ---- Time switch ----

// Whole days and a time byte: "2 giorni 2.5 ore".
template <unsigned DaysAt, unsigned TimeAt>
CString DaysAndTime(const DocText& text, const BYTE* r)
{
    // The two offsets are template arguments so that each instance has the plain signature a
    // CustomRow takes. DaysAt must be the offset of a field in kSchaltuhrFields, as the row found
    // is used at once.
    const record::FieldInfo* days = record::FindField(record::kSchaltuhrFields, DaysAt);
    CString value;
    // The day count is one unsigned byte, widened to long to suit the pattern of its unit.
    value.Format(days->unit.pattern, static_cast<long>(r[DaysAt]));
    // The separator follows the layout of the document, so the gap between days and time can
    // differ from one layout to the other.
    return value + ValueSep(text.Format()) + TimeByteText(r[TimeAt]);
}

// Tests the source kind of the blocking input: without such a source neither blocking time is
// printed.
constexpr Cond kBlocked{Cond::NonZero, offsetof(SchaltuhrParam, blocking)};

// The time programs are written without a condition, so their heading appears even when no program
// is in use. The byte windowSetpoints acts twice: TimePrograms uses it to add a setpoint to each
// window, and the row after it uses it to show the nominal value.
constexpr DocRow kSchaltuhrRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kSchaltuhrReleaseInput, offsetof(SchaltuhrParam, release)),
    SourceRow(DocRow::Digital, 1, ui::kSchaltuhrBlockingInput, offsetof(SchaltuhrParam, blocking), kOptional),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kSyncOutput, offsetof(SchaltuhrParam, outputs)),
    LinesRow(0, TimePrograms<SchaltuhrParam>),
    // The documentation's own display of a temperature, beside the unit's: a row of its own pattern.
    When(DocRow{DocRow::Separated, 0, ui::kSchaltuhrSetpointLabel,
                record::RowAt(record::kSchaltuhrFields, offsetof(SchaltuhrParam, nominalValue)), Fmt::Number,
                kDegreesTight},
         {Cond::NonZero, offsetof(SchaltuhrParam, windowSetpoints)}),
    When(CustomRow(0, ui::kSchaltuhrMinBlockLabel,
                   DaysAndTime<offsetof(SchaltuhrParam, blockMinDays), offsetof(SchaltuhrParam, blockMinTime)>),
         kBlocked),
    When(CustomRow(0, ui::kSchaltuhrBlockLabel,
                   DaysAndTime<offsetof(SchaltuhrParam, blockDays), offsetof(SchaltuhrParam, blockTime)>),
         kBlocked),
};

}  // namespace

// The name has to stay the type's row name plus "Rows", because the declarations and the table in
// DocFunctions.cpp are generated from it.
std::span<const DocRow> AnalogfuncRows()
{
    return kAnalogfuncRows;
}
// The span points into a constant table with static storage, so it stays valid for the whole run
// and may be kept by the caller.
std::span<const DocRow> PID_RegelungRows()
{
    return kPidRegelungRows;
}
// The span takes its length from the array, so a row added to the table needs no change here.
std::span<const DocRow> ProfilfuncRows()
{
    return kProfilfuncRows;
}
// Hands out the table only; the conditions in its rows are evaluated later, against a particular
// record.
std::span<const DocRow> SchaltuhrRows()
{
    return kSchaltuhrRows;
}

}  // namespace doc
