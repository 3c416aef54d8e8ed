// The forms of the logic, time and monitoring functions in the real program: "open" a drawing that holds one object
// of each kind, then "param" on an object, pick and click as a person through wnddrive, save; the committed record
// and the lines the drawing-tool stand-in received are compared with what the forms must produce.
#include "FormRunFixture.h"

#include "store/AnalogfuncParam.h"
#include "store/FuncKontrolleParam.h"
#include "store/ProfilfuncParam.h"
#include "store/SchaltuhrParam.h"
#include "store/SyncParam.h"
#include "store/TimerParam.h"
#include "store/VergleichParam.h"
#include "store/WartungsfuncParam.h"
#include "store/ZaehlerParam.h"

using testsupport::DriveLine;
using testsupport::kSave;
using testsupport::kShowParam;
using testsupport::kShowVarIn;
using testsupport::kShowVarOut;
using testsupport::Step;

namespace {

// "°C" as wnddrive answers it, in UTF-8.
const std::string kDegrees = "\xC2\xB0\x43\n";

class LogicFormRunTest : public testsupport::FormRunFixture {
protected:
    LogicFormRunTest() : FormRunFixture(FORMS_DATA "/logic_time.xml") {}
};

// ---- Comparison ----

// Each unit has its own lists: the stored bytes are read in the unit chosen last, repaired, and shown in its scale.
TEST_F(LogicFormRunTest, ComparisonShowsAndStoresEveryValueInTheScaleOfItsUnit)
{
    const testsupport::ProgramResult result = Param(
        "Vergleich$0", "1000",
        {
            {DriveLine("get", IDC_VERGLEICH_UNIT), 0, "Temperat.\n"},
            {DriveLine("get", IDC_VERGLEICH_VALUE_B_UNIT), 0, kDegrees},
            {DriveLine("get", IDC_VERGLEICH_ON_UNIT), 0, "K\n"},
            {DriveLine("pick", IDC_VERGLEICH_VALUE_B, "0")},  // -50 deg C
            {DriveLine("get", IDC_VERGLEICH_VALUE_B), 0, " - 50\n"},
            {DriveLine("pick", IDC_VERGLEICH_ON, "148")},   // code 20: 2.0 K
            {DriveLine("pick", IDC_VERGLEICH_OFF, "148")},  // OFF equal to ON goes one step below
            {DriveLine("get", IDC_VERGLEICH_OFF), 0, "    1.9\n"},
            {DriveLine("pick", IDC_VERGLEICH_ON, "0")},  // -90 K is shown as the lowest code the repair leaves, -85 K
            {DriveLine("get", IDC_VERGLEICH_ON), 0, " -  85\n"},
            {DriveLine("get", IDC_VERGLEICH_OFF), 0, " -  90\n"},
            {DriveLine("pick", IDC_VERGLEICH_ON, "148")},
            {DriveLine("pick", IDC_VERGLEICH_OFF, "147")},
            {DriveLine("pick", IDC_VERGLEICH_UNIT, "10")},  // humidity: value b 206 is out of range, the codes stay
            {DriveLine("get", IDC_VERGLEICH_VALUE_B), 0, "      60\n"},
            {DriveLine("get", IDC_VERGLEICH_ON), 0, "    2.0\n"},
            {DriveLine("get", IDC_VERGLEICH_VALUE_B_UNIT), 0, "%\n"},
            {DriveLine("pick", IDC_VERGLEICH_UNIT,
                       "11")},  // pressure: the same bytes in tenths of a bar and 0.05 bar steps
            {DriveLine("get", IDC_VERGLEICH_VALUE_B), 0, "    6.0\n"},
            {DriveLine("get", IDC_VERGLEICH_ON), 0, "    1.00\n"},
            {DriveLine("get", IDC_VERGLEICH_OFF), 0, "    0.95\n"},
            {DriveLine("get", IDC_VERGLEICH_OFF_UNIT), 0, "bar\n"},
            {DriveLine("pick", IDC_BEZ_NAME, "1")},
            {DriveLine("pick", IDC_BEZ_ZIFFER, "3")},
            {kShowVarIn},
            {DriveLine("get", IDC_BEZ_NAME), 0, "\nCONFR. 3\n"},
            {DriveLine("get", IDC_VALUE_A_HEADING), 0, "\nVALOREa:\n"},
            {DriveLine("get", IDC_VALUE_A_KIND), 0, "Entrata\n"},
            {DriveLine("get", IDC_VALUE_A_NUMBER), 0, "1:\n"},
            {DriveLine("pick", IDC_RELEASE_MODE, "1")},  // the open release: fixed state ON
            {kShowVarOut},
            {DriveLine("get", IDC_SECOND_OUTPUT_BOX5), 0, "1\n"},  // "Va < Vb + diff" drives output 5
            {DriveLine("get", IDC_OUTPUT_BOX5), 0, "0\n"},
            {kShowParam},
            {kSave},
        });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);

