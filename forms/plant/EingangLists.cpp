// The input form's lists and their codings.
#include "forms/plant/EingangLists.h"

#include "resources/PlantTexts.h"
#include "resources/SharedTexts.h"
#include "resources/ValueLists.h"
#include "store/PlantFields.h"

#include <cstddef>

namespace plant {

namespace {

// Picks ready-made designation lists and builds the numeric ones as formatted text, choosing by
// the input's type, quantity or process quantity. The texts are for display only: what a later
// choice means follows from an item's index, so the loop bounds and steps here fix the coding and
// must agree with the stored fields. Each built list carries its unit along with its items.
const std::span<const char* const> kTemperatureLists[] = {
    ui::input_lists::kGeneralTemperatures, ui::input_lists::kProducerTemperatures,
    ui::input_lists::kConsumerTemperatures, ui::input_lists::kPerformanceTemperatures,
    ui::input_lists::kClimateTemperatures};

CString Item(const char* format, double value)
{
    CString item;
    item.Format(format, value);
    return item;
}

}  // namespace

std::span<const char* const> EingangStandardList(const EingangParam& input, bool sixGroups)
{
    // A group outside 0 to 4 falls back to the first list instead of indexing past the table.
    if (sixGroups)
        return kTemperatureLists[input.group >= 0 && input.group < 5 ? input.group : 0];
    if (input.type == EingangTyp::Digital)
        return ui::input_lists::kDigitalInputs;
    if (input.type == EingangTyp::Impuls)
        return ui::input_lists::kImpulseInputs;
    // Either quantity is enough here; the type was tested first, so a digital or impulse input
    // does not get this far.
    if (input.quantity == EingangGroesse::Strahlung || input.processQuantity == EingangProzess::Strahlung)
        return ui::input_lists::kSolarRadiation;
    return ui::input_lists::kOtherQuantities;
}

ValueList EingangCorrection(const EingangParam& input, bool temperature, bool solar)
{
    ValueList list;
    if (temperature) {
        // 255 items: index i stands for i - 127, so a difference of 0 sits at index 127.
        for (int v = -127; v <= 127; ++v)
            list.items.push_back(resources::DifferenceText(v, " - ", "   "));
        // The right side is built completely, taking over the items, before it replaces the list,
        // so moving from the list's own items loses nothing.
        list = {std::move(list.items), ui::kEingangCorrectionLabel,
                record::UnitLabel(record::RowAt(record::kEingangFields, offsetof(EingangParam, correction)))};
    } else if (solar) {
        // Index i stands for i - 99. The sign is part of the format and the number is made
        // positive, so -5 reads " - 5" and not " - -5".
        for (int v = -99; v <= 99; ++v)
            list.items.push_back(Item(v < 0 ? " - %.0f" : "   %.0f", v < 0 ? -v : v));
        list = {std::move(list.items), ui::kEingangCorrectionLabel,
                record::UnitLabel(&record::kEingangCorrectionAsIrradiance)};
    } else if (input.quantity == EingangGroesse::Impulse) {
        // The divisor starts at 1, so index i means i + 1 and there is no item for zero.
        for (int i = 1; i <= 250; ++i)
            list.items.push_back(Item(i < 10 ? "    %.0f" : i < 100 ? "   %.0f" : " %.0f", i));
        list = {std::move(list.items), ui::kEingangDivisorLabel, ""};
    } else if (input.quantity == EingangGroesse::Wind) {
        // Hundredths from 0.01 to 1.00; index 24 shows 0.25.
        for (int i = 1; i <= 100; ++i)
            list.items.push_back(Item(" %03.02f", i / 100.0));
        list = {std::move(list.items), ui::kEingangQuotientLabel, record::UnitLabel(&record::kEingangFactorAsHertz)};
    } else {
        // Halves from 0.5 to 100.0. The padding keeps the texts equally long: 9.5 (i = 19) gets
        // two spaces, 10.0 (i = 20) one, and 100.0 none.
        for (int i = 1; i <= 200; ++i)
            list.items.push_back(Item(i < 20 ? "  %2.1f" : i < 200 ? " %2.1f" : "%2.1f", i / 2.0));
        list = {std::move(list.items), ui::kEingangQuotientLabel,
                record::UnitLabel(&record::kEingangFactorAsFlowQuotient)};
    }
    return list;
}

ValueList EingangSignalScale(const EingangParam& input, bool upper)
{
    const bool current = input.quantity == EingangGroesse::Strom;
    const record::SignalScale& scale = record::SignalScaleOf(current ? EingangGroesse::Strom : input.quantity);
    ValueList list;
    list.unit = scale.unit.label;
    // The upper list starts one step higher at the same index: with a divisor of 10 the lower one
    // would run from 0.0 to 24.9, the upper one from 0.1 to 25.0.
    for (int i = 0; i < 250; ++i)
        list.items.push_back(Item(current ? "%3.1f" : "%3.2f", (i + (upper ? 1 : 0)) / scale.divisor));
    return list;
}

ValueList EingangProcessScale(const EingangParam& input)
{
    const record::ProcessScale& scale = record::ProcessScaleOf(input.processQuantity);
    ValueList list;
    list.unit = scale.unit.label;
    // Index times step: with a step of 5, index 3 reads 15, and the first item is 0.
    for (int i = 0; i < scale.count; ++i)
        list.items.push_back(Item("%.0f", static_cast<double>(i * scale.step)));
    return list;
}

}  // namespace plant
