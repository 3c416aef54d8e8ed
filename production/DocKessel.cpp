// The documentation rows of the charge pump, the cooling function and the mixer control.
#include "production/DocFunctions.h"
#include "production/DocTexts.h"
#include "resources/FormTexts.h"
#include "resources/HeatingTexts.h"
#include "resources/OverviewTexts.h"
#include "resources/SharedTexts.h"
#include "resources/SolarTexts.h"
#include "store/KuehlfuncParam.h"
#include "store/LadepumpeParam.h"
#include "store/MischerRegParam.h"

namespace doc {

namespace {

using record::FieldInfo;
using record::Scale;

// Charge pump: the analog inputs in the order feed, reference, minimum feed, maximum reference.

constexpr DocRow kLadepumpeRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kLadeReleaseInput, offsetof(LadepumpeParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kLadeSourceInput, offsetof(LadepumpeParam, sourceTemp)),
    SourceRow(DocRow::Analog, 1, ui::kLadeRefInput, offsetof(LadepumpeParam, referenceTemp)),
    SourceRow(DocRow::Analog, 1, ui::kLadeSourceMinInput, offsetof(LadepumpeParam, sourceMin)),
    SourceRow(DocRow::Analog, 1, ui::kLadeRefMaxInput, offsetof(LadepumpeParam, referenceMax)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kLadeOutput, offsetof(LadepumpeParam, outputs)),
    HeadingRow(0, ui::kLadeSourceGroup),
    When(ValueRow(1, ui::kLadeSourceMin,
                  record::RowAt(record::kLadepumpeFields, offsetof(LadepumpeParam, sourceMin.number)), Fmt::Number),
         {Cond::Zero, offsetof(LadepumpeParam, sourceMin)}),
    ValueRow(1, ui::kDiffOn, record::RowAt(record::kLadepumpeFields, offsetof(LadepumpeParam, minDiffOn)), Fmt::Scaled),
    ValueRow(1, ui::kDiffOff, record::RowAt(record::kLadepumpeFields, offsetof(LadepumpeParam, minDiffOff)),
             Fmt::Scaled),
    HeadingRow(0, ui::kLadeRefGroup),
    When(ValueRow(1, ui::kLadeRefMax,
                  record::RowAt(record::kLadepumpeFields, offsetof(LadepumpeParam, referenceMax.number)), Fmt::Number),
         {Cond::Zero, offsetof(LadepumpeParam, referenceMax)}),
    ValueRow(1, ui::kDiffOn, record::RowAt(record::kLadepumpeFields, offsetof(LadepumpeParam, maxDiffOn)), Fmt::Scaled),
    ValueRow(1, ui::kDiffOff, record::RowAt(record::kLadepumpeFields, offsetof(LadepumpeParam, maxDiffOff)),
             Fmt::Scaled),
    HeadingRow(0, ui::kLadeDiffGroup),
    ValueRow(1, ui::kDiffOn, record::RowAt(record::kLadepumpeFields, offsetof(LadepumpeParam, sourceDiffOn)),
             Fmt::Scaled),
    ValueRow(1, ui::kDiffOff, record::RowAt(record::kLadepumpeFields, offsetof(LadepumpeParam, sourceDiffOff)),
             Fmt::Scaled),
};

// Cooling function.

// The time window: start and end without label.
void CoolingWindow(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // TimeOfDayText counts in steps of 10 minutes, so window bytes 36 and 132 give "06:00 - 22:00
    // Ora". Both times go out through one Heading, which writes indentation and text alone,
    // because the line has no label to set apart from a value. The two unnamed parameters, label
    // and filter flag, are there only to fit the signature that LinesRow takes. Start and end are
    // not compared, so a window that runs past midnight is written just as it is stored.
    text.Heading(row.level,
                 TimeOfDayText(record::ReadField(r, RECORD_FIELD(KuehlfuncParam, windowStart))) + " - " +
                     TimeOfDayText(record::ReadField(r, RECORD_FIELD(KuehlfuncParam, windowEnd))) + " Ora");
}

// The reference maximum has two rows: one for its input variable and, under the reference heading,
// one for the fixed number. The second depends on Cond::Zero at the start of referenceMax, where
// the kind of source is stored, so the number appears only while no source supplies the value. The
// condition takes the offset of the whole variable and the value row that of its member number;
// swapping them would test the number instead of the source. The magnitude has no such condition.
constexpr DocRow kKuehlfuncRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kKuehlReleaseInput, offsetof(KuehlfuncParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kKuehlReferenceInput, offsetof(KuehlfuncParam, referenceTemp)),
    SourceRow(DocRow::Analog, 1, ui::kKuehlReferenceMaxInput, offsetof(KuehlfuncParam, referenceMax)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Speeds6, 1, ui::kMagnitudeOutput, offsetof(KuehlfuncParam, controlledOutputs)),
    SourceRow(DocRow::Outputs16, 1, ui::kKuehlOutput, offsetof(KuehlfuncParam, coolingOutputs)),
    HeadingRow(0, ui::kKuehlWindowGroup),
    LinesRow(1, CoolingWindow),
    HeadingRow(0, ui::kKuehlReferenceGroup),
    When(ValueRow(1, ui::kKuehlReferenceMax,
                  record::RowAt(record::kKuehlfuncFields, offsetof(KuehlfuncParam, referenceMax.number)), Fmt::Number),
         {Cond::Zero, offsetof(KuehlfuncParam, referenceMax)}),
    ValueRow(1, ui::kDiffOn, record::RowAt(record::kKuehlfuncFields, offsetof(KuehlfuncParam, diffOn)), Fmt::Scaled),
    ValueRow(1, ui::kDiffOff, record::RowAt(record::kKuehlfuncFields, offsetof(KuehlfuncParam, diffOff)), Fmt::Scaled),
    ValueRow(0, ui::kMagnitude, record::RowAt(record::kKuehlfuncFields, offsetof(KuehlfuncParam, magnitude)),
             Fmt::Number),
};

