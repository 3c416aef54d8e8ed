// Templates of the plant forms, in dialog units. Radio groups are runs of buttons after one with WS_GROUP, so the
// data exchange reads each run as one index; every caption is set at run time.
#include "forms/plant/PlantTemplates.h"

#include "forms/plant/NetworkSettings.h"
#include "resources/FormTexts.h"
#include "resources/PlantIds.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/FieldUnits.h"
#include "store/ImageLayout.h"
#include "store/NetzEingang.h"
#include "store/PlantFields.h"

#include <cstddef>
#include <initializer_list>

namespace plant {

namespace {

using platform::ControlClass;
using platform::DialogTemplate;

// WS_GROUP on a label closes the run of radio buttons before it, so a label may directly follow a
// Radios call.
constexpr DWORD kStatic = SS_LEFT | WS_GROUP;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
// Row pitch of a radio group. The buttons are 10 units high, so 2 units stay free between two
// lines.
constexpr int kRadioStep = 12;

// Adds a group box. It is only a frame drawn at the given place: the controls inside are siblings
// with their own coordinates in the dialog, so moving a box means moving its contents too.
void Box(DialogTemplate& t, UINT id, int x, int y, int cx, int cy)
{
    t.controls.push_back({ControlClass::Button, id, BS_GROUPBOX | WS_GROUP, {x, y, cx, cy}});
}

void Static(DialogTemplate& t, UINT id, int x, int y, int cx)
{
    t.controls.push_back({ControlClass::Static, id, kStatic, {x, y, cx, 9}});
}

// The height of 120 is that of the opened list, not of the closed field, whose height Windows
// takes from the font. Without items the template gives the list no entries.
void Combo(DialogTemplate& t, UINT id, int x, int y, int cx, std::vector<CString> items = {})
{
    t.controls.push_back({ControlClass::ComboBox, id, kCombo, {x, y, cx, 120}, "", std::move(items)});
}

// A radio group; `columns` buttons side by side, then the next line.
void Radios(DialogTemplate& t, std::initializer_list<UINT> ids, int x, int y, int columns = 1, int width = 76)
{
    // The order of ids is the order of the group's index: the first button is 0, the next 1.
    // Inserting or swapping ids changes what a stored index means. columns must be at least 1, as
    // it divides below.
    int i = 0;
    for (UINT id : ids) {
        // Only the first button opens a group and takes the tab stop. The run lasts until the next
        // control with WS_GROUP, so whatever is added after a radio group must carry that style.
        const DWORD style = BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
        t.controls.push_back({ControlClass::Button,
                              id,
                              style,
                              {x + (i % columns) * (width + 6), y + (i / columns) * kRadioStep, width, 10}});
        ++i;
    }
}

// The range of a field row, each number four places wide: item index + the row's lowest value = the value.
std::vector<CString> RangeItems(const record::FieldInfo& row)
{
    return resources::AlignedNumbers(row.low, row.high, 4);
}

}  // namespace

// Builds the template by appending controls from top to bottom. In a Windows dialog this order is
// also the tab order and decides where radio groups end, so a control is placed by its position in
// the sequence as well as by its coordinates.
DialogTemplate EingangTemplate()
{
    DialogTemplate t{IDD_EINGANG, WS_CHILD, {0, 0, 340, 308}, "", {"MS Sans Serif", 8}, {}};
    Box(t, IDC_STATIC_ITEM, 8, 4, 324, 20);
    t.controls.push_back({ControlClass::Static, IDC_TITLE, SS_CENTER, {12, 11, 316, 9}});

    Static(t, IDC_EINGANG_NR_LABEL, 16, 35, 44);
    Combo(t, IDC_EINGANG_NR, 62, 32, 80);

    // What the input is: type, measured quantity, sensor.
    Box(t, IDC_EINGANG_TYP_GROUP, 8, 52, 100, 64);
    // Four buttons in one column, index 0 to 3 in the order given here.
    Radios(t, {IDC_EINGANG_TYP, IDC_EINGANG_TYP_ANALOG, IDC_EINGANG_TYP_DIGITAL, IDC_EINGANG_TYP_IMPULS}, 16, 65, 1,
           80);
    Box(t, IDC_EINGANG_GROESSE_GROUP, 114, 52, 104, 112);
    Radios(t,
           {IDC_EINGANG_GROESSE, IDC_EINGANG_GROESSE_STRAHLUNG, IDC_EINGANG_GROESSE_SPANNUNG, IDC_EINGANG_GROESSE_STROM,
            IDC_EINGANG_GROESSE_WIDERSTAND, IDC_EINGANG_GROESSE_DURCHFLUSS, IDC_EINGANG_GROESSE_IMPULSE,
            IDC_EINGANG_GROESSE_WIND},
           122, 65, 1, 84);
    Box(t, IDC_EINGANG_SONDE_GROUP, 224, 52, 108, 112);
    Radios(t,
           {IDC_EINGANG_SONDE, IDC_EINGANG_SONDE_PT1000, IDC_EINGANG_SONDE_RAS, IDC_EINGANG_SONDE_RAS_PT,
            IDC_EINGANG_SONDE_GBS01},
           232, 65, 1, 84);
    // WS_GROUP keeps the check box out of the sensor's radio run just before it. The last of those
    // five buttons starts at 65 + 4 * 12 = 113, which leaves the box at 134 clear of them.
    t.controls.push_back(
        {ControlClass::Button, IDC_EINGANG_SENSORCHECK, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, {232, 134, 92, 10}});

    // Its designation, and the mean value and correction beside it.
    Box(t, IDC_EINGANG_BEZGRUPPE_GROUP, 8, 170, 200, 60);
    // Six buttons in three columns give two lines, at 183 and 195.
    Radios(t,
           {IDC_EINGANG_BEZGRUPPE, IDC_EINGANG_BEZGRUPPE_HERSTELLER, IDC_EINGANG_BEZGRUPPE_ANWENDER,
            IDC_EINGANG_BEZGRUPPE_LEISTUNG, IDC_EINGANG_BEZGRUPPE_KLIMA, IDC_EINGANG_BEZGRUPPE_EIGENE},
           16, 183, 3, 58);
    Static(t, IDC_BEZ_LABEL, 16, 212, 26);
    // The blank first item stands for no digit and makes the item index equal to the digit: index
    // 0 is blank, index 9 is "9".
    std::vector<CString> digits = {""};
    for (char d = '1'; d <= '9'; ++d)
        digits.push_back(CString(d));
    // The name list gets no items here, unlike the digit list beside it.
    Combo(t, IDC_BEZ_NAME, 44, 209, 70);
    Combo(t, IDC_BEZ_ZIFFER, 118, 209, 28, std::move(digits));
    t.controls.push_back({ControlClass::Button,
                          IDC_BEZ_VERWALTEN,
                          BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                          {152, 209, 20, 12},
                          ui::kDesignationManage});

    std::vector<CString> means;
    // The row is found by the field's offset and dereferenced at once, so the field table must
    // keep a row for averaging.
    const record::FieldInfo& mean = *record::RowAt(record::kEingangFields, offsetof(EingangParam, averaging));
    // The limits come from the field row, so the list follows a change of range. Item index plus
    // the row's lowest value is the stored value.
    for (long v = mean.low; v <= mean.high; ++v) {
        CString item;
        // The stored value counts tenths: 15 is shown as 1.5, padded on the left to five places so
        // the numbers line up.
        item.Format("%5.1f", v / 10.0);
        means.push_back(item);
    }
    // The captions keep about as much room after the designation box's line as the longest, "CORR. SONDE:", keeps
    // before its list: nearer, they are read as standing on the line.
    Static(t, IDC_EINGANG_MITTEL_LABEL, 212, 183, 50);
    Combo(t, IDC_EINGANG_MITTEL, 264, 180, 40, std::move(means));
    Static(t, IDC_EINGANG_MITTEL_UNIT, 308, 183, 24);
    Static(t, IDC_EINGANG_KORR_LABEL, 212, 212, 50);
    Combo(t, IDC_EINGANG_KORR, 264, 209, 40);
    Static(t, IDC_EINGANG_KORR_UNIT, 308, 212, 26);

    // The scaling of a voltage, current or resistance signal onto its process quantity.
    Box(t, IDC_EINGANG_PROZESS_GROUP, 8, 236, 160, 64);
    // Eight buttons in two columns make four lines. The last starts at 249 + 3 * 12 = 285 and ends
    // at 295, inside the box that ends at 300; a fifth line would not fit.
    Radios(t,
           {IDC_EINGANG_PROZESS, IDC_EINGANG_PROZESS_TEMPERATUR, IDC_EINGANG_PROZESS_STRAHLUNG,
            IDC_EINGANG_PROZESS_SPANNUNG, IDC_EINGANG_PROZESS_STROM, IDC_EINGANG_PROZESS_WIDERSTAND,
            IDC_EINGANG_PROZESS_DURCHFLUSS, IDC_EINGANG_PROZESS_DRUCK},
           16, 249, 2, 70);
    Box(t, IDC_EINGANG_SKALA_GROUP, 174, 236, 158, 64);
    // The four scaling lists form two lines: the low pair at 252, the high pair at 274, each with
    // the signal on the left and the process value on the right. None gets items from the
    // template.
    Combo(t, IDC_EINGANG_SIGNAL_LOW, 182, 252, 42);
    Static(t, IDC_EINGANG_SIGNAL_LOW_UNIT, 228, 255, 16);
    Combo(t, IDC_EINGANG_PROZESS_LOW, 248, 252, 42);
    Static(t, IDC_EINGANG_PROZESS_LOW_UNIT, 294, 255, 34);
    Combo(t, IDC_EINGANG_SIGNAL_HIGH, 182, 274, 42);
    Static(t, IDC_EINGANG_SIGNAL_HIGH_UNIT, 228, 277, 16);
    Combo(t, IDC_EINGANG_PROZESS_HIGH, 248, 274, 42);
    Static(t, IDC_EINGANG_PROZESS_HIGH_UNIT, 294, 277, 34);
    return t;
}

// Formats the number alone. TimeUnit gives the unit for the same byte, so the two have to be shown
// together.
CString TimeItem(int v)
{
    return resources::TimeByteNumber(v, {.wholeBlanks = 5, .halfBlanks = 2});
}

const char* TimeUnit(long v)
{
    // The output's times are named in minutes from the half minutes on, hours included.
    const bool seconds = resources::DecodeTimeByte(static_cast<int>(v)).step == resources::TimeByte::Step::Seconds;
    return (seconds ? record::unit::kSeconds : record::unit::kMinutes).label;
}

DialogTemplate AusgangTemplate()
{
    // The same frame as the input form: a title box across the top, then the number list, then the
    // groups.
    DialogTemplate t{IDD_AUSGANG, WS_CHILD, {0, 0, 340, 250}, "", {"MS Sans Serif", 8}, {}};
    Box(t, IDC_STATIC_ITEM, 8, 4, 324, 20);
    t.controls.push_back({ControlClass::Static, IDC_TITLE, SS_CENTER, {12, 11, 316, 9}});

    Static(t, IDC_AUSGANG_NR_LABEL, 16, 35, 40);
    Combo(t, IDC_AUSGANG_NR, 58, 32, 96);
    // BS_MULTILINE lets the caption wrap, which is why this button is 20 units high.
    t.controls.push_back({ControlClass::Button,
                          IDC_AUSGANG_ANTIBLOCKIER,
                          BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP | WS_GROUP,
                          {262, 28, 70, 20}});

    Box(t, IDC_AUSGANG_TYP_GROUP, 8, 52, 100, 76);
    Radios(t,
           {IDC_AUSGANG_TYP, IDC_AUSGANG_TYP_SCHALT, IDC_AUSGANG_TYP_DREHZAHL, IDC_AUSGANG_TYP_MISCHER,
            IDC_AUSGANG_TYP_DATENLEITUNG},
           16, 65, 1, 84);

    Box(t, IDC_AUSGANG_BEZGRUPPE_GROUP, 114, 52, 218, 44);
    // Three buttons side by side start at 122, 184 and 246. The last ends at 302, just short of
    // the button at 304, so wider buttons would run into it.
    Radios(t, {IDC_AUSGANG_BEZGRUPPE, IDC_AUSGANG_BEZGRUPPE_KLIMA, IDC_AUSGANG_BEZGRUPPE_EIGENE}, 122, 64, 3, 56);
    t.controls.push_back({ControlClass::Button,
                          IDC_BEZ_VERWALTEN,
                          BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                          {304, 63, 20, 12},
                          ui::kDesignationManage});
    Static(t, IDC_BEZ_LABEL, 122, 80, 26);
    // As on the input form, the blank first item makes the index equal to the digit.
    std::vector<CString> digits = {""};
    for (char d = '1'; d <= '9'; ++d)
        digits.push_back(CString(d));
    Combo(t, IDC_BEZ_NAME, 150, 77, 80);
    Combo(t, IDC_BEZ_ZIFFER, 234, 77, 28, std::move(digits));

    Box(t, IDC_AUSGANG_MODUS_GROUP, 114, 100, 218, 28);
    Radios(t, {IDC_AUSGANG_MODUS, IDC_AUSGANG_MODUS_PHASE}, 122, 112, 2, 76);

    std::vector<CString> times;
    // Item index plus kAusgangTimesOffered.low is the time byte, so the list must hold each value
    // of the range in order, without gaps.
    for (long v = record::kAusgangTimesOffered.low; v <= record::kAusgangTimesOffered.high; ++v)
        times.push_back(TimeItem(static_cast<int>(v)));
    Static(t, IDC_AUSGANG_ZEIT1_LABEL, 16, 141, 66);
    // Of the three time lists only the one for IDC_AUSGANG_NACHLAUF receives the items built
    // above; this one and IDC_AUSGANG_LAUFZEIT start without any.
    Combo(t, IDC_AUSGANG_ZEIT1, 84, 138, 44);
    Static(t, IDC_AUSGANG_ZEIT1_UNIT, 132, 141, 24);
    Static(t, IDC_AUSGANG_NACHLAUF_LABEL, 16, 159, 66);
    Combo(t, IDC_AUSGANG_NACHLAUF, 84, 156, 44, std::move(times));
    Static(t, IDC_AUSGANG_NACHLAUF_UNIT, 132, 159, 24);
    Static(t, IDC_AUSGANG_LAUFZEIT_LABEL, 16, 177, 66);
    Combo(t, IDC_AUSGANG_LAUFZEIT, 84, 174, 44);
    Static(t, IDC_AUSGANG_LAUFZEIT_UNIT, 132, 177, 24);
    // Added directly because the Static helper fixes the height at 9; 18 units leave room for a
    // caption of two lines.
    t.controls.push_back({ControlClass::Static, IDC_AUSGANG_STEUER_LABEL, kStatic, {174, 138, 80, 18}});
    Combo(t, IDC_AUSGANG_STEUER, 258, 141, 44);
    Static(t, IDC_AUSGANG_STEUER_UNIT, 306, 144, 20);

    std::vector<CString> low;
    std::vector<CString> high;
    // Steps of ten, so item index times 10 is the value: index 25 is 250.
    for (int v = 0; v <= 1000; v += 10) {
        CString item;
        item.Format("%4d", v);
        // The low end stops at 990 while the high end reaches 1000, giving 100 and 101 items. A
        // low value therefore cannot be chosen at the very top of the scale. Both lists start at
        // 0, so the same index means the same value in each.
        if (v < 1000)
            low.push_back(item);
        high.push_back(item);
    }
    Box(t, IDC_AUSGANG_SKALA_GROUP, 8, 194, 324, 34);
    // Only the two IDC_AUSGANG_SKALA_EIN lists are given items; the IDC_AUSGANG_SKALA_AUS lists
    // next to them start empty.
    Combo(t, IDC_AUSGANG_SKALA_EIN_LOW, 16, 210, 44, std::move(low));
    Combo(t, IDC_AUSGANG_SKALA_AUS_LOW, 64, 210, 48);
    Static(t, IDC_AUSGANG_SKALA_LOW_UNIT, 116, 213, 20);
    Combo(t, IDC_AUSGANG_SKALA_EIN_HIGH, 170, 210, 44, std::move(high));
    Combo(t, IDC_AUSGANG_SKALA_AUS_HIGH, 218, 210, 48);
    Static(t, IDC_AUSGANG_SKALA_HIGH_UNIT, 270, 213, 20);
    return t;
}

DialogTemplate NetzEingangTemplate()
{
    DialogTemplate t{IDD_NETZEINGANG, WS_CHILD, {0, 0, 340, 252}, "", {"MS Sans Serif", 8}, {}};
    Box(t, IDC_STATIC_ITEM, 8, 4, 324, 20);
    t.controls.push_back({ControlClass::Static, IDC_NETZEIN_TITLE, SS_CENTER, {12, 11, 316, 9}});

    Static(t, IDC_NETZEIN_LABEL, 16, 35, 60);
    Combo(t, IDC_NETZEIN_KIND, 80, 32, 70);
    // The numbers start at 1, so the item index is the number less one.
    Combo(t, IDC_NETZEIN_NUMBER, 154, 32, 36, resources::AlignedNumbers(1, layout::kNetzNummern, 2));
    Static(t, IDC_NETZEIN_SOURCE_LABEL, 16, 53, 60);
    Combo(t, IDC_NETZEIN_BUS, 80, 50, 70);
    // The sender's node from 1: node 0, an input not in use, is the bus list's first item.
    const record::FieldInfo& node = *record::RowAt(record::kNetzEingangFields, offsetof(NetzEingang, node));
    Static(t, IDC_NETZEIN_NODE_LABEL, 16, 71, 60);
    // Item index 0 is node 1 here, unlike the lists made by RangeItems, which start at the row's
    // lowest value.
    Combo(t, IDC_NETZEIN_NODE, 80, 68, 40, resources::AlignedNumbers(1, node.high, 4));
    Static(t, IDC_NETZEIN_OUTPUT_LABEL, 16, 89, 62);
    Combo(t, IDC_NETZEIN_OUTPUT, 80, 86, 40,
          RangeItems(*record::RowAt(record::kNetzEingangFields, offsetof(NetzEingang, output))));
    Box(t, IDC_NETZEIN_SETTINGS_GROUP, 214, 46, 118, 34);
    t.controls.push_back(
        {ControlClass::Button, IDC_NETZEIN_SETTINGS, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, {224, 59, 98, 14}});

    // The first timeout row supplies the items for all eight lists, so the eight fields must share
    // its range. The vector is const and each Combo call takes its own copy.
    const std::vector<CString> minutes = RangeItems(record::kNetzTimeoutFields[0]);
    Box(t, IDC_NETZEIN_TIMEOUT_GROUP, 8, 106, 324, 140);
    // Needs at least eight entries in kNetzTimeoutIds.
    for (int k = 0; k < 8; ++k) {
        const NetzTimeoutIds& ids = kNetzTimeoutIds[k];
        // Entries 0 to 3 fill the left column and 4 to 7 the right one. Entry 5 stands at x 174
        // and y 118 + 31 = 149. The boxes are 28 high, so 3 units separate them, and the last ends
        // at 239, inside the frame that ends at 246.
        const int x = k < 4 ? 16 : 174;
        const int y = 118 + (k % 4) * 31;
        Box(t, ids.group, x, y, 150, 28);
        Static(t, ids.label, x + 8, y + 14, 34);
        Combo(t, ids.list, x + 44, y + 11, 40, minutes);
        Static(t, ids.unit, x + 88, y + 14, 20);
    }
    return t;
}

DialogTemplate NetzAusgangTemplate()
{
    DialogTemplate t{IDD_NETZAUSGANG, WS_CHILD, {0, 0, 340, 258}, "", {"MS Sans Serif", 8}, {}};
    Box(t, IDC_STATIC_ITEM, 8, 4, 324, 20);
    t.controls.push_back({ControlClass::Static, IDC_TITLE, SS_CENTER, {12, 11, 316, 9}});
    Static(t, IDC_NETZAUS_LABEL, 16, 35, 40);
    Combo(t, IDC_NETZAUS_KIND, 58, 32, 70);
    Combo(t, IDC_NETZAUS_NUMBER, 132, 32, 36, resources::AlignedNumbers(1, layout::kNetzNummern, 2));
    Static(t, IDC_NETZAUS_SOURCE_LABEL, 16, 53, 30);
    // The source is shown in three plain text fields, so it can be read but not edited here.
    Static(t, IDC_NETZAUS_SOURCE_KIND, 58, 53, 70);
    Static(t, IDC_NETZAUS_SOURCE_NUMBER, 130, 53, 16);
    Static(t, IDC_NETZAUS_SOURCE_VARIABLE, 148, 53, 80);
    Box(t, IDC_NETZAUS_SETTINGS_GROUP, 234, 28, 98, 34);
    t.controls.push_back(
        {ControlClass::Button, IDC_NETZAUS_SETTINGS, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, {242, 41, 82, 14}});

    Box(t, IDC_NETZAUS_CONDITIONS_GROUP, 8, 70, 324, 180);
    // One box per condition. The index g picks both the control ids and the field rows, so
    // kNetzConditionIds and ConditionRows must keep the same order.
    for (int g = 0; g < 5; ++g) {
        const NetzConditionIds& ids = kNetzConditionIds[g];
        const forms::NetworkConditionRows& rows = forms::ConditionRows(g);
        // Box 0 stands at 82, 4 units higher than the formula would put it, which sets it apart
        // from the others. Box 1 is at 118 and box 4 at 214, ending at 242 inside the frame that
        // ends at 250.
        const int y = g == 0 ? 82 : 86 + g * 32;
        Box(t, ids.group, 16, y, 308, 28);
        // The first condition has its own list in place of a threshold. Its threshold row and
        // threshold ids are not touched, while groups 1 to 4 need a threshold row that is not
        // null.
        if (g == 0) {
            Static(t, IDC_NETZAUS_ONCHANGE_LABEL, 24, y + 14, 52);
            Combo(t, IDC_NETZAUS_ONCHANGE, 78, y + 11, 32);
        } else {
            Static(t, ids.thresholdLabel, 24, y + 14, 52);
            Combo(t, ids.threshold, 78, y + 11, 35, RangeItems(*rows.threshold));
        }
        // The classic spacing between items after the list before it.
        Static(t, ids.blockingLabel, 120, y + 14, 38);
        Combo(t, ids.blocking, 160, y + 11, 34, RangeItems(*rows.blocking));
        Static(t, ids.seconds, 198, y + 14, 16);
        Static(t, ids.intervalLabel, 218, y + 14, 44);
        // The blocking and interval lists take their ranges from the group's own rows, so ranges
        // may differ between conditions.
        Combo(t, ids.interval, 264, y + 11, 34, RangeItems(*rows.interval));
        Static(t, ids.minutes, 302, y + 14, 18);
    }
    return t;
}

DialogTemplate SignalTemplate()
{
    DialogTemplate t{IDD_SIGNAL_UEBERGABE, WS_CHILD, {0, 0, 340, 208}, "", {"MS Sans Serif", 8}, {}};
    Box(t, IDC_STATIC_ITEM, 8, 4, 324, 20);
    t.controls.push_back({ControlClass::Static, IDC_TITLE, SS_CENTER, {12, 11, 316, 9}});
    Static(t, IDC_SIGNAL_LIST_LABEL, 16, 34, 308);
    // LBS_STANDARD includes LBS_SORT: Windows orders the strings itself, so an item's position
    // need not be the order in which it was added.
    t.controls.push_back(
        {ControlClass::ListBox, IDC_SIGNAL_LIST, LBS_STANDARD | WS_TABSTOP | WS_GROUP, {16, 46, 200, 110}});
    Box(t, IDC_SIGNAL_GROUP, 8, 164, 324, 36);
    // ES_AUTOHSCROLL lets the text grow beyond the visible width of the field.
    t.controls.push_back(
        {ControlClass::Edit, IDC_SIGNAL_ID, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, {16, 178, 200, 14}});
    return t;
}

DialogTemplate AntiblockierTemplate()
{
    // Unlike the other templates this one is a popup with a caption and a modal frame, not a
    // child: it opens as a dialog of its own.
    DialogTemplate t{IDD_ANTIBLOCKIER,     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                     {0, 0, 300, 170},     "",
                     {"MS Sans Serif", 8}, {}};
    int x = 10;
    for (UINT id : kAntiblockierDays) {
        // Each day is a check box in a group of its own, 32 wide at a pitch of 37. The third one
        // stands at 10 + 2 * 37 = 84.
        t.controls.push_back({ControlClass::Button, id, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, {x, 10, 32, 10}});
        x += 37;
    }
    std::vector<CString> times;
    const record::FieldInfo& time =
        *record::RowAt(record::kAntiblockierschutzFields, offsetof(AntiblockierschutzParam, time));
    // The stored time counts steps of ten minutes, and item index plus the row's lowest value
    // gives it back.
    for (long v = time.low; v <= time.high; ++v) {
        CString item;
        // Six steps make an hour: 75 gives 75 / 6 = 12 hours and 75 % 6 * 10 = 30 minutes, shown
        // as 12.30 after a leading blank.
        item.Format(" %02ld.%02ld", v / 6, v % 6 * 10);
        times.push_back(item);
    }
    Static(t, IDC_ANTIBL_TIME_LABEL, 10, 31, 24);
    Combo(t, IDC_ANTIBL_TIME, 36, 28, 44, std::move(times));
    Static(t, IDC_ANTIBL_TIME_UNIT, 84, 31, 24);
    Box(t, IDC_ANTIBL_OUTPUTS_GROUP, 7, 48, 286, 92);
    for (size_t i = 0; i < std::size(kAntiblockierOutputs); ++i) {
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        t.controls.push_back({ControlClass::Button,
                              kAntiblockierOutputs[i],
                              BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP,
                              {15 + column * 68, 62 + row * 18, 64, 10}});
    }
    // IDOK and IDCANCEL are the standard ids, so Enter and Escape work as in other Windows
    // dialogs. The pair spans 89 to 211 and is thus centred in the width of 300.
    t.controls.push_back({ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, {89, 148, 55, 14}});
    t.controls.push_back({ControlClass::Button, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, {156, 148, 55, 14}});
    return t;
}

}  // namespace plant
