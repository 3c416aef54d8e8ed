// Where each field of every function record lies in the slot: a slot whose byte j holds j (byte 0 holds A5, some
// bytes laid over to show bits the pattern leaves clear) is read as the kind of the catalog, and every field must
// hold the byte the stored form gives it. Each kind of the catalog has its row here; a kind without one fails by its
// name.
#include "FuncSlotFixture.h"

#include "store/AnalogfuncParam.h"
#include "store/AnfHeizungParam.h"
#include "store/AnfWarmwasserParam.h"
#include "store/FuncKontrolleParam.h"
#include "store/FunctionTypes.h"
#include "store/HzkrRegParam.h"
#include "store/KesselkaskadeParam.h"
#include "store/KuehlfuncParam.h"
#include "store/LadepumpeParam.h"
#include "store/LogikfuncParam.h"
#include "store/MischerRegParam.h"
#include "store/PID_RegelungParam.h"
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
#include "store/Zeitprogramm.h"
#include "store/ZirkulationParam.h"

#include <map>
#include <utility>
#include <vector>

namespace {

using Overrides = std::vector<std::pair<unsigned, BYTE>>;

class RecordLayoutTest : public FuncSlotFixture {
protected:
    // Byte j = j, byte 0 = A5, then the overrides; written into slot 1 as a function of that type.
    static void Lay(int type, const Overrides& overrides)
    {
        SlotBytes stored;
        for (unsigned j = 0; j < stored.size(); ++j)
            stored[j] = static_cast<BYTE>(j);
        stored[0] = 0xA5;
        for (auto [at, value] : overrides)
            stored.at(at) = value;
        MakeFunc(1, type, 0);
        WriteSlot(1, stored);
    }
};

// One kind's row: the slot bytes laid over the pattern, and the decoded record the read must give.
struct Layout {
    Overrides overrides;
    std::vector<BYTE> record;
};

template <class Record>
Layout Expect(const Record& r, Overrides overrides = {})
{
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&r);
    return {std::move(overrides), std::vector<BYTE>(bytes, bytes + sizeof r)};
}

void Set(BYTE* flags, std::initializer_list<int> which)
{
    for (int i : which)
        flags[i] = 1;
}
// A digital source stored at bytes at, at + 1 of the pattern: kind at, not inverted, number at + 1.
DigitalQuelle Triple(BYTE at) { return {QuellArt{at}, 0, static_cast<BYTE>(at + 1)}; }
// An analog source stored at bytes at, at + 1.
Quelle Source(BYTE at) { return {QuellArt{at}, static_cast<BYTE>(at + 1)}; }

// The five time programs of the pattern (slot bytes 64 to 113): the day bits of bytes 64 + 10j (bit 7 is no day),
// then start, end and setpoint of the three windows.
void PatternPrograms(Zeitprogramm (&programs)[kZeitprogramme])
{
    const std::initializer_list<int> days[kZeitprogramme] = {{6}, {1, 3, 6}, {2, 4, 6}, {1, 2, 3, 4, 6}, {3, 5, 6}};
    for (int j = 0; j < kZeitprogramme; ++j) {
        Set(programs[j].days, days[j]);
        for (int w = 0; w < 3; ++w) {
            const BYTE at = static_cast<BYTE>(65 + 10 * j + 3 * w);
            programs[j].windows[w] = {at, static_cast<BYTE>(at + 1), static_cast<BYTE>(at + 2)};
        }
    }
}

Layout HeatingCircuit()
{
    HzkrRegParam e{};
    e.windowsPerProgram = 5;  // A5: bits 0..3
    e.programsInUse = 2;      // bits 4..6
    e.windowSetpoints = 1;    // bit 7
    // Byte 1 = D5: bits 0..2, then the flags of bits 3..7.
    e.byOutsideTemp = 5;
    e.offRoomAboveSetpoint = 0;
    e.offFlowBelowMin = 1;
    e.offOutsideAboveMax = 0;
    e.offReducedOutsideAboveMin = 1;
    e.curveBySlope = 1;
    e.roomInfluence = 2;
    e.switchOnRaise = 3;
    e.roomNormal = 4;
    e.roomReduced = 5;
    e.offRoomHyst = 6;
    e.flowAtPlus10 = 7;
    e.curve = 8;
    e.flowMax = 9;
    e.flowMin = 10;
    e.offFlowHyst = 11;
    e.averagingControl = 12;
    e.averagingOff = 13;
    e.offOutsideMax = 14;
    e.offOutsideHyst = 15;
    e.offReducedOutsideMin = 16;
    e.offReducedHyst = 17;
    // Byte 18 = 8A: bits 0..2, bit 3 takes the mode from the high nibble of byte 19 (13), bit 7.
    e.mixerWhileOff = 2;
    e.offFlowAboveMax = 1;
    e.mode = 1;
    e.reserved = 20;
    Set(e.pumpOutputs, {0, 2, 4, 9, 10, 12});  // bytes 21 (0x15) and 22 (0x16)
    e.mixerOutputs = 23;
    e.release = {QuellArt{0x18}, 1, 25};  // byte 24 = 98: bit 7 inverts
    e.pumpRelease = Triple(26);
    e.mixerRelease = Triple(28);
    e.roomTemp = Source(30);
    e.flowTemp = Source(32);
    e.outsideTemp = Source(34);
    e.externalSwitch = Triple(36);
    e.frostRoom = 38;
    e.frostOutside = 39;
    e.advanceTime = 40;
    PatternPrograms(e.programs);
    return Expect(e, {{1, 0xD5}, {18, 0x8A}, {24, 0x98}});
}

