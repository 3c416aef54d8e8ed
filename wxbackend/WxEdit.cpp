// Edit fields. The toolkit edits the widget as a person types, pastes, cuts or deletes; each change it made goes to
// the model as the person's input of that kind over the range the toolkit replaced (the model applies the limit,
// ES_NUMBER and read-only, the program's handlers run), and the widget then shows the model's text and selection. A
// character that Windows-1252 cannot hold is refused with a bell.
#include "wxbackend/WxBackend.h"

#include "platform/CEdit.h"
#include "platform/UserInput.h"
#include "wxbackend/WxText.h"

#include <gtk/gtk.h>

namespace wxbackend {

namespace {

// What one change of the widget's text did, in the toolkit's positions of the text before it.
struct TextChange {
    long from = 0;
    long to = 0;
    wxString inserted;
};

// The change that made `after` of `before`. The toolkit leaves the caret behind what it inserted (or where it
// deleted), so the text behind the caret is the part that stayed: this tells apart, say, an "a" typed between two
// others from one typed after them.
TextChange ChangeBetween(const wxString& before, const wxString& after, long caret)
{
    const size_t a = after.length();
    const size_t b = before.length();
    size_t suffix = 0;
    const size_t at = static_cast<size_t>(std::max(caret, 0L));
    if (at <= a && a - at <= b && before.compare(b - (a - at), a - at, after, at, a - at) == 0) {
        suffix = a - at;
    } else {
        while (suffix < a && suffix < b && before[b - 1 - suffix] == after[a - 1 - suffix])
            ++suffix;
    }
    size_t prefix = 0;
    while (prefix < a - suffix && prefix < b - suffix && before[prefix] == after[prefix])
        ++prefix;
    TextChange change;
    change.from = static_cast<long>(prefix);
    change.to = static_cast<long>(b - suffix);
    change.inserted = after.substr(prefix, a - suffix - prefix);
    return change;
}

class EditMirror final : public Mirror {
public:
    EditMirror(HWND hwnd, wxWindow* parent) : Mirror(hwnd)
    {
        DWORD style = Data()->style;
        m_multiLine = (style & ES_MULTILINE) != 0;
        long flags = wxTE_NOHIDESEL;
        if (m_multiLine)
            flags |= wxTE_MULTILINE | wxTE_DONTWRAP;
        if (style & ES_PASSWORD)
            flags |= wxTE_PASSWORD;
        if (style & ES_CENTER)
            flags |= wxTE_CENTRE;
        else if (style & ES_RIGHT)
            flags |= wxTE_RIGHT;
        wxRect r = Rect();
        m_text = new wxTextCtrl(parent, wxID_ANY, "", r.GetPosition(), r.GetSize(), flags);
        m_widget = m_text;
        m_text->Bind(wxEVT_CHAR, &EditMirror::OnChar, this);
        m_text->Bind(wxEVT_TEXT, &EditMirror::OnTextChanged, this);
        if (m_multiLine) {
            WatchUserActions();
            ShowScrollBars(style);
        }
    }

    // The widget outlives the mirror until the next pump: nothing it emits meanwhile reaches this mirror.
    ~EditMirror() override
    {
        if (m_buffer) {
            g_signal_handlers_disconnect_by_data(m_buffer, this);
            g_object_unref(m_buffer);
        }
        if (m_widget) {
            m_widget->Unbind(wxEVT_CHAR, &EditMirror::OnChar, this);
            m_widget->Unbind(wxEVT_TEXT, &EditMirror::OnTextChanged, this);
        }
    }

    wxWindow* Widget() const override { return m_text; }

    bool ShownText(CString& text) const override
    {
        CString shown;
        if (!FromWx(m_text->GetValue(), shown))
            return false;
        if (m_multiLine)
            shown.Replace("\n", "\r\n");
        text = shown;
        return true;
    }

    void Update(platform::WindowChange change) override
    {
        using platform::WindowChange;
        Mirror::Update(change);
        platform::WindowData* data = Data();
        if (change == WindowChange::Created || change == WindowChange::Style) {
            const bool readOnly = (data->style & ES_READONLY) != 0;
            m_text->SetEditable(!readOnly);
            ShowReadOnly(readOnly);
        }
        if (change == WindowChange::Created || change == WindowChange::Text) {
            wxString shown = m_multiLine ? ToWxLines(data->text) : ToWx(data->text);
            if (m_text->GetValue() != shown)
                m_text->ChangeValue(shown);
            m_shown = shown;
        }
        if (change == WindowChange::Created || change == WindowChange::Text || change == WindowChange::Selection)
            ShowSelection();
    }

private:
    CString ModelText() const { return Data()->text; }

