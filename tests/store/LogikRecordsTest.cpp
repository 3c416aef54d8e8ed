// Analog function, logic function, comparison and function control records: the bytes of a new slot, round trips
// at the extremes, the bytes each type leaves alone, the repairs and the completion from the drawing.
#include "FuncSlotFixture.h"

#include "store/CParaCheck.h"

namespace {

class LogikRecordsTest : public FuncSlotFixture {};

// A record that CheckAnalogfunc leaves alone, the starting point of the repair rows. Apart from
// the designation it also equals what a new slot reads as, so a change here affects both tests.
AnalogfuncParam ValidAnalog()
{
    AnalogfuncParam r;
    r.designation = {0, 2, 0};
    r.release = {QuellArt{0}, 0, 1};
    r.variableCount = 1;
    r.function = kAnalogMax;
    r.unit = Einheit::Temperatur;
    return r;
}

// As with the analog record, this is both the base of the repair rows and, with number and
// designation adjusted, the expected reading of a new slot. One input in use is the count that the
// repair gives when none is connected.
LogikfuncParam ValidLogik()
{
    LogikfuncParam r;
    r.designation = {0, 1, 0};
    r.release = {QuellArt{0}, 0, 1};
    r.inputCount = 1;
    r.function = kLogikOder;
    return r;
}

// Valid for temperature: DIFF.ON is 5.0 K, held in tenths as 50, and DIFF.OFF stays 0 and so lies
// below it. Value b is the fixed 60 that the repair falls back to.
VergleichParam ValidVergleich()
{
    VergleichParam r;
    r.designation = {0, 4, 0};
    r.release = {QuellArt{0}, 0, 1};
    r.onDifference = 50;
    r.valueA = {QuellArt{1}, 9};
    r.valueB = {QuellArt{0}, 60};
    // The unit is a wide number here, not the enumeration used by the analog record, so it has to
    // be converted.
    r.unit = EinheitCode(Einheit::Temperatur);
    return r;
}

// This type has no release of its own, only the one of the difference control. Delay 30 and limit
// 50 lie inside the ranges that the repair accepts.
FuncKontrolleParam ValidKontrolle()
{
    FuncKontrolleParam r;
    r.designation = {1, 0, 0};
    r.errorDelay = 30;
    r.differenceLimit = 50;
    r.valueA = {QuellArt{1}, 1};
    r.valueB = {QuellArt{1}, 1};
    return r;
}

}  // namespace

TEST_F(LogikRecordsTest, NewSlotsHoldTheDefaultBytes)
{
    // Pairs a function that fills a new slot with the 128 bytes it must leave. The expected bytes
    // are given as offset and hex text.
    struct Case {
        const char* name;
        void (*defaults)(BYTE*);
        SlotBytes expected;
    };
    const Case cases[] = {
        {"Analogfunktion", CParaDaten::GetDefaultAnalogfunc,
         Expected({{0, "01 02 00 01 00 01 00 00 00 00"},
                   {64, "00 00 00 00 00 00 00 00 00 00 00 00"},
                   {96, "00"}, {98, "00"}, {100, "00"}, {102, "00"}, {104, "00"}, {106, "00"}})},
        {"Logikfunktion", CParaDaten::GetDefaultLogikfunc,
         Expected({{0, "01 01 00 00 00 00 00 01"}, {64, "00 00 00 00 00 00 00 00 00 00 00 00"}})},
        {"Vergleich", CParaDaten::GetDefaultVergleich, Expected({{0, "32 00 00 00 00 00 00 01 01 09 00 3C 01"}})},
        {"Funktionskontrolle", CParaDaten::GetDefaultFuncKontrolle,
         Expected({{0, "1E 32 00 00 00 00 00 00 01 01 01 01"}})},
    };
    for (const Case& c : cases) {
        SlotBytes record;
        // Prefilling with FF shows which bytes the default function leaves alone. In the
        // comparison record, for example, bytes 0 to 12 are written: 0x32 is DIFF.ON 50, "01 09"
        // input 9 and "00 3C" the fixed 60.
        record.fill(0xFF);
        c.defaults(record.data());
        EXPECT_EQ(Hex(record.data(), record.size()), Hex(c.expected.data(), c.expected.size())) << c.name;
    }
}

