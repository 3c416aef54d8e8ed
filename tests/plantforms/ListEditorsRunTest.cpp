// The list editors in the real program: "open" a small drawing with three functions and two messages, then run
// "funcorder", "msgorder", "funcview" and "canlogging", act through wnddrive as a person would (dragging rows,
// picking tree items, pressing buttons and keys) and compare the committed parameter file with what the forms
// must make of it.
#include "FormRunFixture.h"

#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

constexpr int kFile = CParaDaten::kWorkFile;

// What moves with a function slot.
struct FuncSlot {
    int id = 0;
    std::array<BYTE, 8> entry {};
    std::array<BYTE, 128> record {};
    bool operator==(const FuncSlot&) const = default;
};
struct MsgSlot {
    int id = 0;
    BYTE number = 0;
    std::array<BYTE, 16> record {};
    bool operator==(const MsgSlot&) const = default;
};

class ListEditorsRunTest : public FormRunFixture {
protected:
    ListEditorsRunTest() : FormRunFixture(PLANTFORMS_DATA "/lists.xml") {}

    void SetUp() override
    {
        FormRunFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Messages of two types in slots 1 and 2.
        ASSERT_TRUE(Edit([](CParaDaten& para) {
            for (BYTE slot = 1; slot <= 2; ++slot) {
                MeldungParam message;
                ASSERT_TRUE(para.GetMeldung(kFile, slot, message, false));
                message.type = slot;
                message.group = 0;
                message.index = 1;
                message.digit = slot == 2 ? 4 : 0;
                ASSERT_TRUE(para.SetMeldung(kFile, slot, message));
            }
        }));
    }
    // A drawing of `count` logic functions (ids 1000, 1010, ...), evaluated into a new set.
    void UseManyFunctions(int count)
    {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n";
        for (int i = 0; i < count; ++i) {
            const int id = 1000 + 10 * i;
            xml += "<object><type>rectangle</type><id>" + std::to_string(id) +
                   "</id><name>Logikfunktion$0</name><groupobject><type>text</type><id>" + std::to_string(id + 1) +
                   "</id><name>Bezeichnung</name><string>LOGIC</string></groupobject></object>\n";
        }
        m_home.WriteFile("VORNA.xml", xml + "</output>\n");
        ASSERT_EQ(m_home.RunCommand(Command("new")).exitCode, 0);
        ASSERT_EQ(m_home.RunCommand(Command("open")).exitCode, 0);
    }
    std::vector<int> FunctionIds(int count) const
    {
        std::vector<int> ids(static_cast<size_t>(count));
        EXPECT_TRUE(Read([&](CParaDaten& para) {
            for (int s = 1; s <= count; ++s)
                EXPECT_TRUE(para.GetFuncId(kFile, static_cast<BYTE>(s), ids[static_cast<size_t>(s - 1)]));
        }));
        return ids;
    }
    std::vector<FuncSlot> Functions() const
    {
        std::vector<FuncSlot> slots(3);
        EXPECT_TRUE(Read([&](CParaDaten& para) {
            for (BYTE s = 1; s <= 3; ++s) {
                EXPECT_TRUE(para.GetFuncId(kFile, s, slots[s - 1].id));
                EXPECT_TRUE(para.ReadFuncRaw(kFile, s, slots[s - 1].entry.data(), slots[s - 1].record.data()));
            }
        }));
        return slots;
    }
    std::vector<MsgSlot> Messages() const
    {
        std::vector<MsgSlot> slots(8);
        EXPECT_TRUE(Read([&](CParaDaten& para) {
            for (BYTE s = 1; s <= 8; ++s) {
                EXPECT_TRUE(para.GetMeldungId(kFile, s, slots[s - 1].id));
                slots[s - 1].number = para.GetMeldungNr(kFile, s);
                EXPECT_TRUE(para.ReadMeldungRaw(kFile, s, slots[s - 1].record.data()));
            }
        }));
        return slots;
    }
    LoggingListen Logging() const
    {
        LoggingListen logging;
        EXPECT_TRUE(Read([&](CParaDaten& para) { EXPECT_TRUE(para.GetLoggingListen(kFile, logging)); }));
        return logging;
    }
    // Runs the command, and the steps against its frame; each step's status and output is checked.
    ProgramResult Run(const char* command, const std::vector<Step>& steps)
    {
        ProgramResult result = m_home.RunWindowCommand(Command(command), [&] { Drive(steps); });
        EXPECT_EQ(result.exitCode, 0);
        return result;
    }
};

