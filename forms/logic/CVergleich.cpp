// The comparison's parameter form: its tables for the function form frame, the unit scales of value b and the
// differences, and the factories of its forms.
#include "forms/logic/CVergleich.h"

#include "forms/frame/FunctionFormFactories.h"

#include "platform/CDataExchange.h"
#include "platform/CLocale.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/Einheit.h"
#include "store/VergleichParam.h"
#include "texttables/StandardDesignations.h"

#include <algorithm>
#include <cstdlib>
#include <string>

FUNCTION_FORM_FACTORIES(Vergleich)

namespace {

using namespace forms;
using R = VergleichParam;
using Rows = FieldTable<record::kVergleichFields>;

const record::FieldRef kUnitField = Edits(Rows::Row(offsetof(R, unit)));
const record::FieldRef kValueBKind = RECORD_FIELD(R, valueB.kind);
const record::FieldRef kValueBNumber = RECORD_FIELD(R, valueB.number);
const record::FieldRef kOnField = RECORD_FIELD(R, onDifference);
const record::FieldRef kOffField = RECORD_FIELD(R, offDifference);

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {0,
         nullptr,
         {{IDC_VERGLEICH_UNIT_LABEL, ui::kVergleichUnitLabel, IDC_VERGLEICH_UNIT, ControlKind::Combo},
          {IDC_VERGLEICH_VALUE_B_LABEL,
           ui::kVergleichValueBLabel,
           IDC_VERGLEICH_VALUE_B,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_VERGLEICH_VALUE_B_UNIT},
          {IDC_VERGLEICH_ON_LABEL,
           ui::kVergleichOnLabel,
           IDC_VERGLEICH_ON,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_VERGLEICH_ON_UNIT},
          {IDC_VERGLEICH_OFF_LABEL,
           ui::kVergleichOffLabel,
           IDC_VERGLEICH_OFF,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_VERGLEICH_OFF_UNIT}}},
    };
    return table;
}

// The unit is a table value; value b and the differences are scaled by the unit and handled by the form itself.
// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        ListControl(IDC_VERGLEICH_UNIT, Rows::List(offsetof(R, unit)), {}, true),
    };
    return values;
}

// A whole number right-aligned by blanks: two fewer for each further digit, two at the least.
CString Whole(long value)
{
    const int digits = static_cast<int>(std::to_string(std::labs(value)).size());
    return CString(' ', std::max(2, 10 - 2 * digits)) + CString(platform::FormatC("%ld", value));
}

std::vector<CString> ValueBItems(Einheit unit)
{
    std::vector<CString> items;
    auto scaled = [&](int count, long step) {
        for (int i = 0; i < count; ++i)
            items.push_back(Whole(i * step));
    };
    switch (unit) {
    case Einheit::Ohne:
    case Einheit::Feuchte: scaled(101, 1); break;
    case Einheit::Temperatur:
        for (int v = -50; v <= 200; ++v)
            items.push_back(v < -9      ? CString(platform::FormatC(" - %d", -v))
                                : v < 0 ? CString(platform::FormatC(" -   %d", -v))
                                        : Whole(v));
        break;
    case Einheit::Strahlung: scaled(201, 10); break;
    case Einheit::Durchfluss: scaled(201, 50); break;
    case Einheit::Wind: scaled(201, 1); break;
    case Einheit::Druck:
        for (int i = 0; i <= 200; ++i)
            items.push_back(CString(platform::FormatC(i < 100 ? "    %02.01f" : "  %02.01f", i / 10.0)));
        break;
    default: scaled(251, 10); break;  // hours, impulses, energies, power
    }
    return items;
}

