// The plant forms in the real program: "open" a small drawing, then "param" on an input or sensor-status object,
// change the form as a person through wnddrive and end it each of the three ways (save, assign, save-assign) or
// cancel; the parameter files (working copy and committed set), the numbers the drawing objects carry and the
// lines the drawing-tool stand-in received are compared with what the ends must produce.
#include "FormRunFixture.h"

#include "resources/PlantIds.h"
#include "resources/ProductionIds.h"
#include "store/AntiblockierschutzParam.h"
#include "store/AusgangParam.h"
#include "store/CParaDaten.h"
#include "store/EingangParam.h"
#include "store/NetzEingang.h"
#include "store/NetzwerkParam.h"
#include "store/Sendebedingungen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

// An end is driven as a command id, so this becomes the word "command" and the number of the id. A
// successful assign leaves the form open, which is why the assign runs below still finish with
// kTerminate; a save or a save-assign closes the form itself when it succeeds.
const std::string kAssign = "command " + std::to_string(ID_ASSIGN_EINGANG);
const std::string kSaveAssign = "command " + std::to_string(ID_SAVE_ASSIGN_EINGANG);

// Base of the fixtures in this file, so the input, output, network and signal tests work on the
// same plant.xml drawing. Lines to the drawing tool name a text by the object's id plus an offset:
// for inputs, outputs and sensor status, +2 is the designation and +3 the number, so object 100 is
// relabelled through 102 and 103.
class PlantFormRunTest : public FormRunFixture {
protected:
    PlantFormRunTest() : FormRunFixture(FORMS_DATA "/plant.xml") {}

    // The kind carries the object's current number after the "$" and the id is that of the drawing
    // object, so "Eingang$1" with "100" opens input 1 as object 100 shows it. The callback borrows
    // the steps by reference, which holds because the parameter outlives the call that runs them.
    // In a step, the second value 1 marks one that must be refused, and the third is the text it
    // must print.
    ProgramResult RunForm(const char* kind, const char* id, std::vector<Step> steps)
    {
        return m_home.RunWindowCommand(Command("param", kind, id), [&] { Drive(steps); });
    }
    // Input n as the parameter file (relative path) holds it; type 0 when it cannot be read.
    EingangParam Input(const std::string& file, BYTE n) const
    {
        // EXPECT is used here rather than ASSERT because a function that returns a value cannot
        // contain a fatal assertion. After a failed read the default record is returned and the
        // caller's comparisons go on.
        EingangParam input;
        // The path selects which file is opened; the record is then read through kWorkFile in
        // either case, also for the committed set.
        EXPECT_TRUE(
            Read([&](CParaDaten& para) { EXPECT_TRUE(para.GetEingang(CParaDaten::kWorkFile, n, input)); }, file));
        return input;
    }
};

// An end is judged by which of these two files it changed. Switching to another input or output
// writes the working copy during the run, while the committed set must stay as it was until a save
// or an assign.
constexpr char kCommitted[] = "para/para.par";
constexpr char kWorkingCopy[] = "para/morv9274.par";

// Input 1 (the object's own) becomes a flow switch "Flussostato3"; switching to input 16 writes it into the working
// copy, and input 16 becomes a wind-speed impulse input with quotient 0.10 Hz.
const std::vector<Step> kTwoInputs = {
    {DriveLine("get", IDC_EINGANG_NR), 0, "Ingresso 1\n"},
    {DriveLine("click", IDC_EINGANG_TYP_IMPULS), 1},  // impulses only on inputs 15 and 16
    {DriveLine("click", IDC_EINGANG_TYP_DIGITAL)},
    {DriveLine("get", IDC_BEZ_ZIFFER), 0, "\n"},  // no designation yet: no digit
    {DriveLine("pick", IDC_BEZ_NAME, "2")},
    {DriveLine("pick", IDC_BEZ_ZIFFER, "3")},
    {DriveLine("get", IDC_BEZ_NAME), 0, "Flussostato\n"},
    {DriveLine("click", IDC_EINGANG_BEZGRUPPE_EIGENE)},  // the user group of the two-group layout
    {DriveLine("get", IDC_BEZ_NAME), 0, "------------\n"},
    {DriveLine("click", IDC_EINGANG_BEZGRUPPE)},
    {DriveLine("pick", IDC_BEZ_NAME, "2")},
    {DriveLine("pick", IDC_BEZ_ZIFFER, "3")},
    {DriveLine("pick", IDC_EINGANG_NR, "16")},
    {DriveLine("click", IDC_EINGANG_TYP_IMPULS)},
    {DriveLine("get", IDC_EINGANG_KORR_LABEL), 0, "QUOZ.:\n"},
    {DriveLine("get", IDC_EINGANG_KORR_UNIT), 0, "l/imp\n"},
    {DriveLine("get", IDC_EINGANG_KORR), 0, "  0.5\n"},  // a new flow input: quotient 1
    {DriveLine("click", IDC_EINGANG_GROESSE_WIND)},
    {DriveLine("get", IDC_EINGANG_KORR_UNIT), 0, "Hz\n"},
    {DriveLine("get", IDC_EINGANG_KORR), 0, " 0.05\n"},
    {DriveLine("pick", IDC_EINGANG_KORR, "9")},
    {DriveLine("get", IDC_EINGANG_KORR), 0, " 0.10\n"},
};

// Two inputs are edited in one run: input 1 reaches the working copy when the form switches to 16,
// and input 16 is still in the form when the save comes. The save therefore has to write the shown
// input first and then commit, or the second edit would be lost.
TEST_F(PlantFormRunTest, InputSaveCommitsEveryEditedInputAndRelabelsTheInputObjects)
{
    std::vector<Step> steps = kTwoInputs;
    steps.push_back({kSave});
    const ProgramResult result = RunForm("Eingang$1", "100", steps);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);
    // Whole files are compared, not just the two edited records, so a commit that carried over
    // single entries and left another difference between the files would fail here.
    EXPECT_EQ(m_home.ReadFile(kCommitted), m_home.ReadFile(kWorkingCopy));  // committed whole

    for (const char* file : {kCommitted, kWorkingCopy}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(m_home.Exists(file));
        // Name and digit are stored apart, as list position 2 and digit 3, and are joined without
        // a space for the drawing: "Flussostato" and 3 give "Flussostato3".
        const EingangParam first = Input(file, 1);
        EXPECT_EQ(first.type, EingangTyp::Digital);
        EXPECT_EQ(first.group, 0);
        EXPECT_EQ(first.index, 2);
        EXPECT_EQ(first.digit, 3);
        const EingangParam last = Input(file, 16);
        EXPECT_EQ(last.type, EingangTyp::Impuls);
        EXPECT_EQ(last.quantity, EingangGroesse::Wind);
        // The quotient is held in hundredths: list position 9 showed 0.10 Hz and is stored as 10,
        // one more than the position.
        EXPECT_EQ(last.factor, 10);
    }
    // The save refreshes the input objects' texts; the object keeps its number, so no number text is sent.
    const std::vector<std::string> lines = Received();
    // Fatal on purpose, because front() and back() of an empty vector are undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "settext§102§Flussostato3") << testsupport::JoinLines(lines);
    EXPECT_EQ(lines.back(), "setfilenotuptodate");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("settext§103§"), std::string::npos) << line;
}

