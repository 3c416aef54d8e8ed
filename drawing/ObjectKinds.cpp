// The table of the drawing's object kinds: pins and connection kinds, text roles and the translation-list layouts.
#include "drawing/ObjectKinds.h"

#include "resources/FunctionPins.h"
#include "store/FunctionTypes.h"
#include "store/ImageLayout.h"
#include "texttables/StandardDesignations.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace drawing {

namespace {

// Builds the table of drawing kinds once, on the first lookup, and keeps it unchanged afterwards.
// The plant, message, signal, network and online rows are written out by hand; the function rows
// come from expanding the function-type list, which joins each type's pin table to its translate
// list. When the rows stand, every translate entry is resolved from its name to a source and an
// index, so readers of the table need no name comparison for it. The lookups by name, kind or type
// code return pointers into this one table, which stay valid because it is never changed or
// rebuilt.
constexpr const char* kRect = "rectangle";
constexpr const char* kPoly = "polylinie";

// Every function's translation list starts with these five roles, which every function kind keeps.
const std::vector<const char*> kFunktionsRollen = {"TypeTxt", "Type", "BezeichnungTxt", "EingangsvarTxt",
                                                    "AusgangsvarTxt"};

// Takes a copy of the first list and appends the second, so shared lists such as kFunktionsRollen
// stay untouched. Only the pointers are copied; the characters must outlive the table.
std::vector<const char*> Join(const std::vector<const char*>& a, const std::vector<const char*>& b)
{
    std::vector<const char*> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// The count must lie between 0 and 10, the length of the name array, because the end of the range
// is computed from it without a check. A count of 3 gives "beteiligte Funktion 1" to "beteiligte
// Funktion 3".
std::vector<const char*> Beteiligte(int count)
{
    static const char* const names[] = {"beteiligte Funktion 1", "beteiligte Funktion 2", "beteiligte Funktion 3",
                                        "beteiligte Funktion 4", "beteiligte Funktion 5", "beteiligte Funktion 6",
                                        "beteiligte Funktion 7", "beteiligte Funktion 8", "beteiligte Funktion 9",
                                        "beteiligte Funktion 10"};
    return std::vector<const char*>(names, names + count);
}

// The connection kind of a pin of the given use.
BYTE ConnectionKind(ui::PinUse use)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a pin use is added. Such a value would otherwise reach the throw below and stop the
    // building of the table.
    switch (use) {
    case ui::PinUse::Input: return kFuncInUserInputOutputFuncOut;
    case ui::PinUse::NeededInput: return kFuncInInputOutputFuncOut;
    case ui::PinUse::Value: return kFuncOutPara;
    case ui::PinUse::Switch: return kFuncOutSwitch;
    case ui::PinUse::Speed: return kFuncOutRPM;
    case ui::PinUse::SwitchBut16: return kFuncOutSwitchExceptA16;
    case ui::PinUse::Mixer: return kFuncOutMixer;
    }
    throw std::logic_error("a pin use without a connection kind");
}

// The pins of a message or a function type, from the pin table.
std::vector<PinDef> PinsOf(std::span<const ui::PinText> table)
{
    // The order of the pin table becomes the pin index used everywhere else. The names remain
    // pointers into that table.
    std::vector<PinDef> pins;
    for (const ui::PinText& pin : table)
        pins.push_back({pin.pin, ConnectionKind(pin.use)});
    return pins;
}

// In the message's translate list, Pins(n) stands for its next n pins, in pin order.
std::vector<const char*> Pins(int count)
{
    return std::vector<const char*>(static_cast<size_t>(count), nullptr);
}

std::vector<const char*> Items(std::initializer_list<std::vector<const char*>> parts)
{
    std::vector<const char*> all;
    for (const std::vector<const char*>& part : parts)
        all = Join(all, part);
    return all;
}

// The translate list with each stand-in of Pins replaced by the next pin's name; it names every pin once.
std::vector<const char*> WithPinNames(std::vector<const char*> items, const std::vector<PinDef>& pins)
{
    size_t next = 0;
    for (const char*& item : items) {
        if (item != nullptr)
            continue;
        // The message has no compile-time check like the function kinds, so a list and pin table
        // of different length are caught here and below, when the table is first built.
        if (next == pins.size())
            throw std::logic_error("a translate list with more pins than its kind");
        item = pins[next++].name;
    }
    if (next != pins.size())
        throw std::logic_error("a translate list that leaves out pins of its kind");
    return items;
}

// One stretch of a function kind's translate list after the five roles every function kind keeps: the kind's next
// pins in pin order, a text role of its own, or its participants' entries (as many as its catalog row names).
struct Stretch {
    // In the lists below a stretch uses one of the three fields and leaves the others at their
    // defaults; Funktion tests each field separately.
    BYTE pins = 0;
    const char* role = nullptr;
    bool participants = false;
};
// Next(12) takes twelve further pins, not the pin with number 12. Which pins these are depends on
// how many the earlier stretches took, so moving a stretch changes the pins it stands for.
constexpr Stretch Next(BYTE pins) { return {pins}; }
constexpr Stretch Role(const char* name) { return {0, name}; }
constexpr Stretch kParticipants{0, nullptr, true};

// The array is taken by reference so that its length is deduced, and the function is constexpr so
// that the assertion below can use it. Roles and participants add nothing: kHzkrReg gives 12 + 0 +
// 1 + 0 = 13.
template <size_t N>
constexpr size_t PinsNamed(const Stretch (&list)[N])
{
    size_t pins = 0;
    for (const Stretch& stretch : list)
        pins += stretch.pins;
    return pins;
}

// The translate list of each function kind after its five common roles, named after the type's row.
namespace translate_lists {
// Its roles follow the five common ones, so "HeizkreispumpeAusgType" has role index 5 and
// "MischerAusgType" index 6. The finished list has 20 entries: 5 common roles, 12 pins, a role,
// the 13th pin and a role.
constexpr Stretch kHzkrReg[] = {Next(12), Role("HeizkreispumpeAusgType"), Next(1), Role("MischerAusgType")};
constexpr Stretch kAnfHeizung[] = {Next(6), Role("AnforderungAusgType")};
constexpr Stretch kAnfWarmwasser[] = {Next(7), Role("AnforderungAusgType"), Next(1), Role("BrennerleistungAusgType")};
constexpr Stretch kLadepumpe[] = {Next(6), Role("LadepumpeAusgType")};
constexpr Stretch kZirkulation[] = {Next(7), Role("Status Zirkulation AusgType")};
constexpr Stretch kSolarregelung[] = {Next(6), Role("Solarkreis EIN AusgType")};
// The participants stand between pins 1 and 2 (counted from 0) and take no pin number, so the
// Next(1) after them is pin 2.
constexpr Stretch kSolarvorrang[] = {Next(2), Role("beteiligte Funktionen Txt"), kParticipants, Next(1),
                                     Role("SpülvorgangAusgType")};
constexpr Stretch kPID_Regelung[] = {Next(5), Role("EreignisregelungTxt"), Next(5), Role("StellgrösseAusgType")};
constexpr Stretch kVergleich[] = {Next(4), Role("ErgebnisAusgType"), Next(1), Role("Ergebnis invers AusgType")};
constexpr Stretch kLogikfunc[] = {Next(8), Role("ErgebnisAusgType"), Next(1), Role("Ergebnis invers AusgType")};
constexpr Stretch kAnalogfunc[] = {Next(9), Role("ErgebnisAusgType")};
constexpr Stretch kWMZ[] = {Next(8)};
constexpr Stretch kWartungsfunc[] = {Next(1), Role("beteiligte Funktionen Txt"), kParticipants, Next(1),
                                     Role("BrenneranforderungAusgType"), Next(1), Role("BrennerleistungAusgType")};
constexpr Stretch kTimer[] = {Next(4), Role("TimerausgangAusgType"), Next(1), Role("Timerausgang inv AusgType")};
constexpr Stretch kSchaltuhr[] = {Next(4), Role("Status Zeitbed AusgType")};
constexpr Stretch kStartfunc[] = {Next(3), Role("beteiligte Funktionen Txt"), kParticipants, Next(1),
                                  Role("SpülvorgangAusgType")};
constexpr Stretch kZaehler[] = {Next(9)};
constexpr Stretch kKuehlfunc[] = {Next(4), Role("StellgrösseAusgType"), Next(1), Role("Status Kühlung AusgType")};
constexpr Stretch kMischerReg[] = {Next(5), Role("MischerAusgType")};
constexpr Stretch kFuncKontrolle[] = {Next(4), Role("Fehler Wert AusgType"), Next(1),
                                      Role("Fehler Differenz AusgType")};
constexpr Stretch kSync[] = {Next(4), Role("Status Sync AusgType")};
constexpr Stretch kProfilfunc[] = {Next(9), Role("Status Profil AusgType")};
// The three boiler blocks have the same shape: a caption role, two pins and an output role. With 5
// + 4 pins before them they take pins 9 and 10, 11 and 12, and 13 and 14, which makes 15 in all.
constexpr Stretch kKesselkaskade[] = {Next(5),
                                      Role("beteiligte Funktionen Txt"),
                                      kParticipants,
                                      Next(4),
                                      Role("Kessel A Txt"),
                                      Next(2),
                                      Role("Anf Kessel A AusgType"),
                                      Role("Kessel B Txt"),
                                      Next(2),
                                      Role("Anf Kessel B AusgType"),
                                      Role("Kessel C Txt"),
                                      Next(2),
                                      Role("Anf Kessel C AusgType")};
}  // namespace translate_lists

// Every list names each pin of its kind's pin table once: a type whose list and pins disagree does not compile.
#define CHECK_TRANSLATE_LIST(name, code, kind, head, outputCount)                                                      \
    static_assert(PinsNamed(translate_lists::k##name) == std::size(ui::pin_texts::k##name),                            \
                  "the translate list of " kind " must name each of its pins once");
// The row's name selects both the list here and the pin table, so a row added to the function
// types without a list of the same name does not compile either.
FUNCTION_TYPE_ROWS(CHECK_TRANSLATE_LIST)
#undef CHECK_TRANSLATE_LIST

// A function kind: its name is the one the type's code has in the function-type table, its pins the type's, its
// participants as many as its catalog row names; its further roles are the roles of its list, in list order.
KindInfo Funktion(texts::FunctionTypeCode code, std::span<const Stretch> list)
{
    // Both lookups are used without a null check, so the code must be one that both function-type
    // tables know. BuildKinds passes only the codes of the shared row list.
    const texts::FunctionTypeInfo* type = texts::FindFunctionType(code);
    const int participants = functypes::FindFunctionType(code)->participants.count;
    std::vector<PinDef> pins = PinsOf({type->pinTexts, type->pinTextCount});
    // Two lists grow from the same five roles: roles numbers the text roles alone, while items is
    // the full translate order including pins and participants.
    std::vector<const char*> roles = kFunktionsRollen;
    std::vector<const char*> items = kFunktionsRollen;
    size_t next = 0;
    for (const Stretch& stretch : list) {
        // The position in pins runs on across stretches. The checked access throws if a list asks
        // for more pins than the type has.
        for (BYTE i = 0; i < stretch.pins; ++i)
            items.push_back(pins.at(next++).name);
        // A role goes into both lists, because Resolve later finds its index by searching the
        // kind's roles. One missing there would resolve to index -1.
        if (stretch.role != nullptr) {
            roles.push_back(stretch.role);
            items.push_back(stretch.role);
        }
        // Participants enter only the translate list. They are no text roles; Resolve recognises
        // them by their prefix and reads the index from their number.
        if (stretch.participants)
            items = Join(items, Beteiligte(participants));
    }
    // Moving the pins is harmless to the items, which hold the name pointers themselves and not
    // references into the vector. The family is not given here; it follows from the kind through
    // FamilyOf.
    return KindInfo{texts::FunctionKindName(code), ObjektArt::Funktion, code, kRect, std::move(pins), participants,
                    {}, std::move(roles), std::move(items), 0};
}

std::vector<KindInfo> BuildKinds()
{
    std::vector<KindInfo> k;
    // Plant, message, transfer and network kinds.
    k.push_back({"Eingang", ObjektArt::Eingang, 0, kRect, {{"Eingang", kSensor}}, 0, {"Index"}, {"TypeZeichen"},
                 {"#0", "Index", "TypeZeichen"}, 20});
    k.push_back({"Sensorstatus", ObjektArt::Sensorstatus, 0, kRect, {{"Sensorstatus", kSensor}}, 0, {"Index"},
                 {"Type", "TypeZeichen"}, {"#0", "Index", "Type", "TypeZeichen"}, 20});
    k.push_back({"Ausgang", ObjektArt::Ausgang, 0, kRect, {{"AusgangIn", kOutpIn}, {"AusgangOut", kOutputOut}}, 0,
                 {"Index"}, {"TypeZeichen"}, {"#0", "Index", "TypeZeichen"}, 20});
    k.push_back({"Analog_Ausgang", ObjektArt::AnalogAusgang, 0, kRect, {{"AusgangIn", kOutputInRPM}}, 0, {"Index"},
                 {"Type", "TypeZeichen"}, {"#0", "Index", "Type", "TypeZeichen"}, 20});
    // The one kind here with two numbers: "#0" and "#1" are the numbers themselves, while
    // "Index_1" and "Index_2" resolve to the ids of the texts showing them. Its number block is 40
    // bytes instead of the 20 of the single outputs.
    k.push_back({"Mischer_Ausgang", ObjektArt::MischerAusgang, 0, kRect, {{"AusgangIn", kOutputInMixer}}, 0,
                 {"Index_1", "Index_2"}, {"Type_1", "Type_2", "TypeZeichen_1", "TypeZeichen_2"},
                 {"#0", "Index_1", "Type_1", "TypeZeichen_1", "#1", "Index_2", "Type_2", "TypeZeichen_2"}, 40});
    // Used twice in the row, as its pins and for the names in its translate list, so the two agree
    // in order.
    const std::vector<PinDef> meldungPins = PinsOf(ui::pin_texts::kMeldung);
    k.push_back({"Meldung",
                 ObjektArt::Meldung,
                 0,
                 kRect,
                 meldungPins,
                 0,
                 {},
                 {"TypeTxt", "Type", "MeldungstypTxt", "MeldungsursacheTxt", "EingangsvarTxt", "AusgangsvarTxt"},
                 WithPinNames(Items({{"TypeTxt", "Type", "MeldungstypTxt", "Meldungstyp", "MeldungsursacheTxt",
                                      "EingangsvarTxt", "AusgangsvarTxt"},
                                     Pins(4)}),
                              meldungPins),
                 0});
    k.push_back({"Knotenpunkt", ObjektArt::Knotenpunkt, 0, nullptr, {}, 0, {}, {}, {}, 0});
    k.push_back({"Signal_Übernahme", ObjektArt::SignalUebernahme, 0, kPoly, {}, 0, {}, {"Type"}, {"Type"}, 0});
    k.push_back({"Signal_Übergabe", ObjektArt::SignalUebergabe, 0, kPoly, {}, 0, {}, {"Type"}, {"Type"}, 0});
    // The network kinds' one pin is the connector named "NW_Eingang" or "NW_Ausgang", whichever the symbol has;
    // its "Type" text is kept whole as the network type text.
    k.push_back({"Netzwerkeingang", ObjektArt::Netzwerkeingang, 0, kPoly, {{"", kNetIn}}, 0, {"Index", "NWK", "NWA"},
                 {"TypeZeichen", "NWK_Txt", "NWA_Txt"},
                 {"#0", "Index", "Type", "TypeZeichen", "NWK_Txt", "NWK", "NWA_Txt", "NWA"}, 120});
    k.push_back({"Netzwerkausgang", ObjektArt::Netzwerkausgang, 0, kPoly, {{"", kNetOut}}, 0, {"Index", "NWK", "NWA"},
                 {"TypeZeichen", "NWK_Txt", "NWA_Txt"},
                 {"#0", "Index", "Type", "TypeZeichen", "NWK_Txt", "NWK", "NWA_Txt", "NWA"}, 120});
    k.push_back({"Netzwerkstatus", ObjektArt::Netzwerkstatus, 0, kPoly, {{"NW_Status", kNetStatus}}, 0, {"Index"},
                 {"Type", "TypeZeichen"}, {"#0", "Index", "Type", "TypeZeichen"}, 20});
    k.push_back({"Online_Rahmen", ObjektArt::OnlineRahmen, 0, nullptr, {}, 0, {}, {}, {}, 0});
    k.push_back({"Online_Platzh_Links", ObjektArt::OnlinePlatzhLinks, 0, nullptr, {}, 0, {}, {}, {}, 0});
    k.push_back({"Online_Platzh_Rechts", ObjektArt::OnlinePlatzhRechts, 0, nullptr, {}, 0, {}, {}, {}, 0});

    // The function kinds, by type code.
#define FUNCTION_KIND(name, code, kind, head, outputCount)                                                             \
    k.push_back(Funktion(texts::kType##name, translate_lists::k##name));
    // Adds one row per function type in the order of the row list. All of them carry the kind
    // Funktion and differ by type code and name.
    FUNCTION_TYPE_ROWS(FUNCTION_KIND)
#undef FUNCTION_KIND
    return k;
}

// Turns a translate name into its source and index. The order of the tests decides which source
// wins when a name fits several, so the special cases stand before the general search of the
// roles.
TranslateItem Resolve(const KindInfo& kind, const char* name)
{
    auto indexIn = [](const std::vector<const char*>& names, const char* wanted) {
        for (size_t i = 0; i < names.size(); ++i)
            if (std::strcmp(names[i], wanted) == 0) return static_cast<int>(i);
        return -1;
    };
    // Only the one character after the sign is read, so "#1" gives number 1; a number of two
    // digits would be cut to its first.
    if (name[0] == '#') return {TranslateItem::Number, name[1] - '0'};
    // Limited to messages and functions, the kinds with pin labels. A pin name wins over a role of
    // the same name, and if two pins shared a name both entries would point to the first.
    if (kind.HasPinLabels() && kind.PinIndex(name) >= 0) return {TranslateItem::PinLabel, kind.PinIndex(name)};
    const char* designation = kind.family == KindFamily::Meldung ? kMeldungstyp : kBezeichnung;
    // The whole name must match, so in the message list "Meldungstyp" is the designation, while
    // "MeldungstypTxt" goes on to the roles and gets index 2.
    if (std::strcmp(name, designation) == 0) return {TranslateItem::Designation, 0};
    if (kind.family == KindFamily::Meldung && std::strcmp(name, kMeldungsursache) == 0) return {TranslateItem::Cause, 0};
    // The network inputs and outputs do not list "Type" among their roles, so without this test it
    // would end at index -1. For "Netzwerkstatus", a family of its own, "Type" is an ordinary role
    // with index 0.
    if (kind.family == KindFamily::Netzwerk && std::strcmp(name, "Type") == 0) return {TranslateItem::NetType, 0};
    if (int r = indexIn(kind.roleIds, name); r >= 0) return {TranslateItem::Role, r};
    if (int i = indexIn(kind.indexRoles, name); i >= 0) return {TranslateItem::NumberId, i};
    const size_t prefix = std::strlen(kBeteiligteFunktion);
    // The prefix ends in a space, so "beteiligte Funktionen Txt" does not match it. The number
    // counts from 1 and the index from 0: "beteiligte Funktion 10" gives 9.
    if (std::strncmp(name, kBeteiligteFunktion, prefix) == 0) return {TranslateItem::Participant, std::atoi(name + prefix) - 1};
    // A name that fits nothing is not an error here; it stays in the list as a role with index -1,
    // so the positions of the later entries do not shift.
    return {TranslateItem::Role, -1};
}

}  // namespace

const std::vector<KindInfo>& AllKinds()
{
    // Initialised by the first caller, with other threads waiting until it is done. If building
    // throws, nothing is kept and the next call builds again.
    static const std::vector<KindInfo> kinds = [] {
        std::vector<KindInfo> all = BuildKinds();
        // Resolved only when the rows are complete, because Resolve searches the kind's own pins,
        // roles and index roles.
        for (KindInfo& kind : all)
            for (const char* name : kind.translate) kind.translateItems.push_back(Resolve(kind, name));
        return all;
    }();
    return kinds;
}

const KindInfo* FindKind(std::string_view name)
{
    // Every drawing object the import reads is looked up here by its kind's name: by hash, not along the table. The
    // first row of a name is the one found.
    static const std::unordered_map<std::string_view, const KindInfo*> byName = [] {
        std::unordered_map<std::string_view, const KindInfo*> rows;
        // The keys are views of the rows' names, not copies, so those names must live as long as
        // the map. An emplace on a name already present changes nothing, which keeps the first
        // row.
        for (const KindInfo& kind : AllKinds()) rows.emplace(kind.name, &kind);
        return rows;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const KindInfo* FindKind(ObjektArt art)
{
    // Many rows share this kind, so returning the first would pass one function type off as all of
    // them; FindFunctionKind tells them apart by code. Unbekannt has no row and ends in the null
    // below.
    if (art == ObjektArt::Funktion) return nullptr;
    for (const KindInfo& kind : AllKinds())
        if (kind.art == art) return &kind;
    return nullptr;
}

ObjektArt ObjektArtOf(std::string_view name)
{
    // For a function kind's name the answer is Funktion, and NameOf does not lead back from there:
    // it returns "" for Funktion.
    const KindInfo* kind = FindKind(name);
    return kind ? kind->art : ObjektArt::Unbekannt;
}

const char* NameOf(ObjektArt art)
{
    const KindInfo* kind = FindKind(art);
    return kind ? kind->name : "";
}

const KindInfo* FindFunctionKind(int typeCode)
{
    // The family test is needed because the other kinds carry type code 0: without it, a search
    // for 0 would return the row "Eingang".
    for (const KindInfo& kind : AllKinds())
        if (kind.family == KindFamily::Funktion && kind.typeCode == typeCode) return &kind;
    return nullptr;
}

bool KindInfo::WritesRecords() const
{
    return family != KindFamily::Knotenpunkt && family != KindFamily::OnlineRahmen &&
           family != KindFamily::OnlinePlatzhalter;
}

bool KindInfo::IsConnectable() const
{
    // The signal kinds have records but no pins, so nothing can be connected to them.
    return WritesRecords() && family != KindFamily::Signal;
}

int KindInfo::PinIndex(std::string_view pinName) const
{
    // Both connector names mean the single pin 0, whichever network kind is asked, so an input
    // also accepts "NW_Ausgang". The row's own pin name is not compared.
    if (family == KindFamily::Netzwerk)
        return pinName == std::string_view("NW_Eingang") || pinName == std::string_view("NW_Ausgang") ? 0 : -1;
    for (size_t i = 0; i < pins.size(); ++i)
        if (pinName == std::string_view(pins[i].name)) return static_cast<int>(i);
    return -1;
}

BYTE PinVerbindungsart(const KindInfo& kind, int pinIndex, int number)
{
    // Takes the -1 of PinIndex directly, so callers may pass its result on unchecked; 0 is no
    // connection kind.
    if (pinIndex < 0 || pinIndex >= static_cast<int>(kind.pins.size())) return 0;
    // Only the input pin depends on the output number, and it needs both properties to count as a
    // speed output. Pin 1, "AusgangOut", falls through to the table's kind.
    if (kind.family == KindFamily::Ausgang && pinIndex == 0)
        return layout::IsDigitalAusgang(static_cast<unsigned>(number)) &&
                layout::IsDrehzahlAusgang(static_cast<unsigned>(number))
            ? kOutputInRPM
            : kOutpIn;
    // The second analogue output alone has its own connection kind; any other number gets the
    // table's kind.
    if (kind.family == KindFamily::AnalogAusgang && pinIndex == 0)
        return number == static_cast<int>(layout::kAnalogAusgaenge[1]) ? kOutputInA16 : kOutputInRPM;
    return kind.pins[static_cast<size_t>(pinIndex)].verbindungsart;
}

}  // namespace drawing
