// Message boxes and file dialogs as native GTK dialogs, run in a nested loop of the model's event loop so that
// timers, sockets and a driver in another process keep being served while a person decides.
#pragma once

#include "platform/Prompts.h"

typedef struct _GtkWidget GtkWidget;

namespace wxbackend {

platform::Prompts& GtkPrompts();

// The message box or file dialog the program waits on now (the innermost), or null; `answered` tells whether the
// person has answered it already (it goes away once its loop sees that).
GtkWidget* ShownBox(bool& answered);

// A window the program waits on (a message box, a file dialog, a modal dialog) asks the window manager for no
// minimize and no maximize, for resizing only where `resizable`, and for a close box only where closing it has an
// answer (`closable`). Where a window manager minimizes it all the same (some offer minimize on every window), it is
// shown again at once, with its owners: nothing the program waits on stays hidden. Each time it is shown, its frame
// (title bar and border included) stands centred on its owner's, as the original platform centres a box.
void KeepInView(GtkWidget* window, bool closable, bool resizable);
// Places a window about to be shown, whose client area will be `width` by `height`, centred on its owner (exactly
// once the window manager has framed it).
void CentreOnOwner(GtkWidget* window, int width, int height);
// The tallest client area a window about to be shown over its owner may have for its frame (title bar and border
// included) to fit the height of the screen's work area.
int TallestClientOnScreen(GtkWidget* window);
// The widest one, for its frame to fit the width of the screen's work area.
int WidestClientOnScreen(GtkWidget* window);

}  // namespace wxbackend
