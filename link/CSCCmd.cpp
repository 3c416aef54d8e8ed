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
    // Lines never handed over still reach the file.
    if (m_bResetOk && !m_bStored && !Store())
        Unwritten();
}

void CSCCmd::Reset()
{
    m_lines.clear();
    m_bEmpty = true;
    m_bStored = false;
    m_bResetOk = Store();
    if (!m_bResetOk)
        Unwritten();
}

bool CSCCmd::Append(const CString& line)
{
    // Nothing is kept for a file that could not be made: the channel stays empty, as Reset has said.
    if (!m_bResetOk)
        return false;
    m_lines.append(line.GetString(), static_cast<size_t>(line.GetLength()));
    m_lines += "\r\n";
    m_bStored = false;
    m_bEmpty = false;
    return true;
}

bool CSCCmd::Store()
{
    if (m_bStored)
        return true;
    // The place check first, whose verdict names what stands there (a FIFO, a device, a read-only file); then as a
    // file written in place would be: a file of other names or another user's file (outside the run's own folder) is
    // refused, with the line of its own where there is one.
    // Another user's file in the run's own folder gives way to one of the run's own, whatever its mode.
    const platform::OpenedFolder& folder = CommandFolder();
    if (folder.IsOpen()) {
        const platform::PlaceVerdict place = folder.JudgePlace(kCommandFile);
        const bool givesWay = S_ISREG(place.found.st_mode) && place.found.st_uid != geteuid() &&
            platform::RunsOwnPlace(AT_FDCWD, Absolute(GetFileName()).GetString());
        if (!place.Takes() && !givesWay) {
            m_unwritten = place.cause;
            errno = place.cause.error;
            return false;
        }
    }
    const int fd = OpenCommandFile(O_WRONLY | O_CREAT);
    if (fd < 0) {
        m_unwritten = platform::CauseOfFailure(errno, GetFileName().GetString());
        errno = m_unwritten.error;
        return false;
    }
    ::close(fd);
    const platform::Written written = folder.WriteWhole(kCommandFile, m_lines);
    m_unwritten = written.Cause();
    m_bStored = static_cast<bool>(written);
    errno = m_unwritten.error;
    return m_bStored;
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
    platform::ReportUnwrittenOnce(GetFileName().GetString(), m_unwritten,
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
    if (m_bEmpty || !m_bResetOk)
        return;
    // The file is written whole before its path is handed over, and the drawing tool meets it complete.
    if (!Store()) {
        Unwritten();
        return;
    }
    if (!HandedOverIsWritten())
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
