// Function and message slots: entries, object ids, message numbers, lookups, raw transfer and moves, and the
// refusal of slot numbers that would land on other records.
#include "GoldenImage.h"
#include "StoreTestFolder.h"

#include "store/CEepromFile.h"
#include "store/ImageLayout.h"

#include <cstring>
#include <functional>

namespace {

// The first message slot of the file whose number equals number (255 a free slot), or 0; a slot that cannot be read
// ends the search with 0, so that an unreadable file never seems to have a free slot.
BYTE FindMeldungByNumber(int file, BYTE number)
{
    CEepromFile* f = CParaDaten::GetFile(file);
    if (!f)
        return 0;
    // Goes from slot 1 upwards, so of several slots with the same number the lowest is returned.
    // Slot numbers start at 1, which leaves 0 free to mean "not found".
    for (BYTE slot = 1; slot <= layout::kMeldungSlots; ++slot) {
        int stored = -1;
        if (!f->ReadDec(layout::MeldungNr(slot), layout::kMeldungNrLength, stored))
            return 0;
        // A stored value outside 0 to 255 counts as 255, so -1 matches a search for a free slot.
        // It can never match a real number such as 7.
        if ((stored < 0 || stored > 0xFF ? 0xFF : stored) == number)
            return slot;
    }
    return 0;
}

// Starts each test with a new, empty file 2. Its helpers give two views of that file: characters
// read through the open file, and the whole file as it stands on the disc.
class ParaDatenSlotsTest : public StoreTestFolder {
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        CParaDaten para;
        ASSERT_TRUE(para.CreateEmptyFile(2));
    }
    static std::string TextArea(unsigned position, unsigned count)
    {
        // The last handle to go releases the files, so this one keeps them open for the read, even
        // if the caller holds none.
        CParaDaten para;
        std::string s(count, '\0');
        CParaDaten::GetFile(2)->ReadChars(position, count, s.data());
        return s;
    }
    static std::string WorkFile()
    {
        // Closing first lets the test compare what is on the disc. A handle the test still holds
        // stays usable: the next access through it works on file 2 again.
        CParaDaten::CloseFile(2);
        return ReadFile("para/morv9274.par");
    }
};

}  // namespace

TEST_F(ParaDatenSlotsTest, NewSetHasOnlyFreeSlots)
{
    CParaDaten para;
    for (BYTE slot = 1; slot <= 44; ++slot) {
        int id = 0;
        FuncEntry entry;
        // Preset to a value a free slot does not give, so the 0xFF expected below must come from
        // the read. The id starts at 0 for the same reason.
        entry.designation = 0;
        ASSERT_TRUE(para.GetFuncId(2, slot, id));
        ASSERT_TRUE(para.GetFuncEntry(2, slot, entry));
        EXPECT_EQ(id, -1);
        EXPECT_EQ(entry.type, 0);
        EXPECT_EQ(entry.designation, 0xFF);
        EXPECT_EQ(entry.number, 0xFF);
    }
    for (BYTE slot = 1; slot <= 8; ++slot) {
        int id = 0;
        ASSERT_TRUE(para.GetMeldungId(2, slot, id));
        EXPECT_EQ(id, -1);
        EXPECT_EQ(para.GetMeldungNr(2, slot), 0xFF);
    }
    // -1 stands for "no id", so looking it up yields the lowest free slot.
    EXPECT_EQ(para.FindFuncSlot(2, -1), 1);
    // 0 is a real function number and matches no free slot; 255 is the number a free slot shows.
    EXPECT_EQ(para.FindFuncByNumber(2, 0), 0);
    EXPECT_EQ(para.FindFuncByNumber(2, 255), 1);
    EXPECT_EQ(para.FindMeldungSlot(2, -1), 1);
    EXPECT_EQ(FindMeldungByNumber(2, 255), 1);
}

