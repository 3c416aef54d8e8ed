// The single-document template.
#include "platform/CSingleDocTemplate.h"

#include "platform/AppServices.h"
#include "platform/CDocument.h"
#include "platform/CFrameWnd.h"
#include "platform/ResourceRegistry.h"

// Builds a document, its frame and its view from run-time classes and tracks the one live
// document. OpenDocumentFile registers the document first, loads the frame with a context that
// carries the document and the view class, then opens or initializes the document, and updates the
// frame last. Document and template point at each other: the destructor clears the document's
// pointer, and RemoveDocument clears the template's.
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CCmdTarget)

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_resourceId(resourceId), m_documentClass(documentClass), m_frameClass(frameClass), m_viewClass(viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_document)
        m_document->m_pDocTemplate = nullptr;
}

void CSingleDocTemplate::RemoveDocument(CDocument* document)
{
    if (m_document == document)
        m_document = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible)
{
    if (m_document)
        return nullptr;  // a single-document template holds one document at a time
    CObject* object = m_documentClass ? m_documentClass->CreateObject() : nullptr;
    // A class that creates something other than a CDocument yields null here, while object still
    // holds the instance for deletion.
    auto* document = dynamic_cast<CDocument*>(object);
    if (!document) {
        delete object;
        return nullptr;
    }
    document->m_bAutoDelete = FALSE;  // not until its frame and view stand
    document->m_pDocTemplate = this;
    m_document = document;

    object = m_frameClass ? m_frameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    CCreateContext context;
    context.m_pNewViewClass = m_viewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    if (!frame || !frame->LoadFrame(m_resourceId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        delete object;  // a failed creation leaves the frame to us
        delete document;
        return nullptr;
    }
    BOOL opened = path ? document->OnOpenDocument(path) : document->OnNewDocument();
    if (!opened) {
        frame->DestroyWindow();
        // Goes through m_document, not the local pointer: if RemoveDocument has cleared it while
        // the frame was destroyed, this deletes null and does nothing.
        delete m_document;
        return nullptr;
    }
    document->m_bAutoDelete = TRUE;
    platform::AppServices* app = platform::CurrentApp();
    if (app && !app->MainWindow())
        app->SetMainWindow(frame);
    frame->InitialUpdateFrame(document, makeVisible);
    return document;
}
