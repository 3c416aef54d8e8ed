// The default folders of function-data production and the reading of welcome-screen templates.
#include "Accounts.h"
#include "StoreTestFolder.h"

#include "platform/ApplicationNames.h"
#include "platform/UserLines.h"
#include "production/CBegruessungDlg.h"
#include "production/TargetFolders.h"
#include "store/CParaDaten.h"
#include "store/WorkingSetRecord.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class TargetFoldersTest : public StoreTestFolder {
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        platform::ApplicationNames names = platform::GetApplicationNames();
        names.homeVariable = "MORV9274_TEST_HOME";
        platform::SetApplicationNames(names);
        fs::create_directories("prog");
        fs::create_directories("export");
        setenv("MORV9274_TEST_HOME", (m_folder / "prog").c_str(), 1);
        // The run works in the program directory it entered; the folders a test before opened are not this run's.
        fs::current_path(m_folder / "prog");
        production::ForgetOpenedFolders();
    }
    std::string At(const char* relative) const { return (m_folder / relative).string(); }
};

TEST_F(TargetFoldersTest, TheTargetFollowsItsRulesAndAFolderThatIsGoneIsMadeBesideTheExport)
{
    const std::string xml = At("export/VORNA.xml");
    fs::create_directories(At("chosen"));
    fs::create_directories(At("d"));
    // The working set is one of the user's own ("new" made it), its targets the user's.
    ASSERT_TRUE(CParaDaten::RecordSet(store::SetOrigin::New, "", {}));
    const struct {
        const char* name;
        std::string stored, ini, drawing, xml;
        std::string expected;
    } cases[] = {
        {"stored path kept", At("chosen/a.dat"), At("elsewhere"), At("d/house.evl"), xml, At("chosen/a.dat")},
        {"the settings file's folder", "", At("chosen"), At("d/house.evl"), xml, At("chosen/house.dat")},
        {"beside the export, named after the drawing", "", "", At("d/house.evl"), xml,
         At("export/KRX9274_Funktionsdaten/house.dat")},
        {"no drawing", "", "", "", xml, At("export/KRX9274_Funktionsdaten/KRX9274.dat")},
        // The stored folder is gone: the file name moves into the folder beside the export, which is made.
        {"stored folder gone", At("gone/b.dat"), "", At("d/house.evl"), xml, At("export/KRX9274_Funktionsdaten/b.dat")},
        // An export path without a folder: the program directory, never the root.
        {"export without folder", "", "", At("d/house.evl"), "VORNA.xml", At("prog/KRX9274_Funktionsdaten/house.dat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            std::string(production::CompilerTarget(c.stored.c_str(), c.ini.c_str(), c.drawing.c_str(), c.xml.c_str())
                            .GetString()),
            c.expected);
        EXPECT_TRUE(fs::is_directory(fs::path(c.expected).parent_path()));
    }
    EXPECT_TRUE(fs::is_directory(At("prog/KRX9274_Funktionsdaten"))) << "still made in the program directory too";
    EXPECT_FALSE(fs::exists("/KRX9274_Funktionsdaten"));
}

