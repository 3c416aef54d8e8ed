// The value lists and labels that follow a stored code, in the window model, used as a person uses the forms: the
// unit of the comparison, the analog function and the profile function, and an input's type, measured quantity,
// designation group and process quantity. From every stored code (and one the repair must bring back into range)
// the person picks every value, upwards, downwards, and each one followed by the value the form opened with and by
// the first value; after every pick each list and each label that follows the code must be what the form's
// description gives for the code now chosen. The expected items are written here from that description, not taken
// from the forms' own tables.
#include "StoreTestFolder.h"

#include "forms/logic/CAnalogfunc.h"
#include "forms/logic/CProfilfunc.h"
#include "forms/logic/CVergleich.h"
#include "forms/plant/CEingang.h"
#include "link/StartContext.h"
#include "platform/CFrameWnd.h"
#include "resources/PlantIds.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "store/AnalogfuncParam.h"
#include "store/CParaDaten.h"
#include "store/EingangParam.h"
#include "store/ProfilfuncParam.h"
#include "store/VergleichParam.h"
#include "support/TestDriver.h"
#include "texttables/StandardDesignations.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace code_lists {

using platform::TestDriver;

constexpr int kObjectId = 300;

// The unit texts in the program's Windows-1252.
const char kDegrees[] = "\xB0"
                        "C";
const char kIrradiance[] = "W/m\xB2";

// What a list must hold: its number of items and its first and last item, each read without its padding blanks
// (null: any item).
struct Shape {
    size_t count;
    const char* first = nullptr;
    const char* last = nullptr;
};

std::string WithoutBlanks(const CString& text)
{
    std::string squeezed;
    for (const char c : std::string(text.GetString()))
        if (c != ' ')
            squeezed += c;
    return squeezed;
}

// The orders a person picks the units in, from the unit the form opened with (start): every unit upwards, every
// unit downwards, each unit and back to the start, each unit and then the first unit.
std::vector<std::vector<int>> PickOrders(int units, int start)
{
    std::vector<int> up, down, backToStart, viaFirst;
    for (int u = 0; u < units; ++u) {
        up.push_back(u);
        down.insert(down.begin(), u);
        backToStart.insert(backToStart.end(), {u, start});
        viaFirst.insert(viaFirst.end(), {u, 0});
    }
    return {up, down, backToStart, viaFirst};
}

class CodeListsTest : public StoreTestFolder {
protected:
    static void SetUpTestSuite() { resources::RegisterResources(); }
    void TearDown() override
    {
        Close();
        StoreTestFolder::TearDown();
    }

    // A working copy whose slot 1 holds the function of type `type`, its record written by `store`, then the form
    // as the shell makes it and its first activation.
    template <class Form>
    Form* Open(int type, const std::function<bool(CParaDaten&)>& store, Form*& global)
    {
        Close();
        CParaDaten::ReleaseFiles();
        {
            CParaDaten para;
            EXPECT_TRUE(para.CreateEmptyFile(CParaDaten::kWorkFile));
            EXPECT_TRUE(para.SetFuncEntry(CParaDaten::kWorkFile, 1, FuncEntry{type, 0xFF, 0}));
            EXPECT_TRUE(para.SetFuncId(CParaDaten::kWorkFile, 1, kObjectId));
            EXPECT_TRUE(store(para));
        }
        m_run.start.id = kObjectId;
        m_frame = new CFrameWnd;
        EXPECT_TRUE(m_frame->Create(nullptr, "Code lists test"));
        m_frame->ShowWindow(SW_SHOW);
        auto* form = new Form;
        form->UseRunContext(&m_run);
        EXPECT_TRUE(form->Create(nullptr, "morv9274 View", WS_VISIBLE, CRect(0, 0, 0, 0), m_frame, IDW_FORM_PARAMETER));
        global = form;
        form->SendMessage(WM_INITIALUPDATE);
        form->OnActivateView(TRUE, form, nullptr);
        return form;
    }
    void Close()
    {
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
    }

