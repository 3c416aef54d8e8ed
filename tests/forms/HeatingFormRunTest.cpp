// The heating function forms in the real program: "open" a drawing with a charge pump, a heating request, a
// hot-water request, a circulation and two boiler cascades, then "param" on each object, pick and click as a person
// through wnddrive, save; the committed parameter file and the lines the drawing-tool stand-in received are compared
// with what the forms must produce. Differences and limits are the ones a heating engineer meets: a switch-off
// difference on the wrong side of its switch-on difference, values that a source replaces, time-byte units.
#include "FormRunFixture.h"

#include "store/AnfHeizungParam.h"
#include "store/AnfWarmwasserParam.h"
#include "store/FuncEntry.h"
#include "store/HzkrRegParam.h"
#include "store/KesselkaskadeParam.h"
#include "store/LadepumpeParam.h"
#include "store/WartungsfuncParam.h"
#include "store/ZirkulationParam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Each test runs the program's "param" command on one object of heating.xml, lets Drive play a
// list of steps against the open windows, and then checks two results: the record that Stored
// reads for the object, and the lines that Received returns. A step holds a command, the result it
// must end with (1 where the pick or click has to be refused) and, for a query, the exact text.
// Steps run in order, and many depend on the state left by earlier ones.
class HeatingFormRunTest : public FormRunFixture {
protected:
    HeatingFormRunTest() : FormRunFixture(FORMS_DATA "/heating.xml") {}

    // Runs the steps on the object's forms and saves; the run must end without a box.
    void EditAndSave(const char* name, const char* id, std::vector<Step> steps)
    {
        // The list is taken by value, so the save can be appended without touching the caller's
        // steps. The save is issued from whichever form the last step left open, be it the
        // parameter, the input or the output form.
        steps.push_back({kSave});
        ProgramResult result = m_home.RunWindowCommand(Command("param", name, id), [&] { Drive(steps); });
        EXPECT_EQ(result.exitCode, 0);
        // A message box counts as a failure here, with its text printed. A test that expects a
        // box, such as the one with the refused service counter, therefore has to call
        // RunWindowCommand itself.
        EXPECT_TRUE(result.boxes.empty()) << JoinLines(result.boxes);
    }
};

// Lists the function of the object in the cascades' participant places (0 leaves a place empty): cascade 1000
// uses `count1` places, cascade 1100 `count2`.
void ListInCascades(const ProgramHome& home, int objectId, std::vector<int> places1, BYTE count1,
                    std::vector<int> places2, BYTE count2)
{
    // This edits the parameter file directly, before the program runs, so no form rule takes part.
    // A failed ASSERT inside the lambda leaves only the lambda, and one out here leaves only this
    // helper, not the calling test.
    ASSERT_TRUE(WithParameterFile(home, "para/para.par", true, [&](CParaDaten& para) {
        const BYTE slot = para.FindFuncSlot(CParaDaten::kWorkFile, objectId);
        FuncEntry entry;
        ASSERT_TRUE(para.GetFuncEntry(CParaDaten::kWorkFile, slot, entry));
        // The places are zero-based indexes into the participants array: {0, 1, 3} fills places 1,
        // 2 and 4. The count is given separately so that a place beyond it can hold an entry too;
        // with a count of 2, place 4 is filled but not in use.
        const struct {
            int id;
            const std::vector<int>& places;
            BYTE count;
        } cascades[] = {{1000, places1, count1}, {1100, places2, count2}};
        for (const auto& c : cascades) {
            const BYTE cascade = para.FindFuncSlot(CParaDaten::kWorkFile, c.id);
            KesselkaskadeParam r;
            ASSERT_TRUE(para.GetKesselkaskade(CParaDaten::kWorkFile, cascade, r, false));
            r.participantCount = c.count;
            // A participant byte is the entry's number plus one, because 0 marks an empty place:
            // an entry numbered 0 is stored as 1. Places that are not listed keep what the record
            // already held.
            for (int place : c.places)
                r.participants[place] = static_cast<BYTE>(entry.number + 1);
            ASSERT_TRUE(para.SetKesselkaskade(CParaDaten::kWorkFile, cascade, r));
        }
    }));
}

// Difference bytes are declared unsigned but count as signed codes: 129 reads as -127 and 236 as
// -20. Ordering two of them without this conversion would go wrong as soon as one is negative,
// since -1 is stored as 255 and would rank above 1.
signed char Signed(BYTE b)
{
    return static_cast<signed char>(b);
}

