// Inputs, outputs and the anti-seize settings: stored bytes, the fields that share a stored byte, masks, repairs
// and the defaults of a new parameter set.
#include "PlantRecordFixture.h"

#include "store/CParaCheck.h"
#include "store/ImageLayout.h"

#include <cstdio>
#include <filesystem>

namespace {

// Puts sixteen fields into one line, so that a single comparison covers the record and a failure
// shows each value beside its label. A new field has to be added here and in the expected strings,
// or the tests pass without looking at it. The ih value is printed as the field holds it, one
// below the stored byte: a stored C8, which is 200, reads ih199.
std::string Describe(const EingangParam& r)
{
    // snprintf cuts the text at 199 characters rather than run over the buffer. Two records that
    // differ only behind the cut would look alike, so the buffer must grow if many labels are
    // added.
    char s[200];
    std::snprintf(s, sizeof s, "t%d q%d s%d div%d g%d i%d d%d a%d f%d p%d chk%d cor%d il%d ol%d ih%d oh%d",
                  EingangTypCode(r.type), EingangGroesseCode(r.quantity), r.sensorType, r.divisor, r.group, r.index, r.digit, r.averaging,
                  r.factor, EingangProzessCode(r.processQuantity), r.sensorCheck, r.correction, r.scaleInLow,
                  r.scaleOutLow, r.scaleInHighMinus1, r.scaleOutHigh);
    return s;
}

// The part before the bar serves outputs 1 to 14, the part after it the analog outputs 15 and 16.
// A read fills one part, and the expected strings want zeros in the other, so they also catch a
// value that lands in the wrong part.
std::string Describe(const AusgangParam& r)
{
    char s[200];
    std::snprintf(s, sizeof s, "t%d m%d g%d i%d d%d del%d fu%d run%d ext%d net%d | %d %d %d %d lvl%d pwm%d",
                  r.type, r.phaseCut, r.group, r.index, r.digit, r.delay, r.followUp, r.runTime, r.extension,
                  r.netToDataLine, r.scaleInLow, r.scaleInHigh, r.scaleOutLow, r.scaleOutHigh, r.digitalLevel, r.pwm);
    return s;
}

using PlantRecordsTest = PlantRecordFixture;

}  // namespace

// Stored input records that every field at its extremes survives: read, written back, the same 16 bytes.
TEST_F(PlantRecordsTest, InputRecordsSurviveReadAndWrite)
{
    struct Case {
        const char* name;
        BYTE n;
        const char* stored;
        const char* decoded;
    };
    // In the first case byte 0, 12, holds the type in its low half and the quantity in its high
    // half. Byte 1, 43, is read three ways at once: sensor 3 with process quantity 2 in bits 5..7,
    // divisor 67 and factor 67. Byte 5, 9C, gives both the correction and the lower scale value,
    // 156. Byte 3 is 10 * (index - 1) + digit + 1, so 2B, which is 43, means index 5 and digit 2.
    const Case cases[] = {
        {"temperature", 1, "12 43 3C 2B 83 9C C8 A5 FF FF FF FF FF FF FF FF",
         "t2 q1 s3 div67 g3 i5 d2 a60 f67 p2 chk1 cor156 il156 ol5 ih199 oh10"},
        {"voltage with scale", 2, "32 C1 00 01 05 14 FA F0 FF FF FF FF FF FF FF FF",
         "t2 q3 s1 div193 g5 i1 d0 a0 f193 p6 chk0 cor20 il20 ol0 ih249 oh15"},
        {"pulse divisor", 15, "23 FA 3C FF 01 00 01 00 FF FF FF FF FF FF FF FF",
         "t3 q2 s26 div250 g1 i26 d4 a60 f250 p7 chk0 cor0 il0 ol0 ih0 oh0"},
        {"wind factor", 16, "03 64 00 0A 00 00 00 00 FF FF FF FF FF FF FF FF",
         "t3 q0 s4 div100 g0 i1 d9 a0 f100 p3 chk0 cor0 il0 ol0 ih255 oh0"},
        {"all ones where storable", 7, "FF FF FF FF 8F FF FF FF FF FF FF FF FF FF FF FF",
         "t15 q15 s31 div255 g15 i26 d4 a255 f255 p7 chk1 cor255 il255 ol15 ih254 oh15"},
        {"all zero", 8, "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF",
         "t0 q0 s0 div0 g0 i154 d5 a0 f0 p0 chk0 cor0 il0 ol0 ih255 oh0"},
    };
    for (const Case& c : cases) {
        Poke(layout::EingangRecord(c.n), FromHex(c.stored));
        CParaDaten para;
        // The all-zero record works because the arithmetic wraps in a byte. Name byte 00 reads as
        // index 154, digit 5, and 10 * 153 + 5 + 1 is 1536, whose low byte is 00 again. Byte 6 as
        // 00 reads ih255, and adding 1 on the way back gives 00.
        EingangParam r;
        ASSERT_TRUE(para.GetEingang(2, c.n, r)) << c.name;
        EXPECT_EQ(Describe(r), c.decoded) << c.name;
        // None of the stored rows contains 5A, so the write has to supply all 16 bytes itself, the
        // FF in bytes 8..15 included. Without this step a setter that skipped a byte would pass on
        // the bytes poked above.
        Poke(layout::EingangRecord(c.n), std::vector<BYTE>(16, 0x5A));
        ASSERT_TRUE(para.SetEingang(2, c.n, r)) << c.name;
        EXPECT_EQ(Hex(Image(layout::EingangRecord(c.n), 16)), c.stored) << c.name;
    }
}

