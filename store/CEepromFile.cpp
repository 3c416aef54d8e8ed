// The memory-image text file: opening, header, default image and field access by file position.
#include "store/CEepromFile.h"

#include "platform/CLocale.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"
#include "store/CIniSettings.h"
#include "store/ImageLayout.h"
#include "store/LoggingListen.h"
#include "store/QuellGruppen.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr const char* kEepromSizeKey = "EEPROM_SIZE: ";
constexpr const char* kIEepromSizeKey = "I_EEPROM_SIZE: ";
constexpr size_t kMaxHeaderLine = 199;
constexpr size_t kHeaderReadSize = 2048;  // seven lines of at most 199 characters and their line ends

constexpr int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// 1 for a byte that is no hexadecimal digit of either case (HexValue -1), else 0, in arithmetic without a branch,
// so that the bytes of a whole line are checked together.
constexpr unsigned char NotHexDigit(unsigned char c)
{
    const unsigned char notDigit = static_cast<unsigned char>(c - '0') >= 10u;
    const unsigned char notLetter = static_cast<unsigned char>((c | 0x20) - 'a') >= 6u;
    return notDigit & notLetter;
}

constexpr bool NotHexDigitAgreesWithHexValue()
{
    for (int c = 0; c < 256; ++c)
        if ((NotHexDigit(static_cast<unsigned char>(c)) == 0) != (HexValue(static_cast<char>(c)) >= 0))
            return false;
    return true;
}
static_assert(NotHexDigitAgreesWithHexValue());

UINT CharsPerLine(int area) { return area == 2 ? 64 : 32; }
UINT CharsPerUnit(int area) { return area == 2 ? 1 : 2; }

// The lines of an area: the hex digits of bytes (0xFF each where there are none), and in the text area free places
// ("F" each) but where text gives the characters from its first address on.
void AppendDataLines(platform::FileWriter& out, int area, const BYTE* bytes, UINT textAddress = 0,
                     std::string_view text = {})
{
    const UINT lines = area == 1 ? 32 : 1024;
    const UINT label0 = area == 1 ? 0x8000 : 0;
    const UINT perLine = CharsPerLine(area);
    static_assert(CEepromFile::kLineStart + 64 == CEepromFile::kLineSize, "a line holds 64 characters of data");
    char line[CEepromFile::kLineSize];
    line[0] = '\r';
    line[1] = '\n';
    line[2] = ':';
    line[3] = kHexDigits[(perLine >> 4) & 0xF];
    line[4] = kHexDigits[perLine & 0xF];
    char* data = line + CEepromFile::kLineStart;
    for (UINT n = 0; n < lines; ++n) {
        const UINT label = label0 + n * perLine;
        for (int i = 0; i < 4; ++i)
            line[5 + i] = kHexDigits[(label >> (12 - 4 * i)) & 0xF];
        if (area == 2) {
            std::memset(data, 'F', perLine);
            // The characters of text that fall on this line.
            const UINT first = n * perLine;
            const UINT textEnd = textAddress + static_cast<UINT>(text.size());
            for (UINT a = std::max(first, textAddress); a < std::min(first + perLine, textEnd); ++a)
                data[a - first] = text[a - textAddress];
        } else if (bytes) {
            for (UINT i = 0; i < perLine; ++i) {
                const BYTE b = bytes[n * perLine + i];
                data[2 * i] = kHexDigits[b >> 4];
                data[2 * i + 1] = kHexDigits[b & 0xF];
            }
        } else {
            std::memset(data, 'F', 2 * perLine);
        }
        out.Append(line, sizeof line);  // 64 characters a line in every area
    }
}

}  // namespace

CEepromFile::CEepromFile(const CString& path) : m_path(path) {}

CEepromFile::~CEepromFile()
{
    Close();
}

