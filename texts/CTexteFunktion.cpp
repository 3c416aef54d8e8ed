// CTexte: label refresh of function objects from their rows of the function-type catalog: the designation, the
// labels of the digital inputs and the texts of the functions each names as participants.
#include "texts/CTexte.h"

#include "drawing/CZeichnung.h"
#include "drawing/ObjectKinds.h"
#include "resources/SharedTexts.h"
#include "resources/SymbolTexts.h"
#include "store/CParaDaten.h"
#include "store/DrawingCommands.h"
#include "store/FunctionTypes.h"
#include "texttables/StandardDesignations.h"

#include <vector>

namespace {

// The internal name of pin n (from 1) of a function kind.
const char* PinName(const CString& kind, BYTE n)
{
    // A kind without catalog entry, or an n outside 1 to the number of pins, gives an empty name.
    // The range test has to stand before the access, because pin n lies at index n - 1.
    const drawing::KindInfo* info = drawing::FindKind(kind.GetString());
    return info && n >= 1 && static_cast<size_t>(n) <= info->pins.size() ? info->pins[n - 1].name : "";
}

// The record byte at a field; 0 past the record's end, so a short record can never be read beyond.
BYTE At(const std::vector<BYTE>& record, unsigned field) { return field < record.size() ? record[field] : 0; }

}  // namespace

// Handles one function object in two stages: first its designation, then its pin labels, which
// need the function's record. The result tells whether a text command was queued. An object whose
// kind has no row in the function-type catalog is left untouched.
bool CTexte::UpdateFunktion(DrawingCommands& channel, CParaDaten& para, CParaCheck&, CZeichnung& drawing,
                            const ObjektInfo& object) const
{
    const int code = texts::TypeCodeOfKind(object.art.GetString());
    // Code 0 means that the kind names no function type, so the catalog is not asked for it.
    const functypes::FunctionType* row = code != 0 ? functypes::FindFunctionType(code) : nullptr;
    if (!row)
        return false;
    bool queued = false;

    const BYTE slot = para.FindFuncSlot(CParaDaten::kWorkFile, object.objektId);
    // Without a slot there is no record to read the pins from: the object shows that it has no designation.
    std::vector<BYTE> record;
    if (slot != 0)
        record = functypes::ReadRepairedFuncRecord(para, CParaDaten::kWorkFile, slot, code, false);
    Bezeichnung designation;
    // The designation sits in the first three bytes of the record as group, index and digit. A
    // record too short for it leaves the designation as constructed, and the object is then
    // labelled from that.
    if (record.size() >= sizeof(Bezeichnung)) {
        designation.group = record[0];
        designation.index = record[1];
        designation.digit = record[2];
    }
    const CString text = GetBezeichnungText(CParaDaten::kWorkFile, object.art, designation);
    int textId = 0;
    // GetBezeichnungText pads the text with two blanks on either side, and the comparison includes
    // them. A text that already matches queues nothing.
    if (drawing.GetTextId(object.objektId, textId) && textId > 0 && object.bezeichnung != text) {
        channel.SetText(static_cast<UINT>(textId), text);
        queued = true;
    }
    if (record.empty())
        return queued;

    // The |= operator evaluates its right side even when queued is already true, so both calls
    // run. With || the participant pins would be skipped as soon as one input label had been
    // queued.
    queued |= SetFunktionPinLabels(channel, drawing, object.art, object.objektId, record);
    queued |= SetTeilnehmerPinLabels(channel, drawing, para, object.art, object.objektId, record);
    return queued;
}