std::string Show(UINT id)
{
    return "command " + std::to_string(id);
}

TEST_F(ListEditorsRunTest, FunctionsMoveWithTheirIdsEntriesAndRecords)
{
    const std::vector<FuncSlot> before = Functions();
    Run("funcorder",
        {{Show(ID_SHOW_FUNCORDER)},
         {DriveLine("drag", 1154, "2 0")},     // the third function first
         {DriveLine("drag", 1154, "1 7"), 1},  // no such row
         {kSave}});
    const std::vector<FuncSlot> after = Functions();
    EXPECT_EQ(after[0], before[2]);
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(after[2], before[1]);
}

TEST_F(ListEditorsRunTest, AKeyDuringTheDragOrADropBesideTheListMovesNothing)
{
    const std::vector<FuncSlot> before = Functions();
    Run("funcorder",
        {{Show(ID_SHOW_FUNCORDER)},
         {DriveLine("drag", 1154, "0 2 ESC")},
         {DriveLine("drag", 1154, "0 -1")},
         {DriveLine("drag", 1154, "1 1")},  // onto itself
         {kSave}});
    EXPECT_EQ(Functions(), before);
}

TEST_F(ListEditorsRunTest, HeldAtTheEdgeTheListScrollsToTheRowOutOfView)
{
    // More functions than the list shows: the last row is grabbed (scrolled to), then held at the top visible row
    // while the list scrolls up a row every 300 ms until the first row is under the pointer; and back down.
    constexpr int kCount = 34;
    UseManyFunctions(kCount);
    std::vector<int> expected = FunctionIds(kCount);
    ASSERT_EQ(expected[kCount - 1], 1000 + 10 * (kCount - 1));
    Run("funcorder",
        {{Show(ID_SHOW_FUNCORDER)}, {DriveLine("drag", 1154, "33 0")}, {DriveLine("drag", 1154, "1 33")}, {kSave}});
    std::rotate(expected.begin(), expected.end() - 1, expected.end());
    std::rotate(expected.begin() + 1, expected.begin() + 2, expected.end());
    EXPECT_EQ(FunctionIds(kCount), expected);
}

TEST_F(ListEditorsRunTest, MessagesMoveAndTheLoggingReferencesFollowThem)
{
    ASSERT_TRUE(Edit([](CParaDaten& para) {
        LoggingListen logging;
        ASSERT_TRUE(para.GetLoggingListen(kFile, logging));
        logging.sets[0].analog[0] = {QuellArt{98}, 1};
        logging.sets[0].digital[12] = {QuellArt{98}, 2};
        logging.sets[1].analog[5] = {QuellArt{98}, 3};
        logging.sets[1].digital[0] = {QuellArt{98}, 9};  // names no message slot
        logging.sets[1].digital[1] = {QuellArt{1}, 1};
        ASSERT_TRUE(para.SetLoggingListen(kFile, logging));
    }));
    const std::vector<MsgSlot> before = Messages();
    Run("msgorder",
        {{Show(ID_SHOW_MSGORDER)},
         {DriveLine("items", 1172), 0,
          "ERRORE - <Circolatione>\t1\nAVVISO - <Circolatione4>\t2\ninutilliz.\t3\ninutilliz.\t4\n"
          "inutilliz.\t5\ninutilliz.\t6\ninutilliz.\t7\ninutilliz.\t8\n"},
         {DriveLine("drag", 1172, "0 2")},  // order 2, 3, 1
         {kSave}});
    const std::vector<MsgSlot> after = Messages();
    EXPECT_EQ(after[2], before[0]);
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[2]);
    const LoggingListen logging = Logging();
    EXPECT_EQ(logging.sets[0].analog[0], (Quelle{QuellArt{98}, 3}));
    EXPECT_EQ(logging.sets[0].digital[12], (Quelle{QuellArt{98}, 1}));
    EXPECT_EQ(logging.sets[1].analog[5], (Quelle{QuellArt{98}, 2}));
    EXPECT_EQ(logging.sets[1].digital[0], (Quelle{QuellArt{98}, 9}));
    EXPECT_EQ(logging.sets[1].digital[1], (Quelle{QuellArt{1}, 1}));
}