// The scale group is the voltage, current and resistance signals' only: for every other input it would show empty
// lists with units, so it is not shown at all, and it comes back with the signal.
TEST_F(PlantFormRunTest, InputScaleStandsOnlyBesideASignal)
{
    // Hidden controls are proved with "where", which must be refused for a control that is not
    // shown. Choosing analog alone is not enough to bring the scale back, since a new analog input
    // starts as a temperature; it appears once the voltage is chosen, with V as its unit. The run
    // ends by cancelling, so the exit code and the steps themselves are the whole check.
    EXPECT_EQ(RunForm("Eingang$1", "100",
                      {
                          {DriveLine("click", IDC_EINGANG_TYP_DIGITAL)},  // digital
                          {DriveLine("where", IDC_EINGANG_SKALA_GROUP), 1},
                          {DriveLine("where", IDC_EINGANG_SIGNAL_LOW), 1},
                          {DriveLine("where", IDC_EINGANG_SIGNAL_LOW_UNIT), 1},
                          {DriveLine("where", IDC_EINGANG_PROZESS_HIGH), 1},
                          {DriveLine("click", IDC_EINGANG_TYP_ANALOG)},  // analog, a temperature
                          {DriveLine("where", IDC_EINGANG_SIGNAL_LOW), 1},
                          {DriveLine("click", IDC_EINGANG_GROESSE_SPANNUNG)},  // a voltage
                          {DriveLine("where", IDC_EINGANG_SKALA_GROUP)},
                          {DriveLine("where", IDC_EINGANG_SIGNAL_LOW)},
                          {DriveLine("get", IDC_EINGANG_SIGNAL_LOW_UNIT), 0, "V\n"},
                          {DriveLine("where", IDC_EINGANG_SIGNAL_LOW_UNIT)},
                          {DriveLine("where", IDC_EINGANG_PROZESS_HIGH)},
                          {kTerminate},
                      })
                  .exitCode,
              0);
}

// The edits include the switch from input 1 to input 16, which writes the working copy even though
// the run is cancelled later. For that reason the committed set alone is compared with its earlier
// content.
TEST_F(PlantFormRunTest, InputCancelAfterEditsWritesAndSendsNothing)
{
    const std::string before = m_home.ReadFile(kCommitted);
    std::vector<Step> steps = kTwoInputs;
    steps.push_back({kTerminate});
    EXPECT_EQ(RunForm("Eingang$1", "100", steps).exitCode, 0);
    EXPECT_EQ(m_home.ReadFile(kCommitted), before);
    EXPECT_TRUE(Received().empty()) << testsupport::JoinLines(Received());
}

