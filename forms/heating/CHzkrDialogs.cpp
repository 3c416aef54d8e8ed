// The averaging, switch-off and frost-protection dialogs of the heating-circuit controller: their rows and fields.
#include "forms/heating/CHzkrDialogs.h"

#include "forms/frame/FunctionFieldDialog.h"
#include "platform/CLocale.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/HzkrRegParam.h"

#include <span>

namespace hzkr {

namespace {

using namespace forms;
using R = HzkrRegParam;
using Rows = FieldTable<record::kHzkrRegFields>;

// Signed temperatures "- 20" .. "- 1", then "    0" .. last; index = value + 20.
std::vector<CString> SignedTemperatures(int last)
{
    std::vector<CString> items;
    for (int v = -20; v <= last; ++v)
        items.push_back(v < 0 ? CString(platform::FormatC("- %d", -v).c_str()) : resources::PaddedNumber(v));
    return items;
}

void Run(const FunctionFieldDialog::Tables& tables, HzkrRegParam* record)
{
    FunctionFieldDialog dialog(tables, std::span<BYTE>(reinterpret_cast<BYTE*>(record), sizeof(HzkrRegParam)));
    dialog.DoModal();
}

LayoutRow TimeRow(UINT caption, UINT list, UINT unit)
{
    return {caption, ui::kHzkrAveragingTime, list, ControlKind::Combo, nullptr, {}, unit};
}

}  // namespace

void RunAveragingDialog(HzkrRegParam* record)
{
    static const std::vector<LayoutGroup> layout = {
        {IDC_HZKR_AVG_FLOW_GROUP,
         ui::kHzkrAveragingFlow,
         {TimeRow(IDC_HZKR_AVG_FLOW_LABEL, IDC_HZKR_AVG_FLOW, IDC_HZKR_AVG_FLOW_UNIT)}},
        {IDC_HZKR_AVG_OFF_GROUP,
         ui::kHzkrAveragingOff,
         {TimeRow(IDC_HZKR_AVG_OFF_LABEL, IDC_HZKR_AVG_OFF, IDC_HZKR_AVG_OFF_UNIT)}},
    };
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_HZKR_AVG_FLOW, Rows::Row(offsetof(R, averagingControl))),
        RangeControl(IDC_HZKR_AVG_OFF, Rows::Row(offsetof(R, averagingOff))),
    };
    Run({IDD_HZKR_AVERAGING, ui::kHzkrAveragingTitle, layout, values}, record);
}