    void ExpectList(CWnd& form, UINT id, const Shape& shape)
    {
        const std::vector<CString> items = m_driver.Items(form, id);
        ASSERT_EQ(items.size(), shape.count) << "list " << id;
        if (shape.first) {
            EXPECT_EQ(WithoutBlanks(items.front()), shape.first) << "list " << id;
        }
        if (shape.last) {
            EXPECT_EQ(WithoutBlanks(items.back()), shape.last) << "list " << id;
        }
    }
    void ExpectLabel(CWnd& form, UINT id, const char* label)
    {
        EXPECT_EQ(std::string(m_driver.Text(form, id).GetString()), label) << "label " << id;
    }

    // From each start the form opens with, picks the unit list in every order; after the first showing and after
    // every pick `expect` checks the form for the unit it must show now.
    void Walk(CWnd* (CodeListsTest::*open)(long), std::vector<std::pair<long, int>> starts, UINT unitList, int units,
              const std::function<void(CWnd&, int)>& expect)
    {
        for (const auto& [stored, shown] : starts) {
            for (const std::vector<int>& order : PickOrders(units, shown)) {
                CWnd* form = (this->*open)(stored);
                ASSERT_NE(form, nullptr);
                std::string steps = "opened with stored unit " + std::to_string(stored);
                {
                    SCOPED_TRACE(steps);
                    expect(*form, shown);
                }
                for (const int unit : order) {
                    steps += ", picked " + std::to_string(unit);
                    SCOPED_TRACE(steps);
                    ASSERT_TRUE(m_driver.Select(*form, unitList, unit));
                    expect(*form, unit);
                    if (HasFailure())
                        return;  // the first wrong pick tells; the rest would repeat it
                }
            }
        }
    }

public:
    // The three forms, each on a stored unit (its low byte for the comparison).
    CWnd* OpenComparison(long unit)
    {
        return Open<CVergleich>(
            texts::kTypeVergleich,
            [unit](CParaDaten& para) {
                VergleichParam r{};
                r.unit = static_cast<std::uint32_t>(unit);
                r.valueB = {QuellArt::Keine, 10};
                r.onDifference = 5;
                r.offDifference = 2;
                return para.SetVergleich(CParaDaten::kWorkFile, 1, r);
            },
            g_pVergleich);
    }
    CWnd* OpenAnalog(long unit)
    {
        return Open<CAnalogfunc>(
            texts::kTypeAnalogfunc,
            [unit](CParaDaten& para) {
                AnalogfuncParam r{};
                r.unit = Einheit{static_cast<BYTE>(unit)};
                r.variableCount = 6;
                r.function = 1;
                return para.SetAnalogfunc(CParaDaten::kWorkFile, 1, r);
            },
            g_pAnalogfunc);
    }
    // Three steps in use, the first and the third with a value; step 10 holds one beyond them.
    CWnd* OpenProfile(long unit)
    {
        return Open<CProfilfunc>(
            texts::kTypeProfilfunc,
            [unit](CParaDaten& para) {
                ProfilfuncParam r{};
                r.unit = Einheit{static_cast<BYTE>(unit)};
                r.stepCount = 3;
                r.steps[0] = 5;
                r.steps[2] = 7;
                r.steps[9] = 9;
                r.clock = {QuellArt::Keine, 0, 60};
                return para.SetProfilfunc(CParaDaten::kWorkFile, 1, r);
            },
            g_pProfilfunc);
    }

protected:
    TestDriver m_driver;
    CFrameWnd* m_frame = nullptr;
    RunContext m_run;
};

// Each stored unit the form can show, and one beyond the list that the repair turns into a temperature.
std::vector<std::pair<long, int>> Starts(int units, long beyond)
{
    std::vector<std::pair<long, int>> starts;
    for (int u = 0; u < units; ++u)
        starts.push_back({u, u});
    starts.push_back({beyond, 1});
    return starts;
}

// ---- Comparison: value b and the two difference lists, with their three labels ----

