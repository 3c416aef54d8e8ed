// Progress bars: the model's range and position; a change draws at once, also while long work runs. The toolkit
// draws a thin bar at the bottom of its place, leaving room above for a text the bar never shows here; the bar is
// lifted to the middle of its place, where the classic bar that fills the place has its middle. The place itself
// stays the template's.
#include "wxbackend/WxBackend.h"

#include "platform/CProgressCtrl.h"

#include <wx/gauge.h>

#include <gtk/gtk.h>

#include <string>

namespace wxbackend {

namespace {

class ProgressMirror final : public Mirror {
public:
    ProgressMirror(HWND hwnd, wxWindow* parent) : Mirror(hwnd)
    {
        wxRect r = Rect();
        long flags = (Data()->style & PBS_VERTICAL) ? wxGA_VERTICAL : wxGA_HORIZONTAL;
        m_gauge = new wxGauge(parent, wxID_ANY, 100, r.GetPosition(), r.GetSize(), flags);
        if (!(flags & wxGA_VERTICAL)) {
            gtk_widget_get_preferred_height(m_gauge->GetHandle(), nullptr, &m_barHeight);
            m_lift = gtk_css_provider_new();
            gtk_style_context_add_provider(gtk_widget_get_style_context(m_gauge->GetHandle()),
                                           GTK_STYLE_PROVIDER(m_lift), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        }
    }

    ~ProgressMirror() override
    {
        if (m_lift)
            g_object_unref(m_lift);
    }

    wxWindow* Widget() const override { return m_gauge; }

    void Update(platform::WindowChange change) override
    {
        Mirror::Update(change);
        if (m_lift && (change == platform::WindowChange::Created || change == platform::WindowChange::Placement))
            Lift(Rect().height);
        if (change != platform::WindowChange::Created && change != platform::WindowChange::Value)
            return;
        auto* progress = ControlOf<CProgressCtrl>(Hwnd());
        if (!progress)
            return;
        int lower = 0;
        int upper = 0;
        progress->GetRange(lower, upper);
        int range = std::max(1, upper - lower);
        if (m_gauge->GetRange() != range)
            m_gauge->SetRange(range);
        m_gauge->SetValue(std::clamp(progress->GetPos() - lower, 0, range));
    }

private:
    // The bar stands above the bottom of a place `height` high by half the room it leaves.
    void Lift(int height)
    {
        const int lift = std::max(0, (height - m_barHeight) / 2);
        if (lift == m_lifted)
            return;
        m_lifted = lift;
        const std::string css = "progressbar trough { margin-bottom: " + std::to_string(lift) + "px; }";
        gtk_css_provider_load_from_data(m_lift, css.c_str(), -1, nullptr);
    }

    wxGauge* m_gauge;
    GtkCssProvider* m_lift = nullptr;  // a horizontal bar's own style
    int m_barHeight = 0;               // the toolkit's height of the bar, text room included
    int m_lifted = 0;
};

}  // namespace

std::unique_ptr<Mirror> MakeProgress(HWND hwnd, wxWindow* parent)
{
    return std::make_unique<ProgressMirror>(hwnd, parent);
}

}  // namespace wxbackend
