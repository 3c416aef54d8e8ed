// The documentation of the header, the inputs, the outputs with the anti-seize settings, and the messages.
#include "production/DocFunctions.h"
#include "production/DocRows.h"
#include "production/DocRun.h"
#include "production/DocTexts.h"
#include "requirements/CSystemRequirements.h"
#include "resources/FormTexts.h"
#include "resources/OverviewTexts.h"
#include "resources/PlantTexts.h"
#include "resources/Units.h"
#include "resources/ValueWords.h"
#include "store/CParaDaten.h"
#include "store/PlantFields.h"
#include "store/RecordCodec.h"
#include "texts/CTexte.h"

using namespace doc;

namespace {

// The pattern must hold exactly one floating-point conversion such as %.1f. Format is variadic, so
// a pattern with %d or %ld would misread the argument.
CString Formatted(const char* pattern, double value)
{
    CString text;
    text.Format(pattern, value);
    return text;
}

// The counterpart of Formatted for whole numbers. The parameter turns int and BYTE arguments into
// long, so the pattern has to use %ld.
CString Number(const char* pattern, long value)
{
    CString text;
    text.Format(pattern, value);
    return text;
}

// Takes the designation by value and may therefore extend it freely. Digit 3 appends "3"; 0 and
// anything above 9 leave the text as it is, since only one character can be added.
CString WithDigit(CString designation, BYTE digit)
{
    if (digit >= 1 && digit <= 9)
        designation += static_cast<char>('0' + digit);
    return designation;
}

// A negative or too large value falls back to the first text, so a damaged record still prints
// something. The list must not be empty, because element 0 is then read regardless.
const char* Pick(std::span<const char* const> texts, long value)
{
    return texts[value >= 0 && static_cast<size_t>(value) < texts.size() ? value : 0];
}

// The word of a listed row for the value; a value no code has takes the word of code `none`.
const char* TypeWord(const record::FieldInfo& row, long value, long none)
{
    const char* word = record::ListedWord(row, value);
    // The fallback yields a word only if `none` is itself listed in the row, so callers pass the
    // code of the unused type.
    return word ? word : record::ListedWord(row, none);
}
// The enum is translated to its code first, because the words of the field table are found by
// code. An unknown type reads as unused.
const char* InputType(EingangTyp type)
{
    return TypeWord(*record::RowAt(record::kEingangFields, offsetof(EingangParam, type)), EingangTypCode(type),
                    EingangTypCode(EingangTyp::Unbenutzt));
}
// Takes the stored number directly, as output types are plain codes here and need no translation
// like the input types.
const char* OutputType(long type)
{
    return TypeWord(*record::RowAt(record::kAusgangFields, offsetof(AusgangParam, type)), type, kAusgangUnbenutzt);
}

// The group texts of inputs: A for temperatures and the like, B for everything else.
const char* GroupA(int group)
{
    return Pick(ui::kEingangGroups, group);
}
// Only group 1 is the user's group; every other value, including ones out of range, reads as
// standard.
const char* GroupB(int group)
{
    return group == 1 ? ui::kDesignationGroupUser : ui::kDesignationGroupStandard;
}
const char* Analog(EingangGroesse quantity)
{
    return record::MeasuredQuantityWord(EingangTyp::Analog, quantity);
}
const char* Impuls(EingangGroesse quantity)
{
    return record::MeasuredQuantityWord(EingangTyp::Impuls, quantity);
}

// Divisor and pattern come from the same scale entry, so the number and its unit always fit the
// quantity passed in.
CString ElectricalEnd(EingangGroesse quantity, int e)
{
    const record::SignalScale& scale = record::SignalScaleOf(quantity);
    return Formatted(scale.unit.pattern, e / scale.divisor);
}

// The scale's own pattern is used only for a counted unit, since Number passes a long. For other
// units the bare number is printed. A stored 12 with a step of 10 gives 120.
CString PhysicalEnd(EingangProzess process, int p)
{
    const record::ProcessScale& scale = record::ProcessScaleOf(process);
    return Number(scale.unit.Counted() ? scale.unit.pattern : "%ld", p * scale.step);
}

// The order of the branches matters: radiation and the electrical quantities are taken out first,
// and whatever analog input remains is written as a temperature. Each branch prints only the
// fields that apply to its kind.
void WriteEingang(DocText& text, int n, const EingangParam& r)
{
    const int s = kInputs;
    const CString designation = WithDigit(CTexte().GetEingangBezeichnung(text.Opt().file, r), r.digit);
    // The averaging is stored in tenths, so 25 is printed as 2.5 in the field's own unit.
    const CString averaging = Formatted(
        record::RowAt(record::kEingangFields, offsetof(EingangParam, averaging))->unit.pattern, r.averaging / 10.0);
    // Voltage is accepted on every input, current and resistance only on the input kStromEingang.
    // On any other input these two fall through to the temperature branch.
    const bool electrical = r.quantity == EingangGroesse::Spannung ||
        (n == static_cast<int>(layout::kStromEingang) &&
         (r.quantity == EingangGroesse::Strom || r.quantity == EingangGroesse::Widerstand));
    if (r.type == EingangTyp::Analog && r.quantity == EingangGroesse::Strahlung) {
        text.Column(s, ui::kEingangTypGroup, InputType(r.type));
        text.Column(s, ui::kEingangGroesseGroup, Analog(EingangGroesse::Strahlung));
        text.Column(s, ui::kEingangBezGruppeGroup, GroupB(r.group));
        text.Column(s, ui::kEingangDesignation, designation);
        text.Column(s, ui::kEingangSondeGroup, kSensorGbs);
        text.Column(s, kCheckSonde, YesNo(r.sensorCheck));
        // The correction byte is read as signed here: a stored 250 comes out as -6. Without the
        // cast negative corrections would show as large positive ones.
        text.Column(
            s, ui::kEingangCorrectionLabel,
            Number(record::kEingangCorrectionAsIrradiance.unit.pattern, static_cast<signed char>(r.correction)));
        text.Column(s, ui::kEingangMeanLabel, averaging);
    } else if (r.type == EingangTyp::Analog && electrical) {
        text.Column(s, ui::kEingangTypGroup, InputType(r.type));
        // A quantity of neither voltage nor current is written as a resistance.
        const bool named = r.quantity == EingangGroesse::Spannung || r.quantity == EingangGroesse::Strom;
        text.Column(s, ui::kEingangGroesseGroup, Analog(named ? r.quantity : EingangGroesse::Widerstand));
        text.Column(s, ui::kEingangProzessGroup, Pick(ui::kEingangProcesses, EingangProzessCode(r.processQuantity)));
        const EingangProzess pq = r.processQuantity;
        // The meaning of the group number depends on the process quantity: some have the larger
        // list of groups, the rest only user and standard.
        text.Column(s, ui::kEingangBezGruppeGroup, ProzessMitSechsGruppen(pq) ? GroupA(r.group) : GroupB(r.group));
        text.Column(s, ui::kEingangDesignation, designation);
        text.Column(s, ui::kEingangMeanLabel, averaging);
        text.Column(s, ui::kEingangSkalaGroup,
                    ElectricalEnd(r.quantity, r.scaleInLow) + " : " + PhysicalEnd(pq, r.scaleOutLow));
        // The upper end is stored one lower than its real value, so 99 stands for 100 and the 1 is
        // added before scaling. The empty label makes this line the continuation of the scale
        // entry above.
        text.Column(s, "",
                    ElectricalEnd(r.quantity, r.scaleInHighMinus1 + 1) + " : " + PhysicalEnd(pq, r.scaleOutHigh));
    } else if (r.type == EingangTyp::Analog) {
        text.Column(s, ui::kEingangTypGroup, InputType(r.type));
        text.Column(s, ui::kEingangGroesseGroup, Analog(EingangGroesse::Temperatur));
        text.Column(s, ui::kEingangBezGruppeGroup, GroupA(r.group));
        text.Column(s, ui::kEingangDesignation, designation);
        // Sensor types 2 to 4 have their own text; 0, 1 and everything above 4 share the text at
        // index 1, which keeps the index inside the table.
        text.Column(s, ui::kEingangSondeGroup, kSensorTexts[r.sensorType >= 2 && r.sensorType <= 4 ? r.sensorType : 1]);
        text.Column(s, kCheckSonde, YesNo(r.sensorCheck));
        text.Column(s, ui::kEingangCorrectionLabel, DifferenceByteText(r.correction));
        text.Column(s, ui::kEingangMeanLabel, averaging);
    } else if (r.type == EingangTyp::Digital) {
        text.Column(s, ui::kEingangTypGroup, InputType(r.type));
        text.Column(s, ui::kEingangBezGruppeGroup, GroupB(r.group));
        text.Column(s, ui::kEingangDesignation, designation);
    } else if (r.type == EingangTyp::Impuls) {
        text.Column(s, ui::kEingangTypGroup, InputType(r.type));
        // A quantity of neither wind nor pulses is written as a flow.
        const bool named = r.quantity == EingangGroesse::Wind || r.quantity == EingangGroesse::Impulse;
        text.Column(s, ui::kEingangGroesseGroup, Impuls(named ? r.quantity : EingangGroesse::Durchfluss));
        text.Column(s, ui::kEingangBezGruppeGroup, GroupB(r.group));
        text.Column(s, ui::kEingangDesignation, designation);
        // Plain pulses are described by a divisor alone. Wind and flow have an averaging and a
        // quotient instead, and the same stored factor is scaled differently: 250 gives 2.5 for
        // wind and 125 for flow.
        if (r.quantity == EingangGroesse::Impulse) {
            text.Column(s, ui::kEingangDivisorLabel, Number("%ld", r.divisor));
        } else {
            text.Column(s, ui::kEingangMeanLabel, averaging);
            text.Column(s, ui::kEingangQuotientLabel,
                        r.quantity == EingangGroesse::Wind
                            ? Formatted(record::kEingangFactorAsHertz.unit.pattern, r.factor / 100.0)
                            : Formatted(record::kEingangFactorAsFlowQuotient.unit.pattern, r.factor / 2.0));
        }
    } else {
        // An unused input, or one whose type matches none of the branches, gets just its type
        // line.
        text.Column(s, ui::kEingangTypGroup, InputType(r.type));
    }
}

// The same byte means a different value in each mode, so the caller must pass the pwm flag of the
// record the byte came from.
CString OutputValue(BYTE v, bool pwm)
{
    const record::AnalogOutputScale& scale = record::AnalogOutputScaleOf(pwm);
    return Formatted(scale.unit.pattern, v / scale.divisor);
}

const char* OutputGroup(int group)
{
    return Pick(ui::kAusgangGroups, group);
}

// What is printed depends first on the output number and only then on the stored type, because the
// analog outputs are fixed by their position.
void WriteAusgang(DocText& text, int n, const AusgangParam& r)
{
    const int s = kOutputs;
    const CString designation = WithDigit(CTexte().GetAusgangBezeichnung(text.Opt().file, r), r.digit);
    // The early return keeps the type of an analog output out of play; it is not examined below.
    if (layout::IsAnalogAusgang(static_cast<unsigned>(n))) {
        text.Column(s, ui::kAusgangModeGroup, ui::kAnalogModes[r.pwm ? 1 : 0]);
        // The input side of the scale is stored in steps of ten, so 25 is printed as 250. The
        // output side goes through OutputValue and follows the mode.
        text.Column(s, ui::kEingangSkalaGroup,
                    Number("%ld", r.scaleInLow * 10L) + " : " + OutputValue(r.scaleOutLow, r.pwm));
        text.Column(s, "", Number("%ld", r.scaleInHigh * 10L) + " : " + OutputValue(r.scaleOutHigh, r.pwm));
        text.Column(s, kTensComDig, OutputValue(r.digitalLevel, r.pwm));
        return;
    }
    switch (r.type) {
    case kAusgangSchalt:
    case kAusgangDrehzahl:
        text.Column(s, ui::kEingangTypGroup, OutputType(r.type));
        text.Column(s, ui::kEingangBezGruppeGroup, OutputGroup(r.group));
        text.Column(s, ui::kEingangDesignation, designation);
        // Only speed-controlled outputs have this mode. Any nonzero phaseCut counts as 1, so the
        // index stays within the two words used.
        if (r.type == kAusgangDrehzahl)
            text.Column(s, ui::kAusgangModeGroup,
                        Pick(record::RowAt(record::kAusgangFields, offsetof(AusgangParam, phaseCut))->words,
                             r.phaseCut != 0 ? 1 : 0));
        text.Column(s, ui::kAusgangDelay,
                    TimeByteText(r.delay, r.type == kAusgangSchalt ? ui::kUnitMinutes : ui::kTimeoutMinuteUnit));
        text.Column(s, ui::kAusgangRunOn, TimeByteText(r.followUp));
        // Only the switched output at the data line position can carry the extension, and the
        // network option is meaningful only when that extension is on, hence the nested test.
        if (r.type == kAusgangSchalt && n == static_cast<int>(layout::kDatenleitungAusgang)) {
            text.Column(s, ui::kAusgangExtension, YesNo(r.extension));
            if (r.extension)
                text.Column(s, ui::kAusgangNetToDataLine, YesNo(r.netToDataLine));
        }
        break;
    case kAusgangMischer:
        text.Column(s, ui::kEingangTypGroup, OutputType(r.type));
        text.Column(s, ui::kEingangBezGruppeGroup, GroupB(r.group));
        text.Column(s, ui::kEingangDesignation, designation);
        text.Column(s, ui::kAusgangRunTime, TimeByteText(r.runTime));
        break;
    // The stored group is ignored for a data line; it is written as standard whatever the record
    // holds.
    case kAusgangDatenleitung:
        text.Column(s, ui::kEingangTypGroup, OutputType(r.type));
        text.Column(s, ui::kEingangBezGruppeGroup, ui::kDesignationGroupStandard);
        text.Column(s, ui::kEingangDesignation, designation);
        text.Column(s, ui::kAusgangNetToDataLine, YesNo(r.netToDataLine));
        break;
    default: text.Column(s, ui::kEingangTypGroup, OutputType(r.type)); break;
    }
}

// Called by the Custom row of kMeldungRows, which knows the record only as bytes. The cast holds
// only while that table is written with a MeldungParam.
CString MeldungCause(const DocText& text, const BYTE* record)
{
    const auto& r = *reinterpret_cast<const MeldungParam*>(record);
    return WithDigit(CTexte().GetMeldungBezeichnung(text.Opt().file, r), r.digit);
}

using record::kMeldungFields;
// The message rows below refer to these entries by index, so the order release, activate, cancel
// must not change without changing those rows too.
constexpr record::FieldInfo kMeldungSources[] = {
    record::Flag(RECORD_FIELD(MeldungParam, release)),
    record::Flag(RECORD_FIELD(MeldungParam, activate)),
    record::Flag(RECORD_FIELD(MeldungParam, cancel)),
};
// Attached to every row except the type, so an unused message prints its type and nothing else.
constexpr Cond kInUse{Cond::Ne, offsetof(MeldungParam, type), kMeldungUnbenutzt};
// One page of a message's output flags, named by its row of the field table.
consteval DocRow MeldungOutputs(const char* label, unsigned offset)
{
    return SourceRow(DocRow::Outputs16, 1, label, record::RowAt(kMeldungFields, offset));
}

// The lines of one message: separated lines at level 0; a message not in use ends after its type.
constexpr DocRow kMeldungRows[] = {
    ListRow(0, ui::kMeldungTypLabel, record::RowAt(kMeldungFields, offsetof(MeldungParam, type)), Fmt::Enum),
    When(ListRow(0, ui::kMeldungGruppeGroup, record::RowAt(kMeldungFields, offsetof(MeldungParam, group)), Fmt::Enum),
         kInUse),
    {DocRow::Separated,
     0,
     ui::kMeldungCauseLabel,
     nullptr,
     Fmt::Custom,
     nullptr,
     {},
     kInUse,
     {Cond::Never},
     MeldungCause},
    When(ValueRow(0, ui::kMeldungWarnton, record::RowAt(kMeldungFields, offsetof(MeldungParam, alarm)), Fmt::YesNo),
         kInUse),
    {DocRow::Heading, 0, ui::overview_labels::kDataInputs, nullptr, Fmt::Number, nullptr, {}, kInUse},
    {DocRow::Digital, 1, ui::kMeldungRelease, &kMeldungSources[0], Fmt::Number, nullptr, {}, kInUse},
    {DocRow::Digital, 1, ui::kMeldungActivate, &kMeldungSources[1], Fmt::Number, nullptr, {}, kInUse},
    {DocRow::Digital, 1, ui::kMeldungCancel, &kMeldungSources[2], Fmt::Number, nullptr, {}, kInUse},
    {DocRow::Heading, 0, ui::overview_labels::kDataOutputs, nullptr, Fmt::Number, nullptr, {}, kInUse},
    When(MeldungOutputs(ui::kMeldungPages[0], offsetof(MeldungParam, normalOn)), kInUse),
    When(MeldungOutputs(ui::kMeldungPages[1], offsetof(MeldungParam, dominantOn)), kInUse),
    When(MeldungOutputs(ui::kMeldungPages[2], offsetof(MeldungParam, dominantOff)), kInUse),
    When(MeldungOutputs(ui::kMeldungPages[3], offsetof(MeldungParam, errorRelease)), kInUse),
};

}  // namespace

