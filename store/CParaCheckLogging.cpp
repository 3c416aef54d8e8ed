// CParaCheck: repair of the CAN data-logging configuration.
#include "store/CParaCheck.h"

#include "store/LoggingListen.h"

void CParaCheck::CheckLogging(LoggingListen& r)
{
    record::RepairRanges(r, record::kLoggingFields);
    // Goes through every set, with no count consulted; mask 0 forbids no listed kind, so only an
    // unlisted one becomes Keine, and CheckQuelle leaves its number alone.
    for (LoggingListen::Datensatz& set : r.sets) {
        for (Quelle& q : set.analog)
            CheckQuelle(&q.kind, 0, QuellArt::Keine);
        for (Quelle& q : set.digital)
            CheckQuelle(&q.kind, 0, QuellArt::Keine);
    }
}
