// The kind of a drawing object as the program tells kinds apart.
//
// The names of the kinds are those of the kind table (drawing/ObjectKinds.cpp), the only list of them: a name becomes
// a kind where it is read (an object of the exchange files, the command's object kind, a record name of the online
// schema), and code compares kinds, never names.
#pragma once

#include "platform/Types.h"

#include <string_view>

namespace drawing {

enum class ObjektArt : BYTE {
    Unbekannt,  // a name the kind table does not know
    Eingang,
    Sensorstatus,
    Ausgang,
    AnalogAusgang,
    MischerAusgang,
    Meldung,
    Knotenpunkt,
    SignalUebernahme,
    SignalUebergabe,
    Netzwerkeingang,
    Netzwerkausgang,
    Netzwerkstatus,
    OnlineRahmen,
    OnlinePlatzhLinks,
    OnlinePlatzhRechts,
    Funktion,  // any of the function kinds; the function's type code tells them apart
};

// The kind of a name of the kind table; Unbekannt for any other text.
ObjektArt ObjektArtOf(std::string_view name);
// The table's name of a kind; "" for Funktion, whose kinds have a name each, and for Unbekannt.
const char* NameOf(ObjektArt art);

}  // namespace drawing