Layout HeatingRequest()
{
    AnfHeizungParam e{};
    e.diffOn = 0xA5;
    e.diffOff = 1;
    e.minDemandTemp = 2;
    e.minBurnerRun = 3;
    Set(e.outputs, {2, 8, 10});  // bytes 4 and 5
    e.release = Triple(6);
    e.demandTemp = Source(8);
    e.offTemp = Source(10);
    e.demandSetpoint = Source(12);
    e.offSetpoint = Source(14);
    e.eco = 16;
    return Expect(e);
}

Layout HotWaterRequest()
{
    AnfWarmwasserParam e{};
    e.windowsPerProgram = 5;
    e.programsInUse = 2;
    e.windowSetpoints = 1;
    e.minTemp = 1;
    e.diffOn = 2;
    e.diffOff = 3;
    e.burnerPower = 4;
    Set(e.outputs, {0, 2, 9, 10});      // bytes 5 and 6
    Set(e.burnerOutputs, {0, 3, 5});    // byte 7 = E9: bits 0..5, bits 6 and 7 are none
    e.release = Triple(8);
    e.hotWaterTemp = Source(10);
    e.setpoint = Source(12);
    e.externalSwitch = Triple(14);
    PatternPrograms(e.programs);
    return Expect(e, {{7, 0xE9}});
}

Layout ChargePump()
{
    LadepumpeParam e{};
    e.minDiffOn = 0xA5;
    e.minDiffOff = 1;
    e.maxDiffOn = 2;
    e.maxDiffOff = 3;
    e.sourceDiffOn = 4;
    e.sourceDiffOff = 5;
    Set(e.outputs, {1, 2, 8, 9, 10});  // bytes 6 and 7
    e.release = Triple(8);
    e.sourceTemp = Source(10);
    e.referenceTemp = Source(12);
    e.sourceMin = Source(14);
    e.referenceMax = Source(16);
    return Expect(e);
}

Layout Circulation()
{
    ZirkulationParam e{};
    e.windowsPerProgram = 5;
    e.programsInUse = 2;
    e.windowSetpoints = 1;
    e.mode = 1;
    e.diffOn = 2;
    e.diffOff = 3;
    e.tapRise = 4;
    e.runTime = 5;
    e.pause = 6;
    Set(e.outputs, {0, 1, 2, 11});  // bytes 7 and 8
    e.release = Triple(9);
    e.returnTemp = Source(11);
    e.hotWaterTemp = Source(13);
    e.setpoint = Source(15);
    e.storeTemp = Source(17);
    e.mixingDiff = 19;
    e.mixingStoreMin = 20;
    PatternPrograms(e.programs);
    return Expect(e);
}

Layout SolarControl()
{
    SolarregelungParam e{};
    e.diffOn = 0xA5;
    e.diffOff = 1;
    e.collectorMax = 2;
    e.collectorHyst = 3;
    e.referenceMax = 4;
    e.referenceHyst = 5;
    e.limitMax = 6;
    e.limitHyst = 7;
    Set(e.outputs, {3, 8, 11});  // bytes 8 and 9
    e.release = Triple(10);
    e.collectorTemp = Source(12);
    e.referenceTemp = Source(14);
    e.limitTemp = Source(16);
    return Expect(e);
}

Layout SolarPriority()
{
    SolarvorrangParam e{};
    e.participantCount = 0xA5;
    e.activation = 1;
    e.runTime = 2;
    e.waitTime = 3;
    e.timerFromPriority = 4;
    Set(e.flushOutputs, {0, 2, 9, 10});  // bytes 5 and 6
    e.release = Triple(7);
    e.radiation = Source(9);
    // Read without completion: the participants stay as stored.
    for (BYTE j = 0; j < 10; ++j)
        e.participants[j] = {static_cast<BYTE>(64 + 2 * j), static_cast<BYTE>(65 + 2 * j)};
    return Expect(e);
}

