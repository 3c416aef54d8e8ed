// Timer function, counter, time switch and synchronisation records: the bytes of a new slot, round trips at the
// extremes, the bytes each type leaves alone, the counter-position copies, the repairs and the completion.
#include "FuncSlotFixture.h"

#include "store/CParaCheck.h"

namespace {

// Each record type is put through the same course here: default bytes, write and read through a
// slot, repair by CParaCheck, and completion from the pins of the drawing. The Valid functions
// build records that the repairs leave as they are, so a test changes a few fields and compares
// the whole record as hex text. Reading and writing go through CParaDaten and do not repair, which
// is why the round trips may use values that the repair tests reject. Where a text comparison of
// records is not enough, ReadSlot(7) gives the stored bytes of the slot that WriteAndRead used.
// The completion tests build slots and connections first, then hand the drawing to CParaDaten and
// read with the last argument true.
class ZeitRecordsTest : public FuncSlotFixture {};

// The starting point of the timer repairs, which must pass CheckTimer unchanged. Apart from its
// designation it also equals what a new slot reads as, so a change to the defaults has to be made
// here too.
TimerParam ValidTimer()
{
    TimerParam r;
    r.designation = {0, 6, 9};
    r.release = {QuellArt{0}, 0, 1};
    r.duty = {QuellArt{0}, 100};
    return r;
}

ZaehlerParam ValidZaehler()
{
    ZaehlerParam r;
    // Index 8 is the highest designation index the counter repair keeps; the repair test shows
    // index 9 being cleared to none.
    r.designation = {0, 8, 0};
    r.release = {QuellArt{0}, 0, 1};
    r.inputCount = 1;
    r.divisor = 1;
    return r;
}

// Starting point of the time switch repairs and, with its number set, the expected reading of a
// new slot. The designation stays empty, so that comparison needs no clearing of it.
SchaltuhrParam ValidSchaltuhr()
{
    SchaltuhrParam r;
    r.release = {QuellArt{0}, 0, 1};
    r.windowsPerProgram = 1;
    r.programsInUse = 1;
    r.nominalValue = 5;
    r.blockMinTime = 60;
    r.blockTime = 60;
    // The default slot stores setpoint 5 in each window of all five programs, not just in the one
    // window in use. Left at 0 here, the comparison with a new slot would fail.
    for (Zeitprogramm& p : r.programs)
        for (Zeitfenster& w : p.windows)
            w.setpoint = 5;
    return r;
}

// One window in mode 0 with all window bytes 0 is the smallest record CheckSync accepts: a count
// of 0 would be changed to 1.
SyncParam ValidSync()
{
    SyncParam r;
    r.release = {QuellArt{0}, 0, 1};
    r.windowCount = 1;
    return r;
}

}  // namespace

TEST_F(ZeitRecordsTest, NewSlotsHoldTheDefaultBytes)
{
    struct Case {
        const char* name;
        void (*defaults)(BYTE*);
        SlotBytes expected;
    };
    // The ten bytes of one program: the day byte, then three windows of start, end and setpoint.
    // Five of them from byte 64 on, ten bytes apart, end at byte 113.
    const char* program = "00 00 00 05 00 00 05 00 00 05";
    // Used for two layouts: the counter's bytes 64 to 75, and the first twelve of the
    // synchronisation's twenty window bytes, whose other eight follow at 76.
    const char* twelve = "00 00 00 00 00 00 00 00 00 00 00 00";
    // The numbers are hexadecimal: 64 at the end of the timer is the fixed duty of 100 %, and 3C
    // in the time switch is a blocking time of 60. The low four bits of the time switch's first
    // byte, 11, are its one window per program.
    const Case cases[] = {
        {"Timerfunktion", CParaDaten::GetDefaultTimer, Expected({{0, "00 00 00 00 00 00 00 01 00 00 00 00 64"}})},
        {"Zähler", CParaDaten::GetDefaultZaehler,
         Expected({{0, "01 00 00 01 00 00 01"}, {64, twelve}, {80, "00 00 00"}, {88, "00 00 00"},
                   {112, "00 00 00"}, {120, "00 00 00"}})},
        {"Schaltuhr", CParaDaten::GetDefaultSchaltuhr,
         Expected({{0, "11 00 00 00 01 05 00 00 3C 00 3C 00"}, {64, program}, {74, program}, {84, program},
                   {94, program}, {104, program}})},
        {"Synchronisation", CParaDaten::GetDefaultSync,
         Expected({{0, "01 00 00 00 01"}, {64, twelve}, {76, "00 00 00 00 00 00 00 00"}})},
    };
    for (const Case& c : cases) {
        SlotBytes record;
        // With every byte at FF beforehand, a 00 in the result must have been written by the
        // default function and cannot be left over from a cleared buffer.
        record.fill(0xFF);
        c.defaults(record.data());
        EXPECT_EQ(Hex(record.data(), record.size()), Hex(c.expected.data(), c.expected.size())) << c.name;
    }
}

