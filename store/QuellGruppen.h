// The source kinds and, for the plant, the messages and the network, the numbers that are a source of each kind.
// The drawing reader takes a pin's source from them, and the CAN data logging offers them in its source tree.
#pragma once

#include "platform/Types.h"
#include "store/ImageLayout.h"
#include "store/NetzEingang.h"

// The kind byte of a Quelle. A function's output variables are kind kQuelleErsteFunktion + its number.
enum QuellArt : BYTE {
    kQuelleEingang = 1,
    kQuelleAusgang = 2,
    kQuelleErsteFunktion = 3,
    kQuelleNetzStatus = 96,
    kQuelleSensorStatus = 97,
    kQuelleMeldung = 98,
    kQuelleNetzEingang = 99,
};

// A kind whose sources are numbered 1 to `highest`.
struct QuellGruppe {
    BYTE kind;
    int highest;
};
inline constexpr QuellGruppe kEingangQuellen{kQuelleEingang, layout::kEingaenge};
// The sensor status of each input, and one past them the status of all sensors.
inline constexpr QuellGruppe kSensorStatusQuellen{kQuelleSensorStatus, layout::kEingaenge + 1};
// Only the outputs with the full record switch; the analog outputs are no source.
inline constexpr QuellGruppe kAusgangQuellen{kQuelleAusgang, layout::kDigitalAusgaenge};
inline constexpr QuellGruppe kMeldungQuellen{kQuelleMeldung, layout::kMeldungSlots};
inline constexpr QuellGruppe kNetzEingangQuellen{kQuelleNetzEingang, kLastNetworkNumber};
inline constexpr QuellGruppe kNetzStatusQuellen{kQuelleNetzStatus, kAllNetworkInputs};
