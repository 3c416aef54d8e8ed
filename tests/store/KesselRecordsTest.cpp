// Mixer control and boiler cascade records: the bytes of a new slot, round trips at the extremes, the bytes each
// type leaves alone, the repairs, the operating-hour copies and the completion from the drawing.
#include "FuncSlotFixture.h"

#include "store/CParaCheck.h"

#include <functional>

namespace {

// The tests build a function slot with the fixture's helpers, then read or write it through a
// CParaDaten handle, or pass a record straight to CParaCheck. Records are mostly compared as hex
// dumps of the whole record, so a stray value in a field that a test does not name still fails it.
// The two Valid builders supply records that the repairs leave alone, and each repair row states
// only its own damage and the result. In the completion tests the pins are described first. The
// handle is given the drawing with UseDrawing, and the last argument of the read decides whether
// the drawing is used.
class KesselRecordsTest : public FuncSlotFixture {};

// ---- Mixer control ----

MischerRegParam ValidMischer()
{
    // Base of the repair rows: CheckMischerReg must leave this record as it is, for example
    // because the fixed setpoint 30 is within the accepted values up to 99. Fields not set here
    // keep the initial values of the type, so a change to those can also break the row "a valid
    // record stays".
    MischerRegParam r;
    r.designation = {0, 1, 0};
    r.release = {QuellArt{0}, 0, 1};
    r.controlTemp = {QuellArt{1}, 1};
    r.setpoint = {QuellArt{0}, 30};
    return r;
}


// ---- Boiler cascade ----

KesselkaskadeParam ValidKaskade()
{
    KesselkaskadeParam r;
    r.designation = {0, 1, 0};
    r.release = {QuellArt{1}, 0, 1};
    r.release2 = {QuellArt{0}, 0, 1};
    r.release3 = {QuellArt{0}, 0, 1};
    r.participantCount = 2;
    // Three boilers, so that the repairs look at boiler C as well. Rows about two boilers lower
    // the count themselves.
    r.boilerCount = 3;
    r.flowTemp = {QuellArt{1}, 1};
    r.hourDifference = 100;
    // DIFF.OFF must be at least one step above DIFF.ON, here 1 over the initial 0. Places count
    // from 1 up to the number of boilers, which gives A 1, B 2 and C 3.
    for (BYTE b = 0; b < 3; ++b) {
        r.boilers[b].offDifference = 1;
        r.boilers[b].position = static_cast<BYTE>(b + 1);
    }
    return r;
}


}  // namespace

TEST_F(KesselRecordsTest, NewSlotsHoldTheDefaultBytes)
{
    // One row per record type: the function that fills a new slot, and the bytes it must leave,
    // given as an offset followed by hex bytes.
    struct Case {
        const char* name;
        void (*defaults)(BYTE*);
        SlotBytes expected;
    };
    const Case cases[] = {
        // Difference, mode byte, mixer, release kind and state, setpoint kind and value 30, control temperature
        // from input 1.
        {"Mischerregelfunktion", CParaDaten::GetDefaultMischerReg, Expected({{0, "00 00 00 00 01 00 1E 01 01"}})},
        // Two participants and two boilers; releases; flow temperature; 100 x 10 hours; no participants; each
        // boiler DIFF.ON 0, DIFF.OFF 1, delay 0, no outputs, place A 1, B 2, C 3; all hour copies 0.
        {"Kesselkaskade", CParaDaten::GetDefaultKesselkaskade,
         Expected({{0, "22 01 01 01 01 64 00 01 00 01"},
                   {32, "00 00 00 00 00 00"},
                   {48, "00 01 00 00 00 01 00 01 00 00 00 02 00 01 00 00 00 03"},
                   {80, "00 00 00 00 00 00"},
                   {90, "00 00 00 00 00 00"},
                   {104, "00 00 00 00 00 00"},
                   {114, "00 00 00 00 00 00"}})},
    };
    for (const Case& c : cases) {
        SlotBytes record;
        // Filling with FF first exposes any byte the default function fails to write. On a zeroed
        // buffer a forgotten 00 would go unnoticed.
        record.fill(0xFF);
        c.defaults(record.data());
        EXPECT_EQ(Hex(record.data(), record.size()), Hex(c.expected.data(), c.expected.size())) << c.name;
    }
}

