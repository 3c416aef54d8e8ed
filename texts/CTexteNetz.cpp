// CTexte: number texts of the network inputs, outputs and network status.
#include "texts/CTexte.h"

#include "resources/SharedTexts.h"
#include "resources/SymbolTexts.h"
#include "store/NetzEingang.h"

namespace {

// "%s %d" for the long texts, "%s%d" for the short ones.
CString NumberText(const char* format, const char* word, int number)
{
    // The format must take a string and then an int, in this order. The word is a plain char
    // pointer because it passes through a variable argument list.
    CString text;
    text.Format(format, word, number);
    return text;
}

constexpr BYTE kDatenleitung = 1;  // the bus flag of an input received over the data line

}  // namespace

// Chooses the title by how the input is received. Either array may be null; a number of that sort
// then counts as an input not in use, just like one whose node is 0.
CString CTexte::GetNetzVariableText(BYTE n, const NetzEingang digital[layout::kNetzNummern],
                                    const NetzEingang analog[layout::kNetzNummern]) const
{
    const NetzEingang* input = nullptr;
    if (IsDigitalNetworkNumber(n) && digital)
        input = &digital[NetworkListIndex(n)];
    else if (IsAnalogNetworkNumber(n) && analog)
        input = &analog[NetworkListIndex(n)];
    if (!input || input->node == 0)
        return ui::kNetworkInputTitle;
    return input->transport == kDatenleitung ? ui::kNetworkInputTitleDL : ui::kNetworkInputTitleCAN;
}

// Digital numbers are shown as they are, while analog ones are counted afresh from 1: the analog
// number at list index 0 is shown as 1.
CString CTexte::GetNetzNrLangText(BYTE n) const
{
    if (IsDigitalNetworkNumber(n))
        return NumberText("%s %d", ui::kNetworkDigitalLong, n);
    if (IsAnalogNetworkNumber(n))
        return NumberText("%s %d", ui::kNetworkAnalogLong, NetworkListIndex(n) + 1);
    return ui::kNotUsed;
}

CString CTexte::GetNetzStatusText(BYTE n) const
{
    return n == kAllNetworkInputs ? CString(ui::kAllSensors) : GetNetzNrLangText(n);
}

// The short form counts in the same way as GetNetzNrLangText. Both must change together, or one
// variable would carry two different numbers.
CString CTexte::GetNetzNrText(BYTE n) const
{
    if (IsDigitalNetworkNumber(n))
        return NumberText("%s%d", ui::kNetworkDigital, n);
    if (IsAnalogNetworkNumber(n))
        return NumberText("%s%d", ui::kNetworkAnalog, NetworkListIndex(n) + 1);
    return ui::kNotUsedShort;
}

CString CTexte::GetNetzNrTextAlle(BYTE n) const
{
    return n == kAllNetworkInputs ? CString(ui::kNetworkAllInputs) : GetNetzNrText(n);
}

// Outputs are numbered exactly like inputs, but have no special text for all of them at once.
CString CTexte::GetNetzAusgangNrText(BYTE n) const
{
    return GetNetzNrText(n);
}
