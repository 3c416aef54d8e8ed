// The set beside the drawing and the working set when they cannot be read, in the real program. "open" reads an
// older "par" set only where no "pvl" set stands: one that cannot be read stops the load with its box and one line,
// and no save replaces it unasked. A save whose read of the working set fails keeps every change there, and saving
// again once the cause is gone stores it. A link of another user's is told once, and nothing is read, examined or
// advised through it afterwards.
#include "Accounts.h"
#include "DriveLine.h"
#include "FormRunFixture.h"
#include "ProgramRun.h"

#include "platform/UserLines.h"
#include "resources/Messages.h"
#include "store/VergleichParam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::BoxLine;
using testsupport::DriveLine;
using testsupport::JoinLines;
using testsupport::ProgramHome;
using testsupport::ProgramResult;

namespace {

constexpr uid_t kOtherUser = 65534;
constexpr size_t kMostReads = 400;

// The lines of the program's own on a standard error (the boxes' echo left out), but for the line of the drawing
// export, which these runs leave out of the program folder: the evaluation after the load is not what they look at.
std::vector<std::string> OwnLines(const std::string& err)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; start < err.size(); start = end + 1) {
        end = std::min(err.find('\n', start), err.size());
        const std::string line = err.substr(start, end - start);
        if (line.rfind("morv9274: ", 0) == 0 && line.find("/VORNA.xml could not be read (") == std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Loads the read-failing preload into the home's runs (reads of the file named fail from the read given on), or
// stops it with an empty file name.
void FailReads(ProgramHome& home, const std::string& file, const std::string& at, const std::string& injected = {})
{
    const char* asan = std::getenv("ASAN_OPTIONS");
    const auto value = [&](const std::string& text) {
        return file.empty() ? std::nullopt : std::optional<std::string>(text);
    };
    home.SetEnvironment("LD_PRELOAD", value(EIO_AT_READ_LIBRARY));
    // In the sanitizer build the preloaded library comes before the sanitizer's runtime.
    home.SetEnvironment("ASAN_OPTIONS",
                        file.empty() ? (asan ? std::optional<std::string>(asan) : std::nullopt)
                                     : std::optional<std::string>(std::string(asan ? asan : "") + (asan ? ":" : "") +
                                                                  "verify_asan_link_order=0"));
    home.SetEnvironment("EIO_READ_OF", value(file));
    home.SetEnvironment("EIO_AT_READ", value(at));
    home.SetEnvironment("EIO_INJECTED", injected.empty() ? std::nullopt : value(injected));
}

class SetReadFailureTest : public ::testing::Test {
protected:
    using Keys = std::vector<std::pair<std::string, std::string>>;
    Keys Command(const char* command, const std::string& drawing = "plant.evl") const
    {
        return {{"-cmd", command}, {"-engpath", m_home.Path(drawing)}, {"-xmlpath", m_home.Path("VORNA.xml")}};
    }
    ProgramResult Run(const char* command, const std::string& drawing = "plant.evl") const
    {
        return m_home.RunCommand(Command(command, drawing));
    }
    // The person's set saved beside the drawing, and an older set of the drawing as "plant.par" beside it (another
    // language byte), each different from the empty set.
    void SetsBesideTheDrawing()
    {
        ASSERT_EQ(JoinLines(Run("new").boxes), "");
        ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/para.par", true, [](CParaDaten& store) {
            EXPECT_TRUE(store.SetSprache(CParaDaten::kWorkFile, 1));
        }));
        ASSERT_EQ(JoinLines(Run("save").boxes), "");
        m_persons = m_home.ReadFile("plant.pvl");
        ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/para.par", true, [](CParaDaten& store) {
            EXPECT_TRUE(store.SetSprache(CParaDaten::kWorkFile, 2));
        }));
        m_older = m_home.ReadFile("para/para.par");
        m_home.WriteFile("plant.par", m_older);
        ASSERT_NE(m_older, m_persons);
    }
    // After an "open" that could not read plant.pvl: it stopped with box 1.043 and one line that names plant.pvl
    // (with its part given), nothing of plant.par is loaded, and the working set is a placeholder, or (kept) the set
    // the program last stored there; a save then replaces neither file (the question it asks is answered no, as
    // nobody can answer it, or what stands there is no file to replace).
    void ExpectStoppedAndNothingReplaced(const ProgramResult& open, const std::string& told, bool kept = false)
    {
        ASSERT_FALSE(open.boxes.empty());
        EXPECT_EQ(open.boxes[0], BoxLine(kept ? messages::kOpenNotLoadedKept : messages::kOpenNotLoaded))
            << JoinLines(open.boxes);
        const std::vector<std::string> lines = OwnLines(m_home.ReadFile("stderr.txt"));
        ASSERT_EQ(lines.size(), 1u) << JoinLines(lines);
        EXPECT_TRUE(Contains(lines[0], m_home.Path("plant.pvl"))) << lines[0];
        EXPECT_TRUE(Contains(lines[0], told)) << lines[0];
        EXPECT_FALSE(Contains(lines[0], "plant.par")) << lines[0];
        EXPECT_TRUE(m_home.ReadFile("para/para.par") != m_older)
            << "the older set is loaded in the drawing's set's place";
        if (kept) {
            EXPECT_TRUE(m_home.ReadFile("para/para.par") == m_persons) << "the set last stored there is kept";
        }
        EXPECT_NE(m_home.ReadFile("para/para.record").find(kept ? "\norigin taken-back\n" : "\norigin placeholder\n"),
                  std::string::npos);
        const ProgramResult save = Run("save");
        EXPECT_FALSE(save.boxes.empty()) << "the save stores nothing and says so";
        EXPECT_TRUE(m_home.ReadFile("plant.par") == m_older);
        EXPECT_FALSE(fs::exists(fs::symlink_status(m_home.Path("plant.pvl.bak"))))
            << "the save replaced what stands at plant.pvl";
    }

    ProgramHome m_home;
    std::string m_persons;
    std::string m_older;
};

