// CParaDaten: the 16 user-defined designations.
#include "store/CParaDaten.h"

#include "store/CEepromFile.h"
#include "store/ImageLayout.h"

#include <cstring>

namespace {

constexpr BYTE kWritten = 0x01;  // fills a user-defined designation after its text; byte 12 marks it written

}  // namespace

CString CParaDaten::GetUserBezeichnung(int file, BYTE n)
{
    CString text;
    if (!ReadUserBezeichnung(file, n, text) && GetFile(file) && n >= 1 && n <= layout::kUserBezeichnungen) {
        // A read that fails reads as never written.
        text.Format("%2d - - - - -", n);
        text = text.Left(layout::kUserBezeichnungLength);
    }
    return text;
}

bool CParaDaten::ReadUserBezeichnung(int file, BYTE n, CString& text)
{
    CEepromFile* f = GetFile(file);
    if (!f || n < 1 || n > layout::kUserBezeichnungen)
        return false;
    BYTE bytes[layout::kUserBezeichnungSize];
    if (!f->ReadBytes(layout::kAreaEeprom, layout::UserBezeichnung(n), sizeof bytes, bytes))
        return false;
    if (bytes[12] == kWritten) {
        const void* end = std::memchr(bytes, kWritten, layout::kUserBezeichnungLength);
        size_t length = end ? static_cast<size_t>(static_cast<const BYTE*>(end) - bytes) : layout::kUserBezeichnungLength;
        text = CString(reinterpret_cast<const char*>(bytes), static_cast<int>(length));
        return true;
    }
    text.Format("%2d - - - - -", n);
    text = text.Left(layout::kUserBezeichnungLength);
    return true;
}

bool CParaDaten::SetUserBezeichnung(int file, BYTE n, const CString& text)
{
    CEepromFile* f = GetFile(file);
    if (!f || n < 1 || n > layout::kUserBezeichnungen)
        return false;
    BYTE bytes[layout::kUserBezeichnungSize];
    std::memset(bytes, kWritten, sizeof bytes);
    size_t length = std::min<size_t>(text.GetLength(), layout::kUserBezeichnungLength);
    std::memcpy(bytes, text.GetString(), length);
    return f->WriteBytes(layout::kAreaEeprom, layout::UserBezeichnung(n), sizeof bytes, bytes);
}
