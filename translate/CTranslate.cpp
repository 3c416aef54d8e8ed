// The translation run: reading "Translate.tmp", the tables of the working copy, the dispatch by kind.
#include "translate/CTranslate.h"

#include "platform/TextFile.h"
#include "store/AusgangParam.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/DrawingCommands.h"
#include "store/ImageLayout.h"
#include "texts/CTexte.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The next line of the current record, without its line end. A line is whole only when its LF lies inside the
// record; a record cut short by the end of the file has no whole last line.
bool NextLine(TranslateFile& file, std::string_view& line)
{
    // Also covers a file just loaded: recordEnd is 0 until SeekRecord sets it, so nothing can be
    // read before a record has been chosen.
    if (file.pos >= file.recordEnd) return false;
    const size_t lf = file.bytes.find('\n', file.pos);
    // The search runs through the whole file, so it may find the LF of a later record; the
    // comparison with recordEnd keeps a field from running across the 500-byte border.
    if (lf == std::string::npos || lf >= file.recordEnd) return false;
    size_t end = lf;
    if (end > file.pos && file.bytes[end - 1] == '\r') --end;
    // The view points into file.bytes and copies nothing, so it holds only as long as that string
    // is not changed. An empty line gives an empty view and still counts as read.
    line = std::string_view(file.bytes).substr(file.pos, end - file.pos);
    file.pos = lf + 1;
    return true;
}

// Accepts blanks, one sign, digits and blanks again, up to the end of the text. " -12 " gives -12;
// "12a", "- 5" and an empty line are refused, and value then keeps what it held.
bool ParseNumber(std::string_view text, int& value)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t firstDigit = i;
    long long magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = magnitude * 10 + (text[i] - '0');
        // One above INT_MAX is let through because INT_MIN has that magnitude: "-2147483648"
        // passes here and below, while "2147483648" is refused once the sign is applied. Stopping
        // inside the loop also keeps a long row of digits from overflowing magnitude.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
        ++i;
    }
    if (i == firstDigit) return false;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return false;
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX || signedValue < INT_MIN) return false;
    value = static_cast<int>(signedValue);
    return true;
}

}  // namespace

bool CTranslate::Run(DrawingCommands& channel)
{
    CTexte texte;
    CParaDaten para;
    CParaCheck check;
    Tables tables;
    // The tables are filled once, ahead of the loop, and shared by all records. Function and
    // message records are looked up later through para, one object at a time.
    FillTables(para, check, texte, tables);

    TranslateFile file;
    if (!platform::ReadWholeFile(kDatei, file.bytes)) return false;

    const int count = CountRecords(file);
    for (int n = 1; n <= count; ++n) {
        // Records are numbered from 1 and lie one after another, so the first one that does not
        // exist ends the run.
        if (!SeekRecord(file, n)) break;
        TranslateHeader header;
        // Every record is found by its number alone, so an unreadable one costs only its own texts.
        if (!ReadHeader(file, n, header)) continue;
        // The low byte of the version is compared, so a stored 267 counts as 11 and passes.
        if (header.version < kMinVersion) continue;
        Dispatch(file, channel, header, tables, para, check, texte);
    }
    return true;
}

// Each handler continues at the position where ReadHeader stopped, directly behind the five header
// fields, so nothing may be read from the file in between. A kind without a case is passed over,
// which needs no clean-up because the next SeekRecord sets the position anew.
void CTranslate::Dispatch(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header, const Tables& tables,
                          CParaDaten& para, CParaCheck& check, CTexte& texte)
{
    using drawing::ObjektArt;
    switch (header.kind) {
    case ObjektArt::Eingang: TranslateEingang(file, channel, header, tables.inputs); break;
    case ObjektArt::Sensorstatus: TranslateSensorstatus(file, channel, header, tables.inputs); break;
    case ObjektArt::Ausgang: TranslateAusgang(file, channel, header, tables.outputs); break;
    case ObjektArt::MischerAusgang: TranslateMischerAusgang(file, channel, header, tables.outputs); break;
    case ObjektArt::AnalogAusgang: TranslateAnalogAusgang(file, channel, header); break;
    case ObjektArt::Funktion:
        if (IsFunktion(header.kindName)) TranslateFunktion(file, channel, para, texte, header);
        break;
    case ObjektArt::Meldung: TranslateMeldung(file, channel, header, para, check, texte); break;
    case ObjektArt::Netzwerkeingang: TranslateNetzwerkeingang(file, channel, header, tables.netInputs); break;
    case ObjektArt::Netzwerkstatus: TranslateNetzwerkstatus(file, channel, header, tables.netInputs); break;
    case ObjektArt::Netzwerkausgang: TranslateNetzwerkausgang(file, channel, header, tables.netOutputs); break;
    case ObjektArt::SignalUebergabe:
    case ObjektArt::SignalUebernahme: TranslateSignalUebergabe(file, channel, header); break;
    default: break;
    }
}