// What stands at plant.pvl is no set to read: each stops "open" with the line that names it; the older plant.par
// beside it is not loaded and no save replaces anything.
TEST_F(SetReadFailureTest, WhatCannotBeReadAsTheSetStopsTheOpenAndNoOlderSetTakesItsPlace)
{
    const struct {
        const char* name;
        std::function<void(const ProgramHome&)> make;
        std::string told;
        bool needsRoot;
        // What stands there is no set of anyone's: the set the program last stored there is kept.
        bool kept = false;
    } cases[] = {
        {"a FIFO", [](const ProgramHome& h) { ASSERT_EQ(mkfifo(h.Path("plant.pvl").c_str(), 0600), 0); },
         " is a FIFO: the set the program last stored there", false, true},
        {"a folder", [](const ProgramHome& h) { fs::create_directories(h.Path("plant.pvl/inside")); },
         " is a folder: the set the program last stored there", false, true},
        {"the user's own link to a device",
         [](const ProgramHome& h) { fs::create_symlink("/dev/zero", h.Path("plant.pvl")); },
         " is a symbolic link to no regular file: the set the program last stored there", false, true},
        {"another user's link to the person's set",
         [](const ProgramHome& h) {
             fs::create_symlink(h.Path("kept.pvl"), h.Path("plant.pvl"));
             ASSERT_EQ(lchown(h.Path("plant.pvl").c_str(), kOtherUser, kOtherUser), 0);
         },
         "the symbolic link " + m_home.Path("plant.pvl") + " belongs to user " + testsupport::UserText(kOtherUser), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && geteuid() != 0)
            continue;
        fs::remove_all(m_home.Path("plant.pvl"));
        fs::remove(m_home.Path("plant.pvl.bak"));
        ASSERT_NO_FATAL_FAILURE(SetsBesideTheDrawing());
        fs::rename(m_home.Path("plant.pvl"), m_home.Path("kept.pvl"));
        ASSERT_NO_FATAL_FAILURE(c.make(m_home));
        const ProgramResult open = Run("open");
        ASSERT_NO_FATAL_FAILURE(ExpectStoppedAndNothingReplaced(open, c.told, c.kept));
        EXPECT_TRUE(m_home.ReadFile("kept.pvl") == m_persons);
    }
}

