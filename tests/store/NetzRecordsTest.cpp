// Network records: settings, transmission conditions, time-outs, output sources and network inputs, with their
// repairs and the completion of the output sources from the drawing.
#include "PlantRecordFixture.h"

#include "store/CParaCheck.h"
#include "store/DrawingReader.h"
#include "store/ImageLayout.h"

#include <cstring>

namespace {

// Joins the entries as kind/number with single spaces, so one string comparison covers a whole
// list and a mismatch prints readably. Without a count it reads all kNetzNummern entries, so a
// shorter array needs its own count.
std::string Describe(const Quelle* q, int count = layout::kNetzNummern)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += (i ? " " : "") + std::to_string(static_cast<int>(q[i].kind)) + "/" + std::to_string(q[i].number);
    return s;
}

// Same form as transport:node:output. A pointer into the middle of a list needs a count that ends
// inside it, as in inputs + 15 with 1.
std::string Describe(const NetzEingang* e, int count = layout::kNetzNummern)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += (i ? " " : "") + std::to_string(e[i].transport) + ":" + std::to_string(e[i].node) + ":" +
             std::to_string(e[i].output);
    return s;
}

// A drawing with network outputs 2 and 17 fed from input 3 and from output variable 2 of function 4.
class NetworkDrawing : public DrawingReader {
public:
    void GetNetzAusgaengeDigital(Quelle sources[layout::kNetzNummern]) override
    {
        // Every entry is set, so an output the drawing does not feed reads 0/0 whatever the array
        // held before.
        for (int i = 0; i < layout::kNetzNummern; ++i)
            sources[i] = Quelle{};
        // The index is zero-based: entry 1 is network output 2.
        sources[1] = {QuellArt{1}, 3};
    }
    void GetNetzAusgaengeAnalog(Quelle sources[layout::kNetzNummern]) override
    {
        for (int i = 0; i < layout::kNetzNummern; ++i)
            sources[i] = Quelle{};
        sources[0] = {QuellArt{7}, 2};
    }
};

class NetzRecordsTest : public PlantRecordFixture {};

}  // namespace

// Reads a set before anything is written to it, so the expected values are those a new set starts
// with.
TEST_F(NetzRecordsTest, NewSetNetwork)
{
    CParaDaten para;
    CParaCheck check;
    NetzwerkParam n;
    ASSERT_TRUE(para.GetNetzwerk(2, n));
    EXPECT_EQ(n.node, 1);
    EXPECT_EQ(n.release, 1);
    EXPECT_EQ(n.automatic, 1);
    Sendebedingungen s;
    ASSERT_TRUE(para.GetSendebedingungen(2, s));
    // The flag byte comes first, then the times 5, 10 and 30 in turn; the last group has only the
    // first two, which makes 1 + 4 * 3 + 2 = 15 bytes.
    EXPECT_EQ(Hex({reinterpret_cast<BYTE*>(&s), reinterpret_cast<BYTE*>(&s) + 15}),
              "01 05 0A 1E 05 0A 1E 05 0A 1E 05 0A 1E 05 0A");
    BYTE timeouts[8];
    ASSERT_TRUE(para.GetNetzTimeouts(2, timeouts));
    EXPECT_EQ(Hex({timeouts, timeouts + 8}), "3C 3C 3C 3C 3C 3C 3C 3C");
    // Never written lists repair to no source and to unused inputs fed by output 1.
    Quelle sources[layout::kNetzNummern];
    ASSERT_TRUE(para.GetNetzAusgaengeAnalog(2, sources, false));
    check.CheckNetzAusgaengeAnalog(sources);
    EXPECT_EQ(Describe(sources, 2), "0/255 0/255");
    NetzEingang inputs[layout::kNetzNummern];
    ASSERT_TRUE(para.GetNetzEingaengeDigital(2, inputs));
    // Two FF bytes split into the top bit as transport 1, the low seven bits as node 127 and the
    // second byte as output 255.
    EXPECT_EQ(Describe(inputs, 1), "1:127:255");
    check.CheckNetzEingaengeDigital(inputs);
    // Node 127 is out of range, which clears transport and node; output 255 falls back to 1.
    EXPECT_EQ(Describe(inputs), Describe(std::vector<NetzEingang>(layout::kNetzNummern, NetzEingang{0, 0, 1}).data()));
}