struct ComparisonUnit {
    const char* word;
    const char* valueLabel;
    const char* differenceLabel;
    Shape valueB;
    Shape difference;
};
const ComparisonUnit kComparisonUnits[] = {
    {"Senza Dim.", "", "", {101, "0", "100"}, {101, "0", "100"}},
    {"Temperat.", kDegrees, "K", {251, "-50", "200"}, {256, "-90", "85"}},
    {"Irrad.Sol.", kIrradiance, kIrradiance, {201, "0", "2000"}, {201, "0", "200"}},
    {"Tempo", "Ore", "Ore", {251, "0", "2500"}, {201, "0", "200"}},
    {"Num.Imp", "Imp", "Imp", {251, "0", "2500"}, {201, "0", "200"}},
    {"Qt Cal KWH", "kWh", "kWh", {251, "0", "2500"}, {201, "0", "200"}},
    {"Qt Cal MWH", "MWh", "MWh", {251, "0", "2500"}, {201, "0", "200"}},
    {"Prestaz.", "kW", "kW", {251, "0", "2500"}, {201, "0", "200"}},
    {"Flusso", "l/h", "l/h", {201, "0", "10000"}, {201, "0", "1000"}},
    {"Velo.Vento", "km/h", "km/h", {201, "0", "200"}, {101, "0", "100"}},
    {"Umidita", "%", "%", {101, "0", "100"}, {256, "-90", "85"}},
    {"Pressione", "bar", "bar", {201, "0.0", "20.0"}, {200, "0.00", "9.95"}},
};

TEST_F(CodeListsTest, ComparisonListsAndLabelsFollowEveryUnitPicked)
{
    constexpr int kUnits = static_cast<int>(std::size(kComparisonUnits));
    Walk(&CodeListsTest::OpenComparison, Starts(kUnits, 200), IDC_VERGLEICH_UNIT, kUnits, [&](CWnd& form, int u) {
        const ComparisonUnit& e = kComparisonUnits[u];
        EXPECT_EQ(std::string(m_driver.Text(form, IDC_VERGLEICH_UNIT).GetString()), e.word);
        ExpectList(form, IDC_VERGLEICH_VALUE_B, e.valueB);
        ExpectList(form, IDC_VERGLEICH_ON, e.difference);
        ExpectList(form, IDC_VERGLEICH_OFF, e.difference);
        ExpectLabel(form, IDC_VERGLEICH_VALUE_B_UNIT, e.valueLabel);
        ExpectLabel(form, IDC_VERGLEICH_ON_UNIT, e.differenceLabel);
        ExpectLabel(form, IDC_VERGLEICH_OFF_UNIT, e.differenceLabel);
    });
}

// A person who picks "27" in the value b list after a switch to the first unit stores 27.
TEST_F(CodeListsTest, ComparisonStoresTheValuePickedAfterASwitchToTheFirstUnit)
{
    CWnd* form = OpenComparison(1);
    ASSERT_TRUE(m_driver.Select(*form, IDC_VERGLEICH_UNIT, 0));
    ASSERT_TRUE(m_driver.Select(*form, IDC_VERGLEICH_VALUE_B, 27));
    EXPECT_EQ(WithoutBlanks(m_driver.Text(*form, IDC_VERGLEICH_VALUE_B)), "27");
    VergleichParam r;
    std::memcpy(&r, g_pVergleich->Record(), sizeof r);
    EXPECT_EQ(r.valueB.number, 27);
}

// ---- Analog function: the result list and the six value lists, with their seven labels ----

struct AnalogUnit {
    const char* word;
    const char* label;
    Shape result;
    Shape value;
};
const AnalogUnit kAnalogUnits[] = {
    {"Senza Dim.", "", {251, "0", "250"}, {251, "-125", "125"}},
    {"Temperat.", kDegrees, {251, "-50", "200"}, {251, "-50", "200"}},
    {"Irrad.Sol.", kIrradiance, {201, "0", "2000"}, {201, "0", "2000"}},
};

