// The drawing evaluation: its checks on hand-made working copies, and the dialog in the window model that shows
// their progress.
#include "DrawingTestSupport.h"
#include "ProtocolEntries.h"

#include "drawing/DrawingServices.h"
#include "drawing/CFeldDatei.h"
#include "evaluation/CZeichnungAuswertenDlg.h"
#include "evaluation/DrawingChecker.h"
#include "evaluation/SlotChanges.h"
#include "link/CSCCmd.h"
#include "platform/CDialog.h"
#include "platform/ResourceRegistry.h"
#include "resources/EvaluationTexts.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "store/CParaDaten.h"
#include "store/FuncEntry.h"
#include "store/NetzEingang.h"
#include "support/TestDriver.h"
#include "texts/DrawingTextServices.h"

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using drawingtest::Doc;
using drawingtest::ReadFile;

// Runs the drawing evaluation on small XML drawings and checks its verdict, protocol texts, slot
// contents and command file. The helpers below build the drawing text. The fixture turns it into a
// run of the checker against a working parameter file in a temporary folder, and the results are
// read back from that folder's files. Slots seeded with PutFunc stand for the state left by an
// earlier evaluation, so they must be written before Evaluate is called. The last part forks child
// processes and kills them in the middle of a write, to see what remains of the file.
std::string Vergleich(int id, int number)
{
    // One call takes two ids, the object's own and id + 1 for its group, so callers space their
    // ids: 500 also uses 501, and the next object starts at 510.
    return "<object><type>rectangle</type><id>" + std::to_string(id) + "</id><name>Vergleich$" +
           std::to_string(number) + "</name><groupobject><type>rectangle</type><id>" + std::to_string(id + 1) +
           "</id><name>Biblio-Vers 11</name></groupobject></object>\n";
}

// Unlike a comparison it has no group object inside, so it takes a single id.
std::string Meldung(int id, int number)
{
    return "<object><type>rectangle</type><id>" + std::to_string(id) + "</id><name>Meldung$" +
           std::to_string(number) + "</name></object>\n";
}

using protocoltest::TextOf;
using Code = protocol::Code;

// The protocol's texts of one code, in order.
std::vector<std::string> Texts(Code code)
{
    // An entry is three lines: code, length, text. The length is read just to step over it, and an
    // incomplete last entry ends the loop.
    std::vector<std::string> texts;
    std::istringstream in(ReadFile("para/Protokoll.tmp"));
    std::string c, length, text;
    while (std::getline(in, c) && std::getline(in, length) && std::getline(in, text)) {
        // getline removes the line feed and leaves the carriage return, which would make each
        // comparison with TextOf fail.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (std::stoi(c) == protocol::Number(code)) texts.push_back(text);
    }
    return texts;
}

// The step titles the checks report, and their progress, which stays on the bar.
struct RecordingReporter : EvaluationReporter {
    // The text is copied into a string, so the caller's pointer need not outlive the call.
    void SetStatus(const char* text) override { statuses.emplace_back(text); }
    void SetProgress(int position) override
    {
        // Positions are checked on arrival and not kept; a value outside 0 to 100 fails whichever
        // test is running.
        EXPECT_GE(position, 0);
        EXPECT_LE(position, 100);
    }
    std::vector<std::string> statuses;
};