// A disc that cannot read plant.pvl, at each of its reads in turn and at every read from the first on: the run either
// loads the person's set as a run without the failure does, or stops with its box and the line that names the cause;
// the older plant.par is never loaded, and the person's set stays as it is, loaded once the disc reads it again.
TEST_F(SetReadFailureTest, AReadErrorOfTheSetStopsTheOpenAndTheSetLoadsOnceTheDiscReadsAgain)
{
    ASSERT_NO_FATAL_FAILURE(SetsBesideTheDrawing());
    const std::string injected = m_home.Path("injected");
    int stopped = 0;
    size_t read = 1;
    for (; read <= kMostReads; ++read) {
        for (const bool onwards : {false, true}) {
            SCOPED_TRACE("read " + std::to_string(read) + (onwards ? " and every later read" : " alone") +
                         " of plant.pvl failed");
            m_home.WriteFile("para/para.par", m_older);
            fs::remove(injected);
            FailReads(m_home, "plant.pvl", std::to_string(read) + (onwards ? "+" : ""), injected);
            const ProgramResult open = Run("open");
            FailReads(m_home, "", "");
            if (!fs::exists(injected))
                break;
            if (m_home.ReadFile("para/para.par") == m_persons) {
                EXPECT_EQ(OwnLines(m_home.ReadFile("stderr.txt")).size(), 0u) << m_home.ReadFile("stderr.txt");
                continue;
            }
            ++stopped;
            // A read the disc failed is mended at the disc.
            EXPECT_TRUE(Contains(m_home.ReadFile("stderr.txt"),
                                 "let the disc's fault be mended (the system's log "
                                 "names it: journalctl -k)"));
            ASSERT_NO_FATAL_FAILURE(ExpectStoppedAndNothingReplaced(open, "could not be read (Input/output error)"));
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_persons);
            // The step: once the disc reads it again, "open" loads the person's set.
            const ProgramResult again = Run("open");
            EXPECT_TRUE(m_home.ReadFile("para/para.par") == m_persons);
            EXPECT_NE(testsupport::RecordedOrigin(m_home), "placeholder");
            EXPECT_EQ(OwnLines(m_home.ReadFile("stderr.txt")).size(), 0u) << m_home.ReadFile("stderr.txt");
        }
        if (!fs::exists(injected))
            break;
    }
    EXPECT_LT(read, kMostReads) << "the reads did not end";
    EXPECT_GT(stopped, 0) << "no read that failed stopped the open";
}

// The drawing's folder reached through another user's link: the link is told once, and nothing beside the drawing is
// read, examined or advised through it; the save asks no question about a file it will never reach.
TEST_F(SetReadFailureTest, NothingIsReadOrAdvisedThroughARefusedLinkAndTheSaveAsksNothingAboutIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    fs::create_directories(m_home.Path("project"));
    ASSERT_EQ(JoinLines(Run("save", "project/plant.evl").boxes), "");
    fs::create_directories(m_home.Path("team"));
    ASSERT_EQ(chmod(m_home.Path("team").c_str(), 0777), 0);
    fs::create_symlink(m_home.Path("project"), m_home.Path("team/drawing"));
    ASSERT_EQ(lchown(m_home.Path("team/drawing").c_str(), kOtherUser, kOtherUser), 0);
    const std::string persons = m_home.ReadFile("project/plant.pvl");
    const std::string link =
        "the symbolic link " + m_home.Path("team/drawing") + " belongs to user " + testsupport::UserText(kOtherUser);

    for (const unsigned mode : {0644u, 0u}) {
        SCOPED_TRACE("the set's mode " + std::to_string(mode));
        ASSERT_EQ(chmod(m_home.Path("project/plant.pvl").c_str(), mode), 0);
        const std::string injected = m_home.Path("injected");
        fs::remove(injected);
        // Any read of the set, through whatever way, is noticed.
        FailReads(m_home, "plant.pvl", "1+", injected);
        const ProgramResult open = Run("open", "team/drawing/plant.evl");
        FailReads(m_home, "", "");
        ASSERT_FALSE(open.boxes.empty());
        EXPECT_EQ(open.boxes[0], BoxLine(messages::kOpenNotLoaded));
        EXPECT_FALSE(fs::exists(injected)) << "the set is read through the refused link";
        const std::vector<std::string> lines = OwnLines(m_home.ReadFile("stderr.txt"));
        ASSERT_EQ(lines.size(), 1u) << JoinLines(lines);
        EXPECT_TRUE(Contains(lines[0], link)) << lines[0];
        EXPECT_EQ(testsupport::RecordedOrigin(m_home), "placeholder");

        // The placeholder's save would replace nothing through the link: no question, its box and the link's line.
        const ProgramResult save = Run("save", "team/drawing/plant.evl");
        EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
        const std::vector<std::string> saved = OwnLines(m_home.ReadFile("stderr.txt"));
        ASSERT_EQ(saved.size(), 1u) << JoinLines(saved);
        EXPECT_TRUE(Contains(saved[0], link)) << saved[0];
        ASSERT_EQ(chmod(m_home.Path("project/plant.pvl").c_str(), 0644), 0);
        EXPECT_TRUE(m_home.ReadFile("project/plant.pvl") == persons);
    }

    // The user's own link in the set's place leads to a set, but the save replaces no link: it asks nothing either.
    fs::rename(m_home.Path("project/plant.pvl"), m_home.Path("project/kept.pvl"));
    fs::create_symlink(m_home.Path("project/kept.pvl"), m_home.Path("project/plant.pvl"));
    ASSERT_EQ(testsupport::RecordedOrigin(m_home), "placeholder");
    const ProgramResult save = Run("save", "project/plant.evl");
    EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_TRUE(fs::is_symlink(m_home.Path("project/plant.pvl")));
    EXPECT_TRUE(m_home.ReadFile("project/kept.pvl") == persons);
}

