// CHzkrHeizkurveDlg: the heating-curve dialog of the heating-circuit controller. It edits a working copy of the
// whole record, repaired before every show: the control mode (fixed value or by the outside temperature), the curve
// (two flow temperatures, or a slope, which only the outside-temperature mode offers), the room influence, the
// switch-on raise and the flow limits. Its lists and radio groups are bound to their fields (forms::ValueExchange), the
// curve's list to the curve's meaning by the curve mode (HzkrRegParam.h); the slope hides the +10 deg C list, which
// keeps its selection and enabled state meanwhile. OK writes fields 14 to 21 and no other;
// Cancel writes nothing.
#pragma once

#include "forms/frame/ValueExchange.h"
#include "platform/CDialog.h"
#include "store/HzkrRegParam.h"

class CHzkrHeizkurveDlg : public CDialog {
public:
    explicit CHzkrHeizkurveDlg(HzkrRegParam* record, CWnd* parent = nullptr);
    ~CHzkrHeizkurveDlg() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // A pick or click of a value control.
    void OnValue(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void ShowValues(bool refill);
    std::span<const forms::ValueControl> CaseValues() const;

    HzkrRegParam* m_pRecord;
    HzkrRegParam m_work;
    forms::ValueExchange m_values;
    CString m_strKurve, m_strKurveEinheit, m_strPlus10, m_strPlus10Einheit;
    CString m_strRaum, m_strUeberhoehung, m_strMax, m_strMin;
};
