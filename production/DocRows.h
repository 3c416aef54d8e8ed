// The documentation of a record as rows: each row names its label, the record field (a row of the store's field
// tables, named by its member with record::RowAt, never by its place in the table), how the value is written, a
// condition on the record and its indentation. A block of rows may repeat over an array of the record with a stride;
// its labels then carry the element numbers ("%d", or "%d..%d" for a group).
//
//     constexpr doc::DocRow kRows[] = {
//         doc::ColumnRow("Numero NODO:", record::RowAt(record::kNetzwerkFields, offsetof(NetzwerkParam, node)),
//                        doc::Fmt::Number),
//         doc::ColumnRow("RILASCIO:", record::RowAt(record::kNetzwerkFields, offsetof(NetzwerkParam, release)),
//                        doc::Fmt::OnOff),
//     };
//     doc::WriteRows(text, doc::kNetwork, kRows, &record);
#pragma once

#include "production/DocLayout.h"
#include "store/FieldInfo.h"
#include "store/FieldUnits.h"

#include <span>
#include <string_view>

namespace doc {

// A byte of the difference or the hysteresis scale in the unit: one decimal below 10, whole numbers above ("0.5 K",
// "24 K"; a difference of humidity, on the difference scale, "5.0 %").
CString DifferenceByteText(BYTE value, record::Scale scale = record::Scale::Difference,
                           const record::Unit& unit = record::unit::kKelvin);

// How a value is written.
enum class Fmt : BYTE {
    Number,  // the stored number, through the row's printf pattern ("%d" when none)
    Scaled,  // by the field's scale (time byte, time of day, temperature, tenths ...), then the pattern
    YesNo,   // "sì" / "no"
    OnOff,   // "ON" / "OFF"
    Enum,    // the row's text of the value; the first text for values beyond the list
    Listed,  // the word of the field row's value list for the value's code; nothing for a value no code has
    Custom,  // the row's own text function
};

// A condition on a field of the record (byte offset, in the repeated element).
struct Cond {
    enum Op : BYTE { Always, Eq, Ne, NonZero, Zero, Never, Greater, Less } op = Always;
    unsigned offset = 0;
    long value = 0;
    BYTE mask = 0xFF;  // the bits of the byte the condition looks at
};

struct DocRow {
    enum Kind : BYTE {
        Column,     // label, the section's gap measured on the label, value
        Separated,  // indentation, label, separator, value
        Heading,    // indentation, label
        Rule,       // the section's item rule
        Digital,    // the lines of a digital source: kind, inverted flag, number (or fixed state) at the field
        Analog,     // the lines of an analog source: kind, number at the field
        Outputs16,  // a list of the 16 outputs: 16 flags at the field
        Speeds6,    // a list of the six speed-controlled outputs: 6 flags at the field
        Lines,      // the row's own lines (a block no other row kind can say)
    } kind = Column;
    BYTE level = 0;
    const char* label = "";
    const record::FieldInfo* field = nullptr;  // a value's row of the field table
    Fmt fmt = Fmt::Number;
    const char* pattern = nullptr;         // printf pattern of the value ("%ld K"), or the unit's of the field row
    std::span<const char* const> texts{};  // Enum
    Cond when{};
    Cond optional{Cond::Never};  // Digital, Analog: the variable may stay without a source
    CString (*custom)(const DocText& text, const BYTE* record) = nullptr;  // Fmt::Custom
    // Lines: writes them for the row (label formatted), the element and the filter flag.
    void (*lines)(DocText& text, const DocRow& row, const CString& label, const BYTE* record, bool filter) = nullptr;
    // A source or output row for `repeat` variables, `stride` bytes apart; its label carries the number from 1.
    BYTE repeat = 1;
    BYTE stride = 0;
    unsigned at = 0;  // a source, output list or Lines row without a field row: the offset of what it writes
};

// The pattern of a value: the unit's of its field row (record::UnitOf: the unit it is counted in, or its scale's
// degrees, kelvins or W/m2), or the row's own for a value without a unit. A row that states the unit's pattern again,
// or any pattern for a number counted in a unit of its row, does not compile; a temperature written in a display of
// the documentation's own (kDegreesTight) is a row built with that pattern directly. Every value row names its field row: where the sanitizers keep
// null checks, a table row's address compared with null is no constant.
constexpr const char* ValuePattern(const record::FieldInfo* field, Fmt fmt, const char* pattern)
{
    const record::Unit& unit = record::UnitOf(*field);
    if (!unit.Counted())
        return pattern;
    if (pattern && (field->unit.Counted() || std::string_view(pattern) == std::string_view(unit.pattern)))
        throw "the field row states the value's unit";
    if (pattern)
        return pattern;
    return fmt == Fmt::Number || fmt == Fmt::Scaled ? unit.pattern : nullptr;
}

constexpr DocRow ColumnRow(const char* label, const record::FieldInfo* field, Fmt fmt, const char* pattern = nullptr)
{
    return {DocRow::Column, 0, label, field, fmt, ValuePattern(field, fmt, pattern)};
}
constexpr DocRow ValueRow(BYTE level, const char* label, const record::FieldInfo* field, Fmt fmt,
                          const char* pattern = nullptr)
{
    return {DocRow::Separated, level, label, field, fmt, ValuePattern(field, fmt, pattern)};
}
// A value list of the field table: the word of the value's code (Fmt::Listed), or with Fmt::Enum the word at the
// value and the first word for a value beyond the list (a list whose codes run from 0, else it does not compile).
constexpr DocRow ListRow(BYTE level, const char* label, const record::FieldInfo* field, Fmt fmt = Fmt::Listed)
{
    if (field->words.empty() || (fmt == Fmt::Enum && !(record::ConsecutiveCodes(*field) && field->codes[0] == 0)))
        throw "no value list of the field table, or one whose words are not indexed by the value";
    return {DocRow::Separated, level, label, field, fmt, nullptr, field->words};
}
constexpr DocRow HeadingRow(BYTE level, const char* label)
{
    return {DocRow::Heading, level, label};
}
constexpr DocRow SourceRow(DocRow::Kind kind, BYTE level, const char* label, const record::FieldInfo* field,
                           Cond optional = {Cond::Never})
{
    return {kind, level, label, field, Fmt::Number, nullptr, {}, {}, optional};
}

// A source or output list named by its offset in the record: sources and lists have no scale, range or codes, so
// no row of the field table.
constexpr DocRow SourceRow(DocRow::Kind kind, BYTE level, const char* label, unsigned at, Cond optional = {Cond::Never})
{
    DocRow row{kind, level, label, nullptr, Fmt::Number, nullptr, {}, {}, optional};
    row.at = at;
    return row;
}

constexpr DocRow CustomRow(BYTE level, const char* label, CString (*custom)(const DocText&, const BYTE*))
{
    DocRow row{DocRow::Separated, level, label, nullptr, Fmt::Custom};
    row.custom = custom;
    return row;
}
// A row of its own lines.
constexpr DocRow LinesRow(BYTE level,
                          void (*lines)(DocText&, const DocRow&, const CString& label, const BYTE* record, bool filter),
                          const char* label = "")
{
    DocRow row{DocRow::Lines, level, label};
    row.lines = lines;
    return row;
}
// The row, written only when the condition holds.
constexpr DocRow When(DocRow row, Cond when)
{
    row.when = when;
    return row;
}
// The row for count variables, stride bytes apart.
constexpr DocRow Repeated(DocRow row, BYTE count, BYTE stride)
{
    row.repeat = count;
    row.stride = stride;
    return row;
}

// The text of one value as the row writes it.
CString ValueText(const DocText& text, const DocRow& row, const BYTE* record);
bool Holds(const Cond& cond, const BYTE* record);
// Where the row's field, source or output list begins in the record.
unsigned Place(const DocRow& row);

// Writes the rows for the record; with repeat > 1 the whole block once per element, the fields of element i at
// i * stride bytes further, the labels formatted with (first + i * step, first + i * step + step - 1).
struct Repeat {
    int count = 1;
    unsigned stride = 0;
    int first = 1;
    int step = 1;
};
// filter: leave out the optional sources that have none (the section's filter of entries not in use).
void WriteRows(DocText& text, int section, std::span<const DocRow> rows, const void* record, Repeat repeat = {},
               bool filter = false);

}  // namespace doc