// ---- The save's steps, followed after a change made in a form ----

class SaveStepsTest : public testsupport::FormRunFixture {
protected:
    SaveStepsTest() : FormRunFixture(FORMS_DATA "/logic_time.xml") {}

    void SetUp() override
    {
        FormRunFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The set saved beside the drawing, then a change made in the comparison's form and saved there.
        ASSERT_EQ(JoinLines(m_home.RunCommand(Command("save")).boxes), "");
        m_saved = m_home.ReadFile("plant.pvl");
        m_before = StoredOn("plant.pvl");
        ASSERT_NE(m_before, kChanged);
        Param("Vergleich$0", "1000", {{DriveLine("pick", IDC_VERGLEICH_ON, "148")}, {testsupport::kSave}});
        ASSERT_EQ(StoredOn("para/para.par"), kChanged);
    }
    // The comparison's "DIFF.ON" as the set at the path holds it.
    int StoredOn(const std::string& file) const
    {
        int on = -1;
        EXPECT_TRUE(Read(
            [&](CParaDaten& para) {
                const BYTE slot = para.FindFuncSlot(CParaDaten::kWorkFile, 1000);
                VergleichParam record;
                if (slot != 0 && para.GetVergleich(CParaDaten::kWorkFile, slot, record, false))
                    on = record.onDifference;
            },
            file));
        return on;
    }
    ProgramResult Save() const { return m_home.RunCommand(Command("save")); }

    // The value the set holds after the change (code 148: 2.0 K), and before it.
    static constexpr int kChanged = 20;
    int m_before = -1;
    std::string m_saved;
};

