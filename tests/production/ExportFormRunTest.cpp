// The documentation export as a person uses it: the real program on the "parser" command beside the drawing-tool
// stand-in, its export form driven from outside by wnddrive. A new set is exported section by section in each
// layout and compared line by line with the expected documentation; refused and failed runs leave the target as it
// was. Texts are UTF-8 here (wnddrive's side); the documentation files are compared as Windows-1252 bytes.
#include "ChildProcess.h"
#include "Golden.h"
#include "ProgramRun.h"
#include "WndDriveSession.h"

#include "platform/OpenedFolder.h"
#include "platform/RemoteWindow.h"
#include "resources/ResourceIds.h"
#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

using testsupport::ChildProcess;
using testsupport::IdText;
using testsupport::ProgramHome;
using testsupport::ProgramResult;

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

const std::string kEmptyDrawing = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n";
constexpr const char* kForm = "251";
constexpr const char* kShowExport = "32900";

std::string Expected(const std::string& name)
{
    return testsupport::ReadGolden(std::string(PRODUCTION_DATA) + "/" + name);
}

// The line the separated layout begins with.
std::string SeparatorLine(int format)
{
    return format == 2 ? "========;========;========;========;========;========;========\r\n" : "";
}

// Writes the golden files of a layout from what each section's run wrote: the header is what all of them begin with
// (up to a line's end), each section the rest.
void UpdateGoldens(int format, const std::map<std::string, std::string>& written)
{
    const std::string separator = SeparatorLine(format);
    std::string common = written.begin()->second;
    for (const auto& [section, text] : written)
        common.resize(std::mismatch(common.begin(), common.end(), text.begin(), text.end()).first - common.begin());
    common.resize(common.rfind('\n') + 1);
    ASSERT_EQ(common.rfind(separator, 0), 0u) << "the layout's first line changed";
    const std::string suffix = "-" + std::to_string(format) + ".txt";
    testsupport::WriteGolden(std::string(PRODUCTION_DATA) + "/header" + suffix, common.substr(separator.size()));
    for (const auto& [section, text] : written)
        testsupport::WriteGolden(std::string(PRODUCTION_DATA) + "/" + section + suffix, text.substr(common.size()));
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compares line by line, so a failure names the first line that differs.
void ExpectSameLines(const std::string& actual, const std::string& expected, const std::string& what)
{
    const auto a = Lines(actual);
    const auto e = Lines(expected);
    for (size_t i = 0; i < std::min(a.size(), e.size()); ++i)
        ASSERT_EQ(a[i], e[i]) << what << ", line " << i + 1;
    ASSERT_EQ(a.size(), e.size()) << what;
    ASSERT_EQ(actual, expected) << what;  // line ends included
}

class ExportFormRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_drive = std::make_unique<testsupport::WndDriveSession>(WNDDRIVE);
        ASSERT_TRUE(m_standin.Start({VORNA_STANDIN, "--record", m_home.Path("record.txt")}));
        ASSERT_EQ(m_standin.WaitFor("vorna-standin ready"), "vorna-standin ready vorna");
        m_home.WriteFile("VORNA.xml", kEmptyDrawing);
        ASSERT_EQ(m_home.RunCommand(Command("new")).exitCode, 0);
    }
    void TearDown() override
    {
        m_standin.Kill(SIGTERM);
        m_standin.Wait();
        EXPECT_EQ(s_drive->Finish(), 0) << "wnddrive's session did not end cleanly";
        s_drive.reset();
    }
    Keys Command(const char* command) const
    {
        return {{"-cmd", command}, {"-engpath", m_home.Path("plant.evl")}, {"-xmlpath", m_home.Path("VORNA.xml")}};
    }

    // Runs wnddrive with the arguments; its output, and its exit status in status.
    static std::string Drive(const std::vector<std::string>& args, int* status = nullptr)
    {
        // Bounded by wnddrive's own time for an answer only, as a run of its own was.
        const testsupport::ToolResult run = s_drive->Call(args, std::chrono::minutes(10));
        if (status) {
            *status = run.exitCode;
        } else {
            std::string command = "wnddrive";
            for (const std::string& arg : args)
                command += " '" + arg + "'";
            EXPECT_EQ(run.exitCode, 0) << command << "\n" << run.out << run.err;
        }
        return run.out;
    }
    static void Click(const std::string& id)
    {
        Drive({"--window", kForm, "click", id});
        testsupport::WaitForTheFrame(WNDDRIVE);
    }
    static std::string Get(const std::string& id)
    {
        std::string text = Drive({"--window", kForm, "get", id});
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }
    // The target chosen through the save dialog.
    static void ChooseTarget(const std::string& path)
    {
        Drive({"file", path});
        Click(IdText(IDC_TARGET_CHOOSE));
    }
    static std::string LastBox()
    {
        const auto lines = Lines(Drive({"boxes"}));
        return lines.empty() ? "" : lines.back();
    }

    // The parser command with its frame up and the export form shown; then closed from outside.
    void WithExportForm(const std::function<void()>& use)
    {
        bool reached = false;
        ProgramResult result = m_home.RunWindowCommand(Command("parser"), [&] {
            reached = true;
            Drive({"--window", "frame", "command", kShowExport});
            use();
            EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        });
        EXPECT_TRUE(reached);
        EXPECT_EQ(result.exitCode, 0);
    }

    ProgramHome m_home;
    ChildProcess m_standin;
    // The test's wnddrive calls, in one session: the export of every section in every layout takes a few hundred.
    static inline std::unique_ptr<testsupport::WndDriveSession> s_drive;
};

