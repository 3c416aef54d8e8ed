// The records of the heating-circuit controller, heating and hot-water request, charge pump and circulation: the
// bytes of a new record, what a new record reads as, round trips at the extremes, the bytes a write may touch, the
// mode nibble, completion from the drawing and the repairs.
#include "FuncRecordTestKit.h"

#include "store/CParaCheck.h"

using namespace recordtest;

namespace {

using Fake = FakeDrawing;

// A program block with no day and every window 00:00 to 00:00 at the given setpoint byte.
#define EMPTY_PROGRAMS(sp) "00 00 00 " sp " 00 00 " sp " 00 00 " sp " "

// Each row spells out 128 bytes, with ff*n standing for n bytes of FF: the heating request is 17
// bytes and 111 of FF. Time programs start at byte 64 and take ten bytes each, a day byte and
// three windows of start, end and setpoint, so five programs end at byte 113. Times count in steps
// of ten minutes: 24 hex is 36, or 06:00, and 84 hex is 132, or 22:00.
const DefaultCase kDefaults[] = {
    // Byte 18: mixer "chiudere" in bits 0..2, bits 4..6 not the record's and left FF; byte 19: mode 1 in both
    // halves. Program 1 on all days with window 1 from 06:00 to 22:00, every setpoint 20 deg C.
    {"Heizkreisregler", CParaDaten::GetDefaultHzkrReg,
     "22 01 00 00 14 10 0a 23 3c 41 14 14 6b 7f 14 14 05 14 71 11 00 00 00 00 00 01 00 01 00 01 "
     "01 01 01 01 01 01 00 00 05 05 00 ff*23 "
     "7f 24 84 14 00 00 14 00 00 14 " EMPTY_PROGRAMS("14") EMPTY_PROGRAMS("14") EMPTY_PROGRAMS("14")
         EMPTY_PROGRAMS("14") "ff*14"},
    {"Anforderung Heizung", CParaDaten::GetDefaultAnfHeizung,
     "0a 5a 00 00 10 00 00 01 01 07 01 06 10 01 10 01 00 ff*111"},
    {"Anforderung Warmwasser", CParaDaten::GetDefaultAnfWarmwasser,
     "22 28 00 28 64 00 00 00 00 01 01 02 00 32 00 00 ff*48 " EMPTY_PROGRAMS("32") EMPTY_PROGRAMS("32")
         EMPTY_PROGRAMS("32") EMPTY_PROGRAMS("32") EMPTY_PROGRAMS("32") "ff*14"},
    {"Ladepumpe", CParaDaten::GetDefaultLadepumpe, "32 00 0a 32 3c 1e 20 00 00 01 01 09 01 05 00 3c 00 5a ff*110"},
    {"Zirkulation", CParaDaten::GetDefaultZirkulation,
     "22 00 00 32 14 5a 0a 00 00 00 01 01 01 01 01 00 32 00 01 50 1e ff*43 " EMPTY_PROGRAMS("32")
         EMPTY_PROGRAMS("32") EMPTY_PROGRAMS("32") EMPTY_PROGRAMS("32") EMPTY_PROGRAMS("32") "ff*14"},
};

#undef EMPTY_PROGRAMS

class HeizungRecordsTest : public FuncRecordTest {
protected:
    // The control fields and programs at their widest stored values.
    static void WidestPrograms(BYTE& windows, BYTE& programs, BYTE& setpoints, Zeitprogramm* block)
    {
        // The three values share one stored byte: windows in bits 0..3, programs in bits 4..6, the
        // setpoint switch in bit 7. 15, 7 and 1 therefore fill it to FF; a larger value could not
        // come back from a round trip.
        windows = 15;
        programs = 7;
        setpoints = 1;
        for (int j = 0; j < kZeitprogramme; ++j) {
            // In the decoded record each day is a byte of 0 or 1, while the slot packs the seven
            // days into one byte, so all days are seven ones here and 7F there.
            std::memset(block[j].days, 1, 7);
            for (Zeitfenster& w : block[j].windows)
                w = Zeitfenster{255, 255, 255};
        }
    }
};

}  // namespace

TEST(HeizungRecordsDefaults, NewSlotBytes)
{
    ExpectDefaultSlots(kDefaults);
}