// A save whose read of the working set fails, at each read in turn: its box, one line that names the working set as
// unread (no "could not be written" for the set beside the drawing) and the step "save again", with the set beside
// the drawing as it was; the step followed stores the change.
TEST_F(SaveStepsTest, ASaveThatCouldNotReadTheWorkingSetKeepsTheChangeForTheNextSave)
{
    const std::string injected = m_home.Path("injected");
    const std::string changed = m_home.ReadFile("para/para.par");
    int stopped = 0;
    size_t read = 1;
    for (; read <= kMostReads; ++read) {
        SCOPED_TRACE("read " + std::to_string(read) + " of para.par failed");
        m_home.WriteFile("plant.pvl", m_saved);
        fs::remove(m_home.Path("plant.pvl.bak"));
        fs::remove(injected);
        FailReads(m_home, "para.par", std::to_string(read), injected);
        const ProgramResult failed = Save();
        FailReads(m_home, "", "");
        if (!fs::exists(injected))
            break;
        ASSERT_TRUE(m_home.ReadFile("para/para.par") == changed) << "the working set is never written by a save";
        if (m_home.ReadFile("plant.pvl") == changed) {
            EXPECT_EQ(JoinLines(failed.boxes), "");
            continue;
        }
        ++stopped;
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_saved);
        EXPECT_EQ(JoinLines(failed.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
        const std::vector<std::string> lines = OwnLines(m_home.ReadFile("stderr.txt"));
        ASSERT_EQ(lines.size(), 1u) << JoinLines(lines);
        EXPECT_TRUE(Contains(lines[0], m_home.Path("para/para.par") + " could not be read (Input/output error): "))
            << lines[0];
        EXPECT_FALSE(Contains(lines[0], "could not be written")) << lines[0];
        EXPECT_FALSE(Contains(lines[0], "open the drawing again")) << lines[0];
        EXPECT_TRUE(Contains(lines[0], "; let the disc's fault be mended (the system's log names it: journalctl -k)"))
            << lines[0];

        // The step, followed: the disc reads again, and "save" is given again.
        const ProgramResult next = Save();
        EXPECT_EQ(JoinLines(next.boxes), "");
        EXPECT_EQ(OwnLines(m_home.ReadFile("stderr.txt")).size(), 0u);
        EXPECT_EQ(StoredOn("plant.pvl"), kChanged) << "the change is stored";
    }
    EXPECT_LT(read, kMostReads) << "the reads did not end";
    EXPECT_GT(stopped, 0) << "no read that failed stopped the save";
}

// The steps of the save's other lines, each followed after the change: the change is stored.
TEST_F(SaveStepsTest, EachStepOfASaveThatFailedStoresTheChangeWhenItIsFollowed)
{
    const struct {
        const char* name;
        std::function<void(ProgramHome&)> provoke;
        std::string step;
        std::function<void(ProgramHome&)> follow;
        // The lines of the save once the step is followed, each a part of its line.
        std::vector<std::string> after = {};
        // Whether the case needs root, to give a file to another user.
        bool root = false;
    } cases[] = {
        {"a set made read-only", [](ProgramHome& h) { ASSERT_EQ(chmod(h.Path("plant.pvl").c_str(), 0444), 0); },
         "make it writable (chmod u+w ",
         [](ProgramHome& h) { ASSERT_EQ(std::system(("chmod u+w '" + h.Path("plant.pvl") + "'").c_str()), 0); }},
        {"a disc without room for the new set",
         [](ProgramHome& h) { h.Preload(NO_ROOM_FOR_LIBRARY, {{"NO_ROOM_AT", "plant.pvl"}}); },
         "free space on the disc that holds it, then give the command again",
         [](ProgramHome& h) {
             h.NoPreload();
             h.SetEnvironment("NO_ROOM_AT", std::nullopt);
         }},
        // Another user's file in the working set's place (root's own run, a copy kept with its owner): once it is
        // gone, the save takes the working set back from its working copy, change and all.
        {"a working set of another user",
         [](ProgramHome& h) { ASSERT_EQ(chown(h.Path("para/para.par").c_str(), kOtherUser, kOtherUser), 0); },
         "; then give the command again",
         [](ProgramHome& h) { ASSERT_EQ(std::system(("rm -f '" + h.Path("para/para.par") + "'").c_str()), 0); },
         {"is taken back from its working copy"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.root && geteuid() != 0)
            continue;
        m_home.WriteFile("plant.pvl", m_saved);
        ASSERT_NO_FATAL_FAILURE(c.provoke(m_home));
        const ProgramResult failed = Save();
        EXPECT_EQ(JoinLines(failed.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
        const std::vector<std::string> lines = OwnLines(m_home.ReadFile("stderr.txt"));
        ASSERT_EQ(lines.size(), 1u) << JoinLines(lines);
        EXPECT_TRUE(Contains(lines[0], c.step)) << lines[0];
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_saved);
        ASSERT_NO_FATAL_FAILURE(c.follow(m_home));
        const ProgramResult next = Save();
        EXPECT_EQ(JoinLines(next.boxes), "");
        const std::vector<std::string> after = OwnLines(m_home.ReadFile("stderr.txt"));
        ASSERT_EQ(after.size(), c.after.size()) << JoinLines(after);
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(Contains(after[i], c.after[i])) << after[i];
        EXPECT_EQ(StoredOn("plant.pvl"), kChanged) << "the change is stored";
    }
}

// A working set cut short or removed after the change, followed to the set stored beside the drawing. Where its
// working copy holds the set as it was last stored, the save takes it back (one line says so) and stores the change;
// where the copy is whole but not known to be that set, the step puts it back, and the save then stores what it
// holds; only where no whole copy stands are the changes since the last save lost, the line says so, and its step
// stores the set as it was last saved.
TEST_F(SaveStepsTest, ASaveOfATornOrMissingWorkingSetStoresWhatItsWorkingCopyHoldsWhole)
{
    // The working folder as the change left it, put back before each case.
    fs::copy(m_home.Path("para"), m_home.Path("para.kept"), fs::copy_options::recursive);
    const auto cut = [](ProgramHome& h, const char* file) {
        const std::string bytes = h.ReadFile(file);
        h.WriteFile(file, bytes.substr(0, bytes.size() / 2));
    };
    const auto remove = [](ProgramHome& h, const char* file) { fs::remove(h.Path(file)); };
    // A change made in the working copy that no commit stored: DIFF.ON 3.0 K.
    constexpr int kUnstored = 30;
    const auto unstored = [](ProgramHome& h) {
        ASSERT_TRUE(testsupport::WithParameterFile(h, "para/morv9274.par", true, [](CParaDaten& para) {
            const BYTE slot = para.FindFuncSlot(CParaDaten::kWorkFile, 1000);
            VergleichParam record;
            ASSERT_TRUE(slot != 0 && para.GetVergleich(CParaDaten::kWorkFile, slot, record, false));
            record.onDifference = kUnstored;
            ASSERT_TRUE(para.SetVergleich(CParaDaten::kWorkFile, slot, record));
        }));
    };
    const auto open = [this](ProgramHome& h) { ASSERT_EQ(h.RunCommand(Command("open")).exitCode, 0); };
    const std::string openAgain = "open the drawing again, so that its set is loaded anew, then save again";
    const std::string putBack = "put the working copy back in the working set's place (cp " +
        m_home.Path("para/morv9274.par") + " " + m_home.Path("para/para.par") + "), then give the command again";
    const struct {
        const char* name;
        std::function<void(ProgramHome&)> provoke;
        // Empty: the save stores the set taken back, and its line says so.
        std::string step;
        std::function<void(ProgramHome&)> follow;
        int stored;
    } cases[] = {
        {"the working set cut short", [&](ProgramHome& h) { cut(h, "para/para.par"); }, "", nullptr, kChanged},
        {"the working set removed", [&](ProgramHome& h) { remove(h, "para/para.par"); }, "", nullptr, kChanged},
        {"the working set and its working copy cut short",
         [&](ProgramHome& h) {
             cut(h, "para/para.par");
             cut(h, "para/morv9274.par");
         },
         openAgain, open, m_before},
        {"the working set removed and its working copy cut short",
         [&](ProgramHome& h) {
             remove(h, "para/para.par");
             cut(h, "para/morv9274.par");
         },
         openAgain, open, m_before},
        {"the working set cut short and its working copy not the set last stored",
         [&](ProgramHome& h) {
             unstored(h);
             cut(h, "para/para.par");
         },
         putBack,
         [](ProgramHome& h) {
             const std::string cp = "cp '" + h.Path("para/morv9274.par") + "' '" + h.Path("para/para.par") + "'";
             ASSERT_EQ(std::system(cp.c_str()), 0);
         },
         kUnstored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_home.WriteFile("plant.pvl", m_saved);
        fs::remove_all(m_home.Path("para"));
        fs::copy(m_home.Path("para.kept"), m_home.Path("para"), fs::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(c.provoke(m_home));
        const ProgramResult first = Save();
        const std::vector<std::string> lines = OwnLines(m_home.ReadFile("stderr.txt"));
        ASSERT_EQ(lines.size(), 1u) << JoinLines(lines);
        if (c.step.empty()) {
            EXPECT_EQ(JoinLines(first.boxes), "");
            EXPECT_TRUE(Contains(lines[0], "is taken back from its working copy " + m_home.Path("para/morv9274.par")))
                << lines[0];
        } else {
            EXPECT_EQ(JoinLines(first.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
            EXPECT_TRUE(Contains(lines[0], c.step)) << lines[0];
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_saved);
            ASSERT_NO_FATAL_FAILURE(c.follow(m_home));
        }
        // Only where no whole copy stands does the line call anything lost, and send the person to "open".
        const bool copyWhole = c.step != openAgain;
        EXPECT_EQ(Contains(lines[0], "lost"), !copyWhole) << lines[0];
        EXPECT_EQ(Contains(lines[0], "open the drawing again"), !copyWhole) << lines[0];
        if (!copyWhole) {
            EXPECT_TRUE(Contains(lines[0],
                                 "what was changed since the last save is lost with the working set and its "
                                 "working copy"))
                << lines[0];
        }
        const ProgramResult next = Save();
        EXPECT_EQ(JoinLines(next.boxes), "");
        EXPECT_EQ(OwnLines(m_home.ReadFile("stderr.txt")).size(), 0u) << "the save after it says nothing";
        EXPECT_EQ(StoredOn("plant.pvl"), c.stored);
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_home.ReadFile("para/para.par"));
    }
}

// The change stored beside the drawing by a save (the set before it in the backup), then the file there damaged in the
// ways a disc, a sync tool or a failed copy leave it: cut short where it stands, removed, or a new file renamed into its
// place. "open" keeps the set the program last stored there, from its own copy or from the working copy, whatever took
// the file away: at every later open too, and where an open came between the save and the damage. Its box and its
// line say so; the file there and the backup stay as they are until a save, which asks before it puts the damaged
// file in the whole backup's place, and the line's step followed stores the change there. Only where no whole copy
// of that set is left does "open" fall back to an empty set, and its line says what was lost.
TEST_F(SaveStepsTest, AnOpenKeepsTheSetLastStoredWhateverTookTheFileThereAway)
{
    fs::copy(m_home.Path("para"), m_home.Path("para.kept"), fs::copy_options::recursive);
    const std::string pvl = m_home.Path("plant.pvl");
    const auto timeOf = [](const std::string& path) {
        struct stat st {};
        struct tm local {};
        char text[32] = "";
        if (stat(path.c_str(), &st) == 0 && localtime_r(&st.st_mtime, &local))
            std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return std::string(text);
    };
    const auto line = [](platform::LineId id, std::initializer_list<std::string_view> values) {
        return "morv9274: " + platform::Compose(id, values);
    };
    // Another file put in the set's place in one rename, as a sync tool or a copy does.
    const auto renamedIn = [&](const std::string& bytes) {
        m_home.WriteFile("plant.pvl.new", bytes);
        fs::rename(m_home.Path("plant.pvl.new"), pvl);
    };
    std::string stored;
    std::string storedTime;
    const auto restore = [&](bool openBetween) {
        fs::remove_all(m_home.Path("para"));
        fs::copy(m_home.Path("para.kept"), m_home.Path("para"), fs::copy_options::recursive);
        m_home.WriteFile("plant.pvl", m_saved);
        fs::remove(m_home.Path("plant.pvl.bak"));
        ASSERT_EQ(JoinLines(Save().boxes), "");
        ASSERT_EQ(StoredOn("plant.pvl"), kChanged);
        ASSERT_TRUE(m_home.ReadFile("plant.pvl.bak") == m_saved);
        stored = m_home.ReadFile("plant.pvl");
        storedTime = timeOf(pvl);
        if (openBetween) {
            ASSERT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes), "");
            ASSERT_EQ(StoredOn("para/para.par"), kChanged);
        }
    };
    enum class Damage { Cut, Removed, EmptyRenamedIn, GarbageRenamedIn };
    const struct {
        const char* name;
        Damage damage;
        std::vector<const char*> gone;  // the copies of the set taken away besides
        bool openBetween;
    } cases[] = {
        {"cut short", Damage::Cut, {}, false},
        {"cut short, an open between", Damage::Cut, {}, true},
        {"cut short, only the program's copy left", Damage::Cut, {"para/para.par", "para/morv9274.par"}, false},
        {"cut short, only the working copy left", Damage::Cut, {"para/para.par", "para/stored.par"}, true},
        {"removed", Damage::Removed, {}, false},
        {"removed, an open between", Damage::Removed, {}, true},
        {"an empty file renamed in", Damage::EmptyRenamedIn, {}, false},
        {"garbage renamed in, an open between", Damage::GarbageRenamedIn, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(restore(c.openBetween));
        switch (c.damage) {
        case Damage::Cut: ASSERT_EQ(truncate(pvl.c_str(), static_cast<off_t>(stored.size() / 2)), 0); break;
        case Damage::Removed: fs::remove(pvl); break;
        case Damage::EmptyRenamedIn: renamedIn(""); break;
        case Damage::GarbageRenamedIn: renamedIn(std::string(4096, 'x')); break;
        }
        for (const char* file : c.gone)
            fs::remove(m_home.Path(file));
        const bool removed = c.damage == Damage::Removed;
        const std::string there = removed ? std::string() : m_home.ReadFile("plant.pvl");
        const char* state = c.damage == Damage::Cut ? "it is cut short, grown or changed inside" : "it does not begin as one";
        // Opened twice: the set is kept at every open until a save stores it.
        for (int open = 1; open <= 2; ++open) {
            SCOPED_TRACE("open " + std::to_string(open));
            const ProgramResult opened = m_home.RunCommand(Command("open"));
            EXPECT_EQ(JoinLines(opened.boxes),
                      BoxLine(removed ? messages::kOpenNotLoadedKept : messages::kOpenWrongFileKept) + "\n");
            EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))),
                      (removed ? line(platform::LineId::SetGoneKept, {pvl, "is not there", storedTime, pvl})
                               : line(platform::LineId::SetNotWholeKept, {pvl, state, storedTime, pvl})) +
                          "\n");
            EXPECT_EQ(StoredOn("para/para.par"), kChanged) << "the change is the set opened";
            EXPECT_EQ(m_home.Exists("plant.pvl"), !removed);
            if (!removed) {
                EXPECT_TRUE(m_home.ReadFile("plant.pvl") == there) << "what stands there stays until a save";
            }
            EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == m_saved) << "the backup stays until a save";
        }
        if (!removed) {
            // Saved as it is, the damaged file would take the whole backup's place: asked, and no (nobody answers)
            // keeps both.
            EXPECT_EQ(JoinLines(Save().boxes), BoxLine(messages::kSaveOverDamaged) + "\n");
            EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))),
                      line(platform::LineId::SaveOverDamagedAsked, {pvl, pvl, pvl}) + "\n");
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == there);
            EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == m_saved);
            // The step followed.
            ASSERT_EQ(std::system(("rm '" + pvl + "'").c_str()), 0);
        }
        EXPECT_EQ(JoinLines(Save().boxes), "");
        EXPECT_EQ(OwnLines(m_home.ReadFile("stderr.txt")).size(), 0u);
        EXPECT_EQ(StoredOn("plant.pvl"), kChanged) << "the change is stored";
        EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == m_saved) << "the backup stays the set before the last save";
    }

    // No whole copy of the set last stored is left: the line says it is lost, the box says an empty set is made, and
    // no save stores that set unasked; the step followed loads the set before the last save.
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed, no copy left" : "cut short, no copy left");
        ASSERT_NO_FATAL_FAILURE(restore(false));
        if (removed)
            fs::remove(pvl);
        else
            ASSERT_EQ(truncate(pvl.c_str(), static_cast<off_t>(stored.size() / 2)), 0);
        for (const char* file : {"para/para.par", "para/morv9274.par", "para/stored.par"})
            fs::remove(m_home.Path(file));
        EXPECT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes),
                  BoxLine(removed ? messages::kOpenNotLoaded : messages::kOpenWrongFile) + "\n");
        const std::string lost = removed
            ? line(platform::LineId::SetStoredLostBackup, {pvl, storedTime, m_home.Path("plant.evl"), pvl, pvl})
            : line(platform::LineId::SetNotWhole,
                   {pvl, "it is cut short, grown or changed inside",
                    "an empty set is opened in its place, and the set the program last stored there (" + storedTime +
                        ") is in no whole copy any more",
                    pvl});
        EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))), lost + "\n");
        EXPECT_EQ(JoinLines(Save().boxes), BoxLine(messages::kSavePlaceholder) + "\n");
        EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == m_saved);
        ASSERT_EQ(std::system(("cp '" + pvl + ".bak' '" + pvl + "'").c_str()), 0);
        EXPECT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes), "");
        EXPECT_EQ(StoredOn("para/para.par"), m_before);
    }

    // A whole set of other content put there (an older version restored, in place or renamed in) is the set opened,
    // and the line says it is not the one last stored there, and when that was stored.
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "an older set written in place" : "an older set renamed in");
        ASSERT_NO_FATAL_FAILURE(restore(false));
        if (inPlace)
            m_home.WriteFile("plant.pvl", m_saved);
        else
            renamedIn(m_saved);
        EXPECT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes), "");
        EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))),
                  line(platform::LineId::SetNotLastStored, {pvl, storedTime}) + "\n");
        EXPECT_EQ(StoredOn("para/para.par"), m_before);
        EXPECT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes), "");
        EXPECT_EQ(m_home.ReadFile("stderr.txt"), "") << "the set opened is the one last loaded there now";
    }
}