TEST_F(LogikRecordsTest, NewSlotsReadAsTheirDefaults)
{
    // The arguments are the slot, the id by which the drawing knows the block, the type and the
    // number within the type. Types are 11 analog, 10 logic, 9 comparison and 20 function control.
    // The number comes back in the record, so slot 2 reads as number 1.
    MakeSlot(1, 21, 11, 0, CParaDaten::GetDefaultAnalogfunc);
    MakeSlot(2, 22, 10, 1, CParaDaten::GetDefaultLogikfunc);
    MakeSlot(3, 23, 9, 2, CParaDaten::GetDefaultVergleich);
    MakeSlot(4, 24, 20, 3, CParaDaten::GetDefaultFuncKontrolle);
    CParaDaten para;

    // Release fixed on, one variable, maximum, temperature, filter 0 s, result while off fixed 0, all variables
    // fixed 0 with offset 0, no outputs.
    AnalogfuncParam a;
    // A leftover value in the caller's record: the read must reset it to 0, or the comparison
    // below fails.
    a.lastVariable = 3;
    ASSERT_TRUE(para.GetAnalogfunc(2, 1, a, false));
    AnalogfuncParam expectedA = ValidAnalog();
    // A new slot carries no designation, so the one of the valid record is cleared before the
    // comparison.
    expectedA.designation = {};
    EXPECT_EQ(Hex(a), Hex(expectedA));

    LogikfuncParam l;
    ASSERT_TRUE(para.GetLogikfunc(2, 2, l, false));
    // Number 1 is what MakeSlot gave to slot 2; the other fields must match the valid record byte
    // for byte.
    LogikfuncParam expectedL = ValidLogik();
    expectedL.designation = {};
    expectedL.number = 1;
    EXPECT_EQ(Hex(l), Hex(expectedL));

    // Value a input 9, value b fixed 60 deg C, temperature, DIFF.ON 5.0 K, DIFF.OFF 0.0 K.
    VergleichParam v;
    ASSERT_TRUE(para.GetVergleich(2, 3, v, false));
    VergleichParam expectedV = ValidVergleich();
    expectedV.designation = {};
    expectedV.number = 2;
    EXPECT_EQ(Hex(v), Hex(expectedV));

    // Error after 30 min, difference limit 50 K, both values input 1, difference control fixed off, error not kept.
    FuncKontrolleParam k;
    ASSERT_TRUE(para.GetFuncKontrolle(2, 4, k, false));
    FuncKontrolleParam expectedK = ValidKontrolle();
    // The last argument of the read is false, so the record comes from the stored bytes alone,
    // without completion from the drawing.
    expectedK.designation = {};
    expectedK.number = 3;
    EXPECT_EQ(Hex(k), Hex(expectedK));
}

TEST_F(LogikRecordsTest, AnalogFunctionRoundTripsAtItsExtremes)
{
    AnalogfuncParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    // A digital source is kind, inversion and number, but takes two bytes in the slot. The kind
    // therefore shares its byte with the inversion flag and ends at 127, while the kinds of plain
    // sources go up to 255.
    high.release = {QuellArt{127}, 1, 255};
    high.variableCount = high.function = high.filterTime = 255;
    high.unit = Einheit{255};
    for (BYTE& f : high.outputs)
        f = 1;
    high.offResult = {QuellArt{255}, 255};
    high.offResultOffset = 255;
    // lastVariable stays 0 in this record and must come back as 0 although all six variables have
    // a source. Working it out is the task of CheckAnalogfunc, not of the read.
    for (AnalogfuncParam::Variable& v : high.variables)
        v = {QuellArt{255}, 255, 255};
    // Byte ranges, both ends included, that a write must not touch. The six offsets lie on the
    // even bytes 96 to 106, so the odd bytes between them are listed one by one.
    const std::initializer_list<Kept> kept = {{10, 63}, {76, 95}, {97, 97}, {99, 99}, {101, 101},
                                              {103, 103}, {105, 105}, {107, 127}};
    for (const AnalogfuncParam& r : {high, AnalogfuncParam{}}) {
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetAnalogfunc, &CParaDaten::GetAnalogfunc, r, kept)), Hex(r));
        // WriteAndRead works on slot 7, so this looks at the bytes just written. Six output flags
        // fill bits 0 to 5.
        EXPECT_EQ(ReadSlot(7)[2] & 0xC0, 0) << "bits 6 and 7 of the flag byte are written as 0";
    }
}

TEST_F(LogikRecordsTest, LogicFunctionRoundTripsAtItsExtremes)
{
    LogikfuncParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.release = {QuellArt{127}, 1, 255};
    high.inputCount = high.function = 255;
    // Result and inverted result have a flag for each of the 16 outputs, two full bytes each, so
    // no bit is left over here.
    for (int i = 0; i < 16; ++i)
        high.result[i] = high.inverted[i] = 1;
    for (DigitalQuelle& q : high.inputs)
        q = {QuellArt{127}, 1, 255};
    // The six inputs take two bytes each from byte 64 on, which ends at 75. The head ends at byte
    // 7, and the bytes outside these two parts must survive the write.
    for (const LogikfuncParam& r : {high, LogikfuncParam{}})
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetLogikfunc, &CParaDaten::GetLogikfunc, r, {{8, 63}, {76, 127}})),
                  Hex(r));
}

