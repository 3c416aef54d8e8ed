// What the window model needs of the application object: its main window, its name and the target a command reaches
// last. CWinApp implements it and registers itself for as long as it exists; windows, dialogs, frames, the document
// template and the window channel reach the application only through it.
#pragma once

#include "platform/Types.h"

class CCmdTarget;
class CWnd;

namespace platform {

class AppServices {
public:
    // The main window (CWinApp::m_pMainWnd), or null.
    virtual CWnd* MainWindow() const = 0;
    virtual void SetMainWindow(CWnd* window) = 0;
    // The application's name, the caption of its message boxes.
    virtual LPCTSTR AppName() const = 0;
    // The target a frame offers a command to after itself and its view (see CFrameWnd.h).
    virtual CCmdTarget* LastCommandTarget() = 0;

protected:
    ~AppServices() = default;
};

// The application object of the process, or null when there is none.
AppServices* CurrentApp();
void RegisterApp(AppServices* app);
// Forgets app when it is the one registered.
void UnregisterApp(AppServices* app);

}  // namespace platform

// The application's name; empty without an application object.
LPCTSTR AfxGetAppName();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
