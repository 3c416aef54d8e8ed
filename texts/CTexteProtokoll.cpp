// CTexte: the protocol file of the drawing evaluation, a sequence of three-line entries (code, length, text).
#include "texts/CTexte.h"

#include "platform/TextFile.h"
#include "platform/Win32File.h"
#include "resources/ProtocolFindings.h"

#include <cerrno>
#include <cstdio>

namespace {

// The protocol has no message of its own; a lost entry is told on standard error, and the protocol form, which
// cannot read a protocol that was never written, says so itself.
void Unwritten(const char* path)
{
    platform::ReportUnwrittenFileOnce(path, errno, "entries of the drawing evaluation's protocol are lost");
}

}  // namespace

void CTexte::WriteProtokoll(int code, const CString& text) const
{
    if (code == protocol::Number(protocol::Code::Restart)) {
        std::FILE* file = platform::OpenForWriting(kProtokollDatei, "wb");
        if (!file || std::fclose(file) != 0)
            Unwritten(kProtokollDatei);
        return;
    }
    if (protocol::KindOf(code) == nullptr)
        return;
    std::FILE* file = platform::OpenForWriting(kProtokollDatei, "ab");
    if (!file) {
        Unwritten(kProtokollDatei);
        return;
    }
    // The reader takes the text from one line, so a line break inside it would shift every later entry.
    CString line = text;
    line.Replace('\r', ' ');
    line.Replace('\n', ' ');
    const size_t length = static_cast<size_t>(line.GetLength());
    bool ok = std::fprintf(file, "%8d\r\n%8d\r\n", code, line.GetLength()) > 0;
    ok = std::fwrite(line.GetString(), 1, length, file) == length && ok;
    ok = std::fputs("\r\n", file) != EOF && ok;
    const int error = errno;
    if (std::fclose(file) != 0)
        ok = false;
    else if (!ok)
        errno = error;
    if (!ok)
        Unwritten(kProtokollDatei);
}