// An assign covers the one input shown and the one object the form was opened for. It has to reach
// the committed set at once, because the cancel that follows must not take it back, while the
// click on digital made after it must not reach either file.
TEST_F(PlantFormRunTest, InputAssignWritesBothFilesAndTheObjectAndSurvivesCancel)
{
    // Input 5 onto the object of input 2, as a Pt 1000 temperature sensor "T.Sol.-RIT2" corrected by -12.7 K.
    const ProgramResult result =
        RunForm("Eingang$2", "110",
                {
                    {DriveLine("get", IDC_EINGANG_NR), 0, "Ingresso 2\n"},
                    {DriveLine("pick", IDC_EINGANG_NR, "5")},
                    {DriveLine("click", IDC_EINGANG_TYP_ANALOG)},
                    {DriveLine("get", IDC_EINGANG_SONDE_PT1000), 0, "1\n"},  // a new temperature input: Pt 1000
                    {DriveLine("click", IDC_EINGANG_SONDE_RAS)},             // RAS
                    {DriveLine("pick", IDC_BEZ_NAME, "3")},
                    {DriveLine("pick", IDC_BEZ_ZIFFER, "2")},
                    {DriveLine("pick", IDC_EINGANG_KORR, "0")},
                    {DriveLine("get", IDC_EINGANG_KORR), 0, " - 85\n"},
                    {DriveLine("pick", IDC_EINGANG_KORR, "242")},
                    {DriveLine("get", IDC_EINGANG_KORR), 0, "   25\n"},
                    {DriveLine("pick", IDC_EINGANG_KORR, "132")},
                    {DriveLine("get", IDC_EINGANG_KORR), 0, "   0.5\n"},
                    {DriveLine("pick", IDC_EINGANG_KORR, "0")},
                    {DriveLine("pick", IDC_EINGANG_MITTEL, "25")},
                    {kAssign},
                    {DriveLine("click", IDC_EINGANG_TYP_DIGITAL)},  // edits after the assign are lost with the cancel
                    {kTerminate},
                });
    EXPECT_EQ(result.exitCode, 0);
    // The number goes out before the designation, and the list is compared whole: unlike a save,
    // an assign relabels no other input object. Object 110 was input 2 and now shows 5.
    const std::vector<std::string> expected = {
        "settext§113§5",
        "settext§112§T.Sol.-RIT2",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    for (const char* file : {kCommitted, kWorkingCopy}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(m_home.Exists(file));
        // Read from both files, since an assign that wrote just the working copy would be lost
        // with the next cancel, and one that wrote just the committed set would leave the two
        // files apart.
        const EingangParam input = Input(file, 5);
        EXPECT_EQ(input.type, EingangTyp::Analog);
        EXPECT_EQ(input.quantity, EingangGroesse::Temperatur);
        // RAS, the sensor clicked last, is stored as 3.
        EXPECT_EQ(input.sensorType, 3);
        EXPECT_EQ(input.group, 0);
        EXPECT_EQ(input.index, 3);
        EXPECT_EQ(input.digit, 2);
        // The byte holds a signed value: -127 has the same bits as 129 unsigned, so without the
        // cast the comparison could see 129. It comes from list position 0. The list's texts are
        // not evenly spaced, as position 0 reads "- 85", 132 reads 0.5 and 242 reads 25, so the
        // stored number cannot be read off the text.
        EXPECT_EQ(static_cast<signed char>(input.correction), -127);
        EXPECT_EQ(input.averaging, 25);
    }
}

// Save-assign joins both ends: the shown input is stored and committed, the object takes its
// number, and the other input objects are refreshed as after a save. The form's own object leads
// and is left out of the refresh, or its designation would be sent twice.
TEST_F(PlantFormRunTest, InputSaveAssignSendsTheObjectFirstAndRefreshesTheOthers)
{
    const ProgramResult result = RunForm("Eingang$3", "120",
                                         {
                                             {DriveLine("pick", IDC_EINGANG_NR, "4")},
                                             {DriveLine("click", IDC_EINGANG_TYP_DIGITAL)},
                                             {DriveLine("pick", IDC_BEZ_NAME, "1")},
                                             {kSaveAssign},
                                         });
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Received();
    // Number, designation and the closing line are the least that can arrive; the assertion also
    // guards the indexed accesses below.
    ASSERT_GE(lines.size(), 3u) << testsupport::JoinLines(lines);
    EXPECT_EQ(lines[0], "settext§123§4");
    EXPECT_EQ(lines[1], "settext§122§Imp.Digitale");
    EXPECT_EQ(lines.back(), "setfilenotuptodate");
    // Starts at 2 because the object's own designation stands at index 1; from there on it must
    // not turn up again.
    for (size_t i = 2; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find("settext§122§"), std::string::npos) << lines[i];
    const EingangParam input = Input(kCommitted, 4);
    EXPECT_EQ(input.type, EingangTyp::Digital);
    EXPECT_EQ(input.index, 1);
}

// A working copy or committed set that cannot be written: each end warns, sends nothing and keeps the person in the
// form with the edit; terminating then ends the run.
TEST_F(PlantFormRunTest, InputEndsThatCannotWriteOrCommitWarnSendNothingAndStayInTheForm)
{
    // Each row pairs an end with a file it must write. Save-assign appears twice because it can
    // fail at two points, when writing the working copy and when committing it.
    const struct {
        std::string end;
        const char* locked;  // made read-only once the form is open
    } cases[] = {{kSave, kCommitted}, {kAssign, kWorkingCopy}, {kSaveAssign, kWorkingCopy}, {kSaveAssign, kCommitted}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end + ", read-only " + c.locked);
        ForgetReceived();
        std::string committed;
        std::string working;
        // RunForm is bypassed because the files are read and one is locked between two groups of
        // steps, while the form stays open. The contents are taken after the first group, since
        // switching to input 5 can itself write the working copy and would otherwise look like a
        // change made by the failed end.
        const ProgramResult result = m_home.RunWindowCommand(Command("param", "Eingang$1", "100"), [&] {
            Drive({{DriveLine("pick", IDC_EINGANG_NR, "5")}, {DriveLine("click", IDC_EINGANG_TYP_DIGITAL)}});
            committed = m_home.ReadFile(kCommitted);
            working = m_home.ReadFile(kWorkingCopy);
            // Inside the callback a fatal assertion leaves just the callback, not the test. Mode
            // 0444 holds back an ordinary user; for root the write would still succeed and the
            // expected warning would not come.
            ASSERT_EQ(chmod(m_home.Path(c.locked).c_str(), 0444), 0);
            // Reading the number after the failed end proves that the form is still open on input
            // 5. Only then is the run terminated, which is also why the exit code is 0.
            Drive({{c.end}, {DriveLine("get", IDC_EINGANG_NR), 0, "Ingresso 5\n"}, {kTerminate}});
        });
        // Write access is given back before the checks that can leave the test early and before
        // the next round, which needs both files writable again.
        ASSERT_EQ(chmod(m_home.Path(c.locked).c_str(), 0644), 0);
        EXPECT_EQ(result.exitCode, 0);
        ASSERT_EQ(result.boxes.size(), 1u) << testsupport::JoinLines(result.boxes);
        EXPECT_EQ(result.boxes[0], testsupport::BoxLine(messages::kFunctionSaveFailed));
        EXPECT_TRUE(Received().empty()) << testsupport::JoinLines(Received());
        EXPECT_EQ(m_home.ReadFile(kCommitted), committed);
        // With the committed set locked, the working copy may already have been written when the
        // commit fails, so it is compared only when it was the locked file itself.
        if (std::string(c.locked) == kWorkingCopy) {
            EXPECT_EQ(m_home.ReadFile(kWorkingCopy), working);
        }
    }
}

// Number 17 stands for all inputs together, so there is no single input to edit: type and
// designation refuse the person, and the assign only gives the object its number and a fixed text.
// The committed set must come out unchanged. The wording differs by place, "tutti ingressi" in the
// form and "tutti i sensori" on the drawing.
TEST_F(PlantFormRunTest, SensorStatusOfAllInputsDisablesTheFormAndAssignsTheNumberAlone)
{
    const std::string before = m_home.ReadFile(kCommitted);
    const ProgramResult result = RunForm("Sensorstatus$17", "150",
                                         {
                                             {DriveLine("get", IDC_EINGANG_NR), 0, "tutti ingressi\n"},
                                             {DriveLine("click", IDC_EINGANG_TYP_DIGITAL), 1},
                                             {DriveLine("pick", IDC_BEZ_NAME, "1"), 1},
                                             {kAssign},
                                             {kTerminate},
                                         });
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> expected = {
        "settext§153§17",
        "settext§152§tutti i sensori",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    EXPECT_EQ(m_home.ReadFile(kCommitted), before);
}

}  // namespace

