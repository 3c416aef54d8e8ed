// The shared dialogs used from outside, as a person uses them: the dialog host and wnddrive as separate processes,
// each test in an environment of its own; what the dialog leaves in the working copy or the record is what the host
// prints after it ended.
#include "ChildProcess.h"
#include "DialogHostBoxes.h"
#include "DriveLine.h"
#include "Isolation.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::ChildProcess;
using testsupport::IdText;
using testsupport::Isolation;
using Args = std::vector<std::string>;

namespace {

// Runs the host's dialog in one process and operates it from others, then checks what the host
// prints once the dialog has closed. A test calls Start first, then Drive for each step a person
// would take, the last of which closes the dialog, and Outcome at the end, because the result line
// appears only after DoModal returns. Both programs are launched through the same Isolation
// object.
class DialogHostRunTest : public ::testing::Test {
protected:
    // A host that never started has no positive Pid and is skipped; otherwise a Wait of -1 after
    // five seconds fails the test, for instance when no step closed the dialog.
    void TearDown() override
    {
        if (m_host.Pid() > 0 && m_host.Wait(std::chrono::seconds(5)) == -1)
            ADD_FAILURE() << "the dialog host did not end";
    }
    void Start(const Args& args)
    {
        Args argv = {DIALOG_HOST};
        argv.insert(argv.end(), args.begin(), args.end());
        ASSERT_TRUE(m_iso.Start(m_host, argv));
        // The host prints this line before DoModal, so it does not prove that the window exists
        // yet; the first Drive of each test names its dialog with --window.
        ASSERT_EQ(m_host.WaitFor("dialog-host ready"), "dialog-host ready");
    }
    // Runs a wnddrive verb that must succeed and gives its output.
    std::string Drive(Args args)
    {
        args.insert(args.begin(), WNDDRIVE);
        testsupport::ToolResult result = m_iso.Run(args);
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void.
        EXPECT_EQ(result.exitCode, 0) << args[1] << ": " << result.err;
        return result.out;
    }
    // The host's lines after the dialog ended, from its result on.
    std::vector<std::string> Outcome(size_t lines)
    {
        std::vector<std::string> out;
        std::string line = m_host.WaitFor("result ");
        out.push_back(line);
        // The count includes the result line. If the host's output ends early the vector stays
        // short, and the caller's comparison fails.
        while (out.size() < lines && m_host.ReadLine(line))
            out.push_back(line);
        return out;
    }

    // Declared before m_host, so the child object is destroyed before the environment it ran in.
    Isolation m_iso;
    ChildProcess m_host;
};

}  // namespace

TEST_F(DialogHostRunTest, DesignationsAreRenamedRefusedAndWrittenOnOk)
{
    Start({"designations"});
    // The first 23 characters are the first three entries with their newlines: 5 + 5 + 13.
    EXPECT_EQ(Drive({"--window", "135", "items", IdText(IDC_DESIGNATIONS_LIST)}).substr(0, 23),
              "Zeta\nAlfa\n 3 - - - - -\n");
    // List positions count from 0 and designations from 1, so position 2 is designation 3.
    Drive({"pick", IdText(IDC_DESIGNATIONS_LIST), "2"});
    EXPECT_EQ(Drive({"get", IdText(IDC_DESIGNATIONS_EDIT)}), " 3 - - - - -\n");
    Drive({"type", IdText(IDC_DESIGNATIONS_EDIT), "Caldaia 1"});
    Drive({"click", IdText(IDC_DESIGNATIONS_REPLACE)});
    Drive({"pick", IdText(IDC_DESIGNATIONS_LIST), "3"});
    Drive({"type", IdText(IDC_DESIGNATIONS_EDIT), "Caffè"});
    Drive({"click", IdText(IDC_DESIGNATIONS_REPLACE)});
    Drive({"pick", IdText(IDC_DESIGNATIONS_LIST), "0"});
    Drive({"type", IdText(IDC_DESIGNATIONS_EDIT), "Bagno e cucina"});
    EXPECT_EQ(Drive({"get", IdText(IDC_DESIGNATIONS_EDIT)}), "Bagno e cuci\n") << "no thirteenth character";
    Drive({"click", IdText(IDC_DESIGNATIONS_REPLACE)});
    // Only "Caffè" was refused, so one box is listed and designation 4 keeps its default text in
    // the outcome below.
    EXPECT_EQ(Drive({"boxes"}), dialoghost::DesignationInvalidCharBox() + "\n");
    Drive({"key", IdText(IDC_DESIGNATIONS_LIST), "ENTER"});  // the default button, 1330
    std::vector<std::string> expected = {"result 1", "1: Bagno e cuci", "2: Alfa", "3: Caldaia 1"};
    for (int n = 4; n <= 16; ++n)
        expected.push_back(std::to_string(n) + ": " + (n < 10 ? " " : "") + std::to_string(n) + " - - - - -");
    EXPECT_EQ(Outcome(17), expected);
}

