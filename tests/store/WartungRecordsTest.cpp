// Profile function and maintenance function records: the bytes of a new slot, round trips at the extremes, the bytes
// each type leaves alone, the repairs, the references to heating-circuit controllers and the completion.
#include "FuncSlotFixture.h"

#include "store/CParaCheck.h"

namespace {

// Checks how two kinds of function record pass between their 128 slot bytes and their structs. The
// fixture's helpers prepare slots and pins, CParaDaten stores and reads the records, and
// CParaCheck repairs values out of range. These stages are tested apart: a read with false returns
// what is stored, and a read with true also takes in the connected pins. Records are compared as
// the hex text of the whole struct, so a field that changes unexpectedly fails a case too.
class WartungRecordsTest : public FuncSlotFixture {};

// A record that CheckProfil leaves as it is, so a repair case alters one thing and sees only that
// repaired. Apart from the designation it equals a new slot, which is why comparisons with a
// default slot clear the designation first.
ProfilfuncParam ValidProfil()
{
    ProfilfuncParam r;
    r.designation = {0, 3, 2};
    r.release = {QuellArt{0}, 0, 1};
    r.stepCount = 2;
    r.unit = Einheit::Temperatur;
    r.clock = {QuellArt{0}, 0, 60};
    return r;
}

// The counterpart for CheckWartungsfunc. The burner power of 100 is the upper end of what the
// check accepts, as 101 is already replaced.
WartungsfuncParam ValidWartung()
{
    WartungsfuncParam r;
    r.designation = {0, 2, 0};
    r.circuitCount = 2;
    r.runTime = 20;
    r.burnerPower = 100;
    return r;
}

}  // namespace

TEST_F(WartungRecordsTest, NewSlotsHoldTheDefaultBytes)
{
    SlotBytes profil;
    // Filled with 0xFF first, so a zero found afterwards was written by the default and is not
    // left over from an empty buffer.
    profil.fill(0xFF);
    CParaDaten::GetDefaultProfilfunc(profil.data());
    std::string zeros;
    for (int i = 0; i < 65; ++i)
        zeros += "00 ";
    // The 65 zeros start at byte 63 and reach the end of the slot, 63 + 65 = 128. In the first row
    // 02 is the step count and 3C the clock number 60.
    SlotBytes expected = Expected({{0, "02 01 00 00 00 01 00 00 00 00 00 3C 00 00 00 00"}, {63, zeros.c_str()}});
    EXPECT_EQ(Hex(profil.data(), 128), Hex(expected.data(), 128)) << "Profilfunktion";

    SlotBytes wartung;
    wartung.fill(0xFF);
    CParaDaten::GetDefaultWartungsfunc(wartung.data());
    // 02 14 64 are 2 circuits, 20 minutes and 100 %. The five zeros from byte 64 are the circuit
    // references, where 0 means none.
    expected = Expected({{0, "02 14 64 00 00 00 00 00"}, {64, "00 00 00 00 00"}});
    EXPECT_EQ(Hex(wartung.data(), 128), Hex(expected.data(), 128)) << "Wartungsfunktion";
}

TEST_F(WartungRecordsTest, NewSlotsReadAsTheirDefaults)
{
    MakeSlot(1, 61, 22, 0, CParaDaten::GetDefaultProfilfunc);
    // The fourth argument is the function number, which the record read from this slot must report
    // as 1.
    MakeSlot(2, 62, 13, 1, CParaDaten::GetDefaultWartungsfunc);
    CParaDaten para;

    // Release on, 2 steps, temperature, not repeated, start, stop and reset fixed off, internal clock 1 min, fixed
    // value 0 while released off, all steps off, no outputs.
    ProfilfuncParam p;
    ASSERT_TRUE(para.GetProfilfunc(2, 1, p, false));
    ProfilfuncParam expectedP = ValidProfil();
    expectedP.designation = {};
    EXPECT_EQ(Hex(p), Hex(expectedP));

    // External switch fixed off, 2 heating circuits, 20 min, burner power 100 %, no outputs, no references.
    WartungsfuncParam w;
    ASSERT_TRUE(para.GetWartungsfunc(2, 2, w, false));
    WartungsfuncParam expectedW = ValidWartung();
    expectedW.designation = {};
    expectedW.number = 1;
    EXPECT_EQ(Hex(w), Hex(expectedW));
}

