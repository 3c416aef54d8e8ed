// How one pin of a drawing object completes a decoded record (fields are offsets in the decoded record): the
// function-type catalog lists them per type, and the drawing reader applies them (DrawingReader::Complete).
#pragma once

#include "platform/Types.h"

struct PinCompletion {
    enum Kind : BYTE {
        Source,   // kind into field a, number into field b (DrawingReader::GetPinQuelle)
        Flags16,  // the 16 output flags into fields a..a+15
        Flags6,   // the flags of outputs 1, 2, 6, 7, 15, 16 into fields a..a+5
        Mixer,    // field a = the first of outputs 3, 8, 10, 12 that the pin drives, else 0
    };
    Kind kind;
    BYTE pin;
    BYTE a;
    BYTE b = 0;
};