long CEepromFile::Position(int area, UINT address)
{
    if (area == 2)
        return kArea2Start + kLineSize * (address / 64) + kLineStart + (address % 64);
    long start = area == 1 ? kArea1Start : kArea0Start;
    return start + kLineSize * (address / 32) + kLineStart + 2 * (address % 32);
}

bool CEepromFile::RangeAllowed(int area, UINT address, UINT count)
{
    unsigned long long end = static_cast<unsigned long long>(address) + count;
    switch (area) {
    case 0:
        return end < 32768;
    case 1:
        return end < 1024;
    case 2:
        return end <= 65535;
    default:
        return false;
    }
}

bool CEepromFile::Open(int mode)
{
    if (m_state == mode && m_file.IsOpen())
        return true;
    Close();
    bool ok = false;
    if (mode == kCreated) {
        m_knownSound = false;
        if (m_beforeWrite)
            m_beforeWrite();
        // The read-only attribute refuses writing whoever runs the program; checked before anything is truncated.
        DWORD attributes = GetFileAttributesA(m_path);
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY)) {
            ok = m_file.Open(m_path, O_WRONLY | O_CREAT | O_TRUNC);
            m_bHeaderValid = NewFileHeaderValid() ? 1 : 0;
        }
    } else if (mode == kReadWrite || mode == kReadOnly) {
        ok = m_file.Open(m_path, mode == kReadWrite ? O_RDWR : O_RDONLY, 0666, m_bReplacedWhole) &&
             !(mode == kReadWrite && m_file.IsReadOnly()) && ReadHeaderFromStart(nullptr);
    }
    if (!ok) {
        Close();
        m_state = kFailed;
        return false;
    }
    m_state = mode;
    return true;
}

void CEepromFile::Close()
{
    m_file.Close();
    m_state = kClosed;
}

bool CEepromFile::ReadHeaderFromStart(FileHeader* header)
{
    HeaderText text;
    size_t available = 0;
    const char* bytes = m_file.Read(0, kHeaderReadSize, available);
    if (bytes)
        text.bytes.assign(bytes, available);
    else
        NoteReadFailure(m_file.ReadError());
    return ReadHeader(text, header);
}

bool CEepromFile::CheckHeader(FileHeader* header)
{
    return Open(kReadWrite) && ReadHeaderFromStart(header);
}

bool CEepromFile::ReadLine(HeaderText& text, CString& line)
{
    std::string s;
    const std::string& b = text.bytes;
    if (text.pos >= b.size()) {
        line.Empty();
        return false;
    }
    while (text.pos < b.size() && s.size() < kMaxHeaderLine) {
        char c = b[text.pos];
        if (c == '\n') {
            ++text.pos;
            break;
        }
        if (c == '\r' && text.pos + 1 < b.size() && b[text.pos + 1] == '\n') {
            text.pos += 2;
            break;
        }
        s += c;
        ++text.pos;
    }
    line = CString(std::move(s));
    line.TrimLeft(' ');
    return true;
}

bool CEepromFile::CreateImage(bool parData)
{
    // The working files live in a folder of their own that may not exist yet.
    std::string path = m_path.str();
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        _mkdir(path.substr(0, slash).c_str());
    Close();
    m_knownSound = false;
    if (m_beforeWrite)
        m_beforeWrite();
    // The read-only attribute refuses writing whoever runs the program; a device or folder is never replaced.
    struct stat existing {};
    if (stat(m_path, &existing) == 0 &&
        (!S_ISREG(existing.st_mode) || (GetFileAttributesA(m_path) & FILE_ATTRIBUTE_READONLY))) {
        m_state = kFailed;
        return false;
    }
    m_bHeaderValid = NewFileHeaderValid() ? 1 : 0;

    // The text written into the text area as it is made, where its range is allowed.
    std::string_view text = m_createChars;
    if (text.empty() || !Seek(2, m_createAddress, static_cast<UINT>(text.size())))
        text = {};
    BYTE image[32768];
    BuildDefaultImage(image);
    std::string header;
    WriteHeader(header);
    const bool ok = platform::WriteFileAtomicallyIn(AT_FDCWD, m_path, [&](platform::FileWriter& out) {
        out.Append(header);
        AppendDataLines(out, 0, image);
        AppendDataLines(out, 1, nullptr);
        if (parData) {
            out.Append("\r\n\r\nPAR_DATA");
            AppendDataLines(out, 2, nullptr, m_createAddress, text);
        }
    });
    m_state = ok ? kClosed : kFailed;
    // A new file holds nothing of what could not be read before.
    if (ok)
        m_readFailure = 0;
    return ok;
}

