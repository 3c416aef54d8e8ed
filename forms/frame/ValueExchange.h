// ValueExchange: the value controls of a form or dialog outside the function form frame (the plant's input and
// output forms, the heating-curve dialog), bound as the function forms bind theirs (FunctionFormTables.h): each list,
// radio group or check box names the record field it shows and edits (forms::ValueControl: field, index offset,
// enable rule, unit rule, reshow). Such a form shows other fields in one control by its case (an output's delay,
// analog mode or data-line flag in one list): each case is a table of its own, and the exchange holds one list,
// radio index or box per control over all of them.
//
// Show walks the case's table over the record: every control of the exchange that the table does not name is
// disabled and shows nothing, unless the owner keeps it as it is; each one it names is enabled by its rule and shows the field's value (item index =
// value - offset; a radio index beyond the group checks button `beyond`), or nothing while its rule fails; a unit
// rule sets the control's unit static. A case may be shown read-only (another record's values, for a look only). Pick stores a person's pick (CBN_SELENDOK) or click (BN_CLICKED) of a control
// the case names into the record and gives its value control, so the form can show the record again (reshow); a
// list without selection stores nothing. Neither sends a notification.
//
// Lists are filled by the form (their items depend on more than one field); the exchange only selects.
#pragma once

#include "forms/frame/FunctionFormTables.h"
#include "platform/CComboBox.h"

#include <memory>
#include <span>
#include <vector>

class CDataExchange;
class CWnd;

namespace forms {

// A control of the exchange: a list, a radio group (its buttons, the first carrying the group's id) or a check box;
// and the static after it whose text a unit rule sets (0 none).
struct ExchangeControl {
    enum class Kind : BYTE { List, Radios, Check };
    UINT id;
    Kind kind = Kind::List;
    std::vector<UINT> radios{};
    UINT unitId = 0;
};

class ValueExchange {
public:
    explicit ValueExchange(std::vector<ExchangeControl> controls);
    ~ValueExchange();

    // Binds every list (DDX_Control) and exchanges every radio group's index (DDX_Radio): for the owner's
    // DoDataExchange.
    void Exchange(CDataExchange* dx);
    // The list of a control of the exchange; throws for another id.
    CComboBox& Combo(UINT id);

    // With editable false the case is shown read-only: its controls show their values, disabled. The controls in
    // `kept` that the case does not name are left as they are, selection and enabled state (a control the owner
    // hides in this case and shows again in another).
    void Show(CWnd& owner, std::span<const ValueControl> values, const BYTE* record, bool editable = true,
              std::span<const UINT> kept = {});
    // Null when the case names no control `id` or nothing is picked.
    const ValueControl* Pick(CWnd& owner, std::span<const ValueControl> values, UINT id, BYTE* record);

private:
    struct Bound {
        ExchangeControl control;
        std::unique_ptr<CComboBox> combo;  // a list's
        int radio = -1;                    // a radio group's checked button, -1 none
    };
    Bound* Find(UINT id);
    void ShowUnit(CWnd& owner, const Bound& bound, const ValueControl& value, const BYTE* record) const;
    static void EnableControl(CWnd& owner, const Bound& bound, bool enable);

    std::vector<Bound> m_bound;
};

}  // namespace forms
