// The documentation rows of the heating-circuit controller, the heating request, the hot-water request and the
// boiler cascade.
#include "production/DocFunctions.h"
#include "production/DocTexts.h"
#include "resources/FormTexts.h"
#include "resources/HeatingTexts.h"
#include "resources/OverviewTexts.h"
#include "resources/SolarTexts.h"
#include "store/AnfHeizungParam.h"
#include "store/AnfWarmwasserParam.h"
#include "store/CParaDaten.h"
#include "store/HzkrRegParam.h"
#include "store/KesselkaskadeParam.h"
#include "texts/CTexte.h"

#include <algorithm>

namespace doc {

namespace {

using record::FieldInfo;
using record::Scale;

// Marks the inputs that may stay without a source whatever the record holds; it is the last
// argument of their SourceRow.
constexpr Cond kAlways{Cond::Always};

// A temperature of the heating-circuit controller stored as a signed byte, -128..127 deg C, in its row's unit.
template <unsigned kAt>
CString SignedCelsius(const DocText&, const BYTE* r)
{
    // The offset is a template argument, so each instance fits the plain signature of a CustomRow.
    // It has to belong to a field in kHzkrRegFields, because the row found is used without a test
    // to get the pattern of its unit. The cast to signed char must come before the one to long:
    // the byte 246 is then written as -10, while a direct cast would give 246.
    const record::FieldInfo* row = record::FindField(record::kHzkrRegFields, kAt);
    CString text;
    text.Format(record::UnitOf(*row).pattern,
                static_cast<long>(static_cast<signed char>(r[kAt])));
    return text;
}

// Heating-circuit controller.
constexpr const char* kHzRegulation[] = {ui::kHzkrFixed, ui::kHzkrOutside};
// Non-zero means that the heating curve is given by its slope. The table uses this condition for
// the slope row.
constexpr Cond kBySlope{Cond::NonZero, offsetof(HzkrRegParam, curveBySlope)};
// The exact opposite of kBySlope on the same byte, so a record shows either the slope or the two
// flow temperatures, and not a mix of both.
constexpr Cond kByTwoPoints{Cond::Zero, offsetof(HzkrRegParam, curveBySlope)};

// The levels build the outline, from the groups at 0 down to the averaging times at 3. The time
// programs carry a condition because WriteZeitfenster writes its heading even for a count of zero.
// The switch-off rows have none: each limit and hysteresis is listed even when the question above
// it is answered with no. Three outside temperatures, offOutsideMax, offReducedOutsideMin and
// frostOutside, go through SignedCelsius since they can lie below zero; a plain temperature row
// should not replace them unless it reads the byte as signed.
constexpr DocRow kHzkrRegRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kHzkrReleaseInput, offsetof(HzkrRegParam, release)),
    SourceRow(DocRow::Digital, 1, ui::kLadeReleaseInput, offsetof(HzkrRegParam, pumpRelease)),
    SourceRow(DocRow::Digital, 1, ui::kMischerReleaseInput, offsetof(HzkrRegParam, mixerRelease)),
    SourceRow(DocRow::Analog, 1, ui::kHzkrRoomInput, offsetof(HzkrRegParam, roomTemp), kAlways),
    SourceRow(DocRow::Analog, 1, ui::kKaskFlowInput, offsetof(HzkrRegParam, flowTemp), kAlways),
    SourceRow(DocRow::Analog, 1, ui::kHzkrOutsideInput, offsetof(HzkrRegParam, outsideTemp), kAlways),
    SourceRow(DocRow::Digital, 1, ui::kAnfwSwitchInput, offsetof(HzkrRegParam, externalSwitch), kAlways),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kHzkrPumpOutput, offsetof(HzkrRegParam, pumpOutputs)),
    HeadingRow(1, ui::kHzkrMixer),
    CustomRow(2, "Uscita:",
              [](const DocText&, const BYTE* r) -> CString {
                  // The record holds just the first of the mixer's two outputs; the second is the
                  // one that follows it.
                  const BYTE first = record::ReadField(r, RECORD_FIELD(HzkrRegParam, mixerOutputs));
                  CString text = ui::kNoneChosen;
                  // Only a number accepted as the first output of a mixer is printed as a pair,
                  // for example 8 as "8,9" if it is such a number. Any other value leaves the text
                  // for "none chosen" that was set before.
                  if (IsMischerErsterAusgang(first))
                      text.Format("%d,%d", first, first + 1);
                  return text;
              }),
    ListRow(0, ui::kHzkrMode, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, mode))),
    HeadingRow(0, ui::kHzkrRoomGroup),
    ValueRow(1, ui::kHzkrReduced, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, roomReduced)),
             Fmt::Number),
    ValueRow(1, ui::kHzkrNormal, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, roomNormal)),
             Fmt::Number),
    When(LinesRow(1, TimePrograms<HzkrRegParam>), {Cond::NonZero, offsetof(HzkrRegParam, programsInUse)}),
    ValueRow(1, ui::kHzkrLead, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, advanceTime)), Fmt::Number),
    HeadingRow(0, ui::kHzkrFlowGroup),
    HeadingRow(1, ui::kHzkrCurveTitle),
    HeadingRow(2, ui::kHzkrMode),
    CustomRow(3, "Regolaz.:",
              [](const DocText&, const BYTE* r) -> CString {
                  // The stored value is the index into kHzRegulation: 0 gives the fixed text, 1
                  // the one for the outside temperature. A value of 2 or more is beyond the list,
                  // and ListedText then returns an empty text, so the label stands alone.
                  return ListedText(kHzRegulation, record::ReadField(r, RECORD_FIELD(HzkrRegParam, byOutsideTemp)));
              }),
    CustomRow(3, ui::kHzkrCurveTitle,
              [](const DocText&, const BYTE* r) -> CString {
                  // Reads the same byte as kBySlope and kByTwoPoints, so the word printed here
                  // agrees with the curve rows that follow further down.
                  return record::ReadField(r, RECORD_FIELD(HzkrRegParam, curveBySlope)) ? ui::kHzkrSlope
                                                                                        : ui::kHzkrTemperatures;
              }),
    ValueRow(2, ui::kHzkrRoomInfluence, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, roomInfluence)),
             Fmt::Number),
    ValueRow(2, ui::kHzkrRaise, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, switchOnRaise)),
             Fmt::Number),
    When(ValueRow(2, ui::kHzkrSlopeLabel, &record::kHzkrCurveAsSlope, Fmt::Scaled, "%03.02f"), kBySlope),
    When(ValueRow(2, ui::kHzkrPlus10, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, flowAtPlus10)),
                  Fmt::Number),
         kByTwoPoints),
    When(ValueRow(2, ui::kHzkrMinus20, &record::kHzkrCurveAsFlow, Fmt::Number), kByTwoPoints),
    ValueRow(2, ui::kHzkrFlowMax, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, flowMax)), Fmt::Number),
    ValueRow(2, ui::kHzkrFlowMin, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, flowMin)), Fmt::Number),
    HeadingRow(0, ui::kHzkrOutsideGroup),
    HeadingRow(1, ui::kHzkrAveragingTitle),
    HeadingRow(2, ui::kHzkrAveragingFlow),
    ValueRow(3, ui::kHzkrAveragingTime, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, averagingControl)),
             Fmt::Scaled),
    HeadingRow(2, ui::kHzkrAveragingOff),
    ValueRow(3, ui::kHzkrAveragingTime, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, averagingOff)),
             Fmt::Scaled),
    HeadingRow(0, ui::kHzkrSwitchOffTitle),
    ValueRow(1, "se T.Amb EFF > TEOR ?",
             record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offRoomAboveSetpoint)), Fmt::YesNo),
    ValueRow(1, ui::kHysteresis, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offRoomHyst)),
             Fmt::Scaled),
    ValueRow(1, "se T.Mand TEOR < MIN ?",
             record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offFlowBelowMin)), Fmt::YesNo),
    ValueRow(1, ui::kHysteresis, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offFlowHyst)),
             Fmt::Scaled),
    ValueRow(1, "se T.Est VMe > MASS ?",
             record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offOutsideAboveMax)), Fmt::YesNo),
    CustomRow(1, ui::kHzkrOutsideMax, SignedCelsius<offsetof(HzkrRegParam, offOutsideMax)>),
    ValueRow(1, ui::kHysteresis, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offOutsideHyst)),
             Fmt::Scaled),
    ValueRow(1, "se Attiv.Oper.Abbass. e T.Est EFF > MIN ?",
             record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offReducedOutsideAboveMin)), Fmt::YesNo),
    CustomRow(1, ui::kHzkrOutsideMin, SignedCelsius<offsetof(HzkrRegParam, offReducedOutsideMin)>),
    ValueRow(1, ui::kHysteresis, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offReducedHyst)),
             Fmt::Scaled),
    ValueRow(1, "se T.Mand EFF > MASS ?",
             record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, offFlowAboveMax)), Fmt::YesNo),
    ListRow(1,
            "se Circ.Risc. OFF Miscela:", record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, mixerWhileOff))),
    HeadingRow(0, ui::kHzkrFrostTitle),
    HeadingRow(1, ui::kHzkrFrostGroup),
    CustomRow(2, ui::kHzkrFrostOutside, SignedCelsius<offsetof(HzkrRegParam, frostOutside)>),
    ValueRow(2, ui::kHzkrFrostRoom, record::RowAt(record::kHzkrRegFields, offsetof(HzkrRegParam, frostRoom)),
             Fmt::Number),
};