bool CEepromFile::CreateWithChars(UINT address, UINT count, const char* chars)
{
    m_createAddress = address;
    m_createChars = std::string_view(chars, count);
    const bool ok = Create();
    m_createChars = {};
    return ok;
}

bool CEepromFile::IsSound(platform::ExpectedContent* content)
{
    if (!Open(kReadOnly))
        return false;
    // Checks of the same set follow each other in a run (the set loaded and then copied for the work, the working
    // copy committed twice by "open", a save after a check); reading and checking the whole image once is enough
    // while the file is the one checked. Its identity is taken before the image is read, so that a change made by
    // someone else while it is read shows at the next check.
    const PagedFile::Identity identity = m_file.CurrentIdentity();
    if (!(m_knownSound && identity == m_soundIdentity)) {
        m_knownSound = false;
        if (!ReadHeaderFromStart(nullptr) || m_file.Size() != ImageSize())
            return false;
        // The header from the page the open read it into; the lines past the cache. Every byte passes the digest
        // once, in the file's order, so that a copy can be compared with the bytes that were checked.
        size_t got = 0;
        const char* header = m_file.Read(0, static_cast<size_t>(kHeaderSize), got);
        platform::ContentDigest digest;
        if (header && got == static_cast<size_t>(kHeaderSize))
            digest.Add(header, got);
        m_knownSound = header && got == static_cast<size_t>(kHeaderSize) && HasSoundHeader(header) &&
            HasSoundLines(ImageSize() == kParaFileSize, digest);
        m_soundIdentity = identity;
        m_soundContent = {static_cast<off_t>(ImageSize()), digest.Value()};
    }
    if (m_knownSound && content)
        *content = m_soundContent;
    return m_knownSound;
}

bool CEepromFile::HasSoundHeaderLines(const char* image, const HeaderKeys& keys)
{
    const std::string_view header(image, static_cast<size_t>(kHeaderSize));
    // The lines without their line ends; a CR or LF anywhere else is damage.
    std::string_view lines[7];
    size_t start = 0;
    for (int i = 0; i < 6; ++i) {
        const size_t end = header.find("\r\n", start);
        if (end == std::string_view::npos)
            return false;
        lines[i] = header.substr(start, end - start);
        start = end + 2;
    }
    lines[6] = header.substr(start);
    for (const std::string_view line : lines)
        if (line.find_first_of("\r\n") != std::string_view::npos)
            return false;

    auto key = [](std::string_view line, std::string_view text, std::string_view& rest) {
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        if (line.substr(0, text.size()) != text)
            return false;
        rest = line.substr(text.size());
        return true;
    };
    auto digits = [](std::string_view text, bool hex) {
        size_t n = 0;
        while (n < text.size() && (hex ? HexValue(text[n]) >= 0 : text[n] >= '0' && text[n] <= '9'))
            ++n;
        return n;
    };
    // "%03.02f" as the header reads it back: digits with a fraction, or nothing where the reader has a default.
    auto number = [&](std::string_view text) {
        if (text.empty())
            return true;
        const size_t whole = digits(text, false);
        if (whole == 0)
            return false;
        text.remove_prefix(whole);
        if (text.empty())
            return true;
        return text[0] == '.' && text.size() > 1 && digits(text.substr(1), false) == text.size() - 1;
    };
    auto size = [&](std::string_view text) { return !text.empty() && digits(text, true) == text.size(); };

    std::string_view rest;
    return key(lines[0], keys.magic, rest) && rest.empty() && key(lines[1], kEepromSizeKey, rest) && size(rest) &&
           key(lines[2], kIEepromSizeKey, rest) && size(rest) && key(lines[3], keys.versionKey, rest) &&
           number(rest) && key(lines[4], keys.formatKey, rest) && number(rest) &&
           lines[5].find_first_not_of(' ') == std::string_view::npos && lines[6] == std::string_view("DATA");
}

