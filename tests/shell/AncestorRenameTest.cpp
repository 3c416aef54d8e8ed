// Another user who may rename entries of a folder above the program folder (a shared folder without the sticky bit)
// renames the program folder, or the drawing's folder beside it, away while the compile form is open and puts a link
// to another project of the owner's, or a folder of their own, in its place. The compile, the documentation export
// and the frame's close then still write where the run entered and into the drawing's folder it opened: into the
// folders renamed away, never through a name someone else now decides. So do the commands for the drawing tool and
// the record of temporaries, which go into the folder "para".
#include "ChildProcess.h"
#include "OtherUsersLocks.h"
#include "ProgramRun.h"
#include "StandinFixture.h"

#include "DriveLine.h"
#include "platform/RemoteWindow.h"
#include "platform/TextFile.h"
#include "platform/WindowTypes.h"
#include "resources/Messages.h"
#include "resources/ProductionIds.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::kEmptyDrawing;
using testsupport::IdText;
using testsupport::kNobody;
using testsupport::ProgramResult;

namespace fs = std::filesystem;

namespace ancestor_rename {

constexpr const char* kExportForm = "251";
constexpr const char* kShowExport = "32900";

// Every file below a folder with what it holds (a link as its target), so that any change shows.
std::map<std::string, std::string> Tree(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = fs::relative(it->path(), folder).string();
        if (it->is_symlink())
            files[name] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            files[name + "/"] = "";
        else if (platform::ReadWholeFile(it->path().c_str(), files[name]))
            // The size and a digest: a failure names the file without printing all of it.
            files[name] =
                std::to_string(files[name].size()) + " bytes, " + std::to_string(std::hash<std::string>()(files[name]));
    }
    return files;
}

// Runs what as the other user, in a child process of that user alone; true when it returned 0.
bool AsOtherUser(const std::function<int()>& what)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(100);
        _exit(what());
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

testsupport::ShellRun Drive(const std::vector<std::string>& args)
{
    return testsupport::RunWndDrive(WNDDRIVE, args);
}

void Do(const std::vector<std::string>& args)
{
    testsupport::ExpectWndDrive(WNDDRIVE, args);
}

std::string Get(const std::string& id)
{
    return testsupport::WndDriveText(WNDDRIVE, id);
}

class AncestorRenameTest : public testsupport::StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The shared folder: anyone may rename its entries (no sticky bit). The program folder in it is the owner's.
        fs::create_directories(Shared());
        ASSERT_EQ(chmod(Shared().c_str(), 0777), 0);
        fs::create_directories(Program());
        ASSERT_EQ(chmod(Program().c_str(), 0755), 0);
        m_home.SetEnvironment("MORV9274_HOME", Program().string());
        m_home.StartIn(Program());
        // Another project of the owner's, with its function data and an empty documentation folder.
        fs::create_directories(Other() / "KRX9274_Funktionsdaten");
        fs::create_directories(Other() / "KRX9274_Doku");
        // Its folder "para", where a drawing tool's commands for it would go.
        fs::create_directories(Other() / "para");
        ASSERT_TRUE(platform::WriteFileAtomically((Other() / "KRX9274_Funktionsdaten/plant.dat").c_str(),
                                                  "another project's function data"));
        // The drawing in the program folder, and one beside it in a folder of its own in the shared folder.
        fs::create_directories(Drawings());
        ASSERT_TRUE(platform::WriteFileAtomically((Program() / "VORNA.xml").c_str(), kEmptyDrawing));
        ASSERT_TRUE(platform::WriteFileAtomically((Drawings() / "VORNA.xml").c_str(), kEmptyDrawing));
        ASSERT_EQ(m_home.RunCommand(Command("new", Program())).exitCode, 0);
    }
    fs::path Shared() const { return m_home.Dir() / "shared"; }
    fs::path Program() const { return Shared() / "proj"; }
    fs::path Drawings() const { return Shared() / "drawings"; }
    fs::path Other() const { return m_home.Dir() / "other-project"; }
    static fs::path Away(const fs::path& folder) { return folder.string() + "-away"; }
    Keys Command(const std::string& command, const fs::path& drawing) const
    {
        return {{"-cmd", command},
                {"-engpath", (drawing / "plant.evl").string()},
                {"-xmlpath", (drawing / "VORNA.xml").string()}};
    }
};

