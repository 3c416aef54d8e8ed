// The XML import against exports that try to make it reach outside the document: external DTDs, entities and
// schemas named by URL or file, and internal entities that expand without end.
#include "DrawingTestSupport.h"
#include "OutsideAccessProbe.h"
#include "ProtocolEntries.h"
#include "ThreadCpuTime.h"

#include "drawing/CSaxHandler.h"
#include "drawing/DrawingServices.h"

#include <utility>
#include <vector>

using namespace drawingtest;

namespace {

class XmlImportHardeningTest : public InTempFolder {
protected:
    // Processor seconds the parse of the document costs this thread (the document written, the exchange files
    // written, the boxes gathered); its result in *result.
    double ParseCpuSeconds(const std::string& xml, int* result = nullptr, std::string* boxes = nullptr)
    {
        int parsed = 0;
        const double seconds = testsupport::CpuSecondsOf([&] { parsed = Parse(xml, boxes); });
        if (result) *result = parsed;
        return seconds;
    }
    std::string Ks() { return ReadFile("para/KS_Objects.tmp"); }
    std::string Absolute(const std::string& name) { return (m_folder / name).string(); }
};

// Would add an input object with id 77 to the exchange files if the import read it.
const std::string kForeignObject = Obj("rectangle", 77, "Eingang$9", "");
const std::string kOwnObject = Obj("rectangle", 10, "Eingang$1", "");

// The listener's count is exact the moment a connect has returned, however many came one after the other: a
// connection the listener has not taken yet still waits in its queue and is counted.
TEST(LocalListenerTest, CountsEveryConnectionTheMomentItIsMade)
{
    LocalListener listener;
    ASSERT_TRUE(listener.Ready());
    const std::string url = listener.Url("");
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    for (int n = 1; n <= 20; ++n) {
        const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(client, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<unsigned short>(port));
        ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listener.Connections(), n);
        ::close(client);
    }
}