TEST_F(KesselRecordsTest, NewMixerControlReadsAsItsDefaults)
{
    MakeSlot(1, 11, 19, 0, CParaDaten::GetDefaultMischerReg);
    CParaDaten para;
    MischerRegParam r;
    // A leftover in the caller's record. The expected record never sets this field, so the read
    // has to overwrite it instead of filling in only the fields it knows.
    r.unused13[1] = 0x77;
    ASSERT_TRUE(para.GetMischerReg(2, 1, r, false));
    // Release on, control temperature input 1, fixed setpoint 30 deg C, difference 0.0 K, sense normal, mixer open
    // while released off, no mixer outputs, no designation.
    MischerRegParam expected;
    expected.release = {QuellArt{0}, 0, 1};
    expected.controlTemp = {QuellArt{1}, 1};
    expected.setpoint = {QuellArt{0}, 30};
    EXPECT_EQ(Hex(r), Hex(expected));
}

TEST_F(KesselRecordsTest, NewBoilerCascadeReadsAsItsDefaults)
{
    MakeSlot(1, 11, 23, 4, CParaDaten::GetDefaultKesselkaskade);
    CParaDaten para;
    KesselkaskadeParam r;
    ASSERT_TRUE(para.GetKesselkaskade(2, 1, r, false));
    // The default bytes differ from the valid record in three points only: no designation, two
    // boilers instead of three, and the number 4 that MakeSlot gave the function.
    KesselkaskadeParam expected = ValidKaskade();
    expected.designation = {};
    expected.number = 4;
    expected.boilerCount = 2;
    EXPECT_EQ(Hex(r), Hex(expected));
}

TEST_F(KesselRecordsTest, MixerControlRoundTripsAtItsExtremesAndKeepsForeignBits)
{
    // Each field gets the largest value its stored width can hold. The release kind stops at 127
    // because only 7 bits of it are stored, while the other two kinds fill a whole byte; the
    // action has 4 bits, so 15.
    MischerRegParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.release = {QuellArt{127}, 1, 255};
    high.controlTemp = {QuellArt{255}, 255};
    high.setpoint = {QuellArt{255}, 255};
    high.difference = 255;
    high.inverse = 1;
    high.offAction = 15;
    high.outputs = 255;
    const MischerRegParam low;
    for (const MischerRegParam& r : {high, low}) {
        // The last argument lists what the write must not touch: the upper three bits of byte 1
        // and the bytes 9 to 127. The record itself uses bytes 0 to 8 and the lower five bits of
        // byte 1.
        const MischerRegParam back = WriteAndRead(&CParaDaten::SetMischerReg, &CParaDaten::GetMischerReg, r,
                                                  {{1, 1, 0xE0}, {9, 127}});
        EXPECT_EQ(Hex(back), Hex(r));
    }
}

TEST_F(KesselRecordsTest, MixerControlStoresOnlyTheBitsThatFit)
{
    MischerRegParam r = ValidMischer();
    r.offAction = 0x1A;     // 4 bits stored
    r.inverse = 2;          // bit 0 stored
    r.release.inverted = 2;
    r.release.kind = QuellArt{0x85};  // 7 bits stored
    const MischerRegParam back = WriteAndRead(&CParaDaten::SetMischerReg, &CParaDaten::GetMischerReg, r, {});
    EXPECT_EQ(back.offAction, 10u);
    EXPECT_EQ(back.inverse, 0);
    EXPECT_EQ(back.release.inverted, 0);
    EXPECT_EQ(back.release.kind, QuellArt{5});
    // Byte 1 holds the action in its low four bits and the sense in bit 4. 0x1A is cut to 0x0A,
    // and the sense 2 has bit 0 clear. If the action were not masked, its own bit 4 would spill
    // into the sense and this would read 0x1A.
    EXPECT_EQ(ReadSlot(7)[1] & 0x1F, 0x0A);
}

