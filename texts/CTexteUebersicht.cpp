// CTexte: texts of the controller's function overview, its group headers and the values listed under them.
#include "store/ImageLayout.h"
#include "texts/CTexte.h"

#include "resources/OverviewTexts.h"
#include "resources/SharedTexts.h"
#include "store/AusgangParam.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/EingangParam.h"
#include "store/FuncEntry.h"
#include "store/FuncViewEntry.h"
#include "texttables/StandardDesignations.h"

namespace {

CString Numbered(int parameter)
{
    CString text;
    text.Format("%d: ", parameter);
    return text;
}

// The digit of an unused terminal is left out even when its record still holds one.
void AppendDigit(CString& text, bool used, BYTE digit)
{
    if (used && digit >= 1 && digit <= 9)
        text += static_cast<char>('0' + digit);
}

}  // namespace

// Kind 0 is an empty line, kGruppe a group header, and any other kind a value listed under its
// group. Groups beyond user, inputs and outputs stand for functions, with the group being the
// function number plus 3: group 7 is function number 4.
CString CTexte::GetFuncViewText(int file, const FuncViewEntry& entry) const
{
    if (entry.kind == 0)
        return "";
    CParaDaten para;
    if (entry.kind == FuncViewEntry::kGruppe) {
        switch (entry.group) {
        case FuncViewEntry::kGruppeUser:
            return ui::kOverviewGroupUser;
        case FuncViewEntry::kGruppeEingaenge:
            return ui::kOverviewGroupInputs;
        case FuncViewEntry::kGruppeAusgaenge:
            return ui::kOverviewGroupOutputs;
        default:
            // A function number that no slot carries finds slot 0, which names no function.
            return GetFunktionsName(file, para.FindFuncByNumber(file, static_cast<BYTE>(entry.group - 3)));
        }
    }

    const BYTE p = entry.param;
    CParaCheck check;
    switch (entry.group) {
    case FuncViewEntry::kGruppeUser:
        return p == 1 ? ui::kOverviewDate : p == 2 ? ui::kOverviewTime : ui::kOverviewNoValue;
    case FuncViewEntry::kGruppeEingaenge: {
        CString text = Numbered(p);
        EingangParam input;
        if (!para.GetEingang(file, p, input))
            return text + ui::kNoDesignation;
        // The record is repaired before its text is made, so the text and the digit come from the
        // same corrected values.
        check.CheckEingang(p, input);
        text += GetEingangBezeichnung(file, input);
        AppendDigit(text, input.type != EingangTyp::Unbenutzt, input.digit);
        return text;
    }
    case FuncViewEntry::kGruppeAusgaenge: {
        CString text = Numbered(p);
        // Analog outputs are settled before any record is read, since they show one common text.
        if (layout::IsAnalogAusgang(p))
            return text + ui::kOverviewAnalogOutput;
        AusgangParam output;
        // The second output of a pair has no designation of its own when the output before it is
        // stored as a mixer. If it is not a mixer, the neighbour's record may now be in output,
        // and the read below must replace it.
        if (IsMischerZweiterAusgang(p) && para.GetAusgang(file, static_cast<BYTE>(p - 1), output) &&
            output.type == kAusgangMischer)
            return text + ui::kNoDesignation;
        if (!para.GetAusgang(file, p, output))
            return text + ui::kNoDesignation;
        check.CheckAusgang(p, output);
        text += GetAusgangBezeichnung(file, output);
        AppendDigit(text, output.type != kAusgangUnbenutzt, output.digit);
        return text;
    }
    default: {
        const BYTE slot = para.FindFuncByNumber(file, static_cast<BYTE>(entry.group - 3));
        FuncEntry func;
        // The order of the tests matters: func is looked at only after a slot was found and its
        // entry read. Otherwise the type stays null and the line shows no output variable.
        const texts::FunctionTypeInfo* type =
            slot != 0 && para.GetFuncEntry(file, slot, func) ? texts::FindFunctionType(func.type) : nullptr;
        if (!type)
            return ui::kNoOutputVariable;
        // The parameter counts from 1 and the labels from 0, so parameter 1 takes label 0.
        // Parameter 0 and those above overviewCount show no value.
        return p >= 1 && p <= type->overviewCount ? type->overviewLabels[p - 1] : ui::kOverviewNoValue;
    }
    }
}

CString CTexte::GetFuncViewArtKuerzel(const FuncViewEntry& entry) const
{
    // The position of each kind's letter in "FABCTE".
    int position;
    switch (entry.kind) {
    case FuncViewEntry::kGruppe: position = 0; break;
    case FuncViewEntry::kUserA: position = 1; break;
    case FuncViewEntry::kUserB: position = 2; break;
    case FuncViewEntry::kUserC: position = 3; break;
    case FuncViewEntry::kTechniker: position = 4; break;
    case FuncViewEntry::kExperte: position = 5; break;
    default: return "-";
    }
    // The position is set on every path that gets here, because a kind without a letter has
    // already returned a dash.
    return CString(ui::kOverviewKindLetters[position]);
}
