// CString: byte-string operations, C-locale formatting.
#include "platform/CString.h"

#include "platform/CLocale.h"

#include <algorithm>
#include <cstring>

namespace {

// Implements string operations on a std::string of single bytes, with int positions and lenient
// arguments: out-of-range counts are clamped, and null pointers mostly act as empty strings. Case
// mapping and blank tests use explicit ASCII ranges, so they do not depend on the locale and leave
// bytes above 127 alone. Formatting is delegated to platform::VFormatC. Trim, case and replace
// operations change the string in place, while Left, Right and Mid return new ones.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Reduces a comparison result to -1, 0 or 1, since strcmp promises only the sign.
int Sign(int v) { return (v > 0) - (v < 0); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

char CString::GetAt(int index) const
{
    // An index equal to the length also yields the null character, so a scan may stop on it.
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_s[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_s[static_cast<size_t>(index)] = ch;
}

int CString::Compare(const char* s) const
{
    return Sign(std::strcmp(m_s.c_str(), s ? s : ""));
}

int CString::CompareNoCase(const char* s) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_s.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(s ? s : "");
    for (;; ++a, ++b) {
        // Folding to lower case affects the order too: 'A' counts as 'a' (97) and so sorts after
        // '_' (95). The cast back to unsigned puts umlauts after all ASCII letters.
        unsigned char ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
        unsigned char cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    // The full length is more than can remain after first; the two-argument form cuts it down.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // first is clamped before count, because substr throws when its start lies beyond the end. On
    // "Hello", Mid(3, 10) gets first 3 and count 2 and returns "lo".
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t pos = m_s.find(ch, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_s.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* set) const
{
    size_t pos = m_s.find_first_of(set ? set : "");
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_s.size() && IsBlank(m_s[n]))
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_s.size();
    while (n > 0 && IsBlank(m_s[n - 1]))
        --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    char set[2] = {ch, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight(char ch)
{
    char set[2] = {ch, '\0'};
    return TrimRight(set);
}

CString& CString::TrimLeft(const char* set)
{
    // With only set characters present, nothing is found and the whole string goes. An empty set
    // matches at position 0, so nothing is erased.
    size_t pos = m_s.find_first_not_of(set ? set : "");
    m_s.erase(0, pos == std::string::npos ? m_s.size() : pos);
    return *this;
}

CString& CString::TrimRight(const char* set)
{
    size_t pos = m_s.find_last_not_of(set ? set : "");
    m_s.resize(pos == std::string::npos ? 0 : pos + 1);
    return *this;
}

CString& CString::MakeUpper()
{
    std::transform(m_s.begin(), m_s.end(), m_s.begin(), AsciiUpper);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(m_s.begin(), m_s.end(), m_s.begin(), AsciiLower);
    return *this;
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_s) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldSub, const char* newSub)
{
    // An empty search text would match at every position without advancing, and the loop below
    // would not end.
    if (!oldSub || !*oldSub)
        return 0;
    const std::string from(oldSub);
    const std::string to(newSub ? newSub : "");
    int count = 0;
    std::string out;
    size_t pos = 0;
    // Continues after each hit in the source, so matches do not overlap and inserted text is not
    // searched again: replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
    for (size_t hit; (hit = m_s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(m_s, pos, hit - pos);
        out += to;
        ++count;
    }
    out.append(m_s, pos, std::string::npos);
    m_s.swap(out);
    return count;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // The result is complete before m_s is assigned, so an argument may point into this string's
    // own buffer.
    m_s = platform::VFormatC(format, args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_s += platform::VFormatC(format, args);
    va_end(args);
}

CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