TEST_F(KesselRecordsTest, BoilerCascadeRoundTripsAtItsExtremesAndKeepsForeignBytes)
{
    KesselkaskadeParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.release = high.release2 = high.release3 = {QuellArt{127}, 1, 255};
    // The two counts share byte 0, as the default 22 shows, so 15 is the most each half can hold.
    // A boiler count of at least 3 is also needed here, because with two boilers the hours of
    // boiler C would be written as 0 and would not come back.
    high.participantCount = 15;
    high.boilerCount = 15;
    high.flowTemp = {QuellArt{255}, 255};
    high.hourDifference = 255;
    for (BYTE& p : high.participants)
        p = 255;
    for (KesselBlock& k : high.boilers) {
        k.onDifference = k.offDifference = k.delay = k.position = 255;
        // Stops before index 15: the flag of output 16 is not stored, so setting it would make the
        // round trip differ.
        for (int i = 0; i < 15; ++i)
            k.demand[i] = 1;
        k.autoChange = 1;
        k.hours = 65535;
    }
    const KesselkaskadeParam low;
    // These are the gaps between the stored blocks: 0 to 9 settings, 32 to 37 participants, 48 to
    // 65 three boilers of six bytes each, and six bytes of hours from each of 80, 90, 104 and 114.
    // A new stored field must be taken out of this list.
    const std::initializer_list<Kept> kept = {{10, 31},  {38, 47},   {66, 79},   {86, 89},
                                              {96, 103}, {110, 113}, {120, 127}};
    for (const KesselkaskadeParam& r : {high, low}) {
        const KesselkaskadeParam back =
            WriteAndRead(&CParaDaten::SetKesselkaskade, &CParaDaten::GetKesselkaskade, r, kept);
        EXPECT_EQ(Hex(back), Hex(r));
    }
}

TEST_F(KesselRecordsTest, OutputSixteenAndHoursAboveSixteenBitsAreNotStored)
{
    KesselkaskadeParam r = ValidKaskade();
    r.boilers[0].demand[15] = 1;
    // Hours are kept in 16 bits, so 70000 comes back as 70000 - 65536 = 4464.
    r.boilers[0].hours = 70000;
    r.boilers[2].hours = 1234;
    r.boilerCount = 2;  // boiler C's copies are then written as 0
    const KesselkaskadeParam back = WriteAndRead(&CParaDaten::SetKesselkaskade, &CParaDaten::GetKesselkaskade, r, {});
    EXPECT_EQ(back.boilers[0].demand[15], 0);
    EXPECT_EQ(back.boilers[0].hours, 4464u);
    EXPECT_EQ(back.boilers[2].hours, 0u);
    const SlotBytes stored = ReadSlot(7);
    // Each copy block holds two bytes per boiler, low byte first: boiler A at the start of the
    // copy, B two bytes further, C four bytes further. All four blocks must carry the same value.
    for (unsigned copy : {80u, 90u, 104u, 114u}) {
        EXPECT_EQ(stored[copy] | stored[copy + 1] << 8, 4464) << "copy at " << copy;
        EXPECT_EQ(stored[copy + 4] | stored[copy + 5] << 8, 0) << "boiler C copy at " << copy + 4;
    }
}

TEST_F(KesselRecordsTest, HoursComeFromTheLargerPairOfAgreeingCopies)
{
    struct Case {
        unsigned copies[4];  // at 80, 90, 104, 114 (+ 2b)
        unsigned hours;
    };
    // The hours are the larger value on which copies agree, and 0 when none agree. In the first
    // row the odd 101 is ignored. 5, 5, 7, 7 gives 7 in either order, so the position of the pair
    // does not matter. In the last row 0 and 1 disagree, which leaves 0xFFFF as an ordinary value.
    const Case cases[] = {
        {{100, 101, 100, 100}, 100},
        {{5, 5, 7, 7}, 7},
        {{7, 7, 5, 5}, 7},
        {{300, 301, 302, 303}, 0},
        {{0xFFFF, 0xFFFF, 0, 1}, 0xFFFF},
    };
    for (unsigned b = 0; b < 3; ++b) {
        for (const Case& c : cases) {
            SlotBytes stored = Expected({{0, "22"}});  // two boilers: boiler C is read all the same
            const unsigned at[4] = {80, 90, 104, 114};
            for (int i = 0; i < 4; ++i) {
                // Boiler b has its two bytes at offset 2 * b in each block: for boiler C in the
                // copy at 90 these are bytes 94 and 95.
                stored[at[i] + 2 * b] = static_cast<BYTE>(c.copies[i] & 0xFF);
                stored[at[i] + 2 * b + 1] = static_cast<BYTE>(c.copies[i] >> 8);
            }
            MakeFunc(1, 23, 0);
            WriteSlot(1, stored);
            CParaDaten para;
            KesselkaskadeParam r;
            ASSERT_TRUE(para.GetKesselkaskade(2, 1, r, false));
            EXPECT_EQ(r.boilers[b].hours, c.hours) << "boiler " << b << " copies " << c.copies[0] << " "
                                                   << c.copies[1] << " " << c.copies[2] << " " << c.copies[3];
        }
    }
}