    const VergleichParam r = Stored<VergleichParam>(1000, &CParaDaten::GetVergleich);
    EXPECT_EQ(r.unit, 11u);
    EXPECT_EQ(r.valueB.kind, QuellArt{0});
    EXPECT_EQ(r.valueB.number, 60);
    EXPECT_EQ(r.onDifference, 20);
    EXPECT_EQ(r.offDifference, 19);
    EXPECT_EQ(r.designation.index, 1);
    EXPECT_EQ(r.designation.digit, 3);
    EXPECT_EQ(r.release.kind, QuellArt{0});
    EXPECT_EQ(r.release.number, 1);
    EXPECT_EQ(r.valueA.kind, QuellArt{1});
    EXPECT_EQ(r.valueA.number, 1);
    EXPECT_EQ(r.below[4], 1);
    EXPECT_EQ(r.above[4], 0);

    const std::vector<std::string> expected = {
        "settext§1002§  CONFR.3  ",
        "settext§1011§ABL Comparazione",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
}

// ---- Timer ----

// The mode decides what the form shows, whether the trigger is in use and how its pin is labelled; the times carry
// their unit.
TEST_F(LogicFormRunTest, TimerModeDecidesTheTimesTriggerAndTriggerLabel)
{
    const struct {
        const char* name;
        std::vector<Step> steps;
        long mode, edge, retrigger, time, offTime;
        BYTE triggerInverted;
        const char* triggerLabel;
    } cases[] = {
        {"astable: ON and OFF times, the trigger is not used and its label has no suffix",
         {{DriveLine("pick", IDC_TIMER_MODE, "5")},
          {DriveLine("get", IDC_TIMER_PULSE_LABEL), 0, "ON:\n"},
          {DriveLine("get", IDC_TIMER_OFF_LABEL), 0, "OFF:\n"},
          {DriveLine("get", IDC_TIMER_EDGE), 0, "\n"},  // the edge and retrigger show nothing
          {DriveLine("get", IDC_TIMER_RETRIGGER), 0, "\n"},
          {DriveLine("pick", IDC_TIMER_EDGE, "1"), 1},
          {DriveLine("pick", IDC_TIMER_PULSE, "157")},
          {DriveLine("get", IDC_TIMER_PULSE_UNIT), 0, "Ore\n"},
          {DriveLine("pick", IDC_TIMER_OFF, "91")},
          {DriveLine("get", IDC_TIMER_OFF_UNIT), 0, "Min\n"},
          {DriveLine("get", IDC_TIMER_OFF), 0, "2.0\n"},
          {kShowVarIn},
          {DriveLine("get", IDC_TIMER_TRIGGER_VARIABLE), 0, "non usato\n"},
          {DriveLine("get", IDC_TIMER_TRIGGER_KIND), 0, "Utente\n"},
          {DriveLine("pick", IDC_TIMER_TRIGGER_MODE, "1"), 1},
          {kShowParam},
          {kSave}},
         kTimerAstabil,
         0,
         0,
         157,
         91,
         0,
         "settext§2021§Ingresso trigger"},
        {"pulse: edge and retrigger, an inverted trigger; a mode visited on the way changes nothing",
         {{DriveLine("pick", IDC_TIMER_MODE, "5")},
          {DriveLine("pick", IDC_TIMER_OFF, "30")},
          {DriveLine("pick", IDC_TIMER_MODE, "0")},
          {DriveLine("get", IDC_TIMER_OFF_LABEL), 0, "\n"},
          {DriveLine("get", IDC_TIMER_OFF_UNIT), 0, "\n"},
          {DriveLine("pick", IDC_TIMER_OFF, "31"), 1},  // hidden with its row
          {DriveLine("pick", IDC_TIMER_EDGE, "2")},
          {DriveLine("pick", IDC_TIMER_RETRIGGER, "1")},
          {DriveLine("pick", IDC_TIMER_PULSE, "90")},
          {DriveLine("get", IDC_TIMER_PULSE_UNIT), 0, "Sec\n"},
          {DriveLine("pick", IDC_TIMER_PULSE, "156")},
          {DriveLine("get", IDC_TIMER_PULSE_UNIT), 0, "Min\n"},
          {DriveLine("get", IDC_TIMER_PULSE), 0, "59\n"},
          {kShowVarIn},
          {DriveLine("get", IDC_TIMER_TRIGGER_KIND), 0, "Entrata\n"},
          {DriveLine("get", IDC_TIMER_TRIGGER_NUMBER), 0, "2:\n"},
          {DriveLine("pick", IDC_TIMER_TRIGGER_MODE, "1")},
          {kShowVarOut},
          {DriveLine("get", IDC_SECOND_OUTPUT_BOX6), 0, "1\n"},  // the inverted output drives output 6
          {DriveLine("get", IDC_OUTPUT_BOX6), 0, "0\n"},
          {kSave}},
         kTimerImpuls,
         kFlankeNegativ,
         1,
         156,
         30,
         1,
         "settext§2021§Ingresso trigger (inv.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetReceived();
        std::vector<Step> steps = {{DriveLine("pick", IDC_BEZ_NAME, "1")}};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        const testsupport::ProgramResult result = Param("Timerfunktion$1", "2000", steps);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);

        const TimerParam r = Stored<TimerParam>(2000, &CParaDaten::GetTimer);
        EXPECT_EQ(r.modeWord & TimerParam::kModeMask, static_cast<std::uint32_t>(c.mode));
        EXPECT_EQ(r.edgeWord & TimerParam::kEdgeMask, static_cast<std::uint32_t>(c.edge));
        EXPECT_EQ(r.retrigger, c.retrigger);
        EXPECT_EQ(r.time, c.time);
        EXPECT_EQ(r.offTime, c.offTime);
        EXPECT_EQ(r.trigger.kind, QuellArt{1});
        EXPECT_EQ(r.trigger.number, 2);
        EXPECT_EQ(r.trigger.inverted, c.triggerInverted);
        EXPECT_EQ(r.inverted[5], 1);

        const std::vector<std::string> expected = {
            "settext§2002§  TIMER  ",
            "settext§2011§ABL Timer",
            c.triggerLabel,
            "setfilenotuptodate",
        };
        EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    }
}

// ---- Counter ----

// A position out of range is refused at save with a warning and the form stays; the corrected position saves. The
// pulse mode starts from position 0 and has a divisor.
TEST_F(LogicFormRunTest, CounterRefusesAPositionOutOfRangeAndSavesTheCorrectedOne)
{
    const std::string refused = testsupport::BoxLine(messages::kZaehlerPositionInvalid);
    const struct {
        const char* name;
        std::vector<Step> steps;
        size_t boxes;
        BYTE mode, divisor, minutes;
        std::uint32_t position;
        const char* input1Label;
    } cases[] = {
        // in order, on one set: each case starts from the record the case before saved
        {"a position beyond 16 bits",
         {{DriveLine("type", IDC_PROFIL_STEP62, "65536")},
          {"answer OK"},
          {kSave},
          {DriveLine("get", IDC_PROFIL_STEP62), 0, "65536\n"},
          {DriveLine("type", IDC_PROFIL_STEP62, "65535")},
          {kSave}},
         1,
         kZaehlerStunden,
         1,
         0,
         65535,
         "settext§3021§Ingresso 1"},
        {"minutes beyond 59 while counting hours",
         {{DriveLine("type", IDC_PROFIL_STEP30_UNIT, "60")},
          {"answer OK"},
          {kSave},
          {DriveLine("type", IDC_PROFIL_STEP30_UNIT, "59")},
          {kSave}},
         1,
         kZaehlerStunden,
         1,
         59,
         65535,
         "settext§3021§Ingresso 1"},  // the position of the case before
        {"the pulse counter: the mode starts from 0 and takes a divisor",
         {{DriveLine("type", IDC_PROFIL_STEP62, "123")},
          {DriveLine("click", IDC_PROFIL_STEP46)},  // the mode already set keeps the typed position
          {DriveLine("get", IDC_PROFIL_STEP62), 0, "123\n"},
          {DriveLine("get", IDC_PROFIL_STEP47), 0, "\n"},
          {DriveLine("click", IDC_ZAEHLER_PULSES)},
          {DriveLine("get", IDC_PROFIL_STEP62), 0, "0\n"},
          {DriveLine("get", IDC_PROFIL_STEP18_UNIT), 0, "Imp\n"},
          {DriveLine("get", IDC_PROFIL_STEP8_UNIT), 0, "Impulsi\n"},
          {DriveLine("get", IDC_PROFIL_STEP47), 0, "Divisore:\n"},
          {DriveLine("get", IDC_PROFIL_STEP59_UNIT), 0, "    1\n"},
          {DriveLine("pick", IDC_PROFIL_STEP59_UNIT, "9")},
          {DriveLine("type", IDC_PROFIL_STEP62, "4000")},
          {kShowVarIn},
          {DriveLine("get", IDC_DATA1_KIND), 0, "Entrata\n"},
          {DriveLine("get", IDC_DATA1_VARIABLE), 0, "------------\n"},
          {DriveLine("pick", IDC_DATA1_MODE, "1")},
          {DriveLine("get", IDC_PROFIL_STEP25_UNIT), 0, "non usato\n"},
          {DriveLine("pick", IDC_ZAEHLER_RESET_MODE, "0"), 1},  // the open reset shows no mode
          {DriveLine("get", IDC_ZAEHLER_RESET_HEADING), 0, "\nCONTAT. RIMETTERE:\n"},
          {kSave}},
         0,
         kZaehlerImpulse,
         10,
         0,
         4000,
         "settext§3021§Ingresso 1 (inv.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetReceived();
        std::vector<Step> steps = {{DriveLine("pick", IDC_BEZ_NAME, "1")}};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        const testsupport::ProgramResult result = Param("Z\xE4hler$2", "3000", steps);
        EXPECT_EQ(result.exitCode, 0);
        ASSERT_EQ(result.boxes.size(), c.boxes) << testsupport::JoinLines(result.boxes);
        for (const std::string& box : result.boxes)
            EXPECT_EQ(box, refused);

        const ZaehlerParam r = Stored<ZaehlerParam>(3000, &CParaDaten::GetZaehler);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.divisor, c.divisor);
        EXPECT_EQ(r.position, c.position);
        EXPECT_EQ(r.minutes, c.minutes);
        EXPECT_EQ(r.inputs[0].kind, QuellArt{1});
        EXPECT_EQ(r.inputs[0].number, 3);

        // The refused saves sent nothing: one save's lines.
        const std::vector<std::string> expected = {
            "settext§3002§  CONTATORE  ", "settext§3011§ABL Contatore",    c.input1Label,
            "settext§3031§Ingresso 2",    "settext§3081§Azzeram. contat.", "setfilenotuptodate",
        };
        EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    }
}

// Stored minutes beyond 59 in hours mode are shown as stored, not changed by the read; the save refuses them until
// the person corrects them.
TEST_F(LogicFormRunTest, CounterShowsStoredMinutesOutOfRangeAndRefusesToSaveThem)
{
    ASSERT_TRUE(WithParameterFile(m_home, "para/para.par", true, [](CParaDaten& para) {
        const BYTE slot = para.FindFuncSlot(CParaDaten::kWorkFile, 3000);
        ASSERT_NE(slot, 0);
        ZaehlerParam r;
        ASSERT_TRUE(para.GetZaehler(CParaDaten::kWorkFile, slot, r, false));
        r.mode = kZaehlerStunden;
        r.position = 1234;
        r.minutes = 75;
        ASSERT_TRUE(para.SetZaehler(CParaDaten::kWorkFile, slot, r));
    }));
    const testsupport::ProgramResult result = Param("Z\xE4hler$2", "3000",
                                                    {
                                                        {DriveLine("get", IDC_PROFIL_STEP62), 0, "1234\n"},
                                                        {DriveLine("get", IDC_PROFIL_STEP30_UNIT), 0, "75\n"},
                                                        {"answer OK"},
                                                        {kSave},
                                                        {DriveLine("get", IDC_PROFIL_STEP30_UNIT), 0, "75\n"},
                                                        {DriveLine("type", IDC_PROFIL_STEP30_UNIT, "30")},
                                                        {kSave},
                                                    });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.boxes, std::vector<std::string>{testsupport::BoxLine(messages::kZaehlerPositionInvalid)});
    const ZaehlerParam r = Stored<ZaehlerParam>(3000, &CParaDaten::GetZaehler);
    EXPECT_EQ(r.position, 1234u);
    EXPECT_EQ(r.minutes, 30);
}