TEST_F(ZeitRecordsTest, NewSlotsReadAsTheirDefaults)
{
    // The fourth argument comes back as the record's number, 0 to 3 here, while the getters below
    // address the slot by the first argument, 1 to 4.
    MakeSlot(1, 31, 14, 0, CParaDaten::GetDefaultTimer);
    MakeSlot(2, 32, 17, 1, CParaDaten::GetDefaultZaehler);
    MakeSlot(3, 33, 15, 2, CParaDaten::GetDefaultSchaltuhr);
    MakeSlot(4, 34, 21, 3, CParaDaten::GetDefaultSync);
    CParaDaten para;

    // Release on, pulses on both edges, no retrigger, 0 s, trigger fixed off, duty fixed 100 %, no outputs.
    TimerParam t;
    t.modeWord = 0x100;  // bits beyond the mode are not read from the slot
    ASSERT_TRUE(para.GetTimer(2, 1, t, false));
    TimerParam expectedT = ValidTimer();
    // A new slot has no designation, so the one ValidTimer sets is taken out before the
    // comparison.
    expectedT.designation = {};
    EXPECT_EQ(Hex(t), Hex(expectedT));

    // Release on, one counting input, hours, divisor 1, reset fixed off, position 0 h 0 min.
    ZaehlerParam z;
    ASSERT_TRUE(para.GetZaehler(2, 2, z, false));
    ZaehlerParam expectedZ = ValidZaehler();
    expectedZ.designation = {};
    expectedZ.number = 1;
    EXPECT_EQ(Hex(z), Hex(expectedZ));

    // One program with one window, no setpoints, nominal value 5 deg C, blocking input fixed off, both blocking
    // times 0 days 1 min; the programs have no day and windows from 0 to 0 with setpoint 5.
    SchaltuhrParam s;
    ASSERT_TRUE(para.GetSchaltuhr(2, 3, s, false));
    SchaltuhrParam expectedS = ValidSchaltuhr();
    expectedS.number = 2;
    EXPECT_EQ(Hex(s), Hex(expectedS));

    SyncParam y;
    ASSERT_TRUE(para.GetSync(2, 4, y, false));
    SyncParam expectedY = ValidSync();
    expectedY.number = 3;
    EXPECT_EQ(Hex(y), Hex(expectedY));
}

TEST_F(ZeitRecordsTest, TimerRoundTripsAtItsExtremes)
{
    // Each field gets the largest value its stored bits can hold. A digital source's kind stops at
    // 127 because a flag goes with it, while the duty has no such flag and its kind goes up to
    // 255. Mode 31 and edge 3 would not survive CheckTimer, so this also shows that writing and
    // reading do not repair.
    TimerParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.release = high.trigger = {QuellArt{127}, 1, 255};
    high.edgeWord = 3;
    high.retrigger = 1;
    high.modeWord = 31;
    high.time = high.offTime = 255;
    high.duty = {QuellArt{255}, 255};
    for (int i = 0; i < 16; ++i)
        high.output[i] = high.inverted[i] = 1;
    // The all-zero record is the other extreme and shows that bits can be cleared as well as set.
    // The timer takes up bytes 0 to 12, so 13 to 127 are listed as bytes the write must leave
    // alone.
    for (const TimerParam& r : {high, TimerParam{}})
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetTimer, &CParaDaten::GetTimer, r, {{13, 127}})), Hex(r));

    // Only the stored bits of the words and of the retrigger flag are written.
    TimerParam wide = ValidTimer();
    // The low two bits of ...FE are binary 10, so edge 2 is stored. In the next line the low five
    // bits of ...E5 are 00101, mode 5, and retrigger 2 has its lowest bit clear, so it reads back
    // as 0.
    wide.edgeWord = 0xFFFFFFFE;
    wide.modeWord = 0xFFFFFFE5;
    wide.retrigger = 2;
    const TimerParam back = WriteAndRead(&CParaDaten::SetTimer, &CParaDaten::GetTimer, wide, {});
    EXPECT_EQ(back.edgeWord, 2u);
    EXPECT_EQ(back.modeWord, 5u);
    EXPECT_EQ(back.retrigger, 0);
    // Mode 5 shifted left by three is 0x28, and edge 2 in the lowest two bits makes it 0x2A. Bit 2
    // between them is the retrigger flag; if one of the wide values spilled over its field, this
    // byte would differ.
    EXPECT_EQ(ReadSlot(7)[1], 0x2A) << "mode 5 in bits 3..7, retrigger clear, edge 2";
}

