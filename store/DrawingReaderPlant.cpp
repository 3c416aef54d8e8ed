// The drawing reader's completion of message records and the sources of the network outputs, as the reader that
// knows no drawing answers them.
#include "store/DrawingReader.h"

#include "resources/FunctionPins.h"
#include "store/MeldungParam.h"
#include "store/PinCompletionFits.h"

#include <cstddef>

namespace {

using Pin = DrawingReader::PinCompletion;

constexpr Pin Digital(BYTE pin, size_t field)
{
    return {Pin::Source, pin, static_cast<BYTE>(field), static_cast<BYTE>(field + offsetof(DigitalQuelle, number))};
}

// Release, activate and cancel: the message object's input pins in the order of its pin table.
constexpr Pin kMeldungPins[] = {
    Digital(1, offsetof(MeldungParam, release)),
    Digital(2, offsetof(MeldungParam, activate)),
    Digital(3, offsetof(MeldungParam, cancel)),
};
static_assert(CompletesPinsOf(kMeldungPins, ui::pin_texts::kMeldung), "the message's pins must fit its pin table");

}  // namespace

std::span<const DrawingReader::PinCompletion> DrawingReader::MeldungPins()
{
    return kMeldungPins;
}

void DrawingReader::GetQuellenMeldung(int objectId, MeldungParam& record)
{
    Complete(objectId, kMeldungPins, reinterpret_cast<BYTE*>(&record));
}

void DrawingReader::GetNetzAusgaengeDigital(Quelle sources[layout::kNetzNummern])
{
    for (int i = 0; i < layout::kNetzNummern; ++i)
        sources[i] = Quelle{};
}

void DrawingReader::GetNetzAusgaengeAnalog(Quelle sources[layout::kNetzNummern])
{
    for (int i = 0; i < layout::kNetzNummern; ++i)
        sources[i] = Quelle{};
}

bool DrawingReader::GetPin(BYTE, int, PinInfo&)
{
    return false;
}