TEST_F(KesselRecordsTest, MixerControlRepairs)
{
    // A row holds its name, the keep argument for the check, the damage done to the valid record,
    // and the change expected on top of that damage. An empty last function therefore means that
    // the damaged value stays. The difference is a signed byte whose steps grow towards the ends:
    // 80 is 8.0 K, 127 is 85 K, 131 is -125 and means -75 K, 130 is -126 and means -80 K.
    ExpectRepairs<MischerRegParam>(ValidMischer(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"difference -80 K becomes 8.0 K", 0, [](auto& r) { r.difference = 130; }, [](auto& r) { r.difference = 80; }},
        {"difference -90 K becomes 8.0 K", 0, [](auto& r) { r.difference = 128; }, [](auto& r) { r.difference = 80; }},
        {"difference -75 K stays", 0, [](auto& r) { r.difference = 131; }, [](auto&) {}},
        {"difference 85 K stays", 0, [](auto& r) { r.difference = 127; }, [](auto&) {}},
        {"action 7 becomes close", 0, [](auto& r) { r.offAction = 7; }, [](auto& r) { r.offAction = 1; }},
        {"action keeps the bits above its own", 0, [](auto& r) { r.offAction = 0x1F; },
         [](auto& r) { r.offAction = 0x11; }},
        {"action 2 stays", 0, [](auto& r) { r.offAction = 2; }, [](auto&) {}},
        {"fixed setpoint 100 becomes 40", 0, [](auto& r) { r.setpoint.number = 100; },
         [](auto& r) { r.setpoint.number = 40; }},
        {"fixed setpoint 99 stays", 0, [](auto& r) { r.setpoint.number = 99; }, [](auto&) {}},
        {"a setpoint source keeps its number", 0, [](auto& r) { r.setpoint = {QuellArt{1}, 200}; }, [](auto&) {}},
        {"an unknown setpoint kind becomes fixed and its value is then repaired", 0,
         [](auto& r) { r.setpoint = {QuellArt{50}, 200}; }, [](auto& r) { r.setpoint = {QuellArt{0}, 40}; }},
        {"fixed release 2 becomes 1", 0, [](auto& r) { r.release.number = 2; }, [](auto& r) { r.release.number = 1; }},
        {"fixed release 2 keeps its low bit", 1, [](auto& r) { r.release.number = 2; },
         [](auto& r) { r.release.number = 0; }},
        {"an unknown release kind becomes fixed", 0, [](auto& r) { r.release = {QuellArt{47}, 1, 9}; },
         [](auto& r) { r.release = {QuellArt{0}, 1, 1}; }},
        {"designation index 3 of 2 is none", 0, [](auto& r) { r.designation = {0, 3, 4}; },
         [](auto& r) { r.designation = {0, 0, 0}; }},
        {"control temperature, sense and outputs are not repaired", 0,
         [](auto& r) {
             r.controlTemp = {QuellArt{200}, 9};
             r.inverse = 5;
             r.outputs = 7;
         },
         [](auto&) {}},
    },
        [](MischerRegParam& r, BYTE keep) { CParaCheck().CheckMischerReg(r, keep); });
}