// ---- Function control ----

// The limit list edits the fixed limit of value a while value b is open, and the difference limit once it is wired.
TEST_F(LogicFormRunTest, FunctionControlLimitFollowsTheWiringOfValueB)
{
    const struct {
        const char* name;
        const char* id;
        int objectId;
        std::vector<Step> steps;
        BYTE valueBKind, valueBNumber, differenceLimit;
    } cases[] = {
        {"Funktionskontrolle$3",
         "4000",
         4000,
         {{DriveLine("get", IDC_FUNCKTRL_LIMIT_LABEL), 0, "      CVa >\n"},
          {DriveLine("get", IDC_FUNCKTRL_LIMIT_UNIT), 0, kDegrees},
          {DriveLine("pick", IDC_FUNCKTRL_LIMIT, "200")},
          {DriveLine("get", IDC_FUNCKTRL_LIMIT), 0, "200\n"},
          {DriveLine("pick", IDC_FUNCKTRL_LIMIT, "201"), 1},
          {kShowVarIn},
          {DriveLine("get", IDC_VALUE_B_KIND), 0, "Utente\n"},
          {DriveLine("pick", IDC_RELEASE_MODE, "0")},  // the open release: OFF
          {kShowVarOut},
          {DriveLine("get", IDC_FUNCKTRL_VALUE_BOX7), 0, "1\n"},  // the value error drives output 7
          {DriveLine("get", IDC_FUNCKTRL_DIFFERENCE_BOX8), 0, "0\n"},
          {DriveLine("caption", IDC_FUNCKTRL_VALUE_BOX15), 0, "U 15 (=analog)\n"},
          {"--wait 200 get 1413", 2}},  // no box for output 16
         0,
         200,
         50},
        {"Funktionskontrolle$4",
         "4100",
         4100,
         {{DriveLine("get", IDC_FUNCKTRL_LIMIT_LABEL), 0, "CVa - CVb >\n"},
          {DriveLine("get", IDC_FUNCKTRL_LIMIT_UNIT), 0, "K\n"},
          {DriveLine("pick", IDC_FUNCKTRL_LIMIT, "99")},
          {DriveLine("pick", IDC_FUNCKTRL_LIMIT, "100"), 1},
          {kShowVarIn},
          {DriveLine("get", IDC_VALUE_B_NUMBER), 0, "6:\n"},
          {DriveLine("pick", IDC_RELEASE_MODE, "0")}},
         1,
         6,
         99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetReceived();
        std::vector<Step> steps = {{DriveLine("pick", IDC_BEZ_NAME, "1")},
                                   {DriveLine("pick", IDC_FUNCKTRL_DURATION, "119")},
                                   {DriveLine("pick", IDC_FUNCKTRL_STORE_ERROR, "1")}};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        steps.push_back({kSave});
        const testsupport::ProgramResult result = Param(c.name, c.id, steps);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);

        const FuncKontrolleParam r = Stored<FuncKontrolleParam>(c.objectId, &CParaDaten::GetFuncKontrolle);
        EXPECT_EQ(r.errorDelay, 120);
        EXPECT_EQ(r.keepError, 1);
        EXPECT_EQ(r.valueB.kind, QuellArt{c.valueBKind});
        EXPECT_EQ(r.valueB.number, c.valueBNumber);
        EXPECT_EQ(r.differenceLimit, c.differenceLimit);
        EXPECT_EQ(r.differenceRelease.kind, QuellArt{0});
        EXPECT_EQ(r.differenceRelease.number, 0);

        const std::vector<std::string> expected = {
            "settext§" + std::to_string(c.objectId + 2) + "§  CONTR.FUN  ",
            "settext§" + std::to_string(c.objectId + 31) + "§ABL contr. diff. (OFF)",
            "setfilenotuptodate",
        };
        EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    }
}

