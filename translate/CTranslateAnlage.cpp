// Translation of the plant objects: inputs, sensor status, outputs, network objects, signal transfers and messages.
#include "store/ImageLayout.h"
#include "translate/CTranslate.h"

#include "resources/FunctionPins.h"
#include "resources/SharedTexts.h"
#include "resources/SymbolTexts.h"
#include "store/AusgangParam.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/DrawingCommands.h"
#include "store/DrawingReader.h"
#include "store/NetzEingang.h"
#include "texts/CTexte.h"

#include <cstring>
#include <iterator>

namespace T = ui::symbols;

namespace {

// The number text is rewritten only for an object without a number: an assigned number is the drawing's own and
// stays as it is.
void QueueUnassignedNumber(DrawingCommands& channel, int textId, bool assigned)
{
    // The test for an assigned number differs from kind to kind, so the caller makes it and passes
    // the result.
    if (!assigned) CTranslate::Queue(channel, textId, T::kUnassignedNumber);
}

CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

}  // namespace

void CTranslate::TranslateEingang(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                  const CString inputs[16])
{
    std::vector<int> v;  // number, "Index", "TypeZeichen"
    // All values are read before the first Queue, so a damaged record leaves no half-translated
    // object. The handlers below keep the same order.
    if (!ReadNumbers(file, 3, v)) return;
    const bool assigned = layout::IsEingang(v[0]);
    Queue(channel, v[2], T::kLetterInput);
    QueueUnassignedNumber(channel, v[1], assigned);
    // The test must come before the table access: v[0] comes straight from the file and may be any
    // int. Input 1 is element 0 of the table.
    Queue(channel, header.designationTextId, assigned ? inputs[v[0] - 1] : CString(ui::kNotUsedShort));
}

void CTranslate::TranslateSensorstatus(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                       const CString inputs[16])
{
    std::vector<int> v;  // number (17 all sensors), "Index", "Type", "TypeZeichen"
    if (!ReadNumbers(file, 4, v)) return;
    // Wider than the test for a real input, since 17 also counts as a number and keeps its number
    // text. It must not be used as an index, because the table ends at input 16.
    const bool assigned = v[0] >= 1 && v[0] <= 17;
    Queue(channel, v[2], T::kSensorStatusTitle);
    Queue(channel, v[3], T::kLetterInput);
    QueueUnassignedNumber(channel, v[1], assigned);
    // Stays for a number that is neither an input nor 17, such as 0.
    CString designation = ui::kNotUsedShort;
    if (layout::IsEingang(v[0]))
        designation = inputs[v[0] - 1];
    else if (v[0] == 17)
        designation = T::kAllSensorsLabel;
    Queue(channel, header.designationTextId, designation);
}

void CTranslate::TranslateAusgang(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                  const CString outputs[14])
{
    std::vector<int> v;  // number, "Index", "TypeZeichen"
    if (!ReadNumbers(file, 3, v)) return;
    const bool assigned = layout::IsDigitalAusgang(v[0]);
    Queue(channel, v[2], T::kLetterOutput);
    QueueUnassignedNumber(channel, v[1], assigned);
    // The table already holds a mixer's text under both of its outputs, so no special case is
    // needed for a number that belongs to a pair.
    Queue(channel, header.designationTextId, assigned ? outputs[v[0] - 1] : CString(ui::kNotUsedShort));
}

void CTranslate::TranslateMischerAusgang(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                         const CString outputs[14])
{
    // first number, "Index_1", "Type_1", "TypeZeichen_1", second number, "Index_2", "Type_2", "TypeZeichen_2";
    // the second output is always the first plus one, so its own number plays no part.
    std::vector<int> v;
    if (!ReadNumbers(file, 8, v)) return;
    const int first = v[0];
    // Asks whether the number can begin a mixer pair, not whether it is an output at all. The
    // second output of a pair given as first number therefore counts as unassigned, and both
    // number texts are rewritten.
    const bool assigned = IsMischerErsterAusgang(first);
    Queue(channel, v[2], T::kMixerOpen);
    Queue(channel, v[6], T::kMixerClosed);
    Queue(channel, v[3], T::kLetterOutput);
    Queue(channel, v[7], T::kLetterOutput);
    QueueUnassignedNumber(channel, v[1], assigned);
    QueueUnassignedNumber(channel, v[5], assigned);
    // One designation serves the pair and is taken from the first output's entry.
    Queue(channel, header.designationTextId, assigned ? outputs[first - 1] : CString(ui::kNotUsedShort));
}

