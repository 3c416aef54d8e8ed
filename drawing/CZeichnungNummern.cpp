// The drawing reader's numbers of inputs, outputs, mixer outputs and network objects, and their write-back.
#include "drawing/CZeichnung.h"

#include "store/NetzEingang.h"

namespace {

// Byte offsets inside an object's record, counted from where SeekObjekt leaves the file. A stored
// integer takes 10 bytes, so the text id at 100 directly follows the number at 90.
constexpr int kNummer = 90;
constexpr int kNummerText = 100;
constexpr int kZweiteNummer = 110;
constexpr int kZweiteNummerText = 120;
// Same offset as kZweiteNummer: what stands at 110 depends on the kind of object, a second number
// for a mixer output and the type text for a network object.
constexpr int kNetzTyp = 110;

// A stored number as a byte: a field that holds no number, or one outside 0 to 255, counts as unassigned (0).
BYTE AsNumber(int value) { return value >= 0 && value <= 255 ? static_cast<BYTE>(value) : 0; }

}  // namespace

bool CZeichnung::SeekField(int objektId, int offset)
{
    if (!SeekObjekt(objektId)) return false;
    // Origin 1 moves on from the current position, so SeekObjekt must have placed the file just
    // before. The offset itself is not checked here; readers find out through IsPastEnd.
    m_objekte->Seek(offset, 1);
    return true;
}

// Number and text id are read in one go because they lie next to each other. The caller's
// variables change only on success. A stored 300 still succeeds, with nummer 0.
bool CZeichnung::ReadNumberAndId(int objektId, int offset, BYTE& nummer, int& textId)
{
    if (!SeekField(objektId, offset)) return false;
    int value = m_objekte->ReadInt();
    int id = m_objekte->ReadInt();
    if (m_objekte->IsPastEnd()) return false;
    nummer = AsNumber(value);
    textId = id;
    return true;
}

// The chain stops at the first failure, so WriteBack runs only after the number has been written.
// The text id is not written.
bool CZeichnung::WriteNumber(int objektId, int offset, BYTE nummer)
{
    return SeekField(objektId, offset) && m_objekte->WriteInt(nummer) && m_objekte->WriteBack();
}

// The number getters read the same field and none checks the object's kind. GetQuelle relies on
// this and uses this method for outputs and network objects too.
bool CZeichnung::GetEingangNr(int objektId, BYTE& nummer, int& textId)
{
    return ReadNumberAndId(objektId, kNummer, nummer, textId);
}

bool CZeichnung::SetEingangNr(int objektId, BYTE nummer) { return WriteNumber(objektId, kNummer, nummer); }

bool CZeichnung::GetAusgangNr(int objektId, BYTE& nummer, int& textId)
{
    return ReadNumberAndId(objektId, kNummer, nummer, textId);
}

bool CZeichnung::SetAusgangNr(int objektId, BYTE nummer) { return WriteNumber(objektId, kNummer, nummer); }

bool CZeichnung::GetMischerNr(int objektId, BYTE& nummer, int& textId1, int& textId2)
{
    BYTE first = 0;
    int id1 = 0;
    if (!ReadNumberAndId(objektId, kNummer, first, id1)) return false;
    // ReadNumberAndId has read 90 and 100 and stands at 110. Skipping 10 bytes passes over the
    // second number, which is not returned, and reaches its text id at 120.
    m_objekte->Seek(kZweiteNummerText - kZweiteNummer, 1);
    int id2 = m_objekte->ReadInt();
    if (m_objekte->IsPastEnd()) return false;
    nummer = first;
    textId1 = id1;
    textId2 = id2;
    return true;
}

// A mixer output occupies two consecutive numbers: passing 3 stores 3 at offset 90 and 4 at offset
// 110.
bool CZeichnung::SetMischerNr(int objektId, BYTE nummer)
{
    if (!SeekField(objektId, kNummer) || !m_objekte->WriteInt(nummer)) return false;
    // Writing the first number has moved the file to 100, so 10 more bytes lead past the text id
    // to 110.
    m_objekte->Seek(kZweiteNummer - kNummerText, 1);
    if (!m_objekte->WriteInt(static_cast<BYTE>(nummer + 1))) return false;
    // One write-back covers both numbers. If either write fails, the method has returned before
    // reaching it.
    return m_objekte->WriteBack();
}

bool CZeichnung::GetNetzNr(int objektId, BYTE& nummer, int& textId)
{
    return ReadNumberAndId(objektId, kNummer, nummer, textId);
}

bool CZeichnung::GetNetzDaten(int objektId, CString& typText, int& typTextId, BYTE& knoten, int& knotenTextId,
                              BYTE& knotenAusgang, int& knotenAusgangTextId)
{
    // The six fields from here on are read strictly in stored order, so a skipped or swapped read
    // would shift all that follow. Results are handed over only after the end check.
    if (!SeekField(objektId, kNetzTyp)) return false;
    CString text = m_objekte->ReadText50();
    int textId = m_objekte->ReadInt();
    int node = m_objekte->ReadInt();
    int nodeId = m_objekte->ReadInt();
    int output = m_objekte->ReadInt();
    int outputId = m_objekte->ReadInt();
    if (m_objekte->IsPastEnd()) return false;
    typText = text;
    typTextId = textId;
    knoten = AsNumber(node);
    knotenTextId = nodeId;
    knotenAusgang = AsNumber(output);
    knotenAusgangTextId = outputId;
    return true;
}

bool CZeichnung::SetNetzNr(drawing::ObjektArt art, int objektId, BYTE nummer)
{
    using drawing::ObjektArt;
    // The kind is the caller's word and is not compared with the stored object. Any other kind is
    // refused before the file is touched.
    if (art != ObjektArt::Netzwerkeingang && art != ObjektArt::Netzwerkausgang && art != ObjektArt::Netzwerkstatus)
        return false;
    return WriteNumber(objektId, kNummer, nummer);
}

bool CZeichnung::GetNetzStatusNr(int objektId, BYTE& nummer, int& textId)
{
    return ReadNumberAndId(objektId, kNummer, nummer, textId);
}

// Either array may be null when the caller needs only the other. The given arrays are cleared
// first, so old contents do not add to the counts.
bool CZeichnung::CountNetzAusgaenge(BYTE analog[layout::kNetzNummern], BYTE digital[layout::kNetzNummern])
{
    for (int i = 0; i < layout::kNetzNummern; ++i) {
        if (analog) analog[i] = 0;
        if (digital) digital[i] = 0;
    }
    const int count = GetObjektAnzahl();
    for (int n = 1; n <= count; ++n) {
        ObjektInfo info;
        if (!GetObjekt(n, info) || info.kind != drawing::ObjektArt::Netzwerkausgang) continue;
        // By position, so that objects sharing an id are each counted with their own number.
        m_objekte->Seek(kRecordBytes * (n - 1) + kNummer, 0);
        const BYTE nummer = AsNumber(m_objekte->ReadInt());
        // The range is decided before the null check, so a digital number is dropped when digital
        // is null and never reaches the analog list.
        if (IsDigitalNetworkNumber(nummer)) {
            if (digital)
                ++digital[NetworkListIndex(nummer)];
        } else if (IsAnalogNetworkNumber(nummer)) {
            if (analog)
                ++analog[NetworkListIndex(nummer)];
        }
    }
    return true;
}
