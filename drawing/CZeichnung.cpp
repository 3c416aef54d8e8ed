// The drawing reader: construction, objects, pins, id lists, texts and the library-version check.
#include "drawing/CZeichnung.h"

#include "drawing/DrawingServices.h"
#include "drawing/ObjectKinds.h"
#include "drawing/WiringIndex.h"

namespace {

// Text fields take 30 bytes and numbers 10, CR LF included. The header is name, id, version,
// designation and designation id: 30 + 10 + 10 + 30 + 10 = 90. A pin is a name and three numbers:
// 30 + 3 * 10 = 60.
constexpr int kHeaderBytes = 90;
constexpr int kPinBytes = 60;
// Matches a record with no number block and four entries of 60 bytes, pins and participants
// together: 90 + 4 * 60 = 330, then 30 for the cause text.
constexpr int kUrsacheIdOffset = 360;

// A failed load is not reported here; the readers ask IsLoaded before they use the file.
std::unique_ptr<CFeldDatei> Load(const char* name)
{
    CString path;
    path.Format("para/%s", name);
    return std::make_unique<CFeldDatei>(path);
}

// Bytes of the number block before the pins of a kind.
int BlockBytes(const CString& art)
{
    const drawing::KindInfo* kind = drawing::FindKind(art.str());
    return kind ? kind->blockBytes : 0;
}

}  // namespace

CZeichnung::CZeichnung()
    : m_objekte(Load("KS_Objects.tmp")),
      m_funcIds(Load("FuncIDs.tmp")),
      m_meldungIds(Load("MeldungIDs.tmp"))
{
}

// Defined here, not in the header, because unique_ptr needs the complete WiringIndex to delete it
// and the header only declares its name.
CZeichnung::~CZeichnung() = default;

const drawing::WiringIndex& CZeichnung::Wiring()
{
    // The wiring files are read once, into the index, by the first reader that searches partners; their merge files
    // grow with the square of a junction's lines, and most readers never look at them.
    if (!m_wiring) {
        // The loaded files are temporaries that end with this statement, so the index may use the
        // pointers during its construction only.
        m_wiring = std::make_unique<drawing::WiringIndex>(Load("Connect2Fang.tmp").get(),
                                                          Load("Connect2Line.tmp").get(),
                                                          Load("Connect2Node.tmp").get(),
                                                          Load("Connect2SigOver.tmp").get());
    }
    return *m_wiring;
}

int CZeichnung::GetObjektAnzahl()
{
    // The division drops an incomplete record at the end: 2900 bytes count as 2 objects.
    return m_objekte->IsLoaded() ? m_objekte->GetLength() / kRecordBytes : 0;
}

bool CZeichnung::GetObjekt(int n, ObjektInfo& info)
{
    if (!m_objekte->IsLoaded() || n < 1 || n > GetObjektAnzahl()) return false;
    m_objekte->Seek(kRecordBytes * (n - 1), 0);
    return ReadObjektInfo(info);
}

// Reads the 90 header bytes from the current position, which must be the start of a record, and
// leaves the position at the number block; FindPin builds on that. On false, info may be partly
// filled.
bool CZeichnung::ReadObjektInfo(ObjektInfo& info)
{
    info.art = m_objekte->ReadText30();
    info.kind = drawing::ObjektArtOf(info.art.str());
    info.objektId = m_objekte->ReadInt();
    info.bibliotheksVersion = static_cast<BYTE>(m_objekte->ReadInt());
    info.bezeichnung = m_objekte->ReadText30();
    info.bezeichnung.Trim();
    info.bezeichnungId = m_objekte->ReadInt();
    return !m_objekte->IsPastEnd();
}

// The first call collects the ids of all records, later ones search that list without touching the
// file. If an id occurs twice, the first record wins.
int CZeichnung::FindObjekt(int objektId)
{
    if (!m_objekte->IsLoaded()) return 0;
    if (m_objektIds.empty()) {
        const int count = GetObjektAnzahl();
        m_objektIds.reserve(static_cast<size_t>(count));
        for (int n = 0; n < count; ++n) {
            // The id follows the kind name, so the seek goes to the record's start plus one text
            // field.
            m_objekte->Seek(kRecordBytes * n + CFeldDatei::kText30Bytes, 0);
            m_objektIds.push_back(m_objekte->ReadInt());
        }
    }
    for (size_t i = 0; i < m_objektIds.size(); ++i)
        if (m_objektIds[i] == objektId) return static_cast<int>(i) + 1;
    return 0;
}

// Leaves the position at the start of the object's record; callers go on from there with relative
// seeks (second argument 1).
bool CZeichnung::SeekObjekt(int objektId)
{
    int n = FindObjekt(objektId);
    if (n == 0) return false;
    m_objekte->Seek(kRecordBytes * (n - 1), 0);
    return true;
}

int CZeichnung::CheckBibliotheksVersion(const ObjektInfo& info)
{
    const drawing::KindInfo* kind = drawing::FindKind(info.art.str());
    if (!kind || !kind->WritesRecords()) {
        drawing::WriteFinding(protocol::kUnknownLibraryObject, info.art.GetString());
        return 4;
    }
    // Versions are in tenths, so 25 is logged as 2.5. Older and equal versions pass.
    if (info.bibliotheksVersion > drawing::kAktuelleBibliotheksVersion) {
        drawing::WriteFinding(protocol::kLibraryObjectTooNew, info.art.GetString(), info.bezeichnung.GetString(),
                              info.bibliotheksVersion / 10.0, drawing::kAktuelleBibliotheksVersion / 10.0);
        return 4;
    }
    return 0;
}