// ---- Synchronisation ----

// The window kind decides the grid's lists, captions and enabled cells; a pick in a row stores the row's boxes that
// show a selection and keeps the bytes of the columns the kind does not use.
TEST_F(LogicFormRunTest, SynchronisationGridFollowsTheWindowKind)
{
    const testsupport::ProgramResult result =
        Param("Synchronisation$5", "5000",
              {
                  {DriveLine("pick", IDC_BEZ_NAME, "1")},
                  {DriveLine("pick", IDC_SYNC_COUNT, "1")},  // two windows
                  {DriveLine("pick", IDC_SYNC_MODE, "1")},   // time of day
                  {DriveLine("get", IDC_SYNC_FIRST_HEADER), 0, "Ore\n"},
                  {DriveLine("get", 1131), 0, "Min\n"},
                  {DriveLine("pick", IDC_SYNC_FIRST_CELL, "8")},
                  {DriveLine("pick", 1111, "30")},
                  {DriveLine("pick", 1112, "17")},
                  {DriveLine("pick", 1113, "45")},
                  {DriveLine("get", 1113), 0, "  45\n"},
                  {DriveLine("pick", 1118, "1"), 1},  // the third window is not in use
                  {DriveLine("get", 1118), 0, "\n"},
                  {DriveLine("pick", IDC_SYNC_MODE, "3")},  // dates: the minutes are no months and become month 1
                  {DriveLine("get", IDC_SYNC_FIRST_HEADER), 0, "Giorno\n"},
                  {DriveLine("get", 1131), 0, "Mes\n"},
                  {DriveLine("get", IDC_SYNC_FIRST_CELL), 0, "    8\n"},
                  {DriveLine("get", 1111), 0, "    1\n"},
                  {DriveLine("pick", IDC_SYNC_MODE, "2")},  // days of the month: no month column
                  {DriveLine("get", 1111), 0, "\n"},
                  {DriveLine("pick", 1111, "0"), 1},
                  {DriveLine("pick", 1114, "4")},  // window 2 starts on day 5
                  {DriveLine("pick", IDC_SYNC_REPETITION, "1")},
                  {DriveLine("get", IDC_SYNC_REPETITION), 0, "unico\n"},
                  {DriveLine("get", 1114), 0, "    5\n"},  // the repetition rebuilt the lists and kept the selections
                  {kShowVarIn},
                  {DriveLine("get", IDC_RELEASE_HEADING), 0, "\nRILASCIO SINCR.:\n"},
                  {DriveLine("pick", IDC_RELEASE_MODE, "0")},
                  {kShowVarOut},
                  {DriveLine("get", IDC_OUTPUT_BOX8), 0, "1\n"},  // the status drives output 8
                  {kSave},
              });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);

    const SyncParam r = Stored<SyncParam>(5000, &CParaDaten::GetSync);
    EXPECT_EQ(r.windowCount, 2);
    EXPECT_EQ(r.mode, kSyncMonat);
    EXPECT_EQ(r.once, 1);
    const BYTE expectedWindows[2][4] = {{8, 1, 17, 1}, {5, 1, 1, 1}};
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(r.windows[w].startMajor, expectedWindows[w][0]);
        EXPECT_EQ(r.windows[w].startMinor, expectedWindows[w][1]);
        EXPECT_EQ(r.windows[w].endMajor, expectedWindows[w][2]);
        EXPECT_EQ(r.windows[w].endMinor, expectedWindows[w][3]);
    }
    EXPECT_EQ(r.release.number, 0);
    EXPECT_EQ(r.outputs[7], 1);

    const std::vector<std::string> expected = {
        "settext§5002§  SINC.  ",
        "settext§5011§ABL Sincronizz. (OFF)",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
}