TEST_F(ZeitRecordsTest, CounterRoundTripsAtItsExtremesAndKeepsForeignBits)
{
    ZaehlerParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.release = high.reset = {QuellArt{127}, 1, 255};
    for (DigitalQuelle& q : high.inputs)
        q = {QuellArt{127}, 1, 255};
    high.inputCount = high.divisor = high.minutes = 255;
    high.mode = 1;
    high.position = 0xFFFF;
    // The ranges are the gaps between what the counter stores: bytes 64 to 75 and the three-byte
    // position copies at 80, 88, 112 and 120. In byte 1 the mask 0x7E covers bits 1 to 6, as the
    // write has a say in bits 0 and 7 alone.
    const std::initializer_list<Kept> kept = {{1, 1, 0x7E}, {7, 63},   {76, 79},   {83, 87},
                                              {91, 111},    {115, 119}, {123, 127}};
    for (const ZaehlerParam& r : {high, ZaehlerParam{}}) {
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetZaehler, &CParaDaten::GetZaehler, r, kept)), Hex(r));
        EXPECT_EQ(ReadSlot(7)[1] & 0x80, 0) << "bit 7 of byte 1 is written as 0";
    }
}

TEST_F(ZeitRecordsTest, CounterPositionIsWrittenIntoFourCopies)
{
    ZaehlerParam r = ValidZaehler();
    r.minutes = 7;
    r.position = 0x00012345;  // the upper 16 bits are dropped
    const ZaehlerParam back = WriteAndRead(&CParaDaten::SetZaehler, &CParaDaten::GetZaehler, r, {});
    EXPECT_EQ(back.position, 0x2345u);
    EXPECT_EQ(back.minutes, 7);
    const SlotBytes stored = ReadSlot(7);
    // A copy holds the minutes first and then the position with its low byte first, so 7 minutes
    // and position 0x2345 are stored as 07 45 23.
    for (unsigned copy : {80u, 88u, 112u, 120u})
        EXPECT_EQ(Hex(stored.data() + copy, 3), "07 45 23") << "copy at " << copy;
}

TEST_F(ZeitRecordsTest, CounterPositionComesFromTheLargerPairOfAgreeingCopies)
{
    // a1 and a2 are the copies at bytes 80 and 88, b1 and b2 those at 112 and 120. A pair counts
    // only if its two copies agree in all three bytes.
    struct Case {
        const char* a1;
        const char* a2;
        const char* b1;
        const char* b2;
        BYTE minutes;
        unsigned position;
    };
    // The rows cover both pairs agreeing with the larger one first, then second, one broken pair,
    // two broken pairs, and the highest value against zero. In the second row a single differing
    // byte rules out the first pair, so the smaller 5 minutes and position 0 win. With neither
    // pair intact the result is 0 and 0. Where both pairs agree, the winner is larger in minutes
    // and in position alike.
    const Case cases[] = {
        {"10 20 30", "10 20 30", "01 00 00", "01 00 00", 0x10, 0x3020},
        {"10 20 30", "10 20 31", "05 00 00", "05 00 00", 5, 0},
        {"01 00 00", "01 00 00", "10 20 30", "10 20 30", 0x10, 0x3020},
        {"01 02 03", "01 02 04", "05 06 07", "05 06 08", 0, 0},
        {"FF FF FF", "FF FF FF", "00 00 00", "00 00 00", 0xFF, 0xFFFF},
    };
    for (const Case& c : cases) {
        MakeFunc(1, 17, 0);
        // The copies are written straight into the slot because SetZaehler makes all four equal
        // and could not produce a disagreement.
        WriteSlot(1, Expected({{0, "01 00 00 01 00 00 01"}, {80, c.a1}, {88, c.a2}, {112, c.b1}, {120, c.b2}}));
        CParaDaten para;
        ZaehlerParam r;
        ASSERT_TRUE(para.GetZaehler(2, 1, r, false));
        EXPECT_EQ(r.minutes, c.minutes) << c.a1 << " / " << c.a2 << " / " << c.b1 << " / " << c.b2;
        EXPECT_EQ(r.position, c.position) << c.a1 << " / " << c.a2 << " / " << c.b1 << " / " << c.b2;
    }
}