// Gives each test its own folder, an empty working copy and the drawing services. The base class
// goes first in SetUp and last in TearDown, because everything else here works inside its folder.
class DrawingCheckerTest : public drawingtest::InTempFolder {
protected:
    static void SetUpTestSuite() { resources::RegisterResources(); }
    void SetUp() override
    {
        InTempFolder::SetUp();
        // The default request is a plain open without an object. Tests for other commands change
        // m_request before they call Evaluate.
        m_request = {drawing::Command::Open, drawing::ObjektArt::Unbekannt, 0};
        m_run.start.xmlDir = m_folder.string().c_str();
        drawing::SetServices(&m_services);
        CParaDaten para;
        ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kWorkFile));
    }
    void TearDown() override
    {
        // The parameter files are let go before the base class finishes with the folder they lie
        // in.
        CParaDaten::ReleaseFiles();
        // Tests install local objects through SetSlotChanges. Clearing the pointer keeps the next
        // test from calling one that no longer exists.
        drawing::SetSlotChanges(nullptr);
        drawing::SetServices(nullptr);
        InTempFolder::TearDown();
    }
    // Seeds a function slot with its object id and its entry. The ASSERTs leave this helper alone,
    // not the calling test.
    void PutFunc(BYTE slot, int id, int type, BYTE number)
    {
        CParaDaten para;
        // Type goes into byte 0 and number into byte 3. The tests use type 9 for the comparisons
        // that Vergleich draws and 12 for heat meters.
        BYTE entry[8] = {static_cast<BYTE>(type), 0xFF, 0, number, 0xFF, 0xFF, 0xFF, 0xFF};
        BYTE record[128];
        std::memset(record, 0xFF, sizeof record);
        ASSERT_TRUE(para.SetFuncId(CParaDaten::kWorkFile, slot, id));
        ASSERT_TRUE(para.WriteFuncRaw(CParaDaten::kWorkFile, slot, entry, record));
    }
    // Runs a whole evaluation of the given objects with a fresh channel and checker. The working
    // copy is not reset, so a second call in the same test starts from the slots the first one
    // left.
    BYTE Evaluate(const std::string& objects)
    {
        EXPECT_EQ(Parse(Doc(objects)), 0);
        CSCCmd channel(m_run);
        channel.Reset();
        // Cleared per run, so that the list holds the steps of the last evaluation alone.
        m_reporter.statuses.clear();
        DrawingChecker checker(m_request, &channel, &m_reporter);
        const BYTE verdict = checker.Run();
        // Store comes before the read, so that m_commands reflects the commands of this run.
        EXPECT_TRUE(channel.Store());
        m_commands = ReadFile(std::string(channel.GetFileName().GetString()));
        return verdict;
    }
    // Lists the used slots as "slot:object/number " with a space after each one, so "1:500/0
    // 3:510/1 " means that slot 2 is free.
    std::string Slots()
    {
        CParaDaten para;
        std::string all;
        for (BYTE slot = 1; slot <= 44; ++slot) {
            FuncEntry entry;
            // Starting at -1 makes a slot count as free if no id is stored into the variable.
            int id = -1;
            para.GetFuncEntry(CParaDaten::kWorkFile, slot, entry);
            para.GetFuncId(CParaDaten::kWorkFile, slot, id);
            if (id >= 0) all += std::to_string(slot) + ":" + std::to_string(id) + "/" + std::to_string(entry.number) + " ";
        }
        return all;
    }
    drawing::EvaluationRequest m_request;
    RunContext m_run;  // the export lies in the test folder
    RecordingReporter m_reporter;
    std::string m_commands;
    DrawingTextServices m_services;
};

TEST_F(DrawingCheckerTest, RunsOnceFromItsTimerAndIgnoresEscEnterAndClose)
{
    // The dialog runs the evaluation itself, so the drawing has to be on disk before DoModal.
    drawingtest::WriteFile("VORNA.xml", Doc(Vergleich(500, 0)));
    platform::TestDriver driver;
    CSCCmd channel(m_run);
    channel.Reset();
    CZeichnungAuswertenDlg dlg(m_request, &channel);
    bool stillRunning = false;
    CString status, intro;
    // The callback runs inside the modal loop before the evaluation has started, which is why
    // HasEvaluated must still be false after the two keys and WM_CLOSE.
    driver.WhenDialogRuns([&](CDialog& shown) {
        status = driver.Text(shown, IDC_STATUS_TEXT);
        intro = driver.Text(shown, IDC_EVAL_INTRO);
        driver.PressKey(shown, VK_ESCAPE);
        driver.PressKey(shown, VK_RETURN);
        shown.SendMessage(WM_CLOSE, 0, 0);
        stillRunning = shown.IsRunningModal() && !dlg.HasEvaluated();
    });
    // Before it has run, the dialog already answers kFatal, so one that ended without evaluating
    // would not pass for a success.
    EXPECT_EQ(dlg.Verdict(), CZeichnungAuswertenDlg::kFatal);
    dlg.DoModal();
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(status, "Inizializazzione...");
    EXPECT_EQ(intro, "Accertare e valutare i dati necessari dal disegno:");
    EXPECT_TRUE(dlg.HasEvaluated());
    EXPECT_EQ(dlg.Verdict(), 0);
    // One comparison and no message were drawn: 1 of 44 functions and 0 of 8 messages.
    EXPECT_EQ(Texts(Code::Result), (std::vector<std::string>{TextOf(protocol::kFunctionCount, 1, 44), TextOf(protocol::kMessageCount, 0, 8)}));
    EXPECT_EQ(Slots(), "1:500/0 ");
}

