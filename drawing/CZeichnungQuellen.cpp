// The drawing reader's sources: what a pin's recorded partners stand for, and the outputs a pin drives.
#include "drawing/CZeichnung.h"

#include "drawing/DrawingServices.h"
#include "store/AusgangParam.h"
#include "store/QuellGruppen.h"

#include <vector>

namespace {

using drawing::ObjektArt;

// Ties an object kind to its source group. GetQuelle takes the source kind from the group and
// accepts numbers from 1 up to its highest.
struct Bereich {
    ObjektArt art;
    QuellGruppe quellen;
};

// Plant and network kinds whose objects stand for a numbered source.
constexpr Bereich kBereiche[] = {
    {ObjektArt::Eingang, kEingangQuellen},         {ObjektArt::Sensorstatus, kSensorStatusQuellen},
    {ObjektArt::Ausgang, kAusgangQuellen},         {ObjektArt::Netzwerkeingang, kNetzEingangQuellen},
    {ObjektArt::Netzwerkstatus, kNetzStatusQuellen},
};

}  // namespace

// Each record is an object id, a pin id, a count and then that many pairs of partner ids. The scan
// runs from the start of the file and the first matching record wins. Both arrays must have room
// for maximum entries. The result 0 covers a missing file, a missing record and a record without
// partners alike.
int CZeichnung::ReadConnections(int objektId, int pinId, BYTE maximum, int* objektIds, int* pinIds)
{
    CFeldDatei file("para/Connections.tmp");
    while (file.IsLoaded() && file.GetPosition() < file.GetLength()) {
        const int objekt = file.ReadInt();
        const int pin = file.ReadInt();
        const int count = file.ReadInt();
        // A count that the rest of the file cannot hold ends the scan.
        if (file.IsPastEnd() || count < 0 ||
            static_cast<long long>(count) * 2 * CFeldDatei::kIntBytes > file.GetLength() - file.GetPosition())
            return 0;
        if (objekt == objektId && pin == pinId) {
            // Partners beyond the caller's room are dropped: with 25 recorded and a maximum of 20,
            // the first 20 are returned.
            const int n = count < maximum ? count : maximum;
            for (int i = 0; i < n; ++i) {
                objektIds[i] = file.ReadInt();
                pinIds[i] = file.ReadInt();
            }
            return n;
        }
        // Skips the pairs of a record for another pin, two integers each, to land on the next
        // record's object id. With a count of 3 that is six integers.
        file.Seek(count * 2 * CFeldDatei::kIntBytes, 1);
    }
    return 0;
}

// Returns false only when the object cannot be found or read, and then leaves art and nummer
// alone. True does not mean a source was found: art may be Keine.
bool CZeichnung::GetQuelle(int objektId, int pinId, QuellArt& art, BYTE& nummer)
{
    ObjektInfo info;
    const int n = FindObjekt(objektId);
    if (n == 0 || !GetObjekt(n, info)) return false;

    for (const Bereich& bereich : kBereiche) {
        if (info.kind != bereich.art) continue;
        BYTE value = 0;
        int textId = 0;
        // The number field lies at the same offset for every kind in the table, so GetEingangNr
        // serves them all.
        if (GetEingangNr(objektId, value, textId) && value >= 1 && value <= bereich.quellen.highest) {
            art = bereich.quellen.kind;
            nummer = value;
        } else {
            // Only the kind is set here; nummer keeps the value the caller passed in. The function
            // branch below differs and sets 255.
            art = QuellArt::Keine;
        }
        return true;
    }
    if (info.kind == ObjektArt::Meldung) {
        // A message has no number of its own in this lookup; its slot, counted from 1, serves as
        // the source number.
        const int slot = drawing::Services().FindMeldungSlot(objektId);
        if (slot >= 1 && slot <= kMeldungQuellen.highest) {
            art = kMeldungQuellen.kind;
            nummer = static_cast<BYTE>(slot);
        } else {
            art = QuellArt::Keine;
        }
        return true;
    }
    // A function: the function's number selects the source kind, the pin's output variable the number.
    const int funktionsNummer = drawing::Services().GetFunktionsNummer(objektId);
    ObjektInfo objekt;
    PinInfo pin;
    // An unknown pin gives variable 0, which the range check below turns into Keine. The upper
    // limit of 255 keeps the variable within a byte.
    const int variable = FindPin(objektId, pinId, objekt, pin)
                             ? drawing::Services().GetAusgangVariableNr(objekt.art, pin.name)
                             : 0;
    // Function numbers run from 0 to one less than the slots. A function numbered as many as the slots still gives
    // its kind, one past the last function's and outside the list of kinds: the record's repair turns it into none
    // and keeps the number. A larger number names no kind.
    if (funktionsNummer < 0 || funktionsNummer > static_cast<int>(layout::kFuncSlots) || variable <= 0 ||
        variable > 255) {
        art = QuellArt::Keine;
        nummer = 255;
    } else {
        art = FunktionsQuelle(funktionsNummer);
        nummer = static_cast<BYTE>(variable);
    }
    return true;
}