TEST_F(ZeitRecordsTest, TimeSwitchRoundTripsAtItsExtremes)
{
    SchaltuhrParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.release = high.blocking = {QuellArt{127}, 1, 255};
    high.windowsPerProgram = 15;
    // Three bits hold up to 7 although there are five programs; the repair, not the write, brings
    // such a count back to 1.
    high.programsInUse = 7;
    high.windowSetpoints = 1;
    high.nominalValue = high.blockMinTime = high.blockMinDays = high.blockTime = high.blockDays = 255;
    for (BYTE& f : high.outputs)
        f = 1;
    for (Zeitprogramm& p : high.programs) {
        for (BYTE& d : p.days)
            d = 1;
        for (Zeitfenster& w : p.windows)
            w = {255, 255, 255};
    }
    // Five programs of ten bytes from byte 64 on end at 113, so the bytes to be left alone start
    // again at 114.
    for (const SchaltuhrParam& r : {high, SchaltuhrParam{}}) {
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetSchaltuhr, &CParaDaten::GetSchaltuhr, r, {{12, 63}, {114, 127}})),
                  Hex(r));
        // The high record sets every day flag, yet bit 7 must still be 0, since the days take up
        // the seven bits below it.
        for (unsigned j = 0; j < 5; ++j)
            EXPECT_EQ(ReadSlot(7)[64 + 10 * j] & 0x80, 0) << "bit 7 of the day byte of program " << j + 1;
    }

    SchaltuhrParam wide = ValidSchaltuhr();
    // 17 is binary 10001 and the field has four bits, so 1 remains. The byte is masked below
    // because its upper bits belong to other fields.
    wide.windowsPerProgram = 17;
    EXPECT_EQ(WriteAndRead(&CParaDaten::SetSchaltuhr, &CParaDaten::GetSchaltuhr, wide, {}).windowsPerProgram, 1);
    EXPECT_EQ(ReadSlot(7)[0] & 0x0F, 1);
}

TEST_F(ZeitRecordsTest, SynchronisationRoundTripsAtItsExtremes)
{
    SyncParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.release = {QuellArt{127}, 1, 255};
    // The largest values of the three small fields: 7 in three bits, 15 in four and 1 in one.
    high.windowCount = 7;
    high.mode = 15;
    high.once = 1;
    for (BYTE& f : high.outputs)
        f = 1;
    for (SyncParam::Fenster& w : high.windows)
        w = {255, 255, 255, 255};
    // Five windows of four bytes fill bytes 64 to 83, and the fields before them bytes 0 to 4; all
    // the rest must stay as it was.
    for (const SyncParam& r : {high, SyncParam{}})
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetSync, &CParaDaten::GetSync, r, {{5, 63}, {84, 127}})), Hex(r));

    SyncParam wide = ValidSync();
    // 9 is binary 1001 and keeps 001, which is 1; 0x13 keeps its low four bits, 3; and 2 loses its
    // only set bit.
    wide.windowCount = 9;  // 3 bits
    wide.mode = 0x13;      // 4 bits
    wide.once = 2;         // 1 bit
    const SyncParam back = WriteAndRead(&CParaDaten::SetSync, &CParaDaten::GetSync, wide, {});
    EXPECT_EQ(back.windowCount, 1);
    EXPECT_EQ(back.mode, 3);
    EXPECT_EQ(back.once, 0);
}

