// The application object and the main loop.
#include "platform/CWinApp.h"

#include "platform/CSingleDocTemplate.h"
#include "platform/CWaitCursor.h"
#include "platform/CWnd.h"
#include "platform/EventLoop.h"
#include "platform/Prompts.h"
#include "platform/ResourceRegistry.h"
#include "platform/WindowChannel.h"
#include "platform/WindowData.h"

// Runs the program from AfxWinMain to its exit code. The application object registers itself on
// construction, so it must exist before AfxWinMain looks it up. InitInstance sets things up, then
// Run alternates between one event loop pass and OnIdle until the program ends.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(LPCTSTR appName)
{
    if (appName) {
        m_appName = appName;
        m_hasName = true;
    }
    platform::RegisterApp(this);
}

CWinApp::~CWinApp()
{
    platform::UnregisterApp(this);
}

LPCTSTR CWinApp::GetAppName() const
{
    // The text is kept in a member because the caller gets a bare pointer into it; a local string
    // would be gone on return.
    m_nameCache = m_hasName ? m_appName : platform::ResourceRegistry::Instance().String(AFX_IDS_APP_TITLE);
    return m_nameCache;
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate)
{
    m_templates.emplace_back(docTemplate);
}

BOOL CWinApp::OnIdle(LONG)
{
    if (m_pMainWnd && m_pMainWnd->IsWindow())
        m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    // At most once a second: a title held by an ending instance becomes free shortly.
    auto now = std::chrono::steady_clock::now();
    if (now - m_lastPublishRetry >= std::chrono::seconds(1)) {
        m_lastPublishRetry = now;
        platform::RetryPublishingFrameTitles();
    }
    return FALSE;
}

int CWinApp::Run()
{
    platform::EventLoop& loop = platform::EventLoop::Current();
    // Ends on a quit request, when the main window is gone, or when no event source is left that
    // could wake the loop.
    while (!platform::QuitRequested() && m_pMainWnd && m_pMainWnd->IsWindow() && loop.HasSources()) {
        loop.RunOnce();
        OnIdle(0);
    }
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return platform::QuitExitCode();
}

CWinApp* AfxGetApp()
{
    // Gives null when no application is registered or when it is not a CWinApp.
    return dynamic_cast<CWinApp*>(platform::CurrentApp());
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    // From its first window on (a message box of the start-up included), the program can be used from outside.
    platform::WindowChannel::Serve();
    app->m_arguments.clear();
    app->m_strCmdLine.Empty();
    for (int i = 1; i < argc; ++i) {
        app->m_arguments.emplace_back(argv[i]);
        // The arguments "a" and "b c" give the command line "a b c"; only m_arguments keeps the
        // boundaries between them.
        if (i > 1)
            app->m_strCmdLine += ' ';
        app->m_strCmdLine += argv[i];
    }
    // A failed start skips Run, but a main window that was already made is still destroyed first.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->IsWindow())
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
