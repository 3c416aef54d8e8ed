// The command channel: appending lines to "SCCmd.tmp" and handing the file over.
#include "link/CSCCmd.h"

#include "link/CDatentransferDlg.h"
#include "platform/CWaitCursor.h"
#include "platform/PosixFile.h"
#include "platform/TextFile.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kSeparator = '\xA7';
constexpr char kCommandFolder[] = "para";
constexpr char kCommandFile[] = "SCCmd.tmp";

// A text field runs to the end of its line: a line break inside it would split the command.
CString OneLine(CString text)
{
    text.Replace('\r', ' ');
    text.Replace('\n', ' ');
    return text;
}

// The drawing tool runs in another working directory: it gets an absolute path.
CString Absolute(const CString& path)
{
    if (path.Left(1) == "/")
        return path;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd))
        return path;
    return CString(cwd) + "/" + path;
}

}  // namespace

CString CSCCmd::GetFileName(const CString& exportFolder)
{
    if (exportFolder.IsEmpty())
        return "para/SCCmd.tmp";
    return exportFolder + "/para/SCCmd.tmp";
}

const platform::OpenedFolder& CSCCmd::CommandFolder() const
{
    const CString& folder = m_run.start.xmlDir;
    const CString name = folder.IsEmpty() ? platform::ProgramDirectory() : folder;
    // A folder removed since is looked up again: the drawing tool may have made it anew.
    if (!m_run.exportFolder.IsOpen() || m_run.exportFolder.Name() != name || m_run.exportFolder.Removed()) {
        bool refused = false;
        m_run.exportFolder =
            folder.IsEmpty() ? platform::OpenedFolder::Entered(name) : platform::OpenedFolder::Open(folder, &refused);
        m_run.commandFolder = platform::OpenedFolder();
        m_bLinkRefused = refused;
    }
    // The folder is the drawing tool's: it may come into being after the run began, and is looked for until then.
    if (!m_run.commandFolder.IsOpen() || m_run.commandFolder.Removed()) {
        bool refused = false;
        m_run.commandFolder = m_run.exportFolder.Subfolder(kCommandFolder, &refused);
        m_bLinkRefused = m_bLinkRefused || refused;
    }
    return m_run.commandFolder;
}

CSCCmd::~CSCCmd()
{
    CloseFile();
}

void CSCCmd::CloseFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void CSCCmd::Reset()
{
    CloseFile();
    // Emptied and closed at once: a file cut to nothing and then written through the same descriptor would have its
    // lines pushed to the disc when that descriptor closes (the file system's guard for files replaced by
    // truncation), which costs more than the one open of the first line saves.
    const int fd = OpenCommandFile(O_WRONLY | O_CREAT | O_TRUNC);
    m_bResetOk = fd >= 0 && ::close(fd) == 0;
    m_bEmpty = true;
    if (!m_bResetOk)
        Unwritten();
}

bool CSCCmd::Append(const CString& line)
{
    if (m_fd < 0) {
        m_fd = OpenCommandFile(O_WRONLY | O_CREAT | O_APPEND);
        if (m_fd < 0) {
            Unwritten();
            return false;
        }
    }
    // The whole line in one write: in append mode it lands whole at the file's end, whoever cut the file before.
    const CString bytes = line + "\r\n";
    if (!platform::WriteAll(m_fd, bytes.GetString(), static_cast<size_t>(bytes.GetLength()))) {
        const int error = errno;
        CloseFile();
        errno = error;
        Unwritten();
        return false;
    }
    m_bEmpty = false;
    return true;
}

int CSCCmd::OpenCommandFile(int flags) const
{
    const platform::OpenedFolder& folder = CommandFolder();
    if (!folder.IsOpen())
        return -1;
    return folder.OpenOwnFile(kCommandFile, flags);
}

bool CSCCmd::HandedOverIsWritten() const
{
    // The drawing tool reads the file by its path: only while that path leads to the file written is it handed over.
    struct stat written {};
    struct stat named {};
    const CString path = Absolute(GetFileName());
    if (CommandFolder().Examine(kCommandFile, written) && stat(path.GetString(), &named) == 0 &&
        written.st_dev == named.st_dev && written.st_ino == named.st_ino)
        return true;
    // The file is whole; what fails is handing its path over.
    platform::Tell(platform::LineId::CommandsNotHandedOver, {path.GetString()});
    return false;
}

void CSCCmd::Unwritten() const
{
    // A link refused on the way has said why; no permission of this user's is missing.
    if (m_bLinkRefused && !CommandFolder().IsOpen())
        return;
    // The channel has no message of its own: the drawing tool is not told, and standard error says so.
    platform::ReportUnwrittenFileOnce(GetFileName().GetString(), errno,
                                      "the drawing tool does not receive the commands of this run");
}

void CSCCmd::SetText(UINT textId, const CString& text)
{
    CString line;
    line.Format("settext%c%u%c%s", kSeparator, textId, kSeparator, OneLine(text).GetString());
    Append(line);
}

void CSCCmd::SetObj(UINT objectId, const CString& text)
{
    CString line;
    line.Format("setobj%c%u%c%s", kSeparator, objectId, kSeparator, OneLine(text).GetString());
    Append(line);
}

void CSCCmd::SetFileNotUpToDate()
{
    Append("setfilenotuptodate");
}

void CSCCmd::Execute()
{
    CWaitCursor wait;
    // The drawing tool reads the file once it has it: nothing of this channel holds it open by then.
    CloseFile();
    if (m_bEmpty || !m_bResetOk || !HandedOverIsWritten())
        return;
    CDatentransferDlg dialog(m_run.dde, nullptr);
    dialog.SendTcl(Absolute(GetFileName()));
}

void CSCCmd::SetTextDirekt(DdeState& dde, UINT textId, const CString& text)
{
    CWaitCursor wait;
    CDatentransferDlg dialog(dde, nullptr);
    dialog.SetText(textId, OneLine(text));
}