TEST_F(ZeitRecordsTest, TimerRepairs)
{
    // A case gives its name, the keep argument, the change that spoils the valid record and the
    // change that turns the spoilt record into the expected one; an empty last step means nothing
    // may be repaired. Mode word 0x27 has mode 7 in its low five bits, so those are cleared and
    // 0x20 stays. For the unknown duty kind the order matters: it becomes fixed first, and so 150
    // is then limited to 100. With keep 1 a fixed state is cut to its lowest bit instead of
    // becoming 1.
    ExpectRepairs<TimerParam>(ValidTimer(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"mode 6 becomes 0", 0, [](auto& r) { r.modeWord = 6; }, [](auto& r) { r.modeWord = 0; }},
        {"mode 31 becomes 0", 0, [](auto& r) { r.modeWord = 31; }, [](auto& r) { r.modeWord = 0; }},
        {"a mode word 0x25 has mode 5 and stays", 0, [](auto& r) { r.modeWord = 0x25; }, [](auto&) {}},
        {"a mode word 0x27 loses only its mode bits", 0, [](auto& r) { r.modeWord = 0x27; },
         [](auto& r) { r.modeWord = 0x20; }},
        {"edge 3 becomes 0, bits above it stay", 0, [](auto& r) { r.edgeWord = 0x107; },
         [](auto& r) { r.edgeWord = 0x104; }},
        {"edge 2 stays", 0, [](auto& r) { r.edgeWord = 2; }, [](auto&) {}},
        {"fixed duty 101 % becomes 100 %", 0, [](auto& r) { r.duty.number = 101; },
         [](auto& r) { r.duty.number = 100; }},
        {"duty from a source keeps its number", 0, [](auto& r) { r.duty = {QuellArt{4}, 150}; }, [](auto&) {}},
        {"an unknown duty kind becomes fixed and is then limited", 0, [](auto& r) { r.duty = {QuellArt{48}, 150}; },
         [](auto& r) { r.duty = {QuellArt{0}, 100}; }},
        {"fixed trigger 2 becomes 1", 0, [](auto& r) { r.trigger.number = 2; },
         [](auto& r) { r.trigger.number = 1; }},
        {"fixed trigger 2 keeps its low bit", 1, [](auto& r) { r.trigger.number = 2; },
         [](auto& r) { r.trigger.number = 0; }},
        {"times above 251 become 0, 251 stays", 0,
         [](auto& r) {
             // 252 is the first value that is reset and 251 the last that is kept; setting both at
             // once shows the two times are checked separately.
             r.time = 252;
             r.offTime = 251;
         },
         [](auto& r) { r.time = 0; }},
        {"off-time 252 becomes 0", 0, [](auto& r) { r.offTime = 252; }, [](auto& r) { r.offTime = 0; }},
        {"retrigger and outputs are not repaired", 0,
         [](auto& r) {
             // Neither value is a plain 0 or 1, and both must come through the check unchanged.
             r.retrigger = 4;
             r.output[2] = 3;
         },
         [](auto&) {}},
        {"an unknown release kind becomes fixed", 0, [](auto& r) { r.release = {QuellArt{120}, 0, 1}; },
         [](auto& r) { r.release.kind = QuellArt{0}; }},
    }, [](TimerParam& r, BYTE keep) { CParaCheck().CheckTimer(r, keep); });
}

TEST_F(ZeitRecordsTest, CounterRepairs)
{
    // The count of inputs follows the highest connected one; with none connected, 1 to 6 is kept
    // and anything else becomes 1. The unknown kind 80 on input 6 is cleared before the connected
    // inputs are looked at; otherwise the count would become 6 instead of staying 1.
    ExpectRepairs<ZaehlerParam>(ValidZaehler(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"inputs 3 and 5 connected: 5 in use", 0,
         [](auto& r) {
             // Indexes 2 and 4 are inputs 3 and 5. The expected count is 5, the place of the last
             // one, not the 2 inputs connected.
             r.inputs[2].kind = QuellArt{1};
             r.inputs[4].kind = QuellArt{3};
         },
         [](auto& r) { r.inputCount = 5; }},
        {"none connected: a count of 4 is kept", 0, [](auto& r) { r.inputCount = 4; }, [](auto&) {}},
        {"none connected: a count of 9 becomes 1", 0, [](auto& r) { r.inputCount = 9; },
         [](auto& r) { r.inputCount = 1; }},
        {"none connected: a count of 7 becomes 1", 0, [](auto& r) { r.inputCount = 7; },
         [](auto& r) { r.inputCount = 1; }},
        {"a count of 0 becomes 1", 0, [](auto& r) { r.inputCount = 0; }, [](auto& r) { r.inputCount = 1; }},
        {"an unknown counting kind is no source and does not count", 0,
         [](auto& r) { r.inputs[5] = {QuellArt{80}, 0, 2}; }, [](auto& r) { r.inputs[5].kind = QuellArt{0}; }},
        {"divisor 0 becomes 1", 0, [](auto& r) { r.divisor = 0; }, [](auto& r) { r.divisor = 1; }},
        {"divisor 251 becomes 1, 250 stays", 0, [](auto& r) { r.divisor = 251; }, [](auto& r) { r.divisor = 1; }},
        {"fixed states of reset and counting inputs are not repaired", 0,
         [](auto& r) {
             // The same kind 0 with an odd number is corrected for the release, but for the reset
             // and the counting inputs it has to stay.
             r.reset = {QuellArt{0}, 0, 5};
             r.inputs[0] = {QuellArt{0}, 3, 7};
         },
         [](auto&) {}},
        {"an unknown reset kind becomes 0", 0, [](auto& r) { r.reset = {QuellArt{100}, 1, 5}; },
         [](auto& r) { r.reset.kind = QuellArt{0}; }},
        {"fixed release 3 becomes 1 with its low bit", 1, [](auto& r) { r.release.number = 3; },
         [](auto& r) { r.release.number = 1; }},
        // The count the controller keeps: the form's save checks it, a read never changes it.
        {"hours mode: a position of 65535 and 59 minutes stay", 0,
         [](auto& r) {
             r.position = 65535;
             r.minutes = 59;
         },
         [](auto&) {}},
        {"a position above 65535 stays", 0, [](auto& r) { r.position = 99999; }, [](auto&) {}},
        {"hours mode: 60 minutes stay", 0,
         [](auto& r) {
             // The 60 minutes must not be carried over into a 13th hour.
             r.position = 12;
             r.minutes = 60;
         },
         [](auto&) {}},
        {"hours mode: 255 minutes stay", 0, [](auto& r) { r.minutes = 255; }, [](auto&) {}},
        {"pulse mode: 200 minutes stay", 0,
         [](auto& r) {
             r.mode = kZaehlerImpulse;
             r.minutes = 200;
         },
         [](auto&) {}},
        {"designation index 9 of 8 is none", 0, [](auto& r) { r.designation = {0, 9, 1}; },
         [](auto& r) { r.designation = {0, 0, 0}; }},
    }, [](ZaehlerParam& r, BYTE keep) { CParaCheck().CheckZaehler(r, keep); });
}

