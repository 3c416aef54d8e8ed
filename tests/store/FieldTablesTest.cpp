// The field tables against the record layouts and against the repairs that read them: every named field inside its
// record, rows that do not overlap, replacements and value-list codes inside their ranges, scale order across the
// wrap of signed bytes, and every table-repaired field actually repaired by its record's check.
#include "RecordScales.h"

#include "store/AnalogfuncParam.h"
#include "store/AnfHeizungParam.h"
#include "store/AnfWarmwasserParam.h"
#include "store/CParaCheck.h"
#include "store/FuncKontrolleParam.h"
#include "store/FunctionTypes.h"
#include "store/HzkrRegParam.h"
#include "store/KesselkaskadeParam.h"
#include "store/KuehlfuncParam.h"
#include "store/LadepumpeParam.h"
#include "store/LoggingListen.h"
#include "store/LogikfuncParam.h"
#include "store/MeldungParam.h"
#include "store/MischerRegParam.h"
#include "store/NetzEingang.h"
#include "store/NetzwerkParam.h"
#include "store/PID_RegelungParam.h"
#include "store/PlantFields.h"
#include "store/ProfilfuncParam.h"
#include "store/RecordCodec.h"
#include "store/SchaltuhrParam.h"
#include "store/Sendebedingungen.h"
#include "store/SolarregelungParam.h"
#include "store/SolarvorrangParam.h"
#include "store/StartfuncParam.h"
#include "store/SyncParam.h"
#include "store/TimerParam.h"
#include "store/VergleichParam.h"
#include "store/WMZParam.h"
#include "store/WartungsfuncParam.h"
#include "store/ZaehlerParam.h"
#include "store/Zeitprogramm.h"
#include "store/ZirkulationParam.h"

#include "platform/CLocale.h"
#include "resources/ValueLists.h"
#include "resources/ValueWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using record::FieldInfo;
using record::Scale;

struct Table {
    const char* record;
    std::span<const FieldInfo> rows;
    unsigned size;                          // sizeof the record
    std::function<void(BYTE*)> check;       // the record's repair; empty for a record repaired elsewhere
};

template <class Record>
Table Of(const char* name, std::span<const FieldInfo> rows, void (CParaCheck::*check)(Record&, BYTE))
{
    return {name, rows, sizeof(Record), [check](BYTE* bytes) {
                CParaCheck checker;
                (checker.*check)(*reinterpret_cast<Record*>(bytes), 0);
            }};
}

template <class Record>
Table OfPlain(const char* name, std::span<const FieldInfo> rows, std::function<void(Record&)> check = {})
{
    Table t {name, rows, sizeof(Record), {}};
    if (check)
        t.check = [check](BYTE* bytes) { check(*reinterpret_cast<Record*>(bytes)); };
    return t;
}

// The field table of each function kind, by type code; the kind's name, record size and repair come from the
// store's catalog.
const std::map<int, std::span<const FieldInfo>> kKindFields = {
    {texts::kTypeHzkrReg, record::kHzkrRegFields},
    {texts::kTypeAnfHeizung, record::kAnfHeizungFields},
    {texts::kTypeAnfWarmwasser, record::kAnfWarmwasserFields},
    {texts::kTypeLadepumpe, record::kLadepumpeFields},
    {texts::kTypeZirkulation, record::kZirkulationFields},
    {texts::kTypeSolarregelung, record::kSolarregelungFields},
    {texts::kTypeSolarvorrang, record::kSolarvorrangFields},
    {texts::kTypePID_Regelung, record::kPidRegelungFields},
    {texts::kTypeVergleich, record::kVergleichFields},
    {texts::kTypeLogikfunc, record::kLogikfuncFields},
    {texts::kTypeAnalogfunc, record::kAnalogfuncFields},
    {texts::kTypeWMZ, record::kWmzFields},
    {texts::kTypeWartungsfunc, record::kWartungsfuncFields},
    {texts::kTypeTimer, record::kTimerFields},
    {texts::kTypeSchaltuhr, record::kSchaltuhrFields},
    {texts::kTypeStartfunc, record::kStartfuncFields},
    {texts::kTypeZaehler, record::kZaehlerFields},
    {texts::kTypeKuehlfunc, record::kKuehlfuncFields},
    {texts::kTypeMischerReg, record::kMischerRegFields},
    {texts::kTypeFuncKontrolle, record::kFuncKontrolleFields},
    {texts::kTypeSync, record::kSyncFields},
    {texts::kTypeProfilfunc, record::kProfilFields},
    {texts::kTypeKesselkaskade, record::kKesselkaskadeFields},
};

