// Combo boxes as GTK drop-down lists: the model's items and selection; a person's pick goes to the model, which
// sends the drop-down, selection and close-up notifications. A character typed into the focused list goes to the
// model, which selects by it. The wheel turns a closed list only while it has the focus, as the original platform
// sends the wheel to the focus window, and only with a gesture begun over it (WxBackend::ListTakesWheel): a list
// the form or dialog brings under the resting pointer as it scrolls takes none of its turns. Otherwise the turn goes
// on to the form or pane under it, which scrolls. (The open list is a menu of the toolkit's own, which scrolls its
// rows.)
#include "wxbackend/WxBackend.h"

#include "platform/CComboBox.h"
#include "platform/UserInput.h"
#include "wxbackend/WxText.h"

#include <wx/choice.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace wxbackend {

namespace {

// A drop-down list whose drop-down menu is built when a person opens it, not when the list is filled: the toolkit
// builds one menu item (a widget with a cell view of its own) per row, and a form fills many lists it shows closed.
// The closed box draws its shown item from the store, not from the menu. A whole list goes into an empty store that
// the box already holds while the menu does not follow it: filling a store that the menu follows makes the menu
// look up and refresh its rows at each item, which grows with the square of the list's length.
class BulkChoice final : public wxChoice {
public:
    BulkChoice(wxWindow* parent, const wxPoint& position, const wxSize& size)
        : wxChoice(parent, wxID_ANY, position, size)
    {
        GtkWidget* combo = m_widget;
        // A click on the box's button opens the menu from the button's press handler; the press reaches the
        // button's "event" first. Keys and the toolkit's own requests open it through the box's "popup".
        if (GtkWidget* button = FindToggleButton(combo))
            g_signal_connect(button, "event", G_CALLBACK(+[](GtkWidget*, GdkEvent* event, gpointer self) noexcept {
                                 auto* choice = static_cast<BulkChoice*>(self);
                                 if (event->type == GDK_BUTTON_PRESS)
                                     choice->FollowRows();
                                 return event->type == GDK_KEY_PRESS && choice->OpenByKey(&event->key);
                             }),
                             this);
        g_signal_connect(combo, "popup", G_CALLBACK(+[](GtkComboBox*, gpointer self) noexcept {
                             static_cast<BulkChoice*>(self)->FollowRows();
                         }),
                         this);
        StopFollowingRows();
    }

protected:
    // A list emptied row by row makes the toolkit take its drop-down menu apart one row at a time, each a search of
    // the menu; an empty store of the same columns in its place drops the whole menu at once.
    void DoClear() override
    {
        GtkComboBox* combo = GTK_COMBO_BOX(m_widget);
        GtkTreeModel* model = gtk_combo_box_get_model(combo);
        if (GTK_IS_LIST_STORE(model) && gtk_tree_model_iter_n_children(model, nullptr) > 1) {
            GtkListStore* empty = EmptyStoreLike(model);
            gtk_combo_box_set_model(combo, GTK_TREE_MODEL(empty));
            g_object_unref(empty);
            // The box hands its new store to the menu; while empty, letting go of it again costs nothing.
            StopFollowingRows();
        }
        wxChoice::DoClear();
    }

    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override
    {
        GtkComboBox* combo = GTK_COMBO_BOX(m_widget);
        GtkTreeModel* model = gtk_combo_box_get_model(combo);
        if (pos != 0 || items.GetCount() < 2 || !GTK_IS_LIST_STORE(model) ||
            gtk_tree_model_iter_n_children(model, nullptr) != 0 || !m_menu)
            return wxChoice::DoInsertItems(items, pos, clientData, type);
        GtkListStore* store = EmptyStoreLike(model);
        gtk_combo_box_set_model(combo, GTK_TREE_MODEL(store));
        g_object_unref(store);
        StopFollowingRows();
        return wxChoice::DoInsertItems(items, pos, clientData, type);
    }

private:
    // Space on the focused box's button opens the menu while the key's press is the event in hand, which the menu
    // takes as what opened it. Left to the button, the menu would open at the key's release or, released after the
    // button's activation time (a key held, a busy machine), from the button's timer, with no event behind it: the
    // toolkit warns then, and the menu has no key or button to tell its grab from. Return is not taken here: in a
    // dialog it presses the default button, as everywhere but on a push button.
    bool OpenByKey(const GdkEventKey* key)
    {
        constexpr guint kActivating[] = {GDK_KEY_space, GDK_KEY_KP_Space};
        if (std::find(std::begin(kActivating), std::end(kActivating), key->keyval) == std::end(kActivating) ||
            (key->state & gtk_accelerator_get_default_mod_mask()) != 0 || !gtk_widget_is_sensitive(m_widget))
            return false;
        gtk_combo_box_popup(GTK_COMBO_BOX(m_widget));
        return true;
    }