TEST_F(ExportFormRunTest, EachSectionAloneInEachLayoutReadsAsWrittenByHand)
{
    struct Case {
        int box;
        const char* expected;
    };
    // A new set has no functions: the functions section is its heading alone. The network runs with its filter of
    // entries not in use.
    const Case cases[] = {
        {IDC_DOC_EINGAENGE, "inputs"},   {IDC_DOC_AUSGAENGE, "outputs"}, {IDC_DOC_FUNKTIONEN, "functions"},
        {IDC_DOC_MELDUNGEN, "messages"}, {IDC_DOC_NETZWERK, "network"},  {IDC_DOC_CANLOGGING, "logging"},
        {IDC_DOC_FUNCVIEW, "overview"},
    };
    // What each run wrote, by layout and section, for the golden files' update mode.
    std::map<std::string, std::string> written[3];
    std::filesystem::create_directories(m_home.Path("out"));
    WithExportForm([&] {
        // A new set: every section on, no filter, the column layout.
        EXPECT_EQ(Get(IdText(IDC_FORMAT_COLUMNS)), "1");
        EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Convertitore è pronto");
        // The default target lies in a folder beside the drawing export, made when missing.
        EXPECT_EQ(Get(IdText(IDC_TARGET_PATH)), m_home.Path("KRX9274_Doku/plant.txt"));
        EXPECT_TRUE(std::filesystem::is_directory(m_home.Path("KRX9274_Doku")));
        EXPECT_EQ(Get(IdText(IDC_FILTER_VARIABLEN)), "0");
        for (const Case& c : cases)
            Click(IdText(c.box));
        bool filterTicked = false;
        for (int format = 0; format < 3; ++format) {
            Click(IdText(IDC_FORMAT_PLAIN + format));
            for (const Case& c : cases) {
                const std::string name = std::string(c.expected) + "-" + std::to_string(format);
                SCOPED_TRACE(name);
                ChooseTarget(m_home.Path("out/" + name));  // ".txt" is appended
                Click(IdText(c.box));
                if (c.box == IDC_DOC_NETZWERK && !filterTicked) {
                    Click(IdText(IDC_FILTER_NETZWERK));
                    filterTicked = true;
                }
                Click(IdText(IDC_EXPORT_RUN));
                EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Esportaz. terminata correttamente / convertitore pronto");
                written[format][c.expected] = m_home.ReadFile("out/" + name + ".txt");
                if (!testsupport::UpdatingGoldens()) {
                    const std::string expected = SeparatorLine(format) +
                        Expected("header-" + std::to_string(format) + ".txt") + Expected(name + ".txt");
                    ExpectSameLines(written[format][c.expected], expected, name);
                }
                Click(IdText(c.box));
            }
            if (testsupport::UpdatingGoldens())
                UpdateGoldens(format, written[format]);
        }
        // The chosen folder is the export folder of the settings file (line 3).
        EXPECT_NE(m_home.ReadFile("morv9274.ini").find(m_home.Path("out") + "\r\n"), std::string::npos);
        EXPECT_EQ(Drive({"boxes"}), "");
    });
}

