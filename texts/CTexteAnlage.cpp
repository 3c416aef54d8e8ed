// CTexte: designations of the plant's inputs and outputs and of messages, from their decoded records.
#include "texts/CTexte.h"

#include "resources/SharedTexts.h"
#include "store/AusgangParam.h"
#include "store/CParaDaten.h"
#include "store/EingangParam.h"
#include "store/ImageLayout.h"
#include "store/MeldungParam.h"
#include "texttables/BezeichnungsTexte.h"

#include <cstddef>

namespace {

using namespace texts;

// Item index (1-based) of a list with its head entry in g_BezeichnungsTexte; the head for 0 or beyond the list.
template <std::size_t N>
CString ListItem(int head, const char* const (&items)[N], int index)
{
    // The list length is cast to int so that the comparison stays signed: a negative index also
    // ends at the head instead of reading before the array. In a list of 5, index 5 gives items[4]
    // and index 6 the head.
    return index >= 1 && index <= static_cast<int>(N) ? items[index - 1] : g_BezeichnungsTexte[head];
}

// User-defined designation 1 to 16, taken straight from the record; "------------" for any other index.
CString UserItem(int file, int index)
{
    // The range is checked on the int, before the cast to BYTE below: 257 would otherwise wrap to
    // 1 and deliver the first user designation.
    if (index < 1 || index > static_cast<int>(layout::kUserBezeichnungen))
        return ui::kNoDesignation;
    CParaDaten para;
    return para.GetUserBezeichnung(file, static_cast<BYTE>(index));
}

void AppendDigit(CString& text, int digit)
{
    // Just one character is added, without a blank before it. 0 leaves the text as it is, and 10
    // would give ':' without the upper bound.
    if (digit >= 1 && digit <= 9)
        text += static_cast<char>('0' + digit);
}

// The temperature lists by group: inputs that measure directly and inputs that convert a voltage, current or
// resistance have heads of their own, with the same items.
enum TemperaturGruppe { kAllgemein = 0, kErzeuger = 1, kVerbraucher = 2, kLeistung = 3, kKlima = 4, kBenutzer = 5 };

// `direct` changes nothing but the head, so it shows only when the index is 0 or outside the list;
// a valid index gives the same item either way.
CString TemperaturItem(int file, int group, int index, bool direct)
{
    namespace lists = ui::input_lists;
    switch (group) {
    case kErzeuger:
        return ListItem(direct ? kHeadProducerTemperaturesDirect : kHeadProducerTemperatures,
                        lists::kProducerTemperatures, index);
    case kVerbraucher:
        return ListItem(direct ? kHeadConsumerTemperaturesDirect : kHeadConsumerTemperatures,
                        lists::kConsumerTemperatures, index);
    case kLeistung:
        return ListItem(direct ? kHeadPerformanceTemperaturesDirect : kHeadPerformanceTemperatures,
                        lists::kPerformanceTemperatures, index);
    case kKlima:
        return ListItem(direct ? kHeadClimateTemperaturesDirect : kHeadClimateTemperatures,
                        lists::kClimateTemperatures, index);
    // The user-defined texts are group 5 here, while group 1 means the producers. The other input
    // lists use group 1 for the user's own.
    case kBenutzer:
        return UserItem(file, index);
    // Takes kAllgemein and also a group number outside the enum, which therefore reads as a
    // general temperature.
    default:
        return ListItem(direct ? kHeadGeneralTemperaturesDirect : kHeadGeneralTemperatures,
                        lists::kGeneralTemperatures, index);
    }
}

}  // namespace