    // The menu lets go of its rows while no person has opened the list.
    void StopFollowingRows()
    {
        if (!m_menu) {
            m_menu = MenuOf(m_widget);
            if (!m_menu)
                return;
        }
        GtkTreeModel* followed = nullptr;
        g_object_get(m_menu, "model", &followed, nullptr);
        if (followed) {
            g_object_unref(followed);
            g_object_set(m_menu, "model", nullptr, nullptr);
        }
        m_following = false;
    }

    // Just before the menu opens it builds its items from the box's rows, and follows later changes of them.
    void FollowRows()
    {
        if (m_following || !m_menu)
            return;
        m_following = true;
        g_object_set(m_menu, "model", gtk_combo_box_get_model(GTK_COMBO_BOX(m_widget)), nullptr);
    }

    // The box's own drop-down menu: a menu attached to it that builds its items from a tree model.
    static GObject* MenuOf(GtkWidget* combo)
    {
        for (GList* menu = gtk_menu_get_for_attach_widget(combo); menu; menu = menu->next)
            if (GObjectClass* type = G_OBJECT_GET_CLASS(menu->data);
                g_object_class_find_property(type, "model") && g_object_class_find_property(type, "root"))
                return G_OBJECT(menu->data);
        return nullptr;
    }

    static GtkWidget* FindToggleButton(GtkWidget* widget)
    {
        GtkWidget* found = nullptr;
        if (GTK_IS_CONTAINER(widget))
            gtk_container_forall(
                GTK_CONTAINER(widget),
                [](GtkWidget* child, gpointer result) noexcept {
                    auto* found = static_cast<GtkWidget**>(result);
                    if (*found)
                        return;
                    *found = GTK_IS_TOGGLE_BUTTON(child) ? child : FindToggleButton(child);
                },
                &found);
        return found;
    }

    static GtkListStore* EmptyStoreLike(GtkTreeModel* model)
    {
        const int columns = gtk_tree_model_get_n_columns(model);
        std::vector<GType> types(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            types[static_cast<size_t>(i)] = gtk_tree_model_get_column_type(model, i);
        return gtk_list_store_newv(columns, types.data());
    }

    GObject* m_menu = nullptr;  // the box's drop-down menu, owned by the box
    bool m_following = true;    // whether the menu holds items for the box's rows
};

class ComboBoxMirror final : public Mirror {
public:
    ComboBoxMirror(HWND hwnd, wxWindow* parent) : Mirror(hwnd)
    {
        // The template's height includes the dropped list; the closed box has the toolkit's own height.
        wxRect r = Rect();
        m_choice = new BulkChoice(parent, r.GetPosition(), wxSize(r.width, Backend().ComboHeight()));
        // The box is as wide as the template says, so the toolkit need not measure every item to find the widest
        // one at each size request: the shown item is enough. The dropped list measures its own rows.
        if (GtkWidget* view = gtk_bin_get_child(GTK_BIN(m_choice->GetHandle())); view && GTK_IS_CELL_VIEW(view))
            gtk_cell_view_set_fit_model(GTK_CELL_VIEW(view), FALSE);
        m_choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { Picked(event.GetSelection()); });
        m_choice->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) { Typed(event); });
        // Before the toolkit's own handler, which would change the list under the pointer whatever has the focus.
        // The widget may outlive its mirror: the mirror is found by the widget.
        g_signal_connect(m_choice->GetHandle(), "scroll-event",
                         G_CALLBACK(+[](GtkWidget* combo, GdkEventScroll* event, gpointer) noexcept {
                             auto* mirror = dynamic_cast<ComboBoxMirror*>(WxBackend::Instance().FindByHandle(combo));
                             return mirror ? mirror->Wheel(combo, event) : TRUE;
                         }),
                         nullptr);
    }

    wxWindow* Widget() const override { return m_choice; }

    void Update(platform::WindowChange change) override
    {
        using platform::WindowChange;
        if (change == WindowChange::Placement || change == WindowChange::Created)
            Place();
        if (change != WindowChange::Placement)
            Mirror::Update(change == WindowChange::Created ? WindowChange::Visibility : change);
        if (change == WindowChange::Created)
            Mirror::Update(WindowChange::Enabled);
        auto* combo = ControlOf<CComboBox>(Hwnd());
        if (!combo)
            return;
        if (change == WindowChange::Created || change == WindowChange::Items) {
            wxArrayString items;
            for (int i = 0; i < combo->GetCount(); ++i) {
                CString text;
                combo->GetLBText(i, text);
                items.Add(ToWx(text));
            }
            if (items != m_choice->GetStrings()) {
                m_choice->Clear();
                m_choice->Append(items);
                Place();
            }
        }
        if (change == WindowChange::Created || change == WindowChange::Items || change == WindowChange::Selection) {
            int selection = combo->GetCurSel();
            if (m_choice->GetSelection() != selection)
                m_choice->SetSelection(selection < 0 ? wxNOT_FOUND : selection);
        }
    }