void DocRun::Header(DocText& text)
{
    // Without a requirements object the section is still written, from a requirement built with
    // two zeros.
    const VersionRequirement requirement =
        g_pSystemRequirements ? g_pSystemRequirements->GetRequirement() : VersionRequirement(0, 0);
    text.Line(SectionRule());
    text.Line(Formatted(kVersionLine, kToolVersion));
    text.Line(SectionRule());
    text.Line(kRequisiti);
    text.Line(ItemRule(kHeader));
    text.Column(kHeader, kSistemaOperativo, Formatted(kDaVersione, requirement.GetOsVersion()));
    // Serial level 0 means no restriction by serial number, so the text for every device replaces
    // the number.
    text.Column(kHeader, kNumeroDiSerie,
                requirement.GetSerialLevel() != 0 ? Number(kDaSerie, requirement.GetSerialNumber())
                                                  : CString(kOgniApparecchio));
}

// The type is known only after the record has been passed, so the filter is applied afterwards and
// the status counts every input, including those left out.
void DocRun::Eingaenge(DocText& text)
{
    CParaDaten para;
    text.Line(SectionRule());
    text.Line(kIngressi);
    for (int i = 1; i <= records::kEingang.count; ++i) {
        Status(i - 1, kStatusInput, i);
        EingangParam record;
        // The record is declared inside the loop, so no field of one input can carry over into the
        // next.
        records::Pass(records::kEingang, para, i, record, RecordWalk(m_options));
        if (m_options.sections.inputsFilter && record.type == EingangTyp::Unbenutzt)
            continue;
        text.Line(ItemRule(kInputs));
        text.Line(Number(kIngressoHead, i));
        WriteEingang(text, i, record);
    }
}