// A drawing with a mixer control and a logic function: the functions section documents both slots, the mixer with
// its rows.
TEST_F(ExportFormRunTest, TheDrawingsFunctionsAreDocumented)
{
    std::ifstream in(MIXER_LOGIC_DRAWING, std::ios::binary);
    std::ostringstream drawing;
    drawing << in.rdbuf();
    m_home.WriteFile("VORNA.xml", drawing.str());
    ASSERT_EQ(m_home.RunCommand(Command("open")).exitCode, 0);
    WithExportForm([&] {
        for (int box : {IDC_DOC_EINGAENGE, IDC_DOC_AUSGAENGE, IDC_DOC_MELDUNGEN, IDC_DOC_NETZWERK, IDC_DOC_CANLOGGING,
                        IDC_DOC_FUNCVIEW})
            Click(IdText(box));
        Click(IdText(IDC_FORMAT_SEPARATED));  // the separated layout
        ChooseTarget(m_home.Path("functions"));
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Esportaz. terminata correttamente / convertitore pronto");
        const std::string text = m_home.ReadFile("functions.txt");
        EXPECT_NE(text.find("===================================\r\nFUNZIONI:\r\n"), std::string::npos) << text;
        for (const char* lines :
             {"Funzione 1:\r\n", "Funzione 2:\r\n", "Tipo funzione:;Funz. Regolaz. misc.\r\n",
              "Tipo funzione:;Funzione logica\r\n", "ENTRATA DATI:\r\n;RILASCIO MISCELA.:\r\n;;Fonte:;",
              "USCITA DATI:\r\n;MISCELA.:\r\n;;Uscita:;8,9\r\n"})
            EXPECT_NE(text.find(lines), std::string::npos) << lines << "\n" << text;
        EXPECT_EQ(text.find("Funzione 3:"), std::string::npos);
    });
}