TEST_F(DrawingCheckerTest, TemplateIsASystemModalDialogWithoutCloseBox)
{
    const platform::DialogTemplate* tpl = platform::ResourceRegistry::Instance().Dialog(IDD_ZEICHNUNG_AUSWERTEN);
    ASSERT_NE(tpl, nullptr);
    // The style bits are tested one at a time, so other bits of the template may change without
    // failing this test.
    EXPECT_EQ(tpl->style & WS_SYSMENU, 0u);
    EXPECT_NE(tpl->style & DS_SYSMODAL, 0u);
    EXPECT_EQ(tpl->rect.cx, 250);
    EXPECT_EQ(tpl->rect.cy, 114);
}

TEST_F(DrawingCheckerTest, SlotsBehindAGapKeepTheirObjects)
{
    // Slot 2 is free: the function of slot 3 still belongs to object 510 and must not get a second slot.
    PutFunc(1, 500, 9, 0);
    // Object 510 keeps number 1 although its slot is 3; slot position and number are independent.
    PutFunc(3, 510, 9, 1);
    EXPECT_EQ(Evaluate(Vergleich(500, 0) + Vergleich(510, 1)), 0);
    EXPECT_EQ(Slots(), "1:500/0 3:510/1 ");
    // Both slots already match the drawing, so the run has nothing to put into the command file.
    EXPECT_EQ(m_commands, "");
    EXPECT_EQ(Texts(Code::Result)[0], TextOf(protocol::kFunctionCount, 2, 44));

    // An object gone from behind the gap is deleted, not orphaned.
    EXPECT_EQ(Evaluate(Vergleich(500, 0)), 0);
    EXPECT_EQ(Slots(), "1:500/0 ");
    EXPECT_EQ(Texts(Code::Result)[0], TextOf(protocol::kFunctionCount, 1, 44));
}

// The steps after the parse share one reader of the exchange files; a parse writes those files anew, so a second
// run of the same checker works on the drawing its own parse read, not on the first one.
TEST_F(DrawingCheckerTest, EachRunsStepsReadTheExchangeFilesOfItsOwnParse)
{
    // Channel and checker are shared by both runs on purpose; Evaluate would build new ones and
    // hide anything kept from the first parse.
    CSCCmd channel(m_run);
    channel.Reset();
    DrawingChecker checker(m_request, &channel, &m_reporter);
    drawingtest::WriteFile("VORNA.xml", Doc(Vergleich(500, 0)));
    EXPECT_EQ(checker.Run(), 0);
    EXPECT_EQ(Slots(), "1:500/0 ");
    drawingtest::WriteFile("VORNA.xml", Doc(Vergleich(500, 0) + Vergleich(510, 1) + Meldung(600, 0)));
    EXPECT_EQ(checker.Run(), 0);
    EXPECT_EQ(Slots(), "1:500/0 2:510/1 ");
    // The exact list also shows that the protocol starts anew with a run, otherwise the counts of
    // the first run would stand before these two.
    EXPECT_EQ(Texts(Code::Result), (std::vector<std::string>{TextOf(protocol::kFunctionCount, 2, 44),
                                                             TextOf(protocol::kMessageCount, 1, 8)}));
    int id = 0;
    CParaDaten().GetMeldungId(CParaDaten::kWorkFile, 1, id);
    EXPECT_EQ(id, 600);
}