TEST_F(NetzRecordsTest, SettingsBytes)
{
    struct Case {
        NetzwerkParam record;
        const char* stored;
        const char* back;  // node, release, automatic as read again
    };
    // Each flag takes the top bit of one of the two bytes. Node 62 with both flags off gives 3E
    // 7F: the low seven bits of the second byte stay set.
    const Case cases[] = {
        {{1, 1, 1}, "81 FF", "1 1 1"},
        {{62, 0, 0}, "3E 7F", "62 0 0"},
        {{0x85, 2, 3}, "85 FF", "5 1 1"},  // the node keeps 7 bits; any non-zero flag is on
    };
    for (const Case& c : cases) {
        CParaDaten para;
        ExpectOnlyRangeChanged(layout::kNetzwerk, 64, [&] { ASSERT_TRUE(para.SetNetzwerk(2, c.record)); });
        std::vector<BYTE> expected = FromHex(c.stored);
        // Only two bytes of the 64-byte block carry settings; the rest must still read FF after
        // the write.
        expected.resize(64, 0xFF);
        EXPECT_EQ(Hex(Image(layout::kNetzwerk, 64)), Hex(expected));
        NetzwerkParam back;
        ASSERT_TRUE(para.GetNetzwerk(2, back));
        EXPECT_EQ(std::to_string(back.node) + " " + std::to_string(back.release) + " " + std::to_string(back.automatic),
                  c.back);
    }
}

TEST_F(NetzRecordsTest, TransmissionConditionsKeepTheOtherBitsOfTheFlagByte)
{
    CParaDaten para;
    Sendebedingungen s;
    ASSERT_TRUE(para.GetSendebedingungen(2, s));
    s.onChange = 1;
    s.analog[3].blocking = 120;
    ExpectOnlyRangeChanged(layout::kSendebedingungen, 32, [&] { ASSERT_TRUE(para.SetSendebedingungen(2, s)); });
    // Setting bit 0 leaves the flag byte at FF because its other bits were already set; the
    // changed blocking time 120 is the final 78.
    std::vector<BYTE> expected = FromHex("FF 05 0A 1E 05 0A 1E 05 0A 1E 05 0A 1E 05 78");
    expected.resize(32, 0xFF);
    EXPECT_EQ(Hex(Image(layout::kSendebedingungen, 32)), Hex(expected));
    s.onChange = 0;
    ASSERT_TRUE(para.SetSendebedingungen(2, s));
    // Clearing the flag takes away bit 0 alone, so FF becomes FE.
    EXPECT_EQ(Hex(Image(layout::kSendebedingungen, 1)), "FE");
    // Reading keeps only bit 0 of the flag byte.
    Poke(layout::kSendebedingungen, {0xFA});
    ASSERT_TRUE(para.GetSendebedingungen(2, s));
    EXPECT_EQ(s.onChange, 0);
}

