// The heat meter's parameter form, its typed numbers: each field keeps only what makes a number and stores it at
// once; the save refuses a calibration or a counter position out of range.
#include "forms/solar/CWMZ.h"

#include "forms/solar/NumberFilter.h"
#include "forms/solar/WMZForm.h"
#include "resources/Messages.h"
#include "resources/ResourceIds.h"

using namespace wmz;

long CWMZ::FilterZahl(CEdit& edit, int decimals, bool minusAllowed)
{
    int start = 0;
    int end = 0;
    // Read before the text is replaced, since SetWindowText moves the caret; the filter corrects
    // the selection's end for dropped characters.
    edit.GetSel(start, end);
    CString text;
    edit.GetWindowText(text);
    const forms::FilteredNumber number = forms::FilterNumber(text, end, decimals, minusAllowed);
    if (number.text != text) {
        // SetWindowText raises EN_CHANGE before it returns; the flag makes that nested OnZahl
        // return at once.
        m_updating = true;
        edit.SetWindowText(number.text);
        edit.SetSel(number.caret, number.caret);
        m_updating = false;
    }
    return number.value;
}

// Stores each change at once, even a value out of range, which SaveChecked judges later. "12.5" in
// a field with two decimals is stored as 1250.
void CWMZ::OnZahl(UINT id)
{
    if (m_updating)
        return;
    for (size_t i = 0; i < 6; ++i) {
        if (kEdits[i].id != id)
            continue;
        const long value = FilterZahl(m_edits[i], kEdits[i].decimals, kEdits[i].minus);
        WMZParam r = Fields();
        switch (id) {
        case IDC_WMZ_LOWER:
            // From A3.18 the one difference stands for both points.
            if (m_oldVersion == 1) {
                r.lowerTemp = static_cast<std::int32_t>(value);
            } else {
                r.lowerDiff = static_cast<std::int32_t>(value);
                // LoadSpecial takes unequal differences as the sign of the older layout, so both
                // must stay equal here.
                r.upperDiff = r.lowerDiff;
            }
            break;
        case IDC_WMZ_UPPER: r.upperTemp = static_cast<std::int32_t>(value); break;
        case IDC_WMZ_LOWER_DIFF: r.lowerDiff = static_cast<std::int32_t>(value); break;
        case IDC_WMZ_UPPER_DIFF: r.upperDiff = static_cast<std::int32_t>(value); break;
        case IDC_WMZ_MWH: r.readingMwh = static_cast<std::uint32_t>(value); break;
        case IDC_WMZ_KWH: r.readingKwh = static_cast<std::uint32_t>(value); break;
        default: break;
        }
        SetFields(r);
        return;
    }
}

void CWMZ::SaveChecked()
{
    WMZParam r = Fields();
    // Values of an unset calibration are not checked and cannot block the save.
    if (r.calibrated) {
        if (!CalibrationInRange(r)) {
            messages::Show(m_hWnd, messages::kWmzCalibrationInvalid);
            return;
        }
        if (m_oldVersion == 0) {
            // A switch of layout can leave two different differences in range, say 70 above and 50
            // below; the one shown, 50, is stored for both.
            r.upperDiff = r.lowerDiff;
            SetFields(r);
        }
    }
    // readingKwh counts tenths, so its limit of 9999 is shown as 999.9.
    if (r.readingMwh > 19999 || r.readingKwh > 9999) {
        messages::Show(m_hWnd, messages::kWmzQuantityInvalid);
        return;
    }
    SaveAndExit();
}