TEST_F(WartungRecordsTest, ProfileFunctionRoundTripsAtItsExtremes)
{
    ProfilfuncParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    // A kind of 127 is the most that 7 bits hold beside a one-bit flag. The value while off has no
    // flag, so its kind goes up to 255.
    high.release = high.start = high.stop = high.clock = high.reset = {QuellArt{127}, 1, 255};
    high.stepCount = 255;
    high.unit = Einheit{127};
    high.repeat = 1;
    high.offValue = {QuellArt{255}, 255};
    for (BYTE& f : high.outputs)
        f = 1;
    for (BYTE& s : high.steps)
        s = 255;
    // The step count of 255 must come back although CheckProfil already replaces 65, so storing
    // and reading do not repair. The empty record covers the low end.
    for (const ProfilfuncParam& r : {high, ProfilfuncParam{}})
        EXPECT_EQ(Hex(WriteAndRead(&CParaDaten::SetProfilfunc, &CParaDaten::GetProfilfunc, r, {{16, 63}})), Hex(r));

    ProfilfuncParam wide = ValidProfil();
    // 0x81 loses its top bit and comes back as 1, the temperature unit. A repeat of 2 is binary
    // 10, and only its low bit 0 is kept.
    wide.unit = Einheit{0x81};  // 7 bits
    wide.repeat = 2;   // 1 bit
    const ProfilfuncParam back = WriteAndRead(&CParaDaten::SetProfilfunc, &CParaDaten::GetProfilfunc, wide, {});
    EXPECT_EQ(back.unit, Einheit::Temperatur);
    EXPECT_EQ(back.repeat, 0);
}

TEST_F(WartungRecordsTest, MaintenanceFunctionRoundTripsAtItsExtremes)
{
    WartungsfuncParam high;
    high.designation = {1, 15, 9};
    high.number = 43;
    high.externalSwitch = {QuellArt{127}, 1, 255};
    high.circuitCount = high.runTime = high.burnerPower = 255;
    for (BYTE& f : high.burnerDemand)
        f = 1;
    for (BYTE& f : high.powerOutputs)
        f = 1;
    for (BYTE& c : high.circuits)
        c = 255;
    // The two ranges are the bytes a write must leave alone. What remains is 0 to 7 and 64 to 68,
    // the same bytes the default fills.
    for (const WartungsfuncParam& r : {high, WartungsfuncParam{}}) {
        const WartungsfuncParam back =
            WriteAndRead(&CParaDaten::SetWartungsfunc, &CParaDaten::GetWartungsfunc, r, {{8, 63}, {69, 127}});
        EXPECT_EQ(Hex(back), Hex(r));
        // The six flags take bits 0 to 5, so the mask must find nothing even when all six are set.
        EXPECT_EQ(ReadSlot(7)[5] & 0xC0, 0) << "bits 6 and 7 of the power-output byte are written as 0";
    }
}