void CTranslate::TranslateAnalogAusgang(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header)
{
    std::vector<int> v;  // number, "Index", "Type", "TypeZeichen"
    if (!ReadNumbers(file, 4, v)) return;
    const bool assigned = layout::IsAnalogAusgang(v[0]);
    Queue(channel, v[2], T::kAnalogOutputTitle);
    Queue(channel, v[3], T::kLetterOutput);
    QueueUnassignedNumber(channel, v[1], assigned);
    // Analog outputs have no table: each assigned one gets the same constant designation, whatever
    // its number.
    Queue(channel, header.designationTextId, assigned ? T::kAnalogOutputDesignation : ui::kNotUsedShort);
}

void CTranslate::TranslateSignalUebergabe(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header)
{
    std::vector<int> v;  // "Type"
    if (!ReadNumbers(file, 1, v)) return;
    // Dispatch sends just two kinds here, so whatever is not the hand-over is the take-over. The
    // record holds no number, and the header's designation text is left alone.
    Queue(channel, v[0], header.kind == drawing::ObjektArt::SignalUebergabe ? T::kSignalHandOver : T::kSignalTakeOver);
}

// Shared by network inputs and outputs, whose records have the same eight values. The callers
// differ in the table, in the title for an unassigned object and in whether that title also holds
// for an assigned one.
void CTranslate::TranslateNetzwerk(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                   const TranslateNetzText table[kLastNetworkNumber], const char* unassignedTitle,
                                   bool fixedTitle)
{
    // number, "Index", "Type", "TypeZeichen", "NWK_Txt", "NWK", "NWA_Txt", "NWA"
    std::vector<int> v;
    if (!ReadNumbers(file, 8, v)) return;
    const bool assigned = v[0] >= 1 && v[0] <= kLastNetworkNumber;
    // A null entry stands for an unassigned object; each use below tests it, so a number outside 1
    // to kLastNetworkNumber never reaches the table.
    const TranslateNetzText* entry = assigned ? &table[v[0] - 1] : nullptr;
    // An assigned input shows the title from its own table entry. With fixedTitle the constant is
    // used for assigned objects too, as the output table has empty titles.
    Queue(channel, v[2], entry && !fixedTitle ? entry->title : CString(unassignedTitle));
    Queue(channel, v[3], T::kLetterNetwork);
    QueueUnassignedNumber(channel, v[1], assigned);
    Queue(channel, header.designationTextId, entry ? entry->numberText : CString(ui::kNotUsedShort));
    Queue(channel, v[4], T::kNodeLabel);
    // The node is a BYTE and has to be formatted as a decimal number to become text: node 5 gives
    // "5". Without an entry the unassigned mark takes its place.
    Queue(channel, v[5], entry ? Decimal(entry->node) : CString(T::kUnassignedNumber));
    Queue(channel, v[6], T::kNetworkOutputLabel);
    Queue(channel, v[7], entry ? Decimal(entry->output) : CString(T::kUnassignedNumber));
}

void CTranslate::TranslateNetzwerkeingang(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                          const TranslateNetzText netInputs[kLastNetworkNumber])
{
    TranslateNetzwerk(file, channel, header, netInputs, ui::kNetworkInputTitle, false);
}

void CTranslate::TranslateNetzwerkausgang(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                          const TranslateNetzText netOutputs[kLastNetworkNumber])
{
    // The last argument must stay true here: with false, assigned outputs would get the empty
    // title of their table entries.
    TranslateNetzwerk(file, channel, header, netOutputs, T::kNetworkOutputTitle, true);
}