TEST_F(DrawingCheckerTest, MessageCountIsTakenAfterTheDeletions)
{
    CParaDaten para;
    // Slot 1 is a valid message whose object is in the drawing. It is the one slot that may remain
    // and be counted.
    ASSERT_TRUE(para.SetMeldungId(CParaDaten::kWorkFile, 1, 600));
    ASSERT_TRUE(para.SetMeldungNr(CParaDaten::kWorkFile, 1, 0));
    // A slot with an object but no valid number: deleted, and it never counted as in use.
    ASSERT_TRUE(para.SetMeldungId(CParaDaten::kWorkFile, 2, 610));
    // Number 9 lies beyond the eight messages the protocol counts, and object 610 is not drawn
    // either.
    ASSERT_TRUE(para.SetMeldungNr(CParaDaten::kWorkFile, 2, 9));
    EXPECT_EQ(Evaluate(Meldung(600, 0)), 0);
    EXPECT_EQ(Texts(Code::Result), (std::vector<std::string>{TextOf(protocol::kFunctionCount, 0, 44), TextOf(protocol::kMessageCount, 1, 8)}));
    int id = 0;
    para.GetMeldungId(CParaDaten::kWorkFile, 2, id);
    // An id of -1 marks the slot as free again.
    EXPECT_EQ(id, -1);
}

// A function whose object has gone is deleted with the drawing at hand: the clean-up finds the pins of the
// functions that list it.
TEST_F(DrawingCheckerTest, ADeletionSeesTheDrawing)
{
    // Looks up object 500 at the moment of a deletion and then lets the base class delete as
    // usual, so the slots can still be checked afterwards.
    struct Watching : drawing::SlotChanges {
        bool DeleteFunc(CParaDaten& para, int file, BYTE slot, DrawingCommands* channel) override
        {
            para.WithDrawing([this](DrawingReader& drawing) {
                DrawingReader::PinInfo pin;
                seesObject500 = drawing.GetPin(1, 500, pin);
            });
            return SlotChanges::DeleteFunc(para, file, slot, channel);
        }
        bool seesObject500 = false;
    } watching;
    drawing::SetSlotChanges(&watching);
    PutFunc(1, 500, 9, 0);
    // Object 510 is missing from the drawing evaluated below, which forces the deletion of slot 2
    // while 500 stays.
    PutFunc(2, 510, 9, 1);
    EXPECT_EQ(Evaluate(Vergleich(500, 0)), 0);
    EXPECT_EQ(Slots(), "1:500/0 ");
    // The flag starts as false, so this also proves that the deletion went through the installed
    // object.
    EXPECT_TRUE(watching.seesObject500);
}

TEST_F(DrawingCheckerTest, AFailedCreateIsFatal)
{
    // Refuses each new function without touching the working copy.
    struct Refusing : drawing::SlotChanges {
        bool CreateFunc(CParaDaten&, int, int, int, DrawingCommands*) override { return false; }
    } refusing;
    drawing::SetSlotChanges(&refusing);
    // Slot and object are not seeded, so the checker has to create the function and meets the
    // refusal.
    EXPECT_EQ(Evaluate(Vergleich(500, 3)), CZeichnungAuswertenDlg::kFatal);
    EXPECT_EQ(Texts(Code::Error), std::vector<std::string>{TextOf(protocol::kCreateFailed, "Vergleich", 3, 500)});
    EXPECT_EQ(Texts(Code::Abort).size(), 1u);
    // The evaluation stopped: no message step ran.
    EXPECT_EQ(Texts(Code::Result), std::vector<std::string>{TextOf(protocol::kFunctionCount, 1, 44)});
}

TEST_F(DrawingCheckerTest, ConnectionsFileThatCannotBeCreatedStopsTheCommandsThatNeedSources)
{
    // A directory of the same name cannot be opened as a file for writing, which makes the
    // creation fail without any change to the code under test.
    std::filesystem::create_directory("para/Connections.tmp");  // a folder in its place
    m_request.command = drawing::CommandFromName("funcview");
    EXPECT_EQ(Evaluate(Vergleich(500, 0)), CZeichnungAuswertenDlg::kFatal);
    EXPECT_EQ(Texts(Code::Error), std::vector<std::string>{TextOf(protocol::kConnectionsFailed)});
    // The folder is still in the way, but open has no variables step, as the table in
    // EachCommandRunsItsSteps shows, and so it passes.
    m_request.command = drawing::CommandFromName("open");
    EXPECT_EQ(Evaluate(Vergleich(500, 0)), 0);
}

