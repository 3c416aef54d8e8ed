// The shared layout of the parameter documentation.
#include "production/DocLayout.h"

#include "production/DocTexts.h"
#include "resources/FormTexts.h"
#include "resources/SharedTexts.h"
#include "texts/CTexte.h"

#include <array>

namespace doc {

namespace {

// The lengths that differ from section to section. Only the column layout uses the column, while
// the rule has the same length in all three layouts.
struct SectionLayout {
    int rule;    // "-" of the item rule
    int column;  // value column of the column layout
};
// The index is the value of the Section enum, so the order here must follow it: entry 5, {10, 7},
// belongs to kSources. A new section needs its entry at the same position.
constexpr SectionLayout kSections[] = {
    {30, 19}, {30, 13}, {30, 13}, {30, 0}, {30, 18}, {10, 7}, {35, 13}, {10, 15}, {35, 17}, {30, 0},
};
constexpr SectionLayout kOtherSection{10, 0};

const SectionLayout& LayoutOf(int section)
{
    // Negative and too large sections both get kOtherSection, so the array is never read out of
    // bounds. The size is cast to int to keep the comparison signed.
    return section >= 0 && section < static_cast<int>(std::size(kSections)) ? kSections[section] : kOtherSection;
}

}  // namespace

CString SectionRule()
{
    return CString('=', 35);
}

CString ItemRule(int section)
{
    return CString('-', LayoutOf(section).rule);
}

int ValueColumn(int section)
{
    return LayoutOf(section).column;
}

CString LabelGap(int section, unsigned used, int format)
{
    // Section and used count only in the column layout; the other layouts put a fixed text after
    // the label.
    switch (format) {
    case kPlain: return " ";
    case kColumns: {
        const unsigned column = static_cast<unsigned>(ValueColumn(section));
        // With kInputs the column is 13, so a label of 8 characters gets 5 blanks. A label of 13
        // or more still gets one blank, which keeps it apart from its value. The subtraction runs
        // only when used is smaller, so the unsigned difference cannot wrap.
        return used < column ? CString(' ', static_cast<int>(column - used)) : CString(" ");
    }
    case kSeparated: return ";";
    default: return "";
    }
}

CString ValueSep(int format)
{
    // One blank is enough in the column layout too, since the alignment is done in front of the
    // label or by LabelGap.
    if (format == kPlain || format == kColumns)
        return " ";
    return format == kSeparated ? ";" : "";
}

CString Indent(int level, int format)
{
    // In the separated layout each level is an empty field, so level 2 starts with ";;" and the
    // label lands in the third field.
    const char* step = format == kPlain ? "\t" : format == kColumns ? "    " : format == kSeparated ? ";" : "";
    CString text;
    for (int i = 0; i < level; ++i)
        text += step;
    return text;
}

void PadRight(CString& text, int width)
{
    // Text that is already wide enough is left whole, never cut.
    if (text.GetLength() < width)
        text += CString(' ', width - text.GetLength());
}

CString YesNo(bool yes)
{
    return yes ? ui::kNoYes[1] : ui::kNoYes[0];
}
CString OnOff(bool on)
{
    return on ? ui::kFixedOn : ui::kFixedOff;
}

CString TimeOfDayText(BYTE t)
{
    CString text;
    // The byte is split into digits: 143 gives 143 / 60 = 2, 23 % 10 = 3 and 143 % 6 = 5, hence
    // "23:50".
    text.Format("%d%d:%d0", t / 60, (t / 6) % 10, t % 6);
    return text;
}

CString NumberList(const BYTE* flags, std::span<const unsigned> numbers)
{
    // The flags must hold at least as many bytes as there are numbers. Flags 1, 0, 1 with numbers
    // 1, 3, 16 give "1, 16"; the empty text marks the first hit, which takes no comma.
    CString text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!flags[i])
            continue;
        if (text.IsEmpty())
            text.Format("%d", numbers[i]);
        else
            text.AppendFormat(", %d", numbers[i]);
    }
    return text.IsEmpty() ? CString(ui::kNoneChosen) : text;
}

void DocText::Line(const CString& text)
{
    // The length is passed explicitly, so the append does not depend on a terminating zero.
    m_bytes.append(text.GetString(), static_cast<size_t>(text.GetLength()));
    m_bytes += "\r\n";
}

