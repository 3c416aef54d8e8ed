// The run of the parameter documentation: sections in file order, the temporary file and the copy.
#include "production/DocRun.h"

#include "platform/OpenedFolder.h"
#include "platform/TextFile.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"
#include "production/DocFunctions.h"
#include "production/DocTexts.h"
#include "production/ParameterImport.h"
#include "production/TargetFolders.h"
#include "resources/Messages.h"
#include "resources/ProductionTexts.h"
#include "store/CParaDaten.h"
#include "store/ImageLayout.h"
#include "texts/CTexte.h"

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using layout::kParameterBytes;
using layout::kVariableBytes;

constexpr char kNotWritten[] = "the documentation is not written";

// The temporary file as lines name it: its path in the program folder.
std::string TemporaryShown()
{
    return platform::ProgramDirectory().str() + "/" + DocRun::kTempFile;
}

// Whether "para/txtFile.txt" can be opened for writing: a regular file or none, in a folder that takes a new file.
// Nothing is truncated; a file made here is replaced by the run's text. One that cannot is told on standard error.
bool TemporaryFileOpens()
{
    if (!platform::MayWrite(DocRun::kTempFile))
        return false;
    const int fd = open(DocRun::kTempFile, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        platform::ReportUnwrittenFile(TemporaryShown().c_str(), errno, kNotWritten);
        return false;
    }
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    close(fd);
    if (!regular)
        platform::ReportUnwrittenFileBecause(TemporaryShown().c_str(), "something that is no regular file stands there",
                                             kNotWritten, platform::LineId::UnwrittenNoFile);
    return regular;
}

}  // namespace

void DocRun::Status(int position, const char* pattern, int n)
{
    CString text;
    text.Format(pattern, n);
    m_reporter.Status(position, text);
}

std::string DocRun::Build()
{
    doc::DocText text(m_options);
    const doc::Bereiche& s = m_options.sections;
    if (m_options.format == doc::kSeparated)
        text.Line(doc::kFormat2FirstLine);
    if (!m_options.external)
        Header(text);
    if (s.inputs)
        Eingaenge(text);
    if (s.outputs)
        Ausgaenge(text);
    if (s.functions)
        doc::WriteFunktionen(text, m_reporter, m_drawing, RecordWalk(m_options));
    if (s.messages)
        Meldungen(text);
    if (s.network || s.canLogging)
        Netzwerk(text);
    if (s.canLogging)
        Logging(text);
    if (s.overview)
        FuncView(text);
    return text.Bytes();
}

bool DocRun::Write(const CString& target)
{
    // Made through the folder the run entered, a link in its place followed only as platform::OpenedFolder follows it.
    platform::OpenedFolder::Entered(".").MakeSubfolder("para");
    // The temporary file must open before any record is read: a run that cannot write it writes back nothing.
    if (!TemporaryFileOpens())
        return false;
    const std::string bytes = Build();
    // A read of the file documented that failed, here or before, leaves records taken in part: nothing is written
    // or committed from them.
    const auto unread = [this] {
        if (CParaDaten::ReadFailure(m_options.file) == 0)
            return false;
        CParaDaten::TellReadFailure(m_options.file,
                                    "the documentation is not written from it, and what this run changed is not "
                                    "stored in the set");
        return true;
    };
    if (unread())
        return false;
    if (platform::WriteCause cause; !platform::WriteFileAtomically(kTempFile, bytes, &cause)) {
        platform::ReportUnwritten(TemporaryShown().c_str(), cause, kNotWritten);
        return false;
    }
    // A commit that fails here is made again, and told, with the export's settings once the copy is done; one whose
    // check of the working copy could not read it ends the run here.
    if (m_options.writeBack && !m_options.external &&
        !CParaDaten().DuplicateFile(CParaDaten::kWorkFile, CParaDaten::kParaFile) && unread())
        return false;
    // Into the target's folder as the run opened it, with the permission bits, owner and group of the documentation
    // it replaces (the copy's default), never the scratch file's. The text that cannot be read back is told as such,
    // never as a target that could not be written.
    platform::CopyOptions options;
    int textUnread = 0;
    options.sourceUnread = &textUnread;
    const platform::OpenedFolder folder = production::FolderOfTarget(target);
    const platform::Written written =
        folder.CopyInto({-1, AT_FDCWD, kTempFile}, production::FileNameOf(target), options);
    if (written)
        return true;
    // Otherwise the folder tells why the copy failed (nothing more where another user's link on its way was refused,
    // which has been told with the link's owner).
    if (textUnread != 0)
        platform::TellUnread(TemporaryShown(), textUnread, "the documentation is not copied to " + target.str());
    else
        folder.TellUnwritten(production::FileNameOf(target), written.Cause(), kNotWritten);
    return false;
}

bool DocRun::LoadExternal(const CString& path, Message& message)
{
    message = {};
    CParaDaten para;
    // Checked as the import checks it: a damaged file is refused, never documented with the values it seems to hold.
    const production::ImportOutcome::Kind loaded = production::ParameterImport::LoadSource(para, path);
    if (loaded == production::ImportOutcome::LoadFailed) {
        message.row = &messages::kExportSourceNotOpened;
        message.text = messages::Text(messages::kExportSourceNotOpened, path.GetString());
        return false;
    }
    if (loaded != production::ImportOutcome::Imported) {
        message.row = &messages::kExportSourceFormat;
        message.text = messages::Text(messages::kExportSourceFormat);
        return false;
    }
    int parameterBytes = 0;
    int variableBytes = 0;
    CTexte().GetSpeicherbedarf(0, parameterBytes, variableBytes, nullptr, nullptr);
    if (variableBytes > kVariableBytes)
        message.text.Format("%s%d%s", ui::kExportVariablesExceed, variableBytes - kVariableBytes, ui::kExportBytes);
    if (parameterBytes > kParameterBytes)
        message.text.AppendFormat("%s%s%d%s", message.text.IsEmpty() ? "" : "\n", ui::kExportParametersExceed,
                                  parameterBytes - kParameterBytes, ui::kExportBytes);
    if (!message.text.IsEmpty()) {
        message.row = &messages::kExportSourceMemory;
        message.text = messages::Text(messages::kExportSourceMemory, message.text.GetString());
    }
    return true;
}
