// Form templates of the list editors: the function overview, the CAN data logging, and the function and message
// order. Captions the forms set at run time are empty here. What a group box holds stands 6 units inside its lines.
#include "resources/PlantTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceTables.h"

namespace resources {

namespace {

using platform::ControlClass;
// TVS_SHOWSELALWAYS keeps the selected entry marked when the focus moves to a button; without it
// the user could not see which entry the add or remove button refers to.
constexpr DWORD kTreeStyle =
    TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
// LVS_NOSORTHEADER keeps the column headers from acting as buttons, so a click there does not
// suggest sorting. One row at a time can be selected.
constexpr DWORD kListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
// Leaves out WS_GROUP, so a button that has to close a group of radio buttons adds it itself, as
// the add button of the function overview does.
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The order forms differ only in their ids.
platform::DialogTemplate OrderTemplate(UINT id, UINT groupId, UINT listId)
{
    // The box is centred, with 68 units free on both sides of the 348. The list keeps 6 units to
    // the box at left and right, from 74 to 274 within 68 to 280.
    return {id,
            WS_CHILD,
            {0, 0, 348, 284},
            "",
            {"MS Sans Serif", 8},
            {
                {ControlClass::Static, IDC_TITLE, SS_CENTER, {5, 8, 338, 10}},
                {ControlClass::Button, groupId, BS_GROUPBOX, {68, 24, 212, 256}},
                {ControlClass::ListView, listId, kListStyle, {74, 38, 200, 234}},
            }};
}

}  // namespace

// Two trees stand side by side, with the level choice and the add and remove buttons between them.
// The order of the entries matters: WS_GROUP on the first radio button opens the group and
// WS_GROUP on the add button ends it, so checking one level clears the other four. A control
// inserted between them must not carry WS_GROUP.
platform::DialogTemplate FuncViewTemplate()
{
    return {
        IDD_FUNC_VIEW,
        WS_CHILD,
        {0, 0, 348, 284},
        "",
        {"MS Sans Serif", 8},
        {
            {ControlClass::Static, IDC_TITLE, SS_CENTER, {5, 8, 338, 10}},
            {ControlClass::Button, IDC_FUNCVIEW_AVAILABLE_GROUP, BS_GROUPBOX, {5, 24, 150, 256}},
            {ControlClass::TreeView, IDC_FUNCVIEW_AVAILABLE, kTreeStyle, {11, 36, 138, 238}},
            {ControlClass::Button, IDC_FUNCVIEW_LEVEL_GROUP, BS_GROUPBOX, {157, 40, 58, 94}},
            {ControlClass::Button, IDC_FUNCVIEW_LEVEL_A, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {163, 54, 46, 10}},
            {ControlClass::Button, IDC_FUNCVIEW_LEVEL_B, BS_AUTORADIOBUTTON, {163, 70, 46, 10}},
            {ControlClass::Button, IDC_FUNCVIEW_LEVEL_C, BS_AUTORADIOBUTTON, {163, 86, 46, 10}},
            {ControlClass::Button, IDC_FUNCVIEW_LEVEL_T, BS_AUTORADIOBUTTON, {163, 102, 46, 10}},
            {ControlClass::Button, IDC_FUNCVIEW_LEVEL_E, BS_AUTORADIOBUTTON, {163, 118, 46, 10}},
            {ControlClass::Button, IDC_LIST_ADD, kButton | WS_GROUP, {168, 150, 35, 16}, ui::kListAdd},
            {ControlClass::Button, IDC_LIST_REMOVE, kButton, {168, 172, 35, 16}, ui::kListRemove},
            {ControlClass::Button, IDC_FUNCVIEW_LIST_GROUP, BS_GROUPBOX, {216, 24, 127, 256}},
            {ControlClass::TreeView, IDC_FUNCVIEW_LIST, kTreeStyle, {222, 36, 115, 238}},
        }};
}

// Shares IDC_TITLE, IDC_LIST_ADD and IDC_LIST_REMOVE with the function overview, so these ids
// identify a control only within its own form. The tab row ends at 37, where the list begins;
// changing the height of one means moving the other. The two combo boxes are 120 high because that
// counts the opened list, although they start at 274 in a form of 284.
platform::DialogTemplate CanLoggingTemplate()
{
    return {
        IDD_CAN_LOGGING,
        WS_CHILD,
        {0, 0, 348, 284},
        "",
        {"MS Sans Serif", 8},
        {
            {ControlClass::Static, IDC_TITLE, SS_CENTER, {5, 6, 338, 10}},
            {ControlClass::Button, IDC_CANLOG_SOURCE_GROUP, BS_GROUPBOX, {5, 20, 127, 246}},
            {ControlClass::TreeView, IDC_CANLOG_SOURCES, kTreeStyle, {11, 32, 115, 228}},
            {ControlClass::Button, IDC_LIST_ADD, kButton, {137, 110, 26, 14}, ui::kListAdd},
            {ControlClass::Button, IDC_LIST_REMOVE, kButton, {137, 130, 26, 14}, ui::kListRemove},
            // The tab row is as high as the toolkit draws a row of tabs (27 pixels, more than 14 units); the list of
            // the record stands below it, not under its lower edge.
            {ControlClass::Tab, IDC_CANLOG_TABS, WS_TABSTOP, {169, 20, 174, 17}},
            {ControlClass::ListView, IDC_CANLOG_LIST, kListStyle, {169, 37, 174, 203}},
            {ControlClass::Button, IDC_CANLOG_CLEAR, kButton, {169, 246, 54, 14}},
            {ControlClass::Button, IDC_CANLOG_DEFAULTS, kButton, {228, 246, 54, 14}},
            {ControlClass::Button, IDC_CANLOG_NETWORK, kButton, {291, 246, 52, 14}},
            {ControlClass::Static, IDC_CANLOG_MASTER_LABEL, SS_LEFT, {5, 276, 54, 8}},
            {ControlClass::ComboBox, IDC_CANLOG_MASTER, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, {60, 274, 35, 120}},
            {ControlClass::Static, IDC_CANLOG_TIMEOUT_LABEL, SS_LEFT, {104, 276, 30, 8}},
            {ControlClass::ComboBox,
             IDC_CANLOG_TIMEOUT,
             CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
             {136, 274, 52, 120}},
        }};
}

platform::DialogTemplate FuncOrderTemplate()
{
    // The three arguments are all UINT, so the compiler accepts them in a wrong order: form, group
    // box, list.
    return OrderTemplate(IDD_FUNC_ORDER, IDC_FUNCORDER_GROUP, IDC_FUNCORDER_LIST);
}

platform::DialogTemplate MeldungOrderTemplate()
{
    // Only these ids set the message order apart from the function order; a change of layout in
    // OrderTemplate shows in both forms.
    return OrderTemplate(IDD_MELDUNG_ORDER, IDC_MSGORDER_GROUP, IDC_MSGORDER_LIST);
}

}  // namespace resources
