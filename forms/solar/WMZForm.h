// What the heat meter's parameter form shares between its two files (CWMZ.cpp: layouts and display,
// CWMZEingabe.cpp: the typed numbers and the checks of the save): the typed fields and the calibration's range.
#pragma once

#include "platform/Types.h"
#include "resources/ResourceIds.h"
#include "store/WMZParam.h"

namespace wmz {

// The typed fields: id, decimals, minus allowed, text limit. The order of CWMZ::m_edits.
inline constexpr struct {
    UINT id;
    int decimals;
    bool minus;
    int limit;
} kEdits[6] = {{IDC_WMZ_LOWER, 2, true, 7},      {IDC_WMZ_UPPER, 2, true, 7}, {IDC_WMZ_LOWER_DIFF, 2, true, 7},
               {IDC_WMZ_UPPER_DIFF, 2, true, 7}, {IDC_WMZ_MWH, 0, false, 5},  {IDC_WMZ_KWH, 1, false, 5}};

// One change handler takes the ids IDC_WMZ_LOWER to IDC_WMZ_KWH (CWMZ's message map): every typed field among them.
consteval bool TypedFieldsInChangeRange()
{
    for (const auto& edit : kEdits)
        if (edit.id < IDC_WMZ_LOWER || edit.id > IDC_WMZ_KWH)
            return false;
    return true;
}
static_assert(TypedFieldsInChangeRange());

// The calibration values the controller takes.
inline bool CalibrationInRange(const WMZParam& r)
{
    return r.upperTemp >= 5000 && r.upperTemp <= 16000 && r.upperDiff >= -9999 && r.upperDiff <= 9999 &&
           r.lowerTemp >= -9999 && r.lowerTemp <= 2499 && r.lowerDiff >= -9999 && r.lowerDiff <= 9999;
}

// What an unset calibration holds.
inline void ResetCalibration(WMZParam& r)
{
    r.upperTemp = 5000;
    r.upperDiff = 0;
    r.lowerTemp = 2499;
    r.lowerDiff = 0;
}

}  // namespace wmz