CString CTexte::GetEingangBezeichnung(int file, const EingangParam& input) const
{
    namespace lists = ui::input_lists;
    // Valid only where an input has two groups. The temperature branches below must not use it,
    // since they pass the group on to TemperaturItem, where 1 has another meaning.
    const bool user = input.group == 1;
    switch (input.type) {
    case EingangTyp::Digital:
        return user ? UserItem(file, input.index) : ListItem(kHeadDigitalInputs, lists::kDigitalInputs, input.index);
    case EingangTyp::Impuls:
        return user ? UserItem(file, input.index) : ListItem(kHeadImpulseInputs, lists::kImpulseInputs, input.index);
    // Only analog inputs go on to the second switch, where the measured quantity chooses the list.
    case EingangTyp::Analog: break;
    default:
        return ui::kNoDesignation;
    }
    switch (input.quantity) {
    case EingangGroesse::Strahlung:
        return user ? UserItem(file, input.index)
                    : ListItem(kHeadSolarRadiationDirect, lists::kSolarRadiation, input.index);
    case EingangGroesse::Spannung:
    case EingangGroesse::Strom:
    case EingangGroesse::Widerstand:
        // For a converted signal the process quantity decides. This test has to come before the
        // one for `user`: a voltage input with six groups, group 1 and index 2 is the second
        // producer temperature, and in the reverse order it would become user designation 2.
        if (ProzessMitSechsGruppen(input.processQuantity))
            return TemperaturItem(file, input.group, input.index, false);
        if (user)
            return UserItem(file, input.index);
        if (input.processQuantity == EingangProzess::Strahlung)
            return ListItem(kHeadSolarRadiation, lists::kSolarRadiation, input.index);
        return ListItem(kHeadOtherQuantities, lists::kOtherQuantities, input.index);
    // A quantity not named above counts as a temperature measured directly, hence the direct
    // heads.
    default:
        return TemperaturItem(file, input.group, input.index, true);
    }
}

CString CTexte::GetEingangText(int file, const EingangParam& input) const
{
    if (input.type == EingangTyp::Unbenutzt)
        return ui::kNotUsedShort;
    CString text = GetEingangBezeichnung(file, input);
    AppendDigit(text, input.digit);
    return text;
}

CString CTexte::GetAusgangBezeichnung(int file, const AusgangParam& output) const
{
    namespace lists = ui::output_lists;
    switch (output.type) {
    case kAusgangSchalt:
    case kAusgangDrehzahl:
        if (output.group == 1)
            return ListItem(kHeadClimateOutputs, lists::kClimateOutputs, output.index);
        // For switched and speed outputs the user's group is 2, for mixers below it is 1; the
        // numbers cannot be exchanged between output types.
        if (output.group == 2)
            return UserItem(file, output.index);
        return ListItem(kHeadGeneralOutputs, lists::kGeneralOutputs, output.index);
    case kAusgangMischer:
        return output.group == 1 ? UserItem(file, output.index)
                                 : ListItem(kHeadMixerOutputs, lists::kMixerOutputs, output.index);
    // The group is not looked at for this type, so a user-defined designation cannot be chosen.
    case kAusgangDatenleitung:
        return ListItem(kHeadDataLineOutputs, lists::kDataLineOutputs, output.index);
    default:
        return ui::kNoDesignation;
    }
}

CString CTexte::GetAusgangText(int file, const AusgangParam& output) const
{
    if (output.type == kAusgangUnbenutzt)
        return ui::kNotUsedShort;
    CString text = GetAusgangBezeichnung(file, output);
    AppendDigit(text, output.digit);
    return text;
}

CString CTexte::GetMeldungBezeichnung(int file, const MeldungParam& message) const
{
    return message.group == 1 ? UserItem(file, message.index)
                              : ListItem(kHeadMessages, ui::kMessageCauses, message.index);
}

CString CTexte::GetMeldungBezeichnungText(int file, const MeldungParam& message) const
{
    CString text = GetMeldungBezeichnung(file, message);
    AppendDigit(text, message.digit);
    // Compared after the digit is added and before the framing: dashes with digit 2 are
    // "------------2", do not match and stay as they are, and framed text would never match.
    if (text == ui::kNoDesignation)
        text = ui::kNoDesignationList;
    return "  " + text + "  ";
}

CString CTexte::GetMeldungsArt(int, const MeldungParam& message) const
{
    // The texts carry their framing blanks already, so nothing is added here as
    // GetMeldungBezeichnungText does.
    switch (message.type) {
    case kMeldungFehler:
        return ui::kMessageTypeError;
    case kMeldungWarnung:
        return ui::kMessageTypeWarning;
    case kMeldungProblem:
        return ui::kMessageTypeFault;
    case kMeldungNachricht:
        return ui::kMessageTypeMessage;
    default:
        return ui::kMessageTypeUnused;
    }
}