// Bytes 1 and 5 each hold one of two fields; the type decides which one is written. Every field is masked to its
// bits, so that a value too large for its place cannot reach its neighbours.
TEST_F(PlantRecordsTest, InputWriteTakesTheSharedBytesFromTheFieldsOfItsType)
{
    struct Case {
        const char* name;
        EingangParam record;
        const char* stored;  // bytes 0..7
    };
    // For type 3, byte 1 takes the divisor 7 with quantity 2 and the factor 9 with quantity 1. The
    // type 2 cases put the process quantity above the sensor type, so 7 and 1 give E1. Byte 5
    // takes the lower scale value for quantity 3 and the correction for quantities 1 and 2. An
    // index and digit of 0 come to -9 in the name byte, stored as F7, and an upper scale value of
    // 99 is stored as 64, which is 100.
    const Case cases[] = {
        {"temperature writes the correction",
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{1},
          .sensorType = 2,
          .divisor = 7,
          .factor = 9,
          .processQuantity = EingangProzess{0},
          .correction = 0x11,
          .scaleInLow = 0x22},
         "12 02 00 F7 00 11 01 00"},
        {"solar radiation writes the correction",
         {.type = EingangTyp{2}, .quantity = EingangGroesse{2}, .sensorType = 1, .correction = 0x9D, .scaleInLow = 0x22},
         "22 01 00 F7 00 9D 01 00"},
        {"voltage writes the lower scale value",
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{3},
          .sensorType = 1,
          .processQuantity = EingangProzess{7},
          .correction = 0x11,
          .scaleInLow = 0x22,
          .scaleOutLow = 3,
          .scaleInHighMinus1 = 99,
          .scaleOutHigh = 15},
         "32 E1 00 F7 00 22 64 F3"},
        {"pulse input writes the divisor",
         {.type = EingangTyp{3}, .quantity = EingangGroesse{2}, .sensorType = 1, .divisor = 7, .factor = 9},
         "23 07 00 F7 00 00 01 00"},
        {"flow input writes the factor",
         {.type = EingangTyp{3}, .quantity = EingangGroesse{1}, .sensorType = 1, .divisor = 7, .factor = 9},
         "13 09 00 F7 00 00 01 00"},
        {"designation and check",
         {.type = EingangTyp{1},
          .quantity = EingangGroesse{1},
          .sensorType = 1,
          .group = 1,
          .index = 16,
          .digit = 9,
          .averaging = 10,
          .sensorCheck = 1},
         "11 01 0A A0 81 00 01 00"},
        {"oversized fields stay in their bits",
         {.type = EingangTyp{0x1F},
          .quantity = EingangGroesse{0x10},
          .sensorType = 0xFF,
          .group = 0x1F,
          .index = 1,
          .sensorCheck = 3,
          .scaleOutLow = 0x1F,
          .scaleOutHigh = 0x12},
         "0F 1F 00 01 8F 00 01 2F"},
    };
    for (const Case& c : cases) {
        CParaDaten para;
        // The ASSERT returns from the lambda only. After a refused write the range check and the
        // comparison below still run, on whatever the record then holds.
        ExpectOnlyRangeChanged(layout::EingangRecord(4), 16, [&] { ASSERT_TRUE(para.SetEingang(2, 4, c.record)); });
        // In the oversized case type 1F keeps F and quantity 10 keeps 0, which gives byte 0 as 0F.
        // Group 1F and check 3 give 8F: the check sets bit 7 alone and leaves bits 4..6 at 0.
        EXPECT_EQ(Hex(Image(layout::EingangRecord(4), 16)), std::string(c.stored) + " FF FF FF FF FF FF FF FF")
            << c.name;
    }
}