TEST_F(CodeListsTest, AnalogFunctionListsAndLabelsFollowEveryUnitPicked)
{
    constexpr UINT kValues[] = {IDC_ANALOG_VARIABLE1, IDC_ANALOG_VARIABLE2, IDC_ANALOG_VARIABLE3,
                                IDC_ANALOG_VARIABLE4, IDC_ANALOG_VARIABLE5, IDC_ANALOG_VARIABLE6};
    constexpr UINT kLabels[] = {IDC_ANALOG_VARIABLE1_UNIT, IDC_ANALOG_VARIABLE2_UNIT, IDC_ANALOG_VARIABLE3_UNIT,
                                IDC_ANALOG_VARIABLE4_UNIT, IDC_ANALOG_VARIABLE5_UNIT, IDC_ANALOG_VARIABLE6_UNIT};
    constexpr int kUnits = static_cast<int>(std::size(kAnalogUnits));
    Walk(&CodeListsTest::OpenAnalog, Starts(kUnits, 7), IDC_ANALOG_UNIT, kUnits, [&](CWnd& form, int u) {
        const AnalogUnit& e = kAnalogUnits[u];
        EXPECT_EQ(std::string(m_driver.Text(form, IDC_ANALOG_UNIT).GetString()), e.word);
        ExpectList(form, IDC_ANALOG_RESULT, e.result);
        ExpectLabel(form, IDC_ANALOG_RESULT_UNIT, e.label);
        for (size_t k = 0; k < std::size(kValues); ++k) {
            ExpectList(form, kValues[k], e.value);
            ExpectLabel(form, kLabels[k], e.label);
        }
    });
}

// ---- Profile function: the 64 step lists and the setpoint list, with the labels of the steps and the setpoint ----

struct ProfileUnit {
    const char* word;
    const char* label;
    Shape step;
    Shape setpoint;
};
const ProfileUnit kProfileUnits[] = {
    {"Senza Dim.", "", {101, "OFF", "100"}, {101, "0", "100"}},
    {"Temperat.", kDegrees, {251, "OFF", "125.0"}, {251, "0.0", "125.0"}},
    {"Irrad.Sol.", kIrradiance, {201, "OFF", "2000"}, {201, "0", "2000"}},
    {"Tempo", "Ore", {251, "OFF", "2500"}, {251, "0", "2500"}},
    {"Num.Imp", "Imp", {251, "OFF", "2500"}, {251, "0", "2500"}},
    {"Qt Cal KWH", "kWh", {251, "OFF", "2500"}, {251, "0", "2500"}},
    {"Qt Cal MWH", "MWh", {251, "OFF", "2500"}, {251, "0", "2500"}},
    {"Prestaz.", "kW", {251, "OFF", "2500"}, {251, "0", "2500"}},
};

#define MORV_STEP_IDS(n)                                                                                               \
    {                                                                                                                  \
        IDC_PROFIL_STEP##n, IDC_PROFIL_STEP##n##_UNIT                                                                  \
    }
struct StepIds {
    UINT list;
    UINT label;
};
constexpr StepIds kSteps[] = {
    MORV_STEP_IDS(1),  MORV_STEP_IDS(2),  MORV_STEP_IDS(3),  MORV_STEP_IDS(4),  MORV_STEP_IDS(5),  MORV_STEP_IDS(6),
    MORV_STEP_IDS(7),  MORV_STEP_IDS(8),  MORV_STEP_IDS(9),  MORV_STEP_IDS(10), MORV_STEP_IDS(11), MORV_STEP_IDS(12),
    MORV_STEP_IDS(13), MORV_STEP_IDS(14), MORV_STEP_IDS(15), MORV_STEP_IDS(16), MORV_STEP_IDS(17), MORV_STEP_IDS(18),
    MORV_STEP_IDS(19), MORV_STEP_IDS(20), MORV_STEP_IDS(21), MORV_STEP_IDS(22), MORV_STEP_IDS(23), MORV_STEP_IDS(24),
    MORV_STEP_IDS(25), MORV_STEP_IDS(26), MORV_STEP_IDS(27), MORV_STEP_IDS(28), MORV_STEP_IDS(29), MORV_STEP_IDS(30),
    MORV_STEP_IDS(31), MORV_STEP_IDS(32), MORV_STEP_IDS(33), MORV_STEP_IDS(34), MORV_STEP_IDS(35), MORV_STEP_IDS(36),
    MORV_STEP_IDS(37), MORV_STEP_IDS(38), MORV_STEP_IDS(39), MORV_STEP_IDS(40), MORV_STEP_IDS(41), MORV_STEP_IDS(42),
    MORV_STEP_IDS(43), MORV_STEP_IDS(44), MORV_STEP_IDS(45), MORV_STEP_IDS(46), MORV_STEP_IDS(47), MORV_STEP_IDS(48),
    MORV_STEP_IDS(49), MORV_STEP_IDS(50), MORV_STEP_IDS(51), MORV_STEP_IDS(52), MORV_STEP_IDS(53), MORV_STEP_IDS(54),
    MORV_STEP_IDS(55), MORV_STEP_IDS(56), MORV_STEP_IDS(57), MORV_STEP_IDS(58), MORV_STEP_IDS(59), MORV_STEP_IDS(60),
    MORV_STEP_IDS(61), MORV_STEP_IDS(62), MORV_STEP_IDS(63), MORV_STEP_IDS(64),
};
#undef MORV_STEP_IDS