// ---- Time switch ----

// The time programs' dialog edits the record's programs: OK takes its choices (the setpoint then counts), Cancel
// none; either way the form shows the record again. The durations count with the blocking input connected.
TEST_F(LogicFormRunTest, TimeSwitchTakesTheTimeProgramsOnOkOnly)
{
    const struct {
        const char* ending;
        bool ok;
    } cases[] = {{"click 2", false}, {"click 1", true}};  // in order, on one set
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        ForgetReceived();
        std::vector<Step> steps = {
            {DriveLine("pick", IDC_BEZ_NAME, "1")},
            {DriveLine("get", IDC_SCHALTUHR_SETPOINT), 0,
             "\n"},  // the windows carry no setpoint: the setpoint does not count
            {DriveLine("pick", IDC_SCHALTUHR_SETPOINT, "40"), 1},
            {DriveLine("pick", IDC_SCHALTUHR_MIN_DAYS, "3")},
            {DriveLine("pick", IDC_SCHALTUHR_MIN_TIME, "157")},
            {DriveLine("get", IDC_SCHALTUHR_MIN_TIME_UNIT), 0, "Ore\n"},
            {DriveLine("get", IDC_SCHALTUHR_MIN_TIME), 0, "   1.0\n"},
            {DriveLine("pick", IDC_SCHALTUHR_BLOCK_TIME, "99")},  // 6.0 minutes, with two blanks after it
            {DriveLine("get", IDC_SCHALTUHR_BLOCK_TIME), 0, "   6.0  \n"},
            {DriveLine("get", IDC_SCHALTUHR_BLOCK_TIME_UNIT), 0, "Min\n"},
            {DriveLine("pick", IDC_SCHALTUHR_BLOCK_TIME, "90")},
            {DriveLine("get", IDC_SCHALTUHR_BLOCK_TIME_UNIT), 0, "Sec\n"},
            {DriveLine("get", IDC_SCHALTUHR_BLOCK_TIME), 0, " 90\n"},
            {DriveLine("click", IDC_ZEITPROGRAMM)},
            {"--window 159 " + DriveLine("pick", IDC_ZP_SETPOINTS, "1")},
            {"--window 159 " + DriveLine("pick", IDC_ZP_PROGRAMS, "2")},
            {std::string("--window 159 ") + c.ending},
        };
        if (c.ok)
            steps.push_back({DriveLine("pick", IDC_SCHALTUHR_SETPOINT, "40")});
        else
            steps.push_back({DriveLine("pick", IDC_SCHALTUHR_SETPOINT, "40"), 1});
        steps.insert(steps.end(),
                     {{kShowVarIn},
                      {DriveLine("get", IDC_SCHALTUHR_BLOCKING_KIND), 0, "Entrata\n"},
                      {DriveLine("get", IDC_SCHALTUHR_BLOCKING_NUMBER), 0, "7:\n"},
                      {DriveLine("pick", IDC_SCHALTUHR_BLOCKING_MODE, "1")},
                      {DriveLine("pick", IDC_RELEASE_MODE, "0")},
                      {kShowVarOut},
                      {DriveLine("get", IDC_OUTPUT_BOX9), 0, "1\n"},  // the status drives output 9
                      {kSave}});
        const testsupport::ProgramResult result = Param("Schaltuhr$6", "6000", steps);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);

        const SchaltuhrParam r = Stored<SchaltuhrParam>(6000, &CParaDaten::GetSchaltuhr);
        EXPECT_EQ(r.windowSetpoints, c.ok ? 1 : 0);
        EXPECT_EQ(r.programsInUse, c.ok ? 3 : 1);
        EXPECT_EQ(r.nominalValue, c.ok ? 40 : 5);
        EXPECT_EQ(r.blockMinDays, 3);
        EXPECT_EQ(r.blockMinTime, 157);
        EXPECT_EQ(r.blockTime, 90);
        EXPECT_EQ(r.blocking.kind, QuellArt{1});
        EXPECT_EQ(r.blocking.inverted, 1);
        EXPECT_EQ(r.release.number, 0);
        EXPECT_EQ(r.outputs[8], 1);

        const std::vector<std::string> expected = {
            "settext§6002§  ORA  ",
            "settext§6011§ABL Interr. or. (OFF)",
            "settext§6021§Ingr.Bloc. crit. (inv.)",
            "setfilenotuptodate",
        };
        EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    }
}

