// The command channel to the drawing tool: commands collected as lines of "SCCmd.tmp" and handed over in one
// DDE transfer at the end of an operation. The file is made through the export's folder as the run opened it, and
// handed over only while its path still leads there.
//
// Use: construct with the run's context, Reset, append, SetFileNotUpToDate, Execute. The file lies in the folder
// "para" below the folder of the drawing export (or in the program directory's "para" when the export has no
// folder); that folder is the drawing tool's and is never created here.
//
// The lines of one operation go through one descriptor, opened by the first append in append mode: each line
// reaches the file with its own write, as it did when the file was opened for every line, and a second channel's
// Reset in between still leaves this channel's later lines after its own. The descriptor is closed before the file
// is handed over, so the drawing tool never meets it open.
#pragma once

#include "link/StartContext.h"
#include "platform/CString.h"
#include "platform/Types.h"
#include "store/DrawingCommands.h"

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
    // Append one line each. A line that could not be written leaves the channel as it was.
    void SetText(UINT textId, const CString& text) override;
    void SetObj(UINT objectId, const CString& text) override;
    void SetFileNotUpToDate() override;
    // True when nothing has been appended since Reset (also when Reset failed).
    bool IsEmpty() const { return m_bEmpty; }

    // Hands the command file to the drawing tool and waits for its acknowledgement, when something was appended
    // since a successful Reset. Leaves file and flag unchanged, so a second Execute hands the same file over again.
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
    void CloseFile();

    RunContext& m_run;

    // The command file as opened for this channel's lines; -1 while none is open.
    int m_fd = -1;

    bool m_bEmpty = true;
    bool m_bResetOk = false;
    // Whether the way to the command folder passed a link of another user's, refused with its own line.
    mutable bool m_bLinkRefused = false;
};
