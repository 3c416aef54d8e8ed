// Documents of the window model.
#include "platform/CDocument.h"

#include <algorithm>

// Keeps a document and the views showing it linked both ways: a view is told when it gains or
// loses the document, and the destructor unlinks the remaining views and the template.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument()
{
    for (platform::DocumentView* view : m_views)
        view->ShowDocument(nullptr);
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    m_bModified = FALSE;
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    DeleteContents();
    SetPathName(path);
    m_bModified = FALSE;
    return TRUE;
}

void CDocument::AddView(platform::DocumentView* view)
{
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->ShowDocument(this);
}

void CDocument::RemoveView(platform::DocumentView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->ShowDocument(nullptr);
    // This must stay the last step, because no member may be touched once the document has deleted
    // itself.
    if (m_views.empty() && m_bAutoDelete)
        delete this;
}