TEST_F(CodeListsTest, ProfileListsAndLabelsFollowEveryUnitPicked)
{
    constexpr int kUnits = static_cast<int>(std::size(kProfileUnits));
    Walk(&CodeListsTest::OpenProfile, Starts(kUnits, 100), IDC_PROFIL_UNIT, kUnits, [&](CWnd& form, int u) {
        const ProfileUnit& e = kProfileUnits[u];
        EXPECT_EQ(std::string(m_driver.Text(form, IDC_PROFIL_UNIT).GetString()), e.word);
        ExpectList(form, IDC_PROFIL_OFF_VALUE, e.setpoint);
        ExpectLabel(form, IDC_PROFIL_OFF_VALUE_UNIT, e.label);
        for (size_t n = 0; n < std::size(kSteps); ++n) {
            ExpectList(form, kSteps[n].list, e.step);
            // Only a step in use (the first three) with a value (the first and the third) shows the unit.
            ExpectLabel(form, kSteps[n].label, n == 0 || n == 2 ? e.label : "");
        }
    });
}

// ---- Input: the designation list, the correction list and the two scales follow type, quantity, group and
// process quantity ----

// The radios of the four groups, in the form's order.
constexpr UINT kTypeRadios[] = {IDC_EINGANG_TYP, IDC_EINGANG_TYP_ANALOG, IDC_EINGANG_TYP_DIGITAL,
                                IDC_EINGANG_TYP_IMPULS};
constexpr UINT kQuantityRadios[] = {
    IDC_EINGANG_GROESSE,         IDC_EINGANG_GROESSE_STRAHLUNG,  IDC_EINGANG_GROESSE_SPANNUNG,
    IDC_EINGANG_GROESSE_STROM,   IDC_EINGANG_GROESSE_WIDERSTAND, IDC_EINGANG_GROESSE_DURCHFLUSS,
    IDC_EINGANG_GROESSE_IMPULSE, IDC_EINGANG_GROESSE_WIND};
constexpr UINT kGroupRadios[] = {IDC_EINGANG_BEZGRUPPE,          IDC_EINGANG_BEZGRUPPE_HERSTELLER,
                                 IDC_EINGANG_BEZGRUPPE_ANWENDER, IDC_EINGANG_BEZGRUPPE_LEISTUNG,
                                 IDC_EINGANG_BEZGRUPPE_KLIMA,    IDC_EINGANG_BEZGRUPPE_EIGENE};
constexpr UINT kProcessRadios[] = {IDC_EINGANG_PROZESS,
                                   IDC_EINGANG_PROZESS_TEMPERATUR,
                                   IDC_EINGANG_PROZESS_STRAHLUNG,
                                   IDC_EINGANG_PROZESS_SPANNUNG,
                                   IDC_EINGANG_PROZESS_STROM,
                                   IDC_EINGANG_PROZESS_WIDERSTAND,
                                   IDC_EINGANG_PROZESS_DURCHFLUSS,
                                   IDC_EINGANG_PROZESS_DRUCK};

// The input as the form must show it: type 0 not used, 1 digital, 2 analog, 3 impulse; the measured quantity
// (analog 1 temperature, 2 solar irradiance, 3 voltage, 4 current, 5 resistance; impulse 0 wind, 1 flow,
// 2 impulses); the designation group; the process quantity (0 to 7). A person's click changes it as the form's
// description says.
struct InputModel {
    int number;
    int type, quantity, group, process;