void RunSwitchOffDialog(HzkrRegParam* record)
{
    static const std::vector<LayoutGroup> layout = {
        {IDC_HZKR_OFF_ROOM_GROUP,
         ui::kHzkrIfRoom,
         {ComboRow(IDC_HZKR_OFF_ROOM_ABOVE_LABEL, ui::kHzkrRoomAbove, IDC_HZKR_OFF_ROOM_ABOVE),
          ComboRow(IDC_HZKR_OFF_ROOM_HYST_LABEL, ui::kHzkrHysteresis, IDC_HZKR_OFF_ROOM_HYST,
                   Rows::Unit(offsetof(R, offRoomHyst)))}},
        {IDC_HZKR_OFF_FLOW_GROUP,
         ui::kHzkrIfFlow,
         {ComboRow(IDC_HZKR_OFF_FLOW_BELOW_LABEL, ui::kHzkrFlowBelow, IDC_HZKR_OFF_FLOW_BELOW),
          ComboRow(IDC_HZKR_OFF_FLOW_HYST_LABEL, ui::kHzkrHysteresis, IDC_HZKR_OFF_FLOW_HYST,
                   Rows::Unit(offsetof(R, offFlowHyst)))}},
        {IDC_HZKR_OFF_OUTSIDE_GROUP,
         ui::kHzkrIfOutside,
         {ComboRow(IDC_HZKR_OFF_OUTSIDE_ABOVE_LABEL, ui::kHzkrOutsideAbove, IDC_HZKR_OFF_OUTSIDE_ABOVE),
          ComboRow(IDC_HZKR_OFF_OUTSIDE_MAX_LABEL, ui::kHzkrOutsideMax, IDC_HZKR_OFF_OUTSIDE_MAX,
                   Rows::Unit(offsetof(R, offOutsideMax))),
          ComboRow(IDC_HZKR_OFF_OUTSIDE_HYST_LABEL, ui::kHzkrHysteresis, IDC_HZKR_OFF_OUTSIDE_HYST,
                   Rows::Unit(offsetof(R, offOutsideHyst)))}},
        {IDC_HZKR_OFF_REDUCED_GROUP,
         ui::kHzkrIfReduced,
         {ComboRow(IDC_HZKR_OFF_REDUCED_ABOVE_LABEL, ui::kHzkrReducedAbove, IDC_HZKR_OFF_REDUCED_ABOVE),
          ComboRow(IDC_HZKR_OFF_REDUCED_MIN_LABEL, ui::kHzkrOutsideMin, IDC_HZKR_OFF_REDUCED_MIN,
                   Rows::Unit(offsetof(R, offReducedOutsideMin))),
          ComboRow(IDC_HZKR_OFF_REDUCED_HYST_LABEL, ui::kHzkrHysteresis, IDC_HZKR_OFF_REDUCED_HYST,
                   Rows::Unit(offsetof(R, offReducedHyst)))}},
        {IDC_HZKR_OFF_FLOW_ABOVE_GROUP,
         ui::kHzkrIfFlow,
         {ComboRow(IDC_HZKR_OFF_FLOW_ABOVE_LABEL, ui::kHzkrFlowAbove, IDC_HZKR_OFF_FLOW_ABOVE)}},
        {0,
         nullptr,
         {{IDC_HZKR_WHILE_OFF_LABEL, ui::kHzkrWhileOff},
          ComboRow(IDC_HZKR_OFF_MIXER_LABEL, ui::kHzkrMixer, IDC_HZKR_OFF_MIXER)}},
    };
    static const std::vector<CString> outside = SignedTemperatures(99);
    const ValueItems yesNo{{}, ui::kHzkrYesNo};
    static const std::vector<ValueControl> values = {
        {IDC_HZKR_OFF_ROOM_ABOVE, Edits(Rows::Row(offsetof(R, offRoomAboveSetpoint))), 0, yesNo},
        RangeControl(IDC_HZKR_OFF_ROOM_HYST, Rows::Row(offsetof(R, offRoomHyst))),
        {IDC_HZKR_OFF_FLOW_BELOW, Edits(Rows::Row(offsetof(R, offFlowBelowMin))), 0, yesNo},
        RangeControl(IDC_HZKR_OFF_FLOW_HYST, Rows::Row(offsetof(R, offFlowHyst))),
        {IDC_HZKR_OFF_OUTSIDE_ABOVE, Edits(Rows::Row(offsetof(R, offOutsideAboveMax))), 0, yesNo},
        {IDC_HZKR_OFF_OUTSIDE_MAX, Edits(Rows::Row(offsetof(R, offOutsideMax))), -20, {outside}},
        RangeControl(IDC_HZKR_OFF_OUTSIDE_HYST, Rows::Row(offsetof(R, offOutsideHyst))),
        {IDC_HZKR_OFF_REDUCED_ABOVE, Edits(Rows::Row(offsetof(R, offReducedOutsideAboveMin))), 0, yesNo},
        {IDC_HZKR_OFF_REDUCED_MIN, Edits(Rows::Row(offsetof(R, offReducedOutsideMin))), -20, {outside}},
        RangeControl(IDC_HZKR_OFF_REDUCED_HYST, Rows::Row(offsetof(R, offReducedHyst))),
        {IDC_HZKR_OFF_FLOW_ABOVE, Edits(Rows::Row(offsetof(R, offFlowAboveMax))), 0, yesNo},
        ListControl(IDC_HZKR_OFF_MIXER, Rows::List(offsetof(R, mixerWhileOff))),
    };
    Run({IDD_HZKR_SWITCHOFF, ui::kHzkrSwitchOffTitle, layout, values}, record);
}

void RunFrostDialog(HzkrRegParam* record)
{
    static const std::vector<LayoutGroup> layout = {
        {IDC_HZKR_FROST_GROUP,
         ui::kHzkrFrostGroup,
         {ComboRow(IDC_HZKR_FROST_OUTSIDE_LABEL, ui::kHzkrFrostOutside, IDC_HZKR_FROST_OUTSIDE,
                   Rows::Unit(offsetof(R, frostOutside))),
          ComboRow(IDC_HZKR_FROST_ROOM_LABEL, ui::kHzkrFrostRoom, IDC_HZKR_FROST_ROOM,
                   Rows::Unit(offsetof(R, frostRoom)))}},
    };
    static const std::vector<ValueControl> values = {
        {IDC_HZKR_FROST_OUTSIDE, Edits(Rows::Row(offsetof(R, frostOutside))), -20, {SignedTemperatures(20)}},
        RangeControl(IDC_HZKR_FROST_ROOM, Rows::Row(offsetof(R, frostRoom))),
    };
    Run({IDD_HZKR_FROST, ui::kHzkrFrostTitle, layout, values}, record);
}

}  // namespace hzkr