namespace {

// Outputs have command ids of their own for both assigning ends; the plain save is the same kSave
// as for the inputs.
const std::string kAssignAusgang = "command " + std::to_string(ID_ASSIGN_AUSGANG);
const std::string kSaveAssignAusgang = "command " + std::to_string(ID_SAVE_ASSIGN_AUSGANG);

// Derived from the input fixture to share its drawing and RunForm. The two readers below work like
// Input: they take a path, so a test can hold the committed set against the working copy.
class OutputFormRunTest : public PlantFormRunTest {
protected:
    AusgangParam Output(const std::string& file, BYTE n) const
    {
        AusgangParam output;
        // The false opens the file for reading; a test that has to change the file from its
        // callback passes true instead.
        EXPECT_TRUE(testsupport::WithParameterFile(m_home, file, false, [&](CParaDaten& para) {
            EXPECT_TRUE(para.GetAusgang(CParaDaten::kWorkFile, n, output));
        }));
        return output;
    }
    AntiblockierschutzParam Antiseize(const std::string& file) const
    {
        AntiblockierschutzParam record;
        EXPECT_TRUE(testsupport::WithParameterFile(m_home, file, false, [&](CParaDaten& para) {
            EXPECT_TRUE(para.GetAntiblockierschutz(CParaDaten::kWorkFile, record));
        }));
        return record;
    }
};

// Output 5 is stored in the working copy by the switch to 6, and output 6 by the save, so one
// commit has to carry both. The object was opened as output 5 and keeps that number although the
// form ends on 6.
TEST_F(OutputFormRunTest, SaveCommitsBothEditedOutputsAndRelabelsTheOutputObjects)
{
    const ProgramResult result =
        RunForm("Ausgang$5", "510",
                {
                    {DriveLine("get", IDC_AUSGANG_NR), 0, "Uscita 5\n"},
                    {DriveLine("click", IDC_AUSGANG_TYP_DREHZAHL), 1},  // speed control only on outputs 1, 2, 6 and 7
                    {DriveLine("click", IDC_AUSGANG_TYP_SCHALT)},
                    {DriveLine("pick", IDC_BEZ_NAME, "3")},
                    {DriveLine("pick", IDC_BEZ_ZIFFER, "1")},
                    {DriveLine("pick", IDC_AUSGANG_ZEIT1, "90")},
                    {DriveLine("get", IDC_AUSGANG_ZEIT1), 0, "   90\n"},
                    {DriveLine("get", IDC_AUSGANG_ZEIT1_UNIT), 0, "Sec\n"},
                    {DriveLine("pick", IDC_AUSGANG_ZEIT1, "91")},
                    {DriveLine("get", IDC_AUSGANG_ZEIT1), 0, "  2.0\n"},
                    {DriveLine("get", IDC_AUSGANG_ZEIT1_UNIT), 0, "Min\n"},
                    {DriveLine("pick", IDC_AUSGANG_NACHLAUF, "107")},
                    {DriveLine("get", IDC_AUSGANG_NACHLAUF), 0, "   10\n"},
                    {DriveLine("pick", IDC_AUSGANG_NR, "6")},
                    {DriveLine("click", IDC_AUSGANG_TYP_DREHZAHL)},
                    {DriveLine("get", IDC_AUSGANG_MODUS), 0, "1\n"},  // a new speed control: wave packet
                    {DriveLine("click", IDC_AUSGANG_MODUS_PHASE)},
                    {kSave},
                });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);
    EXPECT_EQ(m_home.ReadFile(kCommitted), m_home.ReadFile(kWorkingCopy));
    const AusgangParam fifth = Output(kCommitted, 5);
    EXPECT_EQ(fifth.type, kAusgangSchalt);
    EXPECT_EQ(fifth.group, 0);
    EXPECT_EQ(fifth.index, 3);
    EXPECT_EQ(fifth.digit, 1);
    // The record holds the list position, not a time. Position 90 reads 90 seconds, 91 reads 2.0
    // minutes, and from there each position adds half a minute: 107 gives 2.0 + 16 * 0.5 = 10, the
    // text read for the follow-up time.
    EXPECT_EQ(fifth.delay, 91);
    EXPECT_EQ(fifth.followUp, 107);
    const AusgangParam sixth = Output(kCommitted, 6);
    EXPECT_EQ(sixth.type, kAusgangDrehzahl);
    EXPECT_EQ(sixth.phaseCut, 1);

    const std::vector<std::string> lines = Received();
    ASSERT_FALSE(lines.empty());
    // Searched for instead of expected at a fixed place, because a save relabels several output
    // objects and the test does not depend on their order.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "settext§512§Pompa Carico1"), lines.end())
        << testsupport::JoinLines(lines);
    EXPECT_EQ(lines.back(), "setfilenotuptodate");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("settext§513§"), std::string::npos) << line;  // the object keeps its number
}