// Heating request. The switch-off difference stands under the switch-off temperature when the request has one.
constexpr Cond kAhNoOffTemp{Cond::Zero, offsetof(AnfHeizungParam, offTemp)};
// The opposite of kAhNoOffTemp. The two conditions decide under which heading the switch-off
// difference is printed.
constexpr Cond kAhOffTemp{Cond::NonZero, offsetof(AnfHeizungParam, offTemp)};

// The fixed switch-off setpoint, while the setpoint has no source.
void AhOffSetpoint(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // The table row already carries the condition that a switch-off temperature exists, so the
    // second condition, that the setpoint has no source, is tested here. With a source the
    // function writes nothing, because the source is listed among the inputs and the stored number
    // is not a fixed setpoint then.
    if (QuellArtOf(record::ReadField(r, RECORD_FIELD(AnfHeizungParam, offSetpoint.kind))) != QuellArt::Keine)
        return;
    CString value;
    // Looked up at compile time, so the search for the field costs nothing while the document is
    // written.
    constexpr const FieldInfo* setpoint =
        record::RowAt(record::kAnfHeizungFields, offsetof(AnfHeizungParam, offSetpoint.number));
    // The pattern comes from the unit of the field's own row, so the text follows a change of that
    // unit without an edit here.
    value.Format(record::UnitOf(*setpoint).pattern, record::ReadStored(r, *setpoint));
    // Uses the level of the table row, which puts the line beside the switch-off difference that
    // follows it.
    text.Separated(row.level, ui::kAnfhOffSetpoint, value);
}