// Labels the pins that stand for other functions. Participant k, counted from 0, belongs to pin
// firstPin + k and has its function byte at firstField + k * step: with firstField 10 and step 2,
// participant 3 is read from byte 16.
bool CTexte::SetTeilnehmerPinLabels(DrawingCommands& channel, CZeichnung& drawing, CParaDaten& para,
                                    const CString& kind, int objectId, const std::vector<BYTE>& record) const
{
    const int code = texts::TypeCodeOfKind(kind.GetString());
    const functypes::FunctionType* row = code != 0 ? functypes::FindFunctionType(code) : nullptr;
    if (!row || row->participants.list == TeilnehmerListe::None)
        return false;
    const functypes::Participants& t = row->participants;
    FunktionsListe list;
    // The list is built once before the loop and read through the caller's store object, so each
    // pin costs only a search in it.
    GetTeilnehmerListe(t.list, list, &para);
    // A record that ends before the count field gives 0 here, and every participant pin then shows
    // the text for no participant.
    const BYTE inUse = At(record, t.countField);
    bool queued = false;
    for (BYTE k = 0; k < t.count; ++k) {
        PinInfo pin;
        if (!drawing.GetPin(static_cast<BYTE>(t.firstPin + k), objectId, pin) || pin.labelId <= 0)
            continue;
        const BYTE function = At(record, t.firstField + static_cast<unsigned>(k) * t.step);
        // The label is queued without comparing it with what the drawing shows, so a single drawn
        // participant pin is enough for the result to be true.
        channel.SetText(static_cast<UINT>(pin.labelId), GetTeilnehmerText(list, inUse, k, function));
        queued = true;
    }
    return queued;
}

// Labels the digital inputs listed in the kind's catalog row. A pin that the drawing does not have
// is passed over, and the others are still handled.
bool CTexte::SetFunktionPinLabels(DrawingCommands& channel, CZeichnung& drawing, const CString& kind, int objectId,
                                  const std::vector<BYTE>& record) const
{
    const int code = texts::TypeCodeOfKind(kind.GetString());
    const functypes::FunctionType* row = code != 0 ? functypes::FindFunctionType(code) : nullptr;
    if (!row)
        return false;
    bool queued = false;
    for (const functypes::PinLabel& p : row->pinLabels) {
        PinInfo pin;
        if (!drawing.GetPin(p.pin, objectId, pin))
            continue;
        // This test must come before the name is replaced below, because it is the empty drawn
        // name that tells that the pin is to be left alone.
        if (p.fixedValue == functypes::FixedValue::NoOnlyIfDrawn && pin.name.IsEmpty())
            continue;
        // A label drawn without its connector still names the pin it stands for.
        const CString name = pin.name.IsEmpty() ? CString(PinName(kind, p.pin)) : pin.name;
        // Three consecutive record bytes describe an input: the source kind at p.field, the
        // inverted flag after it, then the number, which serves as the fixed value when no source
        // is connected.
        queued |= SetPinLabel(channel, static_cast<QuellArt>(At(record, p.field)), functypes::ShowsNoFixedValue(p, record) ? 1 : 0,
                              At(record, p.field + 1u), At(record, p.field + 2u), kind, name, pin.labelId);
    }
    return queued;
}

// For None the list stays as the caller passed it, not even emptied, so a caller must rule that
// case out first, as SetTeilnehmerPinLabels does.
void CTexte::GetTeilnehmerListe(TeilnehmerListe which, FunktionsListe& list, CParaDaten* para) const
{
    switch (which) {
    case TeilnehmerListe::Demands: GetAnforderungsListe(list, para); break;
    case TeilnehmerListe::Solar: GetSolarListe(list, para); break;
    case TeilnehmerListe::Solar2: GetSolarListe2(list, para); break;
    case TeilnehmerListe::HeatingCircuits: GetHzkrListe(list, para); break;
    case TeilnehmerListe::None: break;
    }
}

CString CTexte::GetTeilnehmerText(const FunktionsListe& list, BYTE inUse, BYTE index, BYTE function) const
{
    // The index counts from 0 and inUse is a count: with inUse 2, participants 0 and 1 are looked
    // up and participant 2 shows no participant, whatever its byte still holds.
    if (index >= inUse || function == 0)
        return ui::symbols::kNoParticipant;
    // A function byte that matches no list entry comes back as an empty string and is shown as
    // such. The text for a missing designation is exchanged for the wording that the lists use.
    const CString name = GetListenBezeichnung(list, function);
    return name == ui::kNoDesignation ? CString(ui::kNoDesignationList) : name;
}