// ---- Maintenance ----

// The participants chosen on the input-variable form show on the parameter form's next activation and label the
// participant pins on save; those beyond the count stay in the record and are labelled as none.
TEST_F(LogicFormRunTest, MaintenanceParticipantsShowAndLabelTheirPins)
{
    const testsupport::ProgramResult result =
        Param("Wartungsfunktion$9", "8000",
              {
                  {DriveLine("pick", IDC_BEZ_NAME, "2")},
                  {DriveLine("pick", IDC_WARTUNG_RUN_TIME, "45")},
                  {DriveLine("pick", IDC_WARTUNG_POWER, "0")},                         // 20 percent
                  {DriveLine("get", IDC_WARTUNG_PARTICIPANT1), 0, "- - - - - - -\n"},  // two participants, none chosen
                  {DriveLine("get", IDC_WARTUNG_PARTICIPANT3), 0, "\n"},
                  {kShowVarIn},
                  {DriveLine("items", IDC_WARTUNG_PARTICIPANT1), 0, "- - - - - - -\n------------\n------------\n"},
                  {DriveLine("pick", IDC_WARTUNG_COUNT, "3")},  // four participants
                  {DriveLine("pick", IDC_WARTUNG_PARTICIPANT1, "2")},
                  {DriveLine("pick", IDC_WARTUNG_PARTICIPANT2, "1")},
                  {DriveLine("pick", IDC_WARTUNG_PARTICIPANT4, "2")},
                  {DriveLine("pick", IDC_WARTUNG_COUNT, "2")},  // three: the fourth stays in the record, hidden
                  {DriveLine("pick", IDC_WARTUNG_PARTICIPANT4, "0"), 1},
                  {DriveLine("pick", IDC_RELEASE_MODE, "1")},  // the connected switch inverted
                  {kShowParam},
                  {DriveLine("get", IDC_WARTUNG_PARTICIPANT1), 0, "------------\n"},
                  {DriveLine("get", IDC_WARTUNG_PARTICIPANT3), 0, "- - - - - - -\n"},
                  {DriveLine("get", IDC_WARTUNG_PARTICIPANT4), 0, "\n"},
                  {kShowVarOut},
                  {DriveLine("get", IDC_OUTPUT_BOX14), 0, "0\n"},
                  {DriveLine("get", IDC_OUTPUT_BOX10), 0, "1\n"},       // the burner demand drives output 10
                  {DriveLine("get", IDC_SPEED_OUTPUT_BOX2), 0, "1\n"},  // the burner power drives speed output 2
                  {DriveLine("get", IDC_SPEED_OUTPUT_BOX6), 0, "0\n"},
                  {kSave},
              });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);

    const WartungsfuncParam r = Stored<WartungsfuncParam>(8000, &CParaDaten::GetWartungsfunc);
    EXPECT_EQ(r.runTime, 45);
    EXPECT_EQ(r.burnerPower, 20);
    EXPECT_EQ(r.circuitCount, 3);
    const BYTE circuits[5] = {9, 8, 0, 9, 0};  // function number + 1 of the second and first controller
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r.circuits[k], circuits[k]) << k;
    EXPECT_EQ(r.externalSwitch.inverted, 1);

    const std::vector<std::string> expected = {
        "settext§8002§  MANUTENZ.  ",
        "settext§8011§Commutatore est. (inv.)",
        "settext§8021§- - - - - - -",
        "settext§8022§- - - - - - -",
        "settext§8023§- - - - - - - - - - - - - - - -",
        "settext§8024§- - - - - - - - - - - - - - - -",
        "settext§8025§- - - - - - - - - - - - - - - -",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
}

