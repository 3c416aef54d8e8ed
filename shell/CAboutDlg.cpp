// The about box.
#include "shell/CAboutDlg.h"

#include "platform/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "resources/ShellTexts.h"

// Fills two text lines of a dialog: OnInitDialog formats them into members, and DoDataExchange
// carries them to the controls.
CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_ABOUT_VERSION, m_strVersion);
    DDX_Text(dx, IDC_ABOUT_CONTROLLER, m_strController);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(ui::kAboutCaption);
    m_strVersion.Format(ui::kAboutVersionFormat, ui::kProgramVersion);
    m_strController.Format(ui::kAboutControllerFormat, ui::kLowestControllerVersion);
    // FALSE copies members to controls, so both strings must be formatted before this call.
    UpdateData(FALSE);
    return TRUE;
}