TEST_F(WartungRecordsTest, ProfileFunctionRepairs)
{
    // Returns a change rather than making it, so a row can use it directly or call it on the
    // record and then alter more.
    auto unit = [](BYTE u, BYTE step) {
        return [=](ProfilfuncParam& r) {
            r.unit = Einheit{u};
            r.steps[0] = step;
        };
    };
    // In each row the first function spoils a valid record and the second makes, on top of that,
    // only the changes the repair should make. An empty second function therefore means the
    // spoiled record must stay as it is.
    ExpectRepairs<ProfilfuncParam>(ValidProfil(), {
        {"a valid record stays", 0, [](auto&) {}, [](auto&) {}},
        {"1 step becomes 2", 0, [](auto& r) { r.stepCount = 1; }, [](auto& r) { r.stepCount = 2; }},
        {"65 steps become 2, 64 stay", 0, [](auto& r) { r.stepCount = 65; }, [](auto& r) { r.stepCount = 2; }},
        {"unit 8 becomes temperature, then steps above 250 become 60", 0, unit(8, 251),
         [](auto& r) {
             // The result shows the order: the unit is replaced first, and only then is the step
             // judged. By time or power 251 would have become 250, but by temperature it becomes
             // 60.
             r.unit = Einheit::Temperatur;
             r.steps[0] = 60;
         }},
        {"dimensionless: step 101 becomes 50, 100 stays", 0,
         [&](auto& r) {
             unit(0, 101)(r);
             // Exactly on the limit. The expected change does not mention this step, so it must
             // survive.
             r.steps[1] = 100;
         },
         [](auto& r) { r.steps[0] = 50; }},
        {"time: step 251 becomes 250", 0, unit(3, 251), [](auto& r) { r.steps[0] = 250; }},
        {"power: step 255 becomes 250", 0, unit(7, 255), [](auto& r) { r.steps[0] = 250; }},
        {"irradiance: step 201 becomes 60, 200 stays", 0,
         [&](auto& r) {
             // The replacement is not the limit itself: 201 falls back to 60, not to 200.
             unit(2, 201)(r);
             r.steps[2] = 200;
         },
         [](auto& r) { r.steps[0] = 60; }},
        {"every step is repaired, also beyond those in use", 0, [](auto& r) { r.steps[63] = 251; },
         [](auto& r) { r.steps[63] = 60; }},
        {"unconnected clock: 0 becomes 1 min", 0, [](auto& r) { r.clock.number = 0; },
         [](auto& r) { r.clock.number = 1; }},
        {"unconnected clock: 252 becomes 1, 251 stays", 0, [](auto& r) { r.clock.number = 252; },
         [](auto& r) { r.clock.number = 1; }},
        {"a connected clock keeps its number", 0, [](auto& r) { r.clock = {QuellArt{1}, 1, 0}; }, [](auto&) {}},
        {"an unknown clock kind becomes internal and its time is repaired", 0, [](auto& r) { r.clock = {QuellArt{200}, 0, 0}; },
         [](auto& r) { r.clock = {QuellArt{0}, 0, 1}; }},
        {"fixed value while off is repaired by the unit", 0,
         [&](auto& r) {
             // A value of kind 0 is fixed and follows the same rule as the steps, so without a
             // dimension 101 becomes 50.
             r.unit = Einheit::Ohne;
             r.offValue = {QuellArt{0}, 101};
         },
         [](auto& r) { r.offValue.number = 50; }},
        {"value while off from a source is not repaired", 0, [](auto& r) { r.offValue = {QuellArt{3}, 251}; }, [](auto&) {}},
        {"start, stop and reset are not repaired", 0,
         [](auto& r) {
             // Neither odd kinds nor odd numbers are touched here, whereas the clock loses an
             // unknown kind and a fixed release of 2 becomes 1.
             r.start = {QuellArt{120}, 0, 5};
             r.stop = {QuellArt{0}, 1, 7};
             r.reset = {QuellArt{99}, 3, 2};
         },
         [](auto&) {}},
        {"fixed release 2 becomes 1", 0, [](auto& r) { r.release.number = 2; }, [](auto& r) { r.release.number = 1; }},
    }, [](ProfilfuncParam& r, BYTE keep) { CParaCheck().CheckProfil(r, keep); });
}

