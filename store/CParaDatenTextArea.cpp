// CParaDaten: the fields of the parameter file's text area that travel with the set: compiler and export target
// paths, the export options and the language code of the drawing texts.
#include "store/CParaDaten.h"

#include "store/CEepromFile.h"
#include "store/ImageLayout.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Reads and writes text fields at fixed places in a set's file, for the set that GetFile returns
// for a file number. The two paths share ReadPath and WritePath, which take address, length and
// required extension from a PathField. The export filter is packed into hex digits and the
// language into three letters, each with a reader and a writer that must agree on the encoding.
// Getters turn a missing file, a failed read or unusable content into an empty path, a default
// filter or -1, while setters return false when there is no file.
struct PathField {
    UINT address;
    UINT length;
    // The forms end every target they store in exactly this extension ("x.TXT" is stored as "x.TXT.txt").
    const char* extension;
};
constexpr PathField kCompilerPfad = {layout::kCompilerPfad, layout::kCompilerPfadLength, ".dat"};
constexpr PathField kExportPfad = {layout::kExportPfad, layout::kExportPfadLength, ".txt"};

// The index is the language code that GetSprache returns and SetSprache takes, so reordering
// entries changes the meaning of stored codes. kSprachenCount bounds both lookups and must match
// the number of entries.
constexpr const char* kSprachen[] = {"DEU", "ENU", "FRA", "ITA", "ESP", "NLD", "CES"};
constexpr int kSprachenCount = 7;

bool IsControl(char c)
{
    // Without the cast, characters above 127, such as umlauts, would be negative where char is
    // signed and would end a path early.
    return static_cast<unsigned char>(c) < 32;
}

CString ReadPath(CEepromFile* f, const PathField& field)
{
    // ReadChars fills field.length characters, so no PathField may be longer than this buffer.
    char chars[256];
    if (!f || !f->ReadChars(field.address, field.length, chars))
        return CString();
    UINT length = 0;
    while (length < field.length && !IsControl(chars[length]))
        ++length;
    std::string path(chars, length);
    const size_t ext = std::strlen(field.extension);
    if (path.size() < ext)
        return CString();
    // The comparison is exact, including case: a path ending in ".TXT" does not pass for ".txt"
    // and reads as empty.
    if (std::strcmp(path.c_str() + path.size() - ext, field.extension) != 0)
        return CString();
    return CString(path);
}

bool WritePath(CEepromFile* f, const PathField& field, const CString& path)
{
    if (!f)
        return false;
    // At least one NUL always follows the path. A path the field cannot hold whole (too long, or with a control
    // character, which ends the path when it is read) is not stored: cut, it would name another file or none.
    const UINT length = static_cast<UINT>(path.GetLength());
    if (length + 1 > field.length)
        return false;
    for (UINT i = 0; i < length; ++i)
        if (IsControl(path[i]))
            return false;
    // The whole field is written, padded with NULs, so nothing of a longer earlier path remains
    // behind the new one.
    std::string chars(field.length, '\0');
    std::copy(path.GetString(), path.GetString() + length, chars.begin());
    return f->WriteChars(field.address, field.length, chars.data());
}

int HexOrZero(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

}  // namespace

CString CParaDaten::GetCompilerPfad(int file)
{
    return ReadPath(GetFile(file), kCompilerPfad);
}

bool CParaDaten::SetCompilerPfad(int file, const CString& path)
{
    return WritePath(GetFile(file), kCompilerPfad, path);
}

CString CParaDaten::GetExportPfad(int file)
{
    return ReadPath(GetFile(file), kExportPfad);
}

bool CParaDaten::SetExportPfad(int file, const CString& path)
{
    return WritePath(GetFile(file), kExportPfad, path);
}

ExportFilter CParaDaten::GetExportFilter(int file)
{
    ExportFilter filter;
    CEepromFile* f = GetFile(file);
    char chars[layout::kExportFilterLength];
    // The leading NUL marks a stored filter. In a new file the area is filled with "F", so the
    // first character differs and the default filter is returned.
    if (!f || !f->ReadChars(layout::kExportFilter, sizeof chars, chars) || chars[0] != '\0')
        return filter;
    unsigned flags = 0;
    // The first digit is the most significant: "0011" gives 0x0011, which sets flags[0] and
    // flags[4]. A character other than 0-9 or A-F, lowercase included, counts as 0.
    for (int i = 1; i <= 4; ++i)
        flags = flags * 16 + static_cast<unsigned>(HexOrZero(chars[i]));
    for (int i = 0; i < 16; ++i)
        filter.flags[i] = static_cast<BYTE>((flags >> i) & 1);
    filter.format = static_cast<BYTE>(HexOrZero(chars[5]) * 16 + HexOrZero(chars[6]));
    return filter;
}

bool CParaDaten::SetExportFilter(int file, ExportFilter filter)
{
    CEepromFile* f = GetFile(file);
    if (!f)
        return false;
    unsigned flags = 0;
    for (int i = 0; i < 16; ++i) {
        // Just the value 1 sets a bit; another nonzero value is stored as 0.
        if (filter.flags[i] == 1)
            flags |= 1u << i;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char chars[layout::kExportFilterLength] = {
        '\0',
        kHex[(flags >> 12) & 0xF],
        kHex[(flags >> 8) & 0xF],
        kHex[(flags >> 4) & 0xF],
        kHex[flags & 0xF],
        kHex[filter.format >> 4],
        kHex[filter.format & 0xF],
    };
    return f->WriteChars(layout::kExportFilter, sizeof chars, chars);
}

int CParaDaten::GetSprache(int file)
{
    CEepromFile* f = GetFile(file);
    char chars[layout::kSpracheLength];
    if (!f || !f->ReadChars(layout::kSprache, sizeof chars, chars))
        return -1;
    std::string letters(chars, sizeof chars);
    // "FFF" is what a new file holds here, and it reads as code 0, the same as "DEU".
    if (letters == "FFF")
        return 0;
    for (int code = 0; code < kSprachenCount; ++code) {
        if (letters == kSprachen[code])
            return code;
    }
    return -1;
}

namespace {

const char* SpracheLetters(int code)
{
    // A code outside the table is stored as "FFF", so setting 7 succeeds and reads back as 0, not
    // as -1.
    return code >= 0 && code < kSprachenCount ? kSprachen[code] : "FFF";
}

}  // namespace

bool CParaDaten::SetSprache(int file, int code)
{
    CEepromFile* f = GetFile(file);
    if (!f)
        return false;
    return f->WriteChars(layout::kSprache, layout::kSpracheLength, SpracheLetters(code));
}

bool CParaDaten::CreateEmptyFileInLanguage(int file, int code)
{
    CEepromFile* f = GetFile(file);
    return f && f->CreateWithChars(layout::kSprache, layout::kSpracheLength, SpracheLetters(code));
}