TEST_F(DrawingCheckerTest, ParamOnAFunctionOnlyMarksTheFaultsOfOtherFunctions)
{
    // Both comparisons lack the source of "Wert a": the other one only sets the mark, the edited one is fatal.
    m_request.command = drawing::CommandFromName("param");
    m_request.kind = drawing::ObjektArtOf("Vergleich");
    m_request.objectId = 510;
    const std::string drawing = Vergleich(500, 0) + Vergleich(510, 1);
    // Both functions are seeded, so the run creates nothing and the verdict comes from the missing
    // sources.
    PutFunc(1, 500, 9, 0);
    PutFunc(2, 510, 9, 1);
    // The verdict is a set of bits: kFatal for the edited object 510 and kAndereFunktion for the
    // fault in 500.
    EXPECT_EQ(Evaluate(drawing), CZeichnungAuswertenDlg::kFatal | CZeichnungAuswertenDlg::kAndereFunktion);
    EXPECT_EQ(Texts(Code::Error).size(), 2u);
    EXPECT_EQ(Texts(Code::Abort).size(), 1u);  // the abort note only after the edited object

    m_request.objectId = 999;  // an object that is not in the drawing
    EXPECT_EQ(Evaluate(drawing), CZeichnungAuswertenDlg::kFatal);
    // The error list is exact: with an unknown object the run stops before the sources of the two
    // comparisons are checked.
    EXPECT_EQ(Texts(Code::Error), std::vector<std::string>{TextOf(protocol::kObjectNotFound)});
}

TEST_F(DrawingCheckerTest, MemoryExcessIsAnErrorOnlyForTheCompile)
{
    struct Case {
        const char* command;
        int meters;  // heat meters of 30 variable bytes each
        BYTE verdict;
        std::vector<std::string> errors, warnings;
    };
    // 13 meters need 13 * 30 = 390 variable bytes, 6 more than the 384 available; 12 meters need
    // 360 and fit. Parameters stay far below their limit with 13 * 12 = 156 of 832.
    const std::string excess = TextOf(protocol::kVariablesExceed, 6);
    const Case cases[] = {
        {"funcview", 12, 0, {}, {}},
        {"funcview", 13, CZeichnungAuswertenDlg::kMeldungen, {}, {excess}},
        {"parser", 13, CZeichnungAuswertenDlg::kFatal, {excess}, {}},
        {"open", 13, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.meters));
        // The slots of the previous case would otherwise still count towards the memory.
        ASSERT_TRUE(CParaDaten().CreateEmptyFile(CParaDaten::kWorkFile));
        // Slots count from 1 and numbers from 0, so the first meter is object 500 in slot 1 with
        // number 0.
        for (int i = 0; i < c.meters; ++i) PutFunc(static_cast<BYTE>(i + 1), 500 + 10 * i, 12, static_cast<BYTE>(i));
        m_request.command = drawing::CommandFromName(c.command);
        // The step is called alone, without Run, so the protocol is emptied here to keep the texts
        // of earlier cases out of the comparison.
        drawingtest::WriteFile("para/Protokoll.tmp", "");
        EXPECT_EQ(DrawingChecker(m_request, nullptr).StepSpeicher(), c.verdict);
        EXPECT_EQ(Texts(Code::Error), c.errors);
        EXPECT_EQ(Texts(Code::Warning), c.warnings);
        // For open, the verdict and the empty lists above are the whole expectation; the byte
        // counts below belong to the other commands.
        if (m_request.command == drawing::Command::Open) continue;
        EXPECT_EQ(Texts(Code::Result), (std::vector<std::string>{TextOf(protocol::kVariableBytes, 30 * c.meters, 384),
                                                                 TextOf(protocol::kParameterBytes, 12 * c.meters, 832)}));
        EXPECT_EQ(Texts(Code::Abort).size(), c.verdict == CZeichnungAuswertenDlg::kFatal ? 1u : 0u);
    }
}