TEST_F(NetzRecordsTest, Repairs)
{
    CParaCheck check;
    // Nodes 1 to 62 are kept and others become 1. The flags 7 and 9 must come through, as this
    // repair touches the node only.
    for (auto [node, repaired] : {std::pair<BYTE, BYTE>{0, 1}, {1, 1}, {62, 62}, {63, 1}, {127, 1}}) {
        NetzwerkParam n{node, 7, 9};
        check.CheckNetzKnoten(n);
        EXPECT_EQ(n.node, repaired) << int(node);
        EXPECT_EQ(n.release, 7);
        EXPECT_EQ(n.automatic, 9);
    }

    // Values on and just beyond the limits: the first time of a group may be 1 to 60, the second 1
    // to 120, the third 10 to 250. Anything else becomes 5, 10 or 30, so 61 gives 5 while 60
    // stays. The leading 9 is the flag byte, which is not repaired.
    const BYTE sendIn[15] = {9, 0, 121, 9, 0, 0, 251, 61, 121, 10, 60, 120, 250, 1, 1};
    Sendebedingungen s;
    std::memcpy(&s, sendIn, sizeof s);
    check.CheckNetzZeiten(s);
    EXPECT_EQ(Hex({reinterpret_cast<BYTE*>(&s), reinterpret_cast<BYTE*>(&s) + 15}),
              "09 05 0A 1E 05 0A 1E 05 0A 0A 3C 78 FA 01 01");

    // 5 to 240 are kept; 4, 241, 0 and 255 become 60 (3C).
    BYTE timeouts[8] = {4, 5, 240, 241, 0, 255, 60, 100};
    check.CheckNetzTimeouts(timeouts);
    EXPECT_EQ(Hex({timeouts, timeouts + 8}), "3C 05 F0 3C 3C 3C 3C 64");

    // A network input cannot feed a network output; the number byte stays.
    Quelle sources[layout::kNetzNummern] = {{QuellArt{99}, 5}, {QuellArt{98}, 3}, {QuellArt{47}, 1}, {QuellArt{96}, 33}, {QuellArt{0}, 9}, {QuellArt{46}, 10}, {QuellArt{100}, 2}};
    sources[15] = {QuellArt{99}, 32};
    check.CheckNetzAusgaengeDigital(sources);
    // Kinds 46, 96 and 98 are kept, while 47, 99 and 100 become 0. Number 33 passes unchanged,
    // since the repair looks at the kind alone.
    EXPECT_EQ(Describe(sources), "0/5 98/3 0/1 96/33 0/9 46/10 0/2 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/0 0/32");

    NetzEingang inputs[layout::kNetzNummern] = {{1, 63, 0}, {1, 62, 16}, {0, 0, 17}, {1, 127, 5}, {1, 5, 0}};
    inputs[15] = {1, 200, 200};
    check.CheckNetzEingaengeAnalog(inputs);
    // Node and output are repaired independently. Node 127 with output 5 loses transport and node
    // but keeps the 5; node 5 with output 0 keeps its node and gets output 1.
    EXPECT_EQ(Describe(inputs, 5), "0:0:1 1:62:16 0:0:1 0:0:5 1:5:1");
    EXPECT_EQ(Describe(inputs + 15, 1), "0:0:1");
}

