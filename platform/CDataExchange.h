// Dialog data exchange: the DDX functions that move values between members and controls (the exchange itself,
// CDataExchange, is in platform/DataExchangeRun.h).
//
// UpdateData(FALSE) writes members into controls, UpdateData(TRUE) reads them back; the window's notifications are
// locked out meanwhile, so no handler runs (see CWnd::UpdateData). An exchange that names a control the window does
// not have fails, and the DDX calls after it do nothing. Texts, checks, radio groups and indexes are exchanged.
#pragma once

#include "platform/CString.h"
#include "platform/DataExchangeRun.h"
#include "platform/WindowTypes.h"

class CWnd;

// Binds control to the dialog's control with the id the first time; later calls do nothing.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
// BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void DDX_Check(CDataExchange* dx, int id, int& value);
// id is the first button of a radio group; value is the index of the checked button, -1 when none is.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// The selected index of a combo box or list box, -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