TEST_F(ZeitRecordsTest, TimeSwitchRepairs)
{
    // All four values lie above the limits of 202 and 31 that apply with a blocking source, so the
    // cases using this show whether the limits were applied at all.
    auto blockTimes = [](SchaltuhrParam& r) {
        r.blockMinTime = 250;
        r.blockMinDays = 40;
        r.blockTime = 250;
        r.blockDays = 40;
    };
    // The first values past the limits; together with the case of 202 and 31 below they fix the
    // exact boundary.
    auto justAbove = [](SchaltuhrParam& r) {
        r.blockMinTime = r.blockTime = 203;
        r.blockMinDays = r.blockDays = 32;
    };
    // The fallback differs by field: a bad number of programs becomes 1, but 0 windows become 2,
    // although a new slot has one window.
    ExpectRepairs<SchaltuhrParam>(ValidSchaltuhr(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"without a blocking source the blocking times are kept", 0, blockTimes, [](auto&) {}},
        {"with a blocking source they become 0", 0,
         [&](auto& r) {
             blockTimes(r);
             r.blocking.kind = QuellArt{1};
         },
         [](auto& r) {
             r.blockMinTime = r.blockMinDays = r.blockTime = r.blockDays = 0;
         }},
        {"with a blocking source 203 and 32 become 0", 0,
         [&](auto& r) {
             justAbove(r);
             r.blocking.kind = QuellArt{1};
         },
         [](auto& r) {
             r.blockMinTime = r.blockMinDays = r.blockTime = r.blockDays = 0;
         }},
        {"with a blocking source 202 and 31 stay", 0,
         [](auto& r) {
             r.blocking.kind = QuellArt{1};
             r.blockMinTime = r.blockTime = 202;
             r.blockMinDays = r.blockDays = 31;
         },
         [](auto&) {}},
        {"an unknown blocking kind is no source", 0,
         [&](auto& r) {
             // The unknown kind 110 is cleared to 0 before the blocking times are judged. The
             // record then has no blocking source, so 250 and 40 stay, as does the source's number
             // 9.
             blockTimes(r);
             r.blocking = {QuellArt{110}, 0, 9};
         },
         [](auto& r) { r.blocking.kind = QuellArt{0}; }},
        {"the blocking input's fixed state is not repaired", 0, [](auto& r) { r.blocking.number = 6; },
         [](auto&) {}},
        {"nominal value 100 becomes 5, 99 stays", 0, [](auto& r) { r.nominalValue = 100; },
         [](auto& r) { r.nominalValue = 5; }},
        {"0 programs become 1", 0, [](auto& r) { r.programsInUse = 0; }, [](auto& r) { r.programsInUse = 1; }},
        {"6 programs become 1", 0, [](auto& r) { r.programsInUse = 6; }, [](auto& r) { r.programsInUse = 1; }},
        {"0 windows become 2", 0, [](auto& r) { r.windowsPerProgram = 0; },
         [](auto& r) { r.windowsPerProgram = 2; }},
        {"a window beyond those in use is still repaired", 0,
         [](auto& r) {
             // This is the last window of the last program, while the valid record uses one of
             // each. Start 144 is out of range and becomes 0, end 143 is the highest allowed and
             // stays, and setpoint 91 becomes 20.
             r.programs[4].windows[2] = {144, 143, 91};
         },
         [](auto& r) { r.programs[4].windows[2] = {0, 143, 20}; }},
        {"fixed release 2 becomes 1", 0, [](auto& r) { r.release.number = 2; }, [](auto& r) { r.release.number = 1; }},
    }, [](SchaltuhrParam& r, BYTE keep) { CParaCheck().CheckSchaltuhr(r, keep); });
}