// Only the first recorded partner decides the source. If the pin does not exist, art and nummer
// stay as they were; if it has no partner, art becomes Keine and nummer stays. The connections
// must have been recorded beforehand, since nothing is searched here.
void CZeichnung::GetPinQuelle(int objektId, BYTE pinNummer, QuellArt& art, BYTE& nummer)
{
    PinInfo pin;
    if (!GetPin(pinNummer, objektId, pin)) return;
    int partnerObjekt = 0, partnerPin = 0;
    if (ReadConnections(objektId, pin.pinId, 1, &partnerObjekt, &partnerPin) == 0) {
        art = QuellArt::Keine;
        return;
    }
    GetQuelle(partnerObjekt, partnerPin, art, nummer);
}

// Works like GetPinQuelle, but finds the pin through the given object kind.
void CZeichnung::GetPinQuelleMitArt(const CString& objektArt, int objektId, BYTE pinNummer, QuellArt& art, BYTE& nummer)
{
    PinInfo pin;
    if (!GetPinOfKind(objektArt, pinNummer, objektId, pin)) return;
    int partnerObjekt = 0, partnerPin = 0;
    if (ReadConnections(objektId, pin.pinId, 1, &partnerObjekt, &partnerPin) == 0) {
        art = QuellArt::Keine;
        return;
    }
    GetQuelle(partnerObjekt, partnerPin, art, nummer);
}

// For a mixer output the result is the first of its two numbers. Objects that are not outputs give
// false and leave nummer alone.
bool CZeichnung::GetAusgangNummer(int objektId, BYTE& nummer)
{
    ObjektInfo info;
    const int n = FindObjekt(objektId);
    if (n == 0 || !GetObjekt(n, info)) return false;
    int textId = 0, textId2 = 0;
    switch (info.kind) {
    case ObjektArt::MischerAusgang: return GetMischerNr(objektId, nummer, textId, textId2);
    case ObjektArt::Ausgang:
    case ObjektArt::AnalogAusgang: return GetAusgangNr(objektId, nummer, textId);
    default: return false;
    }
}

// Output numbers count from 1 and flags from 0, so a partner with output 5 sets flags[4]. The
// flags are cleared first, so a missing pin yields none set. A mixer output marks only its first
// number.
void CZeichnung::GetAusgangFlags(int objektId, BYTE pinNummer, BYTE flags[16])
{
    for (int i = 0; i < 16; ++i) flags[i] = 0;
    PinInfo pin;
    if (!GetPin(pinNummer, objektId, pin)) return;
    int objekte[20], pins[20];
    const int count = ReadConnections(objektId, pin.pinId, 20, objekte, pins);
    for (int i = 0; i < count; ++i) {
        BYTE ausgang = 0;
        if (GetAusgangNummer(objekte[i], ausgang) && ausgang >= 1 && ausgang <= 16) flags[ausgang - 1] = 1;
    }
}

void CZeichnung::GetSechsAusgangFlags(int objektId, BYTE pinNummer, BYTE flags[6])
{
    BYTE alle[16];
    GetAusgangFlags(objektId, pinNummer, alle);
    // The table holds output numbers counted from 1, hence the step down by one.
    for (int i = 0; i < 6; ++i)
        flags[i] = alle[layout::kDrehzahlAusgaenge[i] - 1];
}

BYTE CZeichnung::GetMischerStartAusgang(int objektId, BYTE pinNummer)
{
    BYTE alle[16];
    GetAusgangFlags(objektId, pinNummer, alle);
    // If several mixer starts are connected, the order of the table decides which one is returned;
    // 0 means none.
    for (BYTE start : kMischerErsteAusgaenge)
        if (alle[start - 1]) return start;
    return 0;
}

// Fills one list of network outputs, with number erste in entry 0. Starting at 1, number 3 goes to
// quellen[2]; numbers outside the list are passed over.
void CZeichnung::GetNetzAusgaenge(Quelle quellen[layout::kNetzNummern], int erste)
{
    bool seen[layout::kNetzNummern] = {};
    const int count = GetObjektAnzahl();
    for (int n = 1; n <= count; ++n) {
        ObjektInfo info;
        if (!GetObjekt(n, info) || info.kind != ObjektArt::Netzwerkausgang) continue;
        // The seek is absolute because the source lookup further down moves the same file while
        // reading partner numbers.
        m_objekte->Seek(kRecordBytes * (n - 1) + 90, 0);
        const int nummer = m_objekte->ReadInt();
        if (nummer < erste || nummer >= erste + layout::kNetzNummern) continue;
        Quelle& quelle = quellen[nummer - erste];
        GetPinQuelleMitArt(info.art, info.objektId, 1, quelle.kind, quelle.number);
        // Marked even when no source was found, so such an entry keeps whatever GetPinQuelleMitArt
        // left in it. Only entries without any object are reset below.
        seen[nummer - erste] = true;
    }
    for (int i = 0; i < layout::kNetzNummern; ++i)
        if (!seen[i]) quellen[i] = Quelle();
}

void CZeichnung::GetNetzAusgaengeDigital(Quelle quellen[layout::kNetzNummern]) { GetNetzAusgaenge(quellen, 1); }

void CZeichnung::GetNetzAusgaengeAnalog(Quelle quellen[layout::kNetzNummern])
{
    GetNetzAusgaenge(quellen, kFirstAnalogNetworkNumber);
}