TEST_F(ExportFormRunTest, RefusedAndFailedRunsLeaveTheTargetAsItWas)
{
    const std::string target = m_home.Path("doc.txt");
    std::error_code error;
    m_home.WriteFile("doc.txt", "kept\r\n");
    WithExportForm([&] {
        ChooseTarget(target);
        EXPECT_EQ(Get(IdText(IDC_TARGET_PATH)), target);

        // An existing target, answered No.
        Drive({"answer", "NO"});
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(LastBox(), testsupport::BoxLine(messages::kExportExists, target.c_str()));
        EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Esportazione annullata / convertitore pronto");
        EXPECT_EQ(m_home.ReadFile("doc.txt"), "kept\r\n");

        // A read-only target: no question, whose yes could not be done; the run fails at once and says so.
        std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::group_read,
                                     error);
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(Lines(Drive({"boxes"})),
                  (std::vector<std::string>{testsupport::BoxLine(messages::kExportExists, target.c_str()),
                                            testsupport::BoxLine(messages::kExportFailed, "doc.txt")}));
        EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Errore di esportazione / convertitore pronto");
        EXPECT_EQ(m_home.ReadFile("doc.txt"), "kept\r\n");

        // A temporary file that cannot be written: nothing is copied over the target.
        std::filesystem::permissions(target, std::filesystem::perms::owner_all, error);
        std::filesystem::remove(m_home.Path("para/txtFile.txt"), error);
        std::filesystem::create_directories(m_home.Path("para/txtFile.txt/blocked"), error);
        Drive({"answer", "YES"});
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_NE(LastBox().find("Message: 1.026"), std::string::npos);
        EXPECT_EQ(m_home.ReadFile("doc.txt"), "kept\r\n");
        std::filesystem::remove_all(m_home.Path("para/txtFile.txt"), error);

        // A parameter file chosen as the external source: refused before anything is written.
        std::filesystem::copy_file(m_home.Path("para/para.par"), m_home.Path("set.par"), error);
        Drive({"file", m_home.Path("set.par")});
        Click(IdText(IDC_EXTERN_ON));
        EXPECT_EQ(Get(IdText(IDC_EXTERN_ON)), "1");
        EXPECT_EQ(Get(IdText(IDC_EXTERN_PATH)), m_home.Path("set.par.dat"));
        // The chosen file's own extension in capitals is kept.
        std::filesystem::copy_file(m_home.Path("para/para.par"), m_home.Path("set.DAT"), error);
        Drive({"file", m_home.Path("set.DAT")});
        Click(IdText(IDC_EXTERN_BROWSE));
        EXPECT_EQ(Get(IdText(IDC_EXTERN_PATH)), m_home.Path("set.DAT"));
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(LastBox(), testsupport::BoxLine(messages::kExportSourceFormat));
        EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Esportazione annullata / convertitore pronto");
        EXPECT_EQ(m_home.ReadFile("doc.txt"), "kept\r\n");

        // A source that cannot be loaded.
        Drive({"file", m_home.Path("missing.dat")});
        Click(IdText(IDC_EXTERN_BROWSE));
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(LastBox(),
                  testsupport::BoxLine(messages::kExportSourceNotOpened, m_home.Path("missing.dat").c_str()));
        EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Esportazione annullata / convertitore pronto");

        // Unticked, and ticked with the dialog cancelled: back to the drawing's own set.
        Click(IdText(IDC_EXTERN_ON));
        EXPECT_EQ(Get(IdText(IDC_EXTERN_PATH)), "");
        Drive({"file", "CANCEL"});
        Click(IdText(IDC_EXTERN_ON));
        EXPECT_EQ(Get(IdText(IDC_EXTERN_ON)), "0");
        int status = 0;
        Drive({"--window", kForm, "click", IdText(IDC_EXTERN_BROWSE)}, &status);
        EXPECT_EQ(status, 1);  // the browse button is disabled
    });
}

TEST_F(ExportFormRunTest, ALinkAtTheTargetAndAFifoAsSourceAreRefusedAndWhatAKilledRunLeftIsRemoved)
{
    namespace fs = std::filesystem;
    fs::create_directories(m_home.Path("out"));
    m_home.WriteFile("elsewhere.txt", "not the export's\r\n");
    fs::create_symlink(m_home.Path("elsewhere.txt"), m_home.Path("out/doc.txt"));
    ASSERT_EQ(mkfifo(m_home.Path("pipe.dat").c_str(), 0600), 0);
    // The temporary of an export killed an hour ago.
    m_home.LeaveKilledRunsTemporary("out/.morv9274-K1ll3d");
    WithExportForm([&] {
        // No question about the link, which the export would not replace.
        ChooseTarget(m_home.Path("out/doc.txt"));
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(Lines(Drive({"boxes"})),
                  (std::vector<std::string>{testsupport::BoxLine(messages::kExportFailed, "doc.txt")}));
        EXPECT_EQ(fs::read_symlink(m_home.Path("out/doc.txt")).string(), m_home.Path("elsewhere.txt"));
        EXPECT_EQ(m_home.ReadFile("elsewhere.txt"), "not the export's\r\n");

        // A FIFO as the external function-data file: nothing waits for a writer.
        fs::remove(m_home.Path("out/doc.txt"));
        Drive({"file", m_home.Path("pipe.dat")});
        Click(IdText(IDC_EXTERN_ON));
        EXPECT_EQ(Get(IdText(IDC_EXTERN_PATH)), m_home.Path("pipe.dat"));
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(LastBox(), testsupport::BoxLine(messages::kExportSourceNotOpened, m_home.Path("pipe.dat").c_str()));
        EXPECT_FALSE(fs::exists(m_home.Path("out/doc.txt")));

        Click(IdText(IDC_EXTERN_ON));
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Esportaz. terminata correttamente / convertitore pronto");
    });
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_home.Path("out/doc.txt"))));
    EXPECT_FALSE(fs::exists(m_home.Path("out/.morv9274-K1ll3d")));
}

