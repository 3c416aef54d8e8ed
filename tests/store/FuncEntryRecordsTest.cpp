// The function-table entry that the read and write of every kind of the catalog read and write: type code, designation code
// converted with the type's own number of standard names, function number, and the bytes the entry keeps.
#include "FuncSlotFixture.h"

#include "store/CParaCheck.h"
#include "store/FunctionTypes.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

class FuncEntryRecordsTest : public FuncSlotFixture {};

// Each kind's number of standard designations, by its kind name.
const std::map<std::string, BYTE> kStandardNames = {
    {"Anforderung Heizung", 1}, {"Anforderung Warmwasser", 1}, {"Kesselkaskade", 1}, {"Kühlfunktion", 1},
    {"Ladepumpe", 1},           {"Schaltuhr", 1},              {"Solarvorrang", 1},  {"Startfunktion", 1},
    {"Heizkreisregler", 2},     {"Mischerregelfunktion", 2},   {"Wartungsfunktion", 2},
    {"Funktionskontrolle", 3},  {"Profilfunktion", 3},         {"Solarregelung", 3}, {"Synchronisation", 3},
    {"Wärmemengenzähler", 3},   {"Zirkulation", 3},            {"Logikfunktion", 4}, {"Vergleich", 4},
    {"PID-Regelung", 5},        {"Analogfunktion", 6},         {"Timerfunktion", 6}, {"Zähler", 8},
};

// Every kind of the catalog with its number of standard names; a kind without a row fails by its name instead of
// being passed over.
std::vector<std::pair<const functypes::FunctionType*, BYTE>> CatalogKinds()
{
    std::vector<std::pair<const functypes::FunctionType*, BYTE>> kinds;
    for (const functypes::FunctionType& type : functypes::AllFunctionTypes()) {
        const auto row = kStandardNames.find(type.names.kind);
        if (row == kStandardNames.end())
            ADD_FAILURE() << type.names.kind << " (type " << type.code << ") has no row of standard names here";
        else
            kinds.emplace_back(&type, row->second);
    }
    return kinds;
}

// A blank decoded record of the type holding the designation (bytes 0 to 2) and the function number (byte 3).
std::vector<BYTE> RecordWith(const functypes::FunctionType& type, Bezeichnung designation, BYTE number)
{
    std::vector<BYTE> fields(type.recordSize);
    type.blank(fields.data());
    std::memcpy(fields.data(), &designation, sizeof designation);
    fields[sizeof designation] = number;
    return fields;
}

Bezeichnung DesignationOf(const std::vector<BYTE>& fields)
{
    Bezeichnung designation;
    std::memcpy(&designation, fields.data(), sizeof designation);
    return designation;
}

}  // namespace

TEST_F(FuncEntryRecordsTest, EachRepairKnowsItsTypesNumberOfStandardNames)
{
    for (const auto& [type, k] : CatalogKinds()) {
        const std::pair<Bezeichnung, Bezeichnung> designations[] = {
            {{0, k, 9}, {0, k, 9}},                          // the last standard name
            {{0, static_cast<BYTE>(k + 1), 9}, {0, 0, 0}},   // one past it: none
            {{0, 0, 4}, {0, 0, 0}},                          // none keeps no digit
            {{1, 15, 9}, {1, 15, 9}},                        // the last user-defined name
            {{1, 16, 3}, {1, 0, 0}},                         // one past it
            {{1, 2, 10}, {1, 2, 0}},                         // a digit above 9
        };
        for (const auto& [in, out] : designations) {
            std::vector<BYTE> fields = RecordWith(*type, in, 0);
            CParaCheck check;
            type->check(check, 2, fields.data(), 0);
            EXPECT_EQ(Hex(DesignationOf(fields)), Hex(out))
                << type->names.kind << " " << int(in.group) << "/" << int(in.index) << "/" << int(in.digit);
        }
    }
}

TEST_F(FuncEntryRecordsTest, EachTypeWritesItsCodeAndItsDesignation)
{
    struct Designation {
        Bezeichnung value;
        int (*code)(int k);  // the stored code for a type with k standard names
    };
    const Designation designations[] = {
        {{0, 1, 3}, [](int) { return 4; }},                          // standard name 1, digit 3
        {{1, 2, 5}, [](int k) { return 10 * (k + 2) + 5 + 1; }},     // user-defined name 2, digit 5
        {{0, 0, 0}, [](int k) { return 10 * k + 161; }},             // none
    };
    for (const auto& [type, k] : CatalogKinds()) {
        for (const Designation& d : designations) {
            CParaDaten para;
            const BYTE before[8] = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
            SlotBytes record;
            record.fill(0xFF);
            ASSERT_TRUE(para.WriteFuncRaw(2, 1, before, record.data()));
            const std::vector<BYTE> written = RecordWith(*type, d.value, 17);
            std::vector<BYTE> read(type->recordSize);
            ASSERT_TRUE(type->write(para, 2, 1, written.data()) && type->read(para, 2, 1, read.data(), false))
                << type->names.kind;
            BYTE entry[8];
            ASSERT_TRUE(para.ReadFuncRaw(2, 1, entry, record.data()));
            const BYTE expected[8] = {static_cast<BYTE>(type->code), static_cast<BYTE>(d.code(k)), 0x00,
                                      17, 0xE4, 0xE5, 0xE6, 0xE7};
            EXPECT_EQ(Hex(entry, 8), Hex(expected, 8)) << type->names.kind;
            EXPECT_EQ(Hex(DesignationOf(read)), Hex(d.value)) << type->names.kind;
            EXPECT_EQ(read[sizeof(Bezeichnung)], 17) << type->names.kind;
        }
    }
}

TEST_F(FuncEntryRecordsTest, ReadsDoNotLookAtTheTypeCode)
{
    // A slot whose entry names another type is decoded as the type asked for; callers choose the operation by type.
    MakeSlot(1, 5, 6, 2, CParaDaten::GetDefaultVergleich);
    CParaDaten para;
    VergleichParam r;
    ASSERT_TRUE(para.GetVergleich(2, 1, r, false));
    EXPECT_EQ(r.onDifference, 50);
    EXPECT_EQ(r.number, 2);
}