TEST_F(ParaDatenSlotsTest, ObjectIdsAndMessageNumbersInTheTextArea)
{
    CParaDaten para;
    // Each function id takes five characters, so slot 3 starts at (3 - 1) * 5 = 10 and slot 44 at
    // 43 * 5 = 215.
    ASSERT_TRUE(para.SetFuncId(2, 3, 1234));
    EXPECT_EQ(TextArea(10, 5), "01234");
    // Zero and negative ids clear the slot: it then holds FFFFF, not digits.
    ASSERT_TRUE(para.SetFuncId(2, 3, 0));
    EXPECT_EQ(TextArea(10, 5), "FFFFF");
    ASSERT_TRUE(para.SetFuncId(2, 44, 99999));
    EXPECT_EQ(TextArea(215, 5), "99999");
    ASSERT_TRUE(para.SetFuncId(2, 44, -5));
    EXPECT_EQ(TextArea(215, 5), "FFFFF");
    // An id above 99,999 keeps its five lowest digits and is found again by them; 00000 cannot be told from "no id".
    ASSERT_TRUE(para.SetFuncId(2, 1, 104711));
    EXPECT_EQ(TextArea(0, 5), "04711");
    EXPECT_EQ(para.FindFuncSlot(2, 104711), 1);
    EXPECT_EQ(para.FindFuncSlot(2, 4711), 1);
    // 204712 is cut to 04712, which differs from the stored 04711, so nothing is found.
    EXPECT_EQ(para.FindFuncSlot(2, 204712), 0);
    ASSERT_TRUE(para.SetMeldungId(2, 1, 2147400077));
    EXPECT_EQ(TextArea(596, 5), "00077");
    // The five lowest digits of 100000 are 00000, so the slot is cleared although the id itself is
    // not 0.
    ASSERT_TRUE(para.SetMeldungId(2, 1, 100000));
    EXPECT_EQ(TextArea(596, 5), "FFFFF");
    EXPECT_EQ(para.FindMeldungSlot(2, 100000), 0) << "no free slot is found for an id without digits";

    // A message slot takes eight characters, five for the id and three for the number. Slot 8
    // therefore starts at 596 + 7 * 8 = 652.
    ASSERT_TRUE(para.SetMeldungId(2, 8, 77));
    ASSERT_TRUE(para.SetMeldungNr(2, 8, 7));
    EXPECT_EQ(TextArea(652, 8), "00077007");
    // 200 is not kept as a number: the call succeeds but stores FFF, which reads back as 255. 127,
    // further down, is kept.
    ASSERT_TRUE(para.SetMeldungNr(2, 1, 200));
    EXPECT_EQ(TextArea(601, 3), "FFF");
    EXPECT_EQ(para.GetMeldungNr(2, 1), 255);
    ASSERT_TRUE(para.SetMeldungNr(2, 1, 5));
    EXPECT_EQ(TextArea(601, 3), "005");
    EXPECT_EQ(para.GetMeldungNr(2, 1), 5);
    ASSERT_TRUE(para.SetMeldungNr(2, 1, 127));
    EXPECT_EQ(para.GetMeldungNr(2, 1), 127);
    // Slot 1 held 00077 earlier, but the id 100000 replaced it with FFFFF, so slot 8 is the lowest
    // match.
    EXPECT_EQ(para.FindMeldungSlot(2, 77), 8);
    EXPECT_EQ(FindMeldungByNumber(2, 7), 8);
    EXPECT_EQ(FindMeldungByNumber(2, 3), 0);
}

