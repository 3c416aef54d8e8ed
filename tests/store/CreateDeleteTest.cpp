// Creating and deleting functions and messages: slots and numbers, the default records, the names sent to the
// drawing, and the clean-up of participant lists, the function overview and the CAN logging lists.
#include "PlantRecordFixture.h"

#include "link/CSCCmd.h"
#include "store/DrawingReader.h"
#include "store/ImageLayout.h"
#include "store/KesselkaskadeParam.h"
#include "store/SolarvorrangParam.h"
#include "store/StartfuncParam.h"
#include "texttables/StandardDesignations.h"

#include <cstring>
#include <map>
#include <sstream>

namespace {

// Pin labels have the id 100 * object id + pin; sources are answered only for the pins listed.
class LabelDrawing : public DrawingReader {
public:
    // The key is the object id and the pin, so {103, 1} stands for pin 1 of object 103.
    std::map<std::pair<int, BYTE>, Quelle> sources;

    // Each pin is reported as found, and its label id tells which one was asked for: pin 4 of
    // object 103 gives 10304. The expected "settext" lines below rest on this.
    bool GetPin(BYTE n, int objectId, PinInfo& pin) override
    {
        pin.labelId = 100 * objectId + n;
        return true;
    }
    void GetPinQuelle(int objectId, BYTE pin, QuellArt& kind, BYTE& number) override
    {
        auto it = sources.find({objectId, pin});
        // A pin that is not listed leaves kind and number as the caller passed them, so a record
        // takes another source only where a test has entered one.
        if (it != sources.end()) {
            kind = it->second.kind;
            number = it->second.number;
        }
    }
};

class CreateDeleteTest : public PlantRecordFixture {
protected:
    void SetUp() override
    {
        PlantRecordFixture::SetUp();
        // Commands() compares the whole queue, so a test must not begin with lines left over in
        // the channel.
        m_channel.Reset();
    }

    // A function of the type with its default record.
    static void AddFunc(BYTE slot, int id, int type, BYTE number, int file = 2)
    {
        // The setters are used instead of CreateFunc so that a test picks the slot and the number
        // itself and no "setobj" line is expected for these functions. A failed ASSERT leaves only
        // this helper; the calling test runs on.
        CParaDaten para;
        ASSERT_TRUE(para.SetFuncId(file, slot, id));
        ASSERT_TRUE(para.SetFuncEntry(file, slot, FuncEntry{type, 0xFF, number}));
        BYTE record[128];
        // GetDefaultRecord works on the buffer it is given and leaves it alone for an unknown
        // type, so the buffer needs defined contents first.
        std::memset(record, 0xFF, sizeof record);
        CParaDaten::GetDefaultRecord(type, record);
        ASSERT_TRUE(para.WriteBytes(file, 0, layout::FuncRecord(slot), 128, record));
    }
    // "id type number" of a slot.
    static std::string Slot(BYTE slot, int file = 2)
    {
        CParaDaten para;
        int id = 0;
        FuncEntry entry;
        // EXPECT is used because ASSERT can only return from a void function. If a read fails, the
        // text is built from the initial values and the comparison in the test shows it.
        EXPECT_TRUE(para.GetFuncId(file, slot, id));
        EXPECT_TRUE(para.GetFuncEntry(file, slot, entry));
        return std::to_string(id) + " " + std::to_string(entry.type) + " " + std::to_string(entry.number);
    }
    // The lines queued for the drawing tool as the channel writes them, with "|" for the field separator.
    std::string Commands()
    {
        // The channel has to store its queue before the file is read; the text compared is what
        // reached the disk.
        EXPECT_TRUE(m_channel.Store());
        std::string bytes = ReadFile("para/SCCmd.tmp");
        for (char& c : bytes) {
            if (c == '\xA7')
                c = '|';
            // The carriage return becomes a blank, which is why each expected line ends in " \n".
            if (c == '\r')
                c = ' ';
        }
        return bytes;
    }

    LabelDrawing m_drawing;
    RunContext m_run;  // no export folder: the command file lies in the program directory's "para"
    // Declared after m_run because members are constructed in the order of their declaration and
    // the channel is built on the run context.
    CSCCmd m_channel{m_run};
};

// The text a participant's label gets when its entry is cleared: 16 dashes with blanks between
// them, 31 characters.
const std::string kDashes = "- - - - - - - - - - - - - - - -";

}  // namespace