Layout PidControl()
{
    PID_RegelungParam e{};
    e.modes = 0x29;      // byte 0 = E9: bits 0..5
    e.eventBelow = 1;    // bit 6; bit 7 is not the record's
    e.diffSetpoint = 1;
    Set(e.outputs, {0, 2});  // byte 2 = C5: bits 0..5
    e.release = Triple(3);
    e.absActual = Source(5);
    e.absSetpoint = Source(7);
    e.diffPlus = Source(9);
    e.diffMinus = Source(11);
    e.eventActivation = Source(13);
    e.eventThreshold = Source(15);
    e.eventControlled = Source(17);
    e.eventSetpoint = Source(19);
    e.outputMax = 21;
    e.outputMin = 22;
    e.p = 23;
    e.i = 24;
    e.d = 25;
    return Expect(e, {{0, 0xE9}, {2, 0xC5}});
}

Layout HeatMeter()
{
    WMZParam e{};
    e.factor = 0xA5;
    e.release = Triple(2);
    e.flowTemp = Source(4);
    e.returnTemp = Source(6);
    e.flowRate = Source(8);
    e.reset = Triple(10);
    // Block A (64..72) carries the valid marker but word 0 lacks its parity bit; block B (96..104) is valid:
    // 12000 (parity 1), -150 (15-bit 7F6A, parity 1), -9999 (58F1, parity 0), 250 (parity 0).
    e.calibrated = 1;
    e.upperTemp = 12000;
    e.upperDiff = -150;
    e.lowerTemp = -9999;
    e.lowerDiff = 250;
    // Reading pair 1 agrees (80..83 = 88..91); pair 2 does not.
    e.readingKwh = 0x5150;
    e.readingMwh = 0x5352;
    return Expect(e, {{64, 0x70}, {65, 0x17}, {66, 0}, {67, 0}, {68, 0}, {69, 0}, {70, 0}, {71, 0}, {72, 0xCA},
                      {88, 0x50}, {89, 0x51}, {90, 0x52}, {91, 0x53},
                      {96, 0xE0}, {97, 0xAE}, {98, 0x6A}, {99, 0xFF}, {100, 0xF1}, {101, 0x58}, {102, 0xFA},
                      {103, 0x00}, {104, 0xCA}});
}

Layout StartFunction()
{
    StartfuncParam e{};
    e.solarCount = 0xA5;
    e.runTime = 1;
    e.interval = 2;
    e.windowStart = 3;
    e.windowEnd = 4;
    e.activation = 5;
    Set(e.flushOutputs, {1, 2, 8, 9, 10});  // bytes 6 and 7
    e.release = Triple(8);
    e.radiation = Source(10);
    e.relativeTemp = Source(12);
    // Read without completion: the solar controls stay as stored.
    for (BYTE k = 0; k < 10; ++k)
        e.solarControls[k] = static_cast<BYTE>(64 + k);
    return Expect(e);
}

Layout CoolingFunction()
{
    KuehlfuncParam e{};
    e.diffOn = 0xA5;
    e.diffOff = 1;
    e.windowStart = 2;
    e.windowEnd = 3;
    e.magnitude = 4;
    Set(e.coolingOutputs, {0, 2, 9, 10});  // bytes 5 and 6
    Set(e.controlledOutputs, {0, 3, 5});   // byte 7 = E9: bits 0..5
    e.release = Triple(8);
    e.referenceTemp = Source(10);
    e.referenceMax = Source(12);
    return Expect(e, {{7, 0xE9}});
}

Layout MixerControl()
{
    MischerRegParam e{};
    e.number = 0;
    e.difference = 0xA5;
    e.offAction = 0x0E;  // byte 1 = 1E: bits 0..3
    e.inverse = 1;       // bit 4
    e.outputs = 2;
    e.release = Triple(3);
    e.setpoint = Source(5);
    e.controlTemp = Source(7);
    return Expect(e, {{1, 0x1E}});
}