TEST_F(WartungRecordsTest, MaintenanceFunctionRepairs)
{
    // The function table: number 2 a heating-circuit controller, 3 a circulation.
    MakeFunc(1, 1, 2);
    MakeFunc(2, 5, 3);
    // The rows expect the same result for both values of keep, so that argument must not influence
    // these repairs.
    for (BYTE keep : {0, 1}) {
        ExpectRepairs<WartungsfuncParam>(ValidWartung(), {
            {"a valid record stays", keep, [](auto&) {}, [](auto&) {}},
            {"burner power 19 becomes 80", keep, [](auto& r) { r.burnerPower = 19; },
             [](auto& r) { r.burnerPower = 80; }},
            {"burner power 101 becomes 80, 20 stays", keep, [](auto& r) { r.burnerPower = 101; },
             [](auto& r) { r.burnerPower = 80; }},
            {"run time 121 becomes 20, 120 stays", keep, [](auto& r) { r.runTime = 121; },
             [](auto& r) { r.runTime = 20; }},
            {"6 circuits become 2", keep, [](auto& r) { r.circuitCount = 6; },
             [](auto& r) { r.circuitCount = 2; }},
            {"references must name a heating-circuit controller", keep,
             [](auto& r) {
                 // A reference is the function number plus one. 3 means number 2, the controller,
                 // and stays. 4 means number 3, the circulation, and the others name no controller
                 // either, so they become 0 in their places.
                 const BYTE c[5] = {3, 46, 4, 45, 9};
                 std::copy(c, c + 5, r.circuits);
             },
             [](auto& r) {
                 const BYTE c[5] = {3, 0, 0, 0, 0};
                 std::copy(c, c + 5, r.circuits);
             }},
            {"all five references are tested whatever the count", keep,
             [](auto& r) {
                 // A count of 1 is accepted as it is; only the reference in the unused fifth place
                 // changes.
                 r.circuitCount = 1;
                 r.circuits[4] = 4;
             },
             [](auto& r) { r.circuits[4] = 0; }},
            {"the switch's fixed state is not repaired", keep, [](auto& r) { r.externalSwitch = {QuellArt{0}, 0, 5}; },
             [](auto&) {}},
            {"an unknown switch kind becomes 0", keep, [](auto& r) { r.externalSwitch = {QuellArt{100}, 1, 5}; },
             [](auto& r) { r.externalSwitch.kind = QuellArt{0}; }},
        }, [](WartungsfuncParam& r, BYTE k) { CParaCheck().CheckWartungsfunc(2, r, k); });
    }

    // References are looked up in the file the record belongs to.
    WartungsfuncParam r = ValidWartung();
    // The same 3 that is kept for file 2 must be cleared here, so the first argument of the check
    // has to choose the function table.
    r.circuits[0] = 3;
    CParaCheck().CheckWartungsfunc(1, r, 0);
    EXPECT_EQ(r.circuits[0], 0) << "working file 1 holds no controller";
}

TEST_F(WartungRecordsTest, ProfileFunctionIsCompletedFromItsPins)
{
    MakeSlot(1, 70, 22, 0, CParaDaten::GetDefaultProfilfunc);
    // The arguments are the object, the pin, and the kind and number of the source. Pins 1 to 5
    // supply release, value while off, start, stop and reset, in that order.
    Connect(70, 1, 1, 2);
    Connect(70, 2, 5, 3);
    Connect(70, 3, 1, 4);
    Connect(70, 4, 1, 5);
    Connect(70, 5, 1, 6);
    Unconnected(70, 6);  // the internal clock time stays
    ConnectOutputs(70, 9, {2, 16});
    CParaDaten para;
    // The pins are looked up in this drawing, so it is handed over before the read with
    // completion.
    para.UseDrawing(&Reader());
    ProfilfuncParam r;
    ASSERT_TRUE(para.GetProfilfunc(2, 1, r, true));
    // What no pin decides keeps its default: step count, unit and the clock number 60.
    ProfilfuncParam expected = ValidProfil();
    expected.designation = {};
    expected.release = {QuellArt{1}, 0, 2};
    expected.offValue = {QuellArt{5}, 3};
    expected.start = {QuellArt{1}, 0, 4};
    expected.stop = {QuellArt{1}, 0, 5};
    expected.reset = {QuellArt{1}, 0, 6};
    // Outputs count from 1 and the array from 0, so outputs 2 and 16 set entries 1 and 15.
    expected.outputs[1] = expected.outputs[15] = 1;
    EXPECT_EQ(Hex(r), Hex(expected));
}