std::vector<CString> DifferenceItems(Einheit unit)
{
    std::vector<CString> items;
    auto scaled = [&](int count, long step) {
        for (int i = 0; i < count; ++i)
            items.push_back(Whole(i * step));
    };
    switch (unit) {
    case Einheit::Ohne:
    case Einheit::Wind: scaled(101, 1); break;
    case Einheit::Temperatur:
    case Einheit::Feuchte:
        for (int code = -128; code <= 127; ++code)
            items.push_back(resources::DifferenceText(code, " -  ", "    "));
        break;
    case Einheit::Durchfluss: scaled(201, 5); break;
    case Einheit::Druck:
        for (int i = 0; i < 200; ++i)
            items.push_back(CString(platform::FormatC("    %03.02f", i * 0.05)));
        break;
    default: scaled(201, 1); break;
    }
    return items;
}

bool SignedDifferences(Einheit unit)
{
    return unit == Einheit::Temperatur || unit == Einheit::Feuchte;
}

}  // namespace

BEGIN_MESSAGE_MAP(CVergleich, FunctionParamForm)
ON_CBN_SELENDOK(IDC_VERGLEICH_VALUE_B, OnWertB)
ON_CBN_SELENDOK(IDC_VERGLEICH_ON, OnDifferenz)
ON_CBN_SELENDOK(IDC_VERGLEICH_OFF, OnDifferenz)
END_MESSAGE_MAP()

const forms::FunctionKind CVergleich::kKind{texts::kTypeVergleich, ui::kTitleVergleich, false};

CVergleich::CVergleich() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CVergleich::DoDataExchange(CDataExchange* dx)
{
    FunctionParamForm::DoDataExchange(dx);
    DDX_Control(dx, IDC_VERGLEICH_VALUE_B, m_valueB);
    DDX_Control(dx, IDC_VERGLEICH_ON, m_on);
    DDX_Control(dx, IDC_VERGLEICH_OFF, m_off);
}

void CVergleich::ShowSpecial()
{
    const BYTE* r = Record();
    const Einheit unit = EinheitOf(ReadField(r, kUnitField));
    if (m_listUnit.Changes(unit)) {
        FillList(m_valueB, ValueBItems(unit));
        const std::vector<CString> differences = DifferenceItems(unit);
        FillList(m_on, differences);
        FillList(m_off, differences);
        SetCaption(IDC_VERGLEICH_VALUE_B_UNIT, record::EinheitUnit(unit).label);
        SetCaption(IDC_VERGLEICH_ON_UNIT, record::EinheitDifferenceUnit(unit).label);
        SetCaption(IDC_VERGLEICH_OFF_UNIT, record::EinheitDifferenceUnit(unit).label);
    }
    const bool fixedB = QuellArtOf(ReadField(r, kValueBKind)) == QuellArt::Keine;
    const long valueB = ReadField(r, kValueBNumber);
    m_valueB.EnableWindow(fixedB);
    if (!fixedB)
        m_valueB.SetCurSel(-1);
    else
        m_valueB.SetCurSel(static_cast<int>(unit == Einheit::Temperatur ? static_cast<signed char>(valueB) + 50 : valueB));
    const int shift = SignedDifferences(unit) ? 128 : 0;
    auto index = [&](const record::FieldRef& field) {
        const long code = ReadField(r, field);
        return static_cast<int>(shift ? static_cast<signed char>(code) + shift : code);
    };
    m_on.SetCurSel(index(kOnField));
    m_off.SetCurSel(index(kOffField));
}

void CVergleich::OnWertB()
{
    const int index = m_valueB.GetCurSel();
    if (index < 0)
        return;
    WriteField(Record(), kValueBNumber, EinheitOf(ReadField(Record(), kUnitField)) == Einheit::Temperatur ? index - 50 : index);
    ShowRecord(false);
}

void CVergleich::OnDifferenz()
{
    const int shift = SignedDifferences(EinheitOf(ReadField(Record(), kUnitField))) ? 128 : 0;
    // A list without selection keeps its byte.
    if (const int on = m_on.GetCurSel(); on >= 0)
        WriteField(Record(), kOnField, on - shift);
    if (const int off = m_off.GetCurSel(); off >= 0)
        WriteField(Record(), kOffField, off - shift);
    ShowRecord(false);
}
