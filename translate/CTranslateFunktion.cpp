// Translation of the function objects: one routine for all function types, which walks the kind's translate list in
// the drawing's kind table and takes the pins' labels from the type's row of the catalog.
#include "translate/CTranslate.h"

#include "drawing/ObjectKinds.h"
#include "resources/SymbolTexts.h"
#include "store/Bezeichnung.h"
#include "store/CParaDaten.h"
#include "store/DrawingCommands.h"
#include "store/FuncEntry.h"
#include "store/FunctionTypes.h"
#include "texts/CTexte.h"
#include "texttables/FunktionsListe.h"
#include "texttables/StandardDesignations.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

namespace T = ui::symbols;

namespace {

// The symbol's text of a role of its own: the mark of the output pin that the role follows ("...AusgType"), or a
// constant text; null for a role that shows nothing.
struct RoleText {
    const char* role;
    const char* text;
};
constexpr RoleText kRoleTexts[] = {
    {"beteiligte Funktionen Txt", T::kParticipantsLabel},
    {"Kessel A Txt", T::kBoilerA},
    {"Kessel B Txt", T::kBoilerB},
    {"Kessel C Txt", T::kBoilerC},
    {"EreignisregelungTxt", T::kEventControl},
};
constexpr char kOutputTypeRole[] = "AusgType";

const char* OutputMark(BYTE verbindungsart)
{
    switch (verbindungsart) {
    case drawing::kFuncOutSwitch:
    case drawing::kFuncOutSwitchExceptA16: return T::kMarkSwitch;
    case drawing::kFuncOutRPM: return T::kMarkSpeed;
    case drawing::kFuncOutMixer: return T::kMarkMixer;
    default: return nullptr;
    }
}

// The text of a role of the symbol's own that follows an output pin with this mark.
const char* SymbolText(std::string_view role, const char* mark)
{
    if (role.ends_with(kOutputTypeRole)) return mark;
    for (const RoleText& text : kRoleTexts)
        if (role == std::string_view(text.role)) return text.text;
    return nullptr;
}

struct FunktionsArt {
    int typeCode;
    const char* title;  // the symbol's title, framed by two blanks on each side
};

// One per function type, from its row: a type without its title does not compile.
#define FUNKTIONS_ART(name, code, kind, head, outputCount) {texts::kType##name, T::kTitle##name},
constexpr FunktionsArt kArten[] = {FUNCTION_TYPE_ROWS(FUNKTIONS_ART)};
#undef FUNKTIONS_ART

const FunktionsArt* FindArt(const CString& kind)
{
    const int code = texts::TypeCodeOfKind(kind.GetString());
    for (const FunktionsArt& art : kArten)
        if (code != 0 && art.typeCode == code) return &art;
    return nullptr;
}

// Byte k of a decoded record; 0 beyond its end.
BYTE ByteAt(const std::vector<BYTE>& record, int k)
{
    return k >= 0 && static_cast<size_t>(k) < record.size() ? record[static_cast<size_t>(k)] : 0;
}

// The names of the participants, one per participant field.
std::vector<CString> TeilnehmerNamen(const functypes::Participants& t, const std::vector<BYTE>& record,
                                     CParaDaten& para, CTexte& texte)
{
    if (t.list == functypes::ParticipantList::None) return {};
    FunktionsListe list;
    texte.GetTeilnehmerListe(t.list, list, &para);
    const int inUse = ByteAt(record, t.countField);
    std::vector<CString> names;
    for (int i = 0; i < t.count; ++i) {
        const BYTE participant = ByteAt(record, t.firstField + i * t.step);  // function number + 1; 0 none
        names.push_back(texte.GetTeilnehmerText(list, static_cast<BYTE>(inUse), static_cast<BYTE>(i), participant));
    }
    return names;
}

}  // namespace

bool CTranslate::IsFunktion(const CString& kind)
{
    return FindArt(kind) != nullptr;
}

void CTranslate::TranslateFunktion(TranslateFile& file, DrawingCommands& channel, CParaDaten& para, CTexte& texte,
                                   const TranslateHeader& header)
{
    const FunktionsArt* art = FindArt(header.kindName);
    if (!art) return;
    const functypes::FunctionType& row = *functypes::FindFunctionType(art->typeCode);
    const int work = CParaDaten::kWorkFile;

    // The record is the object's only when its slot carries the object's id and the kind's type; an id of 0 or
    // below would find a free slot.
    std::vector<BYTE> record;
    if (header.objectId > 0) {
        const BYTE slot = para.FindFuncSlot(work, header.objectId);
        FuncEntry entry;
        if (slot != 0 && para.GetFuncEntry(work, slot, entry) && entry.type == art->typeCode)
            record = functypes::ReadRepairedFuncRecord(para, work, slot, art->typeCode, false);
    }
    const bool hasRecord = !record.empty();
    auto byteAt = [&record](int k) { return ByteAt(record, k); };
    const std::vector<CString> participants =
        hasRecord ? TeilnehmerNamen(row.participants, record, para, texte) : std::vector<CString>();

    // "TypeTxt", "Type", "BezeichnungTxt", "EingangsvarTxt", "AusgangsvarTxt", then the kind's texts in the order
    // of its translate list in the drawing's kind table.
    const drawing::KindInfo* kind = drawing::FindKind(header.kindName.GetString());
    if (!kind) return;
    const size_t count = kind->translate.size();
    std::vector<int> ids;
    if (!ReadNumbers(file, static_cast<int>(count), ids)) return;

    if (hasRecord) {
        const Bezeichnung designation{byteAt(0), byteAt(1), byteAt(2)};
        Queue(channel, header.designationTextId, texte.GetBezeichnungText(work, header.kindName, designation));
    }
    Queue(channel, ids[0], T::kTypeLabel);
    Queue(channel, ids[1], art->title);
    Queue(channel, ids[2], T::kDesignationLabel);
    Queue(channel, ids[3], T::kInputVariablesLabel);
    Queue(channel, ids[4], T::kOutputVariablesLabel);

    const char* mark = nullptr;  // the mark of the last output pin so far
    for (size_t i = 5; i < count; ++i) {
        const drawing::TranslateItem& item = kind->translateItems[i];
        const char* name = kind->translate[i];
        const int id = ids[i];
        switch (item.source) {
        case drawing::TranslateItem::PinLabel: {
            mark = OutputMark(kind->pins[static_cast<size_t>(item.index)].verbindungsart);
            const functypes::PinLabel* input = functypes::FindPinLabel(row, item.index + 1);
            if (!input) {
                Queue(channel, id, texte.GetPinText(header.kindName, name));
                break;
            }
            if (!hasRecord) break;
            CString label = texte.GetPinText(header.kindName, name);
            const int f = input->field;
            AppendSuffix(label, static_cast<QuellArt>(byteAt(f)), functypes::ShowsNoFixedValue(*input, record) ? 1 : 0, byteAt(f + 1),
                         byteAt(f + 2));
            Queue(channel, id, label);
            break;
        }
        case drawing::TranslateItem::Participant:
            if (hasRecord && static_cast<size_t>(item.index) < participants.size())
                Queue(channel, id, participants[static_cast<size_t>(item.index)]);
            break;
        default:
            if (const char* text = SymbolText(name, mark)) Queue(channel, id, text);
            break;
        }
    }
}
