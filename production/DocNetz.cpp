// The documentation of the network, the CAN data logging and the function overview.
#include "production/DocRows.h"
#include "production/DocRun.h"
#include "production/DocTexts.h"
#include "resources/OverviewTexts.h"
#include "resources/PlantTexts.h"
#include "resources/ProductionTexts.h"
#include "resources/SharedTexts.h"
#include "store/CParaDaten.h"
#include "store/LoggingListen.h"
#include "store/NetzEingang.h"
#include "store/NetzwerkParam.h"
#include "store/Sendebedingungen.h"
#include "texts/CTexte.h"

using namespace doc;

namespace {

using record::kNetzwerkFields;
using record::kSendebedingungenFields;

// Each row carries the offset of its field, so WriteRows must be handed the address of a
// NetzwerkParam together with this table; any other record would be read at the wrong places.
constexpr DocRow kSettingsRows[] = {
    {DocRow::Rule},
    ColumnRow(ui::kNetzNode, record::RowAt(kNetzwerkFields, offsetof(NetzwerkParam, node)), Fmt::Number, "%ld"),
    ColumnRow(ui::kNetzRelease, record::RowAt(kNetzwerkFields, offsetof(NetzwerkParam, release)), Fmt::OnOff),
    ColumnRow(ui::kNetzAutomatic, record::RowAt(kNetzwerkFields, offsetof(NetzwerkParam, automatic)), Fmt::YesNo),
};

// The three fields stand once in the record for all sixteen digital outputs, so this table is
// written a single time, unlike the analog rows, whose offsets point into the first group of an
// array.
constexpr DocRow kSendDigitalRows[] = {
    HeadingRow(1, "Cond.Transm.:"),
    HeadingRow(2, "USC. DIGITALE 1..16:"),
    ValueRow(3, "Presso Mod.:", record::RowAt(kSendebedingungenFields, offsetof(Sendebedingungen, onChange)),
             Fmt::YesNo),
    ValueRow(3, ui::kNetzAusBlocking, record::RowAt(kSendebedingungenFields, offsetof(Sendebedingungen, blocking)),
             Fmt::Number),
    ValueRow(3, ui::kNetzAusInterval, record::RowAt(kSendebedingungenFields, offsetof(Sendebedingungen, interval)),
             Fmt::Number),
};
// One group of four analog outputs; repeated four times, three bytes apart.
constexpr DocRow kSendAnalogRows[] = {
    HeadingRow(2, "USC. ANALOG %d..%d:"),
    ValueRow(3, "Presso Mod. >",
             record::RowAt(kSendebedingungenFields, offsetof(Sendebedingungen, analog[0].threshold)), Fmt::Number,
             "%ld"),
    ValueRow(3, ui::kNetzAusBlocking,
             record::RowAt(kSendebedingungenFields, offsetof(Sendebedingungen, analog[0].blocking)), Fmt::Number),
    ValueRow(3, ui::kNetzAusInterval,
             record::RowAt(kSendebedingungenFields, offsetof(Sendebedingungen, analog[0].interval)), Fmt::Number),
};

// One field description serves digital and analog timeouts alike. It describes the element at
// offset 0, and the caller moves the base address to reach the other elements.
constexpr const record::FieldInfo* kTimeoutField = record::RowAt(record::kNetzTimeoutFields, 0);
constexpr DocRow kTimeoutRows[] = {
    HeadingRow(2, "ENTR.DIGITAL %d..%d:"),
    ValueRow(3, ui::kCanLogTimeout, kTimeoutField, Fmt::Number),
};
// Differs from the digital table only in its heading. Which bytes it shows depends on the base
// pointer given to WriteRows, not on the rows.
constexpr DocRow kTimeoutAnalogRows[] = {
    HeadingRow(2, "ENTR.ANALOG %d..%d:"),
    ValueRow(3, ui::kCanLogTimeout, kTimeoutField, Fmt::Number),
};

// Serves digital and analog outputs alike; the caller chooses by the heading and the array, which
// must hold kNetzNummern elements.
void WriteNetzAusgaenge(DocText& text, const char* heading, const Quelle sources[layout::kNetzNummern])
{
    text.Heading(1, heading);
    for (int i = 0; i < layout::kNetzNummern; ++i) {
        // Skipping does not renumber: with the filter on and only the third source assigned, the
        // single line written still carries number 3.
        if (text.Opt().sections.networkFilter && sources[i].kind == QuellArt::Keine)
            continue;
        CString name;
        name.Format(kUscitaNumber, i + 1);
        text.QuelleAnalog(name, 2, sources[i].kind, sources[i].number, true, false);
    }
}

// The gap is measured on the label alone, without the indent, so the values line up as long as
// every line goes through here with the same level 3.
void NetInputLine(DocText& text, const CString& label, const CString& value)
{
    text.Line(Indent(3, text.Format()) + label +
              LabelGap(kNetInputs, static_cast<unsigned>(label.GetLength()), text.Format()) + value);
}

// The digital and analog lists share this layout and differ in heading, output label and array.
// Node 0 marks an input without a source, and both the filter and the shortened entry depend on
// it.
void WriteNetzEingaenge(DocText& text, const char* heading, const char* outputLabel,
                        const NetzEingang inputs[layout::kNetzNummern])
{
    text.Heading(1, heading);
    for (int i = 0; i < layout::kNetzNummern; ++i) {
        const NetzEingang& in = inputs[i];
        if (text.Opt().sections.networkFilter && in.node == 0)
            continue;
        CString head;
        head.Format(kIngressoNumber, i + 1);
        text.Heading(2, head);
        // Without the filter an unassigned input still gets its heading and a source line with the
        // first bus word. Node and output are left out, as there is no sender they could name.
        if (in.node == 0) {
            NetInputLine(text, ui::kNetzEinSource, ui::kNetzEinBuses[0]);
            continue;
        }
        // Word 0 is taken by the unassigned case above, so transport 1 selects word 2 and every
        // other transport value word 1.
        NetInputLine(text, ui::kNetzEinSource, ui::kNetzEinBuses[in.transport == 1 ? 2 : 1]);
        CString number;
        number.Format("%d", in.node);
        NetInputLine(text, ui::kNetzEinNode, number);
        number.Format("%d", in.output);
        NetInputLine(text, outputLabel, number);
    }
}

// A line of the logging section: the gap measured on the whole line before it.
void LoggingLine(DocText& text, const CString& start, const CString& value)
{
    text.Line(start + LabelGap(kLogging, static_cast<unsigned>(start.GetLength()), text.Format()) + value);
}

// Writes two lines per logged value, the short text of the source and below it the variable. For
// an unused entry the second line is still written with an empty value, so every entry keeps the
// same height.
void WriteLoggingEntry(DocText& text, const char* pattern, int i, const Quelle& source)
{
    CTexte texts;
    CString label;
    label.Format(pattern, i);
    LoggingLine(text, Indent(1, text.Format()) + label,
                source.kind != QuellArt::Keine ? texts.GetQuelleKurzText(text.Opt().file, source.kind) : CString(ui::kNotUsed));
    CString variable;
    // GetString passes a plain character pointer to the variadic Format. The temporary text it
    // points into lives until the end of this statement, which is long enough for the formatting.
    if (source.kind != QuellArt::Keine)
        variable.Format(ui::kCanLogSourceItem, source.number,
                        texts.GetQuelleVariableText(text.Opt().file, source.kind, source.number).GetString());
    LoggingLine(text, Indent(2, text.Format()), variable);
}

}  // namespace