// ---- Profile ----

// The steps in use are edited in the unit's scale; a unit change brings the values into its range; steps beyond the
// number in use keep their values.
TEST_F(LogicFormRunTest, ProfileStepsFollowTheirNumberAndUnit)
{
    const testsupport::ProgramResult result =
        Param("Profilfunktion$10", "9000",
              {
                  {DriveLine("pick", IDC_BEZ_NAME, "1")},
                  {DriveLine("get", IDC_PROFIL_STEP_COUNT), 0,
                   "    2\n"},  // a new function: two steps of temperatures, both off
                  {DriveLine("get", IDC_PROFIL_STEP1), 0, "  OFF\n"},
                  {DriveLine("get", IDC_PROFIL_OFF_VALUE), 0, "     0.0\n"},
                  {DriveLine("get", IDC_PROFIL_CLOCK), 0, "  60\n"},
                  {DriveLine("get", IDC_PROFIL_CLOCK_UNIT), 0, "Sec\n"},
                  {DriveLine("pick", IDC_PROFIL_STEP_COUNT, "4")},  // six steps
                  {DriveLine("pick", IDC_PROFIL_STEP1, "30")},
                  {DriveLine("pick", IDC_PROFIL_STEP2, "250")},
                  {DriveLine("get", IDC_PROFIL_STEP2), 0, " 125.0\n"},
                  {DriveLine("get", IDC_PROFIL_STEP1_UNIT), 0, kDegrees},  // step 1's unit; step 3 is off and has none
                  {DriveLine("get", IDC_PROFIL_STEP3_UNIT), 0, "\n"},
                  {DriveLine("pick", IDC_PROFIL_STEP3, "3")},
                  {DriveLine("pick", IDC_PROFIL_STEP_COUNT, "0")},  // two steps: step 3 keeps its value
                  {DriveLine("pick", IDC_PROFIL_STEP3, "4"), 1},
                  {DriveLine("get", IDC_PROFIL_STEP3), 0, "\n"},
                  {DriveLine("pick", IDC_PROFIL_UNIT, "0")},  // no dimension: 125 deg C is out of range and becomes 50
                  {DriveLine("get", IDC_PROFIL_STEP1), 0, "    30\n"},
                  {DriveLine("get", IDC_PROFIL_STEP2), 0, "    50\n"},
                  {DriveLine("get", IDC_PROFIL_STEP1_UNIT), 0, "\n"},
                  {DriveLine("pick", IDC_PROFIL_STEP_COUNT, "1")},  // three steps: step 3 shows its value again
                  {DriveLine("get", IDC_PROFIL_STEP3), 0, "      3\n"},
                  {DriveLine("pick", IDC_PROFIL_CLOCK, "156")},  // the internal clock: 1.0 hours
                  {DriveLine("get", IDC_PROFIL_CLOCK_UNIT), 0, "Ore\n"},
                  {DriveLine("pick", IDC_PROFIL_OFF_VALUE, "7")},
                  {DriveLine("pick", IDC_PROFIL_CYCLIC, "1")},
                  {kShowVarIn},
                  {DriveLine("get", IDC_PROFIL_START_KIND), 0, "Entrata\n"},
                  {DriveLine("pick", IDC_PROFIL_START_MODE, "1")},    // the connected start inverted
                  {DriveLine("pick", IDC_PROFIL_STOP_MODE, "1"), 1},  // the open stop shows no mode
                  {DriveLine("pick", IDC_RELEASE_MODE, "0")},
                  {kShowVarOut},
                  {DriveLine("get", IDC_OUTPUT_BOX11), 0, "1\n"},  // the status drives output 11
                  {kSave},
              });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);

    const ProfilfuncParam r = Stored<ProfilfuncParam>(9000, &CParaDaten::GetProfilfunc);
    EXPECT_EQ(r.stepCount, 3);
    EXPECT_EQ(r.unit, Einheit::Ohne);
    EXPECT_EQ(r.repeat, 1);
    EXPECT_EQ(r.clock.kind, QuellArt{0});
    EXPECT_EQ(r.clock.number, 157);
    EXPECT_EQ(r.offValue.number, 7);
    const BYTE steps[4] = {30, 50, 3, 0};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(r.steps[n], steps[n]) << n;
    EXPECT_EQ(r.start.kind, QuellArt{1});
    EXPECT_EQ(r.start.inverted, 1);
    EXPECT_EQ(r.release.number, 0);

    const std::vector<std::string> expected = {
        "settext§9002§  PROFILO  ",  "settext§9011§ABL Profilo (OFF)", "settext§9031§Start Profilo (inv.)",
        "settext§9041§Stop Profilo", "settext§9051§Reset Profilo",     "settext§9061§Cadenza Profilo",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
}