TEST_F(PlantRecordsTest, InputRepairs)
{
    // The repaired form of every input that has no scale: process quantity 0, scale 0, 199, 0, 10, correction 0.
    struct Case {
        const char* name;
        // The number matters to the repair: quantity 4 is kept on input 8 but turned into quantity
        // 1 on input 3, and the scale and process quantity go with it.
        BYTE n;
        EingangParam record;
        const char* repaired;
    };
    // An index one past the last name is kept, but its digit is cleared: with 15 names, index 16
    // and digit 5 become i16 d0, while with 4 names index 4 keeps digit 9. An index of 0 moves to
    // that same place, so with 18 names it becomes 19. Most rows sit at a limit: averaging 60
    // stays and 61 becomes 10, a lower scale value of 249 stays and 250 becomes 0, an upper one of
    // 250 becomes 199, and a temperature correction of 128 is cleared while 127 and 129 stay.
    const Case cases[] = {
        {"current on input 3 becomes temperature",
         3,
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{4},
          .sensorType = 9,
          .group = 7,
          .index = 0,
          .digit = 3,
          .averaging = 61,
          .factor = 5,
          .processQuantity = EingangProzess{1},
          .correction = 128,
          .scaleInLow = 128,
          .scaleOutLow = 4,
          .scaleInHighMinus1 = 20,
          .scaleOutHigh = 4},
         "t2 q1 s1 div0 g0 i19 d0 a10 f1 p0 chk0 cor0 il0 ol0 ih199 oh10"},
        {"current on input 8 stays a scaled signal",
         8,
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{4},
          .sensorType = 9,
          .group = 7,
          .index = 0,
          .digit = 3,
          .averaging = 61,
          .factor = 5,
          .processQuantity = EingangProzess{1},
          .correction = 128,
          .scaleInLow = 250,
          .scaleOutLow = 11,
          .scaleInHighMinus1 = 250,
          .scaleOutHigh = 11},
         "t2 q4 s1 div0 g0 i19 d0 a10 f1 p1 chk0 cor0 il0 ol0 ih199 oh10"},
        {"flow scale reaches 15",
         5,
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{3},
          .group = 1,
          .index = 16,
          .digit = 10,
          .averaging = 60,
          .processQuantity = EingangProzess{6},
          .correction = 249,
          .scaleInLow = 249,
          .scaleOutLow = 15,
          .scaleInHighMinus1 = 249,
          .scaleOutHigh = 15},
         "t2 q3 s1 div0 g1 i16 d0 a60 f1 p6 chk0 cor0 il249 ol15 ih249 oh15"},
        {"pressure in a standard group has 18 names",
         5,
         {.type = EingangTyp{2}, .quantity = EingangGroesse{3}, .group = 4, .index = 18, .processQuantity = EingangProzess{7}},
         "t2 q3 s1 div0 g4 i18 d0 a0 f1 p7 chk0 cor0 il0 ol0 ih0 oh0"},
        {"signal with solar radiation has one standard name",
         5,
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{3},
          .group = 3,
          .index = 2,
          .digit = 4,
          .processQuantity = EingangProzess{2},
          .scaleOutLow = 11,
          .scaleOutHigh = 11},
         "t2 q3 s1 div0 g0 i2 d0 a0 f1 p2 chk0 cor0 il0 ol0 ih0 oh10"},
        {"signal with an unknown process quantity",
         5,
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{3},
          .group = 0,
          .index = 4,
          .digit = 9,
          .processQuantity = EingangProzess{9}},
         "t2 q3 s1 div0 g0 i4 d9 a0 f1 p0 chk0 cor0 il0 ol0 ih0 oh0"},
        {"solar radiation: correction 100..156 is cleared",
         2,
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{2},
          .sensorType = 3,
          .group = 2,
          .index = 2,
          .averaging = 7,
          .correction = 100},
         "t2 q2 s1 div0 g0 i2 d0 a7 f1 p0 chk0 cor0 il0 ol0 ih199 oh10"},
        {"solar radiation keeps a correction of 157",
         2,
         {.type = EingangTyp{2}, .quantity = EingangGroesse{2}, .group = 1, .index = 16, .correction = 157},
         "t2 q2 s1 div0 g1 i16 d0 a0 f1 p0 chk0 cor157 il0 ol0 ih199 oh10"},
        {"temperature group 1 has 15 names",
         1,
         {.type = EingangTyp{2},
          .quantity = EingangGroesse{1},
          .sensorType = 4,
          .group = 1,
          .index = 16,
          .digit = 5,
          .correction = 127},
         "t2 q1 s4 div0 g1 i16 d0 a0 f1 p0 chk0 cor127 il0 ol0 ih199 oh10"},
        {"temperature group 4 has 4 names",
         1,
         {.type = EingangTyp{2}, .quantity = EingangGroesse{1}, .sensorType = 1, .group = 4, .index = 4, .digit = 9, .correction = 129},
         "t2 q1 s1 div0 g4 i4 d9 a0 f1 p0 chk0 cor129 il0 ol0 ih199 oh10"},
        {"digital averaging is always 1.0 s",
         6,
         {.type = EingangTyp{1},
          .quantity = EingangGroesse{3},
          .sensorType = 2,
          .group = 3,
          .index = 5,
          .averaging = 0,
          .correction = 5},
         "t1 q1 s1 div0 g0 i5 d0 a10 f1 p0 chk0 cor0 il0 ol0 ih199 oh10"},
        {"impulse of quantity 7 becomes flow, factor 0 becomes 1",
         15,
         {.type = EingangTyp{3}, .quantity = EingangGroesse{7}, .group = 1, .index = 17, .averaging = 61, .factor = 0},
         "t3 q1 s1 div0 g1 i17 d0 a10 f1 p0 chk0 cor0 il0 ol0 ih199 oh10"},
        {"flow keeps a factor of 200",
         15,
         {.type = EingangTyp{3}, .quantity = EingangGroesse{1}, .index = 6, .digit = 9, .factor = 200},
         "t3 q1 s1 div0 g0 i6 d9 a0 f200 p0 chk0 cor0 il0 ol0 ih199 oh10"},
        {"wind factor above 100 becomes 1",
         16,
         {.type = EingangTyp{3}, .quantity = EingangGroesse{0}, .index = 7, .factor = 101},
         "t3 q0 s1 div0 g0 i7 d0 a0 f1 p0 chk0 cor0 il0 ol0 ih199 oh10"},
        {"pulse divisor 0 becomes 1, its byte-mate is left",
         16,
         {.type = EingangTyp{3}, .quantity = EingangGroesse{2}, .divisor = 0, .index = 1, .factor = 77},
         "t3 q2 s1 div1 g0 i1 d0 a0 f77 p0 chk0 cor0 il0 ol0 ih199 oh10"},
        {"unknown type becomes unused",
         9,
         {.type = EingangTyp{4},
          .quantity = EingangGroesse{3},
          .sensorType = 3,
          .group = 1,
          .index = 3,
          .digit = 3,
          .averaging = 3,
          .factor = 3,
          .processQuantity = EingangProzess{3},
          .sensorCheck = 1,
          .correction = 3,
          .scaleInLow = 3},
         "t0 q1 s1 div0 g0 i0 d0 a10 f1 p0 chk1 cor0 il0 ol0 ih199 oh10"},
    };
    for (const Case& c : cases) {
        // The check repairs the record in place, so it gets a copy and the table stays constant.
        // No file is touched here; the result depends on the number and the record alone.
        EingangParam r = c.record;
        CParaCheck().CheckEingang(c.n, r);
        EXPECT_EQ(Describe(r), c.repaired) << c.name;
    }
}

