// The rules of the layout check over a window backend's layout report (wnddrive's "layout"): what a person would see
// cut, across a border or out of reach. A plain function of the report, so its rules are tested on reports of their
// own.
#pragma once

#include <string>
#include <vector>

namespace wxtest {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(const Rect& r) const
    {
        return r.x >= x && r.y >= y && r.Right() <= Right() && r.Bottom() <= Bottom();
    }
    bool Intersects(const Rect& r) const
    {
        return !Empty() && !r.Empty() && r.x < Right() && x < r.Right() && r.y < Bottom() && y < r.Bottom();
    }
};

// One control line of a layout report: the control's id (a message box's button: the answer it gives), its class, the
// place it was given, the size it asks for, where its contents are drawn and its text (UTF-8).
struct ReportControl {
    unsigned id = 0;
    std::string cls;
    Rect alloc;
    int naturalW = 0, naturalH = 0;
    Rect content;
    std::string text;
    // What a person sees of it where the windows it stands in cut it off (a pane that scrolls): the report's
    // "shown" line; the whole widget without one.
    bool cut = false;
    Rect shown;
    // It stands on the dialog's row of buttons, which stays in view below the pane its other controls scroll in:
    // it is measured against the row's controls only. The report says so (its "onrow" line); a report without
    // such lines has the controls the pane shows whole inside the row.
    bool onRow = false;

    // What a person sees of it: a text's lines (the empty lines it begins with show nothing), a check box's box and
    // label, otherwise the whole widget.
    Rect Extent() const;
};

// One item of a control: a tab of a tab row (where its label is drawn, empty when the row has scrolled it out of
// sight), or the line a list shows selected (no place); its control's id, its index and its text.
struct ReportItem {
    unsigned control = 0;
    int index = 0;
    Rect place;
    std::string text;
};

// A layout report (wnddrive's "layout" and "boxlayout") read line by line.
struct LayoutReport {
    bool isFrame = false;
    bool isDialog = false;  // a dialog of the program's own (not a frame, not a message box)
    unsigned templateId = 0;  // the dialog's template, or the frame's shown form's
    Rect top;  // the window on the screen
    Rect screen;
    double unitX = 6, unitY = 13;  // the dialog base units: pixels of 4 and 8 dialog units
    bool hasClient = false, hasForm = false;
    Rect client, form;  // a frame's client area and the form in it; a dialog's, and the canvas its controls scroll on
    bool hasRow = false;
    Rect row;  // where the controls scroll: the row below the pane with the buttons that end the dialog
    bool hasLine = false;
    Rect line;  // the line atop that row, between it and the pane
    bool hasPane = false;
    Rect pane;  // where the pane shows the controls that scroll, in the same space as the row and the controls
    // How far the pane scrolls across and down, in pixels.
    int paneReachX = 0, paneReachY = 0;
    bool sideways = false, upright = false;  // the frame shows a horizontal, a vertical scroll bar
    int barWidth = 0;                        // the width the vertical one takes where it is shown
    std::vector<ReportControl> controls;
    std::vector<ReportControl> hidden;  // where the form hides controls: the place only
    std::vector<ReportItem> tabs;
    std::vector<ReportItem> selected;  // the lines lists show selected
};

LayoutReport ReadLayoutReport(const std::string& report);

struct Finding {
    unsigned control = 0;
    std::string text;  // the control's text, UTF-8
    std::string what;
    Rect first;   // the control's (or the window's) rectangle
    Rect second;  // what it should fit into or hold
};

// Every finding of one layout report; `where` names the form or dialog in each line of Describe.
std::vector<Finding> CheckLayout(const std::string& report);

// The forms one frame shows, one layout report each in the order they were shown: every form begins at the same
// distance from the frame's toolbar (its controls' left edge, hidden ones too), so that switching between them moves
// nothing sideways. A finding for each form that begins elsewhere than the first, its template id as the control.
std::vector<Finding> CheckFormMargins(const std::vector<std::string>& reports);

// "<where> control <id> "<text>": <what>: x,y wxh / x,y wxh"
std::string Describe(const std::string& where, const Finding& finding);

}  // namespace wxtest
