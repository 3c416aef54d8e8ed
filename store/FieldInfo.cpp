// Field metadata: the one read and write of a field, scale order, range test, and the table-driven repair.
#include "store/FieldInfo.h"

#include <cstdint>
#include <cstring>

namespace record {

// Maps a stored byte to a number that sorts as its meaning does. Temperature bytes above 200 are
// the negative degrees, 201 being -55 and 255 being -1; signed and difference bytes turn negative
// from 128. Wider fields come back unchanged.
long ScaleOrder(const FieldInfo& info, long stored)
{
    if (info.field.size != 1)
        return stored;
    switch (info.scale) {
    case Scale::Temperature:
        return stored <= 200 ? stored : stored - 256;
    case Scale::Signed:
    case Scale::Difference:
        return stored >= 128 ? stored - 256 : stored;
    default:
        return stored;
    }
}

// The limits go through the same order as the value. With low 246 and high 30 on a signed byte,
// the test is -10 to 30; comparing the raw codes would accept nothing.
bool InRange(const FieldInfo& info, long stored)
{
    const long order = ScaleOrder(info, stored);
    return order >= ScaleOrder(info, info.low) && order <= ScaleOrder(info, info.high);
}

namespace {

// Copying with memcpy permits fields at unaligned offsets. Any size other than 2 or 4 is read as
// one byte.
std::uint32_t Word(const BYTE* record, const FieldRef& field)
{
    switch (field.size) {
    case 2: {
        std::uint16_t v;
        std::memcpy(&v, record + field.offset, 2);
        return v;
    }
    case 4: {
        std::uint32_t v;
        std::memcpy(&v, record + field.offset, 4);
        return v;
    }
    default:
        return record[field.offset];
    }
}

void PutWord(BYTE* record, const FieldRef& field, std::uint32_t value)
{
    switch (field.size) {
    case 2: {
        const auto v = static_cast<std::uint16_t>(value);
        std::memcpy(record + field.offset, &v, 2);
        break;
    }
    case 4:
        std::memcpy(record + field.offset, &value, 4);
        break;
    default:
        record[field.offset] = static_cast<BYTE>(value);
        break;
    }
}

// A bit count of 0 means the field fills its whole storage unit.
unsigned Width(const FieldRef& field)
{
    return field.bits ? field.bits : field.size * 8;
}

// A full 32-bit field is handled apart, since shifting a 32-bit value by 32 is undefined.
std::uint32_t Mask(const FieldRef& field)
{
    return Width(field) >= 32 ? 0xFFFFFFFFu : (1u << Width(field)) - 1u;
}

}  // namespace

// The sign bit is the top bit of the field's own width, so narrow bit fields can be negative too:
// 246 in a signed 8-bit field gives 246 - 256 = -10.
long ReadField(const BYTE* record, const FieldRef& field)
{
    const std::uint32_t value = (Word(record, field) >> field.shift) & Mask(field);
    if (!field.isSigned)
        return static_cast<long>(value);
    const std::uint32_t sign = 1u << (Width(field) - 1);
    return (value & sign) ? static_cast<long>(value) - (static_cast<long>(Mask(field)) + 1) : static_cast<long>(value);
}

// Reads the whole unit first so that neighbouring bit fields keep their values. A value too wide
// for the field loses its high bits without notice, so range checks belong before this call.
void WriteField(BYTE* record, const FieldRef& field, long value)
{
    const std::uint32_t mask = Mask(field) << field.shift;
    const std::uint32_t word =
        (Word(record, field) & ~mask) | ((static_cast<std::uint32_t>(value) << field.shift) & mask);
    PutWord(record, field, word);
}

long ReadStored(const BYTE* record, const FieldInfo& info, unsigned element)
{
    return ReadField(record, ElementField(info, element));
}

void WriteStored(BYTE* record, const FieldInfo& info, long value, unsigned element)
{
    WriteField(record, ElementField(info, element), value);
}

// Elements are judged one by one, so a bad one does not disturb the others. The replacement is
// written as a stored code and is not range-tested itself.
void RepairField(BYTE* record, const FieldInfo& info)
{
    for (unsigned e = 0; e < info.count; ++e)
        if (!InRange(info, ReadStored(record, info, e)))
            WriteStored(record, info, info.replacement, e);
}

// Rows with another repair kind are left as they are.
void RepairRanges(BYTE* record, std::span<const FieldInfo> table)
{
    for (const FieldInfo& info : table)
        if (info.repair == Repair::Range)
            RepairField(record, info);
}

// The first match wins, so of several bit fields sharing an offset only the first row is found.
// Offsets of later array elements do not match.
const FieldInfo* FindField(std::span<const FieldInfo> table, unsigned offset)
{
    for (const FieldInfo& info : table)
        if (info.field.offset == offset)
            return &info;
    return nullptr;
}

}  // namespace record
