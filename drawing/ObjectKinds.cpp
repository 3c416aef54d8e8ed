// The table of the drawing's object kinds: pins and connection kinds, text roles and the translation-list layouts.
#include "drawing/ObjectKinds.h"

#include "resources/FunctionPins.h"
#include "store/ImageLayout.h"
#include "texttables/StandardDesignations.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace drawing {

namespace {

constexpr const char* kRect = "rectangle";
constexpr const char* kPoly = "polylinie";

// Every function's translation list starts with these five roles, which every function kind keeps.
const std::vector<const char*> kFunktionsRollen = {"TypeTxt", "Type", "BezeichnungTxt", "EingangsvarTxt",
                                                    "AusgangsvarTxt"};

std::vector<const char*> Join(const std::vector<const char*>& a, const std::vector<const char*>& b)
{
    std::vector<const char*> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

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
    std::vector<PinDef> pins;
    for (const ui::PinText& pin : table)
        pins.push_back({pin.pin, ConnectionKind(pin.use)});
    return pins;
}

// In a translate list, Pins(n) stands for the kind's next n pins, in pin order.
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
        if (next == pins.size())
            throw std::logic_error("a translate list with more pins than its kind");
        item = pins[next++].name;
    }
    if (next != pins.size())
        throw std::logic_error("a translate list that leaves out pins of its kind");
    return items;
}

// A function kind: its name is the one the type's code has in the function-type table, its pins the type's.
KindInfo Funktion(texts::FunctionTypeCode code, std::vector<const char*> furtherRoles,
                  std::vector<const char*> translate, int participants = 0)
{
    const texts::FunctionTypeInfo* type = texts::FindFunctionType(code);
    std::vector<PinDef> pins = PinsOf({type->pinTexts, type->pinTextCount});
    std::vector<const char*> items = Join(kFunktionsRollen, WithPinNames(std::move(translate), pins));
    return KindInfo{
        texts::FunctionKindName(code),        KindFamily::Funktion, code, kRect, std::move(pins), participants, {},
        Join(kFunktionsRollen, furtherRoles), std::move(items),     0};
}