// The kind byte of offTemp steers several rows. While it is zero, the switch-off difference stands
// in the demand group and the source of the switch-off setpoint may be missing. While it is not
// zero, the group for the switch-off temperature appears, with the fixed setpoint if there is one
// and the difference below it. The difference has two rows with opposite conditions, so it is
// printed exactly once; changing one condition without the other would print it twice or not at
// all.
constexpr DocRow kAnfHeizungRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kAnfhReleaseInput, offsetof(AnfHeizungParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kAnfhDemandInput, offsetof(AnfHeizungParam, demandTemp)),
    SourceRow(DocRow::Analog, 1, ui::kAnfhOffTempInput, offsetof(AnfHeizungParam, offTemp), kAlways),
    SourceRow(DocRow::Analog, 1, ui::kAnfhSetpointInput, offsetof(AnfHeizungParam, demandSetpoint)),
    SourceRow(DocRow::Analog, 1, ui::kAnfhOffSetpointInput, offsetof(AnfHeizungParam, offSetpoint), kAhNoOffTemp),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kAnfhOutput, offsetof(AnfHeizungParam, outputs)),
    HeadingRow(0, ui::kAnfhDemandGroup),
    When(ValueRow(1, ui::kAnfhSetpoint,
                  record::RowAt(record::kAnfHeizungFields, offsetof(AnfHeizungParam, demandSetpoint.number)),
                  Fmt::Number),
         {Cond::Zero, offsetof(AnfHeizungParam, demandSetpoint)}),
    ValueRow(1, ui::kDiffOn, record::RowAt(record::kAnfHeizungFields, offsetof(AnfHeizungParam, diffOn)), Fmt::Scaled),
    When(ValueRow(1, ui::kDiffOff, record::RowAt(record::kAnfHeizungFields, offsetof(AnfHeizungParam, diffOff)),
                  Fmt::Scaled),
         kAhNoOffTemp),
    When(HeadingRow(0, ui::kAnfhOffTempGroup), kAhOffTemp),
    When(LinesRow(1, AhOffSetpoint), kAhOffTemp),
    When(ValueRow(1, ui::kDiffOff, record::RowAt(record::kAnfHeizungFields, offsetof(AnfHeizungParam, diffOff)),
                  Fmt::Scaled),
         kAhOffTemp),
    HeadingRow(0, ui::kAnfhBaseGroup),
    ValueRow(1, ui::kAnfhMin, record::RowAt(record::kAnfHeizungFields, offsetof(AnfHeizungParam, minDemandTemp)),
             Fmt::Number),
    HeadingRow(0, ui::kAnfhRunGroup),
    ValueRow(1, ui::kAnfhRun, record::RowAt(record::kAnfHeizungFields, offsetof(AnfHeizungParam, minBurnerRun)),
             Fmt::Scaled),
    HeadingRow(0, ui::kAnfhEcoGroup),
    ValueRow(1, ui::kAnfhEco, record::RowAt(record::kAnfHeizungFields, offsetof(AnfHeizungParam, eco)), Fmt::Number),
};

