// List views in report view: a virtual list that reads its cells from the model, with the colours custom draw chooses
// for each cell (the selection's colours for the row a dragged row would drop on) and each row's picture from the
// list's small image list. A person's click on a row goes to the model, and so does a drag of a row: its start, the
// pointer's moves while the list holds the mouse, a key pressed during it (as Escape) and the release. The model computes its
// targets from its own row geometry, so a point over a row of the widget reaches the model as that row's point.
#include "wxbackend/WxBackend.h"

#include "platform/CImageList.h"
#include "platform/CListCtrl.h"
#include "platform/UserInput.h"
#include "wxbackend/WxText.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <vector>

namespace wxbackend {

namespace {

class ModelList final : public wxListCtrl {
public:
    ModelList(wxWindow* parent, const wxRect& r, long flags, HWND hwnd)
        : wxListCtrl(parent, wxID_ANY, r.GetPosition(), r.GetSize(), flags), m_hwnd(hwnd)
    {
    }

    // The toolkit asks these while it paints the list, and would keep what they throw: they read the model, whose
    // custom draw runs the form's handler, so an exception ends the run here, named, as at every callback into the
    // program (docs/ARCHITECTURE.md).
    wxString OnGetItemText(long row, long column) const noexcept override
    {
        auto* list = ControlOf<CListCtrl>(m_hwnd);
        return list ? ToWx(list->GetItemText(static_cast<int>(row), ModelColumn(column))) : wxString();
    }

    // The toolkit's list keeps its columns in the order they were added: the widget's column `shown` shows the model's
    // column that its column order puts there.
    int ModelColumn(long shown) const
    {
        return shown >= 0 && shown < static_cast<long>(m_order.size()) ? m_order[static_cast<size_t>(shown)]
                                                                         : static_cast<int>(shown);
    }

    // Takes the model's column order; whether it changed.
    bool TakeOrder(const CListCtrl& list)
    {
        std::vector<int> order(static_cast<size_t>(list.GetColumnCount()));
        for (size_t c = 0; c < order.size(); ++c)
            order[c] = static_cast<int>(c);
        if (!order.empty())
            list.GetColumnOrderArray(order.data(), static_cast<int>(order.size()));
        if (order == m_order)
            return false;
        m_order = order;
        return true;
    }

    wxItemAttr* OnGetItemColumnAttr(long row, long column) const noexcept override
    {
        auto* list = ControlOf<CListCtrl>(m_hwnd);
        if (!list)
            return nullptr;
        // The row a dragged row would drop on shows in the selection's colours, over custom draw's.
        if (list->GetItemState(static_cast<int>(row), LVIS_DROPHILITED) != 0) {
            m_attr.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
            m_attr.SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
            return &m_attr;
        }
        COLORREF text = CListCtrl::kDefaultText;
        COLORREF back = CListCtrl::kDefaultBack;
        list->QueryCellColors(static_cast<int>(row), ModelColumn(column), text, back);
        if (text == CListCtrl::kDefaultText && back == CListCtrl::kDefaultBack)
            return nullptr;
        m_attr.SetTextColour(wxColour(GetRValue(text), GetGValue(text), GetBValue(text)));
        m_attr.SetBackgroundColour(wxColour(GetRValue(back), GetGValue(back), GetBValue(back)));
        return &m_attr;
    }

    // GTK's list asks per row only: the colours of the row's first cell.
    wxItemAttr* OnGetItemAttr(long row) const noexcept override { return OnGetItemColumnAttr(row, 0); }

    // The row's picture, in the cell of the model's first column wherever the column order puts it.
    int OnGetItemColumnImage(long row, long column) const noexcept override
    {
        return ModelColumn(column) == 0 ? RowImage(row) : -1;
    }
    int OnGetItemImage(long row) const noexcept override { return OnGetItemColumnImage(row, 0); }