TEST_F(ZeitRecordsTest, SynchronisationRepairs)
{
    auto mode = [](BYTE m, SyncParam::Fenster w) {
        // The values are captured by copy because the returned function runs after this call has
        // ended, when references to m and w would no longer be valid.
        return [=](SyncParam& r) {
            r.mode = m;
            for (SyncParam::Fenster& f : r.windows)
                f = w;
        };
    };
    // Builds the expected side of a case: it replaces the windows and leaves the mode the spoiling
    // step has set.
    auto windows = [](SyncParam::Fenster w) {
        return [=](SyncParam& r) {
            for (SyncParam::Fenster& f : r.windows)
                f = w;
        };
    };
    // The mode decides what the four bytes of a window mean and so which limits apply: the same 99
    // stays in hour mode, where that byte is unused, while hour 24 becomes 0 in day mode. Days and
    // months start at 1, so they fall back to 1 rather than 0.
    ExpectRepairs<SyncParam>(ValidSync(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"0 windows become 1", 0, [](auto& r) { r.windowCount = 0; }, [](auto& r) { r.windowCount = 1; }},
        {"6 windows become 1, 5 stay", 0, [](auto& r) { r.windowCount = 6; }, [](auto& r) { r.windowCount = 1; }},
        {"hour: minute 60 becomes 0, the unused hour byte 99 stays", 0, mode(0, {99, 60, 99, 59}),
         windows({99, 0, 99, 59})},
        {"day: hour 24 and minute 60 become 0, 23 and 59 stay", 0, mode(1, {24, 60, 23, 59}),
         windows({0, 0, 23, 59})},
        {"month: day 32 and day 0 become 1, the unused byte stays", 0, mode(2, {32, 13, 0, 200}),
         windows({1, 13, 1, 200})},
        {"year: day 0 and month 13 become 1, 31 and 12 stay", 0, mode(3, {0, 13, 31, 12}), windows({1, 1, 31, 12})},
        {"mode 4 becomes hour before the windows are repaired", 0, mode(4, {99, 60, 0, 0}),
         [](auto& r) {
             // The windows follow the rules of the new mode 0: minute 60 becomes 0, and 99 stays
             // because hour mode does not use that byte.
             r.mode = 0;
             for (auto& f : r.windows)
                 f = {99, 0, 0, 0};
         }},
        {"all five windows are repaired whatever the count", 0,
         [](auto& r) {
             // Window 5 is outside the count of 1 in use, yet its end minute 70 is still reset.
             r.mode = 0;
             r.windows[4].endMinor = 70;
         },
         [](auto& r) { r.windows[4].endMinor = 0; }},
        {"fixed release 2 keeps its low bit", 1, [](auto& r) { r.release.number = 2; },
         [](auto& r) { r.release.number = 0; }},
        {"repetition and outputs are not repaired", 0,
         [](auto& r) {
             r.once = 5;
             r.outputs[0] = 9;
         },
         [](auto&) {}},
    }, [](SyncParam& r, BYTE keep) { CParaCheck().CheckSync(r, keep); });
}

