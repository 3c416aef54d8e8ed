// Table of the function types: type code, internal kind name, standard designations and output variables.
#include "texttables/StandardDesignations.h"

#include "resources/FunctionPins.h"
#include "resources/KindTexts.h"
#include "resources/OverviewTexts.h"


#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace texts {

namespace {

// The pin that carries each of a type's N output variables, in variable order, from the variable numbers of the
// type's pins; null where no pin carries the variable.
template <const auto& Pins, std::size_t N>
constexpr std::array<const char*, N> kCarriers = [] {
    std::array<const char*, N> carriers{};
    for (const ui::PinText& pin : Pins) {
        if (pin.variable == 0)
            continue;
        if (pin.variable > N || carriers[pin.variable - 1] != nullptr)
            throw "a pin carries no output variable of the type, or two pins carry one";
        carriers[pin.variable - 1] = pin.pin;
    }
    return carriers;
}();

// One row; the sizes of the name and pin lists come from the lists themselves.
template <std::size_t K, std::size_t N, std::size_t L, std::size_t T>
constexpr FunctionTypeInfo Type(int code, const char* kind, const char* const (&standardNames)[K], int headEntry,
                                BYTE outputCount, const char* const (&outputNames)[N],
                                const std::array<const char*, N>& outputPins, const char* const (&overviewLabels)[L],
                                const char* kindText, const ui::PinText (&pinTexts)[T])
{
    return {code,
            kind,
            static_cast<BYTE>(K),
            standardNames,
            headEntry,
            outputCount,
            static_cast<BYTE>(N),
            outputNames,
            outputPins.data(),
            static_cast<BYTE>(L),
            overviewLabels,
            kindText,
            static_cast<BYTE>(T),
            pinTexts};
}

namespace names = ui::standard_names;
namespace outputs = ui::output_variables;
namespace overview = ui::overview_labels;
namespace kind_names = ui::kind_names;
namespace pin_texts = ui::pin_texts;

}  // namespace

// The table from the rows of the types: each row's lists are named after the type.
#define ROW(name, code, kind, head, outputCount)                                                                       \
    Type(kType##name, kind, names::k##name, head, outputCount, outputs::k##name,                                       \
         kCarriers<pin_texts::k##name, std::size(outputs::k##name)>, overview::k##name, kind_names::k##name,           \
         pin_texts::k##name),

const FunctionTypeInfo kFunctionTypes[kFunctionTypeCount] = {FUNCTION_TYPE_ROWS(ROW)};

#undef ROW

// FindFunctionType takes a row by its code: the rows stand in the order of their codes 1 to kFunctionTypeCount.
namespace {
#define ROW(name, code, kind, head, outputCount) code,
constexpr int kCodesInRowOrder[] = {FUNCTION_TYPE_ROWS(ROW)};
#undef ROW
constexpr bool CodesCountFromOne()
{
    for (int i = 0; i < kFunctionTypeCount; ++i)
        if (kCodesInRowOrder[i] != i + 1)
            return false;
    return true;
}
static_assert(CodesCountFromOne());
}  // namespace

const FunctionTypeInfo* FindFunctionType(int typeCode)
{
    return typeCode >= 1 && typeCode <= kFunctionTypeCount ? &kFunctionTypes[typeCode - 1] : nullptr;
}

const FunctionTypeInfo* FindFunctionType(const char* kind)
{
    if (!kind)
        return nullptr;
    for (const FunctionTypeInfo& info : kFunctionTypes) {
        if (std::strcmp(info.kind, kind) == 0)
            return &info;
    }
    return nullptr;
}

BYTE StandardDesignationCount(const char* kind)
{
    const FunctionTypeInfo* info = FindFunctionType(kind);
    return info ? info->standardCount : 0;
}

BYTE StandardDesignationCountOfType(int typeCode)
{
    const FunctionTypeInfo* info = FindFunctionType(typeCode);
    return info ? info->standardCount : 0;
}

const char* FunctionKindName(int typeCode)
{
    const FunctionTypeInfo* info = FindFunctionType(typeCode);
    return info ? info->kind : "";
}

int TypeCodeOfKind(const char* kind)
{
    const FunctionTypeInfo* info = FindFunctionType(kind);
    return info ? info->typeCode : 0;
}

}  // namespace texts
