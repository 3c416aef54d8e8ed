// The drawing reader's pin queries as the reader that knows no drawing answers them, and the completion of every
// function type's decoded record from them by the type's pins in the function-type catalog.
#include "store/DrawingReader.h"

#include "store/AusgangParam.h"
#include "store/FunctionTypes.h"

#include <cstring>

void DrawingReader::GetPinQuelle(int, BYTE, QuellArt&, BYTE&)
{
}

void DrawingReader::GetAusgangFlags(int, BYTE, BYTE flags[16])
{
    std::memset(flags, 0, 16);
}

void DrawingReader::Complete(int objectId, std::span<const PinCompletion> pins, BYTE* fields)
{
    for (const PinCompletion& p : pins) {
        if (p.kind == PinCompletion::Source) {
            // The decoded record holds the kind's byte at p.a; the reader answers in kinds.
            QuellArt kind = static_cast<QuellArt>(fields[p.a]);
            GetPinQuelle(objectId, p.pin, kind, fields[p.b]);
            fields[p.a] = static_cast<BYTE>(kind);
            continue;
        }
        BYTE flags[16] = {};
        GetAusgangFlags(objectId, p.pin, flags);
        switch (p.kind) {
        case PinCompletion::Flags16:
            for (int n = 0; n < 16; ++n)
                fields[p.a + n] = flags[n] == 1 ? 1 : 0;
            break;
        case PinCompletion::Flags6:
            for (int k = 0; k < 6; ++k)
                fields[p.a + k] = flags[layout::kDrehzahlAusgaenge[k] - 1] == 1 ? 1 : 0;
            break;
        case PinCompletion::Mixer:
            fields[p.a] = 0;
            for (BYTE output : kMischerErsteAusgaenge)
                if (flags[output - 1] == 1) {
                    fields[p.a] = output;
                    break;
                }
            break;
        case PinCompletion::Source:
            break;
        }
    }
}

void DrawingReader::CompleteFunction(int typeCode, int objectId, BYTE* fields)
{
    const functypes::FunctionType* type = functypes::FindFunctionType(typeCode);
    if (!type)
        return;
    Complete(objectId, type->pins, fields);
    if (type->pinsApplied)
        type->pinsApplied(fields);
}