// The set comes beside the drawing, where others may have written it. A target it stores is written only when nobody
// but the user could have stored it: the set "open" loaded and the drawing's folder were the user's alone then (the
// record the opening left), and the set and the folder are now. Else, wherever the target lies, the compile goes to
// the default beside the drawing export (not to the settings file's folder either), told in one line.
TEST_F(TargetFoldersTest, AStoredTargetIsTakenOnlyFromASetNobodyElseCouldChangeAtItsOpeningNorCanNow)
{
    constexpr uid_t kOther = 65534;
    const std::string xml = At("export/VORNA.xml");
    const std::string drawing = At("d/house.evl");
    const std::string set = At("d/house.pvl");
    const std::string fallback = At("export/KRX9274_Funktionsdaten/house.dat");
    const std::string record = At((std::string("prog/") + store::WorkingSetRecord::FileName()).c_str());
    fs::create_directories(At("private"));
    fs::create_directories(At("d/inner"));
    fs::create_directories(At("prog/para"));
    ASSERT_EQ(chmod(At("private").c_str(), 0700), 0);
    const std::string outside = At("private/plant.dat");
    // The set beside the drawing and its folder, as they stand.
    struct Place {
        uid_t setOwner;
        mode_t setMode, folderMode;
    };
    const Place own = {geteuid(), 0644, 0755};
    const Place others = {kOther, 0644, 0755};
    const Place writable = {geteuid(), 0666, 0755};
    const Place team = {geteuid(), 0644, 0777};
    // What the opening left beside the working set.
    enum class Opening {
        Judged,        // the opening judged the set it loaded
        Loaded,        // the opening loaded other bytes than the set that stands beside the drawing
        Placeholder,   // the opening loaded nothing and made an empty set in its place
        None,          // no record (a run ended in the load, a program folder of an earlier version)
        OthersRecord,  // a record that says "alone", of another user's
        Torn,          // a record cut short
    };
    const std::string noRecord = "nothing records that the set was this user's alone when the drawing was opened";
    const std::string otherUser = "it belongs to user " + testsupport::UserText(kOther) + ")";
    const struct {
        const char* name;
        Place atOpening;
        Opening opening;
        Place now;
        std::string stored;
        std::string expected;
        std::string why;  // the reason told, empty when the stored target is taken
    } cases[] = {
        {"the user's own set, nobody else may change it or its folder", own, Opening::Judged, own, outside, outside,
         ""},
        {"the user's own set, a target in the drawing export's folder", own, Opening::Judged, own, At("export/a.dat"),
         At("export/a.dat"), ""},
        {"the other member's set", others, Opening::Judged, others, outside, fallback,
         "the set " + set + " is not this user's alone (" + otherUser},
        {"a set of the user's that others may write", writable, Opening::Judged, writable, outside, fallback,
         "the set " + set + " is not this user's alone (others can write it)"},
        {"a set of the user's in a drawing's folder others may write", team, Opening::Judged, team, outside, fallback,
         "the drawing's folder " + At("d") + " is not this user's alone (others can write it)"},
        // Neither the drawing's folder nor the drawing export's is a place the other member may name.
        {"the other member's set, a target below the drawing's folder", others, Opening::Judged, others,
         At("d/inner/a.dat"), fallback, "the set " + set + " is not this user's alone (" + otherUser},
        {"the other member's set, a target in the drawing export's folder", others, Opening::Judged, others,
         At("export/a.dat"), fallback, "the set " + set + " is not this user's alone (" + otherUser},
        // What stands at the compile is the user's alone, but the set the opening read was not.
        {"the other member's set at the opening, the user's own now", others, Opening::Judged, own, outside, fallback,
         "the set " + set + " was not this user's alone when the drawing was opened (" + otherUser},
        {"a drawing's folder others could write at the opening", team, Opening::Judged, own, outside, fallback,
         "the drawing's folder " + At("d") +
             " was not this user's alone when the drawing was opened (others can write "
             "it)"},
        {"other bytes loaded than the set beside the drawing", own, Opening::Loaded, own, outside, fallback,
         "the set loaded was not the one beside the drawing when the drawing was opened"},
        {"an empty set in place of one that could not be loaded", own, Opening::Placeholder, own, outside, fallback,
         "no set of the drawing's was loaded when the drawing was opened"},
        {"no record of the opening", own, Opening::None, own, outside, fallback, noRecord},
        // A record that is not the run's own, or not whole, is none.
        {"a record of another user's", own, Opening::OthersRecord, own, outside, fallback, noRecord},
        {"a record cut short", own, Opening::Torn, own, outside, fallback, noRecord},
    };
    const auto place = [&](const Place& p, const std::string& bytes) {
        fs::remove(set);
        WriteFile(set, bytes);
        ASSERT_EQ(chown(set.c_str(), p.setOwner, p.setOwner), 0);
        ASSERT_EQ(chmod(set.c_str(), p.setMode), 0);
        ASSERT_EQ(chmod(At("d").c_str(), p.folderMode), 0);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "open": the set beside the drawing, loaded into working file 1, judged and recorded.
        production::ForgetOpenedFolders();
        place(c.atOpening, "the set at the opening");
        WriteFile(At("prog/para/para.par"), c.opening == Opening::Loaded ? "another set" : "the set at the opening");
        ASSERT_TRUE(store::WorkingSetRecord::Remove());
        EXPECT_FALSE(fs::exists(record));
        const bool placeholder = c.opening == Opening::Placeholder;
        if (c.opening == Opening::Judged || c.opening == Opening::Loaded || placeholder) {
            ASSERT_TRUE(CParaDaten::RecordSet(placeholder ? store::SetOrigin::Placeholder : store::SetOrigin::Loaded,
                                              drawing.c_str(), production::JudgeLoadedSet(drawing.c_str(), placeholder)));
        }
        if (c.opening == Opening::OthersRecord || c.opening == Opening::Torn) {
            ASSERT_TRUE(CParaDaten::RecordSet(store::SetOrigin::Loaded, drawing.c_str(), {}));
            const std::string whole = ReadFile(record);
            fs::remove(record);
            WriteFile(record, c.opening == Opening::Torn ? whole.substr(0, whole.size() - 2) : whole);
            if (c.opening == Opening::OthersRecord) {
                ASSERT_EQ(chown(record.c_str(), kOther, kOther), 0);
            }
        }
        // The compile is a later run's: it reads the record as it stands.
        store::WorkingSetRecord::Forget();
        // A later run's compile, with what stands beside the drawing now.
        production::ForgetOpenedFolders();
        if (c.now.setOwner != c.atOpening.setOwner || c.now.setMode != c.atOpening.setMode ||
            c.now.folderMode != c.atOpening.folderMode)
            place(c.now, "the set now");
        ::testing::internal::CaptureStderr();
        const CString target =
            production::CompilerTarget(c.stored.c_str(), At("private").c_str(), drawing.c_str(), xml.c_str());
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::string(target.GetString()), c.expected);
        const std::string line = c.why.empty() ? std::string()
                                               : std::string(program_invocation_short_name) + ": " +
                platform::Compose(platform::LineId::StoredTargetUnused, {c.stored, "the compile", c.why, c.expected}) +
                "\n";
        EXPECT_EQ(told, line);
    }
    fs::remove(record);
}