TEST_F(LogikRecordsTest, ComparisonRoundTripsAtItsExtremes)
{
    VergleichParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.release = {QuellArt{127}, 1, 255};
    high.onDifference = high.offDifference = 255;
    high.valueA = high.valueB = {QuellArt{255}, 255};
    // 255 is the highest unit that survives, as the slot keeps one byte for it.
    high.unit = 255;
    for (int i = 0; i < 16; ++i)
        high.above[i] = high.below[i] = 1;
    // The record takes bytes 0 to 12, with the unit in the last of them. The rest of the slot must
    // stay as it was.
    for (const VergleichParam& r : {high, VergleichParam{}})
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetVergleich, &CParaDaten::GetVergleich, r, {{13, 127}})), Hex(r));

    // Only the unit's low byte is stored.
    VergleichParam wide = ValidVergleich();
    wide.unit = 0x1203;
    // 0x1203 loses its upper part 0x12 and comes back as 3. The empty list means that no byte
    // ranges are checked for being kept.
    EXPECT_EQ(WriteAndRead(&CParaDaten::SetVergleich, &CParaDaten::GetVergleich, wide, {}).unit, 3u);
}

TEST_F(LogikRecordsTest, FunctionControlRoundTripsAtItsExtremesWithoutOutputSixteen)
{
    FuncKontrolleParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.errorDelay = high.differenceLimit = 255;
    high.valueA = high.valueB = {QuellArt{255}, 255};
    high.differenceRelease = {QuellArt{127}, 1, 255};
    high.keepError = 1;
    // Stops before output 16, whose flags are not stored: with them set the record could not come
    // back unchanged.
    for (int i = 0; i < 15; ++i)
        high.valueError[i] = high.differenceError[i] = 1;
    for (const FuncKontrolleParam& r : {high, FuncKontrolleParam{}})
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetFuncKontrolle, &CParaDaten::GetFuncKontrolle, r, {{12, 127}})),
                  Hex(r));

    FuncKontrolleParam r = high;
    // The 12 bytes hold 96 bits. Delay, limit, both values and the release use 64, the flags of
    // outputs 1 to 15 another 30 and keepError one. Bit 7 of byte 5 is what remains, so output 16
    // is dropped from both lists.
    r.valueError[15] = r.differenceError[15] = 1;
    const FuncKontrolleParam back = WriteAndRead(&CParaDaten::SetFuncKontrolle, &CParaDaten::GetFuncKontrolle, r, {});
    EXPECT_EQ(back.valueError[15], 0);
    EXPECT_EQ(back.differenceError[15], 0);
    // Setting the two flags of output 16 must not disturb keepError, which is stored among the
    // flag bits.
    EXPECT_EQ(back.keepError, 1);
    EXPECT_EQ(ReadSlot(7)[5] & 0x80, 0) << "bit 7 of byte 5 is written as 0";
}

TEST_F(LogikRecordsTest, FlagsAreStoredOnlyWhenExactlyOne)
{
    AnalogfuncParam a = ValidAnalog();
    // The value 2 must neither set the bit of output 1 nor spill into the bit of output 2. That is
    // why output 2 is set properly beside it and the flag byte must be exactly 0x02.
    a.outputs[0] = 2;
    a.outputs[1] = 1;
    a.release.inverted = 2;
    const AnalogfuncParam back = WriteAndRead(&CParaDaten::SetAnalogfunc, &CParaDaten::GetAnalogfunc, a, {});
    EXPECT_EQ(back.outputs[0], 0);
    EXPECT_EQ(back.outputs[1], 1);
    EXPECT_EQ(back.release.inverted, 0);
    EXPECT_EQ(ReadSlot(7)[2], 0x02);
}