Layout BoilerCascade()
{
    KesselkaskadeParam e{};
    e.participantCount = 5;  // byte 0 bits 0..3
    e.boilerCount = 10;      // byte 0 bits 4..7
    e.release = Triple(1);
    e.flowTemp = Source(3);
    e.hourDifference = 5;
    e.release2 = Triple(6);
    e.release3 = Triple(8);
    for (BYTE k = 0; k < 6; ++k)
        e.participants[k] = static_cast<BYTE>(32 + k);
    for (BYTE b = 0; b < 3; ++b) {
        e.boilers[b].onDifference = static_cast<BYTE>(48 + 6 * b);
        e.boilers[b].offDifference = static_cast<BYTE>(49 + 6 * b);
        e.boilers[b].delay = static_cast<BYTE>(50 + 6 * b);
        e.boilers[b].position = static_cast<BYTE>(53 + 6 * b);
    }
    Set(e.boilers[0].demand, {0, 1, 4, 5, 10, 12, 13});     // bytes 51 (0x33) and 52 (0x34)
    Set(e.boilers[1].demand, {0, 3, 4, 5, 9, 11, 12, 13});  // bytes 57 (0x39) and 58 (0x3A)
    Set(e.boilers[2].demand, {0, 1, 2, 3, 4, 5, 14});       // bytes 63 (0x3F) and 64 (0x40)
    // Boiler A's first pair of hour copies agrees, and boiler C's second pair.
    e.boilers[0].hours = 0x5150;
    e.boilers[2].hours = 0x6D6C;
    return Expect(e, {{90, 80}, {91, 81}, {118, 108}, {119, 109}});
}

Layout AnalogFunction()
{
    AnalogfuncParam e{};
    e.variableCount = 0xA5;
    e.function = 1;
    e.outputs[1] = 1;  // byte 2
    e.unit = Einheit::Zeit;
    e.release = Triple(4);
    e.offResult = Source(6);
    e.filterTime = 8;
    e.offResultOffset = 9;
    for (BYTE k = 0; k < 6; ++k)
        e.variables[k] = {QuellArt{static_cast<BYTE>(64 + 2 * k)}, static_cast<BYTE>(65 + 2 * k),
                          static_cast<BYTE>(96 + 2 * k)};
    return Expect(e);
}

Layout LogicFunction()
{
    LogikfuncParam e{};
    e.inputCount = 0xA5;
    e.function = 1;
    Set(e.result, {1, 8, 9});
    Set(e.inverted, {2, 8, 10});
    e.release = Triple(6);
    for (BYTE k = 0; k < 6; ++k)
        e.inputs[k] = Triple(static_cast<BYTE>(64 + 2 * k));
    return Expect(e);
}

Layout Comparison()
{
    VergleichParam e{};
    e.onDifference = 0xA5;
    e.offDifference = 1;
    Set(e.above, {1, 8, 9});
    Set(e.below, {2, 8, 10});
    e.release = Triple(6);
    e.valueA = Source(8);
    e.valueB = Source(10);
    e.unit = 12;
    return Expect(e);
}

Layout FunctionControl()
{
    FuncKontrolleParam e{};
    e.errorDelay = 0xA5;
    e.differenceLimit = 1;
    Set(e.valueError, {1, 8, 9});
    e.keepError = 1;  // byte 3 = 83: bit 7
    Set(e.differenceError, {2, 8, 10});
    e.differenceRelease = Triple(6);
    e.valueA = Source(8);
    e.valueB = Source(10);
    return Expect(e, {{3, 0x83}});
}

Layout TimerFunction()
{
    TimerParam e{};
    e.time = 0xA5;
    e.edgeWord = 2;   // byte 1 = 2E: bits 0..1
    e.retrigger = 1;  // bit 2
    e.modeWord = 5;   // bits 3..7
    Set(e.output, {1, 8, 9});
    Set(e.inverted, {2, 8, 10});
    e.release = Triple(6);
    e.trigger = Triple(8);
    e.offTime = 10;
    e.duty = Source(11);
    return Expect(e, {{1, 0x2E}});
}

Layout Counter()
{
    ZaehlerParam e{};
    e.inputCount = 0xA5;
    e.mode = 1;
    e.release = Triple(2);
    e.reset = Triple(4);
    e.divisor = 6;
    for (BYTE k = 0; k < 6; ++k)
        e.inputs[k] = Triple(static_cast<BYTE>(64 + 2 * k));
    // Pair A of the position copies agrees, pair B does not.
    e.minutes = 80;
    e.position = 0x5251;
    return Expect(e, {{88, 80}, {89, 81}, {90, 82}});
}

Layout TimeSwitch()
{
    SchaltuhrParam e{};
    e.windowsPerProgram = 5;  // A5: bits 0..3
    e.programsInUse = 2;      // bits 4..6
    e.windowSetpoints = 1;    // bit 7
    Set(e.outputs, {0, 9});
    e.release = Triple(3);
    e.nominalValue = 5;
    e.blocking = Triple(6);
    e.blockMinTime = 8;
    e.blockMinDays = 9;
    e.blockTime = 10;
    e.blockDays = 11;
    PatternPrograms(e.programs);
    return Expect(e);
}