TEST_F(KesselRecordsTest, BoilerCascadeRepairs)
{
    // The function table: number 4 a hot-water request, 5 a solar control, 7 a heating request.
    MakeFunc(1, 3, 4);
    // Slot, function type, number. The numbers matter for the participant rows below, because a
    // participant is stored as the function's number plus one, with 0 for none.
    MakeFunc(2, 6, 5);
    MakeFunc(3, 2, 7);
    ExpectRepairs<KesselkaskadeParam>(ValidKaskade(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"participants must name a request", 0,
         [](auto& r) {
             // Less one, these are the numbers 4, 5, 45, 44, 7 and 9. Only 4 and 7 are requests in
             // the table above. 5 exists but is a solar control, and the other three belong to no
             // function, so four entries become 0.
             const BYTE p[6] = {5, 6, 46, 45, 8, 10};
             std::copy(p, p + 6, r.participants);
         },
         [](auto& r) {
             const BYTE p[6] = {5, 0, 0, 0, 8, 0};
             std::copy(p, p + 6, r.participants);
         }},
        {"all six participants are looked at whatever the count", 0,
         [](auto& r) {
             // A count of 1 is itself accepted. The entry 6 names function 5, the solar control,
             // and is cleared although it lies far beyond that count.
             r.participantCount = 1;
             r.participants[5] = 6;
         },
         [](auto& r) { r.participants[5] = 0; }},
        {"a participant count of 0 becomes 2", 0, [](auto& r) { r.participantCount = 0; },
         [](auto& r) { r.participantCount = 2; }},
        {"a participant count of 7 becomes 2", 0, [](auto& r) { r.participantCount = 7; },
         [](auto& r) { r.participantCount = 2; }},
        {"four boilers become two", 0, [](auto& r) { r.boilerCount = 4; },
         [](auto& r) {
             r.boilerCount = 2;
             r.boilers[1].position = 2;
         }},
        {"two boilers: boiler C is left as it is", 0,
         [](auto& r) {
             // With three boilers each of these would be repaired: DIFF.OFF 10 lies below DIFF.ON
             // 20, place 9 is above the boiler count, and the delay 255 is above 251.
             r.boilerCount = 2;
             r.boilers[2].onDifference = 20;
             r.boilers[2].offDifference = 10;
             r.boilers[2].position = 9;
             r.boilers[2].delay = 255;
         },
         [](auto&) {}},
        {"two boilers: boiler B at place 3 moves to place 1", 0,
         [](auto& r) {
             // The upper limit of a place is the boiler count, so place 3, valid for three
             // boilers, is out of range for B here. Boiler C keeps the same value because it is
             // not looked at.
             r.boilerCount = 2;
             r.boilers[1].position = 3;
             r.boilers[2].position = 3;
         },
         [](auto& r) { r.boilers[1].position = 1; }},
        {"three boilers: place 4 becomes 1, place 0 becomes 1", 0,
         [](auto& r) {
             // Both bad places become 1, so A and C end up sharing a place. The repair brings each
             // place into range but does not make the places distinct.
             r.boilers[2].position = 4;
             r.boilers[0].position = 0;
         },
         [](auto& r) {
             r.boilers[2].position = 1;
             r.boilers[0].position = 1;
         }},
        {"DIFF.ON 85 K becomes 80 K and DIFF.OFF follows above it", 0,
         [](auto& r) { r.boilers[0].onDifference = 127; },
         [](auto& r) {
             // DIFF.ON is limited first and DIFF.OFF is then set one step above the limited value.
             // The limit 126 leaves room for this: 127 is the largest signed byte, and one step
             // more would wrap to a negative difference.
             r.boilers[0].onDifference = 126;
             r.boilers[0].offDifference = 127;
         }},
        {"DIFF.OFF equal to DIFF.ON is raised by one step", 0,
         [](auto& r) { r.boilers[1].onDifference = r.boilers[1].offDifference = 10; },
         [](auto& r) { r.boilers[1].offDifference = 11; }},
        {"DIFF.OFF of -5.6 K below DIFF.ON of 1.0 K is raised", 0,
         [](auto& r) {
             // 200 read as a signed byte is -56, thus -5.6 K. Compared as unsigned bytes it would
             // pass as larger than 10 and would wrongly stay.
             r.boilers[1].onDifference = 10;
             r.boilers[1].offDifference = 200;
         },
         [](auto& r) { r.boilers[1].offDifference = 11; }},
        {"DIFF.OFF of 0.5 K above DIFF.ON of -80 K stays (signed order)", 0,
         [](auto& r) {
             // The opposite case: 130 is -126 as a signed byte, so 5 is already above it. An
             // unsigned comparison would raise DIFF.OFF to 131. The value for -80 K is accepted
             // here, although the mixer's difference does not allow it.
             r.boilers[1].onDifference = 130;
             r.boilers[1].offDifference = 5;
         },
         [](auto&) {}},
        {"a delay of 252 becomes 1, 251 stays", 0,
         [](auto& r) {
             r.boilers[0].delay = 252;
             r.boilers[1].delay = 251;
         },
         [](auto& r) { r.boilers[0].delay = 1; }},
        {"an hour difference of 0 becomes 10", 0, [](auto& r) { r.hourDifference = 0; },
         [](auto& r) { r.hourDifference = 10; }},
        {"an hour difference of 251 becomes 10, 250 stays", 0, [](auto& r) { r.hourDifference = 251; },
         [](auto& r) { r.hourDifference = 10; }},
        {"fixed releases are repaired, by low bit when asked", 1,
         [](auto& r) {
             // Keep 1 takes the low bit of a bad fixed state: 3 gives 1 and 2 gives 0, where keep
             // 0 would give 1 for both. Kind 99 is a known source, so its 6 is an input number and
             // not a state, and it stays.
             r.release = {QuellArt{0}, 0, 3};
             r.release2.number = 2;
             r.release3 = {QuellArt{99}, 1, 6};
         },
         [](auto& r) {
             r.release.number = 1;
             r.release2.number = 0;
         }},
        {"an unknown release kind becomes fixed and its state repaired", 0, [](auto& r) { r.release3 = {QuellArt{120}, 0, 6}; },
         [](auto& r) { r.release3 = {QuellArt{0}, 0, 1}; }},
        {"flow temperature, outputs, automatic change and hours are not repaired", 0,
         [](auto& r) {
             // Values outside the usual range on purpose: the check must hand them back exactly as
             // they came.
             r.flowTemp = {QuellArt{200}, 0};
             r.boilers[0].demand[3] = 7;
             r.boilers[0].autoChange = 9;
             r.boilers[0].hours = 99999;
         },
         [](auto&) {}},
    },
        [](KesselkaskadeParam& r, BYTE keep) { CParaCheck().CheckKesselkaskade(2, r, keep); });
}