    bool Signal() const { return type == 2 && quantity >= 3; }
    bool SixGroups() const
    {
        return type == 2 && (quantity == 1 || (Signal() && (process == 1 || process == 6 || process == 7)));
    }
    int TypeRadio() const { return type == 2 ? 1 : type == 1 ? 2 : type; }
    int QuantityRadio() const
    {
        if (type == 2)
            return quantity - 1;
        return type == 3 ? (quantity == 0 ? 7 : quantity == 2 ? 6 : 5) : 0;
    }
    int GroupRadio() const { return SixGroups() || group == 0 ? group : 5; }

    // Whether a person can click the radio, and what the click does.
    bool ClickType(int radio)
    {
        if (radio == 3 && number < 15)
            return false;
        static constexpr int kTypes[] = {0, 2, 1, 3};
        const int t = kTypes[radio];
        if (t != type && t != 0) {
            quantity = t == 1 ? quantity : 1;
            group = 0;
        }
        type = t;
        return true;
    }
    bool ClickQuantity(int radio)
    {
        const bool analog = radio <= 4;
        if (type != (analog ? 2 : 3) || (analog && radio >= 3 && number != 8))
            return false;
        static constexpr int kQuantities[] = {1, 2, 3, 4, 5, 1, 2, 0};
        if (kQuantities[radio] != quantity) {
            quantity = kQuantities[radio];
            group = 0;
            if (analog && quantity >= 3)
                process = 0;
        }
        return true;
    }
    bool ClickGroup(int radio)
    {
        if (type == 0 || (!SixGroups() && radio != 0 && radio != 5))
            return false;
        group = !SixGroups() && radio == 5 ? 1 : radio;
        return true;
    }
    bool ClickProcess(int radio)
    {
        if (!Signal())
            return false;
        if (radio != process) {
            process = radio;
            group = 0;
        }
        return true;
    }
};

const char kDash[] = "------------";
// The user-defined designations: "------------" and the 16 of the working copy.
constexpr Shape kUserList{17, kDash};

Shape DesignationList(const InputModel& m)
{
    if (m.type == 0)
        return {0};
    if (m.SixGroups()) {
        static const Shape kTemperature[] = {{19, kDash, "T.Circ.RIT"},   {16, kDash, "T.CollTer.RT"},
                                             {17, kDash, "T.AcRisc.inf"}, {13, kDash, "T.RTA.C."},
                                             {5, kDash, "T.Est."},        kUserList};
        return kTemperature[m.group];
    }
    if (m.group == 1)
        return kUserList;
    if (m.type == 1)
        return {5, kDash, "Rilascio"};
    if (m.type == 3)
        return {7, kDash, "Velo.Vento"};
    if (m.quantity == 2 || (m.Signal() && m.process == 2))
        return {2, kDash, "Irrad.Sol."};
    return {5, kDash, "Val.Teor."};
}

struct Correction {
    Shape list;  // count 0: the items are not the description's to say
    const char* label;
    const char* unit;
};
Correction CorrectionOf(const InputModel& m)
{
    if (m.type == 2 && m.quantity == 1)
        return {{255, "-85", "85"}, "CORR. SONDE:", "K"};
    if (m.type == 2 && m.quantity == 2)
        return {{199, "-99", "99"}, "CORR. SONDE:", kIrradiance};
    if (m.type == 3 && m.quantity == 0)
        return {{100, "0.01", "1.00"}, "QUOZ.:", "Hz"};
    if (m.type == 3 && m.quantity == 2)
        return {{250, "1", "250"}, "Divisore:", ""};
    if (m.type == 3)
        return {{200, "0.5", "100.0"}, "QUOZ.:", "l/imp"};
    return {{0}, "QUOZ.:", "l/imp"};
}

