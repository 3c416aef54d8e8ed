// The command channel and the transfer dialog against the drawing-tool stand-in, a real separate process, with the
// program's own DDE server in this process receiving the "ack".
#include "ChildProcess.h"
#include "ProgramRun.h"
#include "StandinFixture.h"
#include "TimeScale.h"

#include "link/CDatentransferDlg.h"
#include "link/CSCCmd.h"
#include "platform/EventLoop.h"
#include "platform/HeadlessPrompts.h"
#include "platform/CProgressCtrl.h"
#include "platform/TextFile.h"
#include "platform/WindowData.h"
#include "platform/WindowObserver.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "resources/ShellTexts.h"
#include "shell/CMorv9274App.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;
using testsupport::ChildProcess;

namespace {

class TransferTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        resources::RegisterResources();
        ASSERT_TRUE(CMorv9274App::RegisterDdeServer(Run().dde));
    }
    static void TearDownTestSuite() { CMorv9274App::UnregisterDdeServer(); }
    // The run's context, as the application holds it: the server records in its DDE state for the whole suite.
    static RunContext& Run()
    {
        static RunContext run;
        return run;
    }

    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("morv-transfer-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "para");
        Run().start.xmlDir = m_dir.string().c_str();
        Run().dde.ack = false;
        // Each case is a run of its own.
        Run().dde.unreachableTold = false;
        platform::HeadlessPrompts::Instance().Clear();
    }
    void TearDown() override
    {
        if (m_standin.Pid() > 0)
            testsupport::StopStandin(m_standin);
        Run().start.xmlDir.Empty();
        fs::remove_all(m_dir);
    }

    void StartStandin(const std::vector<std::string>& options = {})
    {
        testsupport::StartStandin(m_standin, (m_dir / "record.txt").string(), options);
    }
    std::string Recorded() const
    {
        std::string bytes;
        platform::ReadWholeFile((m_dir / "record.txt").string().c_str(), bytes);
        return bytes;
    }
    std::string Boxes() const
    {
        std::string all;
        for (const auto& box : platform::HeadlessPrompts::Instance().MessageBoxes())
            all += platform::HeadlessPrompts::FormatLine(box).str() + "\n";
        return all;
    }
    // The product's budget and ticks unless the test gives others.
    bool TransferOneLine(const CDatentransferDlg::Timing& timing = CDatentransferDlg::Timing())
    {
        CSCCmd channel(Run());
        channel.Reset();
        channel.SetFileNotUpToDate();
        EXPECT_TRUE(channel.Store());
        CDatentransferDlg dialog(Run().dde, nullptr, timing);
        return dialog.SendTcl((m_dir / "para" / "SCCmd.tmp").string().c_str());
    }

    fs::path m_dir;
    ChildProcess m_standin;
};

// What a person sees of a transfer dialog: its status texts and progress positions, each as it changes.
class TransferSteps : public platform::WindowObserver {
public:
    TransferSteps() { platform::AddWindowObserver(this); }
    ~TransferSteps() override { platform::RemoveWindowObserver(this); }
    TransferSteps(const TransferSteps&) = delete;
    TransferSteps& operator=(const TransferSteps&) = delete;

    void WindowChanged(HWND hwnd, platform::WindowChange change) override
    {
        const platform::WindowData* data = platform::FindWindowData(hwnd);
        if (!data)
            return;
        std::string step;
        if (data->kind == platform::WindowKind::Progress && change == platform::WindowChange::Value) {
            for (CWnd* wrapper : data->wrappers)
                if (auto* progress = dynamic_cast<CProgressCtrl*>(wrapper))
                    step = std::to_string(progress->GetPos());
        } else if (data->id == IDC_STATUS_TEXT && change == platform::WindowChange::Text)
            step = data->text.GetString();
        if (!step.empty() && (m_steps.empty() || m_steps.back() != step))
            m_steps.push_back(step);
    }
    std::string Steps() const
    {
        std::string all;
        for (const std::string& step : m_steps)
            all += step + "|";
        return all;
    }

private:
    std::vector<std::string> m_steps;
};

}  // namespace

