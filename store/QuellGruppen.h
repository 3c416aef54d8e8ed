// The source kinds and, for the plant, the messages and the network, the numbers that are a source of each kind.
// The drawing reader takes a pin's source from them, and the CAN data logging offers them in its source tree.
#pragma once

#include "platform/Types.h"
#include "store/ImageLayout.h"
#include "store/NetzEingang.h"
#include "store/Quelle.h"

// A kind whose sources are numbered 1 to `highest`.
struct QuellGruppe {
    QuellArt kind;
    int highest;
};
inline constexpr QuellGruppe kEingangQuellen{QuellArt::Eingang, layout::kEingaenge};
// The sensor status number of all sensors at once, one past the last input.
inline constexpr BYTE kAlleSensoren = layout::kEingaenge + 1;
// The sensor status of each input, and the status of all sensors.
inline constexpr QuellGruppe kSensorStatusQuellen{QuellArt::SensorStatus, kAlleSensoren};
// Only the outputs with the full record switch; the analog outputs are no source.
inline constexpr QuellGruppe kAusgangQuellen{QuellArt::Ausgang, layout::kDigitalAusgaenge};
inline constexpr QuellGruppe kMeldungQuellen{QuellArt::Meldung, layout::kMeldungSlots};
inline constexpr QuellGruppe kNetzEingangQuellen{QuellArt::NetzEingang, kLastNetworkNumber};
inline constexpr QuellGruppe kNetzStatusQuellen{QuellArt::NetzStatus, kAllNetworkInputs};
