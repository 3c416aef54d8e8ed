// The documentation rows of the timer, the comparison and the counter.
#include "production/DocFunctions.h"
#include "production/DocTexts.h"
#include "resources/FormTexts.h"
#include "resources/LogicTexts.h"
#include "resources/OverviewTexts.h"
#include "store/Einheit.h"
#include "store/FuncKontrolleParam.h"
#include "store/LogikfuncParam.h"
#include "store/RecordCodec.h"
#include "store/TimerParam.h"
#include "store/VergleichParam.h"
#include "store/ZaehlerParam.h"

#include <cstring>

namespace doc {

namespace {

using record::FieldInfo;
using record::Scale;

long Word(const BYTE* record, unsigned offset)
{
    // The bytes are copied because the field may lie at an offset that is not aligned for a 32-bit
    // read. The value is signed and in the byte order of the machine; the caller must make sure
    // that four bytes follow the offset.
    std::int32_t value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// Timer.

constexpr unsigned kModeAt = offsetof(TimerParam, modeWord);
// The mode shares its word with other bits, so the comparison goes through kModeMask. This
// condition and the next are exact opposites: for every mode just one of the two trigger rows
// applies, and the trigger is never written twice.
constexpr Cond kAstable{Cond::Eq, kModeAt, kTimerAstabil, TimerParam::kModeMask};
constexpr Cond kNotAstable{Cond::Ne, kModeAt, kTimerAstabil, TimerParam::kModeMask};

// In the astable mode the trigger has no use: it is written as an analog input without a source that may stay so.
void AstableTrigger(DocText& text, const DocRow& row, const CString& label, const BYTE* record, bool filter)
{
    // The kind is fixed to Keine whatever the record holds, so the number passed along never
    // reaches the text. With the filter on, QuelleHead refuses the variable and nothing is
    // written; with it off, the heading, the source line and the "not used" line appear.
    text.QuelleAnalog(label, row.level, QuellArt::Keine, record::ReadField(record, RECORD_FIELD(TimerParam, trigger.number)), true,
                      filter);
}

// The field time serves two rows: in the astable mode it is the on time beside offTime, in the
// other modes the pulse length. The two rows have opposite conditions, so only one meaning is
// shown. The edge belongs to the pulse mode alone, while retrigger is shown in every mode but the
// astable one. The fixed duty number appears only while the duty input has no source.
constexpr DocRow kTimerRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kTimerReleaseInput, offsetof(TimerParam, release)),
    When(SourceRow(DocRow::Digital, 1, ui::kTimerTriggerInput, offsetof(TimerParam, trigger)), kNotAstable),
    When(LinesRow(1, AstableTrigger, ui::kTimerTriggerInput), kAstable),
    SourceRow(DocRow::Analog, 1, ui::kTimerDutyInput, offsetof(TimerParam, duty)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kTimerOutput, offsetof(TimerParam, output)),
    SourceRow(DocRow::Outputs16, 1, ui::kTimerOutputInverted, offsetof(TimerParam, inverted)),
    ListRow(0, ui::kTimerModeLabel, record::RowAt(record::kTimerFields, kModeAt), Fmt::Enum),
    When(HeadingRow(0, ui::kTimerPulseGroup), kAstable),
    When(ValueRow(1, ui::kTimerOnLabel, record::RowAt(record::kTimerFields, offsetof(TimerParam, time)), Fmt::Scaled),
         kAstable),
    When(ValueRow(1, ui::kTimerOffLabel, record::RowAt(record::kTimerFields, offsetof(TimerParam, offTime)),
                  Fmt::Scaled),
         kAstable),
    When(
        ListRow(0, ui::kTimerEdgeLabel, record::RowAt(record::kTimerFields, offsetof(TimerParam, edgeWord)), Fmt::Enum),
        {Cond::Eq, kModeAt, kTimerImpuls, TimerParam::kModeMask}),
    When(ValueRow(0, ui::kTimerRetriggerLabel, record::RowAt(record::kTimerFields, offsetof(TimerParam, retrigger)),
                  Fmt::YesNo),
         kNotAstable),
    When(
        ValueRow(0, ui::kTimerPulseLabel, record::RowAt(record::kTimerFields, offsetof(TimerParam, time)), Fmt::Scaled),
        kNotAstable),
    When(ValueRow(0, ui::kTimerDutyLabel, record::RowAt(record::kTimerFields, offsetof(TimerParam, duty.number)),
                  Fmt::Number),
         {Cond::Zero, offsetof(TimerParam, duty)}),
};

// Comparison: the fixed value b and the differences follow the unit group; the differences have the finer scale.
// Its text is the unit row's word (kVergleichFields), its unit the code's (record::kEinheitUnits); the groups stand in
// the order of its codes.
struct UnitGroup {
    // Used by FixedB for units other than temperature and pressure, which have their own
    // conversions.
    int valueFactor;       // fixed value = b x valueFactor
    // Used by DifferenceText, again only for units without a conversion of their own.
    int differenceFactor;  // difference = d x differenceFactor
};
// Indexed by the stored unit code. For a unit that uses these factors, an entry {10, 1} turns byte
// 12 into 120 as a fixed value but into 12 as a difference; {50, 5} turns it into 600 and 60.
constexpr UnitGroup kUnitGroups[] = {
    {1, 1}, {1, 1}, {10, 1}, {10, 1}, {10, 1}, {10, 1}, {10, 1}, {10, 1}, {50, 5}, {1, 1}, {1, 1}, {1, 1},
};
// A unit code added without its factors stops the build here. Only the count is compared, so the
// order must still be kept by hand.
static_assert(std::size(kUnitGroups) == std::size(record::kEinheitCodes));
constexpr unsigned kUnitAt = offsetof(VergleichParam, unit);
// The lookup runs at compile time. A null result could not be dereferenced in a constant
// expression, so it would fail the build rather than the run.
constexpr const FieldInfo& kUnit = *record::RowAt(record::kVergleichFields, kUnitAt);

// The unit code of the record's group; the first for a code beyond the list.
std::size_t GroupOf(const BYTE* r)
{
    // The cast turns a negative code into a very large number, so the single comparison below
    // catches both ends of the range.
    const auto u = static_cast<std::size_t>(record::ReadStored(r, kUnit));
    // The result indexes kUnitGroups as well as record::kEinheitUnits, so it has to stay inside
    // both.
    return u < std::size(kUnitGroups) ? u : 0;
}

CString FixedB(const DocText&, const BYTE* r)
{
    const BYTE b = record::ReadField(r, RECORD_FIELD(VergleichParam, valueB.number));
    const std::size_t g = GroupOf(r);
    const char* pattern = record::kEinheitUnits[g].pattern;
    CString text;
    // Temperature is no plain multiple of the byte and goes through its own conversion. Pressure
    // is stored in tenths, so byte 25 gives "2.5 bar". All remaining units multiply by the group's
    // factor, and the pattern adds the unit. The casts to long give Format the argument size these
    // patterns are used with throughout.
    if (EinheitOf(record::ReadStored(r, kUnit)) == Einheit::Temperatur)
        text.Format(pattern, static_cast<long>(record::TemperatureCelsius(b)));
    else if (EinheitOf(record::ReadStored(r, kUnit)) == Einheit::Druck)
        text.Format("%02.01f bar", b / 10.0);
    else
        text.Format(pattern, static_cast<long>(b) * kUnitGroups[g].valueFactor);
    return text;
}

CString DifferenceText(const BYTE* r, unsigned offset)
{
    // The byte is read straight from the offset, which lets the switch-on and switch-off rows
    // share this function.
    const BYTE d = r[offset];
    const std::size_t g = GroupOf(r);
    CString text;
    // Temperatures and humidities differ on the finer difference scale, in kelvins and percent.
    if (const long code = record::ReadStored(r, kUnit); EinheitOf(code) == Einheit::Temperatur || EinheitOf(code) == Einheit::Feuchte)
        return DifferenceByteText(d, Scale::Difference, record::EinheitDifferenceUnit(EinheitOf(code)));
    // One step is 0.05 bar, half the step of the fixed value: byte 7 gives 7 * 5 / 100.0 = 0.35
    // bar. The division is by a double, so the fraction is kept.
    if (EinheitOf(record::ReadStored(r, kUnit)) == Einheit::Druck)
        text.Format("%03.02f bar", d * 5 / 100.0);
    else
        text.Format(record::kEinheitUnits[g].pattern, static_cast<long>(d) * kUnitGroups[g].differenceFactor);
    return text;
}

// The fixed value and both differences are custom rows because their scale depends on the unit
// stored in the same record, which a plain value row with one fixed scale cannot follow. Value b
// is written only while its input has no source, whereas the differences apply in either case.
constexpr DocRow kVergleichRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kVergleichReleaseInput, offsetof(VergleichParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kVergleichValueAInput, offsetof(VergleichParam, valueA)),
    SourceRow(DocRow::Analog, 1, ui::kVergleichValueBInput, offsetof(VergleichParam, valueB)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kVergleichAbove, offsetof(VergleichParam, above)),
    SourceRow(DocRow::Outputs16, 1, ui::kVergleichBelow, offsetof(VergleichParam, below)),
    ListRow(0, ui::kVergleichUnitLabel, record::RowAt(record::kVergleichFields, kUnitAt), Fmt::Enum),
    When(CustomRow(0, ui::kVergleichValueBLabel, FixedB), {Cond::Zero, offsetof(VergleichParam, valueB)}),
    CustomRow(0, ui::kDiffOn,
              [](const DocText&, const BYTE* r) { return DifferenceText(r, offsetof(VergleichParam, onDifference)); }),
    CustomRow(0, ui::kDiffOff,
              [](const DocText&, const BYTE* r) { return DifferenceText(r, offsetof(VergleichParam, offDifference)); }),
};

