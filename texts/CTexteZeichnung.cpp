// CTexte: label refresh of the drawing: the walk over its objects, the texts of inputs, outputs, messages and
// network objects, and the labels of digital input pins.
#include "store/ImageLayout.h"
#include "texts/CTexte.h"

#include "drawing/CZeichnung.h"
#include "drawing/StoreDrawingReader.h"
#include "resources/SharedTexts.h"
#include "resources/SymbolTexts.h"
#include "store/AusgangParam.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/DrawingCommands.h"
#include "store/EingangParam.h"
#include "store/MeldungParam.h"
#include "store/NetzEingang.h"
#include "store/NetzwerkParam.h"
#include "store/QuellGruppen.h"

#include <cstring>
#include <vector>

namespace {

using drawing::ObjektArt;

constexpr int kFunktionsEintraege = layout::kFuncSlots;
constexpr int kMeldungsEintraege = layout::kMeldungSlots;
constexpr BYTE kOhneNummer = 255;  // an object the drawing has not numbered yet
constexpr BYTE kEingaenge = layout::kEingaenge;
constexpr BYTE kAusgaenge = layout::kDigitalAusgaenge;  // outputs with a designation; the others are analog
constexpr BYTE kNetzVariablen = kLastNetworkNumber;
constexpr BYTE kAlleNetzEingaengeNr = kAllNetworkInputs;

// A function or message object of the drawing with the number the evaluation gave it.
struct Eintrag {
    int objektId = -1;
    BYTE nummer = kOhneNummer;
};

// The texts every object of a group shares, worked out once per refresh.
struct Tabellen {
    // In the order in which the drawing lists them. These entries only decide whether an object is
    // refreshed; its record is looked up by object id.
    std::vector<Eintrag> funktionen;
    std::vector<Eintrag> meldungen;
    CString eingaenge[kEingaenge];            // input n at n - 1
    CString ausgaenge[kAusgaenge + 1];        // by output number; [0] unused
    bool mischer[kAusgaenge + 1] = {};        // the stored output is a mixer output (before repair)
    NetzTextEintrag netzEingaenge[kNetzVariablen + 1];  // by number; [0] the texts of a network input not in use
    NetzTextEintrag netzAusgaenge[kNetzVariablen + 1];  // by number; [0] unused
};

// The values are the caller's own group masks, so one value serves both for the test against the
// requested groups and as a case label. As kKeine is 0, it fails that test for any request.
enum Gruppe : UINT {
    kKeine = 0,
    kEingang = CTexte::kLabelsEingaenge,
    kAusgang = CTexte::kLabelsAusgaenge,
    kFunktion = CTexte::kLabelsFunktionen,
    kMeldung = CTexte::kLabelsMeldungen,
    kNetzEingang = CTexte::kLabelsNetzEingaenge,
    kNetzAusgang = CTexte::kLabelsNetzAusgaenge,
};

// The one group whose kinds include the object's kind.
UINT GruppeVon(ObjektArt art)
{
    switch (art) {
    case ObjektArt::Eingang:
    case ObjektArt::Sensorstatus:
        return kEingang;
    case ObjektArt::Ausgang:
    case ObjektArt::MischerAusgang:
    case ObjektArt::AnalogAusgang:
        return kAusgang;
    case ObjektArt::Funktion:
        return kFunktion;
    case ObjektArt::Meldung:
        return kMeldung;
    case ObjektArt::Netzwerkeingang:
    case ObjektArt::Netzwerkstatus:
        return kNetzEingang;
    case ObjektArt::Netzwerkausgang:
        return kNetzAusgang;
    default:
        return kKeine;
    }
}

// Queues a text and tells whether it did. An id of 0 or below means that there is no text to
// address, and passing it on would turn a negative id into a large unsigned one.
bool Senden(DrawingCommands& channel, int textId, const CString& text)
{
    if (textId <= 0)
        return false;
    channel.SetText(static_cast<UINT>(textId), text);
    return true;
}

CString Zahl(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// The object's designation text becomes text, when the drawing does not show it already.
bool Ersetzen(DrawingCommands& channel, const ObjektInfo& object, const CString& text)
{
    // False covers two cases: the drawing already shows the text, or the object has no designation
    // text to set.
    return object.bezeichnung != text && Senden(channel, object.bezeichnungId, text);
}

// The first entry carrying the object, or null.
const Eintrag* Finden(const std::vector<Eintrag>& liste, int objektId)
{
    for (const Eintrag& e : liste) {
        if (e.objektId == objektId)
            return &e;
    }
    return nullptr;
}

// Reads both lists from index 0 until the drawing reports no further entry. An entry is added only
// after a successful read, so a half-filled one does not get into the list.
void ListenLesen(CZeichnung& drawing, Tabellen& t)
{
    for (int n = 0; n < kFunktionsEintraege; ++n) {
        Eintrag e;
        int typ = 0;
        if (!drawing.GetFuncID(n, e.objektId, typ, e.nummer))
            break;
        t.funktionen.push_back(e);
    }
    for (int n = 0; n < kMeldungsEintraege; ++n) {
        Eintrag e;
        if (!drawing.GetMeldungID(n, e.objektId, e.nummer))
            break;
        t.meldungen.push_back(e);
    }
}

void AusgaengeLesen(const CTexte& texte, CParaDaten& para, CParaCheck& check, Tabellen& t)
{
    for (BYTE n = 1; n <= kAusgaenge; ++n) {
        AusgangParam record;
        para.GetAusgang(CParaDaten::kWorkFile, n, record);
        // The flag must be taken before the check, which may change the record. AusgangObjekt
        // relies on the type as stored.
        t.mischer[n] = record.type == kAusgangMischer;
        check.CheckAusgang(n, record);
        t.ausgaenge[n] = texte.GetAusgangText(CParaDaten::kWorkFile, record);
    }
}

// The number starts at 0, so an object whose number the drawing does not fill in ends up with the
// text for not used.
bool EingangObjekt(CZeichnung& drawing, DrawingCommands& channel, const ObjektInfo& object, const Tabellen& t)
{
    BYTE n = 0;
    int indexId = 0;
    drawing.GetEingangNr(object.objektId, n, indexId);
    if (n >= 1 && n <= kEingaenge)
        return Ersetzen(channel, object, t.eingaenge[n - 1]);
    // The number for all sensors has a meaning for a sensor status object only; on a plain input
    // object it falls through to not used.
    if (object.kind == ObjektArt::Sensorstatus && n == kAlleSensoren)
        return Ersetzen(channel, object, ui::symbols::kAllSensorsLabel);
    return Ersetzen(channel, object, ui::kNotUsedShort);
}

// Mixer, analog and plain output objects get their number in different ways and accept different
// ranges, so each sort is settled on its own before the next is looked at.
bool AusgangObjekt(CZeichnung& drawing, DrawingCommands& channel, const ObjektInfo& object, const Tabellen& t)
{
    BYTE n = 0;
    int indexId = 0;
    if (object.kind == ObjektArt::MischerAusgang) {
        int secondId = 0;
        drawing.GetMischerNr(object.objektId, n, indexId, secondId);
        // A mixer object must name the first output of a pair, because the pair's text is kept
        // under that number. Anything else, including 0, shows not used.
        if (IsMischerErsterAusgang(n))
            return Ersetzen(channel, object, t.ausgaenge[n]);
        return Ersetzen(channel, object, ui::kNotUsedShort);
    }
    drawing.GetAusgangNr(object.objektId, n, indexId);
    // Analog outputs have no entry in the table, so a valid one shows a single blank.
    if (object.kind == ObjektArt::AnalogAusgang)
        return Ersetzen(channel, object, layout::IsAnalogAusgang(n) ? " " : ui::kNotUsedShort);
    // This range test guards both table accesses below. As n is at least 1 here, n - 1 stays a
    // valid index too.
    if (n < 1 || n > kAusgaenge)
        return Ersetzen(channel, object, ui::kNotUsedShort);
    // An output object on the second output of a mixer pair shows the pair's text.
    if (IsMischerZweiterAusgang(n) && t.mischer[n - 1])
        --n;
    return Ersetzen(channel, object, t.ausgaenge[n]);
}

// A status object shows only a designation, whereas an input object also shows title, node and
// output. Each of these texts is sent on its own and only if it differs, so an object that is up
// to date queues nothing.
bool NetzEingangObjekt(CZeichnung& drawing, DrawingCommands& channel, const ObjektInfo& object, const Tabellen& t)
{
    BYTE n = 0;
    int indexId = 0;
    drawing.GetNetzNr(object.objektId, n, indexId);
    const bool used = n >= 1 && n <= kNetzVariablen;
    if (object.kind == ObjektArt::Netzwerkstatus) {
        if (used)
            return Ersetzen(channel, object, t.netzEingaenge[n].kurzText);
        return Ersetzen(channel, object, n == kAlleNetzEingaengeNr ? ui::kNetworkAllInputs : ui::kNotUsedShort);
    }
    // A number out of range takes entry 0, which carries the title of an input not in use. Its
    // short text is not filled in by GetNetzEingangTexte, which is why the next line chooses that
    // text itself.
    const NetzTextEintrag& e = t.netzEingaenge[used ? n : 0];
    bool queued = Ersetzen(channel, object, used ? e.kurzText : CString(ui::kNotUsedShort));
    CString typ;
    int typId = 0, knotenId = 0, ausgangId = 0;
    BYTE knoten = 0, ausgang = 0;
    if (!drawing.GetNetzDaten(object.objektId, typ, typId, knoten, knotenId, ausgang, ausgangId))
        return queued;
    // The comparison uses the trimmed title, but the title as it stands is sent. Comparing with
    // the untrimmed form would find a difference for any padded title that the drawing returns
    // without its blanks.
    if (typ != e.titelGetrimmt)
        queued |= Senden(channel, typId, e.titel);
    if (knoten != e.knoten)
        queued |= Senden(channel, knotenId, Zahl(e.knoten));
    if (ausgang != e.knotenAusgang)
        queued |= Senden(channel, ausgangId, Zahl(e.knotenAusgang));
    return queued;
}

// Works like NetzEingangObjekt, but the type text is only read and not refreshed, as the output
// table holds no titles.
bool NetzAusgangObjekt(CZeichnung& drawing, DrawingCommands& channel, const ObjektInfo& object, const Tabellen& t)
{
    BYTE n = 0;
    int indexId = 0;
    drawing.GetNetzNr(object.objektId, n, indexId);
    const bool used = n >= 1 && n <= kNetzVariablen;
    bool queued = Ersetzen(channel, object, used ? t.netzAusgaenge[n].kurzText : CString(ui::kNotUsedShort));
    CString typ;
    int typId = 0, knotenId = 0, ausgangId = 0;
    BYTE knoten = 0, ausgang = 0;
    if (!drawing.GetNetzDaten(object.objektId, typ, typId, knoten, knotenId, ausgang, ausgangId))
        return queued;
    // An object without a valid number is set back to node 0 and output 0, so values of an earlier
    // assignment do not stay in the drawing.
    const BYTE sollKnoten = used ? t.netzAusgaenge[n].knoten : 0;
    const BYTE sollAusgang = used ? t.netzAusgaenge[n].knotenAusgang : 0;
    if (knoten != sollKnoten)
        queued |= Senden(channel, knotenId, Zahl(sollKnoten));
    if (ausgang != sollAusgang)
        queued |= Senden(channel, ausgangId, Zahl(sollAusgang));
    return queued;
}

}  // namespace

// Works in two phases: the texts of the requested groups are prepared from the store, then the
// drawing's objects are walked once and compared with them. The result tells whether any command
// was queued. A negative skipId leaves no object out.
bool CTexte::UpdateZeichnung(DrawingCommands& channel, UINT groups, int skipId) const
{
    CZeichnung drawing;
    // Every read of the refresh that completes a record does so from the drawing already loaded here.
    drawing::StoreDrawingReader reader(drawing);
    CParaDaten para;
    // The reader uses the drawing and the store object uses the reader. Declared in this order
    // they are destroyed in reverse, so none outlives what it refers to.
    para.UseDrawing(&reader);
    CParaCheck check;
    Tabellen t;
    ListenLesen(drawing, t);
    // Only the tables of requested groups are filled. The loop below tests the same mask before it
    // handles an object, so no object takes its text from a table left empty.
    if (groups & kEingang)
        GetEingangTexte(para, check, t.eingaenge);
    if (groups & kAusgang)
        AusgaengeLesen(*this, para, check, t);
    if (groups & kNetzEingang)
        GetNetzEingangTexte(para, check, t.netzEingaenge);
    if (groups & kNetzAusgang)
        GetNetzAusgangTexte(para, check, t.netzAusgaenge);

    bool queued = false;
    const int count = drawing.GetObjektAnzahl();
    // Objects are counted from 1. The first one that cannot be read ends the walk, and what was
    // queued until then still counts.
    for (int n = 1; n <= count; ++n) {
        ObjektInfo object;
        if (!drawing.GetObjekt(n, object))
            break;
        if (skipId >= 0 && object.objektId == skipId)
            continue;
        const UINT gruppe = GruppeVon(object.kind);
        if ((groups & gruppe) == 0)
            continue;
        switch (gruppe) {
        case kEingang:
            queued |= EingangObjekt(drawing, channel, object, t);
            break;
        case kAusgang:
            queued |= AusgangObjekt(drawing, channel, object, t);
            break;
        case kFunktion:
        case kMeldung: {
            const Eintrag* e = Finden(gruppe == kFunktion ? t.funktionen : t.meldungen, object.objektId);
            // A function or message that is not in its list, or has no number yet, keeps the texts
            // it has.
            if (!e || e->nummer == kOhneNummer)
                break;
            queued |= gruppe == kFunktion ? UpdateFunktion(channel, para, check, drawing, object)
                                          : UpdateMeldung(channel, para, check, drawing, object);
            break;
        }
        case kNetzEingang:
            queued |= NetzEingangObjekt(drawing, channel, object, t);
            break;
        case kNetzAusgang:
            queued |= NetzAusgangObjekt(drawing, channel, object, t);
            break;
        default:
            break;
        }
    }
    return queued;
}

// Refreshes both texts of a message object and then the labels of its input pins. The kind text is
// sent only when it differs from the one shown.
bool CTexte::UpdateMeldung(DrawingCommands& channel, CParaDaten& para, CParaCheck& check, CZeichnung& drawing,
                           const ObjektInfo& object) const
{
    const BYTE slot = para.FindMeldungSlot(CParaDaten::kWorkFile, object.objektId);
    // Without a slot the object shows an unused message without cause, and its pins are left as they are.
    MeldungParam record;
    if (slot != 0) {
        para.GetMeldung(CParaDaten::kWorkFile, slot, record, false);
        // The repair comes before any use of the record, so texts and pin labels below all come
        // from the corrected values.
        check.CheckMeldung(record, 0);
    }
    bool queued = false;
    int textId = 0;
    if (drawing.GetTextId(object.objektId, textId)) {
        const CString art = GetMeldungsArt(CParaDaten::kWorkFile, record);
        if (object.bezeichnung != art)
            queued |= Senden(channel, textId, art);
    }
    // This second text is queued without a comparison, so a message object that has one makes the
    // result true on every refresh.
    if (drawing.GetTextId2(object.objektId, textId))
        queued |= Senden(channel, textId, GetMeldungBezeichnungText(CParaDaten::kWorkFile, record));
    if (slot == 0)
        return queued;

    // Each entry pairs a pin with the byte offset of its source inside MeldungParam, so one loop
    // serves all inputs of a message. Pins that the drawing lacks are skipped.
    for (const DrawingReader::PinCompletion& input : DrawingReader::MeldungPins()) {
        PinInfo pin;
        if (!drawing.GetPin(input.pin, object.objektId, pin))
            continue;
        DigitalQuelle q;
        // Copying the bytes makes no demand on the alignment of the source inside the record. The
        // offset must leave room for a whole DigitalQuelle before the record's end.
        std::memcpy(&q, reinterpret_cast<const BYTE*>(&record) + input.a, sizeof q);
        // The 0 says that the pin does have a fixed value: without a source, the number is taken
        // as that value, and 0 adds the suffix for off.
        queued |= SetPinLabel(channel, q.kind, 0, q.inverted, q.number, object.art, pin.name, pin.labelId);
    }
    return queued;
}

// Input n goes to texts[n - 1]. The size in the parameter is not enforced by the language, so the
// caller must provide kEingaenge strings.
void CTexte::GetEingangTexte(CParaDaten& para, CParaCheck& check, CString texts[16]) const
{
    for (BYTE n = 1; n <= kEingaenge; ++n) {
        EingangParam record;
        para.GetEingang(CParaDaten::kWorkFile, n, record);
        check.CheckEingang(n, record);
        texts[n - 1] = GetEingangText(CParaDaten::kWorkFile, record);
    }
}

namespace {

// Sets both forms together so that they cannot drift apart: NetzEingangObjekt compares with one
// and sends the other.
void Titel(NetzTextEintrag& e, const CString& titel)
{
    e.titel = titel;
    e.titelGetrimmt = titel;
    e.titelGetrimmt.Trim();
}

}  // namespace

// Both arrays are read and repaired before any text is made, because the titles depend on the node
// and transport found in them.
void CTexte::GetNetzEingangTexte(CParaDaten& para, CParaCheck& check,
                                 NetzTextEintrag entries[kLastNetworkNumber + 1]) const
{
    NetzEingang digital[layout::kNetzNummern] = {};
    NetzEingang analog[layout::kNetzNummern] = {};
    para.GetNetzEingaengeDigital(CParaDaten::kWorkFile, digital);
    para.GetNetzEingaengeAnalog(CParaDaten::kWorkFile, analog);
    check.CheckNetzEingaengeDigital(digital);
    check.CheckNetzEingaengeAnalog(analog);
    // Entry 0 serves objects without a valid number. Only its titles are set here.
    Titel(entries[0], GetNetzVariableText(0, digital, analog));
    for (BYTE n = 1; n <= kNetzVariablen; ++n) {
        NetzTextEintrag& e = entries[n];
        // Any number in the loop that is not digital is taken as analog, so the two ranges must
        // together cover 1 to kNetzVariablen without a gap.
        const NetzEingang& input =
            IsDigitalNetworkNumber(n) ? digital[NetworkListIndex(n)] : analog[NetworkListIndex(n)];
        Titel(e, GetNetzVariableText(n, digital, analog));
        e.kurzText = GetNetzNrText(n);
        e.knoten = input.node;
        // Without a node the stored output number means nothing: node 0 with output 5 is shown as
        // 0 and 0.
        e.knotenAusgang = input.node != 0 ? input.output : 0;
    }
}

// All outputs carry the same node, taken from the one network record, and differ in their number.
// That number counts from 1 within the digital or the analog list, so list index 0 becomes output
// 1.
void CTexte::GetNetzAusgangTexte(CParaDaten& para, CParaCheck& check,
                                 NetzTextEintrag entries[kLastNetworkNumber + 1]) const
{
    NetzwerkParam netz;
    para.GetNetzwerk(CParaDaten::kWorkFile, netz);
    check.CheckNetzKnoten(netz);
    for (BYTE n = 1; n <= kNetzVariablen; ++n) {
        NetzTextEintrag& e = entries[n];
        e.kurzText = GetNetzAusgangNrText(n);
        e.knoten = netz.node;
        e.knotenAusgang = static_cast<BYTE>(NetworkListIndex(n) + 1);
    }
}

// Joins the pin's text and its state suffix and queues the result without comparing it with the
// label shown. The result is therefore true whenever the label has a positive id.
bool CTexte::SetPinLabel(DrawingCommands& channel, QuellArt sourceKind, BYTE noFixedValue, BYTE inverted, BYTE fixedValue,
                         const CString& kind, const CString& pin, int labelId) const
{
    CString label = GetPinText(kind, pin);
    AppendPinSuffix(label, sourceKind, noFixedValue, inverted, fixedValue);
    return Senden(channel, labelId, label);
}

void CTexte::AppendPinSuffix(CString& label, QuellArt sourceKind, BYTE noFixedValue, BYTE inverted, BYTE fixedValue)
{
    // A connected pin is marked only when inverted, and its fixed value is ignored. An unconnected
    // pin is marked off only when it has a fixed value and that value is 0; with value 1, or with
    // noFixedValue set, the label stays as it is.
    if (sourceKind != QuellArt::Keine) {
        if (inverted != 0)
            label += ui::kPinSuffixInverted;
    } else if (fixedValue == 0 && noFixedValue == 0) {
        label += ui::kPinSuffixOff;
    }
}
