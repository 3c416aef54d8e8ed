// CDataExchange: one run of dialog data exchange, as the DDX functions (platform/CDataExchange.h) see it: the
// direction, the window whose controls take part, whether the run failed and the control prepared last.
//
// The window that runs the exchange (CWnd::UpdateData) supplies how a control is found, so the exchange needs
// nothing of the window classes.
#pragma once

#include "platform/CString.h"
#include "platform/WindowTypes.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    virtual ~CDataExchange() = default;
    CDataExchange(const CDataExchange&) = delete;
    CDataExchange& operator=(const CDataExchange&) = delete;

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    BOOL m_bFailed = FALSE;
    HWND m_hLastControl = nullptr;

    // The control with the id, or null (the exchange then fails).
    virtual HWND PrepareCtrl(int id) = 0;
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    void Fail() { m_bFailed = TRUE; }
};