// Mixer control.

constexpr DocRow kMischerRegRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kMischerReleaseInput, offsetof(MischerRegParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kMischerControlTempInput, offsetof(MischerRegParam, controlTemp)),
    SourceRow(DocRow::Analog, 1, ui::kMischerSetpointInput, offsetof(MischerRegParam, setpoint)),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    HeadingRow(1, ui::kMischerOffActionLabel),
    CustomRow(2, "Uscita:",
              [](const DocText&, const BYTE* r) -> CString {
                  // The record keeps only the first output of the mixer's pair; the second is
                  // derived from it below.
                  const BYTE first = record::ReadField(r, RECORD_FIELD(MischerRegParam, outputs));
                  // This text stays in place when the stored byte is not accepted as the first
                  // output of a pair.
                  CString text = ui::kNoneChosen;
                  // The two outputs are neighbours, so an accepted first output of 3 would be
                  // written as "3,4". The sum is formed as an int and therefore cannot wrap round
                  // at the end of the BYTE range.
                  if (IsMischerErsterAusgang(first))
                      text.Format("%d,%d", first, first + 1);
                  return text;
              }),
    CustomRow(0, ui::kMischerModeLabel,
              [](const DocText&, const BYTE* r) -> CString {
                  // Each nonzero byte counts as inverted, not just 1.
                  return record::ReadField(r, RECORD_FIELD(MischerRegParam, inverse)) ? ui::kModeInverted
                                                                                      : ui::kModeNormal;
              }),
    HeadingRow(0, ui::kMischerTempGroup),
    When(ValueRow(1, ui::kMischerSetpointLabel,
                  record::RowAt(record::kMischerRegFields, offsetof(MischerRegParam, setpoint.number)), Fmt::Number),
         {Cond::Zero, offsetof(MischerRegParam, setpoint)}),
    ValueRow(1, ui::kMischerDifferenceLabel,
             record::RowAt(record::kMischerRegFields, offsetof(MischerRegParam, difference)), Fmt::Scaled),
    ListRow(0,
            "se RILASCIO = OFF MISC.:", record::RowAt(record::kMischerRegFields, offsetof(MischerRegParam, offAction))),
};

}  // namespace

// The span refers to a constexpr array with static storage, so it stays valid for the whole run
// and the caller has nothing to free. The array itself is local to this source, which makes this
// function the only way to reach the rows from elsewhere.
std::span<const DocRow> LadepumpeRows()
{
    return kLadepumpeRows;
}
// The rows hold offsets into KuehlfuncParam, so they may only be applied to a record of that type;
// nothing in the span tells the types apart.
std::span<const DocRow> KuehlfuncRows()
{
    return kKuehlfuncRows;
}
// Same lifetime as the other tables. The captureless lambdas in the custom rows keep no state and
// take everything from the record bytes they are handed, so one table serves any number of mixer
// records.
std::span<const DocRow> MischerRegRows()
{
    return kMischerRegRows;
}

}  // namespace doc