// Reads the byte rows of kDefaults through the getters, so a changed default has to be changed in
// both places. The values are the hex bytes in decimal, for example 3c as curve 60 and 6b as
// averagingControl 107.
TEST_F(HeizungRecordsTest, NewRecordsReadAsDescribed)
{
    const HzkrRegParam h = NewRecord(CParaDaten::GetDefaultHzkrReg, &CParaDaten::GetHzkrReg, 1);
    EXPECT_EQ(h.designation.index, 0) << "designation code FF is none";
    // Kind 0 is a fixed source whose number is its state, 1 for on and 0 for off. The three
    // releases start on, the external switch below starts off.
    for (const DigitalQuelle* d : {&h.release, &h.pumpRelease, &h.mixerRelease}) {
        EXPECT_EQ(d->kind, QuellArt{0});
        EXPECT_EQ(d->number, 1) << "fixed on";
    }
    EXPECT_EQ(h.mode, kHzkrAuto);
    EXPECT_EQ(h.roomNormal, 20);
    EXPECT_EQ(h.roomReduced, 16);
    EXPECT_EQ(h.byOutsideTemp, 1);
    EXPECT_EQ(h.curve, 60);
    EXPECT_EQ(h.flowAtPlus10, 35);
    EXPECT_EQ(h.flowMax, 65);
    EXPECT_EQ(h.flowMin, 20);
    EXPECT_EQ(h.averagingControl, 107);
    EXPECT_EQ(h.averagingOff, 127);
    EXPECT_EQ(h.offRoomHyst, 10);
    EXPECT_EQ(h.offFlowHyst, 20);
    EXPECT_EQ(h.frostRoom, 5);
    EXPECT_EQ(h.frostOutside, 5);
    EXPECT_EQ(h.mixerWhileOff, kHzkrMischerZu);
    EXPECT_EQ(h.mixerOutputs, 0);
    EXPECT_EQ(h.externalSwitch.number, 0) << "fixed off";
    EXPECT_EQ(h.windowsPerProgram, 2);
    EXPECT_EQ(h.programsInUse, 2);
    // Day byte 7F unpacked into seven flags.
    EXPECT_EQ(Hex(h.programs[0].days, 7), "01 01 01 01 01 01 01");
    EXPECT_EQ(h.programs[0].windows[0].start, 36);
    EXPECT_EQ(h.programs[0].windows[0].end, 132);
    // The very last window of the block: an empty program still carries its setpoint, here 14 hex.
    EXPECT_EQ(h.programs[4].windows[2].setpoint, 20);

    const AnfHeizungParam a = NewRecord(CParaDaten::GetDefaultAnfHeizung, &CParaDaten::GetAnfHeizung, 2);
    EXPECT_EQ(a.demandTemp.kind, QuellArt{1});
    EXPECT_EQ(a.demandTemp.number, 7);
    EXPECT_EQ(a.offTemp.number, 6);
    EXPECT_EQ(a.demandSetpoint.kind, QuellArt{16}) << "output variable 1 of function number 13";
    EXPECT_EQ(a.offSetpoint.number, 1);
    EXPECT_EQ(a.diffOn, 10);
    EXPECT_EQ(a.diffOff, 90);
    // Outputs are stored as one bit each. Byte 4 of the default row is 10 hex, bit 4, which is
    // output 5 and so the fifth flag.
    EXPECT_EQ(Hex(a.outputs, 16), "00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00");

    const AnfWarmwasserParam w = NewRecord(CParaDaten::GetDefaultAnfWarmwasser, &CParaDaten::GetAnfWarmwasser, 3);
    EXPECT_EQ(w.hotWaterTemp.number, 2);
    EXPECT_EQ(w.setpoint.kind, QuellArt{0});
    EXPECT_EQ(w.setpoint.number, 50);
    EXPECT_EQ(w.minTemp, 40);
    EXPECT_EQ(w.diffOff, 40);
    EXPECT_EQ(w.burnerPower, 100);
    EXPECT_EQ(w.programs[2].windows[1].setpoint, 50);
    EXPECT_EQ(w.programs[0].days[0], 0);

    const LadepumpeParam l = NewRecord(CParaDaten::GetDefaultLadepumpe, &CParaDaten::GetLadepumpe, 4);
    EXPECT_EQ(l.sourceTemp.number, 9);
    EXPECT_EQ(l.referenceTemp.number, 5);
    EXPECT_EQ(l.sourceMin.number, 60);
    EXPECT_EQ(l.referenceMax.number, 90);
    // Byte 6 of the default row is 20 hex, bit 5, which is output 6.
    EXPECT_EQ(l.outputs[5], 1);

    const ZirkulationParam z = NewRecord(CParaDaten::GetDefaultZirkulation, &CParaDaten::GetZirkulation, 5);
    EXPECT_EQ(z.mode, kZirkulationZeit);
    EXPECT_EQ(z.diffOff, 50);
    EXPECT_EQ(z.tapRise, 20);
    EXPECT_EQ(z.runTime, 90);
    EXPECT_EQ(z.pause, 10);
    EXPECT_EQ(z.mixingDiff, 80);
    EXPECT_EQ(z.mixingStoreMin, 30);
    // Kind 0 on a temperature means that no sensor is connected.
    EXPECT_EQ(z.storeTemp.kind, QuellArt{0});
    EXPECT_EQ(z.setpoint.number, 50);
}

TEST_F(HeizungRecordsTest, HzkrRegRoundTripsAndOwnsItsBytes)
{
    // Byte 18: bits 4..6 are not the record's.
    const std::initializer_list<Owned> owned = {{0, 17}, {18, 18, 0x8F}, {19, 40}, {64, 113}};
    // The all-zero record goes first and the widest one second over the same owned bytes, so a bit
    // stuck at 1 shows in the first pass and a bit that is lost shows in the second.
    HzkrRegParam lowest{};
    ExpectSame(WriteRead(lowest, &CParaDaten::SetHzkrReg, &CParaDaten::GetHzkrReg, owned), lowest);
    HzkrRegParam widest;
    // Filling with FF suits the fields that take a whole stored byte. Narrower fields must then be
    // brought down to what their bits can hold, 15 for four bits, 7 for three and 1 for a flag, or
    // the value read back would differ from the one written.
    FillAll(widest, 0xFF);
    Widest(widest);
    widest.mode = 15;
    widest.byOutsideTemp = 7;
    widest.mixerWhileOff = 7;
    for (BYTE* flag : {&widest.curveBySlope, &widest.offRoomAboveSetpoint, &widest.offFlowBelowMin,
                       &widest.offOutsideAboveMax, &widest.offReducedOutsideAboveMin, &widest.offFlowAboveMax})
        *flag = 1;
    // Kind and inverted flag share a stored byte, seven bits and one bit, so 127 and 1 are their
    // largest values; the number has a byte of its own.
    widest.pumpRelease = widest.mixerRelease = widest.externalSwitch = DigitalQuelle{QuellArt{127}, 1, 255};
    std::memset(widest.pumpOutputs, 1, sizeof widest.pumpOutputs);
    WidestPrograms(widest.windowsPerProgram, widest.programsInUse, widest.windowSetpoints, widest.programs);
    ExpectSame(WriteRead(widest, &CParaDaten::SetHzkrReg, &CParaDaten::GetHzkrReg, owned), widest);
}