// Counter.
constexpr unsigned kZaehlerModeAt = offsetof(ZaehlerParam, mode);
// Mode zero counts hours and any other value counts pulses, so the hours row below tests the same
// field with Cond::Zero.
constexpr Cond kPulses{Cond::NonZero, kZaehlerModeAt};
// The minutes of the position in hours mode, written with the unit text the form shows beside them.
constexpr const FieldInfo& kZaehlerMinutes = *record::RowAt(record::kZaehlerFields, offsetof(ZaehlerParam, minutes));

// The six inputs lie one after another in the record, and Repeated steps from one to the next by
// sizeof(DigitalQuelle). The position has two rows with the same label and opposite conditions, so
// a record shows it once, either as pulses or as hours. The divisor matters for pulses only.
constexpr DocRow kZaehlerRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kZaehlerReleaseInput, offsetof(ZaehlerParam, release)),
    Repeated(SourceRow(DocRow::Digital, 1, "ENTRATA DATI %d", offsetof(ZaehlerParam, inputs), {Cond::Always}), 6,
             sizeof(DigitalQuelle)),
    SourceRow(DocRow::Digital, 1, ui::kZaehlerResetInput, offsetof(ZaehlerParam, reset), {Cond::Always}),
    ListRow(0, ui::kZaehlerModeGroup, record::RowAt(record::kZaehlerFields, kZaehlerModeAt), Fmt::Enum),
    When(ValueRow(0, ui::kZaehlerDivisorLabel, record::RowAt(record::kZaehlerFields, offsetof(ZaehlerParam, divisor)),
                  Fmt::Number),
         kPulses),
    When(CustomRow(0, ui::kZaehlerPositionLabel,
                   [](const DocText&, const BYTE* r) {
                       CString text;
                       // The same stored word as in the hours row, here with the pulse pattern.
                       text.Format(record::kZaehlerPositionAsPulses.unit.pattern,
                                   Word(r, offsetof(ZaehlerParam, position)));
                       return text;
                   }),
         kPulses),
    When(CustomRow(0, ui::kZaehlerPositionLabel,
                   [](const DocText&, const BYTE* r) {
                       CString text;
                       text.Format(record::kZaehlerPositionAsHours.unit.pattern,
                                   Word(r, offsetof(ZaehlerParam, position)));
                       // Hours and minutes are separate fields, so the minutes are added after the
                       // finished hours text; 30 minutes add " 30 " and the unit label.
                       text.AppendFormat(" %ld %s", record::ReadStored(r, kZaehlerMinutes), kZaehlerMinutes.unit.label);
                       return text;
                   }),
         {Cond::Zero, kZaehlerModeAt}),
};