class InputListsTest : public CodeListsTest {
protected:
    // A working copy whose input `number` holds `stored`, the input form as the shell makes it, and the person's
    // pick of that input in the number list.
    CWnd* OpenInput(int number, const std::function<void(EingangParam&)>& stored)
    {
        Close();
        CParaDaten::ReleaseFiles();
        {
            CParaDaten para;
            EXPECT_TRUE(para.CreateEmptyFile(CParaDaten::kWorkFile));
            EXPECT_TRUE(para.CreateEmptyFile(CParaDaten::kParaFile));
            if (stored) {
                EingangParam r;
                EXPECT_TRUE(para.GetEingang(CParaDaten::kWorkFile, static_cast<BYTE>(number), r));
                stored(r);
                EXPECT_TRUE(para.SetEingang(CParaDaten::kWorkFile, static_cast<BYTE>(number), r));
            }
        }
        m_frame = new CFrameWnd;
        EXPECT_TRUE(m_frame->Create(nullptr, "Input lists test"));
        m_frame->ShowWindow(SW_SHOW);
        auto* form = new CEingang;
        EXPECT_TRUE(form->Create(nullptr, "morv9274 View", WS_VISIBLE, CRect(0, 0, 0, 0), m_frame, IDW_FORM_FIRST));
        g_pEingang = form;
        form->SendMessage(WM_INITIALUPDATE);
        form->OnActivateView(TRUE, form, nullptr);
        EXPECT_TRUE(m_driver.Select(*form, IDC_EINGANG_NR, number));
        return form;
    }

    void ExpectInput(CWnd& form, const InputModel& m)
    {
        EXPECT_EQ(m_driver.Check(form, kTypeRadios[m.TypeRadio()]), BST_CHECKED);
        if (m.type == 2 || m.type == 3) {
            EXPECT_EQ(m_driver.Check(form, kQuantityRadios[m.QuantityRadio()]), BST_CHECKED);
        }
        ExpectList(form, IDC_BEZ_NAME, DesignationList(m));
        if (m.type != 0) {
            EXPECT_EQ(m_driver.Check(form, kGroupRadios[m.GroupRadio()]), BST_CHECKED);
        }
        const Correction correction = CorrectionOf(m);
        if (correction.list.count)
            ExpectList(form, IDC_EINGANG_KORR, correction.list);
        ExpectLabel(form, IDC_EINGANG_KORR_LABEL, correction.label);
        ExpectLabel(form, IDC_EINGANG_KORR_UNIT, correction.unit);
        if (m.type == 0) {
            for (const UINT scale :
                 {IDC_EINGANG_SIGNAL_LOW, IDC_EINGANG_SIGNAL_HIGH, IDC_EINGANG_PROZESS_LOW, IDC_EINGANG_PROZESS_HIGH})
                ExpectList(form, scale, {0});
        }
        if (!m.Signal())
            return;
        EXPECT_EQ(m_driver.Check(form, kProcessRadios[m.process]), BST_CHECKED);
        // Voltage and resistance in twentieths of a volt or kiloohm, current in tenths of a milliampere.
        const bool current = m.quantity == 4;
        const char* signalUnit = m.quantity == 3 ? "V" : current ? "mA" : "k";
        ExpectList(form, IDC_EINGANG_SIGNAL_LOW, {250, current ? "0.0" : "0.00", current ? "24.9" : "12.45"});
        ExpectList(form, IDC_EINGANG_SIGNAL_HIGH, {250, current ? "0.1" : "0.05", current ? "25.0" : "12.50"});
        ExpectLabel(form, IDC_EINGANG_SIGNAL_LOW_UNIT, signalUnit);
        ExpectLabel(form, IDC_EINGANG_SIGNAL_HIGH_UNIT, signalUnit);
        struct Process {
            Shape list;
            const char* unit;
        };
        const Process process = m.process == 1 ? Process{{11, "0", "100"}, kDegrees}
            : m.process == 2                   ? Process{{11, "0", "1000"}, kIrradiance}
            : m.process == 6                   ? Process{{16, "0", "1500"}, "l/h"}
            : m.process == 7                   ? Process{{16, "0", "15"}, "bar"}
                                               : Process{{11, "0", "100"}, ""};
        for (const UINT list : {IDC_EINGANG_PROZESS_LOW, IDC_EINGANG_PROZESS_HIGH})
            ExpectList(form, list, process.list);
        ExpectLabel(form, IDC_EINGANG_PROZESS_LOW_UNIT, process.unit);
        ExpectLabel(form, IDC_EINGANG_PROZESS_HIGH_UNIT, process.unit);
    }
};