// Hot-water request.

constexpr DocRow kAnfWarmwasserRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kAnfhReleaseInput, offsetof(AnfWarmwasserParam, release)),
    SourceRow(DocRow::Analog, 1, ui::kAnfwHotWaterInput, offsetof(AnfWarmwasserParam, hotWaterTemp)),
    SourceRow(DocRow::Analog, 1, ui::kAnfwSetpointInput, offsetof(AnfWarmwasserParam, setpoint)),
    SourceRow(DocRow::Digital, 1, ui::kAnfwSwitchInput, offsetof(AnfWarmwasserParam, externalSwitch), kAlways),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, ui::kAnfhOutput, offsetof(AnfWarmwasserParam, outputs)),
    SourceRow(DocRow::Speeds6, 1, ui::kAnfwBurnerOutput, offsetof(AnfWarmwasserParam, burnerOutputs)),
    HeadingRow(0, ui::kAnfwGroup),
    When(ValueRow(1, ui::kAnfwSetpoint,
                  record::RowAt(record::kAnfWarmwasserFields, offsetof(AnfWarmwasserParam, setpoint.number)),
                  Fmt::Number),
         {Cond::Zero, offsetof(AnfWarmwasserParam, setpoint)}),
    When(LinesRow(1, TimePrograms<AnfWarmwasserParam>), {Cond::NonZero, offsetof(AnfWarmwasserParam, programsInUse)}),
    ValueRow(1, ui::kAnfwMin, record::RowAt(record::kAnfWarmwasserFields, offsetof(AnfWarmwasserParam, minTemp)),
             Fmt::Number),
    ValueRow(1, ui::kDiffOn, record::RowAt(record::kAnfWarmwasserFields, offsetof(AnfWarmwasserParam, diffOn)),
             Fmt::Scaled),
    ValueRow(1, ui::kDiffOff, record::RowAt(record::kAnfWarmwasserFields, offsetof(AnfWarmwasserParam, diffOff)),
             Fmt::Scaled),
    ValueRow(0, ui::kAnfwPower, record::RowAt(record::kAnfWarmwasserFields, offsetof(AnfWarmwasserParam, burnerPower)),
             Fmt::Number),
};

// Boiler cascade: boilers A, B and C; the third boiler's lines only with three boilers, its demand list always.
constexpr FieldInfo kKkDemand[] = {{RECORD_FIELD(KesselkaskadeParam, boilers[0].demand)},
                                   {RECORD_FIELD(KesselkaskadeParam, boilers[1].demand)},
                                   {RECORD_FIELD(KesselkaskadeParam, boilers[2].demand)}};
// Index 0, 1 and 2 are boilers A, B and C. These descriptions carry no scale, and the table prints
// them as plain numbers. They live at namespace scope because the rows keep their addresses.
constexpr FieldInfo kKkPosition[] = {{RECORD_FIELD(KesselkaskadeParam, boilers[0].position)},
                                     {RECORD_FIELD(KesselkaskadeParam, boilers[1].position)},
                                     {RECORD_FIELD(KesselkaskadeParam, boilers[2].position)}};