TEST_F(KesselRecordsTest, CascadeParticipantsAreDroppedWhenTheTableCannotBeRead)
{
    MakeFunc(1, 3, 4);
    KesselkaskadeParam r = ValidKaskade();
    r.participants[0] = 5;
    // Participant 5 is function number 4, found in working file 2, so it stays. The first argument
    // selects the file whose function table is searched; when that table cannot be read no
    // participant can be confirmed, and the same entry is cleared.
    CParaCheck().CheckKesselkaskade(2, r, 0);
    EXPECT_EQ(r.participants[0], 5);
    CParaCheck().CheckKesselkaskade(1, r, 0);  // working file 1 was never made
    EXPECT_EQ(r.participants[0], 0);
}

TEST_F(KesselRecordsTest, MixerControlIsCompletedFromItsPins)
{
    // Slot 3 belongs to object 4711. The pins below are described for that object id, not for the
    // slot number.
    MakeSlot(3, 4711, 19, 2, CParaDaten::GetDefaultMischerReg);
    Connect(4711, 1, 1, 5);        // release from input 5
    Connect(4711, 2, 8, 2);        // control temperature: output 2 of function 5
    Unconnected(4711, 3);          // setpoint: the stored fixed value stays
    // Outputs 10 and 3 are connected in this order, yet the record must get 3, since the order of
    // the search decides and not the order of connection.
    ConnectOutputs(4711, 5, {10, 3});
    CParaDaten para;
    para.UseDrawing(&Reader());
    MischerRegParam r;
    ASSERT_TRUE(para.GetMischerReg(2, 3, r, true));
    EXPECT_EQ(r.release.kind, QuellArt{1});
    EXPECT_EQ(r.release.number, 5);
    EXPECT_EQ(r.controlTemp, (Quelle{QuellArt{8}, 2}));
    EXPECT_EQ(r.setpoint, (Quelle{QuellArt{0}, 30}));
    EXPECT_EQ(r.outputs, 3);
    // The drawing logs each request for completion. The count is taken here so that the reads
    // below can be shown to add none.
    const size_t asked = Drawing().completed.size();
    ASSERT_GT(asked, 0u);

    // Without the flag, or for a slot without an object, the record is the slot's.
    ASSERT_TRUE(para.GetMischerReg(2, 3, r, false));
    EXPECT_EQ(r.release.kind, QuellArt{0});
    EXPECT_EQ(r.outputs, 0);
    // Object id 0 means that the slot has no object, so even a read with the flag set has no pins
    // to ask for and returns the stored values.
    ASSERT_TRUE(para.SetFuncId(2, 3, 0));
    ASSERT_TRUE(para.GetMischerReg(2, 3, r, true));
    EXPECT_EQ(r.release.kind, QuellArt{0});
    EXPECT_EQ(Drawing().completed.size(), asked) << "only the read that completes from the drawing asks it";
}