void CTranslate::TranslateNetzwerkstatus(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                         const TranslateNetzText netInputs[kLastNetworkNumber])
{
    std::vector<int> v;  // number (33 all network inputs), "Index", "Type", "TypeZeichen"
    if (!ReadNumbers(file, 4, v)) return;
    // The number that stands for all network inputs counts as assigned as well, so its number text
    // is kept. It lies outside the table, which is why the designation below tests the two cases
    // apart.
    const bool assigned = v[0] >= 1 && v[0] <= kAllNetworkInputs;
    Queue(channel, v[2], T::kNetworkStatusTitle);
    Queue(channel, v[3], T::kLetterNetwork);
    QueueUnassignedNumber(channel, v[1], assigned);
    CString designation = ui::kNotUsedShort;
    if (v[0] >= 1 && v[0] <= kLastNetworkNumber)
        designation = netInputs[v[0] - 1].numberText;
    else if (v[0] == kAllNetworkInputs)
        designation = ui::kNetworkAllInputs;
    Queue(channel, header.designationTextId, designation);
}

void CTranslate::TranslateMeldung(TranslateFile& file, DrawingCommands& channel, const TranslateHeader& header,
                                  CParaDaten& para, CParaCheck& check, CTexte& texte)
{
    const int work = CParaDaten::kWorkFile;
    // An id of 0 or below would find a free slot, not the object's.
    const BYTE slot = header.objectId > 0 ? para.FindMeldungSlot(work, header.objectId) : 0;
    MeldungParam record;
    // Tests the slot first, so GetMeldung is not called with 0. Everything that depends on the
    // record hangs on this flag, while the constant texts are queued without it.
    const bool hasRecord = slot != 0 && para.GetMeldung(work, slot, record, false);
    if (hasRecord) check.CheckMeldung(record, 0);

    // "TypeTxt", "Type", "MeldungstypTxt", "Meldungstyp", "MeldungsursacheTxt", "EingangsvarTxt", "AusgangsvarTxt",
    // then the labels of the message's pins.
    std::vector<int> v;
    // Seven fixed ids come first, then one per row of the pin table, so the id of pin p is v[7 +
    // p]. Adding a row to the table makes the record longer by one line, and whatever writes the
    // records has to match.
    if (!ReadNumbers(file, 7 + static_cast<int>(std::size(ui::pin_texts::kMeldung)), v)) return;

    Queue(channel, v[0], T::kTypeLabel);
    Queue(channel, v[1], T::kMessageTitle);
    Queue(channel, v[2], T::kMessageTypeLabel);
    if (hasRecord) Queue(channel, v[3], texte.GetMeldungsArt(work, record));
    Queue(channel, v[4], T::kMessageCauseLabel);
    // The text of the cause has its id in the header, not among the values read here; v[4] is the
    // label beside it.
    if (hasRecord) Queue(channel, header.designationTextId, texte.GetMeldungBezeichnungText(work, record));
    Queue(channel, v[5], T::kInputVariablesLabel);
    Queue(channel, v[6], T::kOutputVariablesLabel);

    // Each pin in the order of the message's pin table: an input that completes the record shows its source.
    for (size_t p = 0; p < std::size(ui::pin_texts::kMeldung); ++p) {
        const char* name = ui::pin_texts::kMeldung[p].pin;
        const DrawingReader::PinCompletion* input = nullptr;
        for (const DrawingReader::PinCompletion& pin : DrawingReader::MeldungPins())
            if (pin.pin == p + 1) input = &pin;
        // A pin without a completion has no source in the record, so its label needs no suffix and
        // can be written even when the record was not found.
        if (!input) {
            Queue(channel, v[7 + p], texte.GetPinText(header.kindName, name));
            continue;
        }
        // Without the record the suffix is unknown; queuing the bare label could wipe out a mark
        // such as " (inv.)" that the drawing shows rightly.
        if (!hasRecord) continue;
        CString label = texte.GetPinText(header.kindName, name);
        DigitalQuelle source;
        // The completion gives the place of the source as a byte offset into the record. Copying
        // the bytes avoids reading through a cast pointer that might be misaligned, and relies on
        // the record having DigitalQuelle's layout at that offset.
        std::memcpy(&source, reinterpret_cast<const BYTE*>(&record) + input->a, sizeof source);
        // For a pin with no source, number serves as the fixed value. The 0 for suppressOff lets
        // the off mark appear, so no source with number 0 gives " (OFF)".
        AppendSuffix(label, source.kind, 0, source.inverted, source.number);
        Queue(channel, v[7 + p], label);
    }
}