// Function control: the error limit is a fixed temperature while value b has no source, else a difference.
constexpr unsigned kFkBKind = offsetof(FuncKontrolleParam, valueB);

// Both limit rows test the kind of source of value b. Without a source, the limit is the number
// stored inside valueB and the line reads "CVa >"; with one, it is differenceLimit and the line
// reads "CVa - CVb >". Because the tests are opposite, exactly one limit follows the delay.
constexpr DocRow kFuncKontrolleRows[] = {
    SourceRow(DocRow::Analog, 1, ui::kFuncKontrolleValueAInput, offsetof(FuncKontrolleParam, valueA)),
    SourceRow(DocRow::Analog, 1, ui::kFuncKontrolleValueBInput, offsetof(FuncKontrolleParam, valueB)),
    SourceRow(DocRow::Digital, 1, ui::kFuncKontrolleReleaseInput, offsetof(FuncKontrolleParam, differenceRelease)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kFuncKontrolleValueError, offsetof(FuncKontrolleParam, valueError)),
    SourceRow(DocRow::Outputs16, 1, ui::kFuncKontrolleDifferenceError, offsetof(FuncKontrolleParam, differenceError)),
    HeadingRow(0, ui::kFuncKontrolleGroup),
    HeadingRow(1, ui::kFuncKontrolleErrorIf),
    ValueRow(1, ui::kFuncKontrolleAtLeast,
             record::RowAt(record::kFuncKontrolleFields, offsetof(FuncKontrolleParam, errorDelay)), Fmt::Number),
    When(ValueRow(1, "CVa >", record::RowAt(record::kFuncKontrolleFields, offsetof(FuncKontrolleParam, valueB.number)),
                  Fmt::Number),
         {Cond::Zero, kFkBKind}),
    When(ValueRow(1, "CVa - CVb >",
                  record::RowAt(record::kFuncKontrolleFields, offsetof(FuncKontrolleParam, differenceLimit)),
                  Fmt::Number),
         {Cond::NonZero, kFkBKind}),
    ValueRow(0, ui::kFuncKontrolleStoreError,
             record::RowAt(record::kFuncKontrolleFields, offsetof(FuncKontrolleParam, keepError)), Fmt::YesNo),
};