TEST_F(XmlImportHardeningTest, NothingNamedOutsideTheExportIsFetchedOrOpened)
{
    LocalListener listener;
    ASSERT_TRUE(listener.Ready());
    WriteFile("foreign.xml", kForeignObject);
    WriteFile("foreign.dtd", "<!ELEMENT output ANY>");
    WriteFile("foreign.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ";
    const std::string fileUrl = "file://" + Absolute("");
    // An external DTD (also one a parameter entity names) is never opened, which ends the parse with the parser's
    // exception; an external entity is not expanded, an error. A schema is never loaded: the export is read without
    // it.
    struct Case {
        const char* what;
        std::string xml;
        int result;
    } cases[] = {
        {"external DTD over HTTP",
         head + "<!DOCTYPE output SYSTEM \"" + listener.Url("vorna.dtd") + "\">\n<output>" + kOwnObject + "</output>", -1},
        {"external DTD with a public id",
         head + "<!DOCTYPE output PUBLIC \"-//VORNA//x\" \"" + listener.Url("p.dtd") + "\">\n<output></output>", -1},
        {"external DTD as a file URL",
         head + "<!DOCTYPE output SYSTEM \"" + fileUrl + "foreign.dtd\">\n<output>" + kOwnObject + "</output>", -1},
        {"external parameter entity",
         head + "<!DOCTYPE output [<!ENTITY % p SYSTEM \"" + listener.Url("p.ent") + "\"> %p;]>\n<output></output>", -1},
        {"external general entity over HTTP",
         head + "<!DOCTYPE output [<!ENTITY e SYSTEM \"" + listener.Url("e.xml") + "\">]>\n<output>&e;</output>", 4},
        {"external general entity as a file URL",
         head + "<!DOCTYPE output [<!ENTITY e SYSTEM \"" + fileUrl + "foreign.xml\">]>\n<output>&e;</output>", 4},
        {"external general entity as a relative name",
         head + "<!DOCTYPE output [<!ENTITY e SYSTEM \"foreign.xml\">]>\n<output>&e;" + kOwnObject + "</output>", 4},
        {"schema without namespace",
         head + "<output " + xsi + "xsi:noNamespaceSchemaLocation=\"" + listener.Url("s.xsd") + "\">" + kOwnObject +
             "</output>", 0},
        {"schema of a namespace",
         head + "<output xmlns=\"urn:vorna\" " + xsi + "xsi:schemaLocation=\"urn:vorna " + listener.Url("n.xsd") +
             "\">" + kOwnObject + "</output>", 0},
        {"schema as a file URL",
         head + "<output " + xsi + "xsi:noNamespaceSchemaLocation=\"" + fileUrl + "foreign.xsd\">" + kOwnObject +
             "</output>", 0},
    };
    for (const Case& c : cases) {
        OpenWatch xml(Absolute("foreign.xml")), dtd(Absolute("foreign.dtd")), xsd(Absolute("foreign.xsd"));
        ASSERT_TRUE(xml.Ready() && dtd.Ready() && xsd.Ready());
        const int before = listener.Connections();
        EXPECT_EQ(Parse(c.xml), c.result) << c.what;
        EXPECT_EQ(listener.Connections(), before) << c.what;
        EXPECT_EQ(xml.Openings() + dtd.Openings() + xsd.Openings(), 0) << c.what;
        if (c.result == 0) {
            EXPECT_NE(Ks().find(Int(10)), std::string::npos) << c.what;
            EXPECT_EQ(Ks().find(Int(77)), std::string::npos) << c.what;
        }
    }
}

TEST_F(XmlImportHardeningTest, EntityExpansionIsBounded)
{
    // Ten levels of ten references each: 10^10 expansions if nothing stopped them.
    std::string dtd = "<!ENTITY e0 \"Heizkreisregler\">";
    for (int level = 1; level <= 10; ++level) {
        dtd += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i) dtd += "&e" + std::to_string(level - 1) + ";";
        dtd += "\">";
    }
    std::string boxes;
    int result = 0;
    const double seconds = ParseCpuSeconds("<?xml version=\"1.0\"?>\n<!DOCTYPE output [" + dtd + "]>\n<output>" +
                                               Obj("rectangle", 10, "&e10;$1", "") + "</output>",
                                           &result, &boxes);
    EXPECT_NE(result, 0);
    // Unbounded, the ten levels would expand to 10^10 texts and never end. Measured: 0.03 s of processor time with
    // the bound of ten thousand expansions, 3.5 s with a bound a hundred times as high. The address sanitizer's
    // allocator makes every expansion dearer (7.6 s with the bound there), and a hundred times as many still cost
    // minutes.
#ifdef __SANITIZE_ADDRESS__
    constexpr double kBoundSeconds = 30;
#else
    constexpr double kBoundSeconds = 0.5;
#endif
    EXPECT_LT(seconds, kBoundSeconds);
    EXPECT_NE(boxes.find("XML-Parsing Message: 1.001"), std::string::npos);
    EXPECT_NE(boxes.find("entity expansions"), std::string::npos);
}

// A DOCTYPE that declares no element makes every element an error of validation: one box shows the first, the
// protocol counts the others, and the parse fails as it would with one.
TEST_F(XmlImportHardeningTest, OnlyTheFirstMessageOfEachKindShowsItsBoxTheRestAreCounted)
{
    struct Protokoll : drawing::DrawingServices {
        void WriteProtokoll(int code, const CString& text) override { entries.push_back({code, text.str()}); }
        std::vector<std::pair<int, std::string>> entries;
    } protokoll;
    drawing::SetServices(&protokoll);
    std::string objects;
    for (int i = 1; i <= 20; ++i) objects += Obj("rectangle", i, "Eingang$" + std::to_string(i), "");
    std::string boxes;
    const int result = Parse("<?xml version=\"1.0\"?>\n<!DOCTYPE output []>\n<output>" + objects + "</output>", &boxes);
    drawing::SetServices(nullptr);
    EXPECT_EQ(result, 4);
    // Twenty objects of four elements each and the root: 81 undeclared elements, each reported once.
    size_t shown = 0;
    for (size_t at = boxes.find("XML-Parsing"); at != std::string::npos; at = boxes.find("XML-Parsing", at + 1))
        ++shown;
    EXPECT_EQ(shown, 1u) << boxes;
    EXPECT_EQ(boxes.rfind("XML-Parsing Message: 1.000\t", 0), 0u) << boxes;
    ASSERT_EQ(protokoll.entries.size(), 1u);
    EXPECT_EQ(protokoll.entries[0],
              protocoltest::Written(protocol::kParserMessagesUnshown, 80, "XML-Parsing Message: 1.000"));
}

