// The designation code byte of a function.
//
// For a type with k standard names the code is 1 to 10k a standard name with digit, the next 160 one of the 16
// user-defined names with digit, and 10k + 161 or above no designation.
#include "store/Bezeichnung.h"

#include "texttables/StandardDesignations.h"

void Bezeichnung::Decode(const char* kind, BYTE code, Bezeichnung& designation)
{
    const unsigned k = texts::StandardDesignationCount(kind);
    const unsigned c = code;
    designation = Bezeichnung();
    if (c >= 1 && c <= 10 * k) {
        designation.index = static_cast<BYTE>((c - 1) / 10 + 1);
        designation.digit = static_cast<BYTE>((c - 1) % 10);
    } else if (c > 10 * k && c <= 10 * k + 160) {
        designation.group = 1;
        designation.index = static_cast<BYTE>((c - 1) / 10 - k);
        designation.digit = static_cast<BYTE>((c - 1) % 10);
    }
}

BYTE Bezeichnung::Encode(const char* kind, const Bezeichnung& designation)
{
    const unsigned k = texts::StandardDesignationCount(kind);
    const unsigned none = 10 * k + 161;
    const unsigned digit = designation.digit;
    // A designation that has no code of its own (an index outside its list, a digit above 9) is none, so that it
    // can never be read back as another designation.
    if (digit > 9)
        return static_cast<BYTE>(none);
    if (designation.group != 0)
        return static_cast<BYTE>(designation.index <= 15 ? 10 * (k + designation.index) + digit + 1 : none);
    if (designation.index == 0 || designation.index > k)
        return static_cast<BYTE>(none);
    return static_cast<BYTE>(10 * (designation.index - 1u) + digit + 1);
}