TEST_F(CreateDeleteTest, DeletingMovesTheLaterSlotsDownAndCreatingReusesTheNumber)
{
    AddFunc(1, 101, 4, 0);
    AddFunc(2, 102, 5, 1);
    AddFunc(3, 103, 17, 2);
    // Taken before the deletion, since the same bytes are expected one slot lower afterwards.
    const std::vector<BYTE> third = Image(layout::FuncRecord(3), 128);
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    ASSERT_TRUE(para.DeleteFunc(2, 2, &m_channel));
    EXPECT_EQ(Slot(1), "101 4 0");
    // The moved function keeps its number 2; only its slot changes. Numbers 0 and 2 are then in
    // use, which leaves 1 as the lowest free one for the next function.
    EXPECT_EQ(Slot(2), "103 17 2");
    EXPECT_EQ(Hex(Image(layout::FuncRecord(2), 128)), Hex(third));
    EXPECT_EQ(Slot(3), "-1 0 255");
    // A free entry has type 0 in its first byte and number 255 in its fourth. Its record is filled
    // with 0xFF, not with zeros.
    EXPECT_EQ(Hex(Image(layout::FuncEntry(3), 8)), "00 FF 00 FF FF FF FF FF");
    EXPECT_EQ(Hex(Image(layout::FuncRecord(3), 128)), Hex(std::vector<BYTE>(128, 0xFF)));

    ASSERT_TRUE(para.CreateFunc(2, 104, 5, &m_channel));
    EXPECT_EQ(Slot(3), "104 5 1");
    EXPECT_EQ(Commands(), "setobj|104|Zirkulation$1 \n");
}

TEST_F(CreateDeleteTest, DeletingSlot44)
{
    // Every slot holds a function, the types in turn through the catalog.
    auto typeOf = [](int slot) { return 1 + slot % texts::kFunctionTypeCount; };
    // The numbers run against the slots: slot 1 has 43, slot 43 has 1 and slot 44 has 0. Deleting
    // the last slot therefore frees the lowest number, and the new function must get 0 although it
    // stands in slot 44.
    for (BYTE s = 1; s <= layout::kFuncSlots; ++s)
        AddFunc(s, 1000 + s, typeOf(s), static_cast<BYTE>(layout::kFuncSlots - s));
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    EXPECT_FALSE(para.CreateFunc(2, 5000, 3, &m_channel)) << "no slot is free";
    ASSERT_TRUE(para.DeleteFunc(2, 44, &m_channel));
    // No slot follows the last one, so nothing moves down and slot 43 must stay as it was.
    EXPECT_EQ(Slot(43), "1043 " + std::to_string(typeOf(43)) + " 1");
    EXPECT_EQ(Slot(44), "-1 0 255");
    ASSERT_TRUE(para.CreateFunc(2, 5000, 3, &m_channel));
    EXPECT_EQ(Slot(44), "5000 3 0");
}

// Every slot that holds a function counts for the numbers, wherever it stands; a slot is taken only when it holds
// no function.
TEST_F(CreateDeleteTest, NumbersOfFunctionsAfterAFreeSlotAreNotGivenTwice)
{
    AddFunc(2, 50, 5, 0);
    CParaDaten para;
    ASSERT_TRUE(para.CreateFunc(2, 60, 9, &m_channel));
    // Slot 1 is the first free one, but number 0 is held by slot 2 behind it. A search for numbers
    // that stopped at the free slot would give 0 a second time.
    EXPECT_EQ(Slot(1), "60 9 1");
    EXPECT_EQ(Slot(2), "50 5 0");

    // A slot whose id was lost but whose entry still holds a function is not overwritten.
    ASSERT_TRUE(para.SetFuncId(2, 1, -1));
    ASSERT_TRUE(para.CreateFunc(2, 70, 11, &m_channel));
    EXPECT_EQ(Slot(1), "-1 9 1");
    // Slot 1 still counts with its number 1 and slot 2 with 0, so the new function goes to slot 3
    // with number 2.
    EXPECT_EQ(Slot(3), "70 11 2");
}