TEST_F(PlantRecordsTest, OutputRecordsSurviveReadAndWrite)
{
    struct Case {
        const char* name;
        BYTE n;
        const char* stored;
        const char* decoded;
    };
    // Byte 0 holds the type in bits 0..3 and the phase cut in bit 6; bits 5 and 7 are written as 1
    // and bit 4 as 0, hence A3 for a mixer and EF for the row with every bit set. Byte 2 is read
    // as follow-up and run time alike, so 5C gives 92 twice. In byte 4 of output 14 a cleared bit
    // means a set flag: B2 has bit 6 clear and gives ext1, 32 has bits 6 and 7 clear and gives
    // both. For output 16, FD in byte 5 has bit 1 clear, which gives pwm1.
    const Case cases[] = {
        {"mixer", 5, "A3 7F 5C 2B F1 FF FF FF FF FF FF FF FF FF FF FF",
         "t3 m0 g1 i5 d2 del127 fu92 run92 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"every bit set", 1, "EF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
         "t15 m1 g15 i26 d4 del255 fu255 run255 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"switching, zero", 13, "A0 00 00 00 F0 FF FF FF FF FF FF FF FF FF FF FF",
         "t0 m0 g0 i154 d5 del0 fu0 run0 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"output 14 with both flags", 14, "A1 02 03 01 32 FF FF FF FF FF FF FF FF FF FF FF",
         "t1 m0 g2 i1 d0 del2 fu3 run3 ext1 net1 | 0 0 0 0 lvl0 pwm0"},
        {"output 14 with neither flag", 14, "A1 02 03 01 F2 FF FF FF FF FF FF FF FF FF FF FF",
         "t1 m0 g2 i1 d0 del2 fu3 run3 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"output 14 with the first flag", 14, "A1 02 03 01 B2 FF FF FF FF FF FF FF FF FF FF FF",
         "t1 m0 g2 i1 d0 del2 fu3 run3 ext1 net0 | 0 0 0 0 lvl0 pwm0"},
        {"analog output in 0-10V", 15, "00 64 00 C8 C8 FF FF FF",
         "t0 m0 g0 i0 d0 del0 fu0 run0 ext0 net0 | 0 100 0 200 lvl200 pwm0"},
        {"analog output in PWM", 16, "63 01 FF 00 07 FD FF FF",
         "t0 m0 g0 i0 d0 del0 fu0 run0 ext0 net0 | 99 1 255 0 lvl7 pwm1"},
    };
    for (const Case& c : cases) {
        const std::vector<BYTE> stored = FromHex(c.stored);
        // Outputs 15 and 16 have addresses of their own and rows of 8 bytes instead of 16, so the
        // steps below take the length from the row and not from a constant.
        const UINT address = c.n == 15 ? layout::kAusgang15 : c.n == 16 ? layout::kAusgang16 : layout::AusgangRecord(c.n);
        Poke(address, stored);
        CParaDaten para;
        AusgangParam r;
        // The analog rows expect t0, so a read of output 15 or 16 has to reset the type. Starting
        // from 9 shows that it does; a fresh record could hide it.
        r.type = 9;
        ASSERT_TRUE(para.GetAusgang(2, c.n, r)) << c.name;
        EXPECT_EQ(Describe(r), c.decoded) << c.name;
        // As with the inputs, the write must replace every byte of the record. For output 1 that
        // includes bits 4, 5 and 7 of byte 0, which no field supplies.
        Poke(address, std::vector<BYTE>(stored.size(), 0x5A));
        // The short records of outputs 15 and 16 leave the 8 bytes after them alone (7400..7407 belong to none).
        ExpectOnlyRangeChanged(address, static_cast<UINT>(stored.size()),
                               [&] { ASSERT_TRUE(para.SetAusgang(2, c.n, r)) << c.name; });
        EXPECT_EQ(Hex(Image(address, static_cast<UINT>(stored.size()))), c.stored) << c.name;
    }
}