bool CEepromFile::HasSoundLines(bool parData, platform::ContentDigest& digest)
{
    // One run of lines: its first line's position, count, label of the first line and the line count.
    struct Run {
        long start;
        UINT perLine;
        UINT firstLabel;
        UINT lines;
        bool hexData;
    };
    const Run runs[] = {
        {kArea0Start, 32, 0x0000, 1024, true},
        {kArea1Start, 32, 0x8000, 32, true},
        {kArea2Start, 64, 0x0000, 1024, false},
    };
    auto hexField = [](const char* at, int digits) {
        UINT value = 0;
        for (int i = 0; i < digits; ++i) {
            const int d = HexValue(at[i]);
            if (d < 0)
                return -1;
            value = value * 16 + static_cast<UINT>(d);
        }
        return static_cast<int>(value);
    };
    // Lines are read some at a time into one buffer that holds whole lines.
    constexpr UINT kLinesRead = 224;
    char lines[kLinesRead * kLineSize];
    for (const Run& run : runs) {
        if (!run.hexData && !parData)
            break;
        // Between areas 1 and 2 of a parameter file: two line ends and the key.
        if (!run.hexData) {
            char key[12];
            if (!m_file.ReadPast(kDataFileSize, key, sizeof key)) {
                NoteReadFailure(errno);
                return false;
            }
            if (std::memcmp(key, "\r\n\r\nPAR_DATA", 12) != 0)
                return false;
            digest.Add(key, sizeof key);
        }
        for (UINT first = 0; first < run.lines; first += kLinesRead) {
            const UINT count = std::min(kLinesRead, run.lines - first);
            if (!m_file.ReadPast(run.start + kLineSize * static_cast<long>(first), lines, count * kLineSize)) {
                NoteReadFailure(errno);
                return false;
            }
            digest.Add(lines, count * kLineSize);
            for (UINT n = 0; n < count; ++n) {
                const char* at = lines + kLineSize * static_cast<long>(n);
                const UINT line = first + n;
                if (at[0] != '\r' || at[1] != '\n' || at[2] != ':' ||
                    hexField(at + 3, 2) != static_cast<int>(run.perLine) ||
                    hexField(at + 5, 4) != static_cast<int>(run.firstLabel + line * run.perLine))
                    return false;
                if (run.hexData) {
                    // Every byte of the line is looked at, without a branch each, and the line judged once.
                    const auto* data = reinterpret_cast<const unsigned char*>(at + kLineStart);
                    unsigned char notHex = 0;
                    for (long i = 0; i < 64; ++i)
                        notHex |= NotHexDigit(data[i]);
                    if (notHex)
                        return false;
                }
            }
        }
    }
    return true;
}

void CEepromFile::NoteReadFailure(int error)
{
    // The end of the file met early is a short file, which the callers tell by what they got.
    if (m_readFailure == 0 && error != 0 && error != ENODATA)
        m_readFailure = error;
}