TEST_F(CreateDeleteTest, CreatingRefusesUnknownTypesAndUnreadableFiles)
{
    CParaDaten para;
    // The range is empty, so the refused calls may not change a single byte. The first two fail on
    // types just below and above the catalog, the third on file 3 with a valid type.
    ExpectOnlyRangeChanged(0, 0, [&] {
        EXPECT_FALSE(para.CreateFunc(2, 60, 0, &m_channel));
        EXPECT_FALSE(para.CreateFunc(2, 60, texts::kFunctionTypeCount + 1, &m_channel));
        EXPECT_FALSE(para.CreateFunc(3, 60, 1, &m_channel));
    });
    EXPECT_EQ(Slot(1), "-1 0 255");
    EXPECT_EQ(Commands(), "");

    BYTE record[128];
    for (int type : {0, texts::kFunctionTypeCount + 1, -1}) {
        std::memset(record, 0xFF, sizeof record);
        CParaDaten::GetDefaultRecord(type, record);
        EXPECT_EQ(Hex({record, record + 128}), Hex(std::vector<BYTE>(128, 0xFF))) << type;
    }
}

TEST_F(CreateDeleteTest, NewFunctionsAreNamedAfterTheirTypeAndGetTheirDefaults)
{
    CParaDaten para;
    std::string expected;
    for (const texts::FunctionTypeInfo& info : texts::kFunctionTypes) {
        const int type = info.typeCode;
        ASSERT_TRUE(para.CreateFunc(2, 300 + type, type, &m_channel));
        // The type can serve as the slot because the catalog is walked from type 1 upwards into an
        // empty file: type 5 lands in slot 5 and gets number 4.
        const BYTE slot = static_cast<BYTE>(type);
        EXPECT_EQ(Slot(slot), std::to_string(300 + type) + " " + std::to_string(type) + " " + std::to_string(type - 1));
        // The type in the first byte is skipped, having been checked through Slot(); the three
        // bytes after it are FF, 00 and the number.
        EXPECT_EQ(Hex(Image(layout::FuncEntry(slot), 4)).substr(2, 9), " FF 00 " + Hex({BYTE(type - 1)}));
        BYTE defaults[128];
        std::memset(defaults, 0xFF, sizeof defaults);
        CParaDaten::GetDefaultRecord(type, defaults);
        // Without this check a type with no defaults would pass the next comparison even if
        // CreateFunc had written nothing but 0xFF.
        EXPECT_NE(Hex({defaults, defaults + 128}), Hex(std::vector<BYTE>(128, 0xFF))) << "type " << type;
        EXPECT_EQ(Hex(Image(layout::FuncRecord(slot), 128)), Hex({defaults, defaults + 128})) << "type " << type;
        expected += "setobj|" + std::to_string(300 + type) + "|" + info.kind + "$" + std::to_string(type - 1) + " \n";
    }
    EXPECT_EQ(Commands(), expected);
}