TEST_F(PlantRecordsTest, OutputWriteChoosesTheSharedByteAndMasksEveryField)
{
    struct Case {
        const char* name;
        BYTE n;
        AusgangParam record;
        const char* stored;  // bytes 0..4
    };
    // Type 3 puts the run time 92, 5C, in byte 2, type 1 the follow-up time 7. Type 13 keeps 3 and
    // phase cut 2 keeps 0, so byte 0 is A3 and not a value with bit 7 or bit 4 disturbed. In the
    // last row group 2 fills the low half of byte 4; extension 0 leaves bit 6 set and the other
    // flag clears bit 7, which gives 72.
    const Case cases[] = {
        {"a mixer stores its run time", 3, {.type = 3, .followUp = 7, .runTime = 92}, "A3 00 5C F7 F0"},
        {"a switching output its follow-up time", 3, {.type = 1, .followUp = 7, .runTime = 92}, "A1 00 07 F7 F0"},
        {"mode and type stay in their bits", 2, {.type = 0x13, .phaseCut = 2, .group = 0x12, .index = 1},
         "A3 00 00 01 F2"},
        {"the flags of output 14 are written only there", 2, {.type = 1, .extension = 1, .netToDataLine = 1},
         "A1 00 00 F7 F0"},
        {"output 14 stores its flags inverted", 14, {.type = 1, .group = 2, .extension = 0, .netToDataLine = 1},
         "A1 00 00 F7 72"},
    };
    for (const Case& c : cases) {
        // The record is not reset between cases. The second case writes over the first one's
        // record 3, so a run time left in byte 2 would show.
        CParaDaten para;
        ASSERT_TRUE(para.SetAusgang(2, c.n, c.record)) << c.name;
        EXPECT_EQ(Hex(Image(layout::AusgangRecord(c.n), 16)),
                  std::string(c.stored) + " FF FF FF FF FF FF FF FF FF FF FF")
            << c.name;
    }
}