// A flag for each boiler, printed as yes or no by the format its row asks for.
constexpr FieldInfo kKkAutoChange[] = {{RECORD_FIELD(KesselkaskadeParam, boilers[0].autoChange)},
                                       {RECORD_FIELD(KesselkaskadeParam, boilers[1].autoChange)},
                                       {RECORD_FIELD(KesselkaskadeParam, boilers[2].autoChange)}};
// The scale is part of the description, and the rows ask for the scaled format. With
// Scale::Difference left out, a row would no longer know that the byte is a temperature
// difference.
constexpr FieldInfo kKkOn[] = {{RECORD_FIELD(KesselkaskadeParam, boilers[0].onDifference), Scale::Difference},
                               {RECORD_FIELD(KesselkaskadeParam, boilers[1].onDifference), Scale::Difference},
                               {RECORD_FIELD(KesselkaskadeParam, boilers[2].onDifference), Scale::Difference}};
// Kept in the same order as kKkOn, since the blocks for the boilers take the on and the off
// difference by the same index.
constexpr FieldInfo kKkOff[] = {{RECORD_FIELD(KesselkaskadeParam, boilers[0].offDifference), Scale::Difference},
                                {RECORD_FIELD(KesselkaskadeParam, boilers[1].offDifference), Scale::Difference},
                                {RECORD_FIELD(KesselkaskadeParam, boilers[2].offDifference), Scale::Difference}};
// Uses Scale::Duration where the two lists before it use Scale::Difference, so its rows share the
// scaled format but give a time.
constexpr FieldInfo kKkDelay[] = {{RECORD_FIELD(KesselkaskadeParam, boilers[0].delay), Scale::Duration},
                                  {RECORD_FIELD(KesselkaskadeParam, boilers[1].delay), Scale::Duration},
                                  {RECORD_FIELD(KesselkaskadeParam, boilers[2].delay), Scale::Duration}};
// Written as greater than 2, so it holds for a count of 3 and also for a larger stored value.
constexpr Cond kThreeBoilers{Cond::Greater, offsetof(KesselkaskadeParam, boilerCount), 2};
// The complement of kThreeBoilers: a count of 0, 1 or 2 fulfils this one, 3 or more the other. It
// goes with the release of the third stage, whose source may be missing as long as there is no
// third boiler.
constexpr Cond kUpToTwoBoilers{Cond::Less, offsetof(KesselkaskadeParam, boilerCount), 3};

// One line per participant in use: the designation of the request function it names.
void Participants(DocText& text, const DocRow& row, const CString&, const BYTE* r, bool)
{
    // The size in bytes serves as the number of entries, which is right because each participant
    // takes one byte.
    constexpr int kParticipants = sizeof(KesselkaskadeParam::participants);
    // The names are looked up in the file being documented, so its number is fetched from the
    // options once and passed on for each participant.
    const int file = text.Opt().file;
    // The stored count is limited to the entries that exist, so a damaged count cannot lead to
    // reads beyond the array. A count of 0 leaves only the heading that the table writes before
    // these lines.
    const int count =
        std::min<int>(record::ReadField(r, RECORD_FIELD(KesselkaskadeParam, participantCount)), kParticipants);
    // Entries are written in stored order and are not compared with each other, so a function
    // named twice appears twice. An entry is the function number plus one: 3 names function number
    // 2. For 0, or for a number that no function holds, ParticipantName returns the placeholder
    // text, so the line is still written and the count of lines matches the count in use.
    for (int i = 0; i < count; ++i)
        text.Heading(
            row.level,
            ParticipantName(
                file,
                record::ReadField(
                    r, record::Element(RECORD_FIELD(KesselkaskadeParam, participants[0]), static_cast<unsigned>(i)))));
}