TEST_F(WartungRecordsTest, MaintenanceFunctionCompletionClearsReferencesToOtherFunctions)
{
    MakeFunc(1, 1, 2);  // number 2: a heating-circuit controller
    MakeFunc(2, 5, 3);  // number 3: a circulation
    MakeSlot(3, 80, 13, 4, CParaDaten::GetDefaultWartungsfunc);
    WartungsfuncParam stored = ValidWartung();
    stored.number = 4;
    // 3 names the controller twice, which is allowed. 4 names the circulation, and 10 would be
    // number 9, which is not a controller here.
    const BYTE circuits[5] = {3, 4, 0, 10, 3};
    std::copy(circuits, circuits + 5, stored.circuits);
    CParaDaten para;
    para.UseDrawing(&Reader());
    // The write succeeds with the bad references in place, since storing does not test them.
    ASSERT_TRUE(para.SetWartungsfunc(2, 3, stored));

    WartungsfuncParam r;
    ASSERT_TRUE(para.GetWartungsfunc(2, 3, r, false));
    EXPECT_EQ(Hex(r.circuits, 5), Hex(circuits, 5)) << "without completion the references are as stored";

    // Connected only after the plain read; the same CParaDaten must take these pins in on its next
    // read with completion.
    Connect(80, 1, 1, 7);
    ConnectOutputs(80, 2, {3});
    ConnectOutputs(80, 3, {2, 3, 6, 15});
    ASSERT_TRUE(para.GetWartungsfunc(2, 3, r, true));
    // Cleared references leave a gap: the last 3 stays in fifth place and does not move up.
    const BYTE kept[5] = {3, 0, 0, 0, 3};
    EXPECT_EQ(Hex(r.circuits, 5), Hex(kept, 5));
    EXPECT_EQ(r.externalSwitch.kind, QuellArt{1});
    EXPECT_EQ(r.externalSwitch.number, 7);
    EXPECT_EQ(r.burnerDemand[2], 1);
    // The array follows that list of outputs, not the output number. Output 2 sets entry 1, 6 sets
    // entry 2 and 15 sets entry 4, while 3 has no entry and is dropped.
    const BYTE power[6] = {0, 1, 1, 0, 1, 0};  // outputs 1, 2, 6, 7, 15, 16; output 3 is not speed-controlled
    EXPECT_EQ(Hex(r.powerOutputs, 6), Hex(power, 6));
}

TEST_F(WartungRecordsTest, FailedReadsLeaveTheRecordAndFailedWritesWriteNothing)
{
    CParaDaten para;
    para.UseDrawing(&Reader());
    ProfilfuncParam p = ValidProfil();
    WartungsfuncParam w = ValidWartung();
    // Both records hold values other than zero, so a failed read that cleared or partly filled one
    // would change this text.
    const std::string before = Hex(p) + Hex(w);
    // File 2 refuses slots 0 and 45. Files 3 and 1 are refused even with slot 1, which other cases
    // use in file 2.
    for (auto [file, slot] : {std::pair{2, 0}, std::pair{2, 45}, std::pair{3, 1}, std::pair{1, 1}}) {
        const BYTE n = static_cast<BYTE>(slot);
        EXPECT_FALSE(para.GetProfilfunc(file, n, p, true));
        EXPECT_FALSE(para.GetWartungsfunc(file, n, w, true));
        EXPECT_FALSE(para.SetProfilfunc(file, n, p));
        EXPECT_FALSE(para.SetWartungsfunc(file, n, w));
    }
    EXPECT_EQ(Hex(p) + Hex(w), before);
}
