// The connection check of the drawing reader: every pin of an object against the rules of its connection kind, and
// the partners that count as its connections recorded in "Connections.tmp".
#include "drawing/CZeichnung.h"

#include "drawing/DrawingServices.h"
#include "platform/CLocale.h"
#include "resources/EvaluationTexts.h"
#include "store/AusgangParam.h"
#include "store/ImageLayout.h"
#include "store/NetzEingang.h"
#include "store/QuellGruppen.h"

#include <cstring>
#include <vector>

namespace {

// Abbreviated counts of the kept partners by connection kind.
struct Zaehler {
    // Points to the caller's 20 counts, indexed by connection kind, and does not own them; the
    // array must outlive this view.
    const int* c;
    int S() const { return c[1]; }
    int O(int k) const { return c[k]; }
    int OO() const { return c[16]; }
    int NI() const { return c[17]; }
    int NS() const { return c[19]; }
    int FO() const { return c[7] + c[8] + c[9] + c[10] + c[11]; }
};

using drawing::ObjektArt;

// The check still judges the pins of these objects, but writes no connection records for them.
bool IstAusgangsObjekt(ObjektArt art)
{
    return art == ObjektArt::Ausgang || art == ObjektArt::AnalogAusgang || art == ObjektArt::MischerAusgang;
}

// Whether a partner pin counts for the check, by the kind of its object.
bool ZaehltAlsPartner(CZeichnung& zeichnung, const ObjektInfo& objekt, const PinInfo& pin)
{
    // Starts at 0 so that a failed read counts as unassigned; the range checks beginning at 1 then
    // reject the partner.
    BYTE nummer = 0;
    int textId = 0;
    switch (objekt.kind) {
    case ObjektArt::Eingang:
        zeichnung.GetEingangNr(objekt.objektId, nummer, textId);
        return layout::IsEingang(nummer);
    case ObjektArt::Sensorstatus:
        zeichnung.GetEingangNr(objekt.objektId, nummer, textId);
        return nummer >= 1 && nummer <= kAlleSensoren;
    case ObjektArt::Ausgang:
        zeichnung.GetAusgangNummer(objekt.objektId, nummer);
        return layout::IsDigitalAusgang(nummer);
    case ObjektArt::AnalogAusgang:
        zeichnung.GetAusgangNummer(objekt.objektId, nummer);
        return layout::IsAnalogAusgang(nummer);
    case ObjektArt::MischerAusgang:
        zeichnung.GetAusgangNummer(objekt.objektId, nummer);
        // GetAusgangNummer gives a mixer output's first number, so that is the one tested.
        return IsMischerErsterAusgang(nummer);
    case ObjektArt::Netzwerkeingang:
        zeichnung.GetNetzNr(objekt.objektId, nummer, textId);
        return nummer >= 1 && nummer <= kLastNetworkNumber;
    case ObjektArt::Netzwerkstatus:
        zeichnung.GetNetzStatusNr(objekt.objektId, nummer, textId);
        return nummer >= 1 && nummer <= kAllNetworkInputs;
    case ObjektArt::Netzwerkausgang: return false;
    default:
        // Inputs of other functions and messages belong to the same net and are no source.
        return pin.verbindungsart < 3 || pin.verbindungsart > 6;
    }
}

// Judges the counts against the pin's own kind. A pin of kind 3 with one partner of kind 1 passes;
// a second one, or one of kind 16, makes the sum 2 and fails. Kind 5 differs in also accepting a
// single partner of kind 17 or 19. Kinds without a case never fail.
bool IstFehlerhaft(int eigeneArt, const Zaehler& z)
{
    switch (eigeneArt) {
    case 3: return z.NI() + z.NS() + z.FO() > 0 || z.S() + z.OO() > 1;
    case 4:
    case 6: return z.S() + z.OO() + z.NI() + z.NS() + z.FO() > 1;
    case 5: return z.FO() > 0 || z.S() + z.OO() + z.NI() + z.NS() > 1;
    case 7: return z.S() + z.NI() + z.NS() + z.FO() + z.O(12) + z.O(15) + z.OO() > 0;
    case 8: return z.S() + z.NI() + z.NS() + z.FO() + z.O(15) + z.OO() > 0;
    case 9: return z.S() + z.NI() + z.NS() + z.FO() + z.O(14) + z.O(15) + z.OO() > 0;
    // Kind 15 is the only one of the counted groups allowed here, and at most once.
    case 10: return z.S() + z.NI() + z.NS() + z.FO() + z.O(12) + z.O(13) + z.O(14) + z.OO() > 0 || z.O(15) > 1;
    case 11: return z.S() + z.NI() + z.NS() + z.FO() + z.O(12) + z.O(13) + z.O(14) + z.O(15) + z.OO() > 0;
    case 12:
    case 13:
    case 14:
    case 15: return z.S() + z.OO() + z.NI() + z.NS() > 0;
    case 18: return z.NI() > 0 || z.S() + z.NS() + z.OO() + z.FO() > 1;
    default: return false;
    }
}

// The partner kinds a pin's record names, by the pin's own connection kind.
bool WirdAufgezeichnet(int eigeneArt, int partnerArt, bool fehlerhaft)
{
    auto in = [partnerArt](std::initializer_list<int> arten) {
        for (int a : arten)
            if (a == partnerArt) return true;
        return false;
    };
    // Kinds without a case, such as 12 to 15, name no partners, so their record is written with a
    // count of 0.
    switch (eigeneArt) {
    case 3:
    case 5: return in({1, 16});
    case 4:
    case 6: return in({1, 17, 19, 7, 8, 9, 10, 11, 16});
    case 7: return in({13, 14});
    case 8: return in({12, 13, 14});
    case 9: return in({12, 13});
    case 10: return in({15});
    // For kind 11 a partner of kind 13 or 14 is itself a violation, so these are recorded only
    // together with a finding.
    case 11: return fehlerhaft && in({13, 14});
    case 18: return in({1, 19, 7, 8, 9, 10, 11, 16});
    default: return false;
    }
}

// Eight characters plus CR and LF make a field of 10 bytes. ReadConnections skips records by a
// fixed integer size, so the width must match on both sides. Without a file nothing is written.
void SchreibeInt(std::FILE* file, int value)
{
    if (file != nullptr) std::fprintf(file, "%8d\r\n", value);
}

// The kind kept here is the connection kind of the partner's pin, not the kind of its object.
struct Partner {
    int objektId;
    int pinId;
    int art;
};

}  // namespace

