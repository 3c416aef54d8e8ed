// Creating a template's controls.
#include "platform/DialogTemplate.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CListBox.h"
#include "platform/CListCtrl.h"
#include "platform/CProgressCtrl.h"
#include "platform/CStatic.h"
#include "platform/CTabCtrl.h"
#include "platform/CTreeCtrl.h"
#include "platform/UserLines.h"

#include <cstdio>
#include <memory>

namespace platform {

// Builds a dialog's child controls from its template table. CreateTemplateControls walks the
// entries in order, and CreateControl turns each one into a window: it scales the rectangle to
// pixels, creates the matching class, then applies the extended style, text and items. Each
// finished object is handed over to the data of its own window, which keeps it alive. The first
// failure ends the walk, and controls made before it are not undone here.
CRect DialogUnitsToPixels(const DialogRect& r)
{
    // Multiplying before dividing keeps the precision: 3 units give 18 / 4 = 4 pixels, where 6 / 4
    // first would give 3.
    auto x = [](int units) { return units * kDialogBaseUnitX / 4; };
    auto y = [](int units) { return units * kDialogBaseUnitY / 8; };
    // The far edges are scaled as positions, not as sizes, so adjoining controls meet without a
    // gap: x 11 with cx 3 spans 16 to 21, and a neighbour at x 14 starts at 21.
    return CRect(x(r.x), y(r.y), x(r.x + r.cx), y(r.y + r.cy));
}

namespace {

// The object is returned even when Create fails, so the caller must test ok before using it.
template <class Control, class... Args>
std::unique_ptr<CWnd> Make(bool& ok, Args&&... args)
{
    auto control = std::make_unique<Control>();
    ok = control->Create(std::forward<Args>(args)...);
    return control;
}

std::unique_ptr<CWnd> CreateControl(CWnd* parent, const ControlTemplate& c)
{
    // A false visible only refrains from adding WS_VISIBLE; it does not clear the bit if the style
    // already has it.
    DWORD style = c.style | WS_CHILD | (c.visible ? WS_VISIBLE : 0);
    CRect rect = DialogUnitsToPixels(c.rect);
    // Starts false so that a class without a case below counts as a failure.
    bool ok = false;
    std::unique_ptr<CWnd> control;
    switch (c.cls) {
    case ControlClass::Button: control = Make<CButton>(ok, c.text, style, rect, parent, c.id); break;
    case ControlClass::Static: control = Make<CStatic>(ok, c.text, style, rect, parent, c.id); break;
    case ControlClass::Edit: control = Make<CEdit>(ok, style, rect, parent, c.id); break;
    case ControlClass::ComboBox: control = Make<CComboBox>(ok, style, rect, parent, c.id); break;
    case ControlClass::ListBox: control = Make<CListBox>(ok, style, rect, parent, c.id); break;
    case ControlClass::TreeView: control = Make<CTreeCtrl>(ok, style, rect, parent, c.id); break;
    case ControlClass::ListView: control = Make<CListCtrl>(ok, style, rect, parent, c.id); break;
    case ControlClass::Tab: control = Make<CTabCtrl>(ok, style, rect, parent, c.id); break;
    case ControlClass::Progress: control = Make<CProgressCtrl>(ok, style, rect, parent, c.id); break;
    }
    if (!ok)
        return nullptr;
    if (c.exStyle)
        control->ModifyStyleEx(0, c.exStyle);
    // Template texts of edits go in without notifying: the dialog is not up yet.
    if (c.cls == ControlClass::Edit && !c.text.IsEmpty()) {
        // Unlike those of buttons and statics, an edit's Create call takes no text, so it is
        // stored afterwards.
        FindWindowData(control->m_hWnd)->text = c.text;
        NotifyWindowChanged(control->m_hWnd, WindowChange::Text);
    }
    // Items given for any other class of control are ignored.
    for (const CString& item : c.items) {
        if (auto* combo = dynamic_cast<CComboBox*>(control.get()))
            combo->AddString(item);
        else if (auto* list = dynamic_cast<CListBox*>(control.get()))
            list->AddString(item);
        else if (auto* tab = dynamic_cast<CTabCtrl*>(control.get()))
            tab->InsertItem(tab->GetItemCount(), item);
    }
    return control;
}

}  // namespace

bool CreateTemplateControls(CWnd* parent, const DialogTemplate& dialogTemplate)
{
    for (const ControlTemplate& c : dialogTemplate.controls) {
        std::unique_ptr<CWnd> control = CreateControl(parent, c);
        if (!control) {
            TellProgrammingError("dialog " + std::to_string(dialogTemplate.id) + ": control " + std::to_string(c.id) +
                                 " could not be created");
            return false;
        }
        // The model keeps the control object; forms bind their members to the same window with DDX_Control.
        WindowData* data = FindWindowData(control->m_hWnd);
        // The window data is looked up first because moving the pointer away leaves control empty.
        data->ownedWrapper = OwnWrapper(std::move(control));
    }
    return true;
}

}  // namespace platform