// A mixer takes two neighbouring outputs, so position 3 of the number list reads "Uscita 10,11"
// and the object gets two numbers, in 523 and 524. The anti-seize dialog is opened after the
// assign has written both files, so whatever differs between them at the end comes from the
// dialog's OK, "click 1". Steps with "--window active" go to the dialog instead of the form.
TEST_F(OutputFormRunTest, MixerAssignAndAntiseizeSurviveCancelInTheirFiles)
{
    const AntiblockierschutzParam committedBefore = Antiseize(kCommitted);
    const ProgramResult result =
        RunForm("Mischer_Ausgang$8", "520",
                {
                    {DriveLine("get", IDC_AUSGANG_NR), 0, "Uscita 8,9\n"},
                    {DriveLine("pick", IDC_AUSGANG_NR, "3")},
                    {DriveLine("get", IDC_AUSGANG_NR), 0, "Uscita 10,11\n"},
                    {DriveLine("click", IDC_AUSGANG_TYP_MISCHER)},
                    {DriveLine("get", IDC_AUSGANG_LAUFZEIT), 0, "  2.5\n"},  // a new mixer runs 2.5 minutes
                    {DriveLine("get", IDC_AUSGANG_LAUFZEIT_UNIT), 0, "Min\n"},
                    {DriveLine("click", IDC_AUSGANG_BEZGRUPPE_KLIMA), 1},  // no climate names for a mixer
                    {DriveLine("pick", IDC_BEZ_NAME, "1")},
                    {kAssignAusgang},
                    {DriveLine("click", IDC_AUSGANG_ANTIBLOCKIER)},
                    {"--window active " + DriveLine("click", IDC_ZP_MONDAY)},
                    {"--window active " + DriveLine("pick", IDC_ANTIBL_TIME, "43")},
                    {"--window active click 1"},
                    {kTerminate},
                });
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> expected = {
        "settext§523§10",
        "settext§524§11",
        "settext§522§Misc.C.Risc",
        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    for (const char* file : {kCommitted, kWorkingCopy}) {
        SCOPED_TRACE(file);
        // The pair is stored under its first output, so the record of output 10 is the one read.
        const AusgangParam mixer = Output(file, 10);
        EXPECT_EQ(mixer.type, kAusgangMischer);
        // The default of 2.5 minutes is position 92 in the same kind of time list: 2.0 + (92 - 91)
        // * 0.5.
        EXPECT_EQ(mixer.runTime, 92);
        EXPECT_EQ(mixer.group, 0);
        EXPECT_EQ(mixer.index, 1);
    }
    // The dialog's OK wrote the working copy only.
    const AntiblockierschutzParam working = Antiseize(kWorkingCopy);
    // Monday is the first weekday entry, and the time is kept as the picked list position.
    EXPECT_EQ(working.weekdays[0], 1);
    EXPECT_EQ(working.time, 43);
    const AntiblockierschutzParam committed = Antiseize(kCommitted);
    EXPECT_EQ(committed.time, committedBefore.time);
    EXPECT_EQ(committed.weekdays[0], committedBefore.weekdays[0]);
}

// Output 4 has no settings of its own while output 3 holds a mixer: the form shows that mixer on 4
// and refuses changes to type and name. The object may still be assigned number 4 and then carries
// the mixer's designation, but the mixer itself is stored once, under 3, and 4 is stored as not
// used. Storing it under both would claim the same output twice.
TEST_F(OutputFormRunTest, SecondOutputOfAMixerShowsTheMixerAndIsSavedAsNotUsed)
{
    const ProgramResult result =
        RunForm("Ausgang$5", "510",
                {
                    {DriveLine("pick", IDC_AUSGANG_NR, "3")},
                    {DriveLine("click", IDC_AUSGANG_TYP_MISCHER)},
                    {DriveLine("pick", IDC_BEZ_NAME, "2")},
                    {DriveLine("pick", IDC_AUSGANG_NR,
                               "4")},  // writes output 3 into the working copy, shows its mixer on output 4
                    {DriveLine("get", IDC_AUSGANG_TYP_MISCHER), 0, "1\n"},
                    {DriveLine("get", IDC_BEZ_NAME), 0, "Misc.Iniz.RT\n"},
                    {DriveLine("click", IDC_AUSGANG_TYP_SCHALT), 1},
                    {DriveLine("pick", IDC_BEZ_NAME, "1"), 1},
                    {kSaveAssignAusgang},
                });
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Received();
    ASSERT_GE(lines.size(), 3u) << testsupport::JoinLines(lines);
    EXPECT_EQ(lines[0], "settext§513§4");
    EXPECT_EQ(lines[1], "settext§512§Misc.Iniz.RT");
    EXPECT_EQ(lines.back(), "setfilenotuptodate");
    for (size_t i = 2; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find("settext§512§"), std::string::npos) << lines[i];
    EXPECT_EQ(Output(kCommitted, 3).type, kAusgangMischer);
    EXPECT_EQ(Output(kCommitted, 3).index, 2);
    EXPECT_EQ(Output(kCommitted, 4).type, kAusgangUnbenutzt);
}

// For an analog output the IDC_AUSGANG_ZEIT1 list picks the mode instead of a time: position 1 is
// stored as pwm 1 and turns the unit of the control level from V to %. The scale lists are stored
// as positions too, which is why 200 stands for 100.0 and the level 3 for 1.5.
TEST_F(OutputFormRunTest, AnalogOutputScalesInItsModeAndAssignsABlankDesignation)
{
    const ProgramResult result = RunForm("Analog_Ausgang$15", "530",
                                         {
                                             {DriveLine("get", IDC_AUSGANG_NR), 0, "Uscita 15 (analog)\n"},
                                             {DriveLine("get", IDC_AUSGANG_STEUER_UNIT), 0, "V\n"},
                                             {DriveLine("pick", IDC_AUSGANG_ZEIT1, "1")},
                                             {DriveLine("get", IDC_AUSGANG_STEUER_UNIT), 0, "%\n"},
                                             {DriveLine("pick", IDC_AUSGANG_SKALA_AUS_LOW, "200")},
                                             {DriveLine("get", IDC_AUSGANG_SKALA_AUS_LOW), 0, "100.0\n"},
                                             {DriveLine("pick", IDC_AUSGANG_SKALA_EIN_LOW, "50")},
                                             {DriveLine("pick", IDC_AUSGANG_SKALA_EIN_HIGH, "10")},
                                             {DriveLine("get", IDC_AUSGANG_SKALA_EIN_HIGH), 0,
                                              " 510\n"},  // the second point stays one step above the first
                                             {DriveLine("pick", IDC_AUSGANG_STEUER, "3")},
                                             {DriveLine("get", IDC_AUSGANG_STEUER), 0, "    1.5\n"},
                                             {kAssignAusgang},
                                             {kTerminate},
                                         });
    EXPECT_EQ(result.exitCode, 0);
    // No designation was chosen, and the text is then sent as a single blank, not left out, so the
    // object's old text is replaced.
    const std::vector<std::string> expected = {"settext§533§15", "settext§532§ ", "setfilenotuptodate"};
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    const AusgangParam analog = Output(kCommitted, 15);
    EXPECT_EQ(analog.pwm, 1);
    EXPECT_EQ(analog.scaleInLow, 50);
    // The person picked 10, below the first point at 50. The form raised it to 51, which it shows
    // as 510, ten times the position; a second point at or below the first would leave the scale
    // without a span.
    EXPECT_EQ(analog.scaleInHigh, 51);
    EXPECT_EQ(analog.scaleOutLow, 200);  // not at the low point any more, as chosen
    EXPECT_EQ(analog.digitalLevel, 3);
}

// Only the analog outputs have a scale: beside every other output the group is not shown, neither its empty lists
// nor their units.
TEST_F(OutputFormRunTest, ScaleStandsOnlyBesideAnAnalogOutput)
{
    // Two runs are needed to see both directions: a switching output opens without the scale, and
    // the analog output opens with it and loses it when "no output" is picked. Group, lists and
    // units are asked one by one, because hiding the group box alone would not hide the controls
    // standing in it.
    EXPECT_EQ(RunForm("Ausgang$5", "510",
                      {
                          {DriveLine("where", IDC_AUSGANG_SKALA_GROUP), 1},
                          {DriveLine("where", IDC_AUSGANG_SKALA_EIN_LOW), 1},
                          {DriveLine("where", IDC_AUSGANG_SKALA_LOW_UNIT), 1},
                          {DriveLine("where", IDC_AUSGANG_SKALA_HIGH_UNIT), 1},
                          {kTerminate},
                      })
                  .exitCode,
              0);
    EXPECT_EQ(RunForm("Analog_Ausgang$15", "530",
                      {
                          {DriveLine("where", IDC_AUSGANG_SKALA_GROUP)},
                          {DriveLine("where", IDC_AUSGANG_SKALA_EIN_LOW)},
                          {DriveLine("where", IDC_AUSGANG_SKALA_LOW_UNIT)},
                          {DriveLine("pick", IDC_AUSGANG_NR, "0")},  // no output
                          {DriveLine("where", IDC_AUSGANG_SKALA_GROUP), 1},
                          {DriveLine("where", IDC_AUSGANG_SKALA_AUS_HIGH), 1},
                          {DriveLine("where", IDC_AUSGANG_SKALA_HIGH_UNIT), 1},
                          {kTerminate},
                      })
                  .exitCode,
              0);
}

}  // namespace

