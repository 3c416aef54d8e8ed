// The command channel to the drawing tool: commands collected as lines of "SCCmd.tmp" and handed over in one
// DDE transfer at the end of an operation. The file is made through the export's folder as the run opened it, and
// handed over only while its path still leads there.
//
// Use: construct with the run's context, Reset, append, SetFileNotUpToDate, Execute. The file lies in the folder
// "para" below the folder of the drawing export (or in the program directory's "para" when the export has no
// folder); that folder is the drawing tool's and is never created here.
//
// The file is only ever written whole: into a temporary beside it, synced and renamed over it (Reset writes it empty,
// Execute with the lines of the operation before it hands the file over, and a channel that ends holding lines
// never written writes them then). The lines are kept by the channel until then. So a run killed at any moment
// leaves the file as it was or with all of a channel's lines, and the drawing tool never meets it half-written.
#pragma once

#include "link/StartContext.h"
#include "platform/CString.h"
#include "platform/Types.h"
#include "platform/Win32File.h"
#include "store/DrawingCommands.h"

#include <string>

class CSCCmd : public DrawingCommands {
public:
    // The context must outlive the channel: its export folder places the file, its DDE state is what the transfer
    // waits on.
    explicit CSCCmd(RunContext& run) : m_run(run) {}
    ~CSCCmd();
    CSCCmd(const CSCCmd&) = delete;
    CSCCmd& operator=(const CSCCmd&) = delete;

    // The command file's path for the folder of a drawing export.
    static CString GetFileName(const CString& exportFolder);
    CString GetFileName() const { return GetFileName(m_run.start.xmlDir); }

    // Creates or empties the command file; the channel then holds nothing.
    void Reset();
    // Append one line each to the channel's lines. After a Reset that failed, a line is not kept and the channel
    // stays as it was.
    void SetText(UINT textId, const CString& text) override;
    void SetObj(UINT objectId, const CString& text) override;
    void SetFileNotUpToDate() override;
    // True when nothing has been appended since Reset (also when Reset failed).
    bool IsEmpty() const { return m_bEmpty; }

    // Writes the channel's lines as the command file, whole; true when the file holds them (also when it did
    // already). False, with errno set and the file as it was, when it could not be written.
    bool Store();
    // Hands the command file to the drawing tool and waits for its acknowledgement, when something was appended
    // since a successful Reset: the lines are written first (Store), and a file that could not be written is not
    // handed over. Leaves file and flag unchanged, so a second Execute hands the same file over again.
    void Execute();
    // Sends one "settext" command directly, without the command file.
    static void SetTextDirekt(DdeState& dde, UINT textId, const CString& text);

private:
    // The folder "para" of the export's folder as the run opened it (opened at the first use).
    const platform::OpenedFolder& CommandFolder() const;
    // The command file opened through that folder (flags as platform::OpenOwnFile takes them); -1 with errno set.
    int OpenCommandFile(int flags) const;
    // Whether the path handed to the drawing tool still leads to the file written; says on standard error when not.
    bool HandedOverIsWritten() const;
    bool Append(const CString& line);
    void Unwritten() const;

    RunContext& m_run;

    // The lines appended since Reset, each with its CR LF, as the file is to hold them.
    std::string m_lines;
    // Whether the file holds m_lines.
    bool m_bStored = false;
    // Why the last Store failed, as the write met it.
    platform::WriteCause m_unwritten;

    bool m_bEmpty = true;
    bool m_bResetOk = false;
    // Whether the way to the command folder passed a link of another user's, refused with its own line.
    mutable bool m_bLinkRefused = false;
};