TEST_F(PlantRecordsTest, OutputRepairs)
{
    struct Case {
        const char* name;
        BYTE n;
        AusgangParam record;
        const char* repaired;
    };
    // The index rule is that of the inputs: with 2 names index 3 loses its digit, and index 0 of
    // the data line becomes 2 behind its one name. Times of 249 stay; at 250 delay and follow-up
    // become 0 and the run time 92. A mixer keeps follow-up 250, since that field is not the one
    // its type stores in the shared byte. Phase cut survives only as 1 on type 2. For the analog
    // outputs 99 is the highest lower input value kept and 200 the highest output value, and equal
    // output ends of 200 are accepted.
    const Case cases[] = {
        {"switching output, climate group has 2 names", 1,
         {.type = 1, .phaseCut = 1, .group = 1, .index = 3, .digit = 4, .delay = 250, .followUp = 249},
         "t1 m0 g1 i3 d0 del0 fu249 run0 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"switching output, user group has 16", 1,
         {.type = 1, .group = 2, .index = 16, .digit = 10, .delay = 249, .followUp = 250},
         "t1 m0 g2 i16 d0 del249 fu0 run0 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"switching output, another group becomes general", 1,
         {.type = 1, .group = 3, .index = 19, .digit = 9},
         "t1 m0 g0 i19 d0 del0 fu0 run0 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"speed control keeps phase cut", 2, {.type = 2, .phaseCut = 1, .group = 0, .index = 18, .digit = 9},
         "t2 m1 g0 i18 d9 del0 fu0 run0 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"speed control mode 2 becomes wave packet", 2, {.type = 2, .phaseCut = 2, .index = 1},
         "t2 m0 g0 i1 d0 del0 fu0 run0 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"mixer", 3, {.type = 3, .phaseCut = 1, .group = 2, .index = 3, .delay = 5, .followUp = 250, .runTime = 250},
         "t3 m0 g0 i3 d0 del0 fu250 run92 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"mixer with a user designation", 3, {.type = 3, .group = 1, .index = 16, .runTime = 249},
         "t3 m0 g1 i16 d0 del0 fu0 run249 ext0 net0 | 0 0 0 0 lvl0 pwm0"},
        {"data line", 14, {.type = 4, .phaseCut = 1, .group = 1, .index = 0, .delay = 3, .followUp = 4, .runTime = 5,
                           .extension = 1, .netToDataLine = 1},
         "t4 m0 g0 i2 d0 del0 fu0 run5 ext1 net1 | 0 0 0 0 lvl0 pwm0"},
        {"unknown type keeps run time and the output-14 flags", 14,
         {.type = 5, .phaseCut = 1, .group = 1, .index = 1, .digit = 1, .delay = 1, .followUp = 1, .runTime = 1,
          .extension = 1, .netToDataLine = 1},
         "t0 m0 g0 i0 d0 del0 fu0 run1 ext1 net1 | 0 0 0 0 lvl0 pwm0"},
        {"analog output out of range", 15,
         {.scaleInLow = 100, .scaleInHigh = 0, .scaleOutLow = 201, .scaleOutHigh = 201, .digitalLevel = 201,
          .pwm = 1},
         "t0 m0 g0 i0 d0 del0 fu0 run0 ext0 net0 | 0 100 0 200 lvl200 pwm1"},
        {"analog output at its limits", 16,
         {.scaleInLow = 99, .scaleInHigh = 101, .scaleOutLow = 200, .scaleOutHigh = 200, .digitalLevel = 200},
         "t0 m0 g0 i0 d0 del0 fu0 run0 ext0 net0 | 99 100 200 200 lvl200 pwm0"},
    };
    for (const Case& c : cases) {
        AusgangParam r = c.record;
        CParaCheck().CheckAusgang(c.n, r);
        EXPECT_EQ(Describe(r), c.repaired) << c.name;
    }
}

