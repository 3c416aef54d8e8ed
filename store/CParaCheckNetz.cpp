// CParaCheck: repairs of the network records.
#include "store/CParaCheck.h"

#include "store/NetzEingang.h"
#include "store/NetzwerkParam.h"
#include "store/Sendebedingungen.h"

#include <cstddef>

using record::RepairRanges;

void CParaCheck::CheckNetzKnoten(NetzwerkParam& r)
{
    RepairRanges(r, record::kNetzwerkFields);
}

void CParaCheck::CheckNetzZeiten(Sendebedingungen& r)
{
    // The on-change flag is not repaired.
    RepairRanges(r, record::kSendebedingungenFields);
}

void CParaCheck::CheckNetzTimeouts(BYTE timeouts[8])
{
    RepairRanges(timeouts, record::kNetzTimeoutFields);
}

void CParaCheck::CheckNetzAusgaengeDigital(Quelle sources[layout::kNetzNummern])
{
    for (int i = 0; i < layout::kNetzNummern; ++i)
        CheckQuelle(&sources[i].kind, kForbidNetzEingang, QuellArt::Keine);
}

void CParaCheck::CheckNetzAusgaengeAnalog(Quelle sources[layout::kNetzNummern])
{
    CheckNetzAusgaengeDigital(sources);
}

void CParaCheck::CheckNetzEingaengeDigital(NetzEingang inputs[layout::kNetzNummern])
{
    constexpr const record::FieldInfo& node = *record::RowAt(record::kNetzEingangFields, offsetof(NetzEingang, node));
    for (int i = 0; i < layout::kNetzNummern; ++i) {
        if (inputs[i].node > node.high) {
            inputs[i].node = 0;
            inputs[i].transport = 0;
        }
        // Also for an input not in use (node 0).
        RepairRanges(inputs[i], record::kNetzEingangFields);
    }
}

void CParaCheck::CheckNetzEingaengeAnalog(NetzEingang inputs[layout::kNetzNummern])
{
    CheckNetzEingaengeDigital(inputs);
}