namespace {

// The network forms answer to their own ids for all three ends, the plain save included, so kSave
// is not used with them.
const std::string kAssignNetz = "command " + std::to_string(ID_ASSIGN_NETZ);
const std::string kSaveAssignNetz = "command " + std::to_string(ID_SAVE_ASSIGN_NETZ);
const std::string kSaveNetz = "command " + std::to_string(ID_SAVE_SETTINGS_AND_CLOSE);

// Numbers on the drawing run through both lists: 1 to 16 are digital, 17 to 32 analog, and 33
// means all inputs. Object number 19 is therefore analog input 3, and "Netzwerkeingang$5" is
// digital input 5.
class NetworkInputRunTest : public PlantFormRunTest {
protected:
    // The arrays count from 0 while the form and the drawing count from 1, so analog input 3 is
    // analog[2] and digital input 5 is digital[4].
    struct Lists {
        NetzEingang digital[layout::kNetzNummern];
        NetzEingang analog[layout::kNetzNummern];
        BYTE timeouts[8];
    };
    Lists Stored(const std::string& file) const
    {
        // Braces give the records and the time-outs a defined start, so a failed read is compared
        // as default values and not as stray memory.
        Lists lists{};
        EXPECT_TRUE(testsupport::WithParameterFile(m_home, file, false, [&](CParaDaten& para) {
            EXPECT_TRUE(para.GetNetzEingaengeDigital(CParaDaten::kWorkFile, lists.digital));
            EXPECT_TRUE(para.GetNetzEingaengeAnalog(CParaDaten::kWorkFile, lists.analog));
            EXPECT_TRUE(para.GetNetzTimeouts(CParaDaten::kWorkFile, lists.timeouts));
        }));
        return lists;
    }
};

// The object moves from digital 5 to analog 3. Lists that count from 0 lead to stored values that
// count from 1: node position 11 is node 12, output position 2 is output 3. The bus list has an
// empty choice in front, so position 2 is transport 1, shown as "(DL)".
TEST_F(NetworkInputRunTest, SaveAssignStoresTheSenderAndSendsTheObjectsTexts)
{
    const ProgramResult result = RunForm(
        "Netzwerkeingang$5", "700",
        {
            {DriveLine("get", IDC_NETZEIN_KIND), 0, " DIGITALE\n"},
            {DriveLine("get", IDC_NETZEIN_NUMBER), 0, " 5\n"},
            {DriveLine("get", IDC_NETZEIN_NODE), 0, "\n"},  // input 5 is not in use: no sender
            {DriveLine("pick", IDC_NETZEIN_KIND, "2")},
            {DriveLine("get", IDC_NETZEIN_OUTPUT_LABEL), 0, "Usc.RETE anal.:\n"},
            {DriveLine("pick", IDC_NETZEIN_NUMBER, "2")},
            {DriveLine("pick", IDC_NETZEIN_BUS, "2")},
            {DriveLine("get", IDC_NETZEIN_NODE), 0, "   1\n"},  // a bus for an input not in use makes its node 1
            {DriveLine("pick", IDC_NETZEIN_NODE, "11")},
            {DriveLine("pick", IDC_NETZEIN_OUTPUT, "2")},
            {DriveLine("pick", 1198, "25")},
            {kSaveAssignNetz},
        });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);
    const std::vector<std::string> lines = Received();
    ASSERT_GE(lines.size(), 6u) << testsupport::JoinLines(lines);
    // Five texts belong to one network input object: its number, its designation, a title that
    // names the bus, the sender's node and the sender's output. They must come first and in this
    // order.
    const std::vector<std::string> object = {
        "settext§702§19", "settext§707§ANALOG.3", "settext§703§   Rete - var. di ingresso (DL)   ",
        "settext§704§12", "settext§705§3",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), object) << testsupport::JoinLines(lines);
    EXPECT_EQ(lines.back(), "setfilenotuptodate");
    for (size_t i = 5; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find("settext§70"), std::string::npos) << lines[i];  // this object is skipped
    const Lists committed = Stored(kCommitted);
    EXPECT_EQ(committed.analog[2].transport, 1);
    EXPECT_EQ(committed.analog[2].node, 12);
    EXPECT_EQ(committed.analog[2].output, 3);
    // List position 25 is stored as 30, so position and stored time-out are not the same number.
    // Save-assign stores the time-outs as well, which a plain assign does not.
    EXPECT_EQ(committed.timeouts[4], 30);
}