TEST_F(ParaDatenSlotsTest, TableEntriesAtTheirAddresses)
{
    CParaDaten para;
    FuncEntry entry;
    entry.type = 0x117;  // only the low byte is stored
    entry.designation = 0x2C;
    entry.number = 43;
    // An entry takes eight bytes, so slot 44 lies at 7424 + 43 * 8 = 7768.
    ASSERT_TRUE(para.SetFuncEntry(2, 44, entry));
    entry.type = 9;
    entry.number = 0;
    ASSERT_TRUE(para.SetFuncEntry(2, 1, entry));
    std::string file = WorkFile();
    // Two hex digits stand for one byte: type 17, designation 2C, a zero byte, then number 2B,
    // which is 43. The last four bytes are FF.
    EXPECT_EQ(file.substr(CEepromFile::Position(0, 7768), 16), "172C002BFFFFFFFF");
    EXPECT_EQ(file.substr(CEepromFile::Position(0, 7424), 16), "092C0000FFFFFFFF");

    FuncEntry back;
    ASSERT_TRUE(para.GetFuncEntry(2, 44, back));
    EXPECT_EQ(back.type, 0x17);
    EXPECT_EQ(back.designation, 0x2C);
    EXPECT_EQ(back.number, 43);
    EXPECT_EQ(para.FindFuncByNumber(2, 43), 44);
    // Unlike in a new set, number 0 is found here, because slot 1 was given it explicitly.
    EXPECT_EQ(para.FindFuncByNumber(2, 0), 1);

    // The record of slot 1 starts at 256, that of slot 44 at 5,760.
    BYTE e[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    BYTE r[128];
    // A fill that differs from FF shows exactly which bytes the record covers.
    std::memset(r, 0xC3, sizeof r);
    ASSERT_TRUE(para.WriteFuncRaw(2, 44, e, r));
    file = WorkFile();
    // Records take 128 bytes, so slot 44 runs from 256 + 43 * 128 = 5760 to 5887. The bytes on
    // either side, 5759 and 5888, must keep their values.
    EXPECT_EQ(file.substr(CEepromFile::Position(0, 5760), 2), "C3");
    EXPECT_EQ(file.substr(CEepromFile::Position(0, 5887), 2), "C3");
    EXPECT_EQ(file.substr(CEepromFile::Position(0, 5888), 2), "3E") << "the logging master node after slot 44";
    EXPECT_EQ(file.substr(CEepromFile::Position(0, 5759), 2), "FF");
}

TEST_F(ParaDatenSlotsTest, NumbersOutsideTheirRangeFailAndTouchNothing)
{
    CParaDaten para;
    // Real values in slot 1 make a stray write or clearing there show up in the final comparison.
    ASSERT_TRUE(para.SetFuncId(2, 1, 11));
    ASSERT_TRUE(para.SetMeldungId(2, 1, 12));
    ASSERT_TRUE(para.SetMeldungNr(2, 1, 0));
    const std::string before = WorkFile();
    BYTE entry[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    BYTE record[128] = {};
    const FuncEntry someEntry{5, 1, 2};

    // The record of a slot 45 would start at 5888, on the node that follows slot 44, and its entry
    // at 7776, past the table's last.
    for (BYTE slot : {BYTE(0), BYTE(45), BYTE(255)}) {
        SCOPED_TRACE(::testing::Message() << "function slot " << int(slot));
        int id = 77;
        FuncEntry e;
        e.type = 9;
        EXPECT_FALSE(para.GetFuncEntry(2, slot, e));
        // A refused read resets the entry, so the preset 9 is gone, while a refused GetFuncId
        // leaves the caller's id as it was.
        EXPECT_EQ(e.type, 0);
        EXPECT_FALSE(para.SetFuncEntry(2, slot, someEntry));
        EXPECT_FALSE(para.GetFuncId(2, slot, id));
        EXPECT_EQ(id, 77);
        EXPECT_FALSE(para.SetFuncId(2, slot, 5));
        // Id 0 is tried as well because it clears a slot instead of writing digits, and clearing
        // must be refused too.
        EXPECT_FALSE(para.SetFuncId(2, slot, 0));
        EXPECT_FALSE(para.ReadFuncRaw(2, slot, entry, record));
        EXPECT_FALSE(para.WriteFuncRaw(2, slot, entry, record));
    }
    for (BYTE slot : {BYTE(0), BYTE(9), BYTE(200)}) {
        SCOPED_TRACE(::testing::Message() << "message slot " << int(slot));
        int id = 77;
        EXPECT_FALSE(para.GetMeldungId(2, slot, id));
        EXPECT_FALSE(para.SetMeldungId(2, slot, 5));
        EXPECT_FALSE(para.SetMeldungId(2, slot, 0));
        // This getter has no separate failure result: 255 means a slot out of range as well as one
        // without a number.
        EXPECT_EQ(para.GetMeldungNr(2, slot), 255);
        EXPECT_FALSE(para.SetMeldungNr(2, slot, 3));
        EXPECT_FALSE(para.SetMeldungNr(2, slot, 200));
    }
    for (BYTE n : {BYTE(0), BYTE(17)}) {
        EXPECT_FALSE(para.SetUserBezeichnung(2, n, "xx"));
        EXPECT_EQ(para.GetUserBezeichnung(2, n), "");
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing both whole files.
    EXPECT_TRUE(WorkFile() == before) << "an operation with a number out of range wrote into the file";
}

TEST_F(ParaDatenSlotsTest, LookupsFindTheLowestSlotAndStopAtReadFailures)
{
    CParaDaten para;
    ASSERT_TRUE(para.SetFuncId(2, 4, 500));
    ASSERT_TRUE(para.SetFuncId(2, 9, 500));
    EXPECT_EQ(para.FindFuncSlot(2, 500), 4);
    EXPECT_EQ(para.FindFuncSlot(2, 501), 0);
    // The search is for a free slot, yet the answer is 0 and not 1: a file that cannot be read
    // must not seem to offer one.
    EXPECT_EQ(para.FindFuncSlot(1, -1), 0) << "file 1 does not exist";
    EXPECT_EQ(para.FindFuncByNumber(1, 255), 0);
    EXPECT_EQ(para.FindMeldungSlot(1, -1), 0);
    EXPECT_EQ(FindMeldungByNumber(1, 255), 0);
    EXPECT_EQ(para.FindFuncSlot(7, -1), 0);
}

TEST_F(ParaDatenSlotsTest, IsFuncOfTypeLooksOnlyAtRealSlots)
{
    CParaDaten para;
    // Bytes 7,416 to 7,423 lie just before the entry of slot 1 and must never count as an entry.
    const BYTE before[8] = {9, 0, 0, 5, 0, 0, 0, 0};
    ASSERT_TRUE(para.WriteBytes(2, 0, 7416, 8, before));
    EXPECT_FALSE(para.IsFuncOfType(9, 5));
    // The match needs type and number together; the designation 0xFF does not prevent it. The same
    // number with type 6 is not found.
    FuncEntry entry{9, 0xFF, 5};
    ASSERT_TRUE(para.SetFuncEntry(2, 3, entry));
    EXPECT_TRUE(para.IsFuncOfType(9, 5));
    EXPECT_FALSE(para.IsFuncOfType(6, 5));
}