    // The colour the form or dialog is drawn in: the first window around the field that paints its background (the
    // inner windows of a form are transparent over their frame or dialog), as the theme or the program set it.
    wxColour FaceColour() const
    {
        for (wxWindow* window = m_text->GetParent(); window; window = window->GetParent()) {
            if (window->UseBgCol())
                return window->GetBackgroundColour();
            auto* widget = static_cast<GtkWidget*>(window->GetHandle());
            if (!widget)
                continue;
            GtkStyleContext* style = gtk_widget_get_style_context(widget);
            GdkRGBA* colour = nullptr;
            gtk_style_context_get(style, gtk_style_context_get_state(style), GTK_STYLE_PROPERTY_BACKGROUND_COLOR,
                                  &colour, nullptr);
            if (colour) {
                const GdkRGBA c = *colour;
                gdk_rgba_free(colour);
                if (c.alpha > 0)
                    return wxColour(c);
            }
        }
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    }

    // A read-only field is drawn on the face of its form or dialog, as the original platform draws it, so that a
    // person sees it cannot be typed into; an editable one has the toolkit's own (white) background.
    void ShowReadOnly(bool readOnly)
    {
        if (readOnly == m_drawnReadOnly)
            return;
        m_drawnReadOnly = readOnly;
        m_text->SetBackgroundColour(readOnly ? FaceColour() : wxNullColour);
        m_text->Refresh();
    }

    void ShowSelection()
    {
        auto* edit = ControlOf<CEdit>(Hwnd());
        if (!edit)
            return;
        int start = 0;
        int end = 0;
        edit->GetSel(start, end);
        CString text = ModelText();
        long from = ToWxPosition(text, start);
        long to = ToWxPosition(text, end);
        long currentFrom = 0;
        long currentTo = 0;
        m_text->GetSelection(&currentFrom, &currentTo);
        if (currentFrom != from || currentTo != to)
            m_text->SetSelection(from, to);
    }

    // After the person's input: the widget shows exactly what the model made of it.
    void ShowModel() { ShowAgain(platform::WindowChange::Text); }

    // A multi-line field has scroll bars only where its style asks for them (the toolkit's own would give a field of
    // one or two lines' height scroll bars it has no room for). Without ES_AUTOVSCROLL it shows its first lines and
    // never scrolls down, as the original platform's field: a line break typed into a field one line high leaves the
    // typed text in view.
    void ShowScrollBars(DWORD style)
    {
        auto* scrolled = static_cast<GtkWidget*>(m_text->GetHandle());
        if (!GTK_IS_SCROLLED_WINDOW(scrolled))
            return;
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled),
                                       (style & WS_HSCROLL) ? GTK_POLICY_AUTOMATIC : GTK_POLICY_EXTERNAL,
                                       (style & WS_VSCROLL) ? GTK_POLICY_AUTOMATIC : GTK_POLICY_EXTERNAL);
        if (style & (WS_VSCROLL | ES_AUTOVSCROLL))
            return;
        GtkAdjustment* lines = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
        g_signal_connect(lines, "value-changed", G_CALLBACK(+[](GtkAdjustment* adjustment, gpointer) noexcept {
                             if (gtk_adjustment_get_value(adjustment) != gtk_adjustment_get_lower(adjustment))
                                 gtk_adjustment_set_value(adjustment, gtk_adjustment_get_lower(adjustment));
                         }),
                         nullptr);
    }

    // A multi-line widget deletes the selection and inserts what was typed over it as two changes of its buffer,
    // inside one user action; the model takes them as the one change they are.
    void WatchUserActions()
    {
        GtkWidget* scrolled = static_cast<GtkWidget*>(m_text->GetHandle());
        GtkWidget* view = GTK_IS_BIN(scrolled) ? gtk_bin_get_child(GTK_BIN(scrolled)) : nullptr;
        if (!view || !GTK_IS_TEXT_VIEW(view))
            return;
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
        m_buffer = GTK_TEXT_BUFFER(g_object_ref(buffer));
        g_signal_connect(buffer, "begin-user-action", G_CALLBACK(+[](GtkTextBuffer*, gpointer self) noexcept {
                             ++static_cast<EditMirror*>(self)->m_userAction;
                         }),
                         this);
        g_signal_connect(buffer, "end-user-action", G_CALLBACK(+[](GtkTextBuffer*, gpointer self) noexcept {
                             static_cast<EditMirror*>(self)->OnUserActionEnded();
                         }),
                         this);
    }