size_t CEepromFile::ReadData(int area, UINT address, UINT count, char* out)
{
    if (count == 0)
        return 0;
    const UINT unit = CharsPerUnit(area);
    const UINT perLine = CharsPerLine(area);
    const long first = Position(area, address);
    const long end = Position(area, address + count - 1) + unit;
    size_t got = 0;
    const char* run = m_file.Read(first, static_cast<size_t>(end - first), got);
    if (!run) {
        NoteReadFailure(m_file.ReadError());
        return 0;
    }
    // Line by line: the data of one line lie together, the next line's after its 9 bytes of line start.
    size_t done = 0;
    for (UINT i = 0; i < count;) {
        const UINT n = std::min(count - i, perLine - (address + i) % perLine);
        const size_t offset = static_cast<size_t>(Position(area, address + i) - first);
        const size_t fit = offset < got ? (got - offset) / unit : 0;
        const size_t take = std::min<size_t>(n, fit) * unit;
        if (take > 0)
            std::memcpy(out + done, run + offset, take);
        done += take;
        if (fit < n)
            break;
        i += n;
    }
    return done;
}

bool CEepromFile::WriteData(int area, UINT address, UINT count, const char* data)
{
    m_knownSound = false;
    if (m_beforeWrite)
        m_beforeWrite();
    if (count == 0)
        return true;
    const UINT unit = CharsPerUnit(area);
    const UINT perLine = CharsPerLine(area);
    const long first = Position(area, address);
    if (address / perLine == (address + count - 1) / perLine)
        return m_file.Write(first, data, static_cast<size_t>(count) * unit);
    // Across line ends: the run with the line starts it passes, written back in one piece.
    const long end = Position(area, address + count - 1) + unit;
    size_t got = 0;
    const char* run = m_file.Read(first, static_cast<size_t>(end - first), got);
    if (!run)
        NoteReadFailure(m_file.ReadError());
    if (run && got == static_cast<size_t>(end - first)) {
        m_scratch.assign(run, got);
        for (UINT i = 0; i < count;) {
            const UINT n = std::min(count - i, perLine - (address + i) % perLine);
            std::memcpy(m_scratch.data() + (Position(area, address + i) - first), data + i * unit,
                        static_cast<size_t>(n) * unit);
            i += n;
        }
        return m_file.Write(first, m_scratch.data(), m_scratch.size());
    }
    // The file ends inside the run: line by line, leaving the line starts alone.
    for (UINT i = 0; i < count;) {
        UINT n = std::min(count - i, perLine - (address + i) % perLine);
        if (!m_file.Write(Position(area, address + i), data + i * unit, static_cast<size_t>(n) * unit))
            return false;
        i += n;
    }
    return true;
}

bool CEepromFile::WriteBytes(int area, UINT address, UINT count, const BYTE* bytes)
{
    if (!Open(kReadWrite) || !Seek(area, address, count) || area == 2)
        return false;
    std::string chars(static_cast<size_t>(count) * 2, '\0');
    for (UINT i = 0; i < count; ++i) {
        chars[2 * i] = kHexDigits[bytes[i] >> 4];
        chars[2 * i + 1] = kHexDigits[bytes[i] & 0xF];
    }
    return WriteData(area, address, count, chars.data());
}