Layout Synchronisation()
{
    SyncParam e{};
    e.windowCount = 5;  // A5: bits 0..2
    e.once = 0;         // bit 3
    e.mode = 10;        // bits 4..7
    Set(e.outputs, {0, 9});
    e.release = Triple(3);
    for (BYTE i = 0; i < 5; ++i) {
        const BYTE at = static_cast<BYTE>(64 + 4 * i);
        e.windows[i] = {at, static_cast<BYTE>(at + 1), static_cast<BYTE>(at + 2), static_cast<BYTE>(at + 3)};
    }
    return Expect(e);
}

Layout ProfileFunction()
{
    ProfilfuncParam e{};
    e.stepCount = 0xA5;
    e.unit = Einheit::Zeit;  // byte 1 = 83: bits 0..6
    e.repeat = 1;            // bit 7
    Set(e.outputs, {1, 8, 9});
    e.release = Triple(4);
    e.start = Triple(6);
    e.stop = Triple(8);
    e.clock = Triple(10);
    e.reset = Triple(12);
    e.offValue = Source(14);
    for (BYTE s = 0; s < 64; ++s)
        e.steps[s] = static_cast<BYTE>(64 + s);
    return Expect(e, {{1, 0x83}});
}

Layout MaintenanceFunction()
{
    WartungsfuncParam e{};
    e.circuitCount = 0xA5;
    e.runTime = 1;
    e.burnerPower = 2;
    Set(e.burnerDemand, {0, 1, 10});
    Set(e.powerOutputs, {0, 2});
    e.externalSwitch = Triple(6);
    for (BYTE k = 0; k < 5; ++k)
        e.circuits[k] = static_cast<BYTE>(64 + k);
    return Expect(e);
}

// Each kind's row by its type code.
const std::map<int, Layout (*)()> kLayouts = {
    {texts::kTypeHzkrReg, HeatingCircuit},
    {texts::kTypeAnfHeizung, HeatingRequest},
    {texts::kTypeAnfWarmwasser, HotWaterRequest},
    {texts::kTypeLadepumpe, ChargePump},
    {texts::kTypeZirkulation, Circulation},
    {texts::kTypeSolarregelung, SolarControl},
    {texts::kTypeSolarvorrang, SolarPriority},
    {texts::kTypePID_Regelung, PidControl},
    {texts::kTypeVergleich, Comparison},
    {texts::kTypeLogikfunc, LogicFunction},
    {texts::kTypeAnalogfunc, AnalogFunction},
    {texts::kTypeWMZ, HeatMeter},
    {texts::kTypeWartungsfunc, MaintenanceFunction},
    {texts::kTypeTimer, TimerFunction},
    {texts::kTypeSchaltuhr, TimeSwitch},
    {texts::kTypeStartfunc, StartFunction},
    {texts::kTypeZaehler, Counter},
    {texts::kTypeKuehlfunc, CoolingFunction},
    {texts::kTypeMischerReg, MixerControl},
    {texts::kTypeFuncKontrolle, FunctionControl},
    {texts::kTypeSync, Synchronisation},
    {texts::kTypeProfilfunc, ProfileFunction},
    {texts::kTypeKesselkaskade, BoilerCascade},
};

}  // namespace

TEST_F(RecordLayoutTest, EveryKindReadsEachFieldFromItsStoredPlace)
{
    for (const functypes::FunctionType& type : functypes::AllFunctionTypes()) {
        const auto row = kLayouts.find(type.code);
        if (row == kLayouts.end()) {
            ADD_FAILURE() << type.names.kind << " (type " << type.code << ") has no layout row here";
            continue;
        }
        const Layout layout = row->second();
        if (layout.record.size() != type.recordSize) {
            ADD_FAILURE() << type.names.kind << " (type " << type.code << "): the row's record has "
                          << layout.record.size() << " bytes, the kind's " << type.recordSize;
            continue;
        }
        Lay(type.code, layout.overrides);
        CParaDaten para;
        std::vector<BYTE> read(type.recordSize);
        ASSERT_TRUE(type.read(para, 2, 1, read.data(), false)) << type.names.kind;
        size_t first = 0;
        while (first < read.size() && read[first] == layout.record[first])
            ++first;
        EXPECT_EQ(Hex(read.data(), read.size()), Hex(layout.record.data(), layout.record.size()))
            << type.names.kind << " (type " << type.code << "), first difference at record byte " << first;
    }
}