    // The row's picture; none when the image list lacks it.
    int RowImage(long row) const noexcept
    {
        auto* list = ControlOf<CListCtrl>(m_hwnd);
        const int image = list ? list->GetItemImage(static_cast<int>(row)) : -1;
        return image >= 0 && image < static_cast<int>(m_images.size()) ? image : -1;
    }

    // Takes the model's small image list when its images changed.
    void ShowImages(const CImageList* images)
    {
        std::vector<ImageSource> sources = ImageSourcesOf(images);
        if (sources == m_images)
            return;
        m_images = sources;
        AssignImageList(MakeImageList(m_images), wxIMAGE_LIST_SMALL);
    }

private:
    HWND m_hwnd;
    std::vector<int> m_order;
    std::vector<ImageSource> m_images;
    mutable wxItemAttr m_attr;
};

wxListColumnFormat Format(int format)
{
    switch (format & 3) {
    case LVCFMT_RIGHT: return wxLIST_FORMAT_RIGHT;
    case LVCFMT_CENTER: return wxLIST_FORMAT_CENTRE;
    default: return wxLIST_FORMAT_LEFT;
    }
}

class ListViewMirror final : public Mirror {
public:
    ListViewMirror(HWND hwnd, wxWindow* parent) : Mirror(hwnd)
    {
        DWORD style = Data()->style;
        long flags = wxLC_REPORT | wxLC_VIRTUAL;
        if (style & LVS_SINGLESEL)
            flags |= wxLC_SINGLE_SEL;
        if (style & LVS_NOCOLUMNHEADER)
            flags |= wxLC_NO_HEADER;
        if (auto* list = ControlOf<CListCtrl>(hwnd); list && (list->GetExtendedStyle() & LVS_EX_GRIDLINES))
            flags |= wxLC_HRULES | wxLC_VRULES;
        m_list = new ModelList(parent, Rect(), flags, hwnd);
        m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { Clicked(event.GetIndex()); });
        // A drag starts when the pointer, the button held, has moved beyond the drag distance from where the button
        // went down on a row, however many moves the toolkit made of it (a busy program gets a person's moves late
        // and joined). From then the rows' window holds the mouse: the moves the display sent before it did, and those
        // after, reach it alike, and the model learns of the start, each move and the end in the order they came.
        for (wxWindow* child : m_list->GetChildren()) {
            child->Bind(wxEVT_LEFT_DOWN, [this, child](wxMouseEvent& event) {
                event.Skip();
                if (child == RowsWindow() && !m_dragging && !Backend().Mirroring()) {
                    m_pressedAt = ListPoint(*child, event.GetPosition());
                    m_pressedRow = RowAt(m_pressedAt);
                    // The moves a busy program hears only after the press may already have been asked past (see
                    // PointerOn) and are dropped: once the press is handled, the pointer is asked where it is now.
                    m_list->CallAfter([this, child] {
                        if (m_pressedRow >= 0 && !m_dragging)
                            Moved(ListPoint(*child, PointerOn(*child)), wxGetMouseState().LeftIsDown());
                    });
                }
            });
            child->Bind(wxEVT_MOTION, [this, child](wxMouseEvent& event) {
                event.Skip();
                if (child != RowsWindow() || Backend().Mirroring())
                    return;
                // A move is heard at where the pointer is now (see PointerOn), and the asking lets the next one through:
                // a move heard with the button up must not keep the moves after a press on a row from the list.
                Moved(ListPoint(*child, PointerOn(*child)), event.LeftIsDown());
            });
            child->Bind(wxEVT_LEFT_UP, [this, child](wxMouseEvent& event) {
                event.Skip();
                m_pressedRow = -1;
                if (child == RowsWindow() && m_dragging)
                    EndDrag(ModelPoint(ListPoint(*child, event.GetPosition())), false);
            });
            child->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
                if (m_dragging)
                    EndDrag(Beside(), false);
            });
        }
        // Any key ends a drag without a move, so whatever key it was, the list hears Escape, the key that says so
        // plainly, and then the release beside it.
        m_list->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            if (m_dragging)
                EndDrag(Beside(), true);
            else
                event.Skip();
        });
    }

    ~ListViewMirror() override
    {
        if (wxWindow* rows = RowsWindow(); rows->HasCapture())
            rows->ReleaseMouse();
    }

    wxWindow* Widget() const override { return m_list; }

    void Update(platform::WindowChange change) override
    {
        using platform::WindowChange;
        Mirror::Update(change);
        auto* list = ControlOf<CListCtrl>(Hwnd());
        if (!list)
            return;
        if (change == WindowChange::Style) {
            // Grid lines between the rows and the columns, as the list's extended style asks.
            const bool grid = (list->GetExtendedStyle() & LVS_EX_GRIDLINES) != 0;
            if (grid != m_list->HasFlag(wxLC_HRULES)) {
                m_list->SetSingleStyle(wxLC_HRULES, grid);
                m_list->SetSingleStyle(wxLC_VRULES, grid);
                m_list->Refresh();
            }
        }
        if (change == WindowChange::Created || change == WindowChange::Items) {
            if (m_list->TakeOrder(*list) || m_list->GetColumnCount() != list->GetColumnCount()) {
                m_list->DeleteAllColumns();
                for (int c = 0; c < list->GetColumnCount(); ++c) {
                    const int column = m_list->ModelColumn(c);
                    m_list->AppendColumn(ToWx(list->GetColumnText(column)), Format(list->GetColumnFormat(column)),
                                         Backend().ScaleX(list->GetColumnWidth(column)));
                }
            } else {
                for (int c = 0; c < list->GetColumnCount(); ++c)
                    m_list->SetColumnWidth(c, Backend().ScaleX(list->GetColumnWidth(m_list->ModelColumn(c))));
            }
            m_list->ShowImages(list->GetImageList(LVSIL_SMALL));
            m_list->SetItemCount(list->GetItemCount());
            m_list->Refresh();
        }
        if (change == WindowChange::Created || change == WindowChange::Items || change == WindowChange::Selection) {
            for (int row = 0; row < list->GetItemCount(); ++row) {
                bool selected = (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
                if (selected != (m_list->GetItemState(row, wxLIST_STATE_SELECTED) != 0))
                    m_list->SetItemState(row, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
            }
            m_list->Refresh();
        }
    }

private:
    // Beside the list, over its parent.
    static CPoint Beside() { return CListCtrl::BesidePoint(); }

    // The window that shows the rows: the largest child, below the header.
    wxWindow* RowsWindow() const
    {
        wxWindow* rows = m_list;
        for (wxWindow* child : m_list->GetChildren())
            if (child->GetSize().y > (rows == m_list ? 0 : rows->GetSize().y))
                rows = child;
        return rows;
    }

    // Where the pointer is now, in a window's client coordinates. The toolkit hears the pointer's moves on a window as
    // hints: one move, then none until the program asks where the pointer is. A busy program gets that move late, its
    // point old, and the toolkit drops the moves that came meanwhile as older than the program's asking: a pointer that
    // then rests over a row would never be heard there. The position asked for here is the pointer's latest, and the
    // asking, after its answer, lets the display's next move through.
    static wxPoint PointerOn(const wxWindow& window)
    {
        GdkDisplay* display = gdk_display_get_default();
        GdkWindow* screen = gdk_screen_get_root_window(gdk_display_get_default_screen(display));
        int x = 0;
        int y = 0;
        gdk_window_get_device_position(screen, gdk_seat_get_pointer(gdk_display_get_default_seat(display)), &x, &y,
                                       nullptr);
        return window.ScreenToClient(wxPoint(x, y));
    }

    // A point of a window of the list in the list's client coordinates.
    wxPoint ListPoint(const wxWindow& window, const wxPoint& point) const
    {
        return m_list->ScreenToClient(window.ClientToScreen(point));
    }

    // The row at a point of the list, or -1.
    long RowAt(const wxPoint& point) const
    {
        wxWindow* rows = RowsWindow();
        int flags = 0;
        return m_list->HitTest(rows->ScreenToClient(m_list->ClientToScreen(point)), flags);
    }

    void Moved(const wxPoint& point, bool buttonHeld)
    {
        if (!m_dragging && buttonHeld && m_pressedRow >= 0) {
            const wxPoint moved = point - m_pressedAt;
            if (std::abs(moved.x) > wxSystemSettings::GetMetric(wxSYS_DRAG_X) / 2 ||
                std::abs(moved.y) > wxSystemSettings::GetMetric(wxSYS_DRAG_Y) / 2)
                BeginDrag(static_cast<int>(m_pressedRow));
        }
        if (!m_dragging)
            return;
        const CPoint model = ModelPoint(point);
        Defer([this, model] {
            if (!m_modelDragging)
                return;
            m_movedTo = model;
            platform::UserInput::MouseMove(Wnd(), model);
        });
    }

    void BeginDrag(int row)
    {
        m_pressedRow = -1;
        m_dragging = true;
        if (wxWindow* rows = RowsWindow(); !rows->HasCapture())
            rows->CaptureMouse();
        Defer([this, row] {
            m_movedTo = RowPoint(row);
            m_modelDragging = platform::UserInput::BeginDragRow(Wnd(), row, m_movedTo) && CWnd::GetCapture();
            if (!m_modelDragging && m_dragging) {
                m_dragging = false;
                if (wxWindow* rows = RowsWindow(); rows->HasCapture())
                    rows->ReleaseMouse();
            }
        });
    }

    // The model's point of a row: where its geometry puts the row.
    CPoint RowPoint(int row) const
    {
        auto* list = ControlOf<CListCtrl>(Hwnd());
        return list ? list->RowGrabPoint(row) : Beside();
    }

    // A point of the widget (client coordinates of the list) as the model sees it: the row under it, empty space
    // below the rows, or beside the list.
    CPoint ModelPoint(const wxPoint& point) const
    {
        const wxSize size = m_list->GetClientSize();
        if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y)
            return Beside();
        const long row = RowAt(point);
        if (row >= 0)
            return RowPoint(static_cast<int>(row));
        auto* list = ControlOf<CListCtrl>(Hwnd());
        const int count = list ? list->GetItemCount() : 0;
        const int top = list ? list->GetTopIndex() : 0;
        return CPoint(5, CListCtrl::kHeaderHeight + (count - top) * CListCtrl::kRowHeight + 2);
    }

    void EndDrag(CPoint point, bool key)
    {
        m_dragging = false;
        if (wxWindow* rows = RowsWindow(); rows->HasCapture())
            rows->ReleaseMouse();
        Defer([this, point, key] {
            if (!m_modelDragging)
                return;
            m_modelDragging = false;
            HWND self = Hwnd();
            if (key)
                platform::UserInput::PressKey(Wnd(), VK_ESCAPE);
            // The release comes after a move to where it is, as on the original platform: the toolkit may not have
            // reported the last moves of a pointer held while the program was busy.
            else if (point != m_movedTo)
                platform::UserInput::MouseMove(Wnd(), point);
            if (Backend().Find(self) == this)
                platform::UserInput::LButtonUp(Wnd(), point);
        });
    }

    void Clicked(long row)
    {
        if (Backend().Mirroring() || row < 0)
            return;
        Defer([this, row] {
            platform::UserInput::SelectItem(Wnd(), static_cast<int>(row));
            ShowAgain(platform::WindowChange::Selection);
        });
    }

    ModelList* m_list;
    // Where the button went down on a row, and the row, until it is released or a drag starts.
    wxPoint m_pressedAt;
    long m_pressedRow = -1;
    // The widget's drag (it holds the mouse) and the model's (it took the start and holds the capture).
    bool m_dragging = false;
    bool m_modelDragging = false;
    // The model's point of the last move the model heard during the drag.
    CPoint m_movedTo;
};

}  // namespace

std::unique_ptr<Mirror> MakeListView(HWND hwnd, wxWindow* parent)
{
    return std::make_unique<ListViewMirror>(hwnd, parent);
}

}  // namespace wxbackend