bool CEepromFile::ReadBytes(int area, UINT address, UINT count, BYTE* buffer)
{
    if (!RangeAllowed(area, address, count) || area == 2)
        return false;
    std::memset(buffer, 0xFF, count);
    if (!Open(kReadWrite) || !Seek(area, address, count))
        return false;
    char small[512];
    std::string large;
    char* chars = small;
    if (static_cast<size_t>(count) * 2 > sizeof small) {
        large.resize(static_cast<size_t>(count) * 2);
        chars = large.data();
    }
    const size_t got = ReadData(area, address, count, chars);
    for (UINT i = 0; i < count; ++i) {
        if (2 * i + 2 > got)
            return false;
        const int hi = HexValue(chars[2 * i]);
        const int lo = HexValue(chars[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        buffer[i] = static_cast<BYTE>(hi * 16 + lo);
    }
    return true;
}

bool CEepromFile::WriteChars(UINT address, UINT count, const char* chars)
{
    if (!Open(kReadWrite) || !Seek(2, address, count))
        return false;
    return WriteData(2, address, count, chars);
}

bool CEepromFile::ReadFieldChars(UINT address, UINT count, char* out, UINT& got)
{
    got = 0;
    if (!Open(kReadWrite) || !Seek(2, address, count))
        return false;
    got = static_cast<UINT>(ReadData(2, address, count, out));
    return true;
}

bool CEepromFile::ReadChars(UINT address, UINT count, char* buffer)
{
    UINT got = 0;
    return ReadFieldChars(address, count, buffer, got) && got == count;
}

bool CEepromFile::WriteHex(UINT address, BYTE digits, UINT value)
{
    std::string chars(digits, '0');
    for (UINT j = 0; j < digits && 4 * j < 32; ++j)
        chars[digits - 1 - j] = kHexDigits[(value >> (4 * j)) & 0xF];
    return WriteChars(address, digits, chars.data());
}

bool CEepromFile::WriteDec(UINT address, BYTE digits, UINT value)
{
    std::string chars(digits, '0');
    for (UINT j = 0; j < digits && value > 0; ++j, value /= 10)
        chars[digits - 1 - j] = static_cast<char>('0' + value % 10);
    return WriteChars(address, digits, chars.data());
}

bool CEepromFile::ReadDec(UINT address, BYTE digits, int& value)
{
    char chars[256];
    UINT got = 0;
    if (!ReadFieldChars(address, digits, chars, got))
        return false;
    const int v = DecimalValue(chars, got);
    if (v < 0) {
        value = -1;
        return true;
    }
    if (got < digits) {
        value = -1;
        return false;
    }
    value = v;
    return true;
}

int CEepromFile::DecimalValue(const char* chars, UINT count)
{
    unsigned int v = 0;
    for (UINT i = 0; i < count; ++i) {
        if (chars[i] < '0' || chars[i] > '9')
            return -1;
        v = v * 10 + static_cast<unsigned>(chars[i] - '0');
    }
    return static_cast<int>(v);
}

bool CEepromFile::ReadText(UINT address, BYTE count, CString& text)
{
    text.Empty();
    char chars[256];
    UINT got = 0;
    bool ok = ReadFieldChars(address, count, chars, got);
    text = CString(std::string(chars, got));
    text.TrimLeft(' ');
    return ok && got == count;
}

void CEepromFile::DefaultLogging(BYTE* block)
{
    std::memset(block + 4, 0xFF, kDefaultLoggingSize - 4);
    block[0] = 62;  // master node of the data logging
    block[1] = 60;  // time-out: 60 seconds
    // Four bytes per source: kind, number, 255, 255.
    struct Run {
        unsigned offset;
        QuellArt kind;
        BYTE firstNumber;
        unsigned count;
    };
    static constexpr Run kRuns[] = {
        // data set 1, analog: inputs 1 to 16
        {4, QuellArt::Eingang, 1, LoggingListen::kAnalogWerte},
        // data set 2, analog: analog network inputs 17 to 32
        {68, QuellArt::NetzEingang, kFirstAnalogNetworkNumber, LoggingListen::kAnalogWerte},
        // data set 1, digital: outputs 1 to 13
        {132, QuellArt::Ausgang, 1, LoggingListen::kDigitalWerte},
        // data set 2, digital: digital network inputs 1 to 13
        {184, QuellArt::NetzEingang, 1, LoggingListen::kDigitalWerte},
    };
    for (const Run& run : kRuns) {
        for (unsigned i = 0; i < run.count; ++i) {
            block[run.offset + 4 * i] = static_cast<BYTE>(run.kind);
            block[run.offset + 4 * i + 1] = static_cast<BYTE>(run.firstNumber + i);
        }
    }
}

void CEepromFile::BuildDefaultImage(BYTE* image)
{
    std::memset(image, 0xFF, 32768);
    image[0] = 0x03;
    image[1] = 0x69;
    image[2] = 0x0A;

    int code;
    {
        CIniSettings* settings = new CIniSettings;
        code = settings->GetExpertenKennzahl();
        delete settings;
    }
    // A code of more than four digits (or a negative one) cannot be packed: the default takes its place.
    if (code < 0 || code > 9999)
        code = kDefaultExpertenKennzahl;
    image[3] = static_cast<BYTE>((code / 10 % 10) * 16 + code % 10);
    image[4] = static_cast<BYTE>((code / 1000 % 10) * 16 + code / 100 % 10);
    image[5] = 0x00;
    image[6] = 0xFC;

    image[128] = 0x04;
    image[129] = 0x01;
    image[130] = 0x01;
    for (unsigned start : {192u, 208u, 224u, 240u})
        std::memset(image + start, 0x00, 6);

    BYTE logging[kDefaultLoggingSize];
    std::memset(logging, 0xFF, sizeof logging);
    DefaultLogging(logging);
    image[5888] = logging[0];
    image[5889] = logging[1];
    std::memcpy(image + 6144, logging + 4, 64);
    std::memcpy(image + 6208, logging + 68, 64);
    std::memcpy(image + 6016, logging + 132, 52);
    std::memcpy(image + 6068, logging + 184, 52);

    std::memset(image + 6272, 0x00, 128);
    image[6656] = 0x81;
    image[6657] = 0xFF;
    static constexpr BYTE kSendebedingungen[] = {0x01, 0x05, 0x0A, 0x1E, 0x05, 0x0A, 0x1E, 0x05,
                                                 0x0A, 0x1E, 0x05, 0x0A, 0x1E, 0x05, 0x0A};
    std::memcpy(image + 6720, kSendebedingungen, sizeof kSendebedingungen);
    std::memset(image + 6752, 0x3C, 8);
    for (unsigned a = 6912; a < 7168; ++a)
        image[a] = (a - 6912) % 16 == 4 ? 0x0F : 0xFF;
    std::memset(image + 7416, 0x00, 4);
    std::memset(image + 7420, 0x1E, 4);
    for (unsigned a = 7424; a < 7776; a += 8) {
        image[a] = 0x00;
        image[a + 2] = 0x00;
    }
}

void CEepromFile::WriteHeaderLines(std::string& out, const HeaderKeys& keys)
{
    out += platform::FormatC("%32s\r\n", keys.magic);
    out += platform::FormatC("%20s%04X\r\n", kEepromSizeKey, 0x7FFFu);
    out += platform::FormatC("%20s%04X\r\n", kIEepromSizeKey, 0x03FFu);
    out += platform::FormatC("%21s%03.02f\r\n", keys.versionKey, keys.version);
    out += platform::FormatC("%21s%03.02f\r\n", keys.formatKey, keys.formatVersion);
    out += platform::FormatC("%152s\r\n", "");
    out += platform::FormatC("%4s", "DATA");
}

bool CEepromFile::ReadHeaderLines(HeaderText& text, const HeaderKeys& keys, FileHeader* header)
{
    text.pos = 0;
    CString line;
    ReadLine(text, line);
    if (line != keys.magic)
        return false;
    m_bHeaderValid = 1;
    CString version;
    CString format;
    ReadLine(text, line);
    ReadLine(text, line);
    ReadLine(text, version);
    version.TrimLeft(keys.versionKey);
    ReadLine(text, format);
    format.TrimLeft(keys.formatKey);
    ReadLine(text, line);
    ReadLine(text, line);
    if (line != "DATA")
        return false;
    if (header) {
        header->magic = keys.magic;
        header->version = version.IsEmpty() ? keys.emptyVersion : static_cast<float>(platform::AtofC(version));
        header->formatVersion =
            format.IsEmpty() ? keys.emptyFormatVersion : static_cast<float>(platform::AtofC(format));
    }
    return true;
}