TEST_F(CreateDeleteTest, DeletingASolarControlClearsItsParticipantEntries)
{
    AddFunc(1, 101, 6, 4);   // the solar control that goes, referred to as 5
    AddFunc(2, 102, 6, 0);   // another one, referred to as 1
    AddFunc(3, 103, 7, 1);
    AddFunc(4, 104, 16, 2);
    AddFunc(5, 105, 7, 3);
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    SolarvorrangParam vorrang;
    ASSERT_TRUE(para.GetSolarvorrang(2, 3, vorrang, false));
    // A reference is the number of the solar control plus one, which leaves 0 for "none".
    // Participants 0 and 4 name the deleted control (number 4), participant 1 names the one that
    // stays (number 0).
    vorrang.participants[0].function = 5;
    vorrang.participants[1].function = 1;
    vorrang.participants[4].function = 5;
    vorrang.participants[4].priority = 3;
    ASSERT_TRUE(para.SetSolarvorrang(2, 3, vorrang));
    StartfuncParam start;
    ASSERT_TRUE(para.GetStartfunc(2, 4, start, false));
    start.solarControls[2] = 5;
    start.solarControls[3] = 1;
    ASSERT_TRUE(para.SetStartfunc(2, 4, start));
    ASSERT_TRUE(para.GetSolarvorrang(2, 5, vorrang, false));
    vorrang.participants[0].function = 1;
    ASSERT_TRUE(para.SetSolarvorrang(2, 5, vorrang));
    const std::vector<BYTE> untouched = Image(layout::FuncRecord(5), 128);
    // The drawing would give the release of both priorities another source: a record that is written back takes
    // it, one that is not keeps its bytes.
    m_drawing.sources[{103, 1}] = {QuellArt{1}, 7};
    m_drawing.sources[{105, 1}] = {QuellArt{1}, 9};

    ASSERT_TRUE(para.DeleteFunc(2, 1, &m_channel));
    // Participant i of the priority is pin 4 + i, so entries 0 and 4 of object 103 give 10304 and
    // 10308. Solar control i of the start function is pin 5 + i, so entry 2 of object 104 gives
    // 10407.
    EXPECT_EQ(Commands(), "settext|10304|" + kDashes + " \nsettext|10308|" + kDashes + " \nsettext|10407|" + kDashes +
                              " \n");
    // Slot 1 is gone, so the functions from slots 3, 4 and 5 are now read from 2, 3 and 4.
    ASSERT_TRUE(para.GetSolarvorrang(2, 2, vorrang, false));
    EXPECT_EQ(vorrang.participants[0].function, 0);
    EXPECT_EQ(vorrang.participants[1].function, 1);
    EXPECT_EQ(vorrang.participants[4].function, 0);
    // Only the reference is cleared; the priority of the entry survives.
    EXPECT_EQ(vorrang.participants[4].priority, 3);
    EXPECT_EQ(vorrang.release.kind, QuellArt{1});
    EXPECT_EQ(vorrang.release.number, 7);
    ASSERT_TRUE(para.GetStartfunc(2, 3, start, false));
    EXPECT_EQ(start.solarControls[2], 0);
    EXPECT_EQ(start.solarControls[3], 1);
    EXPECT_EQ(Hex(Image(layout::FuncRecord(4), 128)), Hex(untouched));
}

TEST_F(CreateDeleteTest, DeletingARequestClearsItInEveryBoilerCascade)
{
    AddFunc(1, 201, 3, 0);
    AddFunc(2, 202, texts::kTypeKesselkaskade, 1);
    AddFunc(3, 203, texts::kTypeKesselkaskade, 2);
    AddFunc(4, 204, 4, 7);
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    KesselkaskadeParam k;
    ASSERT_TRUE(para.GetKesselkaskade(2, 2, k, false));
    k.participants[0] = 1;
    k.participants[5] = 1;
    // The pump has number 7 and so would be referred to as 8.
    k.participants[1] = 8;  // the charge pump: not a participant kind, never cleared
    ASSERT_TRUE(para.SetKesselkaskade(2, 2, k));
    ASSERT_TRUE(para.GetKesselkaskade(2, 3, k, false));
    k.participants[3] = 1;
    ASSERT_TRUE(para.SetKesselkaskade(2, 3, k));

    ASSERT_TRUE(para.DeleteFunc(2, 1, &m_channel));
    // Participant i is pin 16 + i: entries 0 and 5 of object 202 give 20216 and 20221, entry 3 of
    // object 203 gives 20319.
    EXPECT_EQ(Commands(), "settext|20216|" + kDashes + " \nsettext|20221|" + kDashes + " \nsettext|20319|" + kDashes +
                              " \n");
    ASSERT_TRUE(para.GetKesselkaskade(2, 1, k, false));
    EXPECT_EQ(Hex({k.participants, k.participants + 6}), "00 08 00 00 00 00");
    ASSERT_TRUE(para.GetKesselkaskade(2, 2, k, false));
    EXPECT_EQ(Hex({k.participants, k.participants + 6}), "00 00 00 00 00 00");

    // The charge pump refers to nothing and is referred to by nothing: no label changes.
    ASSERT_TRUE(para.DeleteFunc(2, 3, &m_channel));
    // The size is still that of the three earlier lines: 14 characters up to the second separator,
    // 31 for the dashes and 2 for the line end make 47 each, 141 together.
    EXPECT_EQ(Commands().size(), 3 * (16 + kDashes.size()));
    ASSERT_TRUE(para.GetKesselkaskade(2, 1, k, false));
    EXPECT_EQ(k.participants[1], 8);
}

