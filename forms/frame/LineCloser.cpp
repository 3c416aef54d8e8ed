// Closing the lines a generated form hides whole, from the lines its generator recorded.
#include "forms/frame/LineCloser.h"

#include "forms/frame/FormLayout.h"
#include "platform/CWnd.h"
#include "platform/DialogTemplate.h"
#include "platform/ResourceRegistry.h"

#include <algorithm>

namespace forms {

namespace {

// A stretch of the template that closes: everything below it moves up by its height.
struct Band {
    int top;
    int height;
};

}  // namespace

void LineCloser::Apply(CWnd& form)
{
    const platform::DialogTemplate* t = platform::ResourceRegistry::Instance().Dialog(m_templateId);
    const TemplateLines* lines = LinesOf(m_templateId);
    if (!t || !lines)
        return;
    // The template's controls are the form's children, in the same order.
    std::vector<CWnd*> windows;
    for (CWnd* child = form.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        windows.push_back(child);
    if (windows.size() != t->controls.size())
        return;
    for (size_t i = 0; i < windows.size(); ++i)
        if (static_cast<UINT>(windows[i]->GetDlgCtrlID()) != t->controls[i].id)
            return;

    auto hidden = [&](size_t i) {
        if (!(windows[i]->GetStyle() & WS_VISIBLE))
            return true;
        if (t->controls[i].cls != platform::ControlClass::Static)
            return false;
        return windows[i]->GetWindowTextLength() == 0;
    };
    std::vector<bool> closed(lines->lines.size());
    for (size_t l = 0; l < lines->lines.size(); ++l) {
        const std::vector<size_t>& controls = lines->lines[l].controls;
        closed[l] = !controls.empty() && std::all_of(controls.begin(), controls.end(), hidden);
    }

    std::vector<Band> bands;
    std::vector<bool> inClosedBox(lines->lines.size());
    // What stands in a closed line or box shows nothing; it keeps its place, so that a text without text stays one
    // that takes no room.
    std::vector<bool> stays(t->controls.size());
    std::vector<int> up(t->controls.size(), 0);
    std::vector<int> shorter(t->controls.size(), 0);
    for (const TemplateBox& box : lines->boxes) {
        const bool whole = hidden(box.control) && !box.lines.empty() &&
            std::all_of(box.lines.begin(), box.lines.end(), [&](size_t l) { return closed[l]; });
        if (whole) {
            bands.push_back({t->controls[box.control].rect.y, box.height});
            stays[box.control] = true;
            for (size_t l : box.lines)
                inClosedBox[l] = true;
            continue;
        }
        for (size_t l : box.lines)
            if (closed[l])
                shorter[box.control] += lines->lines[l].height;
        // A box the form shows without its caption draws its top line where the caption's middle would be: its
        // lines stand below that line as in a box that never had a caption. A box the form hides while lines of it
        // stay shown gives up its caption's room as well, and its place: the lines stand as rows of their own.
        const bool boxHidden = hidden(box.control);
        if (box.captionRoom > 0 && (boxHidden || windows[box.control]->GetWindowTextLength() == 0)) {
            bands.push_back({t->controls[box.control].rect.y, box.captionRoom});
            shorter[box.control] += box.captionRoom;
        }
        if (boxHidden)
            shorter[box.control] = t->controls[box.control].rect.cy;
    }
    for (size_t l = 0; l < lines->lines.size(); ++l) {
        if (!closed[l])
            continue;
        for (size_t i : lines->lines[l].controls)
            stays[i] = true;
        if (!inClosedBox[l])
            bands.push_back({lines->lines[l].top, lines->lines[l].height});
    }

    // A control moves up by every band that ends above its top.
    for (size_t i = 0; i < t->controls.size(); ++i) {
        if (stays[i])
            continue;
        for (const Band& band : bands)
            if (band.top + band.height <= t->controls[i].rect.y)
                up[i] += band.height;
    }

    m_up.resize(t->controls.size(), 0);
    m_shorter.resize(t->controls.size(), 0);
    for (size_t i = 0; i < t->controls.size(); ++i) {
        if (up[i] == m_up[i] && shorter[i] == m_shorter[i])
            continue;
        m_up[i] = up[i];
        m_shorter[i] = shorter[i];
        const platform::DialogRect& r = t->controls[i].rect;
        const CRect place = platform::DialogUnitsToPixels({r.x, r.y - up[i], r.cx, r.cy - shorter[i]});
        windows[i]->MoveWindow(&place);
    }
}

}  // namespace forms