TEST_F(DrawingCheckerTest, NetworkInputsDefinedTwiceStopTheCompile)
{
    {
        CParaDaten para;
        NetzEingang inputs[layout::kNetzNummern] = {};
        // Indexes 0 and 2 hold the same input. The protocol counts from 1 and names them 1 and 3.
        inputs[0] = {1, 5, 2};
        inputs[2] = {1, 5, 2};
        ASSERT_TRUE(para.SetNetzEingaengeDigital(CParaDaten::kWorkFile, inputs));
    }
    const drawing::ObjektArt none = drawing::ObjektArt::Unbekannt;
    EXPECT_EQ(DrawingChecker({drawing::Command::FuncView, none, 0}, nullptr).StepNetzEingaenge(), 0);
    // No title in the protocol means that the step was skipped for this command, not that it ran
    // and found nothing.
    EXPECT_EQ(Texts(Code::Title).size(), 0u);
    EXPECT_EQ(DrawingChecker({drawing::Command::Parser, none, 0}, nullptr).StepNetzEingaenge(),
              CZeichnungAuswertenDlg::kFatal);
    // Unused entries (node 0) are alike too, but never reported.
    EXPECT_EQ(Texts(Code::Error), std::vector<std::string>{TextOf(protocol::kNetInputDigitalTwice, 1, 3)});
    EXPECT_EQ(Texts(Code::Abort).size(), 1u);
}

TEST_F(DrawingCheckerTest, EachCommandRunsItsSteps)
{
    using C = drawing::Command;
    struct Case {
        C command;
        std::vector<std::string> steps;
    };
    const std::string parse = ui::kEvalParsing, library = ui::kEvalLibraryStatus, functions = ui::kEvalFunctionsTitle,
                      messages = ui::kEvalMessagesTitle, variables = ui::kEvalVariablesTitle,
                      memory = ui::kEvalMemoryTitle, netIn = ui::kEvalNetInputsTitle, netOut = ui::kEvalNetOutputsTitle,
                      requirements = ui::kEvalRequirementsTitle;
    // The lists are compared whole and in order, so an added, missing or moved step fails.
    // ParaImport, for instance, has the network outputs but not the inputs.
    const Case cases[] = {
        {C::Open, {parse, library, functions, messages}},
        {C::Parser, {parse, library, functions, messages, variables, memory, netIn, netOut, requirements}},
        {C::ParaImport, {parse, library, functions, messages, variables, netOut}},
        {C::FuncView, {parse, library, functions, variables, memory}},
        {C::CanLogging, {parse, library, functions, messages, variables, memory}},
        {C::FuncOrder, {parse, library, functions, variables, memory}},
        {C::MsgOrder, {parse, library, messages, variables}},
        {C::OnlineSchema, {parse}},
        {C::New, {parse}},
        {C::Unknown, {parse}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        m_request.command = c.command;
        // One message and no function is enough to pass all the steps with verdict 0. The working
        // copy carries over from case to case.
        EXPECT_EQ(Evaluate(Meldung(700, 0)), 0);
        EXPECT_EQ(m_reporter.statuses, c.steps);
    }
    // "param" on an object the drawing lacks stops after its library step.
    m_request = {C::Param, drawing::ObjektArtOf("Vergleich"), 999};
    EXPECT_EQ(Evaluate(Meldung(700, 0)), CZeichnungAuswertenDlg::kFatal);
    EXPECT_EQ(m_reporter.statuses, (std::vector<std::string> {parse, ui::kEvalObjectLibraryStatus}));
}

}  // namespace