void CTranslate::FillTables(CParaDaten& para, CParaCheck& check, CTexte& texte, Tables& tables)
{
    const int file = CParaDaten::kWorkFile;
    texte.GetEingangTexte(para, check, tables.inputs);
    for (BYTE n = 1; n <= layout::kDigitalAusgaenge; ++n) {
        AusgangParam output;
        para.GetAusgang(file, n, output);
        // Runs before the text is built and before the type is tested, so both work on the record
        // as the check leaves it.
        check.CheckAusgang(n, output);
        tables.outputs[n - 1] = texte.GetAusgangText(file, output);
        if (IsMischerErsterAusgang(n) && output.type == kAusgangMischer) {
            // The pair's second output carries no designation of its own.
            tables.outputs[n] = tables.outputs[n - 1];
            // Together with the loop's own increment this steps over the second output, whose text
            // was just copied. For a pair starting at output 3, outputs[2] is copied to outputs[3]
            // and the loop goes on with output 5.
            ++n;
        }
    }

    // One element more than there are numbers, because these arrays are indexed by the network
    // number itself. The loop below moves them to the tables' indexes from 0, so number 1 lands in
    // element 0.
    NetzTextEintrag inputs[kLastNetworkNumber + 1];
    NetzTextEintrag outputs[kLastNetworkNumber + 1];
    texte.GetNetzEingangTexte(para, check, inputs);
    texte.GetNetzAusgangTexte(para, check, outputs);
    for (int n = 1; n <= kLastNetworkNumber; ++n) {
        tables.netInputs[n - 1] = {inputs[n].titel, inputs[n].kurzText, inputs[n].knoten, inputs[n].knotenAusgang};
        // The title stays empty because network outputs are shown with a fixed title and never
        // read it from the table.
        tables.netOutputs[n - 1] = {"", outputs[n].kurzText, outputs[n].knoten, outputs[n].knotenAusgang};
    }
}

bool CTranslate::ReadNumber(TranslateFile& file, int& value)
{
    // NextLine moves on as soon as the line is whole, even if its content then proves to be no
    // number. The saved start brings the position back to the field in that case.
    const size_t start = file.pos;
    std::string_view line;
    if (NextLine(file, line) && ParseNumber(line, value)) return true;
    file.pos = start;
    return false;
}

bool CTranslate::ReadText(TranslateFile& file, CString& text)
{
    std::string_view line;
    if (!NextLine(file, line)) return false;
    text = CString(line);
    text.TrimLeft();
    return true;
}

int CTranslate::CountRecords(const TranslateFile& file)
{
    // Rounds up: 1000 bytes give 2 records, 1001 give 3, and an empty file gives 0, so that Run's
    // loop does not start.
    const size_t records = (file.bytes.size() + kRecordBytes - 1) / kRecordBytes;
    return records > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(records);
}

bool CTranslate::SeekRecord(TranslateFile& file, int n)
{
    if (n < 1) return false;
    const size_t start = static_cast<size_t>(n - 1) * kRecordBytes;
    if (start >= file.bytes.size()) return false;
    file.pos = start;
    // A short last record ends with the file: with 1001 bytes, record 3 spans the single byte at
    // 1000.
    file.recordEnd = std::min(start + kRecordBytes, file.bytes.size());
    return true;
}

bool CTranslate::ReadHeader(TranslateFile& file, int /*n*/, TranslateHeader& header)
{
    int version = 0;
    // The order of the calls is the order of the lines in the record, and || stops at the first
    // failure. A header refused here may be partly filled, so it must not be used.
    if (!ReadText(file, header.kindName) || !ReadNumber(file, header.objectId) || !ReadNumber(file, version) ||
        !ReadText(file, header.designation) || !ReadNumber(file, header.designationTextId))
        return false;
    header.kind = drawing::ObjektArtOf(header.kindName.str());
    header.version = static_cast<BYTE>(version & 0xFF);
    header.designation.Trim();
    return true;
}

bool CTranslate::ReadNumbers(TranslateFile& file, int count, std::vector<int>& values)
{
    // Sizes the vector up front, so after a failure the unread places hold 0. The callers return
    // at that point, before they queue anything.
    values.assign(static_cast<size_t>(count), 0);
    for (int& value : values)
        if (!ReadNumber(file, value)) return false;
    return true;
}

void CTranslate::AppendSuffix(CString& label, QuellArt sourceKind, BYTE suppressOff, BYTE inverted, BYTE fixedValue)
{
    // The same marks as the label refresh writes.
    CTexte::AppendPinSuffix(label, sourceKind, suppressOff, inverted, fixedValue);
}

void CTranslate::Queue(DrawingCommands& channel, int textId, const CString& text)
{
    // Must come before the cast: an id of -1 would turn into a very large unsigned one.
    if (textId <= 0) return;
    channel.SetText(static_cast<UINT>(textId), text);
}