TEST_F(AncestorRenameTest, TheRunWritesWhereItEnteredWhateverIsPutInTheRenamedFoldersPlace)
{
    const struct {
        const char* name;
        bool drawingBeside;  // the drawing in a folder beside the program folder (renamed), else in the program folder
        bool link;           // a link to the owner's other project in the renamed folder's place, else another
                             // user's folder
    } cases[] = {
        {"the program folder, a link to another project of the owner's", false, true},
        {"the program folder, a folder of the other user's", false, false},
        {"the drawing's folder, a link to another project of the owner's", true, true},
        {"the drawing's folder, a folder of the other user's", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path drawing = c.drawingBeside ? Drawings() : Program();
        const fs::path placed = c.link ? Other() : drawing;
        const fs::path program = c.drawingBeside ? Program() : Away(Program());
        std::map<std::string, std::string> before;
        // The drawing's set is the working set.
        ASSERT_EQ(m_home.RunCommand(Command("new", drawing)).exitCode, 0);
        const ProgramResult result = m_home.RunWindowCommand(Command("parser", drawing), [&] {
            // The compile form is open and shows its target by the drawing folder's name.
            EXPECT_EQ(Get(IdText(IDC_COMPILER_TARGET)), (drawing / "KRX9274_Funktionsdaten/plant.dat").string());
            const std::string renamed = drawing.string();
            const std::string away = Away(drawing).string();
            const std::string other = Other().string();
            ASSERT_TRUE(AsOtherUser([&] {
                if (rename(renamed.c_str(), away.c_str()) != 0)
                    return 1;
                if (c.link)
                    return symlink(other.c_str(), renamed.c_str()) == 0 ? 0 : 2;
                // The other user's folder, ready with the folders the run's files would go into.
                const bool made = mkdir(renamed.c_str(), 0777) == 0 && chmod(renamed.c_str(), 0777) == 0 &&
                    mkdir((renamed + "/KRX9274_Funktionsdaten").c_str(), 0777) == 0 &&
                    mkdir((renamed + "/KRX9274_Doku").c_str(), 0777) == 0 &&
                    mkdir((renamed + "/para").c_str(), 0777) == 0 && chmod((renamed + "/para").c_str(), 0777) == 0;
                return made ? 0 : 3;
            }));
            before = Tree(placed);
            // The person answers the usual question as ever: the file is theirs, they think.
            Do({"answer", "YES"});
            Do({"click", IdText(IDC_COMPILER_CONVERT)});
            EXPECT_EQ(Get(IdText(IDC_COMPILER_STATUS)), "Conversione terminata correttamente / compilatore pronto");
            Do({"--window", "frame", "command", kShowExport});
            Do({"--window", kExportForm, "click", IdText(IDC_EXPORT_RUN)});
            testsupport::WaitForTheFrame(WNDDRIVE);
            EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        });
        EXPECT_EQ(result.exitCode, 0);
        for (const std::string& box : result.boxes)
            EXPECT_EQ(box.find("Message: 1.010"), std::string::npos) << "nothing of the run's stood there: " << box;
        // Nothing of the owner's went into what was put in the renamed folder's place.
        EXPECT_EQ(Tree(placed), before);
        std::string kept;
        EXPECT_TRUE(platform::ReadWholeFile((Other() / "KRX9274_Funktionsdaten/plant.dat").c_str(), kept));
        EXPECT_EQ(kept, "another project's function data");
        // Everything went into the folders the run opened, renamed away since.
        std::string bytes;
        EXPECT_TRUE(platform::ReadWholeFile((Away(drawing) / "KRX9274_Funktionsdaten/plant.dat").c_str(), bytes));
        std::string compiled;
        EXPECT_TRUE(platform::ReadWholeFile((program / "para/datFile.dat").c_str(), compiled));
        EXPECT_EQ(bytes, compiled);
        EXPECT_FALSE(bytes.empty());
        EXPECT_TRUE(fs::is_regular_file(Away(drawing) / "KRX9274_Doku/plant.txt"));
        EXPECT_TRUE(fs::is_regular_file(program / "WINDOW.ini"));
        // The commands for the drawing tool and the record of temporaries went into the folder "para" the run opened.
        EXPECT_TRUE(fs::is_regular_file(program / ("para/temporaries." + std::to_string(geteuid()))));
        if (!c.drawingBeside) {
            std::string commands;
            EXPECT_TRUE(platform::ReadWholeFile((program / "para/SCCmd.tmp").c_str(), commands));
            EXPECT_EQ(commands, "setfilenotuptodate\r\n");
            // The file is whole; what fails is handing its path, which leads elsewhere now, to the drawing tool.
            const std::string err = m_home.ReadFile("stderr.txt");
            EXPECT_NE(err.find("morv9274: the commands of this run for the drawing tool are written into " +
                               (Program() / "para/SCCmd.tmp").string() +
                               ", but that path no longer leads to them (a folder on the way was renamed or "
                               "replaced), so they cannot be handed over to the drawing tool; give the folder on the "
                               "way its name back, then give the command again\n"),
                      std::string::npos)
                << err;
            EXPECT_EQ(err.find("SCCmd.tmp could not be written"), std::string::npos) << err;
        }

        // The owner puts the folder back for the next case.
        std::error_code ec;
        fs::remove_all(drawing, ec);
        fs::rename(Away(drawing), drawing, ec);
        ASSERT_FALSE(ec) << ec.message();
        for (const char* made : {"KRX9274_Funktionsdaten", "KRX9274_Doku"}) {
            fs::remove_all(Program() / made, ec);
            fs::remove_all(Drawings() / made, ec);
        }
        fs::remove(Program() / "WINDOW.ini", ec);
        fs::remove(Program() / "para/SCCmd.tmp", ec);
    }
}

}  // namespace ancestor_rename