namespace {

// Calls step once the connection step of the evaluation has checked everything, before it writes its file.
struct ConnectionsWrittenNext : EvaluationReporter {
    explicit ConnectionsWrittenNext(std::function<void()> then) : step(std::move(then)) {}
    // Goes back to false with the next title, so a 100 reported by another step does not set off
    // the call.
    void SetStatus(const char* text) override { inConnections = std::string(text) == protocol::kVariablesTitle.text; }
    void SetProgress(int position) override
    {
        if (inConnections && position == 100) step();
    }
    std::function<void()> step;
    bool inConnections = false;
};

// Runs write in a child process whose files may grow only to limit bytes (from the call of the function it is given
// on); whether the child was killed by that limit.
bool KilledWhileWriting(rlim_t limit, const std::function<void(const std::function<void()>&)>& write)
{
    // The child has its own copy of memory but shares the files on disk, so the parent can inspect
    // what the write left behind.
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The default action of SIGXFSZ ends the process; an inherited setting that ignores the
        // signal would let the write merely fail.
        std::signal(SIGXFSZ, SIG_DFL);
        // The limit holds for all files the child writes from then on, so write calls this
        // function as late as possible, once its other files are done.
        write([limit] {
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
        });
        // Ends the child without exit handlers or a flush of buffers copied from the parent, so
        // test output is not printed twice.
        _exit(0);
    }
    int status = 0;
    // True for death by the size limit alone; a normal exit, another signal or a failed wait gives
    // false.
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace

// A run killed while it writes the connections, the command file or fields back into an exchange file (here by the
// file size limit, at the byte it allows) leaves each file as it was or as the run made it, never a part of the new
// bytes over the old.
TEST_F(DrawingCheckerTest, AKillWhileAFileIsWrittenLeavesItAsItWasOrNew)
{
    std::string fields;
    for (int i = 0; i < 600; ++i) fields += drawingtest::Int(i);
    struct Case {
        const char* file;
        std::function<void()> prepare;
        std::function<void(const std::function<void()>& limit)> write;
    };
    const Case cases[] = {
        {"para/Connections.tmp",
         [&] {
             ASSERT_TRUE(CParaDaten().CreateEmptyFile(CParaDaten::kWorkFile));
             drawingtest::WriteFile("VORNA.xml",
                                    Doc(drawingtest::Obj("rectangle", 500, "Vergleich$0",
                                                         drawingtest::Group("rectangle", 501, "Biblio-Vers 11") +
                                                             drawingtest::Connector(502, "Freigabe Funktion", {}) +
                                                             drawingtest::Connector(503, "Wert a", {}) +
                                                             drawingtest::Connector(504, "Wert b", {}) +
                                                             drawingtest::Connector(505, "Ergebnis", {}) +
                                                             drawingtest::Connector(506, "Ergebnis invers", {}))));
             drawingtest::WriteFile("para/Connections.tmp", "as it was");
         },
         [&](const std::function<void()>& limit) {
             // This changes the child's copy of m_request; the parent's request stays as it was.
             m_request.command = drawing::CommandFromName("funcview");
             CSCCmd channel(m_run);
             channel.Reset();
             // The limit is set through the reporter because the run writes other files before
             // this one, and those would otherwise be hit first.
             ConnectionsWrittenNext reporter(limit);
             DrawingChecker(m_request, &channel, &reporter).Run();
         }},
        {"para/SCCmd.tmp", [] { drawingtest::WriteFile("para/SCCmd.tmp", ""); },
         [&](const std::function<void()>& limit) {
             CSCCmd channel(m_run);
             channel.Reset();
             limit();
             for (UINT id = 0; id < 200; ++id) channel.SetText(id, CString("Kessel ") + std::to_string(id).c_str());
         }},
        {"para/KS_Objects.tmp", [&] { drawingtest::WriteFile("para/KS_Objects.tmp", fields); },
         [](const std::function<void()>& limit) {
             CFeldDatei file("para/KS_Objects.tmp");
             file.Seek(0, 0);
             file.WriteInt(4711);
             // The two changes lie far apart, so a write in place that was cut off between them
             // would show a mix of old and new.
             file.Seek(5000, 0);
             file.WriteInt(4712);
             limit();
             file.WriteBack();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        c.prepare();
        const std::string before = ReadFile(c.file);
        // A first run without a limit yields the complete new file, which serves as the reference
        // for the runs that are killed.
        KilledWhileWriting(RLIM_INFINITY, c.write);
        const std::string made = ReadFile(c.file);
        // If old and new were equal, the comparison below could not tell a finished write from
        // none.
        ASSERT_NE(made, before);
        // More than 20 bytes keeps the three limits apart: a file of 300 bytes is cut at 1, 100
        // and 299.
        ASSERT_GT(made.size(), 20u);
        // Where the kill comes: at the first byte, inside, one byte short of the end.
        for (rlim_t limit : {rlim_t{1}, rlim_t{made.size() / 3}, rlim_t{made.size() - 1}}) {
            // Puts the old contents back, since the previous run may have left the new ones.
            c.prepare();
            // Without this check a limit that did not take effect would leave the new file and
            // pass unnoticed.
            EXPECT_TRUE(KilledWhileWriting(limit, c.write)) << "limit " << limit << ": not killed while it wrote";
            const std::string now = ReadFile(c.file);
            EXPECT_TRUE(now == before || now == made)
                << "limit " << limit << ": holds " << now.size() << " bytes, neither as it was nor new";
        }
    }
}