TEST_F(CreateDeleteTest, DeletingRemovesTheFunctionsOverviewGroupsAndLoggingSources)
{
    AddFunc(1, 301, 4, 0);
    AddFunc(2, 302, 4, 5);
    FuncViewEntry view[128];
    // The group of a function is its number plus 3: group 3 belongs to the deleted function 0,
    // group 8 to function 5. Group 3 stands in two separate runs, and both have to go.
    const FuncViewEntry list[] = {{6, 3, 0}, {1, 3, 1}, {2, 3, 2}, {6, 5, 0}, {3, 5, 1},
                                  {6, 3, 0}, {8, 3, 4}, {6, 8, 0}, {7, 8, 2}};
    std::copy(std::begin(list), std::end(list), view);
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    ASSERT_TRUE(para.SetFuncView(2, view));
    LoggingListen logging;
    ASSERT_TRUE(para.GetLoggingListen(2, logging));
    // Source kinds count like the groups, so kind 3 means function 0. The entries lie at the first
    // and last analog places and in the second set, so a clean-up that covers only part of the
    // lists is noticed.
    logging.sets[0].analog[0] = {QuellArt{3}, 1};
    logging.sets[0].analog[15] = {QuellArt{3}, 10};
    logging.sets[1].digital[12] = {QuellArt{3}, 2};
    logging.sets[1].digital[0] = {QuellArt{8}, 1};   // an output of function 5, which stays
    logging.sets[1].analog[3] = {QuellArt{98}, 1};
    ASSERT_TRUE(para.SetLoggingListen(2, logging));

    ASSERT_TRUE(para.DeleteFunc(2, 1, &m_channel));
    ASSERT_TRUE(para.GetFuncView(2, view));
    std::ostringstream s;
    // Four entries survive and close up in their old order; the fifth must already be a free one,
    // filled with 255.
    for (int i = 0; i < 5; ++i)
        s << int(view[i].kind) << "," << int(view[i].group) << "," << int(view[i].param) << " ";
    EXPECT_EQ(s.str(), "6,5,0 3,5,1 6,8,0 7,8,2 255,255,255 ");
    ASSERT_TRUE(para.GetLoggingListen(2, logging));
    EXPECT_EQ(logging.sets[0].analog[0], (Quelle{QuellArt{0}, 0}));
    EXPECT_EQ(logging.sets[0].analog[15], (Quelle{QuellArt{0}, 0}));
    EXPECT_EQ(logging.sets[1].digital[12], (Quelle{QuellArt{0}, 0}));
    EXPECT_EQ(logging.sets[1].digital[0], (Quelle{QuellArt{8}, 1}));
    EXPECT_EQ(logging.sets[1].analog[3], (Quelle{QuellArt{98}, 1}));
    EXPECT_EQ(logging.sets[0].analog[1], (Quelle{QuellArt{1}, 2})) << "the rest of the default block stays";
}

// A slot without a number has no overview group and no output variables: deleting it must not take group 2 (the
// outputs) or the sources of kind 2 (the outputs) with it.
TEST_F(CreateDeleteTest, ASlotWithoutNumberTakesNothingWithIt)
{
    // With number 255, number plus 3 is 258, which is 2 in a byte. That is how group 2 and source
    // kind 2 could be hit by mistake.
    AddFunc(1, 401, 4, 0xFF);
    FuncViewEntry view[128];
    view[0] = {6, 2, 0};
    view[1] = {1, 2, 3};
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    ASSERT_TRUE(para.SetFuncView(2, view));
    ASSERT_TRUE(para.DeleteFunc(2, 1, &m_channel));
    ASSERT_TRUE(para.GetFuncView(2, view));
    EXPECT_EQ(view[1].param, 3);
    LoggingListen logging;
    ASSERT_TRUE(para.GetLoggingListen(2, logging));
    EXPECT_EQ(logging.sets[0].digital[0], (Quelle{QuellArt{2}, 1}));
}

// Deleting in one working file changes nothing in another.
TEST_F(CreateDeleteTest, DeletingTouchesOnlyItsOwnFile)
{
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    ASSERT_TRUE(para.CreateEmptyFile(1));
    AddFunc(1, 501, 4, 0, 1);
    AddFunc(2, 502, 4, 1, 1);
    // The last slot of the other file is filled because it would show a move that worked on the
    // wrong file.
    AddFunc(44, 9, 9, 9, 2);
    ASSERT_TRUE(para.DeleteFunc(1, 1, &m_channel));
    EXPECT_EQ(Slot(1, 1), "502 4 1");
    EXPECT_EQ(Slot(44, 1), "-1 0 255");
    EXPECT_EQ(Slot(44, 2), "9 9 9");
    // Slots count from 1 to 44, so both neighbours of that range are refused, as is file 3.
    EXPECT_FALSE(para.DeleteFunc(2, 0, &m_channel));
    EXPECT_FALSE(para.DeleteFunc(2, 45, &m_channel));
    EXPECT_FALSE(para.DeleteFunc(3, 1, &m_channel));
}

