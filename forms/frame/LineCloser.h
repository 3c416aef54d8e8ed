// LineCloser: a generated form closes the lines it hides whole, so that no empty band stands where a form's own
// rule hides a row (the rows of participants beyond the count, a mode's missing value, a calibration block).
//
// A line is hidden whole when each of its controls is hidden or is a text without text. The lines below it move up
// by its height and the boxes around it shrink by it; a box that is hidden itself, with all its lines hidden, leaves
// its own room as well. A box shown without its caption gives up the room the caption took above its first line; a
// box hidden while lines of it stay shown gives up that room and its own place, its lines standing as rows of their
// own. When the line shows again, everything moves back to the template's place. Only controls whose place changes
// are moved, so a form that hides nothing keeps every control where its template puts it.
#pragma once

#include "platform/Types.h"

#include <vector>

class CWnd;

namespace forms {

class LineCloser {
public:
    // For the form of a generated template (FormLayout.h); for any other template it does nothing.
    explicit LineCloser(UINT templateId) : m_templateId(templateId) {}

    // After every change of what the form shows: closes the lines hidden whole and opens the others. Moving a
    // control sends no notification.
    void Apply(CWnd& form);

private:
    UINT m_templateId;
    // Per control of the template: dialog units it stands higher and is less high than the template says.
    std::vector<int> m_up;
    std::vector<int> m_shorter;
};

}  // namespace forms