TEST_F(ZeitRecordsTest, TimerAndCounterAreCompletedFromTheirPins)
{
    MakeSlot(1, 40, 14, 0, CParaDaten::GetDefaultTimer);
    MakeSlot(2, 41, 17, 1, CParaDaten::GetDefaultZaehler);
    // The arguments are the element, its pin, and the kind and number of the source at that pin,
    // as the expectations on the trigger below show.
    Connect(40, 1, 1, 1);
    Connect(40, 2, 97, 3);
    Unconnected(40, 3);  // the fixed duty of 100 % stays
    ConnectOutputs(40, 4, {4});
    // Outputs are numbered from 1 and the record's arrays from 0: output 4 becomes output[3]. Pin
    // 4 fills the normal outputs and pin 5 the inverted ones.
    ConnectOutputs(40, 5, {5, 16});
    Connect(41, 1, 2, 3);
    Connect(41, 4, 1, 6);   // counting input 3
    Connect(41, 7, 98, 2);  // counting input 6
    Connect(41, 8, 99, 9);  // reset
    CParaDaten para;
    // Completion takes the connections from this drawing, so it has to be set before the getters
    // are called with true.
    para.UseDrawing(&Reader());

    TimerParam t;
    ASSERT_TRUE(para.GetTimer(2, 1, t, true));
    EXPECT_EQ(t.release.kind, QuellArt{1});
    EXPECT_EQ(t.trigger.kind, QuellArt{97});
    EXPECT_EQ(t.trigger.number, 3);
    EXPECT_EQ(t.duty, (Quelle{QuellArt{0}, 100}));
    EXPECT_EQ(t.output[3], 1);
    EXPECT_EQ(t.inverted[4] + t.inverted[15], 2);

    ZaehlerParam z;
    ASSERT_TRUE(para.GetZaehler(2, 2, z, true));
    EXPECT_EQ(z.release.kind, QuellArt{2});
    // The counting inputs start at pin 2, so pin 4 is inputs[2] and pin 7 is inputs[5].
    EXPECT_EQ(z.inputs[2].kind, QuellArt{1});
    EXPECT_EQ(z.inputs[2].number, 6);
    EXPECT_EQ(z.inputs[5].kind, QuellArt{98});
    EXPECT_EQ(z.reset.kind, QuellArt{99});
    EXPECT_EQ(z.reset.number, 9);
    EXPECT_EQ(z.inputCount, 1) << "the completion leaves the number of inputs in use to the repair";
}

TEST_F(ZeitRecordsTest, TimeSwitchAndSynchronisationAreCompletedFromTheirPins)
{
    MakeSlot(1, 50, 15, 0, CParaDaten::GetDefaultSchaltuhr);
    MakeSlot(2, 51, 21, 1, CParaDaten::GetDefaultSync);
    Connect(50, 1, 3, 1);
    Connect(50, 2, 1, 8);
    Connect(50, 3, 1, 9);  // not a source of the record
    ConnectOutputs(50, 4, {1, 9});
    Connect(51, 1, 96, 33);
    ConnectOutputs(51, 4, {16});
    CParaDaten para;
    para.UseDrawing(&Reader());

    SchaltuhrParam s;
    ASSERT_TRUE(para.GetSchaltuhr(2, 1, s, true));
    // Comparing the whole record also shows that the source on pin 3 left no trace: apart from the
    // release, the blocking input and two outputs, everything is still at its default.
    SchaltuhrParam expected = ValidSchaltuhr();
    expected.release = {QuellArt{3}, 0, 1};
    expected.blocking = {QuellArt{1}, 0, 8};
    expected.outputs[0] = expected.outputs[8] = 1;
    EXPECT_EQ(Hex(s), Hex(expected));

    SyncParam y;
    ASSERT_TRUE(para.GetSync(2, 2, y, true));
    EXPECT_EQ(y.release.kind, QuellArt{96});
    EXPECT_EQ(y.release.number, 33);
    EXPECT_EQ(y.outputs[15], 1);
}

TEST_F(ZeitRecordsTest, FailedReadsLeaveTheRecordAndFailedWritesWriteNothing)
{
    CParaDaten para;
    para.UseDrawing(&Reader());
    TimerParam t = ValidTimer();
    ZaehlerParam z = ValidZaehler();
    // A position other than 0 makes it visible if a failed read were to clear the counter's
    // position.
    z.position = 4321;
    SchaltuhrParam s = ValidSchaltuhr();
    SyncParam y = ValidSync();
    const std::string before = Hex(t) + Hex(z) + Hex(s) + Hex(y);
    // Slots 0 and 45 are refused in file 2, the file the other tests read from, and so is slot 1
    // in files 3 and 0.
    for (auto [file, slot] : {std::pair{2, 0}, std::pair{2, 45}, std::pair{3, 1}, std::pair{0, 1}}) {
        const BYTE n = static_cast<BYTE>(slot);
        EXPECT_FALSE(para.GetTimer(file, n, t, true));
        EXPECT_FALSE(para.GetZaehler(file, n, z, true));
        EXPECT_FALSE(para.GetSchaltuhr(file, n, s, true));
        EXPECT_FALSE(para.GetSync(file, n, y, true));
        EXPECT_FALSE(para.SetTimer(file, n, t));
        EXPECT_FALSE(para.SetZaehler(file, n, z));
        EXPECT_FALSE(para.SetSchaltuhr(file, n, s));
        EXPECT_FALSE(para.SetSync(file, n, y));
    }
    // One comparison after all the calls is enough, as a change made by any of them would still
    // show in the text.
    EXPECT_EQ(Hex(t) + Hex(z) + Hex(s) + Hex(y), before);
}