TEST_F(ListEditorsRunTest, TheOverviewStopsAtItsLimitWithItsMessage)
{
    // 127 entries: a header of the inputs and 126 values of input 1.
    ASSERT_TRUE(Edit([](CParaDaten& para) {
        FuncViewEntry entries[128];
        entries[0] = {FuncViewEntry::kGruppe, 1, 0};
        for (int i = 1; i < 127; ++i)
            entries[i] = {FuncViewEntry::kUserA, 1, 1};
        ASSERT_TRUE(para.SetFuncView(kFile, entries));
    }));
    const testsupport::ProgramResult result =
        Run("funcview",
            {{Show(ID_SHOW_FUNCVIEW)},
             {DriveLine("pick-tree", IDC_FUNCVIEW_AVAILABLE, "'Uscita/2: ------------'"), 0},
             {"answer OK"},
             {DriveLine("click", IDC_LIST_ADD)},  // a new group needs two entries: refused
             {DriveLine("pick-tree", IDC_FUNCVIEW_AVAILABLE, "'Entrata/3: ------------'"), 0},
             {DriveLine("click", IDC_FUNCVIEW_LEVEL_C)},  // level C
             {DriveLine("click", IDC_LIST_ADD)},          // the inputs' run goes on: one entry
             {kSave}});
    EXPECT_EQ(result.boxes, (std::vector<std::string> {testsupport::BoxLine(messages::kFuncViewFull)}));
    FuncViewEntry stored[128];
    ASSERT_TRUE(Read([&](CParaDaten& para) { EXPECT_TRUE(para.GetFuncView(kFile, stored)); }));
    EXPECT_EQ(stored[126].param, 1);
    EXPECT_EQ(stored[127].kind, FuncViewEntry::kUserC);
    EXPECT_EQ(stored[127].group, 1);
    EXPECT_EQ(stored[127].param, 3);
}

TEST_F(ListEditorsRunTest, AFullStoredOverviewLoadsWholeAndIsSavedAsItWas)
{
    // 128 stored entries that begin with a value of the general group (it belongs to group 0 without a header):
    // loading puts a header in front and refuses nothing; saving gives back the stored list.
    FuncViewEntry entries[128];
    entries[0] = {FuncViewEntry::kUserB, 0, 1};
    entries[1] = {FuncViewEntry::kGruppe, 2, 0};
    for (int i = 2; i < 128; ++i)
        entries[i] = {FuncViewEntry::kTechniker, 2, static_cast<BYTE>(i % 16 + 1)};
    ASSERT_TRUE(Edit([&](CParaDaten& para) { ASSERT_TRUE(para.SetFuncView(kFile, entries)); }));
    FuncViewEntry before[128];
    ASSERT_TRUE(Read([&](CParaDaten& para) { ASSERT_TRUE(para.GetFuncView(kFile, before)); }));
    const testsupport::ProgramResult result = Run("funcview", {{Show(ID_SHOW_FUNCVIEW)}, {kSave}});
    EXPECT_TRUE(result.boxes.empty());
    FuncViewEntry after[128];
    ASSERT_TRUE(Read([&](CParaDaten& para) { ASSERT_TRUE(para.GetFuncView(kFile, after)); }));
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(after[i].kind, before[i].kind) << i;
        EXPECT_EQ(after[i].group, before[i].group) << i;
        EXPECT_EQ(after[i].param, before[i].param) << i;
    }
}

