// The value controls of a form outside the function form frame: bind, show a case's table, store a pick.
#include "forms/frame/ValueExchange.h"

#include "platform/CDataExchange.h"
#include "platform/CWnd.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

ValueExchange::ValueExchange(std::vector<ExchangeControl> controls)
{
    for (ExchangeControl& control : controls) {
        const bool list = control.kind == ExchangeControl::Kind::List;
        m_bound.push_back({std::move(control), list ? std::make_unique<CComboBox>() : nullptr});
    }
}

ValueExchange::~ValueExchange() = default;

void ValueExchange::Exchange(CDataExchange* dx)
{
    for (Bound& bound : m_bound) {
        const int id = static_cast<int>(bound.control.id);
        if (bound.combo)
            DDX_Control(dx, id, *bound.combo);
        else if (bound.control.kind == ExchangeControl::Kind::Radios)
            DDX_Radio(dx, id, bound.radio);
    }
}

ValueExchange::Bound* ValueExchange::Find(UINT id)
{
    for (Bound& bound : m_bound) {
        if (bound.control.id == id)
            return &bound;
        const std::vector<UINT>& radios = bound.control.radios;
        if (std::find(radios.begin(), radios.end(), id) != radios.end())
            return &bound;
    }
    return nullptr;
}

CComboBox& ValueExchange::Combo(UINT id)
{
    Bound* bound = Find(id);
    if (!bound || !bound->combo)
        throw std::logic_error("no list of the exchange has that id");
    return *bound->combo;
}

void ValueExchange::EnableControl(CWnd& owner, const Bound& bound, bool enable)
{
    if (bound.control.kind == ExchangeControl::Kind::Radios) {
        for (UINT radio : bound.control.radios)
            if (CWnd* button = owner.GetDlgItem(static_cast<int>(radio)))
                button->EnableWindow(enable);
    } else if (CWnd* control = owner.GetDlgItem(static_cast<int>(bound.control.id))) {
        control->EnableWindow(enable);
    }
}

void ValueExchange::ShowUnit(CWnd& owner, const Bound& bound, const ValueControl& value, const BYTE* record) const
{
    if (value.unit && bound.control.unitId)
        owner.SetDlgItemText(static_cast<int>(bound.control.unitId),
                             value.unit(record::ReadField(record, value.field)));
}

void ValueExchange::Show(CWnd& owner, std::span<const ValueControl> values, const BYTE* record, bool editable,
                         std::span<const UINT> kept)
{
    for (Bound& bound : m_bound) {
        const auto value =
            std::find_if(values.begin(), values.end(), [&](const ValueControl& v) { return v.id == bound.control.id; });
        const bool named = value != values.end();
        if (!named && std::find(kept.begin(), kept.end(), bound.control.id) != kept.end())
            continue;
        const bool enabled = named && RuleHolds(value->enable, record);
        EnableControl(owner, bound, enabled && editable);
        if (!named) {
            if (bound.combo)
                bound.combo->SetCurSel(-1);
            else if (bound.control.kind == ExchangeControl::Kind::Radios)
                bound.radio = -1;
            continue;
        }
        const long index = record::ReadField(record, value->field) - value->offset;
        switch (bound.control.kind) {
        case ExchangeControl::Kind::List: bound.combo->SetCurSel(enabled ? static_cast<int>(index) : -1); break;
        case ExchangeControl::Kind::Check:
            owner.CheckDlgButton(static_cast<int>(bound.control.id),
                                 enabled && index != 0 ? BST_CHECKED : BST_UNCHECKED);
            break;
        case ExchangeControl::Kind::Radios: {
            const long buttons = static_cast<long>(bound.control.radios.size());
            bound.radio = !enabled ? -1 : index >= 0 && index < buttons ? static_cast<int>(index) : value->beyond;
            break;
        }
        }
        if (enabled)
            ShowUnit(owner, bound, *value, record);
    }
}

const ValueControl* ValueExchange::Pick(CWnd& owner, std::span<const ValueControl> values, UINT id, BYTE* record)
{
    Bound* bound = Find(id);
    if (!bound)
        return nullptr;
    const auto value =
        std::find_if(values.begin(), values.end(), [&](const ValueControl& v) { return v.id == bound->control.id; });
    if (value == values.end())
        return nullptr;
    long index = -1;
    switch (bound->control.kind) {
    case ExchangeControl::Kind::List: index = bound->combo->GetCurSel(); break;
    case ExchangeControl::Kind::Check:
        index = owner.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? 1 : 0;
        break;
    case ExchangeControl::Kind::Radios: {
        // An automatic radio button is checked by the click itself.
        const std::vector<UINT>& radios = bound->control.radios;
        index = std::find(radios.begin(), radios.end(), id) - radios.begin();
        bound->radio = static_cast<int>(index);
        break;
    }
    }
    if (index < 0)
        return nullptr;
    record::WriteField(record, value->field, index + value->offset);
    ShowUnit(owner, *bound, *value, record);
    return &*value;
}

}  // namespace forms