TEST_F(XmlImportHardeningTest, ReferencesOfARealExportAreNotCountedAsExpansions)
{
    // Predefined entities and character references in a large export: far more than the expansion limit.
    std::string objects;
    for (int i = 0; i < 3000; ++i)
        objects += Obj("rectangle", 100 + 10 * i, "Eingang$1", Text(101 + 10 * i, "Bezeichnung",
                                                                   "F&#252;hler &amp; &lt;&gt; &quot;&apos; &#x20AC;"));
    ASSERT_EQ(Parse(Doc(objects)), 0);
    EXPECT_NE(Ks().find(Txt("F\xFChler & <> \"' \x80")), std::string::npos);
}

// Namespaces are processed: a prefix bound nowhere, or bound to no name, is a fatal error of the parse, while
// declared namespaces change nothing of what the export holds.
TEST_F(XmlImportHardeningTest, NamespacesAreProcessed)
{
    const struct {
        const char* what;
        std::string xml;
        int result;
        const char* box;  // the start of the one box shown
    } cases[] = {
        {"an element's prefix bound nowhere", Doc(kOwnObject + "<v:extra/>"), 4, "XML-Parsing Message: 1.001\t"},
        {"an attribute's prefix bound nowhere", Doc("<extra v:kind=\"1\"/>" + kOwnObject), 4,
         "XML-Parsing Message: 1.001\t"},
        {"a prefix bound to no name", Doc("<extra xmlns:v=\"\"/>" + kOwnObject), 4, "XML-Parsing Message: 1.001\t"},
        {"a bound prefix and a default namespace",
         "<?xml version=\"1.0\"?>\n<output xmlns:v=\"urn:vorna\"><v:extra xmlns=\"urn:other\"/>" + kOwnObject +
             "</output>",
         0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string boxes;
        EXPECT_EQ(Parse(c.xml, &boxes), c.result);
        if (c.box) {
            EXPECT_EQ(boxes.rfind(c.box, 0), 0u) << boxes;
            EXPECT_EQ(boxes.find("XML-Parsing", 1), std::string::npos) << boxes;
        } else {
            EXPECT_EQ(boxes, "");
            EXPECT_NE(Ks().find(Int(10)), std::string::npos);
        }
    }
}

// Elements nested inside "output", each level named g; blocks of them side by side.
std::string Nested(int levels, int blocks = 1)
{
    std::string block;
    block.reserve(static_cast<size_t>(levels) * 7);
    for (int i = 0; i < levels; ++i) block += "<g>";
    for (int i = 0; i < levels; ++i) block += "</g>";
    std::string xml = "<?xml version=\"1.0\"?>\n<output>";
    xml.reserve(block.size() * static_cast<size_t>(blocks) + 64);
    for (int b = 0; b < blocks; ++b) xml += block;
    return xml + "</output>";
}

TEST_F(XmlImportHardeningTest, NestingBeyondAnyDrawingEndsTheParseQuickly)
{
    for (int levels : {100'000, 1'000'000}) {
        SCOPED_TRACE(levels);
        // The files of an earlier run stay as they were.
        WriteFile("para/KS_Objects.tmp", "earlier");
        int result = 0;
        std::string boxes;
        const double seconds = ParseCpuSeconds(Nested(levels), &result, &boxes);
        EXPECT_EQ(result, 4);
        EXPECT_EQ(boxes, "XML-Parsing Error\t8240\tEin Fehler ist aufgetreten! :\nDas Dokument ist tiefer als 256 "
                         "Ebenen verschachtelt und kein Zeichnungsexport.\n");
        // The parse ends at the level beyond the bound: measured, 0.004 s and 0.03 s of processor time (mostly the
        // writing of the document); a parse that went on to the document's end after it took 9.4 s for 100,000
        // levels and did not end for a million.
        EXPECT_LT(seconds, 2.0);
        EXPECT_EQ(ReadFile("para/KS_Objects.tmp"), "earlier");
    }
    // The limit itself: "output" and 255 levels inside it are read, one more is not.
    static_assert(CSaxHandler::kMaxTiefe == 256);
    EXPECT_EQ(Parse(Nested(255)), 0);
    EXPECT_EQ(Parse(Nested(256)), 4);
}

// Elements nested inside "output", each level declaring `declarations` namespaces (prefixes p0, p1, ...), with
// `elements` elements without a prefix at the deepest level (the parser looks up the default namespace for each
// through every declaration in scope).
std::string Declaring(int levels, int declarations, int elements)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<output>";
    for (int level = 0; level < levels; ++level) {
        xml += "<g";
        for (int d = 0; d < declarations; ++d)
            xml += " xmlns:p" + std::to_string(d) + "=\"urn:" + std::to_string(level) + "\"";
        xml += ">";
    }
    for (int e = 0; e < elements; ++e)
        xml += "<x/>";
    for (int level = 0; level < levels; ++level)
        xml += "</g>";
    return xml + "</output>";
}

// Elements side by side inside "output", each with `attributes` attributes.
std::string WithAttributes(int elements, int attributes)
{
    std::string element = "<g";
    for (int a = 0; a < attributes; ++a)
        element += " a" + std::to_string(a) + "=\"1\"";
    element += "/>";
    std::string xml = "<?xml version=\"1.0\"?>\n<output>";
    for (int e = 0; e < elements; ++e)
        xml += element;
    return xml + "</output>";
}

// Namespace declarations cost the parser a look-up through every declaration in scope for each element and
// attribute: with only the nesting bounded, declarations by the thousand on every level keep a parse busy for
// minutes. Declarations and attributes are bounded per element and per document, so such a document is refused
// with its box at the element that goes beyond a bound, and the files of an earlier run stay as they were.
TEST_F(XmlImportHardeningTest, NamespaceDeclarationsAndAttributesBeyondTheirBoundsEndTheParseQuickly)
{
    const std::string refused = "XML-Parsing Error\t8240\tEin Fehler ist aufgetreten! :\n";
    const std::string perElement =
        refused + "Ein Element des Dokuments tr\xE4gt mehr als 64 Attribute; das Dokument ist kein Zeichnungsexport.\n";
    const std::string declarations =
        refused + "Das Dokument deklariert mehr als 256 Namensr\xE4ume und ist kein Zeichnungsexport.\n";
    const std::string attributes =
        refused + "Das Dokument tr\xE4gt mehr als 65536 Attribute und ist kein Zeichnungsexport.\n";
    const struct {
        const char* what;
        std::string xml;
        const std::string& box;
    } cases[] = {
        {"4,000 declarations on each of 250 levels", Declaring(250, 4000, 100'000), perElement},
        {"60 declarations on each of 250 levels", Declaring(250, 60, 100'000), declarations},
        {"one attribute on each of 70,000 elements", WithAttributes(70'000, 1), attributes},
        {"65 attributes on an element", WithAttributes(1, 65), perElement},
        {"257 declarations over five levels", Declaring(5, 52, 1), declarations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("para/KS_Objects.tmp", "earlier");
        int result = 0;
        std::string boxes;
        // Far below the minutes the parse took, and well above what the refusal takes on a machine under load.
        // Measured: 0.1 s of processor time at the most; a parse that went on to the document's end after the
        // bound took 41 s for the first case.
        EXPECT_LT(ParseCpuSeconds(c.xml, &result, &boxes), 5.0);
        EXPECT_EQ(result, 4);
        EXPECT_EQ(boxes, c.box);
        EXPECT_EQ(ReadFile("para/KS_Objects.tmp"), "earlier");
    }
    static_assert(CSaxHandler::kMaxAttributeJeElement == 64 && CSaxHandler::kMaxDeklarationen == 256 &&
                  CSaxHandler::kMaxAttribute == 65536);
    // The bounds themselves are read; an export's own declarations and attributes change nothing of what it holds.
    EXPECT_EQ(Parse(WithAttributes(1, 64)), 0);
    EXPECT_EQ(Parse(Declaring(4, 64, 1)), 0);
    EXPECT_EQ(Parse(WithAttributes(65536, 1)), 0);
    const std::string objects = Obj("rectangle", 10, "Eingang$1", Group("text", 11, "Bezeichnung"));
    ASSERT_EQ(Parse(Doc(objects)), 0);
    const std::string plain = Ks();
    ASSERT_EQ(Parse("<?xml version=\"1.0\"?>\n<output xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                    "xsi:noNamespaceSchemaLocation=\"vorna.xsd\" version=\"11\">" +
                    objects + "</output>"),
              0);
    EXPECT_EQ(Ks(), plain);
}

TEST_F(XmlImportHardeningTest, RealDrawingsAreWellWithinTheNestingLimit)
{
    for (const char* name : {"samples/VORNA.xml", "samples/drawings/gross.xml", "samples/drawings/alle_objekte.xml",
                             "samples/drawings/alle_objekte_fehler.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Parse(ReadFile(std::string(MORV_SOURCE_DIR) + "/" + name)), 0);
        EXPECT_FALSE(Ks().empty());
    }
}

}  // namespace