TEST_F(InputListsTest, ListsAndLabelsFollowEveryTypeQuantityGroupAndProcessPicked)
{
    struct Start {
        const char* what;
        InputModel shown;
        std::function<void(EingangParam&)> stored;  // null: as the empty working copy holds the input
    };
    auto input = [](EingangTyp type, EingangGroesse quantity, int group, EingangProzess process) {
        return [=](EingangParam& r) {
            r.type = type;
            r.quantity = quantity;
            r.group = group;
            r.index = r.digit = 0;
            r.processQuantity = process;
            r.sensorType = quantity == EingangGroesse::Strahlung ? 1 : 2;
            r.factor = r.divisor = 10;
            r.scaleInHighMinus1 = 99;
            r.scaleOutHigh = 10;
        };
    };
    using T = EingangTyp;
    using G = EingangGroesse;
    using P = EingangProzess;
    const Start starts[] = {
        {"input 3 as a new working copy holds it", {3, 0, 1, 0, 0}, nullptr},
        {"input 15 as a new working copy holds it", {15, 0, 1, 0, 0}, nullptr},
        {"a digital input", {3, 1, 1, 0, 0}, input(T::Digital, G::Sonstige, 0, P::Ohne)},
        {"a temperature, group Utente", {3, 2, 1, 2, 0}, input(T::Analog, G::Temperatur, 2, P::Ohne)},
        {"a solar irradiance, user group", {3, 2, 2, 1, 0}, input(T::Analog, G::Strahlung, 1, P::Ohne)},
        {"a voltage for a temperature", {3, 2, 3, 0, 1}, input(T::Analog, G::Spannung, 0, P::Temperatur)},
        {"input 8, a current for a pressure", {8, 2, 4, 0, 7}, input(T::Analog, G::Strom, 0, P::Druck)},
        {"input 8, a resistance for a solar irradiance",
         {8, 2, 5, 0, 2},
         input(T::Analog, G::Widerstand, 0, P::Strahlung)},
        {"input 15, impulses", {15, 3, 2, 0, 0}, input(T::Impuls, G::Impulse, 0, P::Ohne)},
        {"input 16, wind", {16, 3, 0, 1, 0}, input(T::Impuls, G::Wind, 1, P::Ohne)},
        {"an impulse type stored on input 3 shows as not used",
         {3, 0, 0, 0, 0},
         input(T::Impuls, G::Durchfluss, 0, P::Ohne)},
    };
    struct Group {
        const char* name;
        const UINT* radios;
        int count;
        bool (InputModel::*click)(int);
        int (InputModel::*shown)() const;
    };
    const Group groups[] = {
        {"type", kTypeRadios, 4, &InputModel::ClickType, &InputModel::TypeRadio},
        {"measured quantity", kQuantityRadios, 8, &InputModel::ClickQuantity, &InputModel::QuantityRadio},
        {"designation group", kGroupRadios, 6, &InputModel::ClickGroup, &InputModel::GroupRadio},
        {"process quantity", kProcessRadios, 8, &InputModel::ClickProcess, nullptr},
    };
    for (const Start& start : starts) {
        for (const Group& group : groups) {
            const int first = group.shown ? (start.shown.*group.shown)() : start.shown.process;
            for (const std::vector<int>& order : PickOrders(group.count, first)) {
                CWnd* form = OpenInput(start.shown.number, start.stored);
                ASSERT_NE(form, nullptr);
                InputModel model = start.shown;
                std::string steps = std::string(start.what) + ", " + group.name;
                {
                    SCOPED_TRACE(steps + ", opened");
                    ExpectInput(*form, model);
                }
                for (const int radio : order) {
                    steps += " " + std::to_string(radio);
                    SCOPED_TRACE(steps);
                    const bool clickable = (model.*group.click)(radio);
                    ASSERT_EQ(m_driver.Click(*form, group.radios[radio]), clickable);
                    ExpectInput(*form, model);
                    if (HasFailure())
                        return;  // the first wrong click tells; the rest would repeat it
                }
            }
        }
    }
}

}  // namespace code_lists