// Logic function: all six inputs, whatever the count in use.

constexpr DocRow kLogikfuncRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kLogikReleaseInput, offsetof(LogikfuncParam, release)),
    Repeated(SourceRow(DocRow::Digital, 1, "ENTRATA DATI %d", offsetof(LogikfuncParam, inputs), {Cond::Always}), 6,
             sizeof(DigitalQuelle)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kLogikResult, offsetof(LogikfuncParam, result)),
    SourceRow(DocRow::Outputs16, 1, ui::kLogikResultInverted, offsetof(LogikfuncParam, inverted)),
    ListRow(0, ui::kLogikFunctionGroup, record::RowAt(record::kLogikfuncFields, offsetof(LogikfuncParam, function))),
};

}  // namespace

// All five accessors here hand out views of constexpr tables with static storage. The spans stay
// valid for the whole run, and the rows cannot be changed through them.
std::span<const DocRow> LogikfuncRows()
{
    return kLogikfuncRows;
}
std::span<const DocRow> FuncKontrolleRows()
{
    return kFuncKontrolleRows;
}
// The rows read modeWord through offsets into TimerParam, so they fit timer records only.
std::span<const DocRow> TimerRows()
{
    return kTimerRows;
}
std::span<const DocRow> VergleichRows()
{
    return kVergleichRows;
}
// Two of these rows format their text from several fields at once, so they need the whole counter
// record and not just the position.
std::span<const DocRow> ZaehlerRows()
{
    return kZaehlerRows;
}

}  // namespace doc
