// What a message box and a file dialog ask and answer, and the prompts that show them: the headless ones of this
// layer (platform/HeadlessPrompts.h) and those the window backend installs. platform/Prompts.h sends every box and
// dialog of the program to the prompts installed.
#pragma once

#include "platform/CString.h"
#include "platform/WindowTypes.h"

#include <string>

namespace platform {

struct MessageBoxRequest {
    HWND owner;
    CString text;
    CString caption;
    UINT flags;
};

struct FileDialogRequest {
    bool open;           // an open dialog, else a save dialog
    CString defaultExtension;
    CString fileName;    // preset name
    DWORD flags;         // OFN_*
    CString filter;      // "description|pattern|...||"
    CString initialDir;
    CString title;
    HWND owner;
};

struct FileDialogAnswer {
    bool ok = false;
    CString path;        // full path as chosen, before the default extension is added
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO, ...).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    virtual FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) = 0;

    // Ends the message box or file dialog that these prompts show right now, as if the person had pressed the
    // button or chosen the answer (a driver acting from outside the process). Returns false when none is shown;
    // prompts that answer at once never show one.
    virtual bool EndShownMessageBox(int /*button*/) { return false; }
    virtual bool EndShownFileDialog(const FileDialogAnswer& /*answer*/) { return false; }
    // The folder the file dialog shown right now shows (what a person reads in it); false when none is shown.
    virtual bool ShownFileDialogFolder(CString& /*folder*/) { return false; }
    // Where the message box shown right now (else the file dialog) and its buttons lie on the display, in the format
    // of the window backend's layout report (its buttons by their answers); false when none is shown.
    virtual bool ShownMessageBoxLayout(std::string& /*report*/) { return false; }
};

}  // namespace platform
