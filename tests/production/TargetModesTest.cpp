// Every writer of a file a person keeps (the documentation, the compiled function data, the set beside the drawing
// and its backup, the online page, the welcome template, the parser's exchange files) writes over an existing file
// with that file's permission bits, and its owner and group where the run can keep them: a file kept at 0600 or 0640
// is no more open after the write than before.
#include "StoreTestFolder.h"

#include "evaluation/COnlineSchemaHtml.h"
#include "platform/OpenedFolder.h"
#include "platform/TextFile.h"
#include "production/DocRun.h"
#include "store/CParaDaten.h"
#include "store/DrawingReader.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class NoReporter : public DocReporter {
public:
    void Status(int, const CString&) override {}
};

class TargetModesTest : public StoreTestFolder {
protected:
    DrawingReader m_drawing;
};

}  // namespace

TEST_F(TargetModesTest, EveryWriterKeepsTheModeAndOwnerOfTheFileItReplaces)
{
    fs::create_directories("drawing");
    const std::string drawing = (m_folder / "drawing").string();
    {
        CParaDaten para;
        ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kParaFile));
        ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kWorkFile));
        CParaDaten::ReleaseFiles();
    }
    const platform::OpenedFolder folder = platform::OpenedFolder::Open(drawing.c_str());
    ASSERT_TRUE(folder.IsOpen());
    NoReporter reporter;
    struct Writer {
        const char* name;
        const char* file;  // in the drawing's folder, standing there before the write
        std::function<bool()> write;
        const char* replaced;  // where the file that stood there is kept (its backup), or null
    };
    const std::vector<Writer> writers = {
        {"the documentation export", "plant.txt",
         [&] {
             doc::Options options;
             options.sections = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
             return DocRun(options, reporter, m_drawing).Write((drawing + "/plant.txt").c_str());
         },
         nullptr},
        {"the compile's export of the function data", "plant.dat",
         [&] { return CParaDaten().ExportInto(CParaDaten::kParaFile, folder, "plant.dat", "the set"); }, nullptr},
        {"the save of the set beside the drawing", "plant.pvl",
         [&] { return CParaDaten().SaveBesideDrawing((drawing + "/plant.evl").c_str()); }, "plant.pvl.bak"},
        {"the online page", "plant.htm",
         [&] { return static_cast<bool>(COnlineSchemaHtml().WriteInto(folder, "plant.htm")); }, nullptr},
        {"the welcome template", "plant.bgs",
         [&] { return static_cast<bool>(folder.WriteWhole("plant.bgs", "template")); }, nullptr},
        {"the parser's exchange files", "Nodes.tmp",
         [&] { return platform::WriteFileAtomicallyIn(folder.Descriptor(), "Nodes.tmp", "nodes\r\n"); }, nullptr},
    };
    // Where the run may give files away (root), the file keeps another user's ownership too, whoever's the drawing's
    // folder is: that user's, or root's own (a team's folder).
    const bool root = geteuid() == 0;
    const uid_t owner = root ? 65534 : geteuid();
    const gid_t group = root ? 65534 : getegid();
    for (const uid_t folderOwner : {owner, geteuid()}) {
        ASSERT_EQ(chown(drawing.c_str(), folderOwner, group), 0);
        for (const Writer& w : writers) {
            for (const mode_t mode : {0600u, 0640u}) {
                SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(mode) + ", a folder of user " +
                             std::to_string(folderOwner));
                const std::string path = drawing + "/" + w.file;
                ASSERT_TRUE(platform::WriteFileAtomically(path.c_str(), "the person's file\r\n"));
                ASSERT_EQ(chown(path.c_str(), owner, group), 0);
                ASSERT_EQ(chmod(path.c_str(), mode), 0);
                struct stat before {};
                ASSERT_EQ(stat(path.c_str(), &before), 0);
                ASSERT_TRUE(w.write());
                CParaDaten::ReleaseFiles();
                struct stat after {};
                ASSERT_EQ(stat(path.c_str(), &after), 0);
                EXPECT_NE(after.st_ino, before.st_ino) << "written anew";
                EXPECT_EQ(after.st_mode & 07777, mode);
                EXPECT_EQ(after.st_uid, owner);
                EXPECT_EQ(after.st_gid, group);
                if (w.replaced) {
                    struct stat kept {};
                    ASSERT_EQ(stat((drawing + "/" + w.replaced).c_str(), &kept), 0);
                    EXPECT_EQ(kept.st_mode & 07777, mode);
                    EXPECT_EQ(kept.st_uid, owner);
                }
            }
        }
    }
}