// Each block follows one pattern: report the status, pass the record through the store with the
// same walk, then write it. The pass must come before the writing, because the writers look only
// at the local record.
void DocRun::Netzwerk(DocText& text)
{
    CParaDaten para;
    para.UseDrawing(&m_drawing);
    const records::Walk walk = RecordWalk(m_options);
    text.Line(SectionRule());
    text.Line(kRete);

    Status(232, kStatusNetSettings);
    NetzwerkParam settings;
    records::Pass(records::kNetzSettings, para, 1, settings, walk);
    WriteRows(text, kNetwork, kSettingsRows, &settings);
    // The basic settings above appear in every export; this option only decides whether the
    // outputs, send conditions, inputs and timeouts follow.
    if (!m_options.sections.network)
        return;

    text.Line(ItemRule(kNetwork));
    text.Line(ui::overview_labels::kDataOutputs);
    records::NetzQuellen sources{};
    Status(233, kStatusNetOutDigital);
    records::Pass(records::kNetzAusgaengeDigital, para, 1, sources, walk);
    WriteNetzAusgaenge(text, kDigitaleHead, sources.data());
    Status(234, kStatusNetOutAnalog);
    records::NetzQuellen analog{};
    records::Pass(records::kNetzAusgaengeAnalog, para, 1, analog, walk);
    WriteNetzAusgaenge(text, kAnalogHead, analog.data());

    Status(235, kStatusNetSend);
    Sendebedingungen send;
    records::Pass(records::kSendebedingungen, para, 1, send, walk);
    WriteRows(text, kNetwork, kSendDigitalRows, &send);
    // Four repeats, each one AnalogGruppe further into the record, with numbers starting at 1 and
    // rising by 4: the headings run 1..4, 5..8, 9..12 and 13..16.
    WriteRows(text, kNetwork, kSendAnalogRows, &send, {4, sizeof(Sendebedingungen::AnalogGruppe), 1, 4});

    text.Line(ItemRule(kNetwork));
    text.Line(ui::overview_labels::kDataInputs);
    records::NetzEingaenge inputs{};
    Status(236, kStatusNetInDigital);
    records::Pass(records::kNetzEingaengeDigital, para, 1, inputs, walk);
    WriteNetzEingaenge(text, kDigitaleHead, ui::kNetzEinOutputDigital, inputs.data());
    records::NetzEingaenge analogInputs{};
    Status(237, kStatusNetInAnalog);
    records::Pass(records::kNetzEingaengeAnalog, para, 1, analogInputs, walk);
    WriteNetzEingaenge(text, kAnalogHead, ui::kNetzEinOutputAnalog, analogInputs.data());

    Status(238, kStatusNetTimeouts);
    // One array holds both kinds: elements 0 to 3 are the digital groups, elements 4 to 7 the
    // analog ones. The stride of 1 below moves by one byte per group, so the elements must stay
    // single bytes.
    records::NetzTimeouts timeouts{};
    records::Pass(records::kNetzTimeouts, para, 1, timeouts, walk);
    text.Heading(1, "Timeouts:");
    WriteRows(text, kNetwork, kTimeoutRows, timeouts.data(), {4, 1, 1, 4});
    WriteRows(text, kNetwork, kTimeoutAnalogRows, timeouts.data() + 4, {4, 1, 1, 4});
}

