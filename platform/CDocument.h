// CDocument: the document of a document template; it receives commands after its active view.
//
// A document deletes itself when its last view is removed (m_bAutoDelete, on by default). It knows its template and
// its views only through what it needs of them (below); CSingleDocTemplate and CView implement those.
#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CString.h"

#include <vector>

class CDocument;

namespace platform {

// What a document needs of the template that holds it: to be forgotten when the document goes away.
class DocumentOwner {
public:
    virtual void RemoveDocument(CDocument* document) = 0;

protected:
    ~DocumentOwner() = default;
};

// What a document needs of a view that shows it: to tell the view which document it shows (null: none any more).
class DocumentView {
public:
    virtual void ShowDocument(CDocument* document) = 0;

protected:
    ~DocumentView() = default;
};

}  // namespace platform

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;

    virtual BOOL OnNewDocument();
    // Opening reads nothing (documents here hold no content); only the path is remembered.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    virtual void DeleteContents() {}

    virtual void SetTitle(LPCTSTR title) { m_strTitle = title ? title : ""; }
    const CString& GetPathName() const { return m_strPathName; }
    void SetPathName(LPCTSTR path) { m_strPathName = path ? path : ""; }

    void AddView(platform::DocumentView* view);
    void RemoveView(platform::DocumentView* view);

    BOOL m_bAutoDelete = TRUE;

protected:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<platform::DocumentView*> m_views;
    platform::DocumentOwner* m_pDocTemplate = nullptr;
    friend class CSingleDocTemplate;
};