// The boilers are called A, B and C in the demand, sequence and change rows but 1, 2 and 3 in the
// headings of their settings; both follow the same index, so "Calda B" and "CALDA 2:" are
// boilers[1]. Every row of the third boiler other than its demand list needs kThreeBoilers on
// itself, the heading included, because a condition on the heading does not reach the rows below
// it. A new setting for that boiler must carry the condition too.
constexpr DocRow kKesselkaskadeRows[] = {
    SourceRow(DocRow::Digital, 1, ui::kKaskReleaseInput, offsetof(KesselkaskadeParam, release)),
    SourceRow(DocRow::Digital, 1, "RILASCIO DA 2. GRADO", offsetof(KesselkaskadeParam, release2)),
    SourceRow(DocRow::Digital, 1, "RILASCIO DA 3. GRADO", offsetof(KesselkaskadeParam, release3), kUpToTwoBoilers),
    SourceRow(DocRow::Analog, 1, ui::kKaskFlowInput, offsetof(KesselkaskadeParam, flowTemp)),
    HeadingRow(1, ui::kParticipatingFunctions),
    LinesRow(2, Participants),
    HeadingRow(0, ui::overview_labels::kDataOutputs),
    SourceRow(DocRow::Outputs16, 1, "RICHIESTA CALDA A", &kKkDemand[0]),
    SourceRow(DocRow::Outputs16, 1, "RICHIESTA CALDA B", &kKkDemand[1]),
    SourceRow(DocRow::Outputs16, 1, "RICHIESTA CALDA C", &kKkDemand[2]),
    ValueRow(0, ui::kKaskCount, record::RowAt(record::kKesselkaskadeFields, offsetof(KesselkaskadeParam, boilerCount)),
             Fmt::Number),
    HeadingRow(0, ui::kKaskService),
    HeadingRow(1, ui::kServiceSequence),
    ValueRow(1, "Calda A:", &kKkPosition[0], Fmt::Number),
    ValueRow(1, "Calda B:", &kKkPosition[1], Fmt::Number),
    When(ValueRow(1, "Calda C:", &kKkPosition[2], Fmt::Number), kThreeBoilers),
    HeadingRow(1, ui::kServiceChange),
    ValueRow(1, "Calda A:", &kKkAutoChange[0], Fmt::YesNo),
    ValueRow(1, "Calda B:", &kKkAutoChange[1], Fmt::YesNo),
    When(ValueRow(1, "Calda C:", &kKkAutoChange[2], Fmt::YesNo), kThreeBoilers),
    ValueRow(1, "Diff. Ore di Lavoro per Cambio Calda:", &record::kKesselkaskadeHourDifference, Fmt::Scaled),
    HeadingRow(0, "CALDA 1:"),
    ValueRow(1, ui::kDiffOn, &kKkOn[0], Fmt::Scaled),
    ValueRow(1, ui::kDiffOff, &kKkOff[0], Fmt::Scaled),
    ValueRow(1, ui::kKaskDelay, &kKkDelay[0], Fmt::Scaled),
    HeadingRow(0, "CALDA 2:"),
    ValueRow(1, ui::kDiffOn, &kKkOn[1], Fmt::Scaled),
    ValueRow(1, ui::kDiffOff, &kKkOff[1], Fmt::Scaled),
    ValueRow(1, ui::kKaskDelay, &kKkDelay[1], Fmt::Scaled),
    When(HeadingRow(0, "CALDA 3:"), kThreeBoilers),
    When(ValueRow(1, ui::kDiffOn, &kKkOn[2], Fmt::Scaled), kThreeBoilers),
    When(ValueRow(1, ui::kDiffOff, &kKkOff[2], Fmt::Scaled), kThreeBoilers),
    When(ValueRow(1, ui::kKaskDelay, &kKkDelay[2], Fmt::Scaled), kThreeBoilers),
};

}  // namespace

// Defined outside the unnamed namespace, unlike the table it returns, because FunctionDocs in
// another source file has to link to it.
std::span<const DocRow> HzkrRegRows()
{
    return kHzkrRegRows;
}
// Returns a view of the constant table and copies no rows; the caller must not expect rows already
// filtered by their conditions.
std::span<const DocRow> AnfHeizungRows()
{
    return kAnfHeizungRows;
}
// This table shares the label texts of the heating request for its release and output rows, so a
// change to those texts shows in both blocks.
std::span<const DocRow> AnfWarmwasserRows()
{
    return kAnfWarmwasserRows;
}
// The rows returned here hold pointers to the field descriptions above, which exist for the whole
// run just as the table does.
std::span<const DocRow> KesselkaskadeRows()
{
    return kKesselkaskadeRows;
}

}  // namespace doc