// Every kind of the catalog, then the records that are no function kind's.
std::vector<Table> AllTables()
{
    std::vector<Table> tables;
    for (const functypes::FunctionType& type : functypes::AllFunctionTypes()) {
        const auto fields = kKindFields.find(type.code);
        if (fields == kKindFields.end()) {
            ADD_FAILURE() << type.names.kind << " (type " << type.code << ") has no field table here";
            continue;
        }
        Table table{type.names.kind, fields->second, static_cast<unsigned>(type.recordSize), {}};
        if (type.check)
            table.check = [&type](BYTE* bytes) {
                CParaCheck checker;
                type.check(checker, 2, bytes, 0);
            };
        tables.push_back(table);
    }
    const Table others[] = {
        Of<MeldungParam>("MeldungParam", record::kMeldungFields, &CParaCheck::CheckMeldung),
        OfPlain<EingangParam>("EingangParam", record::kEingangFields),
        OfPlain<AusgangParam>("AusgangParam", record::kAusgangFields),
        OfPlain<AntiblockierschutzParam>("AntiblockierschutzParam", record::kAntiblockierschutzFields,
                                         [](AntiblockierschutzParam& r) { CParaCheck().CheckAntiblockierschutz(r); }),
        OfPlain<ReglerEinstellungen>("ReglerEinstellungen", record::kReglerFields,
                                     [](ReglerEinstellungen& r) { CParaCheck().CheckRegler(r); }),
        OfPlain<PotentiostatParam>("PotentiostatParam", record::kPotentiostatFields),
        OfPlain<NetzwerkParam>("NetzwerkParam", record::kNetzwerkFields,
                               [](NetzwerkParam& r) { CParaCheck().CheckNetzKnoten(r); }),
        OfPlain<Sendebedingungen>("Sendebedingungen", record::kSendebedingungenFields,
                                  [](Sendebedingungen& r) { CParaCheck().CheckNetzZeiten(r); }),
        OfPlain<NetzEingang>("NetzEingang", record::kNetzEingangFields),
        OfPlain<LoggingListen>("LoggingListen", record::kLoggingFields,
                               [](LoggingListen& r) { CParaCheck().CheckLogging(r); }),
        OfPlain<Zeitfenster>("Zeitfenster", record::kZeitfensterFields),
        OfPlain<Zeitprogramm>("Zeitprogramm", record::kZeitprogrammFields),
    };
    tables.insert(tables.end(), std::begin(others), std::end(others));
    return tables;
}

std::string Where(const Table& t, const FieldInfo& f)
{
    return std::string(t.record) + "::" + f.field.name;
}

// The largest stored value a field of that size can hold, in the order of its scale.
bool Representable(const FieldInfo& f, long stored)
{
    if (f.field.size == 1)
        return stored >= 0 && stored <= 255;
    if (f.field.size == 2)
        return stored >= 0 && stored <= 65535;
    return f.scale == Scale::Signed ? stored >= INT32_MIN && stored <= INT32_MAX : stored >= 0 && stored <= UINT32_MAX;
}

bool ByteScale(Scale s)
{
    return s != Scale::Plain && s != Scale::Signed;
}

TEST(FieldTablesTest, EveryRowNamesAFieldInsideItsRecordAndNoTwoRowsOverlap)
{
    for (const Table& t : AllTables()) {
        SCOPED_TRACE(t.record);
        EXPECT_FALSE(t.rows.empty());
        std::vector<std::string> owner(t.size * 8);  // by bit: bit fields of one word share its bytes
        for (const FieldInfo& f : t.rows) {
            ASSERT_GE(f.count, 1u) << Where(t, f);
            EXPECT_TRUE(f.count == 1 || f.stride >= f.field.size) << Where(t, f) << ": elements overlap";
            const unsigned end = f.field.offset + (f.count - 1) * f.stride + f.field.size;
            ASSERT_LE(end, t.size) << Where(t, f) << " reaches beyond the record";
            EXPECT_TRUE(f.field.size == 1 || f.field.size == 2 || f.field.size == 4) << Where(t, f);
            EXPECT_TRUE(!ByteScale(f.scale) || f.field.size == 1) << Where(t, f) << ": a byte scale on a word";
            for (unsigned e = 0; e < f.count; ++e)
                for (unsigned bit = 0; bit < 8 * f.field.size; ++bit) {
                    if (f.field.bits != 0 && (bit < f.field.shift || bit >= f.field.shift + f.field.bits))
                        continue;
                    std::string& o = owner[8 * (f.field.offset + e * f.stride) + bit];
                    EXPECT_TRUE(o.empty()) << Where(t, f) << " overlaps " << o;
                    o = f.field.name;
                }
        }
    }
}

