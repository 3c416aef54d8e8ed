// The parameter store's drawing reader, forwarding to CZeichnung.
#include "drawing/StoreDrawingReader.h"

#include "store/CParaDaten.h"

namespace drawing {

StoreDrawingReader::StoreDrawingReader() = default;

StoreDrawingReader::StoreDrawingReader(CZeichnung& drawing) : m_zeichnung(&drawing)
{
}

CZeichnung& StoreDrawingReader::Zeichnung()
{
    if (!m_zeichnung) {
        // m_loaded owns the drawing and m_zeichnung is what the queries use; with a borrowed
        // drawing m_loaded stays empty.
        m_loaded = std::make_unique<CZeichnung>();
        m_zeichnung = m_loaded.get();
    }
    return *m_zeichnung;
}

// Matches ids by their five lowest digits: a stored 12345 finds the drawing's 112345, and that
// full id is returned. The map is built once and kept for the reader's life.
int StoreDrawingReader::DrawingId(int objectId)
{
    // Such an id names no object, so it goes back unchanged without loading the drawing.
    if (objectId <= 0)
        return objectId;
    if (m_drawingIds.empty()) {
        int id = 0;
        int type = 0;
        BYTE number = 0;
        // The first object in drawing order wins, as a duplicate's second object never owns a slot.
        for (int i = 0; Zeichnung().GetFuncID(i, id, type, number); ++i)
            m_drawingIds.emplace(CParaDaten::IdDigits(id), id);
        // Functions were entered first and emplace keeps an existing key, so a function wins over
        // a message with the same digits.
        for (int i = 0; Zeichnung().GetMeldungID(i, id, number); ++i)
            m_drawingIds.emplace(CParaDaten::IdDigits(id), id);
        m_drawingIds.emplace(0, 0);  // filled, even for a drawing without functions
    }
    auto found = m_drawingIds.find(CParaDaten::IdDigits(objectId));
    // Key 0 is the filled marker, not a match: 200000 has the digits 0 and must come back as
    // 200000, not as 0.
    return found != m_drawingIds.end() && found->first != 0 ? found->second : objectId;
}

void StoreDrawingReader::GetPinQuelle(int objectId, BYTE pin, QuellArt& kind, BYTE& number)
{
    Zeichnung().GetPinQuelle(DrawingId(objectId), pin, kind, number);
}

void StoreDrawingReader::GetAusgangFlags(int objectId, BYTE pin, BYTE flags[16])
{
    Zeichnung().GetAusgangFlags(DrawingId(objectId), pin, flags);
}

void StoreDrawingReader::GetNetzAusgaengeDigital(Quelle sources[layout::kNetzNummern])
{
    // These outputs belong to no single object, so there is no id to translate.
    Zeichnung().GetNetzAusgaengeDigital(sources);
}

void StoreDrawingReader::GetNetzAusgaengeAnalog(Quelle sources[layout::kNetzNummern])
{
    Zeichnung().GetNetzAusgaengeAnalog(sources);
}

bool StoreDrawingReader::GetPin(BYTE n, int objectId, DrawingReader::PinInfo& pin)
{
    ::PinInfo read;
    // Both ids are handed in with the caller's values, so one that the drawing does not set comes
    // back as it was.
    read.pinId = pin.pinId;
    read.labelId = pin.labelId;
    // On failure the caller's pin is left untouched.
    if (!Zeichnung().GetPin(n, DrawingId(objectId), read))
        return false;
    pin.name = read.name;
    pin.pinId = read.pinId;
    pin.kind = read.verbindungsart;
    pin.labelId = read.labelId;
    return true;
}

}  // namespace drawing