// Writes the outputs one by one, then the anti-seize settings, which come from a single record for
// all outputs together.
void DocRun::Ausgaenge(DocText& text)
{
    CParaDaten para;
    text.Line(SectionRule());
    text.Line(kUscite);
    for (int n = 1; n <= records::kAusgang.count; ++n) {
        // Continues the progress count of the inputs: the first output gets the number directly
        // after the last input.
        Status(static_cast<int>(layout::kEingaenge) + n - 1, kStatusOutput, n);
        AusgangParam record;
        records::Pass(records::kAusgang, para, n, record, RecordWalk(m_options));
        // Analog outputs pass the filter whatever their type says, as their type is not used when
        // they are written.
        if (m_options.sections.outputsFilter && !layout::IsAnalogAusgang(static_cast<unsigned>(n)) &&
            record.type == kAusgangUnbenutzt)
            continue;
        text.Line(ItemRule(kOutputs));
        // A mixer occupies two outputs, the first of which holds the settings. If output 3 is such
        // a first output, the heading names 3 and 4, and the loop goes on with 5.
        const bool pair = IsMischerErsterAusgang(n) && record.type == kAusgangMischer;
        CString head;
        if (pair)
            head.Format(kUscitaPairHead, n, n + 1);
        else
            head.Format(kUscitaHead, n);
        text.Line(head);
        WriteAusgang(text, n, record);
        if (pair)
            ++n;  // the mixer's second output
    }
    text.Line(ItemRule(kOutputs));
    text.Line(kProtezione);
    AntiblockierschutzParam guard;
    records::Pass(records::kAntiblockierschutz, para, 1, guard, RecordWalk(m_options));
    CString days;
    // The separator is placed before every day but the first, so days 0 and 2 give two names with
    // one comma. With no day set the text stays empty and is replaced below.
    for (int d = 0; d < 7; ++d)
        if (guard.weekdays[d])
            days += CString(days.IsEmpty() ? "" : ", ") + ui::kAntiblDays[d];
    text.Column(kOutputs, kGiorno, days.IsEmpty() ? CString(ui::kNoneChosen) : days);
    const CString orario(kOrario);
    text.Line("alle " + orario + LabelGap(kOutputs, static_cast<unsigned>(orario.GetLength()), text.Format()) +
              TimeOfDayText(guard.time));
    text.Column(kOutputs, CString(ui::kAusgangWord) + ":", AusgangNumberList(guard.outputs));
}

// Unlike inputs and outputs, a message is written entirely from a row table; the conditions in
// kMeldungRows decide how much of it appears.
void DocRun::Meldungen(DocText& text)
{
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    text.Line(SectionRule());
    text.Line(kMessaggi);
    for (int m = 1; m <= records::kMeldung.count; ++m) {
        // The progress advances by two per message, starting at 216 for the first and 218 for the
        // second.
        Status(2 * m + 214, kStatusMessage, m);
        MeldungParam record;
        records::Pass(records::kMeldung, para, m, record, RecordWalk(m_options));
        // Without the filter an unused message still gets its heading and type line, so the
        // numbering in the document has no gaps.
        if (m_options.sections.messagesFilter && record.type == kMeldungUnbenutzt)
            continue;
        text.Line(ItemRule(kMessages));
        text.Line(Number(kMessaggioHead, m));
        WriteRows(text, kMessages, kMeldungRows, &record);
    }
}