TEST_F(ExportFormRunTest, AnExternalFunctionDataFileIsDocumentedWithoutHeader)
{
    bool made = false;
    ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/para.par", false, [&](CParaDaten& store) {
        made = store.CreateEmptyFile(0) &&
            store.ExportInto(CParaDaten::kDatFile, platform::OpenedFolder::Open(m_home.Dir().c_str()), "set.dat");
    }));
    ASSERT_TRUE(made);
    WithExportForm([&] {
        ChooseTarget(m_home.Path("extern.txt"));
        Drive({"file", m_home.Path("set.dat")});
        Click(IdText(IDC_EXTERN_ON));
        EXPECT_EQ(Get(IdText(IDC_EXTERN_PATH)), m_home.Path("set.dat"));
        Click(IdText(IDC_EXPORT_RUN));
        EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Esportaz. terminata correttamente / convertitore pronto");
        EXPECT_EQ(Drive({"boxes"}), "");
    });
    const std::string text = m_home.ReadFile("extern.txt");
    EXPECT_EQ(text.substr(0, 48), "===================================\r\nINGRESSI:\r\n");
    EXPECT_EQ(text.find("VORNA - Versione"), std::string::npos);
    EXPECT_NE(text.find("SINOTTICA FUNZIONI:\r\n"), std::string::npos);
}

// A stored target whose folder has been removed is not made again: the target keeps its name in the default folder
// beside the drawing export, as the compiler's does.
TEST_F(ExportFormRunTest, AStoredTargetWhoseFolderIsGoneMovesToTheDefaultFolder)
{
    ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/para.par", true, [&](CParaDaten& store) {
        EXPECT_TRUE(store.SetExportPfad(CParaDaten::kWorkFile, m_home.Path("gone/doc.txt").c_str()));
    }));
    WithExportForm([&] { EXPECT_EQ(Get(IdText(IDC_TARGET_PATH)), m_home.Path("KRX9274_Doku/doc.txt")); });
    EXPECT_FALSE(std::filesystem::exists(m_home.Path("gone")));
    EXPECT_TRUE(std::filesystem::is_directory(m_home.Path("KRX9274_Doku")));
}