// A form given after the working set was cut short works on the set its working copy holds as last stored: the form
// opens, its save stores the change made before, and a save then stores it beside the drawing.
TEST_F(SaveStepsTest, AFormGivenAfterTheWorkingSetWasCutShortWorksOnItsWorkingCopy)
{
    const std::string changed = m_home.ReadFile("para/para.par");
    m_home.WriteFile("para/para.par", changed.substr(0, changed.size() / 2));
    const ProgramResult form = Param("Vergleich$0", "1000", {{testsupport::kSave}});
    EXPECT_EQ(JoinLines(form.boxes), "");
    const std::vector<std::string> lines = OwnLines(m_home.ReadFile("stderr.txt"));
    ASSERT_EQ(lines.size(), 1u) << JoinLines(lines);
    EXPECT_TRUE(Contains(lines[0],
                         m_home.Path("para/para.par") +
                             " is no whole parameter set; it is taken back from "
                             "its working copy"))
        << lines[0];
    EXPECT_EQ(StoredOn("para/para.par"), kChanged);
    const ProgramResult save = Save();
    EXPECT_EQ(JoinLines(save.boxes), "");
    EXPECT_EQ(OwnLines(m_home.ReadFile("stderr.txt")).size(), 0u);
    EXPECT_EQ(StoredOn("plant.pvl"), kChanged);
}

}  // namespace