TEST_F(TransferTest, ExecuteHandsTheCommandFileOverAndWaitsForTheAck)
{
    StartStandin();
    CSCCmd channel(Run());
    channel.Reset();
    EXPECT_TRUE(channel.IsEmpty());
    channel.SetText(12, "50% \xA7 Kessel\r\nneu");
    channel.SetObj(7, "Heizkreisregler$3");
    channel.SetFileNotUpToDate();
    EXPECT_FALSE(channel.IsEmpty());
    channel.Execute();

    EXPECT_EQ(Boxes(), "");
    EXPECT_TRUE(Run().dde.ack);
    EXPECT_EQ(Run().dde.conv, nullptr) << "the stand-in closed its conversation";
    // The stand-in read the file the program wrote: lines as appended, CR LF inside a text turned into blanks.
    EXPECT_EQ(Recorded(), "settext\xA7" "12\xA7" "50% \xA7 Kessel  neu\n"
                          "setobj\xA7" "7\xA7" "Heizkreisregler$3\n"
                          "setfilenotuptodate\n");
    // A second transfer in the same run waits for its own "ack".
    EXPECT_TRUE(TransferOneLine());
    EXPECT_EQ(Boxes(), "");
}

TEST_F(TransferTest, NothingAppendedOrNoFileMeansNothingHandedOver)
{
    StartStandin();
    CSCCmd channel(Run());
    channel.Reset();
    channel.Execute();
    fs::remove_all(m_dir / "para");
    CSCCmd broken(Run());
    broken.Reset();
    broken.SetFileNotUpToDate();
    EXPECT_TRUE(broken.IsEmpty()) << "a line that could not be written does not count";
    broken.Execute();
    EXPECT_EQ(Recorded(), "");
    EXPECT_EQ(Boxes(), "");
}

namespace {

// The descriptors of this process that are open on the file.
int OpenDescriptorsOn(const fs::path& file)
{
    std::error_code error;
    const fs::path target = fs::canonical(file, error);
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        std::error_code unread;
        if (!error && fs::read_symlink(entry.path(), unread) == target && !unread)
            ++count;
    }
    return count;
}

}  // namespace

// A channel's lines reach the file whole, written beside it and renamed over it when they are handed over: the file
// holds what the channel's Reset left until then, no descriptor is open on it, and another channel's Reset and lines
// in between do not mix into them. A channel that ends with lines never handed over writes them then.
TEST_F(TransferTest, AChannelWritesItsLinesWholeWhenItHandsThemOver)
{
    StartStandin();
    const fs::path file = m_dir / "para" / "SCCmd.tmp";
    auto held = [&file] {
        std::string bytes;
        EXPECT_TRUE(platform::ReadWholeFile(file.string().c_str(), bytes));
        return bytes;
    };
    {
        CSCCmd channel(Run());
        channel.Reset();
        channel.SetObj(7, "Heizkreisregler$3");
        channel.SetText(12, "Kessel");
        EXPECT_EQ(OpenDescriptorsOn(file), 0);
        EXPECT_EQ(held(), "") << "the lines before the hand-over";
        CSCCmd other(Run());
        other.Reset();
        other.SetObj(8, "Meldung$0");
        channel.SetFileNotUpToDate();
        channel.Execute();
        EXPECT_EQ(OpenDescriptorsOn(file), 0);
        EXPECT_EQ(Recorded(), "setobj\xA7" "7\xA7" "Heizkreisregler$3\n"
                              "settext\xA7" "12\xA7" "Kessel\n"
                              "setfilenotuptodate\n");
    }
    EXPECT_EQ(held(), "setobj\xA7" "8\xA7" "Meldung$0\r\n")
        << "the other channel's line, written as it ended";
    EXPECT_EQ(Boxes(), "");
}

TEST_F(TransferTest, DirectTextIsPokedWithoutTheCommandFile)
{
    StartStandin();
    CSCCmd::SetTextDirekt(Run().dde, 4711, "Segnale 1");
    EXPECT_EQ(Boxes(), "");
    EXPECT_EQ(Recorded(), "settext\xA7" "4711\xA7" "Segnale 1\n");
    EXPECT_FALSE(fs::exists(m_dir / "para" / "SCCmd.tmp"));
}