TEST_F(HeizungRecordsTest, RequestsPumpAndCirculationRoundTrip)
{
    {
        // The owned range 0..16 is the 17 bytes that the default row of this type sets. The same
        // record is written twice, first all zero and then at its widest.
        AnfHeizungParam r{};
        ExpectSame(WriteRead(r, &CParaDaten::SetAnfHeizung, &CParaDaten::GetAnfHeizung, {{0, 16}}), r);
        FillAll(r, 0xFF);
        Widest(r);
        std::memset(r.outputs, 1, sizeof r.outputs);
        ExpectSame(WriteRead(r, &CParaDaten::SetAnfHeizung, &CParaDaten::GetAnfHeizung, {{0, 16}}), r);
    }
    {
        AnfWarmwasserParam r{};
        // Two ranges, because the control fields end at byte 15 and the time programs start at
        // byte 64. The 48 bytes between them do not belong to the record, and a write has to leave
        // them as they were.
        const std::initializer_list<Owned> owned = {{0, 15}, {64, 113}};
        ExpectSame(WriteRead(r, &CParaDaten::SetAnfWarmwasser, &CParaDaten::GetAnfWarmwasser, owned), r);
        FillAll(r, 0xFF);
        Widest(r);
        r.externalSwitch = DigitalQuelle{QuellArt{127}, 1, 255};
        std::memset(r.outputs, 1, sizeof r.outputs);
        std::memset(r.burnerOutputs, 1, sizeof r.burnerOutputs);
        WidestPrograms(r.windowsPerProgram, r.programsInUse, r.windowSetpoints, r.programs);
        ExpectSame(WriteRead(r, &CParaDaten::SetAnfWarmwasser, &CParaDaten::GetAnfWarmwasser, owned), r);
    }
    {
        LadepumpeParam r{};
        ExpectSame(WriteRead(r, &CParaDaten::SetLadepumpe, &CParaDaten::GetLadepumpe, {{0, 17}}), r);
        FillAll(r, 0xFF);
        Widest(r);
        std::memset(r.outputs, 1, sizeof r.outputs);
        ExpectSame(WriteRead(r, &CParaDaten::SetLadepumpe, &CParaDaten::GetLadepumpe, {{0, 17}}), r);
    }
    {
        ZirkulationParam r{};
        // One field block of 21 bytes and the programs at 64..113, so bytes 21..63 must survive
        // the write.
        const std::initializer_list<Owned> owned = {{0, 20}, {64, 113}};
        ExpectSame(WriteRead(r, &CParaDaten::SetZirkulation, &CParaDaten::GetZirkulation, owned), r);
        FillAll(r, 0xFF);
        Widest(r);
        std::memset(r.outputs, 1, sizeof r.outputs);
        WidestPrograms(r.windowsPerProgram, r.programsInUse, r.windowSetpoints, r.programs);
        ExpectSame(WriteRead(r, &CParaDaten::SetZirkulation, &CParaDaten::GetZirkulation, owned), r);
    }
}