// On the feed side the switch-off must lie below the switch-on, on the reference side above it.
// Picking the outermost switch-on code leaves no room for the switch-off, so the switch-on gives
// way by one code. The test picks both ends of the list and then an equal pair to cover these
// cases.
TEST_F(HeatingFormRunTest, ChargePumpKeepsEachSwitchOffDifferenceOnItsSide)
{
    // All three forms are driven in one run, and the order matters: a control id is addressed on
    // the form that is open, so the input and output checks have to follow their kShowVarIn and
    // kShowVarOut steps.
    EditAndSave(
        "Ladepumpe$0", "400",
        {
            {DriveLine("get", IDC_LADE_REF_MAX), 0, "\n"},   // the maximum comes from input 3: no fixed value shown
            {DriveLine("pick", IDC_LADE_REF_MAX, "10"), 1},  // and none can be chosen
            {DriveLine("pick", IDC_LADE_SOURCE_MIN, "45")},  // minimum feed temperature 45 deg C
            {DriveLine("pick", IDC_LADE_SOURCE_ON, "0")},    // feed side on: -128 is repaired to -127 ("- 85")
            {DriveLine("get", IDC_LADE_SOURCE_ON), 0, "- 85\n"},
            {DriveLine("pick", IDC_LADE_REF_ON, "255")},  // reference side on: 127 is repaired to 126 ("  80")
            {DriveLine("get", IDC_LADE_REF_ON), 0, "  80\n"},
            {DriveLine("get", IDC_LADE_REF_OFF), 0, "  85\n"},  // its switch-off moved above it
            {DriveLine("pick", IDC_LADE_DIFF_ON, "150")},       // difference on 2.2 K
            {DriveLine("pick", IDC_LADE_DIFF_OFF, "150")},      // off equal to on: one code below
            {DriveLine("get", IDC_LADE_DIFF_OFF), 0, "  2.1\n"},
            {DriveLine("pick", IDC_BEZ_NAME, "1")},
            {kShowVarIn},
            {DriveLine("get", IDC_REFERENCE_MAX_INPUT_HEADING), 0, "\nTEMP.MASS.RIF.:\n"},
            {DriveLine("get", IDC_REFERENCE_MAX_INPUT_KIND), 0, "Entrata\n"},
            {DriveLine("get", IDC_REFERENCE_MAX_INPUT_NUMBER), 0, "3:\n"},
            {DriveLine("get", IDC_LADE_SOURCE_MIN_INPUT_KIND), 0, "Utente\n"},
            {DriveLine("pick", IDC_RELEASE_MODE, "1")},  // the unconnected release ON
            {kShowVarOut},
            {DriveLine("get", IDC_OUTPUT_GROUP), 0, "POMPA - Uscita\n"},
            {DriveLine("get", IDC_OUTPUT_BOX2), 0, "1\n"},
            {DriveLine("get", IDC_OUTPUT_BOX5), 0, "0\n"},
            {DriveLine("get", IDC_OUTPUT_BOX1), 0, "0\n"},
            {DriveLine("get", IDC_OUTPUT_BOX16), 0, "0\n"},
        });
    const LadepumpeParam r = Stored<LadepumpeParam>(400, &CParaDaten::GetLadepumpe);
    EXPECT_EQ(r.designation.index, 1);
    EXPECT_EQ(r.sourceMin.kind, QuellArt{0});
    EXPECT_EQ(r.sourceMin.number, 45);
    // The difference list starts at code -128, so a picked index minus 128 is the code. Index 0
    // gives -128, which is raised to -127 so that the switch-off can take -128 below it.
    EXPECT_EQ(Signed(r.minDiffOn), -127);
    EXPECT_EQ(Signed(r.minDiffOff), -128);
    // The mirrored case: index 255 gives 127, which is lowered to 126, and the switch-off takes
    // 127 above it.
    EXPECT_EQ(Signed(r.maxDiffOn), 126);
    EXPECT_EQ(Signed(r.maxDiffOff), 127);
    // Index 150 is code 150 - 128 = 22, in tenths of a kelvin 2.2 K. The switch-off was picked at
    // the same index and is stored one code lower, as 21.
    EXPECT_EQ(Signed(r.sourceDiffOn), 22);
    EXPECT_EQ(Signed(r.sourceDiffOff), 21);
    // The refused pick must leave the source as it was: kind 1 with number 3 is still input 3, not
    // a fixed value.
    EXPECT_EQ(r.referenceMax.kind, QuellArt{1});
    EXPECT_EQ(r.referenceMax.number, 3);
    // Kind 0 means that the release has no source, and its number is then the fixed state, here 1
    // for ON. The ON state adds nothing to the pin text expected below, whereas OFF appends "
    // (OFF)", as in the heating request's test.
    EXPECT_EQ(r.release.kind, QuellArt{0});
    EXPECT_EQ(r.release.number, 1);
    // The output boxes are numbered from 1 and the array from 0: box 2, shown as checked above, is
    // outputs[1], and box 5 is outputs[4].
    EXPECT_EQ(r.outputs[1], 1);
    EXPECT_EQ(r.outputs[4], 0);

    // The whole list is compared, so an extra, missing or reordered line fails. A text's number is
    // the object's id plus an offset: 400 + 2 is the designation, framed by two blanks on each
    // side, and 400 + 11 a pin label. The file notice comes last.
    const std::vector<std::string> expected = {
        "settext§402§  POMPA CA.  ",
        "settext§411§ABL pompa",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

// The request's own record and the cascades' pin labels are both at stake, because a cascade shows
// the designation of each request it lists. The record file's size is taken after the cascades are
// prepared, so that Received covers just the run that follows.
TEST_F(HeatingFormRunTest, HeatingRequestMovesItsSwitchOffAndRelabelsTheCascadesThatListIt)
{
    // Cascade 1000 lists the request in places 1 and 2 of its 2, and in place 4 beyond its count; cascade 1100
    // in place 1.
    ListInCascades(m_home, 600, {0, 1, 3}, 2, {0}, 1);
    m_recordStart = m_home.ReadFile("record.txt").size();
    // The run time is picked at 90, 91 and 191 because one byte covers seconds, minutes and hours;
    // the unit beside the list has to change with the picked value and not wait for the save.
    EditAndSave("Anforderung Heizung$1", "600",
                {
                    {DriveLine("get", IDC_ANFH_OFFTEMP_OFF), 0,
                     "\n"},  // no switch-off temperature: its group is disabled and empty
                    {DriveLine("get", IDC_ANFH_OFF_SETPOINT), 0, "\n"},
                    {DriveLine("pick", IDC_ANFH_OFFTEMP_OFF, "140"), 1},
                    {DriveLine("pick", IDC_ANFH_ON, "255")},  // switch-on 85 K is repaired to 80 K, switch-off above it
                    {DriveLine("get", IDC_ANFH_ON), 0, "  80\n"},
                    {DriveLine("get", IDC_ANFH_OFF), 0, "  85\n"},
                    {DriveLine("pick", IDC_ANFH_SETPOINT, "40")},
                    {DriveLine("pick", IDC_ANFH_MIN, "20")},
                    {DriveLine("pick", IDC_ANFH_ECO, "30")},
                    {DriveLine("pick", IDC_ANFH_RUN, "90")},
                    {DriveLine("get", IDC_TIME_UNIT), 0, "Sec\n"},
                    {DriveLine("pick", IDC_ANFH_RUN, "91")},  // "2.0" minutes: the unit follows at once
                    {DriveLine("get", IDC_TIME_UNIT), 0, "Min\n"},
                    {DriveLine("pick", IDC_ANFH_RUN, "191")},
                    {DriveLine("get", IDC_ANFH_RUN), 0, "18.0\n"},
                    {DriveLine("get", IDC_TIME_UNIT), 0, "Ore\n"},
                    {DriveLine("pick", IDC_BEZ_NAME, "1")},
                    {DriveLine("pick", IDC_BEZ_ZIFFER, "3")},
                    {kShowVarIn},
                    {DriveLine("get", IDC_BEZ_NAME), 0, "\nRISC.RICH 3\n"},
                    {DriveLine("get", IDC_ANFH_DEMAND_INPUT_KIND), 0, "Entrata\n"},
                    {DriveLine("get", IDC_ANFH_OFF_TEMP_INPUT_VARIABLE), 0, "non usato\n"},  // switch-off temperature
                    {DriveLine("get", IDC_ANFH_OFF_SETPOINT_INPUT_KIND), 0,
                     "Utente\n"},  // switch-off setpoint: not used without one
                    {DriveLine("get", IDC_ANFH_OFF_SETPOINT_INPUT_VARIABLE), 0, "non usato\n"},
                    {DriveLine("get", IDC_ANFH_SETPOINT_INPUT_KIND), 0, "Utente\n"},  // demand setpoint: fixed
                    {DriveLine("get", IDC_ANFH_SETPOINT_INPUT_VARIABLE), 0, "\n"},
                    {DriveLine("pick", IDC_RELEASE_MODE, "0")},
                });
    const AnfHeizungParam r = Stored<AnfHeizungParam>(600, &CParaDaten::GetAnfHeizung);
    EXPECT_EQ(r.designation.index, 1);
    EXPECT_EQ(r.designation.digit, 3);
    // Here the switch-off belongs above the switch-on, so the top code 127 picked for the
    // switch-on becomes 126 and leaves 127 to the switch-off.
    EXPECT_EQ(Signed(r.diffOn), 126);
    EXPECT_EQ(Signed(r.diffOff), 127);
    EXPECT_EQ(r.demandSetpoint.number, 40);
    EXPECT_EQ(r.minDemandTemp, 20);
    EXPECT_EQ(r.eco, 30);
    // The byte holds the list index itself, not a number of seconds or hours: 191 is the entry
    // shown as 18.0 with the unit for hours.
    EXPECT_EQ(r.minBurnerRun, 191);
    // The fixed state 0 is OFF, which is why text 611 is expected with the suffix "(OFF)".
    EXPECT_EQ(r.release.number, 0);

    // A participant pin's number is the cascade's id plus 50 plus the place, so places 1 and 2 of
    // cascade 1000 give 1051 and 1052, and place 1 of cascade 1100 gives 1151. Place 4 lies beyond
    // the count of 2, so a line for 1054 would be wrong. These pins carry the designation without
    // the framing blanks.
    const std::vector<std::string> expected = {
        "settext§602§  RISC.RICH3  ", "settext§611§ABL richiesta (OFF)", "settext§1051§RISC.RICH3",
        "settext§1052§RISC.RICH3",    "settext§1151§RISC.RICH3",         "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

TEST_F(HeatingFormRunTest, HotWaterRequestEditsItsProgramsOnlyOnOkAndRelabelsItsCascadePlaces)
{
    // Cascade 1000 lists the request in place 3 of its 6 and cascade 1100 in place 1 of its 1.
    ListInCascades(m_home, 700, {2}, 6, {0}, 1);
    m_recordStart = m_home.ReadFile("record.txt").size();
    // The time program dialog is opened twice with different choices, first 3 with cancel and then
    // 2 with OK. If cancel wrote through, or OK failed to, the stored number of programs would
    // show it.
    EditAndSave("Anforderung Warmwasser$2", "700",
                {
                    {DriveLine("get", IDC_ANFW_SETPOINT), 0, "\n"},  // the setpoint comes from input 3
                    {DriveLine("pick", IDC_ANFW_SETPOINT, "50"), 1},
                    {DriveLine("pick", IDC_ANFW_ON, "255")},
                    {DriveLine("get", IDC_ANFW_ON), 0, "  80\n"},
                    {DriveLine("get", IDC_ANFW_OFF), 0, "  85\n"},
                    {DriveLine("pick", IDC_ANFW_POWER, "80")},  // 100 %
                    {DriveLine("get", IDC_ANFW_POWER), 0, "100\n"},
                    {DriveLine("pick", IDC_ANFW_MIN, "45")},
                    {DriveLine("click", IDC_ZEITPROGRAMM)},  // the time programs: cancel keeps them
                    {"--window active " + DriveLine("pick", IDC_ZP_PROGRAMS, "3")},
                    {"--window active click 2"},
                    {DriveLine("click", IDC_ZEITPROGRAMM)},  // OK stores two programs
                    {"--window active " + DriveLine("pick", IDC_ZP_PROGRAMS, "2")},
                    {"--window active click 1"},
                    {kShowVarIn},
                    {DriveLine("get", IDC_ANFW_HOT_WATER_INPUT_KIND), 0, "Entrata\n"},
                    {DriveLine("get", IDC_ANFW_HOT_WATER_INPUT_NUMBER), 0, "2:\n"},
                    {DriveLine("get", IDC_ANFW_SETPOINT_INPUT_KIND), 0, "Entrata\n"},
                    {DriveLine("get", IDC_SWITCH_INPUT_KIND), 0, "Utente\n"},  // the external switch: not used, no mode
                    {DriveLine("get", IDC_SWITCH_INPUT_VARIABLE), 0, "non usato\n"},
                    {DriveLine("get", IDC_SWITCH_INPUT_MODE_LABEL), 0, "\n"},
                    {DriveLine("pick", IDC_SWITCH_INPUT_MODE, "1"), 1},
                    {kShowVarOut},
                    {DriveLine("get", IDC_ANFW_BURNER_GROUP), 0, "PREST.BRUC. - Uscita Reg.Giri Var.\n"},
                    {DriveLine("get", IDC_SPEED_OUTPUT_BOX1), 0, "0\n"},
                });
    const AnfWarmwasserParam r = Stored<AnfWarmwasserParam>(700, &CParaDaten::GetAnfWarmwasser);
    EXPECT_EQ(Signed(r.diffOn), 126);
    EXPECT_EQ(Signed(r.diffOff), 127);
    // The power list begins at 20, so the index picked is not the stored value: index 80 gives 20
    // + 80 = 100.
    EXPECT_EQ(r.burnerPower, 100);
    EXPECT_EQ(r.minTemp, 45);
    // The value 2 comes from the dialog closed with OK; the 3 chosen in the cancelled one left no
    // trace.
    EXPECT_EQ(r.programsInUse, 2);
    // The setpoint still names input 3, as the pick of a fixed value was refused while a source
    // supplies it.
    EXPECT_EQ(r.setpoint.kind, QuellArt{1});
    EXPECT_EQ(r.setpoint.number, 3);
    EXPECT_EQ(r.externalSwitch.kind, QuellArt{0});

    // A request without designation reaches the cascades as "- - - - - - -"; its unconnected external switch
    // never gets a suffix.
    const std::vector<std::string> expected = {
        "settext§702§  - - - - - -  ", "settext§711§ABL Richiesta",  "settext§741§Commutatore est.",
        "settext§1053§- - - - - - -",  "settext§1151§- - - - - - -", "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

// A control can be edited only while the mode, the connected inputs and the time program leave it
// in use. The steps therefore walk through the modes in a fixed order, time, pulses, time again
// and then both, and try the same control before and after it becomes available.
TEST_F(HeatingFormRunTest, CirculationEnablesWhatItsModeAndInputsUse)
{
    // The fixed setpoint is locked while the time program carries its own setpoints in time mode,
    // and is open again with time and pulses together. Picking 55 has to be refused the first time
    // and accepted the second.
    EditAndSave("Zirkulation$3", "800",
                {
                    {DriveLine("get", IDC_ZIRK_TIME), 0, "1\n"},      // a new record: time mode
                    {DriveLine("pick", IDC_ZIRK_RISE, "25"), 1},      // the pulse values wait for a pulse mode
                    {DriveLine("get", IDC_ZIRK_STORE_MIN), 0, "\n"},  // no storage temperature: no mixing protection
                    {DriveLine("pick", IDC_ZIRK_MIXING_DIFF, "0"), 1},
                    {DriveLine("click", IDC_ZIRK_PULSE)},       // pulses: the hot-water temperature is connected
                    {DriveLine("click", IDC_ZEITPROGRAMM), 1},  // pulses alone use no time program
                    {DriveLine("pick", IDC_ZIRK_RISE, "25")},
                    {DriveLine("get", IDC_ZIRK_RISE), 0, " 2.5\n"},
                    {DriveLine("pick", IDC_ZIRK_RUN, "90")},
                    {DriveLine("get", IDC_TIME_UNIT), 0, "Sec\n"},
                    {DriveLine("pick", IDC_ZIRK_RUN, "91")},
                    {DriveLine("get", IDC_TIME_UNIT), 0, "Min\n"},
                    {DriveLine("pick", IDC_ZIRK_PAUSE, "30")},
                    {DriveLine("click", IDC_ZIRK_TIME)},  // time mode with one program that carries the setpoint
                    {DriveLine("click", IDC_ZEITPROGRAMM)},
                    {"--window active " + DriveLine("pick", IDC_ZP_PROGRAMS, "1")},
                    {"--window active " + DriveLine("pick", IDC_ZP_SETPOINTS, "1")},
                    {"--window active click 1"},
                    {DriveLine("get", IDC_ZIRK_PROGRAM_LABEL), 0, "secondo:\n"},
                    {DriveLine("get", IDC_ZIRK_SETPOINT), 0, "\n"},
                    {DriveLine("pick", IDC_ZIRK_SETPOINT, "55"), 1},
                    {DriveLine("click", IDC_ZIRK_BOTH)},  // time and pulses: the fixed setpoint again
                    {DriveLine("get", IDC_ZIRK_PROGRAM_LABEL), 0, "\n"},
                    {DriveLine("pick", IDC_ZIRK_SETPOINT, "55")},
                    {DriveLine("pick", IDC_ZIRK_OFF, "100")},  // switch-off at or below switch-on moves above it
                    {kShowVarIn},
                    {DriveLine("get", IDC_RETURN_TEMP_INPUT_KIND), 0, "Entrata\n"},
                    {DriveLine("get", IDC_ZIRK_HOT_WATER_INPUT_KIND), 0, "Entrata\n"},
                    {DriveLine("get", IDC_ZIRK_STORE_INPUT_KIND), 0, "Utente\n"},
                    {DriveLine("get", IDC_ZIRK_STORE_INPUT_VARIABLE), 0, "non usato\n"},
                    {DriveLine("get", IDC_ZIRK_SETPOINT_INPUT_KIND), 0, "Utente\n"},
                    {DriveLine("get", IDC_ZIRK_SETPOINT_INPUT_VARIABLE), 0, "\n"},
                });
    const ZirkulationParam r = Stored<ZirkulationParam>(800, &CParaDaten::GetZirkulation);
    // The mode is stored as 0 for time alone, as the next test shows, and as 2 for time and
    // pulses.
    EXPECT_EQ(r.mode, 2);
    // The rise, run time and pause were picked in pulse mode. They must outlast the change to time
    // mode and back, although time mode does not use them.
    EXPECT_EQ(r.tapRise, 25);
    EXPECT_EQ(r.runTime, 91);
    EXPECT_EQ(r.pause, 30);
    EXPECT_EQ(r.programsInUse, 1);
    // The program keeps its mark for carrying setpoints even though the last mode uses the fixed
    // one, so the record holds both this mark and the fixed setpoint of 55.
    EXPECT_EQ(r.windowSetpoints, 1);
    EXPECT_EQ(r.setpoint.number, 55);
    // Only the order of the two codes is checked, not their values, and both are converted first
    // because the stored bytes are unsigned.
    EXPECT_GT(Signed(r.diffOff), Signed(r.diffOn));
    EXPECT_EQ(r.storeTemp.kind, QuellArt{0});

    const std::vector<std::string> expected = {
        "settext§802§  - - - - - -  ",
        "settext§811§ABL Circolazione",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

TEST_F(HeatingFormRunTest, CirculationWithoutHotWaterTemperatureOffersTimeModeOnly)
{
    // The circulation's hot-water temperature leaves the drawing: the pulse modes are disabled, time mode shown.
    std::string drawing = m_home.ReadFile("VORNA.xml");
    // The text must match the drawing file character for character, including line breaks and
    // indentation. A changed layout of heating.xml makes the search fail rather than edit
    // something else.
    const std::string connected = "<name>Warmwassertemperatur</name>\n      <catchobject>\n        <lineID>901</lineID>"
                                  "\n      </catchobject>";
    // The search starts at the circulation's own name so that an equally named input of an earlier
    // object is not hit. If the object itself is missing, the inner search returns npos, the outer
    // one then finds nothing either, and the assertion below reports it.
    const size_t at = drawing.find(connected, drawing.find("Zirkulation$3"));
    ASSERT_NE(at, std::string::npos);
    // Only the connection is cut out; the input keeps its name and stays in the object as an
    // unconnected one.
    drawing.replace(at, connected.size(), "<name>Warmwassertemperatur</name>");
    m_home.WriteFile("VORNA.xml", drawing);
    // The edited drawing has to be opened again before the form can show the lost connection. The
    // record position is taken after that, so that lines sent while opening are not counted.
    ASSERT_EQ(m_home.RunCommand(Command("open")).exitCode, 0);
    m_recordStart = m_home.ReadFile("record.txt").size();
    EditAndSave("Zirkulation$3", "800",
                {{DriveLine("click", IDC_ZIRK_PULSE), 1},
                 {DriveLine("click", IDC_ZIRK_BOTH), 1},
                 {DriveLine("get", IDC_ZIRK_TIME), 0, "1\n"}});
    EXPECT_EQ(Stored<ZirkulationParam>(800, &CParaDaten::GetZirkulation).mode, 0);
}

// The counter's upper limit is tested from both sides: 65536 must bring up a box and keep the
// dialog open, and 65535 must pass. The steps after the refused OK address the same dialog, so
// they would fail if it had closed.
TEST_F(HeatingFormRunTest, BoilerCascadeServiceDialogRefusesACounterAboveItsRangeAndStaysOpen)
{
    // The command is run directly and not through EditAndSave, because that helper demands a run
    // without boxes and this one must produce one.
    ProgramResult result = m_home.RunWindowCommand(Command("param", "Kesselkaskade$4", "1000"), [&] {
        Drive({
            {DriveLine("get", IDC_KASK_COUNT), 0, "2\n"},
            {DriveLine("get", IDC_KASK_ON3), 0, "\n"},  // two boilers: boiler 3 is disabled and empty
            {DriveLine("pick", IDC_KASK_ON3, "0"), 1},
            {DriveLine("get", IDC_KASK_DELAY3_UNIT), 0, "Sec\n"},  // its unit follows its stored delay all the same
            {DriveLine("pick", IDC_KASK_ON1, "255")},
            {DriveLine("get", IDC_KASK_ON1), 0, "  80\n"},
            {DriveLine("get", IDC_KASK_OFF1), 0, "  85\n"},
            {DriveLine("pick", IDC_KASK_DELAY1, "157")},
            {DriveLine("get", IDC_KASK_DELAY1_UNIT), 0, "Ore\n"},
            {DriveLine("click", IDC_KASK_SERVICE)},
            {"--window active " + DriveLine("get", IDC_KASK_SERVICE_PLACE_C), 0,
             "\n"},  // boiler C only with three boilers
            {"--window active " + DriveLine("items", IDC_KASK_SERVICE_PLACE_B), 0, " 1\n 2\n"},
            {"--window active " + DriveLine("pick", IDC_KASK_SERVICE_PLACE_C, "0"), 1},
            {"--window active " + DriveLine("type", IDC_KASK_SERVICE_HOURS_A, "65536")},
            {"--window active click 1"},  // refused: the dialog stays
            {"--window active " + DriveLine("type", IDC_KASK_SERVICE_HOURS_A, "65535")},
            {"--window active " + DriveLine("pick", IDC_KASK_SERVICE_PLACE_B, "0")},  // both boilers in place 1
            {"--window active " + DriveLine("click", IDC_KASK_SERVICE_CHANGE_A)},
            {"--window active " + DriveLine("pick", IDC_KASK_SERVICE_DIFF, "24")},
            {"--window active click 1"},
            {DriveLine("pick", IDC_KASK_COUNT, "1")},  // three boilers: boiler 3 in use
            {DriveLine("get", IDC_KASK_ON3), 0, "  0.0\n"},
            {kSave},
        });
    });
    EXPECT_EQ(result.exitCode, 0);
    // Exactly one box shows that the first OK was refused and the second accepted. ASSERT is
    // needed because the next line reads the first element.
    ASSERT_EQ(result.boxes.size(), 1u) << JoinLines(result.boxes);
    EXPECT_EQ(result.boxes[0], testsupport::BoxLine(messages::kServiceCounterInvalid));

    const KesselkaskadeParam r = Stored<KesselkaskadeParam>(1000, &CParaDaten::GetKesselkaskade);
    // The boiler list starts at two, so index 1 stores 3.
    EXPECT_EQ(r.boilerCount, 3);
    EXPECT_EQ(Signed(r.boilers[0].onDifference), 126);
    EXPECT_EQ(Signed(r.boilers[0].offDifference), 127);
    EXPECT_EQ(r.boilers[0].delay, 157);
    // This is the largest value that fits in 16 bits, and it is stored unchanged.
    EXPECT_EQ(r.boilers[0].hours, 65535u);
    // Places are stored from 1, so index 0 picked for boiler B gives position 1. Boiler A already
    // has that place, and the dialog accepts the duplicate.
    EXPECT_EQ(r.boilers[0].position, 1);
    EXPECT_EQ(r.boilers[1].position, 1);
    EXPECT_EQ(r.boilers[0].autoChange, 1);
    // The list of hour differences starts at 1, so index 24 stores 25.
    EXPECT_EQ(r.hourDifference, 25);
    // No participant chosen: every participant pin shows sixteen dashes.
    std::vector<std::string> expected = {"settext§1002§  - - - - - -  ", "settext§1011§ABL Cald. casc. "};
    // The loop covers the pins of the six participant places, 1050 plus the place number.
    for (int pin = 1051; pin <= 1056; ++pin)
        expected.push_back("settext§" + std::to_string(pin) + "§- - - - - - - - - - - - - - - -");
    expected.push_back("setfilenotuptodate");
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

TEST_F(HeatingFormRunTest, BoilerCascadeChoosesItsRequestsAndLabelsThePlacesInUse)
{
    // The heating request gets a designation first, so that the cascade's list can show it by
    // name. The hot-water request stays without one, which tests how an unnamed entry is listed
    // and labelled.
    EditAndSave("Anforderung Heizung$1", "600", {{DriveLine("pick", IDC_BEZ_NAME, "1")}});
    // The first edit sent lines of its own. Moving the start past them keeps them out of the
    // comparison at the end.
    m_recordStart = m_home.ReadFile("record.txt").size();
    // The third stage's release can be picked only after the boiler count has been raised and the
    // input form shown again, hence the way back through the parameter form. In the participant
    // lists, index 0 chooses nobody, 1 the heating request and 2 the hot-water request.
    EditAndSave(
        "Kesselkaskade$4", "1000",
        {
            {kShowVarIn},
            {DriveLine("get", IDC_KASK_RELEASE3_HEADING), 0, "RILASCIO DA\n3. GRADO:\n"},
            {DriveLine("get", IDC_KASK_RELEASE3_VARIABLE), 0,
             "non usato\n"},  // two boilers: the third stage is out of use
            {DriveLine("get", IDC_KASK_RELEASE3_MODE_LABEL), 0, "\n"},
            {DriveLine("pick", IDC_KASK_RELEASE3_MODE, "0"), 1},
            {DriveLine("items", IDC_PARTICIPANT_LIST1), 0, "- - - - - - -\nRISC.RICH\n------------\n"},
            {DriveLine("pick", IDC_PARTICIPANT_COUNT, "2")},     // three places
            {DriveLine("pick", IDC_PARTICIPANT_LIST1, "1")},     // the heating request
            {DriveLine("pick", IDC_PARTICIPANT_LIST2, "2")},     // the hot-water request, without designation
            {DriveLine("pick", IDC_PARTICIPANT_LIST5, "1"), 1},  // place 5 is hidden
            {kShowParam},
            {DriveLine("pick", IDC_KASK_COUNT, "1")},  // three boilers: the third stage in use at the next activation
            {kShowVarIn},
            {DriveLine("get", IDC_KASK_RELEASE3_VARIABLE), 0, "\n"},
            {DriveLine("pick", IDC_KASK_RELEASE3_MODE, "0")},
            {DriveLine("pick", IDC_PARTICIPANT_COUNT, "1")},  // back to two places: place 3 hidden, its field kept
        });
    const KesselkaskadeParam r = Stored<KesselkaskadeParam>(1000, &CParaDaten::GetKesselkaskade);
    // The count list starts at one place: index 2 gave three places, and the final index 1 gives
    // two.
    EXPECT_EQ(r.participantCount, 2);
    // The numbers themselves depend on the entries made when the drawing was opened, so the test
    // asks only that both places are filled and differ.
    EXPECT_NE(r.participants[0], 0);
    EXPECT_NE(r.participants[1], 0);
    EXPECT_NE(r.participants[0], r.participants[1]);
    EXPECT_EQ(r.participants[2], 0);
    EXPECT_EQ(r.boilerCount, 3);
    EXPECT_EQ(r.release3.kind, QuellArt{0});
    EXPECT_EQ(r.release3.number, 0);  // its fixed state OFF

    // The two kinds of dashes mean different things: seven stand for a chosen request that has no
    // designation, sixteen for a place that is not filled.
    std::vector<std::string> expected = {"settext§1002§  - - - - - -  ", "settext§1011§ABL Cald. casc. ",
                                         "settext§1051§RISC.RICH", "settext§1052§- - - - - - -"};
    for (int pin = 1053; pin <= 1056; ++pin)
        expected.push_back("settext§" + std::to_string(pin) + "§- - - - - - - - - - - - - - - -");
    expected.push_back("setfilenotuptodate");
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

TEST_F(HeatingFormRunTest, HeatingCircuitControllerDialogsWriteOnOkOnlyAndItsSaveRelabelsTheMaintenanceFunction)
{
    // The maintenance function 1400 lists the controller in places 1 and 3 of its 3.
    ASSERT_TRUE(WithParameterFile(m_home, "para/para.par", true, [&](CParaDaten& para) {
        // The controller is entered by its number plus one, as with the cascades, where 0 is an
        // empty place. The indexes 0 and 2 are places 1 and 3, and place 2 is left alone so that
        // the relabelling has a gap to respect.
        FuncEntry entry;
        ASSERT_TRUE(para.GetFuncEntry(CParaDaten::kWorkFile, para.FindFuncSlot(CParaDaten::kWorkFile, 1200), entry));
        const BYTE slot = para.FindFuncSlot(CParaDaten::kWorkFile, 1400);
        WartungsfuncParam r;
        ASSERT_TRUE(para.GetWartungsfunc(CParaDaten::kWorkFile, slot, r, false));
        r.circuitCount = 3;
        r.circuits[0] = r.circuits[2] = static_cast<BYTE>(entry.number + 1);
        ASSERT_TRUE(para.SetWartungsfunc(CParaDaten::kWorkFile, slot, r));
    }));
    m_recordStart = m_home.ReadFile("record.txt").size();
    // The curve and switch-off dialogs end with OK and the frost dialog with cancel, all within
    // one run, so that a single save shows which of them reached the record. The slope is tried
    // once under the fixed value, where it must be refused, and again after switching back to the
    // outside temperature.
    EditAndSave(
        "Heizkreisregler$6", "1200",
        {
            {DriveLine("pick", IDC_HZKR_MODE, "2")},  // NORMALE
            {DriveLine("pick", IDC_HZKR_NORMAL, "21")},
            {DriveLine("pick", IDC_HZKR_REDUCED, "16")},
            {DriveLine("pick", IDC_HZKR_LEAD, "30")},
            {DriveLine("click",
                       IDC_HZKR_CURVE_BUTTON)},  // heating curve: by the outside temperature, as a slope of 1.20
            {"--window active " + DriveLine("click", IDC_HZKR_FIXED)},
            {"--window active " + DriveLine("click", IDC_HZKR_SLOPE), 1},  // no slope for a fixed value
            {"--window active " + DriveLine("click", IDC_HZKR_OUTSIDE)},
            {"--window active " + DriveLine("click", IDC_HZKR_SLOPE)},
            {"--window active " + DriveLine("get", IDC_HZKR_CURVE_LABEL), 0, "Pendenza:\n"},
            {"--window active " + DriveLine("pick", IDC_HZKR_CURVE, "115")},
            {"--window active " + DriveLine("get", IDC_HZKR_CURVE), 0, " 1.20\n"},
            {"--window active click 1"},
            {DriveLine(
                "click",
                IDC_HZKR_SWITCHOFF_BUTTON)},  // switch-off: room above setpoint, hysteresis 0.1 K, outside maximum -20
            {"--window active " + DriveLine("pick", IDC_PROFIL_STEP_COUNT, "1")},
            {"--window active " + DriveLine("pick", IDC_PROFIL_STEP33, "0")},
            {"--window active " + DriveLine("pick", IDC_PROFIL_STEP15, "0")},
            {"--window active click 1"},
            {DriveLine("click", IDC_HZKR_FROST_BUTTON)},  // frost: cancelled
            {"--window active " + DriveLine("pick", IDC_HZKR_FROST_OUTSIDE, "0")},
            {"--window active " + DriveLine("pick", IDC_HZKR_FROST_ROOM, "30")},
            {"--window active click 2"},
            {DriveLine("click", IDC_HZKR_AVERAGING_BUTTON)},  // averaging: 1.0 hours
            {"--window active " + DriveLine("pick", IDC_PROFIL_STEP22, "157")},
            {"--window active " + DriveLine("get", IDC_PROFIL_STEP3), 0, "Ore\n"},
            {"--window active click 1"},
            {kShowVarIn},
            {DriveLine("get", IDC_FLOW_TEMP_INPUT_KIND), 0, "Entrata\n"},
            {DriveLine("get", IDC_HZKR_ROOM_INPUT_NUMBER), 0, "\n"},
            {DriveLine("get", IDC_HZKR_ROOM_INPUT_VARIABLE), 0, "non usato\n"},  // the room temperature
            {DriveLine("get", IDC_SWITCH_INPUT_VARIABLE), 0, "non usato\n"},     // the external switch: no mode
            {DriveLine("pick", IDC_SWITCH_INPUT_MODE, "1"), 1},
            {DriveLine("pick", IDC_HZKR_PUMP_RELEASE_MODE, "0")},  // the pump release OFF
            {kShowVarOut},
            {DriveLine("get", IDC_MISCHER_OUTPUT_NONE), 0, "1\n"},
            {DriveLine("get", IDC_MISCHER_OUTPUT_GROUP), 0, "MISCELA. - Uscita\n"},
        });
    const HzkrRegParam r = Stored<HzkrRegParam>(1200, &CParaDaten::GetHzkrReg);
    EXPECT_EQ(r.mode, 2);
    EXPECT_EQ(r.roomNormal, 21);
    EXPECT_EQ(r.roomReduced, 16);
    EXPECT_EQ(r.advanceTime, 30);
    EXPECT_EQ(r.byOutsideTemp, 1);
    EXPECT_EQ(r.curveBySlope, 1);
    // The slope is stored in hundredths, 120 for the 1.20 shown. It was picked at index 115, so
    // the list begins at 5.
    EXPECT_EQ(r.curve, 120);
    EXPECT_EQ(r.offRoomAboveSetpoint, 1);
    // Index 0 is the smallest hysteresis on offer, 0.1 K, which is stored as 1.
    EXPECT_EQ(r.offRoomHyst, 1);
    // The first entry is -20, and as an unsigned byte this reads 256 - 20 = 236.
    EXPECT_EQ(r.offOutsideMax, 236);
    EXPECT_EQ(r.averagingControl, 157);
    EXPECT_NE(r.frostRoom, 30);
    EXPECT_EQ(r.pumpRelease.number, 0);

    // The maintenance function's pins follow the cascades' scheme, its id plus 50 plus the place:
    // 1451 and 1453 for places 1 and 3. The pump release set to OFF shows in text 1221, and the
    // unused external switch in 1271 has no suffix.
    const std::vector<std::string> expected = {
        "settext§1202§  - - - - - -  ",  "settext§1211§ABL circ. risc.",
        "settext§1221§ABL pompa (OFF)",  "settext§1231§ABL miscelatore",
        "settext§1271§Commutatore est.", "settext§1451§- - - - - - -",
        "settext§1453§- - - - - - -",    "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

// An OK in a dialog changes only what the open form holds; the file is written by the form's save.
// Some cases therefore confirm a dialog before the program is terminated, and the file must still
// be untouched.
TEST_F(HeatingFormRunTest, TerminatingOrCancellingADialogWritesAndSendsNothing)
{
    const struct {
        const char* name;
        const char* id;
        std::vector<Step> steps;
    } cases[] = {
        {"Ladepumpe$0",
         "400",
         {{DriveLine("pick", IDC_LADE_SOURCE_MIN, "45")}, {kShowVarIn}, {DriveLine("pick", IDC_RELEASE_MODE, "0")}}},
        {"Kesselkaskade$4",
         "1000",
         {{DriveLine("pick", IDC_KASK_COUNT, "1")},
          {DriveLine("click", IDC_KASK_SERVICE)},
          {"--window active " + DriveLine("type", IDC_KASK_SERVICE_HOURS_A, "7")},
          {"--window active click 2"}}},
        {"Heizkreisregler$6",
         "1200",
         {{DriveLine("pick", IDC_HZKR_MODE, "3")},
          {DriveLine("click", IDC_HZKR_FROST_BUTTON)},
          {"--window active " + DriveLine("pick", IDC_HZKR_FROST_ROOM, "30")},
          {"--window active click 1"}}},
        {"Zirkulation$3",
         "800",
         {{DriveLine("click", IDC_ZIRK_BOTH)}, {DriveLine("click", IDC_ZEITPROGRAMM)}, {"--window active click 1"}}},
    };
    // The file and the record position are taken anew for each case, so every object is measured
    // against the state just before its own run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = m_home.ReadFile("para/para.par");
        m_recordStart = m_home.ReadFile("record.txt").size();
        ProgramResult result = m_home.RunWindowCommand(Command("param", c.name, c.id), [&] {
            // The case table is const, so the terminating step is added to a copy.
            std::vector<Step> steps = c.steps;
            steps.push_back({kTerminate});
            Drive(steps);
        });
        EXPECT_EQ(result.exitCode, 0);
        // The complete file content is compared, so a change in any other record would be noticed
        // as well.
        EXPECT_EQ(m_home.ReadFile("para/para.par"), before);
        EXPECT_TRUE(Received().empty()) << JoinLines(Received());
    }
    // A cancelled service dialog leaves the record as it was: the save stores no counter.
    EditAndSave("Kesselkaskade$4", "1000",
                {{DriveLine("click", IDC_KASK_SERVICE)},
                 {"--window active " + DriveLine("type", IDC_KASK_SERVICE_HOURS_A, "7")},
                 {"--window active click 2"}});
    // This run does end with a save, unlike the cases above, so the 0 shows that cancel itself
    // dropped the typed 7.
    EXPECT_EQ(Stored<KesselkaskadeParam>(1000, &CParaDaten::GetKesselkaskade).boilers[0].hours, 0u);
}

}  // namespace