bool CZeichnung::GetFuncID(int n, int& objektId, int& funktionsTyp, BYTE& funktionsNummer)
{
    if (n < 0 || !m_funcIds->IsLoaded()) return false;
    // A record is three numbers of 10 bytes and must lie wholly in the file: with 90 bytes n = 2
    // passes (60 + 30) and n = 3 does not. The sum is formed in long long because n * 30 could
    // overflow an int; after the test it fits.
    if (static_cast<long long>(n) * 30 + 30 > m_funcIds->GetLength()) return false;
    m_funcIds->Seek(n * 30, 0);
    objektId = m_funcIds->ReadInt();
    funktionsTyp = m_funcIds->ReadInt();
    funktionsNummer = static_cast<BYTE>(m_funcIds->ReadInt());
    return true;
}

bool CZeichnung::GetMeldungID(int n, int& objektId, BYTE& meldungsNummer)
{
    if (n < 0 || !m_meldungIds->IsLoaded()) return false;
    // As in GetFuncID, with two numbers and so 20 bytes per record.
    if (static_cast<long long>(n) * 20 + 20 > m_meldungIds->GetLength()) return false;
    m_meldungIds->Seek(n * 20, 0);
    objektId = m_meldungIds->ReadInt();
    meldungsNummer = static_cast<BYTE>(m_meldungIds->ReadInt());
    return true;
}

BYTE CZeichnung::GetPinAnzahl(const CString& art)
{
    const drawing::KindInfo* kind = drawing::FindKind(art.str());
    return kind && kind->WritesRecords() ? static_cast<BYTE>(kind->pins.size()) : 0;
}

bool CZeichnung::SeekPin(int objektId, int blockBytes, BYTE n)
{
    // The pin must lie inside the object's own record.
    const int offset = kHeaderBytes + blockBytes + kPinBytes * (n - 1);
    // The last 2 bytes of a record are its CR LF. Without a number block, pin 21 ends at 90 + 21 *
    // 60 = 1350 and passes, while pin 22 would end at 1410, beyond 1398.
    if (n < 1 || offset + kPinBytes > kRecordBytes - 2) return false;
    if (!SeekObjekt(objektId)) return false;
    m_objekte->Seek(offset, 1);
    return true;
}

// Assumes that the pins follow the header directly; kinds with a number block need GetPinOfKind.
bool CZeichnung::GetPin(BYTE n, int objektId, PinInfo& pin)
{
    return SeekPin(objektId, 0, n) && ReadPin(pin);
}

bool CZeichnung::GetPinOfKind(const CString& art, BYTE n, int objektId, PinInfo& pin)
{
    return SeekPin(objektId, BlockBytes(art), n) && ReadPin(pin);
}

// Takes the fields in the order in which WriteObjektRecord puts them and ends at the next pin, so
// calls in a row walk through the pins.
bool CZeichnung::ReadPin(PinInfo& pin)
{
    pin.name = m_objekte->ReadText30();
    pin.pinId = m_objekte->ReadInt();
    pin.verbindungsart = static_cast<BYTE>(m_objekte->ReadInt());
    pin.labelId = m_objekte->ReadInt();
    return !m_objekte->IsPastEnd();
}

bool CZeichnung::FindPin(int objektId, int pinId, ObjektInfo& info, PinInfo& pin)
{
    if (!SeekObjekt(objektId)) return false;
    if (!ReadObjektInfo(info)) return false;
    const BYTE count = GetPinAnzahl(info.art);
    if (count == 0) return false;
    // The header has just been read, so skipping the number block leads to pin 1. The loop then
    // needs no further seeks.
    m_objekte->Seek(BlockBytes(info.art), 1);
    for (BYTE n = 1; n <= count; ++n) {
        if (!ReadPin(pin)) return false;
        if (pin.pinId == pinId) return true;
    }
    return false;
}

bool CZeichnung::GetTextId(int objektId, int& textId)
{
    int n = FindObjekt(objektId);
    ObjektInfo info;
    if (n == 0 || !GetObjekt(n, info)) return false;
    textId = info.bezeichnungId;
    return true;
}

// Reads the cause id of a message. The object's kind is not checked, so the caller must pass a
// message's id. textId stays unchanged on failure.
bool CZeichnung::GetTextId2(int objektId, int& textId)
{
    if (!SeekObjekt(objektId)) return false;
    m_objekte->Seek(kUrsacheIdOffset, 1);
    int id = m_objekte->ReadInt();
    if (m_objekte->IsPastEnd()) return false;
    textId = id;
    return true;
}

CString CZeichnung::GetVerbindungsartName(int verbindungsart)
{
    // The position in the table is the connection kind's number, so entries must keep their
    // places; a new one also needs the bound 20 raised here and below.
    static const char* const names[20] = {"",
                                          "Sensor",
                                          "",
                                          "FuncIn_InputOutput",
                                          "FuncIn_InputOutputFuncOut",
                                          "FuncIn_UserInputOutput",
                                          "FuncIn_UserInputOutputFuncOut",
                                          "FuncOutRPM",
                                          "FuncOutSwitch",
                                          "FuncOutSwitchExceptA16",
                                          "FuncOutMixer",
                                          "FuncOutPara",
                                          "OutpIn",
                                          "OutputInRPM",
                                          "OutputInA16",
                                          "OutputInMixer",
                                          "OutputOut",
                                          "NetIn",
                                          "NetOut",
                                          "NetStatus"};
    return verbindungsart >= 0 && verbindungsart < 20 ? CString(names[verbindungsart]) : CString();
}

// The text comes from Services(), not from the exchange files, so it does not depend on what was
// loaded.
CString CZeichnung::GetPinText(const CString& art, const CString& pinName)
{
    return drawing::Services().GetPinText(art, pinName);
}

CString CZeichnung::GetObjektArtText(const CString& art) { return drawing::Services().GetObjektArtText(art); }