TEST_F(PlantRecordsTest, AntiSeizeStoresOnlyFlagsThatAreExactlyOne)
{
    // Byte 0 holds the weekdays from bit 0 up, byte 1 the time, bytes 2 and 3 the outputs, lowest
    // bit first. A5 therefore sets outputs 1, 3, 6 and 8, and 5A sets 10, 12, 13 and 15. Both
    // patterns are uneven, so a reversed bit order or swapped bytes would fail.
    Poke(layout::kAntiblockierschutz, FromHex("FF 8F A5 5A"));
    CParaDaten para;
    AntiblockierschutzParam r;
    ASSERT_TRUE(para.GetAntiblockierschutz(2, r));
    const BYTE weekdays[7] = {1, 1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(std::equal(r.weekdays, r.weekdays + 7, weekdays));
    EXPECT_EQ(r.time, 0x8F);
    const BYTE outputs[16] = {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0};
    EXPECT_TRUE(std::equal(r.outputs, r.outputs + 16, outputs));
    ExpectOnlyRangeChanged(layout::kAntiblockierschutz, 4, [&] { ASSERT_TRUE(para.SetAntiblockierschutz(2, r)); });
    EXPECT_EQ(Hex(Image(layout::kAntiblockierschutz, 4)), "7F 8F A5 5A") << "bit 7 of the weekdays is written 0";

    // A flag of 2 or 3 must not spill into the next day's or output's bit.
    AntiblockierschutzParam stray;
    // Shifted into place unmasked, 2 on day 0 would set the bit of day 1, and 3 on day 6 would set
    // bits 6 and 7. Each stray value stands beside flags that are 0, where a spill can be seen.
    stray.weekdays[0] = 2;
    stray.weekdays[2] = 1;
    stray.weekdays[6] = 3;
    stray.outputs[0] = 2;
    stray.outputs[7] = 1;
    stray.outputs[8] = 255;
    stray.outputs[15] = 1;
    stray.time = 143;
    ASSERT_TRUE(para.SetAntiblockierschutz(2, stray));
    // 04 is day 2 alone, 8F the time 143, and the two 80 are outputs 8 and 16, the only other
    // flags that are exactly 1.
    EXPECT_EQ(Hex(Image(layout::kAntiblockierschutz, 4)), "04 8F 80 80");
}

TEST_F(PlantRecordsTest, AntiSeizeTimeRepair)
{
    // Times 0..143 are kept; anything above becomes 42. The rows test both sides of the limit and
    // the largest byte.
    const struct {
        BYTE time;
        BYTE repaired;
    } cases[] = {{0, 0}, {143, 143}, {144, 42}, {255, 42}};
    for (const auto& c : cases) {
        AntiblockierschutzParam r;
        r.time = c.time;
        // A weekday flag of 7 passes the check unchanged. It is the write that drops it, since a
        // flag other than 1 stores no bit.
        r.weekdays[3] = 7;
        CParaCheck().CheckAntiblockierschutz(r);
        EXPECT_EQ(r.time, c.repaired) << int(c.time);
        EXPECT_EQ(r.weekdays[3], 7) << "no other field is repaired";
    }
}

// A new parameter set holds unused inputs and outputs 1..14, and analog outputs 15 and 16 that repair to 0..100
// onto 0..200 in "0-10V" with a switching level of 200.
TEST_F(PlantRecordsTest, NewSetRepairsToTheDefaults)
{
    CParaDaten para;
    CParaCheck check;
    for (BYTE n = 1; n <= 16; ++n) {
        EingangParam in;
        ASSERT_TRUE(para.GetEingang(2, n, in));
        check.CheckEingang(n, in);
        // div255 is no default but the shared byte read as FF: for an unused input the repair sets
        // the factor to 1 and leaves the divisor. run255 below stays for the same reason, while
        // the follow-up time read from that byte is cleared.
        EXPECT_EQ(Describe(in), "t0 q1 s1 div255 g0 i0 d0 a10 f1 p0 chk0 cor0 il0 ol0 ih199 oh10") << int(n);
        AusgangParam out;
        ASSERT_TRUE(para.GetAusgang(2, n, out));
        check.CheckAusgang(n, out);
        if (n <= 14)
            EXPECT_EQ(Describe(out), "t0 m0 g0 i0 d0 del0 fu0 run255 ext0 net0 | 0 0 0 0 lvl0 pwm0") << int(n);
        else
            EXPECT_EQ(Describe(out), "t0 m0 g0 i0 d0 del0 fu0 run0 ext0 net0 | 0 100 0 200 lvl200 pwm0") << int(n);
    }
    AntiblockierschutzParam anti;
    // A starting value of 9 makes the next check prove that the read stored a 0, and not that the
    // field was 0 from the start.
    anti.time = 9;
    ASSERT_TRUE(para.GetAntiblockierschutz(2, anti));
    EXPECT_EQ(anti.time, 0);
    EXPECT_EQ(std::count(anti.outputs, anti.outputs + 16, 0), 16);
}

TEST_F(PlantRecordsTest, RefusedNumbersAndUnreadableFiles)
{
    CParaDaten para;
    // With an empty range no byte is exempt, so a refused write must leave all 32767 readable
    // bytes as they were. The pattern then covers addresses 0..255.
    ExpectOnlyRangeChanged(0, 0, [&] {
        EXPECT_FALSE(para.SetEingang(2, 0, EingangParam{.type = EingangTyp{1}}));
        EXPECT_FALSE(para.SetEingang(2, 17, EingangParam{.type = EingangTyp{1}}));
        EXPECT_FALSE(para.SetAusgang(2, 0, AusgangParam{.type = 1}));
        EXPECT_FALSE(para.SetAusgang(2, 17, AusgangParam{.type = 1}));
    });
    EingangParam in;
    // A type other than unused is set first, so that the check after the refused read shows the
    // reader resetting it.
    in.type = EingangTyp{2};
    EXPECT_FALSE(para.GetEingang(2, 17, in));
    EXPECT_EQ(in.type, EingangTyp::Unbenutzt);
    // The fixture creates only working file 2, so this read fails for want of a file although
    // input 1 is a valid number.
    EXPECT_FALSE(para.GetEingang(3, 1, in));

    // The working file is gone: every read fails, leaving an unused input or output.
    CParaDaten::CloseFile(2);
    // remove returns false without an exception when the path does not exist. A wrong name here
    // would show only in the reads below, which would then find the file and succeed.
    std::filesystem::remove("para/morv9274.par");
    AusgangParam out;
    out.type = 3;
    // A failed read resets the type and nothing else, so this 77 must still stand afterwards.
    // Callers cannot take the other fields of a failed read for stored values.
    out.delay = 77;
    EXPECT_FALSE(para.GetAusgang(2, 1, out));
    EXPECT_EQ(out.type, 0);
    EXPECT_EQ(out.delay, 77);
    in.type = EingangTyp{1};
    EXPECT_FALSE(para.GetEingang(2, 1, in));
    EXPECT_EQ(in.type, EingangTyp::Unbenutzt);
    AntiblockierschutzParam anti;
    // This record has no type to reset, so a failed read leaves the time as the caller set it.
    anti.time = 33;
    EXPECT_FALSE(para.GetAntiblockierschutz(2, anti));
    EXPECT_EQ(anti.time, 33);
    // The write has to fail as well: it may not report success when there is no file to hold the
    // settings.
    EXPECT_FALSE(para.SetAntiblockierschutz(2, anti));
}
