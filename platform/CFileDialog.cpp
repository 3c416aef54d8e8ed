// File dialogs through the prompts.
#include "platform/CFileDialog.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/PathParts.h"
#include "platform/Prompts.h"
#include "platform/WindowBackend.h"


// Gathers the settings of a file dialog, hands them to the prompts as one request and keeps the
// chosen path. DoModal reads m_ofn only when it runs, so changes a caller makes there after
// construction take effect. The name, extension and folder are cut from the stored path on demand.
CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent)
    : m_open(openFileDialog != FALSE),
      m_defaultExtension(defaultExtension ? defaultExtension : ""),
      m_fileName(fileName ? fileName : ""),
      m_filter(filter ? filter : ""),
      m_parent(parent)
{
    m_ofn.Flags = flags;
    // Only the pointer is stored here, so the caller's string must live until DoModal has read it.
    // If the field is set to null, DoModal falls back to the copy in m_defaultExtension.
    m_ofn.lpstrDefExt = defaultExtension;
}

INT_PTR CFileDialog::DoModal()
{
    platform::FileDialogRequest request;
    request.open = m_open;
    request.defaultExtension = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : m_defaultExtension.GetString();
    request.fileName = m_fileName;
    request.flags = m_ofn.Flags;
    request.filter = m_filter;
    request.initialDir = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "";
    // Without a parent the dialog belongs to the active window, or the main window, as the original platform's
    // dialog finds its owner; it opens centred on it.
    CWnd* owner = m_parent ? m_parent : CWnd::GetActiveWindow();
    if (!owner && AfxGetApp() && AfxGetApp()->m_pMainWnd && AfxGetApp()->m_pMainWnd->IsWindow())
        owner = AfxGetApp()->m_pMainWnd;
    request.owner = owner ? owner->m_hWnd : nullptr;
    platform::EnsureWindowBackend();
    platform::FileDialogAnswer answer = platform::ShowFileDialog(request);
    // A cancelled dialog leaves m_path as it was, so a path from an earlier run remains.
    if (!answer.ok || answer.path.IsEmpty())
        return IDCANCEL;
    m_path = answer.path;
    // GetFileName reads m_path, which must therefore be set first. Only the file name is searched
    // for a dot, so one in a folder name does not count: "my.dir/report" with "txt" becomes
    // "my.dir/report.txt".
    CString name = GetFileName();
    if (!request.defaultExtension.IsEmpty() && name.Find('.') < 0)
        m_path += "." + request.defaultExtension;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    return platform::FileNameOf(m_path);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFolderPath() const
{
    return platform::FolderOf(m_path);
}