TEST_F(NetzRecordsTest, NetworkInputsAndOutputSourcesAreStoredInPairs)
{
    NetzEingang inputs[layout::kNetzNummern];
    // The last entry has node 15 * 9 = 135, which does not fit in seven bits: 135 - 128 = 7,
    // stored as 07 10 with transport 0.
    for (int i = 0; i < layout::kNetzNummern; ++i)
        inputs[i] = {static_cast<BYTE>(i % 3), static_cast<BYTE>(i * 9), static_cast<BYTE>(i + 1)};
    CParaDaten para;
    ExpectOnlyRangeChanged(layout::kNetzEingaengeAnalog, 32, [&] { ASSERT_TRUE(para.SetNetzEingaengeAnalog(2, inputs)); });
    // Transport 2 counts as the data line; a node above 127 keeps its 7 bits.
    EXPECT_EQ(Hex(Image(layout::kNetzEingaengeAnalog, 8)), "00 01 89 02 92 03 1B 04");
    EXPECT_EQ(Hex(Image(layout::kNetzEingaengeAnalog + 30, 2)), "07 10");
    NetzEingang back[layout::kNetzNummern];
    ASSERT_TRUE(para.GetNetzEingaengeAnalog(2, back));
    EXPECT_EQ(Describe(back, 4), "0:0:1 1:9:2 1:18:3 0:27:4");
    EXPECT_EQ(Describe(back + 15, 1), "0:7:16");

    Quelle sources[layout::kNetzNummern];
    for (int i = 0; i < layout::kNetzNummern; ++i)
        sources[i] = {QuellArt{static_cast<BYTE>(200 + i)}, static_cast<BYTE>(i)};
    ExpectOnlyRangeChanged(layout::kNetzAusgaengeDigital, 32, [&] { ASSERT_TRUE(para.SetNetzAusgaengeDigital(2, sources)); });
    EXPECT_EQ(Hex(Image(layout::kNetzAusgaengeDigital, 4)), "C8 00 C9 01");
    Quelle read[layout::kNetzNummern];
    ASSERT_TRUE(para.GetNetzAusgaengeDigital(2, read, false));
    EXPECT_EQ(Describe(read), Describe(sources));

    // 1 to 4 lie below the repair's minimum, yet are stored as given: the repair is a separate
    // step.
    BYTE timeouts[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ExpectOnlyRangeChanged(layout::kNetzTimeouts, 32, [&] { ASSERT_TRUE(para.SetNetzTimeouts(2, timeouts)); });
    std::vector<BYTE> expected = FromHex("01 02 03 04 05 06 07 08");
    expected.resize(32, 0xFF);
    EXPECT_EQ(Hex(Image(layout::kNetzTimeouts, 32)), Hex(expected));
}

TEST_F(NetzRecordsTest, OutputSourcesCompletedFromTheDrawing)
{
    Quelle stored[layout::kNetzNummern];
    // Kind 2 occurs nowhere in the drawing, so each result shows whether it came from the image or
    // from the drawing.
    for (int i = 0; i < layout::kNetzNummern; ++i)
        stored[i] = {QuellArt{2}, static_cast<BYTE>(i + 1)};
    CParaDaten para;
    ASSERT_TRUE(para.SetNetzAusgaengeDigital(2, stored));
    ASSERT_TRUE(para.SetNetzAusgaengeAnalog(2, stored));

    // Without a drawing there is no network-output object: every entry is cleared.
    Quelle read[layout::kNetzNummern];
    ASSERT_TRUE(para.GetNetzAusgaengeDigital(2, read, true));
    EXPECT_EQ(Describe(read), Describe(std::vector<Quelle>(layout::kNetzNummern).data()));

    NetworkDrawing drawing;
    para.UseDrawing(&drawing);
    ASSERT_TRUE(para.GetNetzAusgaengeDigital(2, read, true));
    // The drawing replaces the whole list: entries it does not feed are cleared instead of keeping
    // their stored source.
    EXPECT_EQ(Describe(read, 3), "0/0 1/3 0/0");
    ASSERT_TRUE(para.GetNetzAusgaengeAnalog(2, read, true));
    EXPECT_EQ(Describe(read, 2), "7/2 0/0");
    // The stored list is still intact, so completion changes only what is handed back, not the
    // image.
    ASSERT_TRUE(para.GetNetzAusgaengeAnalog(2, read, false));
    EXPECT_EQ(Describe(read), Describe(stored));
}

TEST_F(NetzRecordsTest, FailedReadsLeaveTheRecords)
{
    CParaDaten para;
    NetzwerkParam n{9, 9, 9};
    EXPECT_FALSE(para.GetNetzwerk(3, n));
    EXPECT_EQ(n.node, 9);
    Quelle sources[layout::kNetzNummern] = {{QuellArt{5}, 5}};
    // Completion is asked for here, and without a drawing it would clear every entry; the failure
    // has to leave the caller's array alone all the same.
    EXPECT_FALSE(para.GetNetzAusgaengeDigital(3, sources, true));
    EXPECT_EQ(sources[0].kind, QuellArt{5});
    NetzEingang inputs[layout::kNetzNummern] = {{1, 2, 3}};
    EXPECT_FALSE(para.GetNetzEingaengeDigital(3, inputs));
    EXPECT_EQ(inputs[0].node, 2);
    BYTE timeouts[8] = {7};
    EXPECT_FALSE(para.GetNetzTimeouts(3, timeouts));
    EXPECT_EQ(timeouts[0], 7);
    EXPECT_FALSE(para.SetNetzTimeouts(3, timeouts));
}