TEST_F(LogikRecordsTest, AnalogFunctionRepairs)
{
    // The unit decides the range and the replacement of fixed values and offsets, so these helpers
    // set it before a row changes a number.
    auto temperature = [](AnalogfuncParam& r) { r.unit = Einheit::Temperatur; };
    auto plain = [](AnalogfuncParam& r) { r.unit = Einheit::Ohne; };
    auto irradiance = [](AnalogfuncParam& r) { r.unit = Einheit::Strahlung; };
    // A row holds its name, the keep argument, the change to the valid record and the expected
    // result. The last edit is applied to the already changed record, so it names only what the
    // repair alters. With keep 1 a fixed release out of range is cut to its low bit, so 2 gives 0.
    ExpectRepairs<AnalogfuncParam>(ValidAnalog(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"variable 4 connected raises the count to 4", 0,
         [](auto& r) {
             // Index 3 is variable 4. lastVariable counts from 1, with 0 for no source at all, and
             // a smaller stored count is raised to it.
             r.variableCount = 2;
             r.variables[3].kind = QuellArt{1};
         },
         [](auto& r) {
             r.lastVariable = 4;
             r.variableCount = 4;
         }},
        {"a count above the last connected variable stays", 0,
         [](auto& r) {
             // Variables above the last connected one may be in use with fixed values, so a larger
             // count of up to 6 is left alone.
             r.variableCount = 5;
             r.variables[1].kind = QuellArt{3};
         },
         [](auto& r) { r.lastVariable = 2; }},
        {"a count of 0 with no variable connected becomes 2", 0, [](auto& r) { r.variableCount = 0; },
         [](auto& r) { r.variableCount = 2; }},
        {"a count of 7 becomes 2", 0, [](auto& r) { r.variableCount = 7; }, [](auto& r) { r.variableCount = 2; }},
        {"the last variable is always recomputed", 0, [](auto& r) { r.lastVariable = 9; },
         [](auto& r) { r.lastVariable = 0; }},
        {"temperature: fixed -53 deg C becomes 10, -50 stays", 0,
         [&](auto& r) {
             // Fixed temperatures are signed bytes: 203 - 256 = -53 lies below the limit, while
             // 206 - 256 = -50 is just on it.
             temperature(r);
             r.variables[0].number = 203;
             r.variables[1].number = 206;
         },
         [](auto& r) { r.variables[0].number = 10; }},
        {"dimensionless: fixed 127 becomes 50, 125 and -125 stay", 0,
         [&](auto& r) {
             // Signed here as well: 131 - 256 = -125 is the lowest value kept and 125 the highest.
             plain(r);
             r.variables[0].number = 127;
             r.variables[1].number = 125;
             r.variables[2].number = 131;
         },
         [](auto& r) { r.variables[0].number = 50; }},
        {"irradiance: fixed 201 becomes 50, 200 stays", 0,
         [&](auto& r) {
             // Irradiance is unsigned. Read as a signed byte, 200 would be -56 and would wrongly
             // be refused.
             irradiance(r);
             r.variables[4].number = 201;
             r.variables[5].number = 200;
         },
         [](auto& r) { r.variables[4].number = 50; }},
        {"temperature: offset -90 K of a source becomes 0, -85 K stays", 0,
         [&](auto& r) {
             // The codes are not evenly spaced at this end: 128 stands for -90 K and 129 for -85
             // K, the lowest offset kept.
             temperature(r);
             r.variables[0] = {QuellArt{1}, 1, 128};
             r.variables[1] = {QuellArt{1}, 2, 129};
         },
         [](auto& r) {
             // Giving variables 1 and 2 a source also moves lastVariable and the count, which
             // would otherwise stay at 0 and 1.
             r.variables[0].offset = 0;
             r.lastVariable = 2;
             r.variableCount = 2;
         }},
        {"an offset without a source and a number with one are not repaired", 0,
         [&](auto& r) {
             // Offsets are checked only for a variable with a source, and numbers only for a fixed
             // one. Variable 1 thus keeps offset 128 and variable 2 keeps number 128, though each
             // would be replaced in the other case.
             plain(r);
             r.variables[0] = {QuellArt{0}, 0, 128};
             r.variables[1] = {QuellArt{99}, 128, 0};
         },
         [](auto& r) {
             r.lastVariable = 2;
             r.variableCount = 2;
         }},
        {"fixed result 251: 0 when dimensionless", 0,
         [&](auto& r) {
             // The fixed result has limits of its own: 251 is refused when dimensionless, although
             // a variable could hold it as -5.
             plain(r);
             r.offResult.number = 251;
         },
         [](auto& r) { r.offResult.number = 0; }},
        {"fixed result 251: kept as -5 deg C", 0, [](auto& r) { r.offResult.number = 251; }, [](auto&) {}},
        {"fixed result -53 deg C becomes 5", 0, [](auto& r) { r.offResult.number = 203; },
         [](auto& r) { r.offResult.number = 5; }},
        {"fixed result 201 of irradiance becomes 0", 0,
         [&](auto& r) {
             // The limit is that of a variable, but the replacement is 0 instead of 50.
             irradiance(r);
             r.offResult.number = 201;
         },
         [](auto& r) { r.offResult.number = 0; }},
        {"result from a source: dimensionless offset 126 becomes 0, its number stays", 0,
         [&](auto& r) {
             // With a source, 251 is a source number and no value, so it stays. Only the offset is
             // measured against the unit.
             plain(r);
             r.offResult = {QuellArt{5}, 251};
             r.offResultOffset = 126;
         },
         [](auto& r) { r.offResultOffset = 0; }},
        {"an unknown unit becomes temperature before the values are repaired", 0,
         [](auto& r) {
             // Time is a known unit elsewhere but not one for an analog function. The order
             // matters: only once the unit is temperature does 203 count as -53 and become 10.
             r.unit = Einheit::Zeit;
             r.variables[2].number = 203;
         },
         [](auto& r) {
             r.unit = Einheit::Temperatur;
             r.variables[2].number = 10;
         }},
        {"an unknown variable kind becomes fixed and its value is repaired", 0,
         [](auto& r) { r.variables[2] = {QuellArt{50}, 203, 7}; }, [](auto& r) { r.variables[2] = {QuellArt{0}, 10, 7}; }},
        {"function 6 becomes minimum, filter time 252 becomes 0", 0,
         [](auto& r) {
             // Both values are the first ones outside their range: functions end at 5 and filter
             // times at 251.
             r.function = 6;
             r.filterTime = 252;
         },
         [](auto& r) {
             r.function = kAnalogMin;
             r.filterTime = 0;
         }},
        {"filter time 251 stays", 0, [](auto& r) { r.filterTime = 251; }, [](auto&) {}},
        {"fixed release 2 becomes 1, or 0 by its low bit", 1, [](auto& r) { r.release.number = 2; },
         [](auto& r) { r.release.number = 0; }},
        {"output flags are not repaired", 0, [](auto& r) { r.outputs[3] = 9; }, [](auto&) {}},
        {"designation index 7 of 6 is none", 0, [](auto& r) { r.designation = {0, 7, 3}; },
         [](auto& r) { r.designation = {0, 0, 0}; }},
    }, [](AnalogfuncParam& r, BYTE keep) { CParaCheck().CheckAnalogfunc(r, keep); });
}

