// The solar and energy function forms in the real program: "open" a drawing with one object of each kind, then
// "param" on each, pick and click as a person through wnddrive, switch to the variable forms, save; the committed
// parameter file and the lines the drawing-tool stand-in received are compared with what the forms must produce.
#include "FormRunFixture.h"

#include "store/KuehlfuncParam.h"
#include "store/PID_RegelungParam.h"
#include "store/SolarregelungParam.h"
#include "store/SolarvorrangParam.h"
#include "store/StartfuncParam.h"
#include "store/WMZParam.h"

namespace {

using namespace testsupport;

class SolarFormRunTest : public FormRunFixture {
protected:
    SolarFormRunTest() : FormRunFixture(FORMS_DATA "/solar_energy.xml") {}

    // Names the two solar controls "SOLARE" with digit 1 (7000) and "SOLARE SV" (7400).
    void NameSolarControls()
    {
        ASSERT_TRUE(WithParameterFile(m_home, "para/para.par", true, [&](CParaDaten& para) {
            const int file = CParaDaten::kWorkFile;
            const struct {
                int id;
                BYTE name, digit;
            } names[] = {{7000, 1, 1}, {7400, 3, 0}};
            for (const auto& n : names) {
                const BYTE slot = para.FindFuncSlot(file, n.id);
                SolarregelungParam solar;
                ASSERT_TRUE(para.GetSolarregelung(file, slot, solar, false));
                solar.designation.index = n.name;
                solar.designation.digit = n.digit;
                ASSERT_TRUE(para.SetSolarregelung(file, slot, solar));
            }
        }));
    }
};

TEST_F(SolarFormRunTest, CoolingKeepsItsSwitchOffBelowSwitchOnAndLabelsItsRelease)
{
    ProgramResult result =
        Param("Kühlfunktion$0", "4000",
              {
                  {DriveLine("pick", IDC_BEZ_NAME, "1")},
                  {DriveLine("pick", IDC_KUEHL_WINDOW_START, "42")},
                  {DriveLine("pick", IDC_KUEHL_WINDOW_END, "48")},
                  {DriveLine("get", IDC_KUEHL_REFERENCE_MAX), 0,
                   "\n"},  // the maximum comes from a sensor: no fixed value to choose
                  {DriveLine("pick", IDC_KUEHL_REFERENCE_MAX, "30"), 1},
                  {DriveLine("pick", IDC_KUEHL_ON, "178")},  // switch on at 5.0 K
                  {DriveLine("pick", IDC_KUEHL_OFF,
                             "183")},  // 5.5 K is not below: one step below the switch-on difference instead
                  {DriveLine("get", IDC_KUEHL_OFF), 0, "  4.9\n"},
                  {DriveLine("pick", IDC_KUEHL_MAGNITUDE, "100")},
                  {kShowVarIn},
                  {DriveLine("get", IDC_BEZ_NAME), 0, "\nFZ.RAF.\n"},
                  {DriveLine("get", IDC_REFERENCE_INPUT_KIND), 0, "Entrata\n"},
                  {DriveLine("get", IDC_REFERENCE_INPUT_NUMBER), 0, "1:\n"},
                  {DriveLine("get", IDC_REFERENCE_MAX_INPUT_NUMBER), 0, "2:\n"},
                  {DriveLine("pick", IDC_RELEASE_MODE, "0")},
                  {kShowVarOut},
                  {DriveLine("get", IDC_KUEHL_OUT4), 0, "1\n"},            // cooling status on output 4
                  {DriveLine("get", IDC_KUEHL_MAGNITUDE_OUT6), 0, "1\n"},  // the control variable on output 6
                  {DriveLine("get", IDC_KUEHL_MAGNITUDE_OUT1), 0, "0\n"},
                  {kShowParam},
                  {DriveLine("get", IDC_KUEHL_WINDOW_START), 0, "07.00\n"},
                  {kSave},
              });
    EXPECT_TRUE(result.boxes.empty()) << JoinLines(result.boxes);

    const KuehlfuncParam r = Stored<KuehlfuncParam>(4000, &CParaDaten::GetKuehlfunc);
    EXPECT_EQ(r.designation.index, 1);
    EXPECT_EQ(r.windowStart, 42);
    EXPECT_EQ(r.windowEnd, 48);
    EXPECT_EQ(r.referenceMax.kind, QuellArt{1});
    EXPECT_EQ(r.diffOn, 50);
    EXPECT_EQ(r.diffOff, 49);
    EXPECT_EQ(r.magnitude, 100);
    EXPECT_EQ(r.release.kind, QuellArt{0});
    EXPECT_EQ(r.release.number, 0);
    EXPECT_EQ(r.coolingOutputs[3], 1);
    EXPECT_EQ(r.controlledOutputs[2], 1);

    const std::vector<std::string> expected = {
        "settext§4002§  FZ.RAF.  ",
        "settext§4011§ABL Funz. Raff. (OFF)",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

TEST_F(SolarFormRunTest, PidControlStoresEachModeInItsOwnBitsAndItsFixedSetpoints)
{
    ProgramResult result = Param(
        "PID-Regelung$1", "6000",
        {
            {DriveLine("pick", IDC_BEZ_NAME, "5")},
            {DriveLine("pick", IDC_PID_ABS_MODE, "2")},
            {DriveLine("pick", IDC_PID_EVENT_MODE, "1")},
            {DriveLine("pick", IDC_PID_DIFF_MODE, "1")},
            {DriveLine("pick", IDC_PID_DIFF_MODE,
                       "0")},  // the difference regulation off again; the other two keep theirs
            {DriveLine("get", IDC_PID_ABS_MODE), 0, "inverso\n"},
            {DriveLine("click", IDC_PID_EVENT_BELOW)},
            {DriveLine("pick", IDC_PID_ABS_SETPOINT, "120")},
            {DriveLine("get", IDC_PID_EVENT_THRESHOLD), 0, "\n"},  // the threshold comes from a sensor
            {DriveLine("pick", IDC_PID_EVENT_THRESHOLD, "10"), 1},
            {DriveLine("pick", IDC_PID_EVENT_SETPOINT, "200")},
            {DriveLine("pick", IDC_PID_DIFF_SETPOINT, "150")},
            {DriveLine("get", IDC_PID_DIFF_SETPOINT), 0, "  60\n"},
            {DriveLine("pick", IDC_PID_MAGNITUDE_MAX, "20")},
            {DriveLine("pick", IDC_PID_MAGNITUDE_MIN, "40")},  // a minimum above the maximum is the person's choice
            {DriveLine("pick", IDC_PID_P, "0")},
            {DriveLine("get", IDC_PID_P), 0, "    1\n"},
            {DriveLine("pick", IDC_PID_I, "7")},
            {DriveLine("pick", IDC_PID_D, "10")},
            {kShowVarIn},
            {DriveLine("get", IDC_PID_ABS_ACTUAL_INPUT_HEADING), 0, "TEMP.\nREGOLAZ.VAL.ASSOL.:\n"},
            {DriveLine("get", IDC_PID_ABS_ACTUAL_INPUT_NUMBER), 0, "1:\n"},
            {DriveLine("get", IDC_PID_ABS_SETPOINT_INPUT_NUMBER), 0,
             "\n"},  // an unconnected setpoint: its value is the form's
            {DriveLine("get", IDC_PID_EVENT_ACTIVATION_INPUT_VARIABLE), 0,
             "non usato\n"},  // an unconnected temperature
            {DriveLine("get", IDC_PID_EVENT_THRESHOLD_INPUT_NUMBER), 0, "2:\n"},
            {DriveLine("pick", IDC_RELEASE_MODE, "1")},
            {kShowVarOut},
            {DriveLine("get", IDC_OUTPUT_BOX7), 0, "1\n"},  // output 7
            {DriveLine("get", IDC_OUTPUT_BOX6), 0, "0\n"},
            {kSave},
        });
    EXPECT_TRUE(result.boxes.empty()) << JoinLines(result.boxes);

    const PID_RegelungParam r = Stored<PID_RegelungParam>(6000, &CParaDaten::GetPidRegelung);
    EXPECT_EQ(r.designation.index, 5);
    EXPECT_EQ(r.modes & 0x3Fu, (kPidInvers << kPidAbsolutShift) | (kPidNormal << kPidEreignisShift));
    EXPECT_EQ(r.eventBelow, 1);
    EXPECT_EQ(r.absSetpoint.kind, QuellArt{0});
    EXPECT_EQ(r.absSetpoint.number, 120);
    EXPECT_EQ(r.eventThreshold.kind, QuellArt{1});
    EXPECT_EQ(r.eventSetpoint.number, 200);
    EXPECT_EQ(r.diffSetpoint, 150);
    EXPECT_EQ(r.outputMax, 20);
    EXPECT_EQ(r.outputMin, 40);
    EXPECT_EQ(r.p, 1);
    EXPECT_EQ(r.i, 7);
    EXPECT_EQ(r.d, 10);
    EXPECT_EQ(r.release.number, 1);  // fixed state ON
    EXPECT_EQ(r.outputs[3], 1);

    const std::vector<std::string> expected = {
        "settext§6002§  PID SOL.  ",
        "settext§6011§ABL Regolazione",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

TEST_F(SolarFormRunTest, SolarControlRelabelsTheParticipantPinsThatNameIt)
{
    // A solar priority names the solar control 7000 in places 1 and 3 and the other one in place 2; a start function
    // names it in place 2 of two. Place 3 lies beyond the priority's count of 2: its pin keeps the dashes the
    // priority's own save gave it, as the priority does not use that place.
    BYTE own = 0;
    BYTE other = 0;
    ASSERT_TRUE(WithParameterFile(m_home, "para/para.par", true, [&](CParaDaten& para) {
        const int file = CParaDaten::kWorkFile;
        SolarregelungParam solar;
        ASSERT_TRUE(para.GetSolarregelung(file, para.FindFuncSlot(file, 7000), solar, false));
        own = static_cast<BYTE>(solar.number + 1);
        ASSERT_TRUE(para.GetSolarregelung(file, para.FindFuncSlot(file, 7400), solar, false));
        other = static_cast<BYTE>(solar.number + 1);
        const BYTE prioritySlot = para.FindFuncSlot(file, 8000);
        SolarvorrangParam priority;
        ASSERT_TRUE(para.GetSolarvorrang(file, prioritySlot, priority, false));
        priority.participantCount = 2;
        priority.participants[0].function = own;
        priority.participants[1].function = other;
        priority.participants[2].function = own;
        ASSERT_TRUE(para.SetSolarvorrang(file, prioritySlot, priority));
        const BYTE startSlot = para.FindFuncSlot(file, 8500);
        StartfuncParam start;
        ASSERT_TRUE(para.GetStartfunc(file, startSlot, start, false));
        start.solarCount = 2;
        start.solarControls[1] = own;
        ASSERT_TRUE(para.SetStartfunc(file, startSlot, start));
    }));
    ASSERT_NE(own, other);

    ProgramResult result = Param(
        "Solarregelung$2", "7000",
        {
            {DriveLine("pick", IDC_BEZ_NAME, "2")},
            {DriveLine("pick", IDC_BEZ_ZIFFER, "3")},
            {DriveLine("pick", IDC_SOLAR_COLLECTOR_MAX, "40")},
            {DriveLine("get", IDC_SOLAR_COLLECTOR_MAX), 0, "130\n"},
            {DriveLine("pick", IDC_SOLAR_COLLECTOR_HYST, "0")},
            {DriveLine("pick", IDC_SOLAR_REFERENCE_MAX, "150")},
            {DriveLine("pick", IDC_SOLAR_REFERENCE_HYST, "110")},
            {DriveLine("pick", IDC_SOLAR_ON, "0")},  // the lowest code is no difference: the one above it instead
            {DriveLine("get", IDC_SOLAR_ON), 0, "- 85\n"},
            {DriveLine("get", IDC_SOLAR_OFF), 0, "- 90\n"},
            {DriveLine("pick", IDC_SOLAR_ON, "178")},
            {DriveLine("pick", IDC_SOLAR_OFF, "200")},  // not below the switch-on difference: one step below it instead
            {DriveLine("get", IDC_SOLAR_OFF), 0, "  4.9\n"},
            {DriveLine("get", IDC_SOLAR_LIMIT_MAX), 0, "\n"},  // no limit temperature: its lists are off
            {DriveLine("pick", IDC_SOLAR_LIMIT_MAX, "3"), 1},
            {DriveLine("pick", IDC_SOLAR_LIMIT_HYST, "3"), 1},
            {kShowVarIn},
            {DriveLine("get", IDC_SOLAR_COLLECTOR_INPUT_KIND), 0, "Entrata\n"},
            {DriveLine("get", IDC_SOLAR_COLLECTOR_INPUT_NUMBER), 0, "1:\n"},
            {DriveLine("get", IDC_SOLAR_LIMIT_INPUT_VARIABLE), 0, "non usato\n"},
            {kShowVarOut},
            {DriveLine("get", IDC_OUTPUT_BOX1), 0, "1\n"},
            {DriveLine("get", IDC_OUTPUT_BOX2), 0, "0\n"},
            {kSave},
        });
    EXPECT_TRUE(result.boxes.empty()) << JoinLines(result.boxes);

    const SolarregelungParam r = Stored<SolarregelungParam>(7000, &CParaDaten::GetSolarregelung);
    EXPECT_EQ(r.designation.index, 2);
    EXPECT_EQ(r.designation.digit, 3);
    EXPECT_EQ(r.collectorMax, 130);
    EXPECT_EQ(r.collectorHyst, 5);
    EXPECT_EQ(r.referenceMax, 150);
    EXPECT_EQ(r.referenceHyst, 115);
    EXPECT_EQ(r.diffOn, 50);
    EXPECT_EQ(r.diffOff, 49);
    EXPECT_EQ(r.outputs[0], 1);

    const std::vector<std::string> expected = {
        "settext§7002§  SOLARE SE3  ", "settext§7011§ABL Circuito solare",
        "settext§8041§SOLARE SE3",     "settext§8561§SOLARE SE3",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

TEST_F(SolarFormRunTest, StartFunctionChoosesItsSolarControlsAndLabelsTheirPins)
{
    NameSolarControls();
    ProgramResult result =
        Param("Startfunktion$5", "8500",
              {
                  {DriveLine("pick", IDC_BEZ_NAME, "1")},
                  {DriveLine("get", IDC_START_THRESHOLD_LABEL), 0,
                   "Irrad.Att:\n"},  // a radiation sensor is connected: the threshold in W/m2
                  {DriveLine("get", IDC_START_THRESHOLD_UNIT), 0, "W/m\xC2\xB2\n"},  // wnddrive answers in UTF-8
                  {DriveLine("pick", IDC_START_THRESHOLD, "90")},
                  {DriveLine("get", IDC_START_THRESHOLD), 0, "900\n"},
                  {DriveLine("pick", IDC_START_RUN, "240")},
                  {DriveLine("pick", IDC_START_INTERVAL, "0")},
                  {DriveLine("pick", IDC_START_WINDOW_START, "50")},
                  {DriveLine("pick", IDC_START_WINDOW_END,
                             "10")},  // a window that ends before it starts is the person's choice
                  {kShowVarIn},
                  {DriveLine("get", IDC_RADIATION_INPUT_VARIABLE), 0, "------------\n"},
                  {DriveLine("get", IDC_START_RELATIVE_INPUT_VARIABLE), 0, "non usato\n"},
                  {DriveLine("pick", IDC_PARTICIPANT_COUNT, "2")},     // three solar controls
                  {DriveLine("pick", IDC_PARTICIPANT_LIST4, "1"), 1},  // the fourth place is hidden
                  {DriveLine("pick", IDC_PARTICIPANT_LIST1, "1")},
                  {DriveLine("pick", IDC_PARTICIPANT_LIST2, "0")},
                  {DriveLine("pick", IDC_PARTICIPANT_LIST3, "2")},
                  {DriveLine("get", IDC_PARTICIPANT_LIST1), 0, "SOLARE1\n"},
                  {kShowParam},  // the parameter form shows the new participants at once
                  {DriveLine("get", IDC_PARTICIPANT_NAME1), 0, "SOLARE1\n"},
                  {DriveLine("get", IDC_PARTICIPANT_NAME2), 0, "- - - - - - -\n"},
                  {DriveLine("get", IDC_PARTICIPANT_NAME3), 0, "SOLARE SV\n"},
                  {DriveLine("get", IDC_PARTICIPANT_NAME4), 0, "\n"},
                  {kShowVarIn},
                  {DriveLine("pick", IDC_PARTICIPANT_COUNT, "0")},  // one: the others hide, and keep their values
                  {DriveLine("get", IDC_PARTICIPANT_LIST2), 0, "- - - - - - -\n"},
                  {kShowVarOut},
                  {DriveLine("get", IDC_OUTPUT_BOX1), 0, "0\n"},
                  {kShowParam},
                  {DriveLine("get", IDC_PARTICIPANT_NAME3), 0, "\n"},
                  {kSave},
              });
    EXPECT_TRUE(result.boxes.empty()) << JoinLines(result.boxes);

    const StartfuncParam r = Stored<StartfuncParam>(8500, &CParaDaten::GetStartfunc);
    const SolarregelungParam first = Stored<SolarregelungParam>(7000, &CParaDaten::GetSolarregelung);
    const SolarregelungParam second = Stored<SolarregelungParam>(7400, &CParaDaten::GetSolarregelung);
    EXPECT_EQ(r.designation.index, 1);
    EXPECT_EQ(r.activation, 90);
    EXPECT_EQ(r.runTime, 240);
    EXPECT_EQ(r.interval, 0);
    EXPECT_EQ(r.windowStart, 50);
    EXPECT_EQ(r.windowEnd, 10);
    EXPECT_EQ(r.solarCount, 1);
    EXPECT_EQ(r.solarControls[0], first.number + 1);
    EXPECT_EQ(r.solarControls[1], 0);
    EXPECT_EQ(r.solarControls[2], second.number + 1);

    // Only the first place is in use: every other pin shows that it names nothing.
    std::vector<std::string> expected = {
        "settext§8502§  START SOL  ",
        "settext§8511§ABL Funz. Avvio",
        "settext§8551§SOLARE1",
    };
    for (int k = 2; k <= 10; ++k)
        expected.push_back("settext§" + std::to_string(8541 + 10 * k) + "§- - - - - - - - - - - - - - - -");
    expected.push_back("setfilenotuptodate");
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

TEST_F(SolarFormRunTest, SolarPriorityBuildsItsRowsForTheParticipantsChosenInItsInputForm)
{
    NameSolarControls();
    ProgramResult result =
        Param("Solarvorrang$4", "8000",
              {
                  {DriveLine("pick", IDC_BEZ_NAME, "1")},
                  {DriveLine("get", IDC_PARTICIPANT_NAME3), 0, "\n"},  // two rows to begin with
                  {DriveLine("pick", IDC_SOLV_PRIORITY3, "1"), 1},
                  {kShowVarIn},
                  {DriveLine("pick", IDC_PARTICIPANT_COUNT, "3")},  // five solar controls
                  {DriveLine("pick", IDC_PARTICIPANT_LIST1, "1")},
                  {DriveLine("pick", IDC_PARTICIPANT_LIST2, "2")},
                  {DriveLine("pick", IDC_PARTICIPANT_LIST3, "0")},
                  {DriveLine("pick", IDC_PARTICIPANT_LIST6, "1"), 1},  // the sixth place is hidden
                  {kShowParam},
                  {DriveLine("get", IDC_PARTICIPANT_NAME1), 0, "SOLARE1   :\n"},
                  {DriveLine("get", IDC_PARTICIPANT_NAME2), 0, "SOLARE SV   :\n"},
                  {DriveLine("get", IDC_PARTICIPANT_NAME3), 0, "- - - - - - -   :\n"},
                  {DriveLine("get", IDC_PARTICIPANT_NAME5), 0, "- - - - - - -   :\n"},
                  {DriveLine("get", IDC_PARTICIPANT_NAME6), 0, "\n"},
                  {DriveLine("pick", IDC_SOLV_PRIORITY1, "2")},
                  {DriveLine("pick", IDC_SOLV_PRIORITY2, "1")},
                  {DriveLine("pick", IDC_SOLV_PRIORITY3, "5")},
                  {DriveLine("pick", IDC_SOLV_LEVEL, "4")},  // the follow-up timer from level 5
                  {DriveLine("pick", IDC_SOLV_THRESHOLD, "90")},
                  {DriveLine("pick", IDC_SOLV_RUN, "120")},
                  {DriveLine("pick", IDC_SOLV_WAIT, "20")},
                  {kShowVarIn},
                  {DriveLine("pick", IDC_PARTICIPANT_COUNT, "1")},  // three: the levels above it are cut
                  {kShowParam},
                  {DriveLine("get", IDC_SOLV_PRIORITY3), 0, " OFF\n"},
                  {DriveLine("get", IDC_SOLV_LEVEL), 0, "    3\n"},
                  {DriveLine("pick", IDC_SOLV_PRIORITY4, "1"), 1},  // the fourth row is hidden
                  {DriveLine("get", IDC_SOLV_PRIORITY2), 0, "    1\n"},
                  {kShowVarOut},
                  {DriveLine("get", IDC_OUTPUT_BOX1), 0, "0\n"},
                  {kSave},
              });
    EXPECT_TRUE(result.boxes.empty()) << JoinLines(result.boxes);

    const SolarvorrangParam r = Stored<SolarvorrangParam>(8000, &CParaDaten::GetSolarvorrang);
    const SolarregelungParam first = Stored<SolarregelungParam>(7000, &CParaDaten::GetSolarregelung);
    const SolarregelungParam second = Stored<SolarregelungParam>(7400, &CParaDaten::GetSolarregelung);
    EXPECT_EQ(r.designation.index, 1);
    EXPECT_EQ(r.participantCount, 3);
    EXPECT_EQ(r.participants[0].function, first.number + 1);
    EXPECT_EQ(r.participants[0].priority, 2);
    EXPECT_EQ(r.participants[1].function, second.number + 1);
    EXPECT_EQ(r.participants[1].priority, 1);
    EXPECT_EQ(r.participants[2].function, 0);
    EXPECT_EQ(r.participants[2].priority, 0);
    EXPECT_EQ(r.timerFromPriority, 3);
    EXPECT_EQ(r.activation, 90);
    EXPECT_EQ(r.runTime, 120);
    EXPECT_EQ(r.waitTime, 20);

    std::vector<std::string> expected = {
        "settext§8002§  PRIO.SOL.  ",
        "settext§8011§ABL Prior. sol.",
        "settext§8041§SOLARE1",
        "settext§8051§SOLARE SV",
    };
    for (int k = 3; k <= 10; ++k)
        expected.push_back("settext§" + std::to_string(8031 + 10 * k) + "§- - - - - - - - - - - - - - - -");
    expected.push_back("setfilenotuptodate");
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

// The heat meter's typed numbers: what a person types or pastes keeps only what makes a number; values out of range
// are refused at the save with a warning while the form stays, and switching the calibration layout resets them.
TEST_F(SolarFormRunTest, HeatMeterKeepsOnlyNumbersAndRefusesValuesOutOfRange)
{
    const std::string calibration = testsupport::BoxLine(messages::kWmzCalibrationInvalid);
    ProgramResult result =
        Param("Wärmemengenzähler$6", "3000",
              {
                  {DriveLine("pick", IDC_BEZ_NAME, "1")},
                  {DriveLine("get", IDC_WMZ_FACTOR_LABEL), 0,
                   "ANTIGELO:\n"},  // both temperatures connected: frost protection and fixed flow
                  {DriveLine("pick", IDC_WMZ_FLOW, "10")},
                  {DriveLine("get", IDC_WMZ_FLOW), 0, "    500\n"},
                  {DriveLine("get", IDC_WMZ_LOWER), 0, "\n"},  // no calibration set: its fields are off and empty
                  {DriveLine("type", IDC_WMZ_LOWER, "5"), 1},
                  {DriveLine("click", IDC_WMZ_CALIBRATION_SET)},
                  {DriveLine("get", IDC_WMZ_LOWER_LABEL), 0, "Diff.:\n"},  // equal differences: one common difference
                  {DriveLine("type", IDC_WMZ_UPPER, "5"), 1},
                  {DriveLine("type", IDC_WMZ_LOWER, "1a2")},
                  {DriveLine("get", IDC_WMZ_LOWER), 0, "12\n"},
                  {DriveLine("paste", IDC_WMZ_MWH, "x1y23")},  // pasted junk passes the digits-only field
                  {DriveLine("get", IDC_WMZ_MWH), 0, "123\n"},
                  {DriveLine("type", IDC_WMZ_MWH, "-4"), 0},  // the field takes digits only
                  {DriveLine("get", IDC_WMZ_MWH), 0, "4\n"},
                  {DriveLine("type", IDC_WMZ_KWH, "12.34")},  // one decimal
                  {DriveLine("get", IDC_WMZ_KWH), 0, "12.3\n"},
                  {DriveLine("click", IDC_WMZ_BEFORE_A318)},  // the layout before A3.18: four values
                  {DriveLine("get", IDC_WMZ_LOWER), 0, "24.99\n"},
                  {DriveLine("get", IDC_WMZ_LOWER_DIFF), 0, "12.00\n"},
                  {DriveLine("get", IDC_WMZ_UPPER), 0, "50.00\n"},
                  {DriveLine("paste", IDC_WMZ_UPPER_DIFF, "-0.05.7")},
                  {DriveLine("get", IDC_WMZ_UPPER_DIFF), 0, "-0.05\n"},
                  {DriveLine("type", IDC_WMZ_UPPER, "160.01")},
                  {kSave},  // refused: the form stays
                  {DriveLine("get", IDC_WMZ_UPPER), 0, "160.01\n"},
                  {DriveLine("click", IDC_WMZ_FROM_A318)},  // back to one difference: the values out of range are reset
                  {DriveLine("get", IDC_WMZ_LOWER), 0, "0.00\n"},
                  {DriveLine("type", IDC_WMZ_LOWER, "-3.5")},
                  {DriveLine("type", IDC_WMZ_MWH, "20000")},
                  {kSave},  // refused: the counter position is out of range
                  {DriveLine("type", IDC_WMZ_MWH, "19999")},
                  {DriveLine("type", IDC_WMZ_KWH, "999.9")},
                  {kShowVarIn},
                  {DriveLine("get", IDC_WMZ_FLOW_RATE_INPUT_HEADING), 0, "\nFLUSSO:\n"},
                  {DriveLine("get", IDC_WMZ_FLOW_RATE_INPUT_VARIABLE), 0,
                   "\n"},  // an unconnected flow: its fixed value is the parameter form's
                  {DriveLine("pick", IDC_WMZ_RESET_INPUT_MODE, "1"), 1},  // an unconnected counter reset shows no mode
                  {kShowVarOut, 1},                                       // the type has no output-variable form
                  {kSave},
              });
    const std::vector<std::string> boxes = {
        calibration,
        testsupport::BoxLine(messages::kWmzLayoutReset),
        testsupport::BoxLine(messages::kWmzQuantityInvalid),
    };
    EXPECT_EQ(result.boxes, boxes) << JoinLines(result.boxes);

    const WMZParam r = Stored<WMZParam>(3000, &CParaDaten::GetWmz);
    EXPECT_EQ(r.designation.index, 1);
    EXPECT_EQ(r.flowRate.number, 10);
    EXPECT_EQ(r.calibrated, 1);
    EXPECT_EQ(r.upperTemp, 5000);
    EXPECT_EQ(r.lowerTemp, 2499);
    EXPECT_EQ(r.lowerDiff, -350);
    EXPECT_EQ(r.upperDiff, -350);  // one common difference
    EXPECT_EQ(r.readingMwh, 19999u);
    EXPECT_EQ(r.readingKwh, 9999u);

    const std::vector<std::string> expected = {
        "settext§3002§  QTA CAL  ",
        "settext§3011§ABL Calorimetro",
        "settext§3051§Azzeram. Contat.",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

// A designation change shows the designation only: the typed calibration value and counter position stay in their
// fields, and the save judges those, refusing each out-of-range value with its message until it is corrected.
TEST_F(SolarFormRunTest, HeatMeterKeepsTypedValuesAcrossADesignationChange)
{
    ProgramResult result =
        Param("Wärmemengenzähler$6", "3000",
              {
                  {DriveLine("type", IDC_WMZ_MWH, "20000")},
                  {DriveLine("click", IDC_WMZ_CALIBRATION_SET)},
                  {DriveLine("type", IDC_WMZ_LOWER, "100.00")},  // the common difference, above 99.99
                  {DriveLine("pick", IDC_BEZ_NAME, "2")},
                  {DriveLine("get", IDC_WMZ_MWH), 0, "20000\n"},
                  {DriveLine("get", IDC_WMZ_LOWER), 0, "100.00\n"},
                  {DriveLine("get", IDC_WMZ_CALIBRATION_SET), 0, "1\n"},
                  {kSave},  // refused: the calibration
                  {DriveLine("get", IDC_WMZ_LOWER), 0, "100.00\n"},
                  {DriveLine("type", IDC_WMZ_LOWER, "99.99")},
                  {kSave},  // refused: the counter position
                  {DriveLine("type", IDC_WMZ_MWH, "19999")},
                  {kSave},
              });
    const std::vector<std::string> boxes = {
        testsupport::BoxLine(messages::kWmzCalibrationInvalid),
        testsupport::BoxLine(messages::kWmzQuantityInvalid),
    };
    EXPECT_EQ(result.boxes, boxes) << JoinLines(result.boxes);
    const WMZParam r = Stored<WMZParam>(3000, &CParaDaten::GetWmz);
    EXPECT_EQ(r.designation.index, 2);
    EXPECT_EQ(r.calibrated, 1);
    EXPECT_EQ(r.lowerDiff, 9999);
    EXPECT_EQ(r.upperDiff, 9999);
    EXPECT_EQ(r.readingMwh, 19999u);
}

TEST_F(SolarFormRunTest, HeatMeterInFactorModeKeepsTheCalibrationLayoutOfItsRecord)
{
    // A calibration of the layout before A3.18 (different differences) set while both temperatures were connected.
    ASSERT_TRUE(WithParameterFile(m_home, "para/para.par", true, [&](CParaDaten& para) {
        const BYTE slot = para.FindFuncSlot(CParaDaten::kWorkFile, 3500);
        WMZParam r;
        ASSERT_TRUE(para.GetWmz(CParaDaten::kWorkFile, slot, r, false));
        r.calibrated = 1;
        r.upperTemp = 6000;
        r.upperDiff = 100;
        r.lowerTemp = 1000;
        r.lowerDiff = 200;
        ASSERT_TRUE(para.SetWmz(CParaDaten::kWorkFile, slot, r));
    }));
    ProgramResult result =
        Param("Wärmemengenzähler$7", "3500",
              {
                  {DriveLine("get", IDC_WMZ_FACTOR_LABEL), 0, "FATTORE:\n"},
                  {DriveLine("get", IDC_WMZ_FACTOR), 0, "      1\n"},
                  {DriveLine("pick", IDC_WMZ_FACTOR, "99")},
                  {DriveLine("pick", IDC_WMZ_FLOW, "1"), 1},  // no flow list, no calibration block
                  {DriveLine("click", IDC_WMZ_CALIBRATION_SET), 1},
                  {DriveLine("get", IDC_WMZ_FLOW_LABEL), 0, "\n"},
                  {kShowVarIn},
                  {DriveLine("get", IDC_WMZ_RESET_INPUT_NUMBER), 0, "3:\n"},
                  {DriveLine("pick", IDC_WMZ_RESET_INPUT_MODE, "1")},  // the connected counter reset inverted
                  {kSave},
              });
    EXPECT_TRUE(result.boxes.empty()) << JoinLines(result.boxes);
    const WMZParam r = Stored<WMZParam>(3500, &CParaDaten::GetWmz);
    EXPECT_EQ(r.factor, 100);
    EXPECT_EQ(r.reset.inverted, 1);
    EXPECT_EQ(r.upperDiff, 100);  // not overwritten by the lower difference
    EXPECT_EQ(r.lowerDiff, 200);
    const std::vector<std::string> expected = {
        "settext§3502§  - - - - - -  ",
        "settext§3511§ABL Calorimetro",
        "settext§3551§Azzeram. Contat. (inv.)",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << JoinLines(Received());
}

}  // namespace