// A handle completes from the drawing it was given, and from none after it was taken away; a copy of the handle
// borrows none.
TEST_F(KesselRecordsTest, AHandleCompletesFromTheDrawingItWasGiven)
{
    MakeSlot(3, 4711, 19, 2, CParaDaten::GetDefaultMischerReg);
    Connect(4711, 1, 1, 5);
    auto other = std::make_shared<PinDrawing::State>();
    // A second drawing with the same pin of the same object, but connected to input 7 instead of
    // 5. The number read back thus tells which drawing was asked.
    other->pins[{4711, 1}] = PinDrawing::Pin{true, 1, 7, {}};
    // The handle gets only a pointer to the reader, so the reader must live as long as it is in
    // use. It is declared before the handle and is therefore destroyed after it.
    PinDrawing otherReader(other);
    CParaDaten para;
    MischerRegParam stored;
    ASSERT_TRUE(para.GetMischerReg(2, 3, stored, false));
    // If the stored number happened to be 5 or 7, the checks below could not tell a completed read
    // from a plain one.
    ASSERT_NE(stored.release.number, 5);
    ASSERT_NE(stored.release.number, 7);
    MischerRegParam r;

    para.UseDrawing(&Reader());
    ASSERT_TRUE(para.GetMischerReg(2, 3, r, true));
    EXPECT_EQ(r.release.number, 5);
    para.UseDrawing(&otherReader);
    ASSERT_TRUE(para.GetMischerReg(2, 3, r, true));
    EXPECT_EQ(r.release.number, 7) << "completed from the drawing given last";
    ASSERT_FALSE(other->completed.empty());
    for (int id : other->completed)
        EXPECT_EQ(id, 4711);

    // The copy is made while the original still holds the second drawing, so a copied pointer
    // would show up here as 7.
    CParaDaten copy(para);
    ASSERT_TRUE(copy.GetMischerReg(2, 3, r, true));
    EXPECT_EQ(r.release.number, stored.release.number) << "a copy completes from no drawing";
    para.UseDrawing(nullptr);
    ASSERT_TRUE(para.GetMischerReg(2, 3, r, true));
    EXPECT_EQ(r.release.number, stored.release.number) << "a handle whose drawing was taken completes from none";
}

TEST_F(KesselRecordsTest, MixerOutputPairIsTheFirstInOrderThreeEightTenTwelve)
{
    // Connected outputs and the pair expected from them. The first of 3, 8, 10 and 12 that is
    // connected wins: 12 and 8 give 8. An output outside that list does not count, so 12 and 11
    // give 12, while 4 and 16 give 0.
    const std::pair<std::vector<BYTE>, BYTE> cases[] = {
        {{10, 3}, 3}, {{12, 8}, 8}, {{12, 11}, 12}, {{4, 16}, 0}, {{}, 0},
    };
    MakeSlot(1, 9, 19, 0, CParaDaten::GetDefaultMischerReg);
    for (const auto& [outputs, pair] : cases) {
        ConnectOutputs(9, 5, outputs);
        CParaDaten para;
        para.UseDrawing(&Reader());
        MischerRegParam r;
        // A value that is no valid result, so that the rows expecting 0 prove that the read sets
        // the field when no pair is found.
        r.outputs = 99;
        ASSERT_TRUE(para.GetMischerReg(2, 1, r, true));
        EXPECT_EQ(r.outputs, pair);
    }
}