TEST_F(LogikRecordsTest, LogicFunctionRepairs)
{
    ExpectRepairs<LogikfuncParam>(ValidLogik(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"inputs 2 and 5 connected: 5 in use, whatever was stored", 0,
         [](auto& r) {
             // Unlike the analog count, the stored 6 is not kept although it is larger. The
             // highest connected input alone decides: index 4 is input 5.
             r.inputCount = 6;
             r.inputs[1].kind = QuellArt{1};
             r.inputs[4].kind = QuellArt{98};
         },
         [](auto& r) { r.inputCount = 5; }},
        {"no input connected: 1 in use", 0, [](auto& r) { r.inputCount = 4; }, [](auto& r) { r.inputCount = 1; }},
        {"an unknown input kind is no source and does not count", 0,
         [](auto& r) {
             // Kind 60 must become 0 before the inputs are counted. Otherwise input 6 would give a
             // count of 6 instead of the 1 that comes from input 1.
             r.inputs[5] = {QuellArt{60}, 1, 9};
             r.inputs[0].kind = QuellArt{1};
         },
         [](auto& r) {
             // The kind alone is replaced; inversion 1 and number 9 stay as they were.
             r.inputs[5].kind = QuellArt{0};
             r.inputCount = 1;
         }},
        {"fixed states and inversions of the inputs are not repaired", 0,
         [](auto& r) { r.inputs[2] = {QuellArt{0}, 7, 5}; }, [](auto&) {}},
        {"function 4 becomes OR", 0, [](auto& r) { r.function = 4; }, [](auto& r) { r.function = 1; }},
        {"flip-flop stays", 0, [](auto& r) { r.function = kLogikFlipFlop; }, [](auto&) {}},
        {"fixed release 3 becomes 1 either way", 1, [](auto& r) { r.release.number = 3; },
         [](auto& r) { r.release.number = 1; }},
        {"an unknown release kind becomes fixed", 0, [](auto& r) { r.release.kind = QuellArt{100}; },
         [](auto& r) { r.release.kind = QuellArt{0}; }},
    }, [](LogikfuncParam& r, BYTE keep) { CParaCheck().CheckLogikfunc(r, keep); });
}