// Without the drawing tool the dialog says so as soon as it has tried to send: it never starts waiting for an "ack",
// its progress stays where the send left it. Its looks for the "ack" are half a minute apart here (stretched by the
// factor of the deadlines, as the bound of the check is), so that a wait would take at least that long.
TEST_F(TransferTest, DrawingToolNotRunningIsReportedAtOnce)
{
    CDatentransferDlg::Timing slowLooks;
    slowLooks.pollMs = static_cast<UINT>(testsupport::Scaled(std::chrono::seconds(30)).count());
    slowLooks.maxPolls = 1;
    TransferSteps steps;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(TransferOneLine(slowLooks));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(slowLooks.pollMs))
        << "the dialog waited for an \"ack\"";
    EXPECT_EQ(Boxes(), testsupport::BoxLine(messages::kNoConnection) + "\n");
    EXPECT_EQ(steps.Steps(), std::string("1|10|") + ui::kTransferProcessing + "|");
}

// A run that sends twice without the drawing tool (a form's save sends its text, then the commands, and closes) says
// so once: one box and one line, whose step helps both.
TEST_F(TransferTest, DrawingToolNotRunningIsToldOnceARun)
{
    ::testing::internal::CaptureStderr();
    CSCCmd::SetTextDirekt(Run().dde, 4711, "Segnale 1");
    EXPECT_FALSE(TransferOneLine());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Boxes(), testsupport::BoxLine(messages::kNoConnection) + "\n");
    size_t told = 0;
    for (size_t at = err.find("the drawing tool cannot be reached"); at != std::string::npos;
         at = err.find("the drawing tool cannot be reached", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << err;
}

TEST_F(TransferTest, MisbehavingDrawingToolEndsTheWaitAfterTheBudget)
{
    struct Case {
        std::vector<std::string> options;
        std::string boxes;
    } cases[] = {
        {{"--no-ack"}, testsupport::BoxLine(messages::kNoAcknowledge) + "\n"},
        {{"--wrong-case"}, testsupport::BoxLine(messages::kNoAcknowledge) + "\n"},
        // Acknowledged but the conversation stays open: the wait ends without a message.
        {{"--keep-open"}, ""},
    };
    // A short budget of the product's ticks; the product's own (800 polls) would take 8 s a case.
    CDatentransferDlg::Timing budget;
    budget.maxPolls = 40;
    for (const Case& c : cases) {
        StartStandin(c.options);
        platform::HeadlessPrompts::Instance().Clear();
        Run().dde.ack = false;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(TransferOneLine(budget)) << c.options[0];
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(budget.maxPolls * 10))
            << c.options[0] << ": the wait takes its whole budget";
        EXPECT_EQ(Boxes(), c.boxes) << c.options[0];
        testsupport::StopStandin(m_standin);
        // The stand-in's conversation with the server ends with its process.
        auto& loop = platform::EventLoop::Current();
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(10));
        loop.RunUntil([&] { return Run().dde.conv == nullptr || std::chrono::steady_clock::now() > deadline; }, false);
    }
}

// A slow drawing tool: the wait ends as soon as its "ack" and hang-up have arrived, not at the next look, and the
// dialog still goes through its steps in order (send, wait, the two closing ticks).
TEST_F(TransferTest, TheWaitEndsWithTheDrawingToolsHangUpNotAtTheNextLook)
{
    StartStandin({"--ack-delay", "150"});
    CDatentransferDlg::Timing slowLooks;
    // The first look at the end of the wait's first interval: after half a minute (stretched by the factor).
    slowLooks.pollMs = static_cast<UINT>(testsupport::Scaled(std::chrono::seconds(30)).count());
    slowLooks.maxPolls = 3;
    TransferSteps steps;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(TransferOneLine(slowLooks));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(slowLooks.pollMs))
        << "the dialog waited for its next look instead of the drawing tool's hang-up";
    EXPECT_EQ(Boxes(), "");
    EXPECT_TRUE(Run().dde.ack);
    EXPECT_EQ(Run().dde.conv, nullptr);
    EXPECT_EQ(Recorded(), "setfilenotuptodate\n");
    // The range comes first (the position is clamped to 1), then the position and the texts of the start.
    EXPECT_EQ(steps.Steps(), std::string("1|10|") + ui::kTransferProcessing + "|" + ui::kTransferWaitingAck + "|" +
                                 ui::kTransferClosing + "|90|100|");
}
