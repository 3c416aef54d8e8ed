// A variable source reference: which plant input, output, function output variable, message, network input or
// status a record takes a value from. Stored as two bytes, kind then number.
#pragma once

#include "platform/Types.h"
#include "store/ImageLayout.h"

// The kind byte of a source. The records hold it as this type: the codec copies the stored byte into it and back,
// and the drawing reader produces it; a form or the documentation that reads a kind byte as a number turns it into
// one with QuellArtOf and compares kinds, never numbers. A function's output variables are kind ErsteFunktion + the
// function's number (0 to one less than the slots); every other byte value is outside the list (a repair turns it
// into its replacement, the texts show nothing for it).
enum class QuellArt : BYTE {
    Keine = 0,  // a user value, or not connected
    Eingang = 1,
    Ausgang = 2,
    ErsteFunktion = 3,
    LetzteFunktion = ErsteFunktion + layout::kFuncSlots - 1,
    NetzStatus = 96,
    SensorStatus = 97,
    Meldung = 98,
    NetzEingang = 99,
};
static_assert(static_cast<BYTE>(QuellArt::LetzteFunktion) == 46 && static_cast<BYTE>(QuellArt::NetzEingang) == 99);

// The kind a record's kind byte names, where a form or the documentation reads the byte as a number
// (record::ReadField).
constexpr QuellArt QuellArtOf(long code)
{
    return static_cast<QuellArt>(code);
}

constexpr bool IsFunktionsQuelle(QuellArt kind)
{
    return kind >= QuellArt::ErsteFunktion && kind <= QuellArt::LetzteFunktion;
}
// The kind of the output variables of function number n, for 0 <= n <= layout::kFuncSlots; n = kFuncSlots gives the
// kind one past the last function's, which is outside the list.
constexpr QuellArt FunktionsQuelle(int n)
{
    return static_cast<QuellArt>(static_cast<int>(QuellArt::ErsteFunktion) + n);
}
// The function number a function kind names.
constexpr int FunktionsNummer(QuellArt kind)
{
    return static_cast<int>(kind) - static_cast<int>(QuellArt::ErsteFunktion);
}
// Whether a kind is one of the list: none, input, output, a function, network status, sensor status, message,
// network input.
constexpr bool IsListedQuellArt(QuellArt kind)
{
    switch (kind) {
    case QuellArt::Keine:
    case QuellArt::Eingang:
    case QuellArt::Ausgang:
    case QuellArt::NetzStatus:
    case QuellArt::SensorStatus:
    case QuellArt::Meldung:
    case QuellArt::NetzEingang: return true;
    default: return IsFunktionsQuelle(kind);
    }
}
static_assert(IsListedQuellArt(FunktionsQuelle(0)) && IsListedQuellArt(QuellArt::LetzteFunktion) &&
              !IsListedQuellArt(static_cast<QuellArt>(47)) && !IsListedQuellArt(static_cast<QuellArt>(95)) &&
              FunktionsNummer(QuellArt::LetzteFunktion) == layout::kFuncSlots - 1);

struct Quelle {
    QuellArt kind = QuellArt::Keine;
    BYTE number = 0;
};
static_assert(sizeof(Quelle) == 2);

inline bool operator==(const Quelle& a, const Quelle& b) { return a.kind == b.kind && a.number == b.number; }
