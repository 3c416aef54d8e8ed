// Combo boxes as GTK drop-down lists: the model's items and selection; a person's pick goes to the model, which
// sends the drop-down, selection and close-up notifications.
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

// A drop-down list that takes a whole list of items into a store of its own before the toolkit's list sees it: each
// item added to a shown list makes the toolkit look up and refresh its drop-down menu's rows, which grows with the
// square of the list's length.
class BulkChoice final : public wxChoice {
public:
    BulkChoice(wxWindow* parent, const wxPoint& position, const wxSize& size)
        : wxChoice(parent, wxID_ANY, position, size)
    {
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
        }
        wxChoice::DoClear();
    }

    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override
    {
        GtkComboBox* combo = GTK_COMBO_BOX(m_widget);
        GtkTreeModel* model = gtk_combo_box_get_model(combo);
        if (pos != 0 || items.GetCount() < 2 || !GTK_IS_LIST_STORE(model) ||
            gtk_tree_model_iter_n_children(model, nullptr) != 0)
            return wxChoice::DoInsertItems(items, pos, clientData, type);
        m_store = EmptyStoreLike(model);
        int last = wxChoice::DoInsertItems(items, pos, clientData, type);
        gtk_combo_box_set_model(combo, GTK_TREE_MODEL(m_store));
        g_object_unref(m_store);
        m_store = nullptr;
        return last;
    }

    void GTKInsertComboBoxTextItem(unsigned int n, const wxString& text) override
    {
        if (!m_store) {
            wxChoice::GTKInsertComboBoxTextItem(n, text);
            return;
        }
        gtk_list_store_insert_with_values(m_store, nullptr, static_cast<int>(n),
                                          gtk_combo_box_get_entry_text_column(GTK_COMBO_BOX(m_widget)),
                                          static_cast<const char*>(text.utf8_str()), -1);
    }

private:
    static GtkListStore* EmptyStoreLike(GtkTreeModel* model)
    {
        const int columns = gtk_tree_model_get_n_columns(model);
        std::vector<GType> types(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            types[static_cast<size_t>(i)] = gtk_tree_model_get_column_type(model, i);
        return gtk_list_store_newv(columns, types.data());
    }

    GtkListStore* m_store = nullptr;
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

    wxChoice* m_choice;
};

}  // namespace

std::unique_ptr<Mirror> MakeComboBox(HWND hwnd, wxWindow* parent)
{
    return std::make_unique<ComboBoxMirror>(hwnd, parent);
}

}  // namespace wxbackend