TEST(FieldTablesTest, ReplacementsAndValueListsLieInsideTheRange)
{
    for (const Table& t : AllTables())
        for (const FieldInfo& f : t.rows) {
            const std::string where = Where(t, f);
            EXPECT_TRUE(Representable(f, f.low) && Representable(f, f.high) && Representable(f, f.replacement))
                << where;
            EXPECT_LE(record::ScaleOrder(f, f.low), record::ScaleOrder(f, f.high)) << where << ": empty range";
            EXPECT_TRUE(record::InRange(f, f.replacement)) << where << ": replacement " << f.replacement;
            for (size_t i = 0; i < f.codes.size(); ++i) {
                EXPECT_TRUE(record::InRange(f, f.codes[i])) << where << ": code " << int(f.codes[i]);
                for (size_t j = 0; j < i; ++j)
                    EXPECT_NE(f.codes[i], f.codes[j]) << where << ": code listed twice";
            }
            if (!f.codes.empty() && f.repair == record::Repair::Range) {
                bool listed = false;
                for (BYTE c : f.codes)
                    listed = listed || c == f.replacement;
                EXPECT_TRUE(listed) << where << ": the replacement is no code of the list";
            }
        }
}

// A value just outside the row's range, in the order of its scale; false when every stored value is inside.
bool OutsideValue(const FieldInfo& f, long& value)
{
    for (long v : {f.high + 1, f.low - 1, f.high + 2, 255L, 0L, 128L, 200L}) {
        if (Representable(f, v) && !record::InRange(f, v)) {
            value = v;
            return true;
        }
    }
    return false;
}

TEST(FieldTablesTest, EveryTableRepairedFieldIsRepairedByItsRecordsCheck)
{
    for (const Table& t : AllTables()) {
        if (!t.check)
            continue;
        for (const FieldInfo& f : t.rows) {
            long outside = 0;
            if (f.repair != record::Repair::Range || !OutsideValue(f, outside))
                continue;
            std::vector<BYTE> bytes(t.size, 0);
            for (unsigned e = 0; e < f.count; ++e)
                record::WriteStored(bytes.data(), f, outside, e);
            t.check(bytes.data());
            for (unsigned e = 0; e < f.count; ++e)
                EXPECT_EQ(record::ReadStored(bytes.data(), f, e), f.replacement)
                    << Where(t, f) << " element " << e << " stored " << outside;
        }
    }
}

TEST(FieldTablesTest, RangesCompareInTheOrderOfTheScale)
{
    struct Case {
        Scale scale;
        long low, high, value;
        bool inside;
    };
    const Case cases[] = {
        {Scale::Temperature, 236, 99, 255, true},                                            // -1 deg C inside -20..99
        {Scale::Temperature, 236, 99, 236, true},                                            // -20 deg C
        {Scale::Temperature, 236, 99, 235, false},                                           // -21 deg C
        {Scale::Temperature, 236, 99, 100, false}, {Scale::Temperature, 0, 45, 201, false},  // -55 deg C below 0
        {Scale::Temperature, 90, 200, 200, true},  {Scale::Difference, 129, 125, 128, false},  // -90 K below -85 K
        {Scale::Difference, 129, 125, 126, false},                                             // 80 K above 75 K
        {Scale::Difference, 129, 125, 255, true},                                              // -0.1 K
        {Scale::Difference, 157, 99, 156, false},  // -10 K outside -9.9..9.9 K
        {Scale::Hysteresis, 5, 115, 130, false},   // unsigned: no wrap
        {Scale::Plain, 1, 62, 0, false},           {Scale::Plain, 1, 62, 62, true},
    };
    for (const Case& c : cases) {
        const FieldInfo f = record::Ranged({"field", 0, 1}, c.scale, c.low, c.high, c.low);
        EXPECT_EQ(record::InRange(f, c.value), c.inside)
            << int(c.scale) << " " << c.low << ".." << c.high << " value " << c.value;
    }
}

