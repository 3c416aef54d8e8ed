// The drawing export a run parses is the file its check opened. Another file put in its place after the check (the
// user's own, another user's, or another user's link to a file of the user's) is not what the run parses, and a link
// of another user's standing there at the check is refused, with its line, and nothing is parsed.
#include "Accounts.h"
#include "ProgramRun.h"
#include "StandinFixture.h"

#include "resources/Messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::BoxLine;
using testsupport::JoinLines;
using testsupport::ProgramResult;

namespace fs = std::filesystem;

namespace {

constexpr uid_t kOther = 65534;

// A drawing of one comparison, object id.
std::string Drawing(int id)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n<object><type>rectangle</type><id>" +
        std::to_string(id) + "</id><name>Vergleich$0</name><groupobject><type>rectangle</type><id>" +
        std::to_string(id + 1) + "</id><name>Biblio-Vers 11</name></groupobject></object>\n</output>\n";
}

const std::string kChecked = Drawing(500);
const std::string kSwapped = Drawing(700);

std::string NeedsRoot()
{
    return geteuid() == 0 ? std::string() : "needs root to give files and links to another user";
}

class CheckedExportTest : public testsupport::StandinFixture {
protected:
    // "open" on the drawing; the boxes other than the notice of a new, empty parameter set.
    std::string Open(const char* preload = nullptr)
    {
        if (preload) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            m_home.SetEnvironment("LD_PRELOAD", preload);
            // In the sanitizer build the preloaded library comes before the sanitizer's runtime.
            m_home.SetEnvironment("ASAN_OPTIONS",
                                  std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0");
        }
        const ProgramResult result = m_home.RunCommand(Command("open"));
        if (preload) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            m_home.SetEnvironment("LD_PRELOAD", std::nullopt);
            m_home.SetEnvironment("ASAN_OPTIONS", asan ? std::optional<std::string>(asan) : std::nullopt);
        }
        EXPECT_EQ(result.exitCode, 0);
        std::string boxes;
        for (const std::string& box : result.boxes)
            if (box.find("Message: 1.043") == std::string::npos)
                boxes += box + "\n";
        return boxes;
    }
    // The exchange file of the drawing's functions the parse of a run wrote ("" when none was written).
    std::string ParsedFunctions() const
    {
        return m_home.Exists("para/FuncIDs.tmp") ? m_home.ReadFile("para/FuncIDs.tmp") : std::string();
    }
    void ForgetTheParse() const { fs::remove(m_home.Path("para/FuncIDs.tmp")); }
    // The exchange file a parse of the drawing writes, from a run that nobody disturbs.
    std::string FunctionsOf(const std::string& drawing)
    {
        ForgetTheParse();
        m_home.WriteFile("VORNA.xml", drawing);
        EXPECT_EQ(Open(), "");
        return ParsedFunctions();
    }
};

}  // namespace

TEST_F(CheckedExportTest, AFilePutInTheExportsPlaceAfterItsCheckIsNotParsed)
{
    const std::string checked = FunctionsOf(kChecked);
    const std::string swapped = FunctionsOf(kSwapped);
    ASSERT_NE(checked, "");
    ASSERT_NE(swapped, "");
    ASSERT_NE(checked, swapped);
    // The file swapped in: the user's own, another user's, another user's link to a file only the user may read.
    fs::create_directories(m_home.Path("private"));
    m_home.WriteFile("private/VORNA.xml", kSwapped);
    ASSERT_EQ(chmod(m_home.Path("private").c_str(), 0700), 0);
    struct Case {
        const char* name;
        bool link;
        uid_t owner;
    };
    for (const Case& c : {Case{"the user's own file", false, geteuid()}, Case{"another user's file", false, kOther},
                          Case{"another user's link", true, kOther}}) {
        SCOPED_TRACE(c.name);
        if (c.owner != geteuid() && !NeedsRoot().empty()) {
            std::printf("skipped: %s\n", NeedsRoot().c_str());
            continue;
        }
        fs::remove(m_home.Path("VORNA.xml"));
        m_home.WriteFile("VORNA.xml", kChecked);
        const std::string swap = m_home.Path("swap");
        fs::remove(swap);
        if (c.link)
            fs::create_symlink(m_home.Path("private/VORNA.xml"), swap);
        else
            m_home.WriteFile("swap", kSwapped);
        ASSERT_EQ(lchown(swap.c_str(), c.owner, c.owner), 0);
        ForgetTheParse();
        m_home.SetEnvironment("SWAP_NAME", "VORNA.xml");
        m_home.SetEnvironment("SWAP_WITH", swap);
        const std::string boxes = Open(SWAP_AFTER_OPEN_LIBRARY);
        m_home.SetEnvironment("SWAP_NAME", std::nullopt);
        // The other file stands at the export's name since the check ...
        struct stat st {};
        ASSERT_EQ(lstat(m_home.Path("VORNA.xml").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(S_ISLNK(st.st_mode), c.link);
        EXPECT_FALSE(fs::exists(fs::symlink_status(swap))) << "the swap was played";
        // ... and the run parsed the file it checked, as a run that nobody disturbs parses it.
        EXPECT_EQ(ParsedFunctions(), checked) << (ParsedFunctions() == swapped ? "the file swapped in was parsed" : "");
        EXPECT_EQ(boxes, "");
    }
}

TEST_F(CheckedExportTest, AnotherUsersLinkInTheExportsPlaceIsRefusedAndNothingIsParsed)
{
    if (!NeedsRoot().empty())
        GTEST_SKIP() << NeedsRoot();
    fs::create_directories(m_home.Path("private"));
    m_home.WriteFile("private/VORNA.xml", kChecked);
    ASSERT_EQ(chmod(m_home.Path("private").c_str(), 0700), 0);
    fs::create_symlink(m_home.Path("private/VORNA.xml"), m_home.Path("VORNA.xml"));
    ASSERT_EQ(lchown(m_home.Path("VORNA.xml").c_str(), kOther, kOther), 0);
    EXPECT_EQ(Open(), BoxLine(messages::kCannotEvaluate) + "\n");
    EXPECT_EQ(ParsedFunctions(), "") << "nothing of the file behind the link was parsed";
    const std::string told = m_home.ReadFile("stderr.txt");
    EXPECT_NE(told.find("VORNA.xml belongs to user " + testsupport::UserText(kOther)), std::string::npos) << told;

    // The user's own link there is followed, and the file behind it parsed.
    ASSERT_EQ(lchown(m_home.Path("VORNA.xml").c_str(), geteuid(), getegid()), 0);
    EXPECT_EQ(Open(), "");
    EXPECT_NE(ParsedFunctions(), "");
}
