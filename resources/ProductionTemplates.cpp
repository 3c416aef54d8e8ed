// Templates of function-data production: the compiler form and the three dialogs it opens. Captions are set by the
// program when a window opens; only the fixed list entries come with the templates.
#include "resources/ProductionIds.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceTables.h"

#include "platform/ResourceRegistry.h"

#include <vector>

namespace resources {

namespace {

using platform::ControlClass;

// Frame, caption and close box of the three popup dialogs; WS_SYSMENU has an effect only together
// with WS_CAPTION. The compiler form uses WS_CHILD instead, which Windows does not allow together
// with WS_POPUP.
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// CBS_DROPDOWNLIST lets the user pick an entry but not type one. The height in such a control's
// rectangle includes the opened list, so the 120 or 40 units below are not the height of the
// closed field.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The auto style makes Windows toggle the box on a click; with plain BS_CHECKBOX the dialog code
// would have to set the mark itself.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// Lays out the compiler form as a child window, without frame or OK and Cancel buttons. The status
// group, 200 to 255 downwards, lies inside the conversion group, 160 to 305, and the convert
// button fits below it at 265 to 290; moving one of them means checking the others.
void RegisterCompiler()
{
    // Rectangles are x, y, width and height in dialog units, so they scale with the font. The
    // target field is read-only and cannot be typed into; its text has to be set by code. It ends
    // at 40 + 280 = 320, ten units before the choose button.
    platform::ResourceRegistry::Instance().AddDialog(platform::DialogTemplate {
        IDD_COMPILER,
        WS_CHILD,
        {0, 0, 420, 335},
        "",
        {"MS Sans Serif", 8},
        {
            {ControlClass::Button, IDC_STATIC_ITEM, BS_GROUPBOX, {7, 6, 404, 17}},
            {ControlClass::Static, IDC_COMPILER_TITLE, SS_CENTER, {20, 13, 379, 8}},
            {ControlClass::Button, IDC_COMPILER_PATH_GROUP, BS_GROUPBOX, {30, 45, 370, 50}},
            {ControlClass::Edit, IDC_COMPILER_TARGET, ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
             {40, 65, 280, 14}},
            {ControlClass::Button, IDC_COMPILER_CHOOSE, kPush, {330, 65, 60, 14}},
            {ControlClass::Button, IDC_COMPILER_SETTINGS_GROUP, BS_GROUPBOX, {30, 105, 370, 40}},
            {ControlClass::Button, IDC_COMPILER_USER_SETTINGS, kPush, {59, 121, 90, 14}},
            {ControlClass::Button, IDC_COMPILER_NETWORK, kPush, {169, 121, 90, 14}},
            {ControlClass::Button, IDC_COMPILER_WELCOME, kPush, {279, 121, 90, 14}},
            {ControlClass::Button, IDC_COMPILER_CONVERSION_GROUP, BS_GROUPBOX | BS_CENTER, {30, 160, 370, 145}},
            {ControlClass::Static, IDC_COMPILER_REQUIREMENT, SS_CENTER, {35, 175, 360, 20}},
            {ControlClass::Button, IDC_COMPILER_STATUS_GROUP, BS_GROUPBOX, {90, 200, 240, 55}},
            {ControlClass::Static, IDC_COMPILER_STATUS, SS_LEFT, {110, 217, 198, 8}},
            {ControlClass::Progress, IDC_COMPILER_PROGRESS, WS_BORDER, {110, 230, 200, 14}},
            {ControlClass::Button, IDC_COMPILER_CONVERT, kPush, {159, 265, 100, 25}},
        }});
}

// Builds three rows 17 units apart, lists at 20, 37 and 54, with labels two units lower to line up
// with the list text. A fourth row at 71 would run past the group's lower edge, 7 + 68 = 75, so
// group, buttons and dialog height would have to grow with it.
void RegisterNetzEinstellungen()
{
    // With the standard ids IDOK and IDCANCEL, the Windows dialog manager maps Enter to the
    // default button and Esc to the other one.
    platform::ResourceRegistry::Instance().AddDialog(platform::DialogTemplate {
        IDD_NETZEINSTELLUNGEN,
        kDialogStyle,
        {0, 0, 170, 104},
        "",
        {"MS Sans Serif", 8},
        {
            {ControlClass::Button, IDC_NETZ_GROUP, BS_GROUPBOX, {7, 7, 156, 68}},
            {ControlClass::Static, IDC_NETZ_NODE_LABEL, SS_LEFT, {16, 22, 60, 8}},
            {ControlClass::ComboBox, IDC_NETZ_NODE, kList, {90, 20, 60, 120}},
            {ControlClass::Static, IDC_NETZ_RELEASE_LABEL, SS_LEFT, {16, 39, 60, 8}},
            {ControlClass::ComboBox, IDC_NETZ_RELEASE, kList, {90, 37, 60, 40}},
            {ControlClass::Static, IDC_NETZ_AUTOMATIC_LABEL, SS_LEFT, {16, 56, 60, 8}},
            {ControlClass::ComboBox, IDC_NETZ_AUTOMATIC, kList, {90, 54, 60, 40}},
            {ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {24, 83, 55, 14}},
            {ControlClass::Button, IDCANCEL, kPush, {91, 83, 55, 14}},
        }});
}

// The expert code is spread over four lists from thousands to units, 40 units apart. The three
// lock boxes stand close: the first ends at 159 + 48 = 207 and the next begins at 210, so a longer
// caption is cut off unless the boxes are moved.
void RegisterZusatzEinstellungen()
{
    platform::ResourceRegistry::Instance().AddDialog(platform::DialogTemplate {
        IDD_ZUSATZEINSTELLUNGEN,
        kDialogStyle,
        {0, 0, 300, 196},
        "",
        {"MS Sans Serif", 8},
        {
            {ControlClass::Button, IDC_ZUSATZ_DISPLAY_GROUP, BS_GROUPBOX, {7, 7, 286, 78}},
            {ControlClass::Static, IDC_ZUSATZ_CONTRAST_LABEL, SS_LEFT, {16, 22, 80, 8}},
            {ControlClass::ComboBox, IDC_ZUSATZ_CONTRAST, kList, {110, 20, 50, 120}},
            {ControlClass::Static, IDC_ZUSATZ_BRIGHTNESS_LABEL, SS_LEFT, {16, 39, 80, 8}},
            {ControlClass::ComboBox, IDC_ZUSATZ_BRIGHTNESS, kList, {110, 37, 50, 120}},
            {ControlClass::Button, IDC_ZUSATZ_LIGHT, kCheck, {16, 55, 90, 10}},
            {ControlClass::ComboBox, IDC_ZUSATZ_LIGHT_OFF, kList, {110, 54, 50, 120}},
            {ControlClass::Static, IDC_ZUSATZ_SECONDS, SS_LEFT, {166, 56, 30, 8}},
            {ControlClass::Button, IDC_ZUSATZ_AUTO_FUNCVIEW, kCheck, {16, 70, 150, 10}},
            {ControlClass::Button, IDC_ZUSATZ_DATETIME_GROUP, BS_GROUPBOX, {7, 90, 140, 30}},
            {ControlClass::Button, IDC_ZUSATZ_SUMMERTIME, kCheck, {16, 104, 125, 10}},
            {ControlClass::Button, IDC_ZUSATZ_LOCK_GROUP, BS_GROUPBOX, {153, 90, 140, 30}},
            {ControlClass::Button, IDC_ZUSATZ_LOCK_PARAMETERS, kCheck, {159, 104, 48, 10}},
            {ControlClass::Button, IDC_ZUSATZ_LOCK_OUTPUTS, kCheck, {210, 104, 39, 10}},
            {ControlClass::Button, IDC_ZUSATZ_LOCK_MENU, kCheck, {252, 104, 38, 10}},
            {ControlClass::Static, IDC_ZUSATZ_EXPERT_LABEL, SS_LEFT, {16, 136, 80, 8}},
            {ControlClass::ComboBox, IDC_ZUSATZ_EXPERT_THOUSANDS, kList, {110, 134, 36, 120}},
            {ControlClass::ComboBox, IDC_ZUSATZ_EXPERT_HUNDREDS, kList, {150, 134, 36, 120}},
            {ControlClass::ComboBox, IDC_ZUSATZ_EXPERT_TENS, kList, {190, 134, 36, 120}},
            {ControlClass::ComboBox, IDC_ZUSATZ_EXPERT_UNITS, kList, {230, 134, 36, 120}},
            {ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {88, 172, 55, 14}},
            {ControlClass::Button, IDCANCEL, kPush, {157, 172, 55, 14}},
        }});
}

// Four text rows 18 units apart, edits at 42, 60, 78 and 96. OK and Cancel are centred: 68 units
// remain on the left, and 260 - 192 = 68 on the right.
void RegisterBegruessung()
{
    // ES_AUTOHSCROLL lets the text run on beyond the visible width, so the box size does not limit
    // its length; a limit has to be set by code.
    constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    platform::ResourceRegistry::Instance().AddDialog(platform::DialogTemplate {
        IDD_BEGRUESSUNG,
        kDialogStyle,
        {0, 0, 260, 170},
        "",
        {"MS Sans Serif", 8},
        {
            {ControlClass::Button, IDC_BEGR_GROUP, BS_GROUPBOX, {7, 7, 246, 132}},
            {ControlClass::Button, IDC_BEGR_CUSTOM, kCheck, {16, 21, 150, 10}},
            {ControlClass::Static, IDC_BEGR_LABEL1, SS_LEFT, {16, 44, 60, 8}},
            {ControlClass::Edit, IDC_BEGR_LINE1, kEdit, {80, 42, 120, 13}},
            {ControlClass::Static, IDC_BEGR_LABEL2, SS_LEFT, {16, 62, 60, 8}},
            {ControlClass::Edit, IDC_BEGR_LINE2, kEdit, {80, 60, 120, 13}},
            {ControlClass::Static, IDC_BEGR_LABEL3, SS_LEFT, {16, 80, 60, 8}},
            {ControlClass::Edit, IDC_BEGR_LINE3, kEdit, {80, 78, 120, 13}},
            {ControlClass::Static, IDC_BEGR_LABEL4, SS_LEFT, {16, 98, 60, 8}},
            {ControlClass::Edit, IDC_BEGR_LINE4, kEdit, {80, 96, 120, 13}},
            {ControlClass::Button, IDC_BEGR_LOAD, kPush, {16, 117, 100, 14}},
            {ControlClass::Button, IDC_BEGR_SAVE, kPush, {130, 117, 100, 14}},
            {ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {68, 148, 55, 14}},
            {ControlClass::Button, IDCANCEL, kPush, {137, 148, 55, 14}},
        }});
}

}  // namespace

// The one function here visible outside the file. It has to run before a window is opened from one
// of these ids. The four calls do not depend on each other's order, as each adds a template under
// its own id; a further dialog needs its own call here.
void RegisterProductionTemplates()
{
    RegisterCompiler();
    RegisterNetzEinstellungen();
    RegisterZusatzEinstellungen();
    RegisterBegruessung();
}

}  // namespace resources