TEST_F(ListEditorsRunTest, TheOverviewsKeysAndButtonsKeepItsRunsHeaded)
{
    ASSERT_TRUE(Edit([](CParaDaten& para) {
        FuncViewEntry entries[128];
        entries[0] = {FuncViewEntry::kGruppe, 1, 0};
        entries[1] = {FuncViewEntry::kUserA, 1, 1};
        entries[2] = {FuncViewEntry::kUserA, 1, 2};
        ASSERT_TRUE(para.SetFuncView(kFile, entries));
    }));
    Run("funcview",
        {{Show(ID_SHOW_FUNCVIEW)},
         {DriveLine("pick-tree", IDC_FUNCVIEW_LIST, "'Entrata/2: ------------'")},
         {DriveLine("key", IDC_FUNCVIEW_LIST, "CTRL+E")},  // the expert level
         {DriveLine("pick-tree", IDC_FUNCVIEW_AVAILABLE, "'Uscita/5: ------------'")},
         {DriveLine("click", IDC_LIST_ADD)},  // inside the inputs' run: split
         {DriveLine("pick-tree", IDC_FUNCVIEW_LIST, "Entrata")},
         {DriveLine("key", IDC_FUNCVIEW_LIST, "DELETE")},  // the first header with its run
         {kSave}});
    FuncViewEntry stored[128];
    ASSERT_TRUE(Read([&](CParaDaten& para) { EXPECT_TRUE(para.GetFuncView(kFile, stored)); }));
    const FuncViewEntry expected[] = {{FuncViewEntry::kGruppe, 2, 0},
                                      {FuncViewEntry::kUserA, 2, 5},
                                      {FuncViewEntry::kGruppe, 1, 0},
                                      {FuncViewEntry::kExperte, 1, 2},
                                      {FuncViewEntry::kEnde, 0xFF, 0xFF}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(stored[i].kind, expected[i].kind) << i;
        EXPECT_EQ(stored[i].group, expected[i].group) << i;
        EXPECT_EQ(stored[i].param, expected[i].param) << i;
    }
}

TEST_F(ListEditorsRunTest, LoggingTakesSourcesFromTheTree)
{
    const testsupport::ProgramResult result =
        Run("canlogging",
            {{Show(ID_SHOW_CANLOGGING)},
             {DriveLine("pick-tree", IDC_CANLOG_SOURCES, "Uscita")},
             {DriveLine("click", IDC_LIST_ADD)},  // a group is no value
             {DriveLine("pick", IDC_CANLOG_LIST, "16")},
             {DriveLine("pick-tree", IDC_CANLOG_SOURCES, "'Rete/17: ANALOG 1'")},
             {DriveLine("click", IDC_LIST_ADD)},
             {DriveLine("pick", IDC_CANLOG_LIST, "3")},
             {DriveLine("pick-tree", IDC_CANLOG_SOURCES, "'Uscita/4: ------------'")},
             {DriveLine("key", IDC_CANLOG_SOURCES, "CTRL+RIGHT")},
             {DriveLine("pick", IDC_CANLOG_LIST, "0")},
             {DriveLine("key", IDC_CANLOG_LIST, "DELETE")},
             {DriveLine("get", IDC_CANLOG_LIST), 0, "ANALOG 2:\tEntrata 2 - ------------\n"},  // the mark moved on
             {DriveLine("pick", IDC_CANLOG_TABS, "1")},
             {DriveLine("click", IDC_CANLOG_CLEAR)},  // record 2 emptied, then its defaults
             {DriveLine("click", IDC_CANLOG_DEFAULTS)},
             {kSave}});
    EXPECT_EQ(result.boxes, (std::vector<std::string> {testsupport::BoxLine(messages::kCanLogNoValue)}));
    const LoggingListen logging = Logging();
    EXPECT_EQ(logging.masterNode, 62);
    EXPECT_EQ(logging.timeout, 60);
    EXPECT_EQ(logging.sets[0].digital[0], (Quelle{QuellArt{99}, 17}));
    EXPECT_EQ(logging.sets[0].analog[3], (Quelle{QuellArt{2}, 4}));
    EXPECT_EQ(logging.sets[0].analog[0], Quelle {});
    EXPECT_EQ(logging.sets[0].analog[1], (Quelle{QuellArt{1}, 2})) << "the rest of record 1 as it was";
    EXPECT_EQ(logging.sets[1].analog[0], (Quelle{QuellArt{99}, 17}));
    EXPECT_EQ(logging.sets[1].analog[15], (Quelle{QuellArt{99}, 32}));
    EXPECT_EQ(logging.sets[1].digital[12], (Quelle{QuellArt{99}, 13}));
}

}  // namespace