// The replacement is made before ESC, yet designation 1 still reads "Zeta": replacing alone does
// not reach the working file.
TEST_F(DialogHostRunTest, DesignationsCancelWritesNothing)
{
    Start({"designations"});
    Drive({"--window", "135", "pick", IdText(IDC_DESIGNATIONS_LIST), "0"});
    Drive({"type", IdText(IDC_DESIGNATIONS_EDIT), "Nuovo"});
    Drive({"click", IdText(IDC_DESIGNATIONS_REPLACE)});
    Drive({"key", "-", "ESC"});
    std::vector<std::string> out = Outcome(3);
    EXPECT_EQ(out, (std::vector<std::string> {"result 2", "1: Zeta", "2: Alfa"}));
}

TEST_F(DialogHostRunTest, TimeProgramsAreRepairedOnShowAndCopiedOutOnOk)
{
    Start({"timeprogram", "1", "5"});
    EXPECT_EQ(Drive({"--window", "159", "items", IdText(IDC_ZP_PROGRAMS)}), "  1\n  2\n  3\n  4\n  5\n");
    EXPECT_EQ(Drive({"items", IdText(IDC_ZP_TABS)}), "Prog.Temp.1\nProg.Temp.2\n");
    EXPECT_EQ(Drive({"get", IdText(IDC_ZP_WINDOWS)}), "  2\n") << "four windows are repaired to two";
    EXPECT_EQ(Drive({"get", IdText(IDC_ZP_START2)}), " 00.00\n") << "a start of 144 is repaired to 00.00";
    EXPECT_EQ(Drive({"get", IdText(IDC_ZP_SETPOINT2)}), " 20\n") << "a setpoint of 95 is repaired to 20";
    // Times count in ten-minute steps: the stored 132 is 1320 minutes, or 22.00.
    EXPECT_EQ(Drive({"get", IdText(IDC_ZP_END1)}), " 22.00\n");
    Drive({"pick", IdText(IDC_ZP_TABS), "1"});
    EXPECT_EQ(Drive({"get", IdText(IDC_ZP_START1)}), " 08.00\n") << "the second program";
    Drive({"click", IdText(IDC_ZP_MONDAY)});         // Monday for program 2
    Drive({"pick", IdText(IDC_ZP_END1), "70"});      // its first window ends at 11:40
    Drive({"pick", IdText(IDC_ZP_SETPOINTS), "0"});  // the windows carry no setpoint
    Drive({"click", IdText(IDC_ZP_TUESDAY)});        // Tuesday: the setpoints stay as they were
    Drive({"click", "1"});
    // The setpoints flag becomes 0 while the windows keep their values 21, 20 and 19, and the
    // repaired second window is written out as 0-6/20.
    EXPECT_EQ(
        Outcome(7),
        (std::vector<std::string>{"result 1", "programs 2 windows 2 setpoints 0", "1: xxxxxoo 36-132/21 0-6/20 0-0/0",
                                  "2: xxoooxx 48-70/19 0-0/0 0-0/0", "3: ooooooo 0-0/0 0-0/0 0-0/0",
                                  "4: ooooooo 0-0/0 0-0/0 0-0/0", "5: ooooooo 0-0/0 0-0/0 0-0/0"}));
}

TEST_F(DialogHostRunTest, TimeProgramsCancelWritesNothing)
{
    Start({"timeprogram", "0", "6"});
    Drive({"--window", "159", "pick", IdText(IDC_ZP_PROGRAMS), "5"});
    Drive({"click", IdText(IDC_ZP_SUNDAY)});
    Drive({"click", "2"});
    std::vector<std::string> out = Outcome(3);
    // The record keeps its four windows and the 144-6/95 entry, so the repairs made on showing are
    // also dropped on cancel.
    EXPECT_EQ(out,
              (std::vector<std::string>{"result 2", "programs 2 windows 4 setpoints 1",
                                        "1: xxxxxoo 36-132/21 144-6/95 0-0/0"}));
}