TEST_F(LogikRecordsTest, ComparisonRepairs)
{
    auto unit = [](DWORD u, BYTE on, BYTE off) {
        // Captures by copy, because the returned lambda runs after this call has ended and its
        // parameters are gone.
        return [=](VergleichParam& r) {
            r.unit = u;
            r.onDifference = on;
            r.offDifference = off;
        };
    };
    // DIFF.ON and DIFF.OFF are first brought into range, then compared: 5 and 101 become 5 and 5,
    // and DIFF.OFF then goes one below to 4. From 0 and 0, temperature goes on to 255, which is
    // -0.1 K. Irradiance has nothing below 0, so there DIFF.ON rises to 1.
    ExpectRepairs<VergleichParam>(ValidVergleich(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"unit 12 becomes temperature", 0, [](auto& r) { r.unit = 12; }, [](auto& r) { r.unit = 1; }},
        {"a unit word of 0x100 becomes temperature", 0, [](auto& r) { r.unit = 0x100; }, [](auto& r) { r.unit = 1; }},
        {"irradiance 0 and 0: DIFF.ON becomes 1", 0, unit(2, 0, 0), [](auto& r) { r.onDifference = 1; }},
        {"dimensionless 20 and 30: DIFF.OFF becomes 19", 0, unit(0, 20, 30), [](auto& r) { r.offDifference = 19; }},
        {"dimensionless 101 and 3: DIFF.ON becomes 5", 0, unit(0, 101, 3), [](auto& r) { r.onDifference = 5; }},
        {"dimensionless DIFF.OFF 101 becomes 5, then 4 below DIFF.ON", 0, unit(0, 5, 101),
         [](auto& r) { r.offDifference = 4; }},
        {"temperature -5.6 K and 1.0 K compare signed: DIFF.OFF becomes -5.7 K", 0, unit(1, 200, 10),
         [](auto& r) { r.offDifference = 199; }},
        {"temperature 0 and 0: DIFF.OFF becomes -0.1 K", 0, unit(1, 0, 0), [](auto& r) { r.offDifference = 255; }},
        {"temperature DIFF.ON -90 K becomes -85 K", 0, unit(1, 128, 10),
         [](auto& r) { r.onDifference = 129; r.offDifference = 128; }},
        {"temperature DIFF.OFF above 200 is no fault", 0, unit(1, 50, 220), [](auto&) {}},
        {"temperature: fixed b -53 deg C becomes 60", 0, [](auto& r) { r.valueB.number = 203; },
         [](auto& r) { r.valueB.number = 60; }},
        {"temperature: b from a source is not repaired", 0, [](auto& r) { r.valueB = {QuellArt{2}, 203}; }, [](auto&) {}},
        {"pressure: DIFF.ON 200 becomes 20", 0, unit(11, 200, 0), [](auto& r) { r.onDifference = 20; }},
        {"pressure: fixed b 201 becomes 30", 0,
         [&](auto& r) {
             // The edit made by unit() is called at once, so that the row can change b as well. 20
             // and 0 are valid for pressure, which leaves b as the only fault.
             unit(11, 20, 0)(r);
             r.valueB.number = 201;
         },
         [](auto& r) { r.valueB.number = 30; }},
        {"wind: DIFF.ON 101 becomes 10, fixed b 201 becomes 40", 0,
         [&](auto& r) {
             // Two independent faults in one record. DIFF.OFF 0 still lies below the new DIFF.ON
             // 10 and stays.
             unit(9, 101, 0)(r);
             r.valueB.number = 201;
         },
         [](auto& r) {
             r.onDifference = 10;
             r.valueB.number = 40;
         }},
        {"humidity: fixed b 101 becomes 60, DIFF.ON -90 becomes -85", 0,
         [&](auto& r) {
             // Two steps follow from one fault: DIFF.ON 128 is raised to 129, which makes it equal
             // to DIFF.OFF, so DIFF.OFF moves down to 128.
             unit(10, 128, 129)(r);
             r.valueB.number = 101;
         },
         [](auto& r) {
             r.valueB.number = 60;
             r.onDifference = 129;
             r.offDifference = 128;
         }},
        {"time: fixed b 251 becomes 10, DIFF.OFF 201 becomes 50", 0,
         [&](auto& r) {
             // The replacement 50 already lies below DIFF.ON 60, so the comparison of the two
             // changes nothing more.
             unit(3, 60, 201)(r);
             r.valueB.number = 251;
         },
         [](auto& r) {
             r.valueB.number = 10;
             r.offDifference = 50;
         }},
        {"pulses: 200 above 10 compare unsigned and stay", 0, unit(4, 200, 10), [](auto&) {}},
        {"flow: fixed b 201 becomes 10", 0,
         [&](auto& r) {
             // Both differences are valid for flow; only the fixed b is above its limit of 200.
             unit(8, 60, 0)(r);
             r.valueB.number = 201;
         },
         [](auto& r) { r.valueB.number = 10; }},
        {"an unknown b kind becomes fixed and its value is repaired", 0, [](auto& r) { r.valueB = {QuellArt{200}, 203}; },
         [](auto& r) { r.valueB = {QuellArt{0}, 60}; }},
        {"value a is not repaired", 0, [](auto& r) { r.valueA = {QuellArt{200}, 0}; }, [](auto&) {}},
        {"fixed release 2 keeps its low bit", 1, [](auto& r) { r.release.number = 2; },
         [](auto& r) { r.release.number = 0; }},
    }, [](VergleichParam& r, BYTE keep) { CParaCheck().CheckVergleich(r, keep); });
}

TEST_F(LogikRecordsTest, FunctionControlRepairs)
{
    // The record has no release that keep could apply to, so the results must be the same for both
    // values.
    for (BYTE keep : {0, 1}) {
        // Only a fixed b is measured against the limit of 200. An unknown kind is made fixed
        // first, so 250 then becomes 60. The fixed state of the difference control stays even at
        // 5, unlike the release of the other three types, which is brought to 0 or 1.
        ExpectRepairs<FuncKontrolleParam>(ValidKontrolle(), {
            {"a valid record stays", keep, [](auto&) {}, [](auto&) {}},
            {"an error delay of 0 becomes 15", keep, [](auto& r) { r.errorDelay = 0; },
             [](auto& r) { r.errorDelay = 15; }},
            {"an error delay of 121 becomes 15, 120 stays", keep, [](auto& r) { r.errorDelay = 121; },
             [](auto& r) { r.errorDelay = 15; }},
            {"a difference limit of 100 becomes 50", keep, [](auto& r) { r.differenceLimit = 100; },
             [](auto& r) { r.differenceLimit = 50; }},
            {"a fixed limit of 201 becomes 60, 200 stays", keep, [](auto& r) { r.valueB = {QuellArt{0}, 201}; },
             [](auto& r) { r.valueB.number = 60; }},
            {"a limit from a source is not repaired", keep, [](auto& r) { r.valueB = {QuellArt{1}, 201}; }, [](auto&) {}},
            {"an unknown kind of b becomes fixed, its limit is then repaired", keep,
             [](auto& r) { r.valueB = {QuellArt{150}, 250}; }, [](auto& r) { r.valueB = {QuellArt{0}, 60}; }},
            {"the difference control's fixed state is not repaired", keep,
             [](auto& r) { r.differenceRelease = {QuellArt{0}, 1, 5}; }, [](auto&) {}},
            {"an unknown kind of the difference control becomes 0", keep,
             [](auto& r) { r.differenceRelease = {QuellArt{100}, 0, 5}; }, [](auto& r) { r.differenceRelease.kind = QuellArt{0}; }},
            {"value a is not repaired", keep, [](auto& r) { r.valueA = {QuellArt{120}, 3}; }, [](auto&) {}},
        }, [](FuncKontrolleParam& r, BYTE k) { CParaCheck().CheckFuncKontrolle(r, k); });
    }
}