std::vector<KindInfo> BuildKinds()
{
    std::vector<KindInfo> k;
    // Plant, message, transfer and network kinds.
    k.push_back({"Eingang", KindFamily::Eingang, 0, kRect, {{"Eingang", kSensor}}, 0, {"Index"}, {"TypeZeichen"},
                 {"#0", "Index", "TypeZeichen"}, 20});
    k.push_back({"Sensorstatus", KindFamily::Sensorstatus, 0, kRect, {{"Sensorstatus", kSensor}}, 0, {"Index"},
                 {"Type", "TypeZeichen"}, {"#0", "Index", "Type", "TypeZeichen"}, 20});
    k.push_back({"Ausgang", KindFamily::Ausgang, 0, kRect, {{"AusgangIn", kOutpIn}, {"AusgangOut", kOutputOut}}, 0,
                 {"Index"}, {"TypeZeichen"}, {"#0", "Index", "TypeZeichen"}, 20});
    k.push_back({"Analog_Ausgang", KindFamily::AnalogAusgang, 0, kRect, {{"AusgangIn", kOutputInRPM}}, 0, {"Index"},
                 {"Type", "TypeZeichen"}, {"#0", "Index", "Type", "TypeZeichen"}, 20});
    k.push_back({"Mischer_Ausgang", KindFamily::MischerAusgang, 0, kRect, {{"AusgangIn", kOutputInMixer}}, 0,
                 {"Index_1", "Index_2"}, {"Type_1", "Type_2", "TypeZeichen_1", "TypeZeichen_2"},
                 {"#0", "Index_1", "Type_1", "TypeZeichen_1", "#1", "Index_2", "Type_2", "TypeZeichen_2"}, 40});
    const std::vector<PinDef> meldungPins = PinsOf(ui::pin_texts::kMeldung);
    k.push_back({"Meldung",
                 KindFamily::Meldung,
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
    k.push_back({"Knotenpunkt", KindFamily::Knotenpunkt, 0, nullptr, {}, 0, {}, {}, {}, 0});
    k.push_back({"Signal_Übernahme", KindFamily::Signal, 0, kPoly, {}, 0, {}, {"Type"}, {"Type"}, 0});
    k.push_back({"Signal_Übergabe", KindFamily::Signal, 0, kPoly, {}, 0, {}, {"Type"}, {"Type"}, 0});
    // The network kinds' one pin is the connector named "NW_Eingang" or "NW_Ausgang", whichever the symbol has;
    // its "Type" text is kept whole as the network type text.
    k.push_back({"Netzwerkeingang", KindFamily::Netzwerk, 0, kPoly, {{"", kNetIn}}, 0, {"Index", "NWK", "NWA"},
                 {"TypeZeichen", "NWK_Txt", "NWA_Txt"},
                 {"#0", "Index", "Type", "TypeZeichen", "NWK_Txt", "NWK", "NWA_Txt", "NWA"}, 120});
    k.push_back({"Netzwerkausgang", KindFamily::Netzwerk, 0, kPoly, {{"", kNetOut}}, 0, {"Index", "NWK", "NWA"},
                 {"TypeZeichen", "NWK_Txt", "NWA_Txt"},
                 {"#0", "Index", "Type", "TypeZeichen", "NWK_Txt", "NWK", "NWA_Txt", "NWA"}, 120});
    k.push_back({"Netzwerkstatus", KindFamily::NetzwerkStatus, 0, kPoly, {{"NW_Status", kNetStatus}}, 0, {"Index"},
                 {"Type", "TypeZeichen"}, {"#0", "Index", "Type", "TypeZeichen"}, 20});
    k.push_back({"Online_Rahmen", KindFamily::OnlineRahmen, 0, nullptr, {}, 0, {}, {}, {}, 0});
    k.push_back({"Online_Platzh_Links", KindFamily::OnlinePlatzhalter, 0, nullptr, {}, 0, {}, {}, {}, 0});
    k.push_back({"Online_Platzh_Rechts", KindFamily::OnlinePlatzhalter, 0, nullptr, {}, 0, {}, {}, {}, 0});

    // The 23 function kinds, by type code.
    k.push_back(Funktion(texts::kTypeHzkrReg, {"HeizkreispumpeAusgType", "MischerAusgType"},
                         Items({Pins(12), {"HeizkreispumpeAusgType"}, Pins(1), {"MischerAusgType"}})));
    k.push_back(Funktion(texts::kTypeAnfHeizung, {"AnforderungAusgType"}, Items({Pins(6), {"AnforderungAusgType"}})));
    k.push_back(Funktion(texts::kTypeAnfWarmwasser, {"AnforderungAusgType", "BrennerleistungAusgType"},
                         Items({Pins(7), {"AnforderungAusgType"}, Pins(1), {"BrennerleistungAusgType"}})));
    k.push_back(Funktion(texts::kTypeLadepumpe, {"LadepumpeAusgType"}, Items({Pins(6), {"LadepumpeAusgType"}})));
    k.push_back(Funktion(texts::kTypeZirkulation, {"Status Zirkulation AusgType"},
                         Items({Pins(7), {"Status Zirkulation AusgType"}})));
    k.push_back(Funktion(texts::kTypeSolarregelung, {"Solarkreis EIN AusgType"},
                         Items({Pins(6), {"Solarkreis EIN AusgType"}})));
    k.push_back(Funktion(
        texts::kTypeSolarvorrang, {"beteiligte Funktionen Txt", "SpülvorgangAusgType"},
        Items({Pins(2), {"beteiligte Funktionen Txt"}, Beteiligte(10), Pins(1), {"SpülvorgangAusgType"}}), 10));
    k.push_back(Funktion(texts::kTypePID_Regelung, {"EreignisregelungTxt", "StellgrösseAusgType"},
                         Items({Pins(5), {"EreignisregelungTxt"}, Pins(5), {"StellgrösseAusgType"}})));
    k.push_back(Funktion(texts::kTypeVergleich, {"ErgebnisAusgType", "Ergebnis invers AusgType"},
                         Items({Pins(4), {"ErgebnisAusgType"}, Pins(1), {"Ergebnis invers AusgType"}})));
    k.push_back(Funktion(texts::kTypeLogikfunc, {"ErgebnisAusgType", "Ergebnis invers AusgType"},
                         Items({Pins(8), {"ErgebnisAusgType"}, Pins(1), {"Ergebnis invers AusgType"}})));
    k.push_back(Funktion(texts::kTypeAnalogfunc, {"ErgebnisAusgType"}, Items({Pins(9), {"ErgebnisAusgType"}})));
    k.push_back(Funktion(texts::kTypeWMZ, {}, Pins(8)));
    k.push_back(Funktion(texts::kTypeWartungsfunc,
                         {"beteiligte Funktionen Txt", "BrenneranforderungAusgType", "BrennerleistungAusgType"},
                         Items({Pins(1),
                                {"beteiligte Funktionen Txt"},
                                Beteiligte(5),
                                Pins(1),
                                {"BrenneranforderungAusgType"},
                                Pins(1),
                                {"BrennerleistungAusgType"}}),
                         5));
    k.push_back(Funktion(texts::kTypeTimer, {"TimerausgangAusgType", "Timerausgang inv AusgType"},
                         Items({Pins(4), {"TimerausgangAusgType"}, Pins(1), {"Timerausgang inv AusgType"}})));
    k.push_back(
        Funktion(texts::kTypeSchaltuhr, {"Status Zeitbed AusgType"}, Items({Pins(4), {"Status Zeitbed AusgType"}})));
    k.push_back(Funktion(
        texts::kTypeStartfunc, {"beteiligte Funktionen Txt", "SpülvorgangAusgType"},
        Items({Pins(3), {"beteiligte Funktionen Txt"}, Beteiligte(10), Pins(1), {"SpülvorgangAusgType"}}), 10));
    k.push_back(Funktion(texts::kTypeZaehler, {}, Pins(9)));
    k.push_back(Funktion(texts::kTypeKuehlfunc, {"StellgrösseAusgType", "Status Kühlung AusgType"},
                         Items({Pins(4), {"StellgrösseAusgType"}, Pins(1), {"Status Kühlung AusgType"}})));
    k.push_back(Funktion(texts::kTypeMischerReg, {"MischerAusgType"}, Items({Pins(5), {"MischerAusgType"}})));
    k.push_back(Funktion(texts::kTypeFuncKontrolle, {"Fehler Wert AusgType", "Fehler Differenz AusgType"},
                         Items({Pins(4), {"Fehler Wert AusgType"}, Pins(1), {"Fehler Differenz AusgType"}})));
    k.push_back(Funktion(texts::kTypeSync, {"Status Sync AusgType"}, Items({Pins(4), {"Status Sync AusgType"}})));
    k.push_back(
        Funktion(texts::kTypeProfilfunc, {"Status Profil AusgType"}, Items({Pins(9), {"Status Profil AusgType"}})));
    k.push_back(Funktion(texts::kTypeKesselkaskade,
                         {"beteiligte Funktionen Txt", "Kessel A Txt", "Kessel B Txt", "Kessel C Txt",
                          "Anf Kessel A AusgType", "Anf Kessel B AusgType", "Anf Kessel C AusgType"},
                         Items({Pins(5),
                                {"beteiligte Funktionen Txt"},
                                Beteiligte(6),
                                Pins(4),
                                {"Kessel A Txt"},
                                Pins(2),
                                {"Anf Kessel A AusgType", "Kessel B Txt"},
                                Pins(2),
                                {"Anf Kessel B AusgType", "Kessel C Txt"},
                                Pins(2),
                                {"Anf Kessel C AusgType"}}),
                         6));
    return k;
}

TranslateItem Resolve(const KindInfo& kind, const char* name)
{
    auto indexIn = [](const std::vector<const char*>& names, const char* wanted) {
        for (size_t i = 0; i < names.size(); ++i)
            if (std::strcmp(names[i], wanted) == 0) return static_cast<int>(i);
        return -1;
    };
    if (name[0] == '#') return {TranslateItem::Number, name[1] - '0'};
    if (kind.HasPinLabels() && kind.PinIndex(name) >= 0) return {TranslateItem::PinLabel, kind.PinIndex(name)};
    const char* designation = kind.family == KindFamily::Meldung ? kMeldungstyp : kBezeichnung;
    if (std::strcmp(name, designation) == 0) return {TranslateItem::Designation, 0};
    if (kind.family == KindFamily::Meldung && std::strcmp(name, kMeldungsursache) == 0) return {TranslateItem::Cause, 0};
    if (kind.family == KindFamily::Netzwerk && std::strcmp(name, "Type") == 0) return {TranslateItem::NetType, 0};
    if (int r = indexIn(kind.roleIds, name); r >= 0) return {TranslateItem::Role, r};
    if (int i = indexIn(kind.indexRoles, name); i >= 0) return {TranslateItem::NumberId, i};
    const size_t prefix = std::strlen(kBeteiligteFunktion);
    if (std::strncmp(name, kBeteiligteFunktion, prefix) == 0) return {TranslateItem::Participant, std::atoi(name + prefix) - 1};
    return {TranslateItem::Role, -1};
}

}  // namespace

const std::vector<KindInfo>& AllKinds()
{
    static const std::vector<KindInfo> kinds = [] {
        std::vector<KindInfo> all = BuildKinds();
        for (KindInfo& kind : all)
            for (const char* name : kind.translate) kind.translateItems.push_back(Resolve(kind, name));
        return all;
    }();
    return kinds;
}

const KindInfo* FindKind(std::string_view name)
{
    for (const KindInfo& kind : AllKinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

const KindInfo* FindFunctionKind(int typeCode)
{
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
    return WritesRecords() && family != KindFamily::Signal;
}

int KindInfo::PinIndex(std::string_view pinName) const
{
    if (family == KindFamily::Netzwerk) return pinName == "NW_Eingang" || pinName == "NW_Ausgang" ? 0 : -1;
    for (size_t i = 0; i < pins.size(); ++i)
        if (pinName == pins[i].name) return static_cast<int>(i);
    return -1;
}

BYTE PinVerbindungsart(const KindInfo& kind, int pinIndex, int number)
{
    if (pinIndex < 0 || pinIndex >= static_cast<int>(kind.pins.size())) return 0;
    if (kind.family == KindFamily::Ausgang && pinIndex == 0)
        return layout::IsDigitalAusgang(static_cast<unsigned>(number)) &&
                layout::IsDrehzahlAusgang(static_cast<unsigned>(number))
            ? kOutputInRPM
            : kOutpIn;
    if (kind.family == KindFamily::AnalogAusgang && pinIndex == 0)
        return number == static_cast<int>(layout::kAnalogAusgaenge[1]) ? kOutputInA16 : kOutputInRPM;
    return kind.pins[static_cast<size_t>(pinIndex)].verbindungsart;
}

}  // namespace drawing