private:
    // The closed box as high as the toolkit needs it to draw its items whole.
    void Place()
    {
        wxRect r = Rect();
        // The backend measured the box's height for the dialog font once; only another font asks the toolkit again
        // (which measures every item).
        int height = Backend().ComboHeight();
        if (m_choice->GetFont() != Backend().DialogFont())
            height = std::max(height, m_choice->GetBestSize().y);
        m_choice->SetSize(r.x, r.y, r.width, height);
    }

    void Picked(int index)
    {
        if (Backend().Mirroring() || index < 0)
            return;
        Defer([this, index] {
            platform::UserInput::SelectItem(Wnd(), index);
            ShowAgain(platform::WindowChange::Selection);
        });
    }

    // A printable character typed into the list that has the focus selects by typing; Space, keys with Ctrl or Alt
    // and the arrows stay the toolkit's.
    void Typed(wxKeyEvent& event)
    {
        const wxChar ch = event.GetUnicodeKey();
        if (ch == WXK_NONE || ch <= ' ' || ch == 127 || event.ControlDown() || event.AltDown() ||
            platform::FocusWindow() != Hwnd()) {
            event.Skip();
            return;
        }
        CString typed;
        if (!FromWx(wxString(ch), typed)) {
            wxBell();
            return;
        }
        // The key's own time: keys typed in quick succession and handled late (the program busy with what the first
        // one selected) are still one prefix.
        const auto at = Backend().KeyTime(static_cast<std::uint32_t>(event.GetTimestamp()));
        Defer([this, typed, at] { platform::UserInput::TypeText(Wnd(), typed, at); });
    }

    gboolean Wheel(GtkWidget* combo, GdkEventScroll* event)
    {
        int step = 0;
        if (event->direction == GDK_SCROLL_UP || event->direction == GDK_SCROLL_DOWN)
            step = event->direction == GDK_SCROLL_DOWN ? 1 : -1;
        else if (event->direction == GDK_SCROLL_SMOOTH)
            step = event->delta_y > 0 ? 1 : event->delta_y < 0 ? -1 : 0;
        if (step == 0 || !Backend().ListTakesWheel(Hwnd(), event->x_root, event->y_root, event->time)) {
            // Not the list's turn: the toolkit's handler is passed over and the turn goes on to the form.
            g_signal_stop_emission_by_name(combo, "scroll-event");
            return FALSE;
        }
        Defer([this, step] { platform::UserInput::PressKey(Wnd(), step > 0 ? VK_DOWN : VK_UP); });
        return TRUE;
    }

    wxChoice* m_choice;
};

}  // namespace

std::unique_ptr<Mirror> MakeComboBox(HWND hwnd, wxWindow* parent)
{
    return std::make_unique<ComboBoxMirror>(hwnd, parent);
}

}  // namespace wxbackend