TEST_F(LogikRecordsTest, AnalogFunctionIsCompletedFromItsPins)
{
    MakeSlot(1, 700, 11, 0, CParaDaten::GetDefaultAnalogfunc);
    AnalogfuncParam stored = ValidAnalog();
    // Variable 2 is fixed at 77 with offset 5; its pin is drawn below without a connection.
    stored.variables[1] = {QuellArt{0}, 77, 5};
    // The drawing has no connection to output 2, so the completion has to clear this stored flag.
    stored.outputs[1] = 1;
    {
        // The record is stored through an object of its own, and the completed read below starts
        // with a new one.
        CParaDaten para;
        para.UseDrawing(&Reader());
        ASSERT_TRUE(para.SetAnalogfunc(2, 1, stored));
    }
    // The arguments are block id, pin, kind and number. Pin 1 is the release, pin 2 the result
    // while off, pins 3 to 8 are the variables 1 to 6 and pin 9 leads to the outputs.
    Connect(700, 1, 98, 3);
    Connect(700, 2, 99, 17);
    Connect(700, 3, 1, 4);
    Unconnected(700, 4);
    Connect(700, 8, 13, 2);
    ConnectOutputs(700, 9, {1, 3, 7, 16});
    CParaDaten para;
    para.UseDrawing(&Reader());
    AnalogfuncParam r;
    ASSERT_TRUE(para.GetAnalogfunc(2, 1, r, true));
    EXPECT_EQ(r.release.kind, QuellArt{98});
    EXPECT_EQ(r.release.number, 3);
    EXPECT_EQ(r.offResult, (Quelle{QuellArt{99}, 17}));
    EXPECT_EQ(r.variables[0].kind, QuellArt{1});
    EXPECT_EQ(r.variables[0].number, 4);
    EXPECT_EQ(r.variables[1].kind, QuellArt{0});
    EXPECT_EQ(r.variables[1].number, 77) << "an unconnected variable keeps its fixed value";
    // The completion takes kind and number from the pins; the offset stays as stored.
    EXPECT_EQ(r.variables[1].offset, 5);
    EXPECT_EQ(r.variables[5].kind, QuellArt{13});
    EXPECT_EQ(r.variables[5].number, 2);
    // Output 3 is connected too but is not among the six outputs that have a flag, so it leaves no
    // trace.
    const BYTE flags[6] = {1, 0, 0, 1, 0, 1};  // outputs 1, 2, 6, 7, 15, 16
    EXPECT_EQ(Hex(r.outputs, 6), Hex(flags, 6));
}