TEST_F(CreateDeleteTest, CreatingMessages)
{
    CParaDaten para;
    // The two slots are marked as taken by their numbers alone; a message slot is free when its
    // number is 0xFF.
    ASSERT_TRUE(para.SetMeldungNr(2, 1, 0));
    ASSERT_TRUE(para.SetMeldungNr(2, 2, 1));
    ASSERT_TRUE(para.CreateMeldung(2, 600, &m_channel));
    int id = 0;
    ASSERT_TRUE(para.GetMeldungId(2, 3, id));
    EXPECT_EQ(id, 600);
    EXPECT_EQ(para.GetMeldungNr(2, 3), 2);
    EXPECT_EQ(Hex(Image(layout::MeldungRecord(3), 16)), "00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    // Slot 1 free, slot 2 holding number 0: the new message takes slot 1 and the lowest number left.
    ASSERT_TRUE(para.SetMeldungNr(2, 1, 0xFF));
    ASSERT_TRUE(para.SetMeldungNr(2, 2, 0));
    ASSERT_TRUE(para.CreateMeldung(2, 601, &m_channel));
    EXPECT_EQ(para.GetMeldungNr(2, 1), 1);
    EXPECT_EQ(Commands(), "setobj|600|Meldung$2 \nsetobj|601|Meldung$1 \n");

    // Slots 1 to 3 are in use, so five more messages fill all eight. The ninth is refused without
    // changing a byte.
    for (BYTE s = 4; s <= 8; ++s)
        ASSERT_TRUE(para.CreateMeldung(2, 600 + s, &m_channel));
    ExpectOnlyRangeChanged(0, 0, [&] { EXPECT_FALSE(para.CreateMeldung(2, 700, &m_channel)); });
}

TEST_F(CreateDeleteTest, DeletingAMessageClearsItsLoggingSources)
{
    CParaDaten para;
    ASSERT_TRUE(para.CreateMeldung(2, 800, &m_channel));
    ASSERT_TRUE(para.CreateMeldung(2, 801, &m_channel));
    MeldungParam m;
    // Values other than the defaults make sure that the zeros expected after the deletion come
    // from clearing the record.
    m.type = 2;
    m.index = 3;
    ASSERT_TRUE(para.SetMeldung(2, 2, m));
    LoggingListen logging;
    ASSERT_TRUE(para.GetLoggingListen(2, logging));
    // Kind 98 stands for messages: source number 2 is the message in slot 2, whose own number is
    // 1, and source number 1 is the message that stays.
    logging.sets[0].digital[0] = {QuellArt{98}, 2};
    logging.sets[1].analog[15] = {QuellArt{98}, 2};
    logging.sets[1].digital[5] = {QuellArt{98}, 1};
    ASSERT_TRUE(para.SetLoggingListen(2, logging));

    ASSERT_TRUE(para.DeleteMeldung(2, 2, &m_channel));
    int id = 0;
    ASSERT_TRUE(para.GetMeldungId(2, 2, id));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(para.GetMeldungNr(2, 2), 255);
    // A deleted message leaves zeros in its record, unlike a deleted function, whose record is
    // filled with 0xFF.
    EXPECT_EQ(Hex(Image(layout::MeldungRecord(2), 16)), Hex(std::vector<BYTE>(16, 0)));
    ASSERT_TRUE(para.GetMeldungId(2, 1, id));
    EXPECT_EQ(id, 800);
    EXPECT_EQ(para.GetMeldungNr(2, 1), 0);
    ASSERT_TRUE(para.GetLoggingListen(2, logging));
    EXPECT_EQ(logging.sets[0].digital[0], (Quelle{QuellArt{0}, 0}));
    EXPECT_EQ(logging.sets[1].analog[15], (Quelle{QuellArt{0}, 0}));
    EXPECT_EQ(logging.sets[1].digital[5], (Quelle{QuellArt{98}, 1}));
    EXPECT_FALSE(para.DeleteMeldung(2, 9, &m_channel));
}