TEST(FieldTablesTest, SignedWordsAndArrayRowsAreReadAndRepairedPerElement)
{
    WMZParam wmz;
    wmz.lowerTemp = -10000;
    const FieldInfo* lower = record::FindField(record::kWmzFields, offsetof(WMZParam, lowerTemp));
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(record::ReadStored(reinterpret_cast<const BYTE*>(&wmz), *lower), -10000);
    EXPECT_FALSE(record::FieldInRange(wmz, record::kWmzFields, &wmz.lowerTemp));
    wmz.lowerTemp = -9999;
    EXPECT_TRUE(record::FieldInRange(wmz, record::kWmzFields, &wmz.lowerTemp));

    Sendebedingungen s;
    s.interval = 5;
    s.blocking = 10;
    for (auto& g : s.analog)
        g = {30, 5, 10};
    s.analog[2].threshold = 251;
    s.analog[3].blocking = 0;
    record::RepairRanges(s, record::kSendebedingungenFields);
    EXPECT_EQ(s.analog[2].threshold, 30);
    EXPECT_EQ(s.analog[3].blocking, 10);
    EXPECT_EQ(s.analog[1].threshold, 30);
    EXPECT_EQ(s.analog[3].interval, 5) << "a neighbour of a repaired element keeps its value";
}

// Every value list with words names one word per code, the word of each code is found from the code, a value
// that is no code has none, and the codes of a bit field fit its bits and leave the word's other bits alone.
TEST(FieldTablesTest, ListedWordsNameEveryCodeAndCodesFitTheirBits)
{
    for (const Table& t : AllTables())
        for (const FieldInfo& f : t.rows) {
            if (f.words.empty())
                continue;
            const std::string where = Where(t, f);
            ASSERT_EQ(f.words.size(), f.codes.size()) << where;
            for (size_t i = 0; i < f.codes.size(); ++i) {
                ASSERT_NE(f.words[i], nullptr) << where << " word " << i;
                EXPECT_STRNE(f.words[i], "") << where << " word " << i;
                EXPECT_EQ(record::ListedWord(f, f.codes[i]), f.words[i]) << where << " code " << int(f.codes[i]);
            }
            long noCode = 0;
            while (std::find(f.codes.begin(), f.codes.end(), noCode) != f.codes.end())
                ++noCode;
            EXPECT_EQ(record::ListedWord(f, noCode), nullptr) << where << " value " << noCode;
            if (f.field.bits == 0)
                continue;
            for (BYTE code : f.codes) {
                EXPECT_LT(code, 1L << f.field.bits) << where;
                std::vector<BYTE> bytes(t.size, 0xFF);
                record::WriteStored(bytes.data(), f, code);
                EXPECT_EQ(record::ReadStored(bytes.data(), f), code) << where;
                record::WriteStored(bytes.data(), f, (1L << f.field.bits) - 1);
                EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](BYTE b) { return b == 0xFF; }))
                    << where << ": writing the code changed bits beyond the field";
            }
        }
}