TEST_F(LogikRecordsTest, LogicFunctionIsCompletedFromItsPinsAndCountsItsInputs)
{
    MakeSlot(1, 800, 10, 0, CParaDaten::GetDefaultLogikfunc);
    // Inputs 1 to 6 are on pins 2 to 7. They are all drawn open first, then two of them are
    // connected.
    for (BYTE pin = 2; pin <= 7; ++pin)
        Unconnected(800, pin);
    Connect(800, 3, 1, 2);  // input 2
    Connect(800, 6, 2, 5);  // input 5
    // Pin 8 carries the result and pin 9 the inverted result, each with its own list of outputs.
    ConnectOutputs(800, 8, {1});
    ConnectOutputs(800, 9, {3, 12});
    CParaDaten para;
    para.UseDrawing(&Reader());
    LogikfuncParam r;
    ASSERT_TRUE(para.GetLogikfunc(2, 1, r, true));
    // The new slot stored a count of 1; the highest connected input replaces it during the
    // completion, without a call of the repair.
    EXPECT_EQ(r.inputCount, 5);
    EXPECT_EQ(r.inputs[1].kind, QuellArt{1});
    EXPECT_EQ(r.inputs[4].number, 5);
    EXPECT_EQ(r.result[0], 1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(r.inverted[i], i == 2 || i == 11 ? 1 : 0) << "inverted-result flag of output " << i + 1;

    // The count follows the kinds read when the drawing has none of the input pins.
    MakeSlot(2, 801, 10, 1, CParaDaten::GetDefaultLogikfunc);
    // Block 801 has no pins in the drawing, so the stored kinds stay. Index 3 is input 4, and the
    // count becomes 4 although 1 was stored.
    LogikfuncParam stored = ValidLogik();
    stored.inputs[3].kind = QuellArt{1};
    ASSERT_TRUE(para.SetLogikfunc(2, 2, stored));
    ASSERT_TRUE(para.GetLogikfunc(2, 2, r, true));
    EXPECT_EQ(r.inputCount, 4);
}

TEST_F(LogikRecordsTest, ComparisonAndFunctionControlAreCompletedFromTheirPins)
{
    MakeSlot(1, 900, 9, 0, CParaDaten::GetDefaultVergleich);
    MakeSlot(2, 901, 20, 1, CParaDaten::GetDefaultFuncKontrolle);
    // On the comparison, pin 1 is the release, pins 2 and 3 are the values a and b, and pins 4 and
    // 5 lead to the outputs for above and below.
    Connect(900, 1, 2, 4);
    Connect(900, 2, 1, 12);
    Unconnected(900, 3);
    ConnectOutputs(900, 4, {16});
    ConnectOutputs(900, 5, {1, 2});
    // On the function control, pins 1 and 2 are the values, pin 3 releases the difference control,
    // and pins 4 and 5 lead to the outputs for value error and difference error.
    Connect(901, 1, 1, 3);
    Connect(901, 2, 5, 1);
    Connect(901, 3, 97, 17);
    ConnectOutputs(901, 4, {15, 16});
    ConnectOutputs(901, 5, {16});
    CParaDaten para;
    para.UseDrawing(&Reader());

    VergleichParam v;
    ASSERT_TRUE(para.GetVergleich(2, 1, v, true));
    EXPECT_EQ(v.release.kind, QuellArt{2});
    EXPECT_EQ(v.valueA, (Quelle{QuellArt{1}, 12}));
    EXPECT_EQ(v.valueB, (Quelle{QuellArt{0}, 60})) << "an unconnected value b keeps its fixed value";
    EXPECT_EQ(v.above[15], 1);
    // The sum is 2 only when the flags of outputs 1 and 2 are both set.
    EXPECT_EQ(v.below[0] + v.below[1], 2);

    FuncKontrolleParam k;
    ASSERT_TRUE(para.GetFuncKontrolle(2, 2, k, true));
    EXPECT_EQ(k.valueA, (Quelle{QuellArt{1}, 3}));
    EXPECT_EQ(k.valueB, (Quelle{QuellArt{5}, 1}));
    EXPECT_EQ(k.differenceRelease.kind, QuellArt{97});
    EXPECT_EQ(k.differenceRelease.number, 17);
    EXPECT_EQ(k.valueError[14], 1);
    EXPECT_EQ(k.valueError[15], 1) << "the completion sets the flag of output 16";
    EXPECT_EQ(k.differenceError[15], 1);
    ASSERT_TRUE(para.SetFuncKontrolle(2, 2, k));
    // Read without completion on purpose: with it, the drawing would set the flags of output 16
    // again and hide that they were not stored.
    ASSERT_TRUE(para.GetFuncKontrolle(2, 2, k, false));
    EXPECT_EQ(k.valueError[15], 0) << "but it is not stored";
    EXPECT_EQ(k.differenceError[15], 0);
    EXPECT_EQ(k.valueError[14], 1);
}

TEST_F(LogikRecordsTest, FailedReadsLeaveTheRecordAndFailedWritesWriteNothing)
{
    CParaDaten para;
    para.UseDrawing(&Reader());
    AnalogfuncParam a = ValidAnalog();
    LogikfuncParam l = ValidLogik();
    VergleichParam v = ValidVergleich();
    FuncKontrolleParam k = ValidKontrolle();
    // One text of all four records, so a single comparison after the loop shows whether a failed
    // read altered any of them.
    const std::string before = Hex(a) + Hex(l) + Hex(v) + Hex(k);
    // Slots 0 and 45 are refused in a file that can be read, file -1 does not exist, and file 1
    // fails even with a valid slot. The reads ask for completion, so a drawing at hand must not
    // fill in a record whose slot was not read.
    for (auto [file, slot] : {std::pair{2, 0}, std::pair{2, 45}, std::pair{-1, 1}, std::pair{1, 1}}) {
        const BYTE s = static_cast<BYTE>(slot);
        EXPECT_FALSE(para.GetAnalogfunc(file, s, a, true));
        EXPECT_FALSE(para.GetLogikfunc(file, s, l, true));
        EXPECT_FALSE(para.GetVergleich(file, s, v, true));
        EXPECT_FALSE(para.GetFuncKontrolle(file, s, k, true));
        EXPECT_FALSE(para.SetAnalogfunc(file, s, a));
        EXPECT_FALSE(para.SetLogikfunc(file, s, l));
        EXPECT_FALSE(para.SetVergleich(file, s, v));
        EXPECT_FALSE(para.SetFuncKontrolle(file, s, k));
    }
    EXPECT_EQ(Hex(a) + Hex(l) + Hex(v) + Hex(k), before);
    // Lets go of the files held by the class before the disk is looked at, so that a file written
    // only on release would be noticed as well.
    CParaDaten::ReleaseFiles();
    EXPECT_FALSE(std::filesystem::exists("para/para.par")) << "a write over an unreadable file created it";
}
