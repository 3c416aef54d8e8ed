// The text service's function count and the memory need of the functions in the controller.
#include "store/ImageLayout.h"
#include "texts/CTexte.h"

#include "store/CEepromFile.h"
#include "store/CParaDaten.h"
#include "store/FuncEntry.h"
#include "store/FunctionTypes.h"
#include "texttables/CFortschritt.h"

#include <vector>

namespace {

// Both values mark an empty slot, and the walks over the slots below stop at the first one.
bool Leer(int type) { return type == 0 || type == 255; }

}  // namespace

// Counts up to the first empty slot, so functions have to lie without gaps: with slots 1 to 3 and
// 5 filled and 4 empty, the result is 3.
BYTE CTexte::GetFunktionsAnzahl(int file) const
{
    CParaDaten para;
    BYTE count = 0;
    for (BYTE slot = 1; slot <= layout::kFuncSlots; ++slot) {
        // A fresh entry for each slot keeps the values of the previous one from being counted
        // again if a read fills nothing in.
        FuncEntry entry;
        para.GetFuncEntry(file, slot, entry);
        if (Leer(entry.type)) break;
        ++count;
    }
    return count;
}

// Both results are set here and not added to what the caller passed. Each function contributes the
// fixed need of its type and, for some types, a share that depends on its record.
void CTexte::GetSpeicherbedarf(int file, int& parameterBytes, int& variableBytes, DrawingReader* drawing,
                               CFortschritt* progress) const
{
    parameterBytes = 0;
    variableBytes = 0;
    CParaDaten para;
    para.UseDrawing(drawing);
    for (BYTE slot = 1; slot <= layout::kFuncSlots; ++slot) {
        FuncEntry entry;
        para.GetFuncEntry(file, slot, entry);
        if (Leer(entry.type)) break;
        // A type that the catalog does not know adds nothing, but the walk goes on to the next
        // slot.
        if (const functypes::FunctionType* type = functypes::FindFunctionType(entry.type)) {
            const functypes::MemoryNeed& need = type->memory;
            variableBytes += need.variableBytes;
            parameterBytes += need.parameterBytes;
            if (need.share != functypes::MemoryShare::None) {
                const std::vector<BYTE> r =
                    functypes::ReadRepairedFuncRecord(para, file, slot, entry.type, drawing != nullptr);
                const BYTE count = r[need.countField];
                const BYTE windows = r[need.windowsField];
                switch (need.share) {
                // With count 2 and windows 3 this adds 2 * (3 * 3 + 1) = 20 parameter bytes to the
                // fixed need.
                case functypes::MemoryShare::Programs: parameterBytes += count * (3 * windows + 1); break;
                case functypes::MemoryShare::PerEntry: parameterBytes += need.factor * count; break;
                // With count 4 and windows 2 this adds 6 variable bytes and 4 + 12 = 16 parameter
                // bytes.
                case functypes::MemoryShare::Cascade:
                    variableBytes += 3 * windows;
                    parameterBytes += count + 6 * windows;
                    break;
                case functypes::MemoryShare::None: break;
                }
            }
        }
        // Progress is measured against all slots, not those in use: slot 11 of 44 reports 25
        // percent, and a walk that meets an empty slot ends below 100.
        if (progress != nullptr)
            progress->SetProzent(static_cast<float>(slot) / static_cast<float>(layout::kFuncSlots) * 100.0f);
    }
}

void CTexte::DefaultLoggingDaten(BYTE* block)
{
    // A new memory image carries the same block; both come from one place.
    CEepromFile::DefaultLogging(block);
}