TEST_F(KesselRecordsTest, BoilerCascadeIsCompletedFromItsPinsButNotItsParticipants)
{
    MakeSlot(2, 300, 23, 1, CParaDaten::GetDefaultKesselkaskade);
    {
        CParaDaten para;
        para.UseDrawing(&Reader());
        KesselkaskadeParam r;
        // Read without completion, so that only stored values are written back. The participant
        // and the hours have no pin and must survive the completing read further down.
        ASSERT_TRUE(para.GetKesselkaskade(2, 2, r, false));
        r.participants[0] = 3;
        r.boilers[1].hours = 77;
        ASSERT_TRUE(para.SetKesselkaskade(2, 2, r));
    }
    // The slot stores kind 1 and number 1 for this release. An open pin resets only the kind to 0,
    // so the stored input number 1 remains and now stands for the fixed state on.
    Unconnected(300, 1);            // release: kind 0, the stored input number stays
    Connect(300, 2, 97, 17);
    Connect(300, 3, 3, 1);
    Connect(300, 4, 99, 20);
    // Pins 11, 13 and 15 carry the outputs of boilers A, B and C, and output n sets flag n - 1.
    // Boiler C is completed too, although the slot holds a count of two.
    ConnectOutputs(300, 11, {1, 16});
    ConnectOutputs(300, 13, {2});
    ConnectOutputs(300, 15, {15});
    CParaDaten para;
    para.UseDrawing(&Reader());
    KesselkaskadeParam r;
    ASSERT_TRUE(para.GetKesselkaskade(2, 2, r, true));
    EXPECT_EQ(r.release.kind, QuellArt{0});
    EXPECT_EQ(r.release.number, 1);
    EXPECT_EQ(r.release2.kind, QuellArt{97});
    EXPECT_EQ(r.release2.number, 17);
    EXPECT_EQ(r.release3.kind, QuellArt{3});
    EXPECT_EQ(r.flowTemp, (Quelle{QuellArt{99}, 20}));
    EXPECT_EQ(r.boilers[0].demand[0], 1);
    EXPECT_EQ(r.boilers[0].demand[15], 1);
    EXPECT_EQ(r.boilers[1].demand[1], 1);
    EXPECT_EQ(r.boilers[2].demand[14], 1);
    EXPECT_EQ(r.participants[0], 3);
    EXPECT_EQ(r.boilers[1].hours, 77u);

    // The flag of output 16 is not stored.
    ASSERT_TRUE(para.SetKesselkaskade(2, 2, r));
    ASSERT_TRUE(para.GetKesselkaskade(2, 2, r, false));
    EXPECT_EQ(r.boilers[0].demand[15], 0);
    EXPECT_EQ(r.boilers[0].demand[0], 1);
}

TEST_F(KesselRecordsTest, FailedReadsLeaveTheRecordAndFailedWritesWriteNothing)
{
    MischerRegParam m = ValidMischer();
    // Marker values that a failed read must leave in place. A read that cleared the record before
    // finding the slot would lose them.
    m.difference = 42;
    KesselkaskadeParam k = ValidKaskade();
    k.boilers[0].hours = 42;
    CParaDaten para;
    para.UseDrawing(&Reader());
    // Pairs of working file and slot: slot 0, slot 45, and the files 3 and 0. No slot has been
    // made in this test, so there is no file to read from either.
    for (auto [file, slot] : {std::pair{2, 0}, std::pair{2, 45}, std::pair{3, 1}, std::pair{0, 1}}) {
        EXPECT_FALSE(para.GetMischerReg(file, static_cast<BYTE>(slot), m, true));
        EXPECT_FALSE(para.GetKesselkaskade(file, static_cast<BYTE>(slot), k, true));
        EXPECT_EQ(m.difference, 42);
        EXPECT_EQ(k.boilers[0].hours, 42u);
        EXPECT_FALSE(para.SetMischerReg(file, static_cast<BYTE>(slot), m));
        EXPECT_FALSE(para.SetKesselkaskade(file, static_cast<BYTE>(slot), k));
    }
    // The look at the disk comes after the files are released, so that a file created as late as
    // that would be caught too.
    CParaDaten::ReleaseFiles();
    EXPECT_FALSE(std::filesystem::exists("para/datFile.dat")) << "a write over an unreadable file created it";
}