CString CZeichnung::GetVerbindungsDetails(const int counts[20])
{
    // Sets the order in which kinds appear in the message. Counts of kinds not listed, such as 3
    // to 6, are left out of the text.
    static constexpr int kReihenfolge[] = {1, 12, 13, 14, 15, 16, 17, 19, 8, 9, 7, 10, 11};
    std::string text;
    for (int art : kReihenfolge) {
        if (counts[art] == 0) continue;
        // The separator goes before every part but the first, so two of kind 1 and one of kind 13
        // give "2 ..., 1 ..." with their names.
        if (!text.empty()) text += ", ";
        text += platform::FormatC("%d %s", counts[art], GetVerbindungsartName(art).GetString());
    }
    if (text.empty()) text = ui::kEvalNoConnection;
    return CString(text);
}

// Checks the pins in order and stops with false at the first violation; records of the pins before
// it are already written by then. For each pin, FindPartner supplies the whole net,
// ZaehltAlsPartner sorts out what does not count, and the rest is counted, judged and recorded.
bool CZeichnung::CheckVerbindungen(const CString& art, int objektId, std::FILE* connections, bool abbruchHinweis)
{
    ObjektInfo objekt;
    const int index = FindObjekt(objektId);
    if (index == 0 || !GetObjekt(index, objekt)) return true;  // nothing of the object to check
    const BYTE pinAnzahl = GetPinAnzahl(art);
    const bool schreiben = !IstAusgangsObjekt(drawing::ObjektArtOf(art.str()));
    const CString artText = GetObjektArtText(art);

    for (BYTE n = 1; n <= pinAnzahl; ++n) {
        PinInfo pin;
        // Pins are numbered without gaps as far as this loop is concerned: the first one missing
        // ends the check, which still counts as passed.
        if (!GetPinOfKind(art, n, objektId, pin)) break;

        CVerbindungsListe liste;
        FindPartner(objektId, pin.pinId, liste);
        std::vector<Partner> behalten;
        for (int i = 0; i < liste.GetCount(); ++i) {
            const VerbindungsPaar* paar = liste.GetAt(i);
            ObjektInfo partnerObjekt;
            PinInfo partnerPin;
            // A partner whose object or pin cannot be looked up is ignored, as if it were not
            // connected.
            if (paar == nullptr || !FindPin(paar->objektId, paar->pinId, partnerObjekt, partnerPin)) continue;
            if (ZaehltAlsPartner(*this, partnerObjekt, partnerPin))
                behalten.push_back({paar->objektId, paar->pinId, partnerPin.verbindungsart});
        }

        const CString pinText = GetPinText(art, pin.name);
        if (behalten.empty()) {
            bool fehler = false;
            // Only kinds 3 and 4 must be connected; a pin of another kind may stay open.
            if (pin.verbindungsart == 3 || pin.verbindungsart == 4) {
                drawing::WriteFinding(protocol::kMissingLink, artText.GetString(), objekt.bezeichnung.GetString(),
                                      pinText.GetString());
                if (abbruchHinweis) drawing::WriteFinding(protocol::kAborted);
                fehler = true;
            }
            // The empty record is written before a missing link ends the check, so the failing pin
            // has its entry too.
            if (schreiben) {
                SchreibeInt(connections, objektId);
                SchreibeInt(connections, pin.pinId);
                SchreibeInt(connections, 0);
            }
            if (fehler) return false;
            continue;
        }

        int counts[20] = {};
        for (const Partner& p : behalten)
            if (p.art >= 0 && p.art < 20 && p.art != 2 && p.art != 18) ++counts[p.art];
        const Zaehler z {counts};
        const bool fehlerhaft = IstFehlerhaft(pin.verbindungsart, z);
        if (fehlerhaft) {
            // Kinds 12 to 15 share one rule and are all reported under the name of kind 12.
            const int nameArt = pin.verbindungsart >= 12 && pin.verbindungsart <= 15 ? 12 : pin.verbindungsart;
            drawing::WriteFinding(protocol::kWrongLink, artText.GetString(), objekt.bezeichnung.GetString(),
                                  pinText.GetString(), GetVerbindungsartName(nameArt).GetString());
            drawing::WriteFinding(protocol::kLinkDetails, GetVerbindungsDetails(counts).GetString());
            if (abbruchHinweis) drawing::WriteFinding(protocol::kAborted);
        }
        if (schreiben) {
            // Collected first because the count stands before the pairs in the record. The
            // pointers refer into behalten, which must not change until the pairs are written.
            std::vector<const Partner*> paare;
            for (const Partner& p : behalten)
                if (WirdAufgezeichnet(pin.verbindungsart, p.art, fehlerhaft)) paare.push_back(&p);
            SchreibeInt(connections, objektId);
            SchreibeInt(connections, pin.pinId);
            SchreibeInt(connections, static_cast<int>(paare.size()));
            // The order found by FindPartner is kept. It matters, because GetPinQuelle reads only
            // the first pair.
            for (const Partner* p : paare) {
                SchreibeInt(connections, p->objektId);
                SchreibeInt(connections, p->pinId);
            }
        }
        // Leaves only after the record is written, so a wrongly connected pin is recorded as well.
        if (fehlerhaft) return false;
    }
    return true;
}