// A single record holds the master node, the timeout and both data sets, so one pass is enough for
// the whole section.
void DocRun::Logging(DocText& text)
{
    CParaDaten para;
    text.Line(SectionRule());
    text.Line(kCanRaccolta);
    text.Line(ItemRule(kLogging));
    Status(235, kStatusLogging);
    LoggingListen record;
    records::Pass(records::kLogging, para, 1, record, RecordWalk(m_options));
    CString number;
    number.Format("%d", record.masterNode);
    LoggingLine(text, ui::kCanLogMaster, number);
    LoggingLine(text, ui::kCanLogTimeout, TimeByteText(record.timeout));
    // The index runs from 0 while the printed numbers start at 1, for the sets as well as for the
    // entries inside them.
    for (int r = 0; r < 2; ++r) {
        text.Line(ItemRule(kLogging));
        CString head;
        head.Format(kRecordDiDati, r + 1);
        text.Line(head);
        for (int i = 0; i < LoggingListen::kAnalogWerte; ++i)
            WriteLoggingEntry(text, kAnalogEntry, i + 1, record.sets[r].analog[i]);
        for (int i = 0; i < LoggingListen::kDigitalWerte; ++i)
            WriteLoggingEntry(text, kDigitaleEntry, i + 1, record.sets[r].digital[i]);
    }
}

// Writes the overview list in stored order, one line per entry with its kind, a separator and its
// text.
void DocRun::FuncView(DocText& text)
{
    text.Line(SectionRule());
    text.Line(kSinottica);
    text.Line(ItemRule(kOverview));
    Status(230, kStatusOverview);
    records::FuncViewList entries;
    CParaDaten para;
    records::Pass(records::kFuncView, para, 1, entries, RecordWalk(m_options));
    CTexte texts;
    for (const FuncViewEntry& entry : entries) {
        // The end entry closes the list, and whatever is stored behind it is not printed. A list
        // without one is written to its full length.
        if (entry.kind == FuncViewEntry::kEnde)
            break;
        // Group entries start at the left margin and all others are indented one level, which
        // shows the entries as belonging to the group above them.
        text.Line((entry.kind == FuncViewEntry::kGruppe ? CString() : Indent(1, text.Format())) +
                  texts.GetFuncViewArtKuerzel(entry) + ValueSep(text.Format()) +
                  texts.GetFuncViewText(m_options.file, entry));
    }
}