// The assign takes over one list entry and nothing else on the form, so the changed time-out is
// expected to be dropped with the cancel. No output is picked in the steps: choosing a bus for an
// unused input already makes it output 1.
TEST_F(NetworkInputRunTest, AssignWritesTheOneEntryIntoBothFilesAndSurvivesCancel)
{
    const Lists before = Stored(kCommitted);
    const ProgramResult result = RunForm("Netzwerkeingang$5", "700",
                                         {
                                             {DriveLine("pick", IDC_NETZEIN_BUS, "1")},
                                             {DriveLine("pick", IDC_NETZEIN_NODE, "5")},
                                             {DriveLine("pick", 1202, "0")},  // a time-out is no part of an assign
                                             {kAssignNetz},
                                             {kTerminate},
                                         });
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> expected = {
        "settext§702§5", "settext§707§DIGITAL5", "settext§703§   Rete - var. di ingresso (CAN)   ",
        "settext§704§6", "settext§705§1",        "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    for (const char* file : {kCommitted, kWorkingCopy}) {
        SCOPED_TRACE(file);
        const Lists lists = Stored(file);
        EXPECT_EQ(lists.digital[4].transport, 0);
        EXPECT_EQ(lists.digital[4].node, 6);
        EXPECT_EQ(lists.digital[4].output, 1);
    }
    EXPECT_EQ(Stored(kCommitted).timeouts[0], before.timeouts[0]);
}

// An assign puts its entry into the committed list, so it has to read that list first. When that
// fails it must refuse, since writing a list built from nothing would wipe the other senders. The
// committed file is emptied while the form is open, as the form needs a readable one to start.
TEST_F(NetworkInputRunTest, AssignWithoutAReadableCommittedListWritesNothingAndSaysSo)
{
    const std::string working = m_home.ReadFile(kWorkingCopy);
    const ProgramResult result = m_home.RunWindowCommand(Command("param", "Netzwerkeingang$5", "700"), [&] {
        Drive({{DriveLine("pick", IDC_NETZEIN_BUS, "1")}});
        m_home.WriteFile(kCommitted, "");  // the committed set cannot be read any more
        Drive({{kAssignNetz}, {kTerminate}});
    });
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_EQ(result.boxes.size(), 1u) << testsupport::JoinLines(result.boxes);
    EXPECT_EQ(result.boxes[0], testsupport::BoxLine(messages::kNetzAssignRefused));
    EXPECT_TRUE(Received().empty()) << testsupport::JoinLines(Received());
    // Still empty: the refused assign must not fill the damaged file from the working copy, and
    // the working copy must not have taken the entry either.
    EXPECT_EQ(m_home.ReadFile(kCommitted), "");
    EXPECT_EQ(m_home.ReadFile(kWorkingCopy), working);
}

// All inputs have no entry to edit, so the bus list refuses, yet the settings dialog can still be
// used. Its node list counts from 0, so position 4 is node 5. The dialog's OK does not end the
// form; the save after it commits the node and relabels the network outputs, which show it as the
// sender.
TEST_F(NetworkInputRunTest, StatusObjectOfAllInputsAndANewNodeNumberRelabelTheNetworkOutputs)
{
    const ProgramResult result =
        RunForm("Netzwerkstatus$33", "720",
                {
                    {DriveLine("get", IDC_NETZEIN_TITLE), 0, "I N G R E S S I  D I  R E T E  ( S T A T O )\n"},
                    {DriveLine("get", IDC_NETZEIN_KIND), 0, " tutti ing.\n"},
                    {DriveLine("pick", IDC_NETZEIN_BUS, "1"), 1},  // no entry for all inputs
                    {DriveLine("click", IDC_NETZEIN_SETTINGS)},
                    {"--window active " + DriveLine("pick", IDC_NETZ_NODE, "4")},
                    {"--window active click 1"},
                    {kSaveNetz},
                });
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Received();
    ASSERT_FALSE(lines.empty());
    // The network output shows this controller's node number, now 5.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "settext§714§5"), lines.end()) << testsupport::JoinLines(lines);
    EXPECT_EQ(lines.back(), "setfilenotuptodate");
    NetzwerkParam settings;
    EXPECT_TRUE(testsupport::WithParameterFile(m_home, kCommitted, false, [&](CParaDaten& para) {
        EXPECT_TRUE(para.GetNetzwerk(CParaDaten::kWorkFile, settings));
    }));
    EXPECT_EQ(settings.node, 5);
}

}  // namespace

