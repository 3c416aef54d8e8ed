// The registered application object.
#include "platform/AppServices.h"

namespace platform {

namespace {
// Holds one unowned pointer to the application object. The two Afx functions read it on each call
// and answer an empty name or null while none is registered.
AppServices* g_app = nullptr;
}

AppServices* CurrentApp()
{
    return g_app;
}

void RegisterApp(AppServices* app)
{
    g_app = app;
}

void UnregisterApp(AppServices* app)
{
    // A late call from an earlier object leaves its successor registered.
    if (g_app == app)
        g_app = nullptr;
}

}  // namespace platform

LPCTSTR AfxGetAppName()
{
    platform::AppServices* app = platform::CurrentApp();
    return app ? app->AppName() : "";
}

CWnd* AfxGetMainWnd()
{
    platform::AppServices* app = platform::CurrentApp();
    return app ? app->MainWindow() : nullptr;
}