// ---- Analog function ----

// The variables in use follow the check boxes and the connected inputs; fixed values and offsets are stored in the
// unit's scale, and a list without selection (a variable not in use) keeps its byte.
TEST_F(LogicFormRunTest, AnalogFunctionStoresValuesAndOffsetsInTheUnitsScale)
{
    const AnalogfuncParam before = Stored<AnalogfuncParam>(9500, &CParaDaten::GetAnalogfunc);
    const testsupport::ProgramResult result = Param(
        "Analogfunktion$11", "9500",
        {
            {DriveLine("pick", IDC_BEZ_NAME, "2")},
            {DriveLine("get", IDC_ANALOG_UNIT), 0, "Temperat.\n"},
            {DriveLine("get", IDC_ANALOG_VARIABLE1), 0, "\n"},  // variable 1 is connected: no fixed value
            {DriveLine("pick", IDC_ANALOG_VARIABLE1, "3"), 1},
            {DriveLine("click", IDC_ANALOG_VARIABLE4_CHECK),
             1},  // variable 4 is connected: in use whatever the box says
            {DriveLine("get", IDC_ANALOG_VARIABLE4_CHECK), 0, "1\n"},
            {DriveLine("click", IDC_ANALOG_VARIABLE6_CHECK)},  // six in use, then four
            {DriveLine("get", IDC_ANALOG_VARIABLE6), 0, "     0\n"},
            {DriveLine("click", IDC_ANALOG_VARIABLE5_CHECK)},
            {DriveLine("get", IDC_ANALOG_VARIABLE5_CHECK), 0, "0\n"},
            {DriveLine("get", IDC_ANALOG_VARIABLE6), 0, "\n"},
            {DriveLine("pick", IDC_ANALOG_VARIABLE2, "0")},  // variable 2: -50 deg C
            {DriveLine("get", IDC_ANALOG_VARIABLE2), 0, " - 50\n"},
            {DriveLine("pick", IDC_ANALOG_UNIT, "0")},  // no dimension: the same byte is -50
            {DriveLine("get", IDC_ANALOG_VARIABLE2), 0, " -  50\n"},
            {DriveLine("get", IDC_ANALOG_VARIABLE1_UNIT), 0, "\n"},
            {DriveLine("get", IDC_ANALOG_FILTER), 0, "\n"},  // the filter time counts only for "FILTRO"
            {DriveLine("pick", IDC_ANALOG_FUNCTION, "5")},
            {DriveLine("pick", IDC_ANALOG_FILTER, "157")},
            {DriveLine("get", IDC_ANALOG_FILTER_UNIT), 0, "Ore\n"},
            {DriveLine("get", IDC_ANALOG_FILTER), 0, "    1.0\n"},
            {DriveLine("pick", IDC_ANALOG_RESULT, "250")},
            {DriveLine("pick", IDC_ANALOG_VARIABLE3, "130")},  // variable 3: 5; variables 5 and 6 keep their bytes
            {kShowVarIn},
            {DriveLine("get", IDC_ANALOG_DATA1_OFFSET_LABEL), 0, "Offset:\n"},
            {DriveLine("pick", IDC_ANALOG_DATA1_OFFSET, "0")},           // variable 1's offset: -125
            {DriveLine("get", IDC_ANALOG_DATA2_OFFSET_LABEL), 0, "\n"},  // variable 2 is open: no offset
            {DriveLine("get", IDC_DATA5_VARIABLE), 0, "non usato\n"},    // variable 5 is open and not in use
            {DriveLine("get", IDC_DATA4_VARIABLE), 0, "------------\n"},
            {DriveLine("pick", IDC_RELEASE_MODE, "0")},
            {kShowVarOut},
            {DriveLine("get", IDC_OUTPUT_BOX1), 0, "1\n"},  // the result drives output 1
            {DriveLine("get", IDC_OUTPUT_BOX6), 0, "0\n"},
            {kSave},
        });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);

    const AnalogfuncParam r = Stored<AnalogfuncParam>(9500, &CParaDaten::GetAnalogfunc);
    EXPECT_EQ(r.unit, Einheit::Ohne);
    EXPECT_EQ(r.function, kAnalogFilter);
    EXPECT_EQ(r.filterTime, 157);
    EXPECT_EQ(r.variableCount, 4);
    EXPECT_EQ(r.offResult.number, 250);
    EXPECT_EQ(r.variables[0].offset, static_cast<BYTE>(-125));
    EXPECT_EQ(r.variables[1].number, 206);
    EXPECT_EQ(r.variables[2].number, 5);
    EXPECT_EQ(r.variables[4].number, before.variables[4].number);
    EXPECT_EQ(r.variables[5].number, before.variables[5].number);

    const std::vector<std::string> expected = {
        "settext§9502§  MIN  ",
        "settext§9511§ABL funz. anal. (OFF)",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
}

}  // namespace