// The lists a person picks from in the function forms, each a row of its record's field table that carries the
// words the form shows; a bit field stored by the table in exactly its own width.
TEST(FieldTablesTest, TheListsOfTheFormsAreRowsWithTheirWords)
{
    struct Case {
        const char* name;
        std::span<const FieldInfo> table;
        unsigned offset;
        unsigned shift;
        std::span<const char* const> words;
        unsigned bits;  // 0: the whole field
    };
    const Case cases[] = {
        {"mixer switch-off action", record::kMischerRegFields, offsetof(MischerRegParam, offAction), 0,
         ui::kMischerOffActions, 4},
        {"timer mode", record::kTimerFields, offsetof(TimerParam, modeWord), 0, ui::kTimerModes, 5},
        {"timer edge", record::kTimerFields, offsetof(TimerParam, edgeWord), 0, ui::kTimerEdges, 2},
        {"PID absolute mode", record::kPidRegelungFields, offsetof(PID_RegelungParam, modes), kPidAbsolutShift,
         ui::kPidModes, 2},
        {"PID difference mode", record::kPidRegelungFields, offsetof(PID_RegelungParam, modes), kPidDifferenzShift,
         ui::kPidModes, 2},
        {"PID event mode", record::kPidRegelungFields, offsetof(PID_RegelungParam, modes), kPidEreignisShift,
         ui::kPidModes, 2},
        {"heating mode", record::kHzkrRegFields, offsetof(HzkrRegParam, mode), 0, ui::kHzkrModes, 0},
        {"heating mixer while off", record::kHzkrRegFields, offsetof(HzkrRegParam, mixerWhileOff), 0,
         ui::kHzkrMixerActions, 0},
        {"analog function", record::kAnalogfuncFields, offsetof(AnalogfuncParam, function), 0, ui::kAnalogFunctions, 0},
        {"analog unit", record::kAnalogfuncFields, offsetof(AnalogfuncParam, unit), 0,
         std::span(ui::kQuantities).first(3), 0},
        {"logic function", record::kLogikfuncFields, offsetof(LogikfuncParam, function), 0, ui::kLogikFunctions, 0},
        {"comparison unit", record::kVergleichFields, offsetof(VergleichParam, unit), 0, ui::kQuantities, 0},
        {"profile unit", record::kProfilFields, offsetof(ProfilfuncParam, unit), 0, std::span(ui::kQuantities).first(8),
         0},
        {"sync mode", record::kSyncFields, offsetof(SyncParam, mode), 0, ui::kSyncModes, 0},
        {"counter mode", record::kZaehlerFields, offsetof(ZaehlerParam, mode), 0, ui::kZaehlerModes, 0},
        {"circulation mode", record::kZirkulationFields, offsetof(ZirkulationParam, mode), 0, ui::kZirkModes, 0},
        {"message type", record::kMeldungFields, offsetof(MeldungParam, type), 0, ui::kMeldungTypes, 0},
        {"message group", record::kMeldungFields, offsetof(MeldungParam, group), 0, ui::kMeldungGroups, 0},
        {"output type", record::kAusgangFields, offsetof(AusgangParam, type), 0, ui::kAusgangTypes, 0},
        {"output speed mode", record::kAusgangFields, offsetof(AusgangParam, phaseCut), 0, ui::kAusgangModes, 0},
    };
    for (const Case& c : cases) {
        const auto row = std::find_if(c.table.begin(), c.table.end(), [&c](const FieldInfo& f) {
            return f.field.offset == c.offset && f.field.shift == c.shift && !f.words.empty();
        });
        ASSERT_NE(row, c.table.end()) << c.name << " has no listed row";
        EXPECT_EQ(row->words.data(), c.words.data()) << c.name;
        EXPECT_EQ(row->words.size(), c.words.size()) << c.name;
        EXPECT_TRUE(record::ConsecutiveCodes(*row)) << c.name << ": item index + first code is the stored value";
        EXPECT_EQ(row->field.bits, c.bits) << c.name;
        if (c.bits != 0 && row->place.given) {
            EXPECT_EQ(row->place.b, c.bits) << c.name << " stored in another width";
        }
    }
}

// The input type's words stand in the order of the input form's buttons, which is not that of the codes: each code
// finds its own word through the row.
TEST(FieldTablesTest, TheInputTypeFindsTheWordOfItsCode)
{
    const FieldInfo* row = record::FindField(record::kEingangFields, offsetof(EingangParam, type));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->words.data(), std::data(ui::kEingangTypes));
    const struct {
        EingangTyp type;
        const char* word;
    } cases[] = {{EingangTyp::Unbenutzt, "non usato"},
                 {EingangTyp::Digital, "DIGITALE"},
                 {EingangTyp::Analog, "ANALOG"},
                 {EingangTyp::Impuls, "IMPULSI"}};
    for (const auto& c : cases)
        EXPECT_STREQ(record::ListedWord(*row, EingangTypCode(c.type)), c.word) << int(EingangTypCode(c.type));
    EXPECT_EQ(record::ListedWord(*row, 4), nullptr);
}