    void OnUserActionEnded()
    {
        if (m_userAction > 0 && --m_userAction == 0 && m_changedInAction) {
            m_changedInAction = false;
            TakeChange();
        }
    }

    void OnChar(wxKeyEvent& event)
    {
        if (Backend().Mirroring())
            return;
        // A new key: whatever the last one left unclaimed is over.
        m_typed.clear();
        m_refused = false;
        int code = event.GetKeyCode();
        wxChar ch = event.GetUnicodeKey();
        UINT key = 0;
        if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
            key = VK_RETURN;
        else if (code == WXK_ESCAPE)
            key = VK_ESCAPE;
        if (key != 0 && !event.HasAnyModifiers()) {
            // Enter and Escape are the model's (a dialog's default button or Cancel, a new line where the edit wants
            // returns): the widget keeps them, and the model gets them at the selection the person had.
            long from = 0;
            long to = 0;
            m_text->GetSelection(&from, &to);
            Defer([this, key, from, to] {
                CString text = ModelText();
                platform::UserInput::SelectText(Wnd(), FromWxPosition(text, from), FromWxPosition(text, to));
                platform::UserInput::PressKey(Wnd(), key);
                ShowModel();
            });
            return;
        }
        // Deleting keys, movement, Tab and shortcuts (select all, copy, paste, cut) are the toolkit's: a change they
        // make of the text reaches the model as that change.
        bool shortcut = event.ControlDown() || (event.AltDown() && ch < 128);
        if (ch == WXK_NONE || ch < 32 || ch == 127 || shortcut) {
            event.Skip();
            return;
        }
        CString typed;
        if (!FromWx(wxString(ch), typed)) {
            // The toolkit may have taken the selection away already; the change it reports puts it back.
            wxBell();
            m_refused = true;
        } else {
            m_typed = wxString(ch);
            event.Skip();
        }
        // A key that changed nothing leaves no claim for a later change (a paste with the middle button, say).
        Defer([this] {
            m_typed.clear();
            m_refused = false;
        });
    }

    void OnTextChanged(wxCommandEvent&)
    {
        if (Backend().Mirroring())
            return;
        if (m_userAction > 0) {
            m_changedInAction = true;
            return;
        }
        TakeChange();
    }

    // The toolkit changed the text (typing, deleting, a paste, a cut, an input method, dragged text): the model takes
    // the same change as the person's input of its kind, and the widget then shows what the model made of it.
    void TakeChange()
    {
        const wxString before = m_shown;
        m_shown = m_text->GetValue();
        const TextChange change = ChangeBetween(before, m_shown, m_text->GetInsertionPoint());
        const wxString typed = m_typed;
        const bool refused = m_refused;
        m_typed.clear();
        m_refused = false;
        if (before == m_shown)
            return;
        CString text;
        bool representable = !refused && FromWx(change.inserted, text);
        if (!refused && !representable)
            wxBell();
        const bool isTyped = representable && !typed.empty() && change.inserted == typed;
        if (m_multiLine)
            text.Replace("\n", "\r\n");
        Defer([this, change, text, representable, isTyped] {
            // A refused change leaves the person's selection as it was before it, as the original platform does.
            CString model = ModelText();
            platform::UserInput::SelectText(Wnd(), FromWxPosition(model, change.from),
                                            FromWxPosition(model, change.to));
            if (representable) {
                if (text.IsEmpty())
                    platform::UserInput::PressKey(Wnd(), VK_DELETE);
                else if (isTyped)
                    platform::UserInput::TypeText(Wnd(), text);
                else
                    platform::UserInput::Paste(Wnd(), text);
            }
            ShowModel();
        });
    }

    wxTextCtrl* m_text;
    wxWeakRef<wxTextCtrl> m_widget;
    GtkTextBuffer* m_buffer = nullptr;
    bool m_multiLine = false;
    bool m_drawnReadOnly = false;
    // The text the widget held after the last change the model was given (or the model's text it was given): what
    // the toolkit's next change is measured against, whatever the model still has queued.
    wxString m_shown;
    // The character of the key the toolkit is handling now, until the change it makes of it.
    wxString m_typed;
    // The key the toolkit is handling now was refused (no Windows-1252 byte).
    bool m_refused = false;
    int m_userAction = 0;
    bool m_changedInAction = false;
};

}  // namespace

std::unique_ptr<Mirror> MakeEdit(HWND hwnd, wxWindow* parent)
{
    return std::make_unique<EditMirror>(hwnd, parent);
}

}  // namespace wxbackend