namespace {

// Network outputs keep no record for a single object here: what a save stores are the send
// conditions shared by the outputs, while the number goes to the drawing alone. The helpers read
// those conditions and the node number sent with each output.
class NetworkOutputRunTest : public PlantFormRunTest {
protected:
    Sendebedingungen Conditions(const std::string& file) const
    {
        Sendebedingungen conditions;
        EXPECT_TRUE(testsupport::WithParameterFile(m_home, file, false, [&](CParaDaten& para) {
            EXPECT_TRUE(para.GetSendebedingungen(CParaDaten::kWorkFile, conditions));
        }));
        return conditions;
    }
    // This controller's node number as the committed set holds it, repaired.
    std::string Node() const
    {
        NetzwerkParam settings;
        EXPECT_TRUE(testsupport::WithParameterFile(
            m_home, kCommitted, false, [&](CParaDaten& para) { para.GetNetzwerk(CParaDaten::kWorkFile, settings); }));
        // Nodes run from 1 to 62 and anything else counts as 1: 0 and 63 both give "1", 62 stays
        // "62". The result of GetNetzwerk is not checked, as the range test also settles a value
        // that could not be read.
        return std::to_string(settings.node >= 1 && settings.node <= 62 ? settings.node : 1);
    }
};

// Number 20 is analog output 4, and changing the kind keeps the 4, so the object becomes digital
// output 4. The conditions are picked before the kind changes and must still be saved. Positions
// again count from 0: interval 9 is stored as 10 and blocking 119 as 120, while the lowest
// threshold, position 0, is 10.
TEST_F(NetworkOutputRunTest, SaveAssignStoresTheConditionsAndSendsNumberNodeAndOutput)
{
    // Read before the run, because the text 714 must show this controller's own node, whatever the
    // drawing's parameter set holds.
    const std::string node = Node();
    const ProgramResult result =
        RunForm("Netzwerkausgang$20", "710",
                {
                    {DriveLine("get", IDC_NETZAUS_KIND), 0, " ANALOG\n"},
                    {DriveLine("get", IDC_NETZAUS_NUMBER), 0, " 4\n"},
                    {DriveLine("get", IDC_NETZAUS_SOURCE_KIND), 0, "Utente\n"},  // its input is not connected
                    {DriveLine("get", IDC_NETZAUS_SOURCE_VARIABLE), 0, "non usato\n"},
                    {DriveLine("pick", IDC_NETZAUS_ONCHANGE, "1")},
                    {DriveLine("pick", 1181, "9")},
                    {DriveLine("pick", 1182, "0")},
                    {DriveLine("pick", IDC_ZP_SETPOINTS, "119")},
                    {DriveLine("pick", IDC_NETZAUS_KIND, "1")},
                    {kSaveAssignNetz},
                });
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> expected = {
        "settext§712§4", "settext§713§DIGITAL4", "settext§714§" + node, "settext§715§4", "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    const Sendebedingungen c = Conditions(kCommitted);
    EXPECT_EQ(c.onChange, 1);
    EXPECT_EQ(c.interval, 10);
    EXPECT_EQ(c.analog[0].threshold, 10);
    EXPECT_EQ(c.analog[3].blocking, 120);
}

// Without an output, number, node and output are all sent as 0, so no old address stays on the
// drawing. The changed send condition is picked first to show that an assign leaves the conditions
// out: both files must be the same byte for byte.
TEST_F(NetworkOutputRunTest, AssignOfNoOutputSendsZerosAndWritesNoParameterFile)
{
    const std::string committed = m_home.ReadFile(kCommitted);
    const std::string working = m_home.ReadFile(kWorkingCopy);
    const ProgramResult result = RunForm("Netzwerkausgang$20", "710",
                                         {
                                             {DriveLine("pick", IDC_NETZAUS_ONCHANGE, "1")},
                                             {DriveLine("pick", IDC_NETZAUS_KIND, "0")},
                                             {DriveLine("get", IDC_NETZAUS_NUMBER), 0, "\n"},
                                             {kAssignNetz},
                                             {kTerminate},
                                         });
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> expected = {
        "settext§712§0", "settext§713§inutiliz.", "settext§714§0", "settext§715§0", "setfilenotuptodate",
    };
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    EXPECT_EQ(m_home.ReadFile(kCommitted), committed);
    EXPECT_EQ(m_home.ReadFile(kWorkingCopy), working);
}

// A default record is put into the committed set before the form opens. The form must show usable
// values in its place, and the save must write those shown values although no condition was
// touched; repairing for display alone would leave the bad record in the file.
TEST_F(NetworkOutputRunTest, ConditionsStoredOutOfRangeShowAndSaveRepairedAndRelabelEveryNetworkOutput)
{
    ASSERT_TRUE(testsupport::WithParameterFile(m_home, kCommitted, true, [&](CParaDaten& para) {
        // The true lets this callback's change reach the file, unlike the reading helpers, which
        // pass false.
        EXPECT_TRUE(para.SetSendebedingungen(CParaDaten::kWorkFile, Sendebedingungen{}));
    }));
    const ProgramResult result =
        RunForm("Netzwerkausgang$20", "710",
                {
                    {DriveLine("get", 1181), 0, "   5\n"},
                    {DriveLine("get", 1180), 0, "  10\n"},
                    {DriveLine("get", 1182), 0, "  30\n"},
                    {DriveLine("pick", IDC_NETZAUS_KIND, "1")},  // the save keeps the object's number all the same
                    {kSaveNetz},
                });
    EXPECT_EQ(result.exitCode, 0);
    const Sendebedingungen c = Conditions(kCommitted);
    EXPECT_EQ(c.interval, 5);
    EXPECT_EQ(c.blocking, 10);
    EXPECT_EQ(c.analog[2].threshold, 30);
    const std::vector<std::string> lines = Received();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "setfilenotuptodate");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("settext§712§"), std::string::npos) << line;
}

}  // namespace

namespace {

// The limit is 20 characters and is tried from both sides: the text up to U has 21 and is refused,
// the one up to T has 20 and is accepted. A refused save must keep the form open, as the later
// steps type into it. No kTerminate is needed, because the third save ends the run.
TEST_F(PlantFormRunTest, SignalTransferRefusesEmptyAndLongIdsThenPokesTheTypedOne)
{
    const std::string before = m_home.ReadFile(kCommitted);
    const ProgramResult result =
        RunForm("Signal_Übernahme", "430",
                {
                    {DriveLine("get", IDC_TITLE), 0, "A C C E T T A Z I O N E  D E I  S E G N A L I\n"},
                    {DriveLine("get", 1426), 0, "\n"},  // its own designation is empty
                    {kSave},
                    {DriveLine("type", 1426, "ABCDEFGHIJKLMNOPQRSTU")},
                    {kSave},
                    {DriveLine("type", 1426, "ABCDEFGHIJKLMNOPQRST")},
                    {kSave},
                });
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_EQ(result.boxes.size(), 2u) << testsupport::JoinLines(result.boxes);
    EXPECT_EQ(result.boxes[0], testsupport::BoxLine(messages::kSignalEmpty));
    EXPECT_EQ(result.boxes[1], testsupport::BoxLine(messages::kSignalTooLong));
    // One direct text, no command file lines, no commit.
    const std::vector<std::string> expected = {"settext§432§ABCDEFGHIJKLMNOPQRST"};
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
    EXPECT_EQ(m_home.ReadFile(kCommitted), before);
}

// BRENNER and brenner differ in case alone and must stay two entries, each listed once. The list
// begins with an empty entry, so position 2 is the lower-case one. The double click copies it into
// the edit field, and the save sends what stands there, not what is selected in the list.
TEST_F(PlantFormRunTest, SignalTransferListsIdsCaseSensitivelyOnceAndCopiesADoubleClickedOne)
{
    const ProgramResult result =
        RunForm("Signal_Übergabe", "400",
                {
                    {DriveLine("get", IDC_TITLE), 0, "T R A S F E R I M E N T O  D E I  S E G N A L I\n"},
                    {DriveLine("get", 1426), 0, "BRENNER\n"},
                    {DriveLine("items", 1423), 0, "\nBRENNER\nbrenner\n"},
                    {DriveLine("dblclick", 1423, "2")},
                    {DriveLine("get", 1426), 0, "brenner\n"},
                    {kSave},
                });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty()) << testsupport::JoinLines(result.boxes);
    const std::vector<std::string> expected = {"settext§402§brenner"};
    EXPECT_EQ(Received(), expected) << testsupport::JoinLines(Received());
}

}  // namespace