TEST_F(HeizungRecordsTest, StoredBitsOfTheHeatingCircuit)
{
    BYTE entry[8] = {1, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    BYTE slot[128];
    std::memset(slot, 0xFF, sizeof slot);
    CParaDaten::GetDefaultHzkrReg(slot);
    // 79 hex is 0111 1001: mixer value 1 in bits 0..2, the select bit 3 set, and bits 4..6 set as
    // foreign bits that the write has to keep.
    slot[18] = 0x79;  // nibble select set, mixer 1
    // The two halves differ on purpose, 2 in the high one and 0 in the low one, so the mode read
    // back tells which half was used.
    slot[19] = 0x20;
    PutSlot(1, entry, slot);
    CParaDaten para;
    HzkrRegParam r{};
    ASSERT_TRUE(para.GetHzkrReg(2, 1, r, false));
    EXPECT_EQ(r.mode, 2) << "read from the high half";
    // The getter and setter pass on values that CheckHzkrReg would change. It turns 5 into 1, yet
    // here 5 is stored and read back.
    r.byOutsideTemp = 5;    // unrepaired, stored in bits 0..2 of byte 1
    r.pumpOutputs[0] = 2;   // not exactly 1: not stored
    r.release.inverted = 2; // only bit 0 is stored
    // These three make up byte 0: 3 in bits 0..3, 5 in bits 4..6 and 1 in bit 7 give D3 hex.
    r.windowsPerProgram = 3;
    r.programsInUse = 5;
    r.windowSetpoints = 1;
    ASSERT_TRUE(para.SetHzkrReg(2, 1, r));
    GetSlot(1, entry, slot);
    // The write puts mode 2 into both halves, so after the select bit is cleared either half gives
    // the same mode.
    EXPECT_EQ(slot[19], 0x22);
    EXPECT_EQ(slot[18], 0x71) << "select bit cleared, bits 4..6 kept";
    EXPECT_EQ(slot[1] & 7, 5);
    // Bit 0 of byte 21 is the flag of pump output 1. The value 2 was stored as off, not as on.
    EXPECT_EQ(slot[21] & 1, 0);
    // Bit 7 of byte 24 is the inverted flag of the release. 2 has bit 0 clear, so it is stored as
    // not inverted.
    EXPECT_EQ(slot[24] & 0x80, 0);
    EXPECT_EQ(slot[0], 0xD3);
    HzkrRegParam back{};
    ASSERT_TRUE(para.GetHzkrReg(2, 1, back, false));
    EXPECT_EQ(back.byOutsideTemp, 5);

    // A day byte of FF reads as seven days and is written back as 7F.
    slot[74] = 0xFF;
    // Byte 74 is the day byte of the second program: 64 + 1 * 10. Its bit 7 stands for no day, so
    // it is lost in the decoded record and comes back as 0.
    PutSlot(1, entry, slot);
    ASSERT_TRUE(para.GetHzkrReg(2, 1, back, false));
    EXPECT_EQ(Hex(back.programs[1].days, 7), "01 01 01 01 01 01 01");
    ASSERT_TRUE(para.SetHzkrReg(2, 1, back));
    GetSlot(1, entry, slot);
    EXPECT_EQ(slot[74], 0x7F);
}

// Reads a slot of nothing but FF and writes it straight back. Byte 7 holds the six burner output
// flags in bits 0..5; bits 6 and 7 are not carried over from the old byte but written as 0, which
// turns FF into 3F.
TEST_F(HeizungRecordsTest, HotWaterBurnerByteWritesItsHighBitsAsZero)
{
    BYTE entry[8] = {3, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    BYTE slot[128];
    std::memset(slot, 0xFF, sizeof slot);
    PutSlot(1, entry, slot);
    CParaDaten para;
    AnfWarmwasserParam r{};
    ASSERT_TRUE(para.GetAnfWarmwasser(2, 1, r, false));
    ASSERT_TRUE(para.SetAnfWarmwasser(2, 1, r));
    GetSlot(1, entry, slot);
    EXPECT_EQ(slot[7], 0x3F);
}

TEST_F(HeizungRecordsTest, CompletionTakesSourcesAndOutputsFromThePins)
{
    // The slots start with default records, so a field that completion fails to fill keeps its
    // default and is compared with the value expected from the pin.
    PutNewSlot(1, 1, 0, CParaDaten::GetDefaultHzkrReg);
    PutNewSlot(2, 2, 1, CParaDaten::GetDefaultAnfHeizung);
    PutNewSlot(3, 3, 2, CParaDaten::GetDefaultAnfWarmwasser);
    PutNewSlot(4, 4, 3, CParaDaten::GetDefaultLadepumpe);
    PutNewSlot(5, 5, 4, CParaDaten::GetDefaultZirkulation);
    for (BYTE slot = 1; slot <= 5; ++slot)
        SetObject(slot, Fake::kObject);
    // The expected kind and number are worked out from the pin number, which ties each record
    // field to one pin of the drawing.
    const auto source = [](const Quelle& q, BYTE pin) {
        EXPECT_EQ(q.kind, QuellArt{Fake::Kind(pin)}) << "pin " << int(pin);
        EXPECT_EQ(q.number, Fake::Number(pin)) << "pin " << int(pin);
    };
    // Completion also has to set the inverted flag, which is 0 for a source taken from a pin.
    const auto digital = [](const DigitalQuelle& d, BYTE pin) {
        EXPECT_EQ(d.kind, QuellArt{Fake::Kind(pin)}) << "pin " << int(pin);
        EXPECT_EQ(d.inverted, 0);
        EXPECT_EQ(d.number, Fake::Number(pin)) << "pin " << int(pin);
    };
    const auto sixteen = [](const BYTE* flags) {
        for (int n = 1; n <= 16; ++n)
            EXPECT_EQ(flags[n - 1], Fake::Drives(n) ? 1 : 0) << "output " << n;
    };
    CParaDaten para;
    // The drawing has to be handed over before the reads below, whose last argument true asks for
    // completion. The other tests pass false and see the slot alone.
    para.UseDrawing(&Reader());

    HzkrRegParam h{};
    ASSERT_TRUE(para.GetHzkrReg(2, 1, h, true));
    digital(h.release, 1);
    digital(h.pumpRelease, 2);
    digital(h.mixerRelease, 3);
    source(h.roomTemp, 4);
    source(h.flowTemp, 5);
    source(h.outsideTemp, 6);
    digital(h.externalSwitch, 7);
    sixteen(h.pumpOutputs);
    // The mixer field holds one output number and not a set of flags, so two driven outputs have
    // to be reduced to one value.
    EXPECT_EQ(h.mixerOutputs, 3) << "the drawing's pin drives outputs 3 and 8: the pair of output 3";
    EXPECT_EQ(h.programs[0].windows[0].end, 132) << "time programs come from the slot only";

    AnfHeizungParam a{};
    ASSERT_TRUE(para.GetAnfHeizung(2, 2, a, true));
    digital(a.release, 1);
    source(a.demandTemp, 2);
    source(a.offTemp, 3);
    source(a.demandSetpoint, 4);
    source(a.offSetpoint, 5);
    sixteen(a.outputs);

    AnfWarmwasserParam w{};
    ASSERT_TRUE(para.GetAnfWarmwasser(2, 3, w, true));
    digital(w.release, 1);
    source(w.hotWaterTemp, 2);
    source(w.setpoint, 3);
    digital(w.externalSwitch, 4);
    sixteen(w.outputs);
    // The six flags follow the order of the outputs in the message, not the output numbers: flags
    // 1, 3 and 6 are set, which means outputs 1, 6 and 16.
    EXPECT_EQ(Hex(w.burnerOutputs, 6), "01 00 01 00 00 01") << "outputs 1, 2, 6, 7, 15, 16";

    LadepumpeParam l{};
    ASSERT_TRUE(para.GetLadepumpe(2, 4, l, true));
    digital(l.release, 1);
    source(l.sourceTemp, 2);
    source(l.referenceTemp, 3);
    source(l.sourceMin, 4);
    source(l.referenceMax, 5);
    sixteen(l.outputs);

    ZirkulationParam z{};
    ASSERT_TRUE(para.GetZirkulation(2, 5, z, true));
    digital(z.release, 1);
    source(z.returnTemp, 2);
    source(z.hotWaterTemp, 3);
    source(z.setpoint, 4);
    source(z.storeTemp, 5);
    sixteen(z.outputs);
}

// ---- Repairs ----

TEST_F(HeizungRecordsTest, HzkrRegRepairs)
{
    const HzkrRegParam fresh = NewRecord(CParaDaten::GetDefaultHzkrReg, &CParaDaten::GetHzkrReg, 1);
    using R = HzkrRegParam;
    // The first function of a case spoils fields of a valid record, the second checks the result.
    // The first rows depend on the order of the repairs. Without outside control the slope flag is
    // cleared before the curve is checked, so 120, fine as a slope, is out of range as a
    // temperature and becomes 60. A flowAtPlus10 of 100 is replaced and then still limited to the
    // curve, which gives 22. Outside temperatures are signed bytes: 236 is -20 and stays, 235 is
    // -21 and becomes 5.
    const RepairCase<R> cases[] = {
        {"slope without outside control", [](R& r) { r.byOutsideTemp = 0; r.curveBySlope = 1; r.curve = 120; },
         [](const R& r) { EXPECT_EQ(r.curveBySlope, 0); EXPECT_EQ(r.curve, 60); }},
        {"flow at +10 above flow at -20", [](R& r) { r.curve = 50; r.flowAtPlus10 = 70; },
         [](const R& r) { EXPECT_EQ(r.flowAtPlus10, 50); }},
        {"flow at +10 outside, then lowered", [](R& r) { r.curve = 22; r.flowAtPlus10 = 100; },
         [](const R& r) { EXPECT_EQ(r.flowAtPlus10, 22); }},
        {"slope 4", [](R& r) { r.curveBySlope = 1; r.curve = 4; r.flowAtPlus10 = 7; },
         [](const R& r) { EXPECT_EQ(r.curve, 120); EXPECT_EQ(r.flowAtPlus10, 7); }},
        {"slope 250", [](R& r) { r.curveBySlope = 1; r.curve = 250; }, [](const R& r) { EXPECT_EQ(r.curve, 250); }},
        {"outside maximum", [](R& r) { r.offOutsideMax = 236; r.offReducedOutsideMin = 235; },
         [](const R& r) { EXPECT_EQ(r.offOutsideMax, 236); EXPECT_EQ(r.offReducedOutsideMin, 5); }},
        {"outside maximum 99", [](R& r) { r.offOutsideMax = 99; r.offReducedOutsideMin = 100; },
         [](const R& r) { EXPECT_EQ(r.offOutsideMax, 99); EXPECT_EQ(r.offReducedOutsideMin, 5); }},
        {"frost outside", [](R& r) { r.frostOutside = 21; r.frostRoom = 31; },
         [](const R& r) { EXPECT_EQ(r.frostOutside, 5); EXPECT_EQ(r.frostRoom, 5); }},
        {"frost outside -1 and 20 stay", [](R& r) { r.frostOutside = 255; r.offOutsideMax = 20; },
         [](const R& r) { EXPECT_EQ(r.frostOutside, 255); }},
        {"hystereses", [](R& r) { r.offRoomHyst = 0; r.offFlowHyst = 4; r.offOutsideHyst = 116; r.offReducedHyst = 255; },
         [](const R& r) {
             // The four fields share the replacement 80 but not the lower limit: 4 is refused for
             // the flow, while the next case shows that 1 is accepted for the room. 255 is refused
             // as well.
             EXPECT_EQ(r.offRoomHyst, 80);
             EXPECT_EQ(r.offFlowHyst, 80);
             EXPECT_EQ(r.offOutsideHyst, 80);
             EXPECT_EQ(r.offReducedHyst, 80);
         }},
        {"room hysteresis 1 stays", [](R& r) { r.offRoomHyst = 1; }, [](const R& r) { EXPECT_EQ(r.offRoomHyst, 1); }},
        {"mode, setpoints, advance", [](R& r) { r.mode = 4; r.roomNormal = 46; r.roomReduced = 46; r.advanceTime = 241; },
         [](const R& r) {
             EXPECT_EQ(r.mode, 1);
             EXPECT_EQ(r.roomNormal, 20);
             // A replacement need not be the value of a new record: the reduced setpoint becomes
             // 17 here, though a new record holds 16.
             EXPECT_EQ(r.roomReduced, 17);
             EXPECT_EQ(r.advanceTime, 0);
         }},
        {"control 5", [](R& r) { r.byOutsideTemp = 5; }, [](const R& r) { EXPECT_EQ(r.byOutsideTemp, 1); }},
        {"flow limits and averaging", [](R& r) {
             r.flowMax = 100; r.flowMin = 100; r.averagingControl = 252; r.averagingOff = 251; r.roomInfluence = 91;
             r.switchOnRaise = 21;
         },
         [](const R& r) {
             // Again not the new record's value, which is 65. The two averaging fields are set on
             // either side of their limit, so 252 is replaced and 251 stays.
             EXPECT_EQ(r.flowMax, 70);
             EXPECT_EQ(r.flowMin, 20);
             EXPECT_EQ(r.averagingControl, 0);
             EXPECT_EQ(r.averagingOff, 251);
             EXPECT_EQ(r.roomInfluence, 0);
             EXPECT_EQ(r.switchOnRaise, 0);
         }},
        {"mixer while off", [](R& r) { r.mixerWhileOff = 4; }, [](const R& r) { EXPECT_EQ(r.mixerWhileOff, 1); }},
        {"releases", [](R& r) { r.pumpRelease = {QuellArt{0}, 1, 3}; r.mixerRelease = {QuellArt{99}, 0, 3}; r.release = {QuellArt{47}, 0, 2}; },
         [](const R& r) {
             // With kind 0 the number is a state, so 3 is replaced by 1, fixed on. With a source
             // kind that is accepted, such as 99, the number names the source and 3 is left alone.
             // Kind 47 is not accepted, and the whole release falls back to fixed on.
             EXPECT_EQ(r.pumpRelease.number, 1);
             EXPECT_EQ(r.pumpRelease.inverted, 1) << "inverted flags are not repaired";
             EXPECT_EQ(r.mixerRelease.number, 3) << "a source's number is kept";
             EXPECT_EQ(r.release.kind, QuellArt{0});
             EXPECT_EQ(r.release.number, 1);
         }},
        {"external switch keeps its fixed state", [](R& r) { r.externalSwitch = {QuellArt{0}, 0, 5}; r.roomTemp = {QuellArt{100}, 3}; },
         [](const R& r) { EXPECT_EQ(r.externalSwitch.number, 5); EXPECT_EQ(r.roomTemp.kind, QuellArt{0}); }},
        {"not repaired", [](R& r) { r.offFlowAboveMax = 7; r.reserved = 200; r.mixerOutputs = 5; r.pumpOutputs[3] = 9; },
         [](const R& r) {
             // Values that the repair passes through although they are unusual, such as 7 and 9 in
             // fields that otherwise hold 0 or 1. If a repair is added for one of them, this case
             // has to change.
             EXPECT_EQ(r.offFlowAboveMax, 7);
             EXPECT_EQ(r.reserved, 200);
             EXPECT_EQ(r.mixerOutputs, 5);
             EXPECT_EQ(r.pumpOutputs[3], 9);
         }},
        {"six programs become none", [](R& r) { r.programsInUse = 6; }, [](const R& r) { EXPECT_EQ(r.programsInUse, 0); }},
    };
    CParaCheck check;
    RunRepairs(fresh, cases, [&](R& r) { check.CheckHzkrReg(r, 0); });
}

TEST_F(HeizungRecordsTest, AnfHeizungRepairs)
{
    const AnfHeizungParam fresh = NewRecord(CParaDaten::GetDefaultAnfHeizung, &CParaDaten::GetAnfHeizung, 2);
    using R = AnfHeizungParam;
    // Kind 0 takes the off sensor away, and the number stays at the default 6 so that nothing else
    // changes. This one field decides which rules apply to the two differences and to the off
    // setpoint.
    const auto noOffSensor = [](R& r) { r.offTemp = {QuellArt{0}, 6}; };
    // Without an off sensor diffOff has to lie above diffOn, so 50 / 30 becomes 50 / 51; with a
    // sensor the same pair stays. The comparison is signed: 200 is -56, already below 10. diffOn
    // 127 leaves no room above it and is lowered to 126, with diffOff at 127. A fixed off setpoint
    // of 150 is replaced only when there is an off sensor. For a setpoint taken from a source, 100
    // is the number of that source and not a temperature, so it is kept.
    const RepairCase<R> cases[] = {
        {"no off sensor: 50 / 30", [&](R& r) { noOffSensor(r); r.diffOn = 50; r.diffOff = 30; },
         [](const R& r) { EXPECT_EQ(r.diffOff, 51); }},
        {"no off sensor: -5.6 K / 1.0 K", [&](R& r) { noOffSensor(r); r.diffOn = 200; r.diffOff = 10; },
         [](const R& r) { EXPECT_EQ(r.diffOn, 200); EXPECT_EQ(r.diffOff, 10); }},
        {"off sensor: 50 / 30 stay", [](R& r) { r.diffOn = 50; r.diffOff = 30; },
         [](const R& r) { EXPECT_EQ(r.diffOff, 30); }},
        {"off sensor: DIFF.OFF 127", [](R& r) { r.diffOff = 127; }, [](const R& r) { EXPECT_EQ(r.diffOff, 126); }},
        {"DIFF.ON 127 without off sensor", [&](R& r) { noOffSensor(r); r.diffOn = 127; r.diffOff = 126; },
         [](const R& r) { EXPECT_EQ(r.diffOn, 126); EXPECT_EQ(r.diffOff, 127); }},
        {"fixed demand setpoint 100", [](R& r) { r.demandSetpoint = {QuellArt{0}, 100}; },
         [](const R& r) { EXPECT_EQ(r.demandSetpoint.number, 60); }},
        {"demand setpoint source 100", [](R& r) { r.demandSetpoint = {QuellArt{1}, 100}; },
         [](const R& r) { EXPECT_EQ(r.demandSetpoint.number, 100); }},
        {"fixed off setpoint with an off sensor", [](R& r) { r.offSetpoint = {QuellArt{0}, 150}; },
         [](const R& r) { EXPECT_EQ(r.offSetpoint.number, 60); }},
        {"fixed off setpoint without an off sensor", [&](R& r) { noOffSensor(r); r.offSetpoint = {QuellArt{0}, 150}; },
         [](const R& r) { EXPECT_EQ(r.offSetpoint.number, 150); }},
        {"minimum, ECO, burner run", [](R& r) { r.minDemandTemp = 100; r.eco = 51; r.minBurnerRun = 192; },
         [](const R& r) { EXPECT_EQ(r.minDemandTemp, 50); EXPECT_EQ(r.eco, 0); EXPECT_EQ(r.minBurnerRun, 0); }},
        {"burner run 191 stays", [](R& r) { r.minBurnerRun = 191; }, [](const R& r) { EXPECT_EQ(r.minBurnerRun, 191); }},
        {"demand temperature not repaired", [](R& r) { r.demandTemp = {QuellArt{200}, 7}; },
         [](const R& r) { EXPECT_EQ(r.demandTemp.kind, QuellArt{200}); }},
    };
    CParaCheck check;
    RunRepairs(fresh, cases, [&](R& r) { check.CheckAnfHeizung(r, 0); });
}

TEST_F(HeizungRecordsTest, AnfWarmwasserRepairs)
{
    const AnfWarmwasserParam fresh =
        NewRecord(CParaDaten::GetDefaultAnfWarmwasser, &CParaDaten::GetAnfWarmwasser, 3);
    using R = AnfWarmwasserParam;
    // Burner power is tested at its edges: 19 and 128 are replaced by 80, 127 stays. diffOff must
    // be greater than diffOn, so 40 / 40 becomes 40 / 41, and 127 / 127 becomes 126 / 127 because
    // nothing lies above 127. The external switch loses its unaccepted kind 60 but keeps number 9,
    // unlike a release, whose number would become 1.
    const RepairCase<R> cases[] = {
        {"burner power 19", [](R& r) { r.burnerPower = 19; }, [](const R& r) { EXPECT_EQ(r.burnerPower, 80); }},
        {"burner power 128", [](R& r) { r.burnerPower = 128; }, [](const R& r) { EXPECT_EQ(r.burnerPower, 80); }},
        {"burner power 127", [](R& r) { r.burnerPower = 127; }, [](const R& r) { EXPECT_EQ(r.burnerPower, 127); }},
        {"DIFF.OFF not above DIFF.ON", [](R& r) { r.diffOn = 40; r.diffOff = 40; },
         [](const R& r) { EXPECT_EQ(r.diffOff, 41); }},
        {"DIFF.ON 127", [](R& r) { r.diffOn = 127; r.diffOff = 127; },
         [](const R& r) { EXPECT_EQ(r.diffOn, 126); EXPECT_EQ(r.diffOff, 127); }},
        {"fixed setpoint 100", [](R& r) { r.setpoint = {QuellArt{0}, 100}; }, [](const R& r) { EXPECT_EQ(r.setpoint.number, 60); }},
        {"minimum", [](R& r) { r.minTemp = 100; }, [](const R& r) { EXPECT_EQ(r.minTemp, 40); }},
        {"external switch", [](R& r) { r.externalSwitch = {QuellArt{60}, 1, 9}; },
         [](const R& r) { EXPECT_EQ(r.externalSwitch.kind, QuellArt{0}); EXPECT_EQ(r.externalSwitch.number, 9); }},
        {"programs", [](R& r) { r.programsInUse = 7; r.windowsPerProgram = 0; r.programs[4].windows[2].end = 144; },
         [](const R& r) {
             // More than five programs becomes none and not five. No windows becomes two, and an
             // end of 144, which would be 24:00 in steps of ten minutes, becomes 0.
             EXPECT_EQ(r.programsInUse, 0);
             EXPECT_EQ(r.windowsPerProgram, 2);
             EXPECT_EQ(r.programs[4].windows[2].end, 0);
         }},
    };
    CParaCheck check;
    RunRepairs(fresh, cases, [&](R& r) { check.CheckAnfWarmwasser(r, 0); });
}

TEST_F(HeizungRecordsTest, LadepumpeRepairs)
{
    const LadepumpeParam fresh = NewRecord(CParaDaten::GetDefaultLadepumpe, &CParaDaten::GetLadepumpe, 4);
    using R = LadepumpeParam;
    // The pairs run in opposite directions. For the minimum and for source against reference, off
    // has to be below on: 30 / 40 becomes 30 / 29, and 60 / 60 becomes 60 / 59. For the maximum,
    // off has to be above on: 50 / 50 becomes 50 / 51. At the end of the signed range on gives way
    // first: 128 is -128 with nothing below it, so on moves to 129, which is -127, and off stays
    // at 128. In the same way 127 / 200 becomes 126 / 127.
    const RepairCase<R> cases[] = {
        {"minimum: off above on", [](R& r) { r.minDiffOn = 30; r.minDiffOff = 40; },
         [](const R& r) { EXPECT_EQ(r.minDiffOff, 29); }},
        {"minimum: -90 K", [](R& r) { r.minDiffOn = 128; r.minDiffOff = 128; },
         [](const R& r) { EXPECT_EQ(r.minDiffOn, 129); EXPECT_EQ(r.minDiffOff, 128); }},
        {"maximum: off equal to on", [](R& r) { r.maxDiffOn = 50; r.maxDiffOff = 50; },
         [](const R& r) { EXPECT_EQ(r.maxDiffOff, 51); }},
        {"maximum: on 127", [](R& r) { r.maxDiffOn = 127; r.maxDiffOff = 200; },
         [](const R& r) { EXPECT_EQ(r.maxDiffOn, 126); EXPECT_EQ(r.maxDiffOff, 127); }},
        {"source-reference: off equal to on", [](R& r) { r.sourceDiffOn = 60; r.sourceDiffOff = 60; },
         [](const R& r) { EXPECT_EQ(r.sourceDiffOff, 59); }},
        {"fixed maximum 100", [](R& r) { r.referenceMax = {QuellArt{0}, 100}; },
         [](const R& r) { EXPECT_EQ(r.referenceMax.number, 60); }},
        {"maximum source 100", [](R& r) { r.referenceMax = {QuellArt{1}, 100}; r.sourceMin = {QuellArt{0}, 101}; },
         [](const R& r) { EXPECT_EQ(r.referenceMax.number, 100); EXPECT_EQ(r.sourceMin.number, 60); }},
    };
    CParaCheck check;
    RunRepairs(fresh, cases, [&](R& r) { check.CheckLadepumpe(r, 0); });
}

TEST_F(HeizungRecordsTest, ZirkulationRepairs)
{
    const ZirkulationParam fresh = NewRecord(CParaDaten::GetDefaultZirkulation, &CParaDaten::GetZirkulation, 5);
    using R = ZirkulationParam;
    // Mode 1 needs a hot-water sensor and falls back to 0 without one. The mixing difference is a
    // signed byte accepted from -127 to 125, so 129 and 125 stay, while 126 and 128, which is
    // -128, become 60.
    const RepairCase<R> cases[] = {
        {"pulses without hot-water sensor", [](R& r) { r.mode = 1; r.hotWaterTemp.kind = QuellArt{0}; },
         [](const R& r) { EXPECT_EQ(r.mode, 0); }},
        {"pulses with a sensor", [](R& r) { r.mode = 2; }, [](const R& r) { EXPECT_EQ(r.mode, 2); }},
        {"mode 3", [](R& r) { r.mode = 3; }, [](const R& r) { EXPECT_EQ(r.mode, 0); }},
        {"mixing difference 125", [](R& r) { r.mixingDiff = 125; }, [](const R& r) { EXPECT_EQ(r.mixingDiff, 125); }},
        {"mixing difference 126", [](R& r) { r.mixingDiff = 126; }, [](const R& r) { EXPECT_EQ(r.mixingDiff, 60); }},
        {"mixing difference 128", [](R& r) { r.mixingDiff = 128; }, [](const R& r) { EXPECT_EQ(r.mixingDiff, 60); }},
        {"mixing difference 129", [](R& r) { r.mixingDiff = 129; }, [](const R& r) { EXPECT_EQ(r.mixingDiff, 129); }},
        {"pulse values at their limits", [](R& r) { r.tapRise = 100; r.runTime = 127; r.pause = 120; },
         [](const R& r) { EXPECT_EQ(r.tapRise, 100); EXPECT_EQ(r.runTime, 127); EXPECT_EQ(r.pause, 120); }},
        {"pulse values beyond", [](R& r) { r.tapRise = 101; r.runTime = 128; r.pause = 121; r.mixingStoreMin = 100; },
         [](const R& r) {
             // One step beyond the limits of the case before: 101, 128 and 121 are replaced, where
             // 100, 127 and 120 stayed. Each field has its own replacement, and none of the four
             // is the value of a new record.
             EXPECT_EQ(r.tapRise, 80);
             EXPECT_EQ(r.runTime, 0);
             EXPECT_EQ(r.pause, 20);
             EXPECT_EQ(r.mixingStoreMin, 60);
         }},
        {"differences", [](R& r) { r.diffOn = 127; r.diffOff = 0; },
         [](const R& r) { EXPECT_EQ(r.diffOn, 126); EXPECT_EQ(r.diffOff, 127); }},
        {"fixed setpoint", [](R& r) { r.setpoint = {QuellArt{0}, 100}; }, [](const R& r) { EXPECT_EQ(r.setpoint.number, 60); }},
    };
    CParaCheck check;
    RunRepairs(fresh, cases, [&](R& r) { check.CheckZirkulation(r, 0); });
}
