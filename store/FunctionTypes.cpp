// The rows of the function-type catalog.
#include "store/FunctionTypes.h"

#include "resources/FunctionPins.h"
#include "resources/ResourceIds.h"
#include "store/AnalogfuncParam.h"
#include "store/AnfHeizungParam.h"
#include "store/AnfWarmwasserParam.h"
#include "store/FuncKontrolleParam.h"
#include "store/HzkrRegParam.h"
#include "store/KesselkaskadeParam.h"
#include "store/KuehlfuncParam.h"
#include "store/LadepumpeParam.h"
#include "store/LogikfuncParam.h"
#include "store/MischerRegParam.h"
#include "store/PID_RegelungParam.h"
#include "store/PinCompletionFits.h"
#include "store/ProfilfuncParam.h"
#include "store/SchaltuhrParam.h"
#include "store/SolarregelungParam.h"
#include "store/SolarvorrangParam.h"
#include "store/StartfuncParam.h"
#include "store/SyncParam.h"
#include "store/TimerParam.h"
#include "store/VergleichParam.h"
#include "store/WMZParam.h"
#include "store/WartungsfuncParam.h"
#include "store/ZaehlerParam.h"
#include "store/ZirkulationParam.h"

#include <array>
#include <cstring>

namespace functypes {

namespace {

// The record as it stands before any read.
template <class Record>
void Blank(BYTE* fields)
{
    // Value-initialised, so the buffer gets the record's own default member values and zeros for
    // members without one. The caller's buffer must hold at least sizeof(Record) bytes.
    const Record r{};
    // The record travels as raw bytes because the catalog keeps one function-pointer type for all
    // record structs. A byte copy is valid only while the struct stays trivially copyable, so a
    // member that owns memory must not be added to a record.
    std::memcpy(fields, &r, sizeof r);
}

// ---- The pins that complete a record from the drawing, by the field each fills ----

using Pin = PinCompletion;

// Positions in a record are kept as one byte. The cast drops higher bits without a message, so a
// field named in these tables must begin within the first 256 bytes: 260 would become 4.
constexpr BYTE At(size_t field) { return static_cast<BYTE>(field); }
// A digital source: kind and number of a DigitalQuelle.
constexpr Pin Digital(BYTE pin, size_t field)
{
    // Both positions are derived from the start of the source, so a source that moves inside its
    // record takes its number along. For the function control's differenceRelease the first
    // position is 10, the second lies inside the same three bytes.
    return {Pin::Source, pin, At(field), At(field + offsetof(DigitalQuelle, number))};
}
// An analog source: kind and number of a Quelle (or of a variable that begins as one).
constexpr Pin Analog(BYTE pin, size_t field)
{
    // The same Pin::Source as a digital source; only the offset of the number comes from another
    // struct. The pin row therefore does not tell whether its source is digital or analog, and the
    // helper must be chosen by the field's type.
    return {Pin::Source, pin, At(field), At(field + offsetof(Quelle, number))};
}
// The position is that of the list's first flag, one byte per output. With the function control's
// valueError at 14, output 1 has byte 14 and output 16 byte 29.
constexpr Pin Outputs16(BYTE pin, size_t field) { return {Pin::Flags16, pin, At(field)}; }
// A list of only six flags, for outputs 1, 2, 6, 7, 15 and 16 in that order. Giving such a field
// to Outputs16 would describe ten bytes beyond its end.
constexpr Pin Outputs6(BYTE pin, size_t field) { return {Pin::Flags6, pin, At(field)}; }
constexpr Pin MixerPair(BYTE pin, size_t field) { return {Pin::Mixer, pin, At(field)}; }

// A short form for the pin and participant tables only; it is undefined after them, and the
// catalog rows further down write offsetof in full.
#define F(Record, field) offsetof(Record, field)

// The array's name is part of its use: CHECK_PINS builds k + name + Pins from the type's row. Pins
// 8 to 11 have no entry here, so no field of the record is filled from them.
constexpr Pin kHzkrRegPins[] = {
    Digital(1, F(HzkrRegParam, release)),        Digital(2, F(HzkrRegParam, pumpRelease)),
    Digital(3, F(HzkrRegParam, mixerRelease)),   Analog(4, F(HzkrRegParam, roomTemp)),
    Analog(5, F(HzkrRegParam, flowTemp)),        Analog(6, F(HzkrRegParam, outsideTemp)),
    Digital(7, F(HzkrRegParam, externalSwitch)), Outputs16(12, F(HzkrRegParam, pumpOutputs)),
    MixerPair(13, F(HzkrRegParam, mixerOutputs)),
};
// Two temperature and setpoint pairs: pins 2 and 4 belong to switching the demand on, pins 3 and 5
// to switching it off. The pairs are interleaved, so the pin order is not the order of the pairs.
constexpr Pin kAnfHeizungPins[] = {
    Digital(1, F(AnfHeizungParam, release)),        Analog(2, F(AnfHeizungParam, demandTemp)),
    Analog(3, F(AnfHeizungParam, offTemp)),         Analog(4, F(AnfHeizungParam, demandSetpoint)),
    Analog(5, F(AnfHeizungParam, offSetpoint)),     Outputs16(6, F(AnfHeizungParam, outputs)),
};
// Two output lists of different length: pin 7 fills sixteen flags, pin 8 the six of the burner
// outputs. The catalog row has to treat output 16 accordingly, with Out16 for the first and
// Out16Of6 for the second.
constexpr Pin kAnfWarmwasserPins[] = {
    Digital(1, F(AnfWarmwasserParam, release)),        Analog(2, F(AnfWarmwasserParam, hotWaterTemp)),
    Analog(3, F(AnfWarmwasserParam, setpoint)),        Digital(4, F(AnfWarmwasserParam, externalSwitch)),
    Outputs16(7, F(AnfWarmwasserParam, outputs)),      Outputs6(8, F(AnfWarmwasserParam, burnerOutputs)),
};
constexpr Pin kLadepumpePins[] = {
    Digital(1, F(LadepumpeParam, release)),       Analog(2, F(LadepumpeParam, sourceTemp)),
    Analog(3, F(LadepumpeParam, referenceTemp)),  Analog(4, F(LadepumpeParam, sourceMin)),
    Analog(5, F(LadepumpeParam, referenceMax)),   Outputs16(6, F(LadepumpeParam, outputs)),
};
constexpr Pin kZirkulationPins[] = {
    Digital(1, F(ZirkulationParam, release)),     Analog(2, F(ZirkulationParam, returnTemp)),
    Analog(3, F(ZirkulationParam, hotWaterTemp)), Analog(4, F(ZirkulationParam, setpoint)),
    Analog(5, F(ZirkulationParam, storeTemp)),    Outputs16(7, F(ZirkulationParam, outputs)),
};
// The outputs are at pin 6; pin 5 has no entry and completes nothing.
constexpr Pin kSolarregelungPins[] = {
    Digital(1, F(SolarregelungParam, release)),       Analog(2, F(SolarregelungParam, collectorTemp)),
    Analog(3, F(SolarregelungParam, referenceTemp)),  Analog(4, F(SolarregelungParam, limitTemp)),
    Outputs16(6, F(SolarregelungParam, outputs)),
};
// The participants are chosen on the input-variable form, not taken from the drawing.
constexpr Pin kSolarvorrangPins[] = {
    Digital(1, F(SolarvorrangParam, release)), Analog(2, F(SolarvorrangParam, radiation)),
    Outputs16(3, F(SolarvorrangParam, flushOutputs)),
};
// All inputs after the release are analog, the event's activation at pin 6 included, so only pin 1
// can carry a label of a digital input.
constexpr Pin kPID_RegelungPins[] = {
    Digital(1, F(PID_RegelungParam, release)),         Analog(2, F(PID_RegelungParam, absActual)),
    Analog(3, F(PID_RegelungParam, absSetpoint)),      Analog(4, F(PID_RegelungParam, diffPlus)),
    Analog(5, F(PID_RegelungParam, diffMinus)),        Analog(6, F(PID_RegelungParam, eventActivation)),
    Analog(7, F(PID_RegelungParam, eventThreshold)),   Analog(8, F(PID_RegelungParam, eventControlled)),
    Analog(9, F(PID_RegelungParam, eventSetpoint)),    Outputs6(10, F(PID_RegelungParam, outputs)),
};
// No output pin is listed, and the catalog row accordingly names no flag for output 16.
constexpr Pin kWMZPins[] = {
    Digital(1, F(WMZParam, release)), Analog(2, F(WMZParam, flowTemp)), Analog(3, F(WMZParam, returnTemp)),
    Analog(4, F(WMZParam, flowRate)), Digital(5, F(WMZParam, reset)),
};
// The solar controls are chosen on the input-variable form, not taken from the drawing.
constexpr Pin kStartfuncPins[] = {
    Digital(1, F(StartfuncParam, release)),          Analog(2, F(StartfuncParam, radiation)),
    Analog(3, F(StartfuncParam, relativeTemp)),      Outputs16(4, F(StartfuncParam, flushOutputs)),
};
// The six-flag list comes first, at pin 4, and the sixteen-flag list at pin 5. The catalog row
// names them the other way round, cooling outputs first.
constexpr Pin kKuehlfuncPins[] = {
    Digital(1, F(KuehlfuncParam, release)),             Analog(2, F(KuehlfuncParam, referenceTemp)),
    Analog(3, F(KuehlfuncParam, referenceMax)),         Outputs6(4, F(KuehlfuncParam, controlledOutputs)),
    Outputs16(5, F(KuehlfuncParam, coolingOutputs)),
};
// Release, control temperature, setpoint; the mixer output pair at pin 5.
constexpr Pin kMischerRegPins[] = {
    Digital(1, F(MischerRegParam, release)), Analog(2, F(MischerRegParam, controlTemp)),
    Analog(3, F(MischerRegParam, setpoint)), MixerPair(5, F(MischerRegParam, outputs)),
};
// The three releases and the flow temperature; the demand outputs of boilers A, B, C at pins 11, 13, 15. The
// participants are chosen on the input-variable form, not taken from the drawing.
constexpr Pin kKesselkaskadePins[] = {
    Digital(1, F(KesselkaskadeParam, release)),           Digital(2, F(KesselkaskadeParam, release2)),
    Digital(3, F(KesselkaskadeParam, release3)),          Analog(4, F(KesselkaskadeParam, flowTemp)),
    Outputs16(11, F(KesselkaskadeParam, boilers[0].demand)), Outputs16(13, F(KesselkaskadeParam, boilers[1].demand)),
    Outputs16(15, F(KesselkaskadeParam, boilers[2].demand)),
};
// Release, result while the release is off, variables 1..6; the speed-controllable outputs at pin 9.
constexpr Pin kAnalogfuncPins[] = {
    Digital(1, F(AnalogfuncParam, release)),       Analog(2, F(AnalogfuncParam, offResult)),
    Analog(3, F(AnalogfuncParam, variables[0])),   Analog(4, F(AnalogfuncParam, variables[1])),
    Analog(5, F(AnalogfuncParam, variables[2])),   Analog(6, F(AnalogfuncParam, variables[3])),
    Analog(7, F(AnalogfuncParam, variables[4])),   Analog(8, F(AnalogfuncParam, variables[5])),
    Outputs6(9, F(AnalogfuncParam, outputs)),
};
// Release, inputs 1..6; result and inverted result at pins 8 and 9.
constexpr Pin kLogikfuncPins[] = {
    Digital(1, F(LogikfuncParam, release)),    Digital(2, F(LogikfuncParam, inputs[0])),
    Digital(3, F(LogikfuncParam, inputs[1])),  Digital(4, F(LogikfuncParam, inputs[2])),
    Digital(5, F(LogikfuncParam, inputs[3])),  Digital(6, F(LogikfuncParam, inputs[4])),
    Digital(7, F(LogikfuncParam, inputs[5])),  Outputs16(8, F(LogikfuncParam, result)),
    Outputs16(9, F(LogikfuncParam, inverted)),
};
// The two output lists are separate, one for each result of the comparison, and each has its own
// flag for output 16 in the catalog row.
constexpr Pin kVergleichPins[] = {
    Digital(1, F(VergleichParam, release)), Analog(2, F(VergleichParam, valueA)), Analog(3, F(VergleichParam, valueB)),
    Outputs16(4, F(VergleichParam, above)), Outputs16(5, F(VergleichParam, below)),
};
// A connection to output 16 sets a flag that is not stored.
constexpr Pin kFuncKontrollePins[] = {
    Analog(1, F(FuncKontrolleParam, valueA)),              Analog(2, F(FuncKontrolleParam, valueB)),
    Digital(3, F(FuncKontrolleParam, differenceRelease)),  Outputs16(4, F(FuncKontrolleParam, valueError)),
    Outputs16(5, F(FuncKontrolleParam, differenceError)),
};
// Pin 3 is an analog source between digital inputs and outputs, which is why the timer's labels
// stop at pin 2.
constexpr Pin kTimerPins[] = {
    Digital(1, F(TimerParam, release)), Digital(2, F(TimerParam, trigger)), Analog(3, F(TimerParam, duty)),
    Outputs16(4, F(TimerParam, output)), Outputs16(5, F(TimerParam, inverted)),
};
// Release, counting inputs 1..6, reset; the counter drives no outputs.
constexpr Pin kZaehlerPins[] = {
    Digital(1, F(ZaehlerParam, release)),    Digital(2, F(ZaehlerParam, inputs[0])),
    Digital(3, F(ZaehlerParam, inputs[1])),  Digital(4, F(ZaehlerParam, inputs[2])),
    Digital(5, F(ZaehlerParam, inputs[3])),  Digital(6, F(ZaehlerParam, inputs[4])),
    Digital(7, F(ZaehlerParam, inputs[5])),  Digital(8, F(ZaehlerParam, reset)),
};
// Pin 3 carries no source of the record; the time programs are never taken from the drawing.
constexpr Pin kSchaltuhrPins[] = {
    Digital(1, F(SchaltuhrParam, release)), Digital(2, F(SchaltuhrParam, blocking)),
    Outputs16(4, F(SchaltuhrParam, outputs)),
};
// The outputs are at pin 4 although only pin 1 is an input; pins 2 and 3 complete no field.
constexpr Pin kSyncPins[] = {
    Digital(1, F(SyncParam, release)), Outputs16(4, F(SyncParam, outputs)),
};
// Release, value while released off, start, stop, reset, clock; the running profile's outputs at pin 9.
constexpr Pin kProfilfuncPins[] = {
    Digital(1, F(ProfilfuncParam, release)), Analog(2, F(ProfilfuncParam, offValue)),
    Digital(3, F(ProfilfuncParam, start)),   Digital(4, F(ProfilfuncParam, stop)),
    Digital(5, F(ProfilfuncParam, reset)),   Digital(6, F(ProfilfuncParam, clock)),
    Outputs16(9, F(ProfilfuncParam, outputs)),
};
// External switch; burner demand at pin 2, burner power at the speed-controllable outputs of pin 3.
constexpr Pin kWartungsfuncPins[] = {
    Digital(1, F(WartungsfuncParam, externalSwitch)), Outputs16(2, F(WartungsfuncParam, burnerDemand)),
    Outputs6(3, F(WartungsfuncParam, powerOutputs)),
};

// Every row's pins fit the type's pin table: a pin moved in the table, or completed as what it is not, does not
// compile.
#define CHECK_PINS(name, code, kind, head, outputCount)                                                                \
    static_assert(CompletesPinsOf(k##name##Pins, ui::pin_texts::k##name),                                              \
                  "the pins of " kind " must fit its pin table");
// Expands to one static_assert per function type. A type added to FUNCTION_TYPE_ROWS therefore
// needs a pin array here and a pin table in ui::pin_texts, both under the row's name. The kind is
// joined with the message's text and must be a string literal.
FUNCTION_TYPE_ROWS(CHECK_PINS)
#undef CHECK_PINS

// ---- The labels of the digital inputs and the participants ----

// The labelled digital inputs of a kind: pin and fixed-value rule; the field is the one the kind's pin row completes.
struct LabelRule {
    // Must be the pin of a Pin::Source entry in the same kind's pin array; Labels refuses an
    // output pin or a missing one.
    BYTE pin;
    // Evaluated by ShowsNoFixedValue, for one of its values together with the record's contents.
    FixedValue fixedValue;
};
// Joins each rule with the record position that the kind's pin array already holds, so that a
// label and the completion from the drawing cannot name different fields. For the function
// control, rule {3, Yes} finds Digital(3, differenceRelease) and yields pin 3, position 10, Yes.
// Both array sizes are deduced, so each table gets an array of exactly its number of rules.
template <size_t P, size_t N>
constexpr std::array<PinLabel, N> Labels(const Pin (&pins)[P], const LabelRule (&rules)[N])
{
    std::array<PinLabel, N> labels {};
    for (size_t i = 0; i < N; ++i) {
        const Pin* source = nullptr;
        // The search does not stop at a match, so the order of the pin array does not matter as
        // long as a pin has one source entry; with two, the later one would count.
        for (const Pin& pin : pins)
            if (pin.pin == rules[i].pin && pin.kind == Pin::Source)
                source = &pin;
        // Catches a pin that is absent or that drives outputs, such as pin 4 of kSyncPins. An
        // analog source passes, because it has the same kind as a digital one; labelling only
        // digital inputs is left to the rule tables.
        if (!source)
            throw "a labelled input must be a source pin of the kind";  // refused at compile time
        // Takes the position of the source's kind byte, where the source begins, not that of its
        // number.
        labels[i] = {rules[i].pin, source->a, rules[i].fixedValue};
    }
    return labels;
}

// Short names for the two frequent rules, to keep each table on one line; the two special rules
// are written out where they occur.
constexpr FixedValue Yes = FixedValue::Yes;
constexpr FixedValue No = FixedValue::No;

// clang-format off
constexpr auto kAnalogfuncLabels = Labels(kAnalogfuncPins, {{1, Yes}});
constexpr auto kAnfHeizungLabels = Labels(kAnfHeizungPins, {{1, Yes}});
// ShowsNoFixedValue answers for NoOnlyIfDrawn as it does for No. Code that needs the difference
// has to look at the label's fixedValue itself.
constexpr auto kAnfWarmwasserLabels = Labels(kAnfWarmwasserPins, {{1, Yes}, {4, FixedValue::NoOnlyIfDrawn}});
// The only label is at pin 3, because pins 1 and 2 of this kind are analog values.
constexpr auto kFuncKontrolleLabels = Labels(kFuncKontrollePins, {{3, Yes}});
// The three releases take the rule Yes, the external switch at pin 7 takes No.
constexpr auto kHzkrRegLabels = Labels(kHzkrRegPins, {{1, Yes}, {2, Yes}, {3, Yes}, {7, No}});
// The third release depends on the record: with one or two boilers it shows no fixed value, with
// three it does.
constexpr auto kKesselkaskadeLabels = Labels(kKesselkaskadePins, {{1, Yes}, {2, Yes}, {3, FixedValue::UpToTwoBoilers}});
constexpr auto kKuehlfuncLabels = Labels(kKuehlfuncPins, {{1, Yes}});
constexpr auto kLadepumpeLabels = Labels(kLadepumpePins, {{1, Yes}});
// The release and the six inputs have different rules: an input without a source is simply unused,
// and CountLogicInputs looks at the same source kinds.
constexpr auto kLogikfuncLabels = Labels(kLogikfuncPins, {{1, Yes}, {2, No}, {3, No}, {4, No}, {5, No}, {6, No}, {7, No}});
constexpr auto kMischerRegLabels = Labels(kMischerRegPins, {{1, Yes}});
constexpr auto kPID_RegelungLabels = Labels(kPID_RegelungPins, {{1, Yes}});
constexpr auto kProfilfuncLabels = Labels(kProfilfuncPins, {{1, Yes}, {3, No}, {4, No}, {5, No}, {6, No}});
constexpr auto kSchaltuhrLabels = Labels(kSchaltuhrPins, {{1, Yes}, {2, No}});
constexpr auto kSolarregelungLabels = Labels(kSolarregelungPins, {{1, Yes}});
constexpr auto kSolarvorrangLabels = Labels(kSolarvorrangPins, {{1, Yes}});
constexpr auto kStartfuncLabels = Labels(kStartfuncPins, {{1, Yes}});
constexpr auto kSyncLabels = Labels(kSyncPins, {{1, Yes}});
// The trigger is labelled like a release, with Yes, unlike the start and stop inputs of the
// profile function.
constexpr auto kTimerLabels = Labels(kTimerPins, {{1, Yes}, {2, Yes}});
constexpr auto kVergleichLabels = Labels(kVergleichPins, {{1, Yes}});
constexpr auto kWMZLabels = Labels(kWMZPins, {{1, Yes}, {5, No}});
// Pin 1 is an external switch here and not a release, hence No where the other kinds with a
// digital pin 1 have Yes.
constexpr auto kWartungsfuncLabels = Labels(kWartungsfuncPins, {{1, No}});
constexpr auto kZaehlerLabels = Labels(kZaehlerPins, {{1, Yes}, {2, No}, {3, No}, {4, No}, {5, No}, {6, No}, {7, No}, {8, No}});
constexpr auto kZirkulationLabels = Labels(kZirkulationPins, {{1, Yes}});

// The participant texts are the symbol's pin entries after its pins.
template <size_t N>
constexpr BYTE FirstParticipantPin(const ui::PinText (&)[N])
{
    // Pins count from 1, so a table of N texts covers pins 1 to N and the next free number is N +
    // 1: thirteen texts give 14. Only the array's size is used, and a pin text added to the table
    // shifts the participants by itself.
    return static_cast<BYTE>(N + 1);
}

// The count and the entries are given as positions in the record, so the current participants are
// looked up in the record's bytes and not held in the catalog. Entries here are single bytes,
// hence the 1 at the end.
constexpr Participants kKesselkaskadeParticipants{ParticipantList::Demands,
                                                  FirstParticipantPin(ui::pin_texts::kKesselkaskade), 6,
                                                  At(F(KesselkaskadeParam, participantCount)),
                                                  At(F(KesselkaskadeParam, participants)), 1};
// The last value is the size of a whole entry, because a participant of this kind is a struct and
// not a single byte. Taking it from sizeof keeps it right when the struct grows.
constexpr Participants kSolarvorrangParticipants{ParticipantList::Solar,
                                                 FirstParticipantPin(ui::pin_texts::kSolarvorrang), 10,
                                                 At(F(SolarvorrangParam, participantCount)),
                                                 At(F(SolarvorrangParam, participants)),
                                                 At(sizeof(SolarvorrangTeilnehmer))};
// Has a list kind of its own, Solar2, though ListOffers admits the same function type for it as
// for Solar.
constexpr Participants kStartfuncParticipants{ParticipantList::Solar2, FirstParticipantPin(ui::pin_texts::kStartfunc),
                                              10, At(F(StartfuncParam, solarCount)),
                                              At(F(StartfuncParam, solarControls)), 1};
constexpr Participants kWartungsfuncParticipants{ParticipantList::HeatingCircuits,
                                                 FirstParticipantPin(ui::pin_texts::kWartungsfunc), 5,
                                                 At(F(WartungsfuncParam, circuitCount)),
                                                 At(F(WartungsfuncParam, circuits)), 1};
// clang-format on

#undef F

// Completes a row that Row left without labels and participants. The row keeps only a view of the
// labels, so they must be arrays with static lifetime, as the tables above are. Kinds without
// participants leave the last argument out.
constexpr FunctionType WithLabels(FunctionType row, std::span<const PinLabel> labels, Participants participants = {})
{
    row.pinLabels = labels;
    row.participants = participants;
    return row;
}

// A type whose output lists keep no bit for output 16.
constexpr FunctionType NoStoredOutput16(FunctionType row)
{
    // Outputs 1 to 15 have a stored bit. This agrees with the function control's field table,
    // whose flag rows stand for 15 elements, so element 15 of the decoded list is never written to
    // storage by them. Rows wrapped this way also name no output 16 flag.
    row.outputFlagsStored = 15;
    return row;
}

// Codes begin at 1 and the table at 0. The rows are built at compile time, where an index outside
// the table is an error.
constexpr const texts::FunctionTypeInfo& Names(Code code) { return texts::kFunctionTypes[code - 1]; }

// The record access of a row: the read, write, defaults and repair the catalog declares for the type.
struct Access {
    // The record is passed as bytes, so nothing checks that the buffer fits the type: it must have
    // room for the record size given in the same catalog row.
    bool (*read)(CParaDaten& para, int file, BYTE slot, BYTE* fields, bool complete);
    bool (*write)(CParaDaten& para, int file, BYTE slot, const BYTE* fields);
    void (*defaults)(BYTE* slotRecord);
    void (*check)(CParaCheck& check, int file, BYTE* fields, BYTE keepLowBit);
};
// Builds the four function names from one, so they must be spelled alike: ACCESS(Timer) takes
// ReadTimer, WriteTimer, DefaultsTimer and CheckTimer. The order is that of the members of Access.
#define ACCESS(name) Access{Read##name, Write##name, Defaults##name, Check##name}

// Record cannot be deduced and is named by the caller, while the number of pins follows from the
// array. It must be the struct that the pin offsets and the access functions refer to, since the
// compiler does not compare them here.
template <class Record, size_t kPins>
constexpr FunctionType Row(Code code, const Pin (&pins)[kPins], Access access, FormTemplates forms,
                           MemoryNeed memory, int output16a = kNoField, int output16b = kNoField,
                           void (*pinsApplied)(BYTE*) = nullptr)
{
    // The values are given by position, so their order has to follow the declaration of
    // FunctionType. The two empty braces are the labels and participants that WithLabels fills
    // later. Size and Blank come from the same Record, so a blank record matches the size in its
    // row.
    return FunctionType{code,         Names(code),     sizeof(Record),  pins,         pinsApplied,
                        {},           {},              access.read,     access.write, access.defaults,
                        Blank<Record>, access.check,   forms,           memory,       {output16a, output16b}};
}

// The logic function's inputs in use reach up to the highest one with a source.
void CountLogicInputs(BYTE* fields)
{
    // Works on a typed copy, because the bytes passed in need not be aligned or be a
    // LogikfuncParam object.
    LogikfuncParam r;
    std::memcpy(&r, fields, sizeof r);
    // The count never falls below 1, even when no input has a source.
    r.inputCount = 1;
    // Each input with a source overwrites the count with its own number, so the last one decides
    // and gaps are included: sources at inputs 1 and 4 give 4, not 2.
    for (BYTE k = 0; k < 6; ++k)
        if (r.inputs[k].kind != QuellArt::Keine)
            r.inputCount = static_cast<BYTE>(k + 1);
    // Without the copy back the new count would be lost; the other fields return unchanged.
    std::memcpy(fields, &r, sizeof r);
}

// For types whose need does not depend on the record's contents; the last three values are unused
// fillers and the 0s do not point to the record's first byte.
constexpr MemoryNeed Fixed(int variables, int parameters)
{
    return {variables, parameters, MemoryShare::None, 0, 0, 0};
}

// For types with time programs: the need depends on two counts in the record, and their positions
// are stored, not the counts. Record must have members named programsInUse and windowsPerProgram,
// otherwise the row does not compile.
template <class Record>
constexpr MemoryNeed Programs(int variables, int parameters)
{
    return {variables, parameters, MemoryShare::Programs, 0, offsetof(Record, programsInUse),
            offsetof(Record, windowsPerProgram)};
}

// For types whose need grows with a list. The factor belongs to one entry of that list, and
// countField is the position of the byte that holds the number of entries, so the need follows the
// record as it is edited.
constexpr MemoryNeed PerEntry(int variables, int parameters, BYTE factor, size_t countField)
{
    // The cast is needed because a function parameter is no constant expression, unlike the
    // offsetof in Programs; a count field beyond byte 255 would be cut off here without an error.
    return {variables, parameters, MemoryShare::PerEntry, factor, static_cast<BYTE>(countField), 0};
}

// The flag of output 16 in a list of outputs 1..16, and in a list of outputs 1, 2, 6, 7, 15, 16.
constexpr int Out16(size_t list) { return static_cast<int>(list) + 15; }
// Output 16 is the sixth flag of the short list, so a list that begins at 20 has it at 25.
constexpr int Out16Of6(size_t list) { return static_cast<int>(list) + 5; }

// clang-format off
constexpr FunctionType kRows[texts::kFunctionTypeCount] = {
    WithLabels(Row<HzkrRegParam>(texts::kTypeHzkrReg, kHzkrRegPins, ACCESS(HzkrReg),
        {IDD_HZKRREG, IDD_HZKRREG_VARIN, IDD_HZKRREG_VAROUT}, Programs<HzkrRegParam>(24, 41),
        Out16(offsetof(HzkrRegParam, pumpOutputs))),
        kHzkrRegLabels),
    WithLabels(Row<AnfHeizungParam>(texts::kTypeAnfHeizung, kAnfHeizungPins, ACCESS(AnfHeizung),
        {IDD_ANFHEIZUNG, IDD_ANFHEIZUNG_VARIN, IDD_ANFHEIZUNG_VAROUT}, Fixed(7, 17),
        Out16(offsetof(AnfHeizungParam, outputs))),
        kAnfHeizungLabels),
    WithLabels(Row<AnfWarmwasserParam>(texts::kTypeAnfWarmwasser, kAnfWarmwasserPins, ACCESS(AnfWarmwasser),
        {IDD_ANFWARMWASSER, IDD_ANFWARMWASSER_VARIN, IDD_ANFWARMWASSER_VAROUT}, Programs<AnfWarmwasserParam>(8, 16),
        Out16(offsetof(AnfWarmwasserParam, outputs)), Out16Of6(offsetof(AnfWarmwasserParam, burnerOutputs))),
        kAnfWarmwasserLabels),
    WithLabels(Row<LadepumpeParam>(texts::kTypeLadepumpe, kLadepumpePins, ACCESS(Ladepumpe),
        {IDD_LADEPUMPE, IDD_LADEPUMPE_VARIN, IDD_LADEPUMPE_VAROUT}, Fixed(1, 18),
        Out16(offsetof(LadepumpeParam, outputs))),
        kLadepumpeLabels),
    WithLabels(Row<ZirkulationParam>(texts::kTypeZirkulation, kZirkulationPins, ACCESS(Zirkulation),
        {IDD_ZIRKULATION, IDD_ZIRKULATION_VARIN, IDD_ZIRKULATION_VAROUT}, Programs<ZirkulationParam>(9, 21),
        Out16(offsetof(ZirkulationParam, outputs))),
        kZirkulationLabels),
    WithLabels(Row<SolarregelungParam>(texts::kTypeSolarregelung, kSolarregelungPins, ACCESS(Solarregelung),
        {IDD_SOLARREGELUNG, IDD_SOLARREGELUNG_VARIN, IDD_SOLARREGELUNG_VAROUT}, Fixed(8, 18),
        Out16(offsetof(SolarregelungParam, outputs))),
        kSolarregelungLabels),
    WithLabels(Row<SolarvorrangParam>(texts::kTypeSolarvorrang, kSolarvorrangPins, ACCESS(Solarvorrang),
        {IDD_SOLARVORRANG, IDD_SOLARVORRANG_VARIN, IDD_SOLARVORRANG_VAROUT},
        PerEntry(9, 11, 2, offsetof(SolarvorrangParam, participantCount)),
        Out16(offsetof(SolarvorrangParam, flushOutputs))),
        kSolarvorrangLabels, kSolarvorrangParticipants),
    WithLabels(Row<PID_RegelungParam>(texts::kTypePID_Regelung, kPID_RegelungPins, ACCESS(PID_Regelung),
        {IDD_PID_REGELUNG, IDD_PID_REGELUNG_VARIN, IDD_PID_REGELUNG_VAROUT}, Fixed(6, 26),
        Out16Of6(offsetof(PID_RegelungParam, outputs))),
        kPID_RegelungLabels),
    WithLabels(Row<VergleichParam>(texts::kTypeVergleich, kVergleichPins, ACCESS(Vergleich),
        {IDD_VERGLEICH, IDD_VERGLEICH_VARIN, IDD_VERGLEICH_VAROUT}, Fixed(1, 13),
        Out16(offsetof(VergleichParam, above)), Out16(offsetof(VergleichParam, below))),
        kVergleichLabels),
    WithLabels(Row<LogikfuncParam>(texts::kTypeLogikfunc, kLogikfuncPins, ACCESS(Logikfunc),
        {IDD_LOGIKFUNC, IDD_LOGIKFUNC_VARIN, IDD_LOGIKFUNC_VAROUT},
        PerEntry(2, 8, 2, offsetof(LogikfuncParam, inputCount)),
        Out16(offsetof(LogikfuncParam, result)), Out16(offsetof(LogikfuncParam, inverted)), CountLogicInputs),
        kLogikfuncLabels),
    WithLabels(Row<AnalogfuncParam>(texts::kTypeAnalogfunc, kAnalogfuncPins, ACCESS(Analogfunc),
        {IDD_ANALOGFUNC, IDD_ANALOGFUNC_VARIN, IDD_ANALOGFUNC_VAROUT},
        PerEntry(6, 10, 3, offsetof(AnalogfuncParam, variableCount)),
        Out16Of6(offsetof(AnalogfuncParam, outputs))),
        kAnalogfuncLabels),
    // The heat meter's values are shown in its parameter form: it has no output-variable form.
    WithLabels(Row<WMZParam>(texts::kTypeWMZ, kWMZPins, ACCESS(WMZ),
        {IDD_WMZ, IDD_WMZ_VARIN, 0}, Fixed(30, 12)),
        kWMZLabels),
    WithLabels(Row<WartungsfuncParam>(texts::kTypeWartungsfunc, kWartungsfuncPins, ACCESS(Wartungsfunc),
        {IDD_WARTUNGSFUNC, IDD_WARTUNGSFUNC_VARIN, IDD_WARTUNGSFUNC_VAROUT},
        PerEntry(3, 8, 1, offsetof(WartungsfuncParam, circuitCount)),
        Out16(offsetof(WartungsfuncParam, burnerDemand)), Out16Of6(offsetof(WartungsfuncParam, powerOutputs))),
        kWartungsfuncLabels, kWartungsfuncParticipants),
    WithLabels(Row<TimerParam>(texts::kTypeTimer, kTimerPins, ACCESS(Timer),
        {IDD_TIMER, IDD_TIMER_VARIN, IDD_TIMER_VAROUT}, Fixed(4, 13),
        Out16(offsetof(TimerParam, output)), Out16(offsetof(TimerParam, inverted))),
        kTimerLabels),
    WithLabels(Row<SchaltuhrParam>(texts::kTypeSchaltuhr, kSchaltuhrPins, ACCESS(Schaltuhr),
        {IDD_SCHALTUHR, IDD_SCHALTUHR_VARIN, IDD_SCHALTUHR_VAROUT}, Programs<SchaltuhrParam>(7, 12),
        Out16(offsetof(SchaltuhrParam, outputs))),
        kSchaltuhrLabels),
    WithLabels(Row<StartfuncParam>(texts::kTypeStartfunc, kStartfuncPins, ACCESS(Startfunc),
        {IDD_STARTFUNC, IDD_STARTFUNC_VARIN, IDD_STARTFUNC_VAROUT},
        PerEntry(11, 14, 1, offsetof(StartfuncParam, solarCount)),
        Out16(offsetof(StartfuncParam, flushOutputs))),
        kStartfuncLabels, kStartfuncParticipants),
    // The counter's readings are shown in its parameter form: it has no output-variable form.
    WithLabels(Row<ZaehlerParam>(texts::kTypeZaehler, kZaehlerPins, ACCESS(Zaehler),
        {IDD_ZAEHLER, IDD_ZAEHLER_VARIN, 0}, PerEntry(8, 7, 2, offsetof(ZaehlerParam, inputCount))),
        kZaehlerLabels),
    WithLabels(Row<KuehlfuncParam>(texts::kTypeKuehlfunc, kKuehlfuncPins, ACCESS(Kuehlfunc),
        {IDD_KUEHLFUNC, IDD_KUEHLFUNC_VARIN, IDD_KUEHLFUNC_VAROUT}, Fixed(2, 14),
        Out16(offsetof(KuehlfuncParam, coolingOutputs)), Out16Of6(offsetof(KuehlfuncParam, controlledOutputs))),
        kKuehlfuncLabels),
    WithLabels(Row<MischerRegParam>(texts::kTypeMischerReg, kMischerRegPins, ACCESS(MischerReg),
        {IDD_MISCHERREG, IDD_MISCHERREG_VARIN, IDD_MISCHERREG_VAROUT}, Fixed(11, 9)),
        kMischerRegLabels),
    NoStoredOutput16(WithLabels(Row<FuncKontrolleParam>(
        texts::kTypeFuncKontrolle, kFuncKontrollePins, ACCESS(FuncKontrolle),
        {IDD_FUNCKONTROLLE, IDD_FUNCKONTROLLE_VARIN, IDD_FUNCKONTROLLE_VAROUT}, Fixed(6, 12)),
        kFuncKontrolleLabels)),
    WithLabels(Row<SyncParam>(texts::kTypeSync, kSyncPins, ACCESS(Sync),
        {IDD_SYNC, IDD_SYNC_VARIN, IDD_SYNC_VAROUT}, PerEntry(1, 5, 4, offsetof(SyncParam, windowCount)),
        Out16(offsetof(SyncParam, outputs))),
        kSyncLabels),
    WithLabels(Row<ProfilfuncParam>(texts::kTypeProfilfunc, kProfilfuncPins, ACCESS(Profilfunc),
        {IDD_PROFILFUNC, IDD_PROFILFUNC_VARIN, IDD_PROFILFUNC_VAROUT},
        PerEntry(8, 16, 1, offsetof(ProfilfuncParam, stepCount)), Out16(offsetof(ProfilfuncParam, outputs))),
        kProfilfuncLabels),
    NoStoredOutput16(WithLabels(Row<KesselkaskadeParam>(
        texts::kTypeKesselkaskade, kKesselkaskadePins, ACCESS(Kesselkaskade),
        {IDD_KESSELKASKADE, IDD_KESSELKASKADE_VARIN, IDD_KESSELKASKADE_VAROUT},
        {9, 10, MemoryShare::Cascade, 0, offsetof(KesselkaskadeParam, participantCount),
         offsetof(KesselkaskadeParam, boilerCount)}),
        kKesselkaskadeLabels, kKesselkaskadeParticipants)),
};
// clang-format on

}  // namespace

// The rows come in the order of their codes, the row at index i having code i + 1.
// FindFunctionType depends on this order, so a new type goes where its code puts it.
std::span<const FunctionType> AllFunctionTypes()
{
    // The rows are constants with static lifetime, so the span and pointers into it stay valid
    // while the program runs.
    return kRows;
}

const FunctionType* FindFunctionType(int code)
{
    // Both codes of an empty slot, 0 and 255, fall outside the range and give null, so a caller
    // can pass a slot's type unchecked but must test the result. Code 20 gives kRows[19], the
    // function control.
    return code >= 1 && code <= texts::kFunctionTypeCount ? &kRows[code - 1] : nullptr;
}

// The pin is the number on the symbol, not an index into the labels: for the function control pin
// 3 finds the first and only label.
const PinLabel* FindPinLabel(const FunctionType& type, int pin)
{
    for (const PinLabel& label : type.pinLabels)
        if (label.pin == pin)
            return &label;
    // The normal answer for analog inputs and outputs, which have no label.
    return nullptr;
}

// The record is the decoded record of the label's own function type. Only the rule for the third
// boiler reads it; for the others an empty span will do.
bool ShowsNoFixedValue(const PinLabel& label, std::span<const BYTE> record)
{
    switch (label.fixedValue) {
    case FixedValue::Yes:
        return false;
    case FixedValue::UpToTwoBoilers: {
        // The position is that of the cascade's record, so this rule may be used only in labels of
        // that type.
        constexpr size_t boilers = offsetof(KesselkaskadeParam, boilerCount);
        // A record too short to hold the count is taken as having no boilers, which gives true and
        // avoids a read past the end. A count of 2 also gives true, 3 gives false.
        return (boilers < record.size() ? record[boilers] : 0) <= 2;
    }
    case FixedValue::No:
    case FixedValue::NoOnlyIfDrawn:
        return true;
    }
    // Reached only by a value that is none of the four rules; it is answered like No.
    return true;
}

// Decides by function type alone whether a function may be picked for a participant list; the code
// is the type's code, not the number of the function.
bool ListOffers(ParticipantList list, int code)
{
    switch (list) {
    // The only list that admits two types: a cascade can serve heating requests and hot water
    // requests alike.
    case ParticipantList::Demands: return code == texts::kTypeAnfHeizung || code == texts::kTypeAnfWarmwasser;
    case ParticipantList::Solar:
    // Both solar lists share this answer, so a change here affects the solar priority and the
    // start function together.
    case ParticipantList::Solar2: return code == texts::kTypeSolarregelung;
    case ParticipantList::HeatingCircuits: return code == texts::kTypeHzkrReg;
    // A kind without participants offers nothing. With no default case, a compiler that warns
    // about unhandled enumerators can report a list kind added later.
    case ParticipantList::None: break;
    }
    return false;
}

}  // namespace functypes