TEST_F(ExportFormRunTest, ADamagedExternalFunctionDataFileIsRefusedAsTheImportRefusesIt)
{
    bool made = false;
    ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/para.par", false, [&](CParaDaten& store) {
        made = store.CreateEmptyFile(0) &&
            store.ExportInto(CParaDaten::kDatFile, platform::OpenedFolder::Open(m_home.Dir().c_str()), "set.dat");
    }));
    ASSERT_TRUE(made);
    const std::string sound = m_home.ReadFile("set.dat");
    ASSERT_EQ(sound.size(), 77386u);
    const std::string line = sound.substr(298 + 73 * 40, 73);
    struct Damaged {
        std::string name;
        std::string bytes;
    };
    std::vector<Damaged> damaged = {
        {"remnant.dat", sound.substr(0, 3500)},
        {"doubled.dat",
         sound.substr(0, 298 + 73 * 40) + line + sound.substr(298 + 73 * 40, sound.size() - 298 - 73 * 41)},
        {"grown.dat", sound + "\r\n:2084000000"},
    };
    // One byte of the header flipped: a letter of the magic, a line end, a size digit turned into a letter, a version
    // digit turned into a letter, a blank, a letter of DATA.
    for (const auto& [at, mask] :
         {std::pair<size_t, char>{20, 0x01}, {33, 0x40}, {55, 0x01}, {107, 0x40}, {200, 0x01}, {297, 0x01}}) {
        std::string bytes = sound;
        bytes[at] ^= mask;
        damaged.push_back({"header" + std::to_string(at) + ".dat", bytes});
    }
    for (const auto& d : damaged)
        m_home.WriteFile(d.name, d.bytes);
    WithExportForm([&] {
        ChooseTarget(m_home.Path("extern.txt"));
        bool ticked = false;
        for (const auto& d : damaged) {
            SCOPED_TRACE(d.name);
            Drive({"file", m_home.Path(d.name)});
            Click(IdText(ticked ? IDC_EXTERN_BROWSE : IDC_EXTERN_ON));
            ticked = true;
            EXPECT_EQ(Get(IdText(IDC_EXTERN_PATH)), m_home.Path(d.name));
            Click(IdText(IDC_EXPORT_RUN));
            EXPECT_EQ(LastBox(), testsupport::BoxLine(messages::kExportSourceFormat));
            EXPECT_EQ(Get(IdText(IDC_STATUS_TEXT)), "Esportazione annullata / convertitore pronto");
            EXPECT_FALSE(std::filesystem::exists(m_home.Path("extern.txt")));
            EXPECT_TRUE(m_home.ReadFile(d.name) == d.bytes);
        }
    });
}

// A chosen target is stored whole with its extension exactly ".txt" ("doc.TXT" gets ".txt" after it, as the compiler's
// "x.DAT" gets ".dat") and read back as stored; one the set cannot hold whole is refused as the compiler's target is,
// and nothing cut is stored.
TEST_F(ExportFormRunTest, AChosenTargetEndsInTxtExactlyIsReadBackAndOneTooLongIsRefused)
{
    std::filesystem::create_directories(m_home.Path("out"));
    const std::string chosen = m_home.Path("out/doc.TXT.txt");
    const std::string tooLong = m_home.Path("out/" + std::string(260, 'x'));
    WithExportForm([&] {
        ChooseTarget(m_home.Path("out/doc.TXT"));
        EXPECT_EQ(Get(IdText(IDC_TARGET_PATH)), chosen);
        ChooseTarget(tooLong);
        EXPECT_EQ(LastBox().rfind("morv9274 - Message: 1.055\t", 0), 0u) << LastBox();
        EXPECT_EQ(Get(IdText(IDC_TARGET_PATH)), chosen);
    });
    CString stored;
    ASSERT_TRUE(testsupport::WithParameterFile(
        m_home, "para/para.par", false, [&](CParaDaten& para) { stored = para.GetExportPfad(CParaDaten::kWorkFile); }));
    EXPECT_EQ(std::string(stored.GetString()), chosen);
    // The next run shows what was chosen.
    WithExportForm([&] { EXPECT_EQ(Get(IdText(IDC_TARGET_PATH)), chosen); });
}

TEST_F(ExportFormRunTest, AnExportFolderOfAnotherSystemGivesWayToTheDefaultFolder)
{
    m_home.WriteFile("morv9274.ini", "\r\n     261\r\nC:\\Doku\r\n\r\n");
    WithExportForm([&] { EXPECT_EQ(Get(IdText(IDC_TARGET_PATH)), m_home.Path("KRX9274_Doku/plant.txt")); });
    EXPECT_FALSE(std::filesystem::exists(m_home.Path("C:\\Doku")));
}

}  // namespace