void DocText::Column(int section, const CString& label, const CString& value)
{
    Line(label + LabelGap(section, static_cast<unsigned>(label.GetLength()), Format()) + value);
}

void DocText::Separated(int level, const CString& label, const CString& value)
{
    Line(Indent(level, Format()) + label + ValueSep(Format()) + value);
}

void DocText::Heading(int level, const CString& label)
{
    Line(Indent(level, Format()) + label);
}

void DocText::SourceLine(int level, const CString& label, const CString& value)
{
    CString line = Indent(level, Format());
    // The gap stands before the label here, which aligns labels on the right: "1:" gets 5 blanks
    // to end at column 7.
    if (Format() == kColumns)
        line += LabelGap(kSources, static_cast<unsigned>(label.GetLength()), Format());
    Line(line + label + ValueSep(Format()) + value);
}

void DocText::NotUsedLine(int level)
{
    CString line = Indent(level, Format());
    // A label of length 0 yields the full 7 blanks, so the text starts where the values of short
    // labels start.
    if (Format() == kColumns)
        line += LabelGap(kSources, 0, Format());
    Line(line + ValueSep(Format()) + ui::kNotUsed);
}

bool DocText::QuelleHead(const CString& label, int level, QuellArt kind, bool optional, bool filter)
{
    // Only an optional variable without a source can be filtered out. A required one is still
    // written, and on false the callers must write nothing more.
    if (filter && optional && kind == QuellArt::Keine)
        return false;
    Heading(level, label + ":");
    CTexte texts;
    SourceLine(level + 1, ui::kInputSource, texts.GetQuelleKurzText(m_options.file, kind));
    return true;
}

bool DocText::QuelleDigital(const CString& label, int level, QuellArt kind, BYTE number, bool optional, bool inverted,
                            BYTE state, bool filter)
{
    if (!QuelleHead(label, level, kind, optional, filter))
        return false;
    if (kind != QuellArt::Keine) {
        CString numberLabel;
        numberLabel.Format("%d:", number);
        SourceLine(level + 1, numberLabel, CTexte().GetQuelleVariableText(m_options.file, kind, number));
        SourceLine(level + 1, ui::kModeConnected, inverted ? ui::kModeInverted : ui::kModeNormal);
    } else if (optional) {
        NotUsedLine(level + 1);
    } else {
        // Without a source a required digital input rests on its stored state, and any nonzero
        // state reads as ON.
        SourceLine(level + 1, ui::kModeFixedState, OnOff(state != 0));
    }
    return true;
}

bool DocText::QuelleAnalog(const CString& label, int level, QuellArt kind, BYTE number, bool optional, bool filter)
{
    if (!QuelleHead(label, level, kind, optional, filter))
        return false;
    if (kind != QuellArt::Keine) {
        CString numberLabel;
        numberLabel.Format("%d:", number);
        SourceLine(level + 1, numberLabel, CTexte().GetQuelleVariableText(m_options.file, kind, number));
    } else if (optional) {
        // A required analog variable without a source gets no line here; the function tables have
        // conditional rows for such fixed values.
        NotUsedLine(level + 1);
    }
    return true;
}

CString AusgangNumberList(const BYTE flags[layout::kAusgaenge])
{
    // Built once at compile time: 1 up to kAusgaenge, so that index i names output i + 1.
    static constexpr auto kNumbers = [] {
        std::array<unsigned, layout::kAusgaenge> numbers{};
        for (unsigned i = 0; i < numbers.size(); ++i)
            numbers[i] = i + 1;
        return numbers;
    }();
    return NumberList(flags, kNumbers);
}

void DocText::AusgangsListe(const CString& label, int level, const BYTE flags[layout::kAusgaenge])
{
    Heading(level, label + ":");
    Line(Indent(level + 1, Format()) + ui::kOutputKind + ":" + ValueSep(Format()) + AusgangNumberList(flags));
}

void DocText::DrehzahlListe(const CString& label, int level, const BYTE flags[std::size(layout::kDrehzahlAusgaenge)])
{
    Heading(level, label + ":");
    // The flags run parallel to kDrehzahlAusgaenge, so the numbers written come from that table
    // and are not index + 1.
    Line(Indent(level + 1, Format()) + kUscGiriReg + ":" + ValueSep(Format()) +
         NumberList(flags, layout::kDrehzahlAusgaenge));
}

}  // namespace doc