// The number an item of a value list shows, in units of 10^-decimals ("- 9.9" -> -99 with one decimal).
long ShownNumber(CString text, int decimals)
{
    text.Replace(" ", "");
    double value = std::strtod(text.GetString(), nullptr);
    for (int d = 0; d < decimals; ++d)
        value *= 10;
    return static_cast<long>(value < 0 ? value - 0.5 : value + 0.5);
}

// The lists of the templates are generated beside the resources, below the store; they must show each code as
// the store's scale reads it.
TEST(FieldTablesTest, ValueListsShowEachCodeAsTheStoresScaleReadsIt)
{
    struct Case {
        const char* name;
        resources::ValueList list;
        int decimals;
        long (*shown)(BYTE code);
    };
    const Case cases[] = {
        {"difference", resources::DifferenceList(), 1, [](BYTE c) -> long { return record::DifferenceTenths(c); }},
        {"hysteresis", resources::HysteresisList(1), 1, [](BYTE c) -> long { return record::HysteresisTenths(c); }},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < c.list.items.size(); ++i)
            EXPECT_EQ(ShownNumber(c.list.items[i], c.decimals), c.shown(static_cast<BYTE>(c.list.codes[i])))
                << c.name << " item " << i << " \"" << c.list.items[i].GetString() << "\"";
    const resources::ValueList times = resources::TimeOfDayList();
    for (size_t i = 0; i < times.items.size(); ++i) {
        const int minutes = recordtest::TimeOfDayMinutes(static_cast<BYTE>(times.codes[i]));
        EXPECT_EQ(times.items[i], platform::FormatC("%02d.%02d", minutes / 60, minutes % 60)) << i;
    }
}

// A unit belongs to a value the documentation writes through the unit's pattern: a plain or signed number, or one
// in tenths, hundredths or tens; a value it writes by its scale alone (time byte, time of day, difference,
// hysteresis) would drop the row's unit. The unit's two texts name one unit: the documentation's value is the number
// (its decimals for tenths and hundredths) and the form's text, or the documentation's own word where the unit names
// one, whatever the case and the space between them. The same holds for the rows that state a field's other meaning
// beside its table.
TEST(FieldTablesTest, UnitsCountTheirValuesAndTheirTwoTextsNameOneUnit)
{
    std::vector<Table> tables = AllTables();
    const FieldInfo beside[] = {record::kZaehlerPositionAsPulses,       record::kZaehlerPositionAsHours,
                                record::kEingangCorrectionAsIrradiance, record::kEingangFactorAsHertz,
                                record::kEingangFactorAsFlowQuotient,   record::kStartfuncActivationAsIrradiance,
                                record::kKesselkaskadeHourDifference,   record::kKesselkaskadeOperatingHours};
    tables.push_back({"rows beside the tables", beside, 0, {}});
    int units = 0;
    for (const Table& t : tables)
        for (const FieldInfo& f : t.rows) {
            if (!f.unit.Counted())
                continue;
            ++units;
            EXPECT_TRUE(f.scale == Scale::Plain || f.scale == Scale::Signed || f.scale == Scale::Tenths ||
                        f.scale == Scale::Hundredths || f.scale == Scale::TimesTen)
                << Where(t, f) << ": a value written by its scale alone";
            const std::string pattern = f.unit.pattern;
            // A whole number (%ld) or a number with decimals (%.2f); the number alone is the pattern up to its
            // conversion.
            const bool decimals = pattern.find("%ld") == std::string::npos;
            const std::string written =
                decimals ? platform::FormatC(f.unit.pattern, 4.25) : platform::FormatC(f.unit.pattern, 42L);
            const std::string number = decimals
                ? platform::FormatC(pattern.substr(0, pattern.find('f', pattern.find('%')) + 1).c_str(), 4.25)
                : std::string("42");
            ASSERT_EQ(written.rfind(number, 0), 0u) << Where(t, f) << ": \"" << written << "\"";
            std::string after = written.substr(number.size());
            after.erase(0, after.find_first_not_of(' '));
            std::string label = f.unit.docWord ? f.unit.docWord : f.unit.label;
            for (std::string* s : {&after, &label})
                std::transform(s->begin(), s->end(), s->begin(), [](unsigned char c) { return std::tolower(c); });
            EXPECT_EQ(after, label) << Where(t, f) << ": \"" << written << "\" beside \"" << f.unit.label << "\"";
        }
    EXPECT_GT(units, 0);
}

}  // namespace
