// CParaDaten: the records of the mixer control and of the boiler cascade.
#include "store/CParaDaten.h"

#include "store/DrawingReader.h"
#include "store/FunctionTypes.h"
#include "store/KesselkaskadeParam.h"
#include "store/MischerRegParam.h"
#include "store/RecordCodec.h"
#include "store/RecordDefaults.h"
#include "texttables/StandardDesignations.h"

#include <bit>
#include <cstring>

using namespace record;

static_assert(std::endian::native == std::endian::little,
              "bit fields of the 32-bit words are decoded into their lowest byte");

namespace {

// The field tables state the stored places of their fields; these are the sources, triples and lists that have
// no row there. Bits 5..7 of the mixer's byte 1 are not the record's.
constexpr FieldCodec kMischerRegOther[] = {Triple(4, 3), Source(9, 5), Source(7, 7)};
// The demand of boiler b: fields 27 + 28b.., stored from byte 51 + 6b; output 16 has no stored bit.
constexpr FieldCodec kKesselkaskadeOther[] = {
    Triple(4, 1), Source(15, 3), Triple(7, 6), Triple(10, 8), Flags(27, 51, 15), Flags(55, 57, 15), Flags(83, 63, 15),
};
constexpr auto kMischerRegCodec = CodecOf<record::kMischerRegFields, kMischerRegOther>();
constexpr auto kKesselkaskadeCodec = CodecOf<record::kKesselkaskadeFields, kKesselkaskadeOther>();

constexpr FuncRecordType kMischerReg{texts::kTypeMischerReg, kMischerRegCodec};
constexpr FuncRecordType kKesselkaskade{texts::kTypeKesselkaskade, kKesselkaskadeCodec};

static_assert(FieldEnd(kMischerRegCodec) <= sizeof(MischerRegParam) && StoredEnd(kMischerRegCodec) <= kSlotSize);
static_assert(FieldEnd(kKesselkaskadeCodec) <= sizeof(KesselkaskadeParam) && StoredEnd(kKesselkaskadeCodec) <= 66);
static_assert(DecodesEveryField(kMischerRegCodec, record::kMischerRegFields));
static_assert(DecodesEveryField(kKesselkaskadeCodec, record::kKesselkaskadeFields));

// The operating hours of boiler b are kept in two pairs of 16-bit copies, low byte first; a pair whose copies
// differ counts as 0, and the larger pair wins.
constexpr unsigned kStundenKopien[2][2] = {{80, 90}, {104, 114}};

unsigned Word(const BYTE* stored, unsigned at)
{
    return stored[at] | unsigned(stored[at + 1]) << 8;
}

void DecodeStunden(const BYTE* stored, KesselkaskadeParam& r)
{
    for (unsigned b = 0; b < 3; ++b) {
        unsigned hours = 0;
        for (const auto& pair : kStundenKopien) {
            const unsigned first = Word(stored, pair[0] + 2 * b);
            if (first == Word(stored, pair[1] + 2 * b) && first > hours)
                hours = first;
        }
        r.boilers[b].hours = hours;
    }
}

// Boiler C's copies hold its hours only in a cascade of three boilers.
void EncodeStunden(const KesselkaskadeParam& r, BYTE* stored)
{
    for (unsigned b = 0; b < 3; ++b) {
        const std::uint32_t hours = b < 2 || r.boilerCount > 2 ? r.boilers[b].hours : 0;
        for (const auto& pair : kStundenKopien)
            for (unsigned copy : pair) {
                stored[copy + 2 * b] = static_cast<BYTE>(hours & 0xFF);
                stored[copy + 2 * b + 1] = static_cast<BYTE>(hours >> 8 & 0xFF);
            }
    }
}

// ---- Defaults of a new record ----

using namespace record::defaults;

MischerRegParam DefaultMischerReg()
{
    MischerRegParam r{};
    r.release = kFreigabeEin;
    r.controlTemp = Eingang(1);
    r.setpoint = Fest(30);  // deg C
    r.offAction = kMischerAuf;
    r.outputs = kKeinMischer;
    return r;
}

KesselkaskadeParam DefaultKesselkaskade()
{
    KesselkaskadeParam r{};
    r.release = DigitalQuelle{QuellArt::Eingang, 0, 1};  // input 1
    r.release2 = kFreigabeEin;
    r.release3 = kFreigabeEin;
    r.participantCount = 2;
    r.boilerCount = 2;
    r.flowTemp = Eingang(1);
    r.hourDifference = 100;  // 1000 hours
    for (unsigned b = 0; b < 3; ++b) {
        r.boilers[b].offDifference = 1;  // 0.1 K
        r.boilers[b].position = static_cast<BYTE>(b + 1);
    }
    return r;
}

}  // namespace

bool CParaDaten::GetMischerReg(int file, BYTE slot, MischerRegParam& record, bool complete)
{
    return ReadFuncRecord(file, slot, kMischerReg, Fields(record), sizeof record, complete);
}

bool CParaDaten::SetMischerReg(int file, BYTE slot, MischerRegParam record)
{
    return WriteFuncRecord(file, slot, kMischerReg, Fields(record));
}

bool CParaDaten::GetKesselkaskade(int file, BYTE slot, KesselkaskadeParam& record, bool complete)
{
    return ReadFuncRecord(
        file, slot, kKesselkaskade, Fields(record), sizeof record, complete,
        [&record](const BYTE* stored, BYTE*) { DecodeStunden(stored, record); });
}

bool CParaDaten::SetKesselkaskade(int file, BYTE slot, KesselkaskadeParam record)
{
    return WriteFuncRecord(file, slot, kKesselkaskade, Fields(record),
                           [&record](const BYTE*, BYTE* stored) { EncodeStunden(record, stored); });
}

void CParaDaten::GetDefaultMischerReg(BYTE* record)
{
    EncodeDefault(kMischerReg, DefaultMischerReg(), record);
    // A new slot also clears bits 5..7 of byte 1, which are not the record's.
    record[1] &= 0x1F;
}

void CParaDaten::GetDefaultKesselkaskade(BYTE* record)
{
    const KesselkaskadeParam r = DefaultKesselkaskade();
    EncodeDefault(kKesselkaskade, r, record);
    EncodeStunden(r, record);
}

// The record access the function-type catalog names.
FUNCTION_RECORD_ACCESS(MischerReg, MischerRegParam, GetMischerReg, SetMischerReg, GetDefaultMischerReg)
FUNCTION_RECORD_ACCESS(Kesselkaskade, KesselkaskadeParam, GetKesselkaskade, SetKesselkaskade, GetDefaultKesselkaskade)