TEST_F(TargetFoldersTest, ATemplateFolderThatIsGoneFallsBackBesideTheExport)
{
    const std::string xml = At("export/VORNA.xml");
    EXPECT_EQ(std::string(production::ResolveFolder(At("gone").c_str(), xml.c_str(), "KRX9274_Bgs").GetString()),
              At("export/KRX9274_Bgs"));
    EXPECT_TRUE(fs::is_directory(At("export/KRX9274_Bgs")));
    EXPECT_TRUE(fs::is_directory(At("prog/KRX9274_Bgs")));
    EXPECT_EQ(std::string(production::ResolveFolder(At("export").c_str(), xml.c_str(), "KRX9274_Bgs").GetString()),
              At("export"));
}

TEST_F(TargetFoldersTest, FoldersAreReachedAsTheRunOpenedThemWhateverTheirNamesLeadToLater)
{
    fs::create_directories(At("chosen"));
    const std::string xml = At("export/VORNA.xml");
    // Opened once: the export's folder by the form, the program directory as the folder the run entered.
    EXPECT_EQ(std::string(production::CompilerTarget("", "", At("d/house.evl").c_str(), "VORNA.xml").GetString()),
              At("prog/KRX9274_Funktionsdaten/house.dat"));
    ASSERT_TRUE(production::OpenedFolderAt(At("chosen").c_str()).IsOpen());
    ASSERT_TRUE(production::OpenedFolderAt(At("export").c_str()).IsOpen());
    // Someone renames the folders away and puts others in their places.
    for (const char* folder : {"prog", "chosen", "export"}) {
        fs::rename(At(folder), m_folder / (std::string(folder) + "-away"));
        fs::create_directories(At(folder));
    }
    const struct {
        const char* name;
        std::function<bool()> write;
        const char* landsIn;
    } cases[] = {
        {"the program directory's default folder, made again",
         [] {
             return static_cast<bool>(
                 production::FolderOfTarget(production::InDefaultFolder("a.dat", "VORNA.xml", "KRX9274_Doku"))
                     .WriteWhole("a.dat", "a"));
         },
         "prog-away/KRX9274_Doku/a.dat"},
        {"a folder the run opened",
         [&] {
             return static_cast<bool>(production::FolderOfTarget(At("chosen/b.dat").c_str()).WriteWhole("b.dat", "b"));
         },
         "chosen-away/b.dat"},
        {"a default folder below the drawing export's",
         [&] {
             return static_cast<bool>(
                 production::FolderOfTarget(production::InDefaultFolder("c.dat", xml.c_str(), "KRX9274_Bgs"))
                     .WriteWhole("c.dat", "c"));
         },
         "export-away/KRX9274_Bgs/c.dat"},
        // The person chooses the folder by its name now: it is the folder that name leads to now.
        {"a folder chosen anew",
         [&] {
             return static_cast<bool>(
                 production::ChosenTargetFolder(At("chosen/d.dat").c_str()).WriteWhole("d.dat", "d"));
         },
         "chosen/d.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.write());
        EXPECT_TRUE(fs::is_regular_file(At(c.landsIn)));
    }
    for (const char* folder : {"prog", "export"})
        EXPECT_TRUE(fs::is_empty(At(folder))) << folder;
    EXPECT_EQ(std::distance(fs::directory_iterator(At("chosen")), fs::directory_iterator()), 1);
}

TEST_F(TargetFoldersTest, ATargetFolderReachedThroughAnotherUsersLinkIsRefused)
{
    // The drawing export's folder, the folder it stands in and the program directory are team folders: another
    // member may rename and replace their entries, and has put a link of theirs to a folder of their own where the
    // function data's folder, or the drawing export's, stood. The user's own link there leads where the user set it
    // up.
    constexpr uid_t kOther = 65534;
    constexpr gid_t kTeam = 47000;
    fs::create_directories(At("team"));
    for (const char* team : {"export", "prog", "team"}) {
        ASSERT_EQ(chown(At(team).c_str(), geteuid(), kTeam), 0);
        ASSERT_EQ(chmod(At(team).c_str(), 02770), 0);
    }
    const std::string theirs = At("theirs");
    const struct {
        const char* name;
        std::string xml;   // the drawing export
        std::string link;  // where the link stands
        std::string file;  // the compiled file, in the folder the link leads to
    } cases[] = {
        {"below the drawing export's folder the run opened", At("export/VORNA.xml"),
         At("export/KRX9274_Funktionsdaten"), "house.dat"},
        {"below the program directory the run entered", "VORNA.xml", At("prog/KRX9274_Funktionsdaten"), "house.dat"},
        {"the drawing export's folder itself", At("team/drawing/VORNA.xml"), At("team/drawing"),
         "KRX9274_Funktionsdaten/house.dat"},
    };
    for (const auto& c : cases) {
        for (const uid_t owner : {kOther, geteuid()}) {
            const bool followed = owner != kOther;
            SCOPED_TRACE(std::string(c.name) + (followed ? ", the user's own link" : ", another user's link"));
            production::ForgetOpenedFolders();
            fs::remove_all(theirs);
            fs::create_directories(theirs);
            ASSERT_EQ(chown(theirs.c_str(), kOther, kOther), 0);
            ASSERT_EQ(chmod(theirs.c_str(), 0777), 0);
            fs::remove_all(At("prog/KRX9274_Funktionsdaten"));
            fs::remove_all(c.link);
            fs::create_directory_symlink(theirs, c.link);
            ASSERT_EQ(lchown(c.link.c_str(), owner, kTeam), 0);
            ::testing::internal::CaptureStderr();
            const CString target = production::CompilerTarget("", "", At("d/house.evl").c_str(), c.xml.c_str());
            const platform::OpenedFolder folder = production::FolderOfTarget(target);
            const bool written = static_cast<bool>(folder.WriteWhole(production::FileNameOf(target), "compiled"));
            const std::string told = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(std::string(target.GetString()), c.link + "/" + c.file);
            EXPECT_EQ(folder.IsOpen(), followed);
            EXPECT_EQ(written, followed);
            EXPECT_EQ(fs::is_regular_file(theirs + "/" + c.file), followed);
            if (followed)
                continue;
            EXPECT_TRUE(fs::is_empty(theirs)) << "nothing is made through the link";
            EXPECT_NE(told.find("the symbolic link " + c.link + " belongs to user " + testsupport::UserText(kOther)),
                      std::string::npos)
                << told;
        }
    }
}

TEST(TemplateTextTest, LinesAreReadsOfUpTo22CharactersEndingAfterALineEnd)
{
    const struct {
        const char* name;
        std::string text;
        const char* expected[4];
    } cases[] = {
        {"a saved template", "Abc" + std::string(85, ' '), {"Abc", "", "", ""}},
        {"30 characters", "123456789012345678901234567890", {"1234567890123456789012", "34567890", "old", "old"}},
        {"line ends", "Uno\r\nDue\nTre  \r\n", {"Uno", "Due", "Tre", "old"}},
        // A line end right after 22 characters is the next read's whole text.
        {"a line feed after 22", "ABCDEFGHIJKLMNOPQRSTUV\nXYZ", {"ABCDEFGHIJKLMNOPQRSTUV", "", "XYZ", "old"}},
        {"CR LF after 22", "ABCDEFGHIJKLMNOPQRSTUV\r\nXYZ\r\n", {"ABCDEFGHIJKLMNOPQRSTUV", "", "XYZ", "old"}},
        {"CR LF after 21", "ABCDEFGHIJKLMNOPQRSTU\r\nXYZ", {"ABCDEFGHIJKLMNOPQRSTU", "XYZ", "old", "old"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CString lines[4] = {"old", "old", "old", "old"};
        CBegruessungDlg::ParseTemplate(c.text, lines);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(std::string(lines[i].GetString()), c.expected[i]) << i;
    }
}

}  // namespace
