// Form template of the documentation export: source, target, sections with their filters, output format, and the
// run with its status line and progress bar. The captions are set by the form when it first fills itself.
#include "resources/ResourceIds.h"
#include "resources/ResourceTables.h"

namespace resources {

using platform::ControlClass;

namespace {
// The automatic style lets a check box toggle its own mark when clicked, without code in the form.
// Each box is a tab stop of its own; WS_GROUP is left to the entry that begins a group.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Automatic radio buttons clear the others of their group when one is chosen. WS_GROUP and
// WS_TABSTOP are added only at the first format button, IDC_FORMAT_PLAIN. With WS_GROUP in this
// constant, each button would form a group of its own and several formats could be marked at once.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
}  // namespace

// Positions and sizes are dialog units, which scale with the font, not pixels. The order of the
// entries is also the tab order, so moving a row changes keyboard navigation: the run button is
// listed near the top and is reached before the source and section controls, although it sits at
// the bottom. A filter stands 13 units below and 13 to the right of its section, as 35, 150 and
// 48, 163 show for the inputs; IDC_DOC_FUNCVIEW is not indented, being a section itself.
platform::DialogTemplate ExportParaTemplate()
{
    // WS_CHILD without popup or caption styles makes this a form inside a parent window, not a
    // dialog of its own. Two group boxes share IDC_STATIC_ITEM and so cannot be told apart by id,
    // whereas those with ids of their own can be given captions individually.
    return {IDD_EXPORT_PARA,
            WS_CHILD,
            {0, 0, 420, 335},
            "",
            {"MS Sans Serif", 8},
            {
                {ControlClass::Button, IDC_STATIC_ITEM, BS_GROUPBOX, {7, 6, 404, 17}},
                {ControlClass::Static, IDC_EXPORT_TITLE, SS_CENTER | WS_GROUP, {20, 13, 379, 8}},
                {ControlClass::Button, IDC_EXPORT_RUN, BS_PUSHBUTTON | WS_TABSTOP, {222, 302, 100, 16}},
                {ControlClass::Button, IDC_STATIC_ITEM, BS_GROUPBOX, {25, 30, 370, 45}},
                {ControlClass::Button, IDC_EXTERN_ON, kCheck, {35, 40, 280, 10}},
                {ControlClass::Edit, IDC_EXTERN_PATH, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, {35, 53, 280, 14}},
                {ControlClass::Button, IDC_EXTERN_BROWSE, BS_PUSHBUTTON | WS_TABSTOP, {325, 53, 55, 14}},
                {ControlClass::Button, IDC_TARGET_GROUP, BS_GROUPBOX, {25, 85, 370, 40}},
                {ControlClass::Edit, IDC_TARGET_PATH, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, {35, 100, 280, 14}},
                {ControlClass::Button, IDC_TARGET_CHOOSE, BS_PUSHBUTTON | WS_TABSTOP, {325, 100, 55, 14}},
                {ControlClass::Button, IDC_SECTIONS_GROUP, BS_GROUPBOX, {25, 135, 370, 99}},
                {ControlClass::Button, IDC_DOC_EINGAENGE, kCheck | WS_GROUP, {35, 150, 100, 10}},
                {ControlClass::Button, IDC_FILTER_EINGAENGE, kCheck, {48, 163, 155, 10}},
                {ControlClass::Button, IDC_DOC_AUSGAENGE, kCheck, {35, 178, 100, 10}},
                {ControlClass::Button, IDC_FILTER_AUSGAENGE, kCheck, {48, 191, 155, 10}},
                {ControlClass::Button, IDC_DOC_FUNKTIONEN, kCheck, {35, 206, 100, 10}},
                {ControlClass::Button, IDC_FILTER_VARIABLEN, kCheck, {48, 219, 170, 10}},
                {ControlClass::Button, IDC_DOC_MELDUNGEN, kCheck, {220, 150, 100, 10}},
                {ControlClass::Button, IDC_FILTER_MELDUNGEN, kCheck, {233, 163, 155, 10}},
                {ControlClass::Button, IDC_DOC_NETZWERK, kCheck, {220, 178, 100, 10}},
                {ControlClass::Button, IDC_FILTER_NETZWERK, kCheck, {233, 191, 160, 10}},
                {ControlClass::Button, IDC_DOC_CANLOGGING, kCheck, {220, 206, 100, 10}},
                {ControlClass::Button, IDC_DOC_FUNCVIEW, kCheck, {220, 219, 100, 10}},
                {ControlClass::Button, IDC_FORMAT_GROUP, BS_GROUPBOX, {25, 240, 121, 85}},
                {ControlClass::Button, IDC_FORMAT_PLAIN, kRadio | WS_GROUP | WS_TABSTOP, {35, 255, 108, 10}},
                {ControlClass::Button, IDC_FORMAT_COLUMNS, kRadio, {35, 270, 108, 10}},
                {ControlClass::Button, IDC_FORMAT_SEPARATED, kRadio, {35, 285, 108, 10}},
                {ControlClass::Button, IDC_RUN_GROUP, BS_GROUPBOX | BS_CENTER, {150, 240, 245, 85}},
                {ControlClass::Button, IDC_STATE_GROUP, BS_GROUPBOX, {158, 250, 230, 45}},
                {ControlClass::Static, IDC_STATUS_TEXT, SS_LEFT | WS_GROUP, {173, 262, 200, 8}},
                {ControlClass::Progress, IDC_PROGRESS, WS_BORDER, {173, 273, 200, 14}},
            }};
}

}  // namespace resources
