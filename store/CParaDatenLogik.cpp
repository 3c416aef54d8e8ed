// CParaDaten: the records of the logic, time and monitoring functions: analog function, logic function, comparison,
// function control, timer function, counter, time switch, synchronisation, profile function, maintenance function.
#include "store/CParaDaten.h"

#include "store/DrawingReader.h"
#include "store/AnalogfuncParam.h"
#include "store/FuncKontrolleParam.h"
#include "store/FunctionTypes.h"
#include "store/LogikfuncParam.h"
#include "store/ProfilfuncParam.h"
#include "store/SchaltuhrParam.h"
#include "store/SyncParam.h"
#include "store/TimerParam.h"
#include "store/VergleichParam.h"
#include "store/WartungsfuncParam.h"
#include "store/ZaehlerParam.h"
#include "store/RecordCodec.h"
#include "store/RecordDefaults.h"
#include "texttables/StandardDesignations.h"

#include <bit>
#include <cstring>

using namespace record;

// On a big-endian host the lowest byte of a 32-bit word lies at its highest address. A flag of 1
// written at the field's own offset would then read back as 0x01000000, so the build stops
// instead.
static_assert(std::endian::native == std::endian::little,
              "bit fields of the 32-bit words are decoded into their lowest byte");

namespace {

// ---- The codec tables: each record's field table states the stored places of its fields; the rows here are those
// that have no row there (sources, triples, output lists without a row, values that follow the unit) ----

// The variables: sources in bytes 64 + 2j, offsets in bytes 96 + 2j.
constexpr FieldCodec kAnalogfuncOther[] = {
    Flags6(12, 2), Triple(4, 4), Source(18, 6), Byte(20, 9),
    Source(21, 64), Source(24, 66), Source(27, 68), Source(30, 70), Source(33, 72), Source(36, 74),
    Byte(23, 96), Byte(26, 98), Byte(29, 100), Byte(32, 102), Byte(35, 104), Byte(38, 106),
};
// In every row the first number is the place in the decoded record and the second the place in the
// stored slot. A triple takes three bytes in the record but two in the slot. Input j therefore
// goes from stored byte 64 + 2j to field 41 + 3j; for j = 5 that is byte 74 to field 56.
constexpr FieldCodec kLogikfuncOther[] = {
    Triple(4, 6), Triple(41, 64), Triple(44, 66), Triple(47, 68), Triple(50, 70), Triple(53, 72), Triple(56, 74),
};
// The first two stored bytes go to fields 7 and 8. The two sources take two bytes on both sides,
// so fields 9 and 11 follow each other just as stored bytes 8 and 10 do.
constexpr FieldCodec kVergleichOther[] = {Byte(7, 0), Byte(8, 1), Triple(4, 6), Source(9, 8), Source(11, 10)};
// The order in the record differs from the stored order: the triple comes first in the slot (byte
// 6) but behind both sources in the record (field 10).
constexpr FieldCodec kFuncKontrolleOther[] = {Triple(10, 6), Source(6, 8), Source(8, 10)};
// The last source starts at the odd stored byte 11, because the triple at 8 ends with byte 9 and
// byte 10 lies between them. The places cannot be derived by counting on from the row before.
constexpr FieldCodec kTimerOther[] = {Triple(4, 6), Triple(22, 8), Source(25, 11)};
// The six inputs follow the pattern of the logic function, from stored byte 64 + 2j to field 13 +
// 3j. The counter position has no row here, since its redundant copies need the two functions
// further down.
constexpr FieldCodec kZaehlerOther[] = {
    Triple(4, 2), Triple(10, 4), Triple(13, 64), Triple(16, 66), Triple(19, 68), Triple(22, 70), Triple(25, 72),
    Triple(28, 74),
};
// The sixteen flags take stored bytes 1 and 2, which is why the first triple can start at byte 3.
constexpr FieldCodec kSchaltuhrOther[] = {Flags16(18, 1), Triple(4, 3), Triple(15, 6)};
// Sixteen flags spread over fields 10 to 25, one byte each, so the plain bytes follow at field 26.
// Those are copied unchanged from stored bytes 64 to 83.
constexpr FieldCodec kSyncOther[] = {Flags16(10, 1), Triple(4, 3), Bytes(26, 64, 20)};
// The flags fill fields 24 to 39 and the byte block follows at field 40. It takes stored bytes 64
// to 127.
constexpr FieldCodec kProfilfuncOther[] = {
    Flags16(24, 2), Triple(4, 4), Triple(10, 6), Triple(13, 8), Triple(16, 10), Triple(19, 12), Source(22, 14),
    Bytes(40, 64, 64),
};
// The six flags share stored byte 5, directly before the triple at byte 6.
constexpr FieldCodec kWartungsfuncOther[] = {Flags6(26, 5), Triple(4, 6)};

// Each codec joins the record's field table with the extra rows above at compile time. Reading,
// writing and the defaults use the same codec, so a changed row changes all three together and
// also the meaning of slots already stored.
constexpr auto kAnalogfuncCodec = CodecOf<record::kAnalogfuncFields, kAnalogfuncOther>();
constexpr auto kLogikfuncCodec = CodecOf<record::kLogikfuncFields, kLogikfuncOther>();
constexpr auto kVergleichCodec = CodecOf<record::kVergleichFields, kVergleichOther>();
constexpr auto kFuncKontrolleCodec = CodecOf<record::kFuncKontrolleFields, kFuncKontrolleOther>();
constexpr auto kTimerCodec = CodecOf<record::kTimerFields, kTimerOther>();
constexpr auto kZaehlerCodec = CodecOf<record::kZaehlerFields, kZaehlerOther>();
constexpr auto kSchaltuhrCodec = CodecOf<record::kSchaltuhrFields, kSchaltuhrOther>();
constexpr auto kSyncCodec = CodecOf<record::kSyncFields, kSyncOther>();
constexpr auto kProfilfuncCodec = CodecOf<record::kProfilFields, kProfilfuncOther>();
constexpr auto kWartungsfuncCodec = CodecOf<record::kWartungsfuncFields, kWartungsfuncOther>();

// Ties the type code to the codec, so that a getter, its setter and its default cannot disagree
// about either.
constexpr FuncRecordType kAnalogfunc{texts::kTypeAnalogfunc, kAnalogfuncCodec};
constexpr FuncRecordType kLogikfunc{texts::kTypeLogikfunc, kLogikfuncCodec};
constexpr FuncRecordType kVergleich{texts::kTypeVergleich, kVergleichCodec};
constexpr FuncRecordType kFuncKontrolle{texts::kTypeFuncKontrolle, kFuncKontrolleCodec};
constexpr FuncRecordType kTimer{texts::kTypeTimer, kTimerCodec};
constexpr FuncRecordType kZaehler{texts::kTypeZaehler, kZaehlerCodec};
// The third member tells where the programs begin in the record. The same offset goes into the
// DecodesEveryField check below, so both follow the struct when members move.
constexpr FuncRecordType kSchaltuhr{texts::kTypeSchaltuhr, kSchaltuhrCodec, offsetof(SchaltuhrParam, programs)};
constexpr FuncRecordType kSync{texts::kTypeSync, kSyncCodec};
constexpr FuncRecordType kProfilfunc{texts::kTypeProfilfunc, kProfilfuncCodec};
constexpr FuncRecordType kWartungsfunc{texts::kTypeWartungsfunc, kWartungsfuncCodec};

// These limits keep the codec inside the struct on one side and inside the slot on the other. A
// mistyped offset that runs past either end fails the build instead of touching foreign memory.
static_assert(FieldEnd(kAnalogfuncCodec) <= sizeof(AnalogfuncParam) && StoredEnd(kAnalogfuncCodec) <= kSlotSize);
static_assert(FieldEnd(kLogikfuncCodec) <= sizeof(LogikfuncParam) && StoredEnd(kLogikfuncCodec) <= kSlotSize);
static_assert(FieldEnd(kVergleichCodec) <= sizeof(VergleichParam) && StoredEnd(kVergleichCodec) <= kSlotSize);
static_assert(FieldEnd(kFuncKontrolleCodec) <= sizeof(FuncKontrolleParam));
static_assert(FieldEnd(kTimerCodec) <= sizeof(TimerParam) && StoredEnd(kTimerCodec) <= kSlotSize);
static_assert(FieldEnd(kZaehlerCodec) <= sizeof(ZaehlerParam) && StoredEnd(kZaehlerCodec) <= kSlotSize);
// The limit is 64 here and not the slot size: the rows of this codec have to stay within the first
// 64 stored bytes.
static_assert(FieldEnd(kSchaltuhrCodec) <= sizeof(SchaltuhrParam) && StoredEnd(kSchaltuhrCodec) <= 64);
static_assert(FieldEnd(kSyncCodec) <= sizeof(SyncParam) && StoredEnd(kSyncCodec) <= kSlotSize);
// Equality instead of an upper limit: a member added at the end of the struct without a codec row
// breaks the build, and the last row has to end exactly with the slot.
static_assert(FieldEnd(kProfilfuncCodec) == sizeof(ProfilfuncParam) && StoredEnd(kProfilfuncCodec) == kSlotSize);
static_assert(FieldEnd(kWartungsfuncCodec) == sizeof(WartungsfuncParam));
// Catches a field that stands in the record's table but has no matching codec row. Extend the
// table and the codec together when a field is added.
static_assert(DecodesEveryField(kAnalogfuncCodec, record::kAnalogfuncFields));
static_assert(DecodesEveryField(kLogikfuncCodec, record::kLogikfuncFields));
static_assert(DecodesEveryField(kVergleichCodec, record::kVergleichFields));
static_assert(DecodesEveryField(kFuncKontrolleCodec, record::kFuncKontrolleFields));
static_assert(DecodesEveryField(kTimerCodec, record::kTimerFields));
// The two named fields are exempt because DecodeZaehlerStand fills them by hand.
static_assert(DecodesEveryField(kZaehlerCodec, record::kZaehlerFields, 0,
                                {offsetof(ZaehlerParam, position), offsetof(ZaehlerParam, minutes)}));
static_assert(DecodesEveryField(kSchaltuhrCodec, record::kSchaltuhrFields, offsetof(SchaltuhrParam, programs)));
static_assert(DecodesEveryField(kSyncCodec, record::kSyncFields));
static_assert(DecodesEveryField(kProfilfuncCodec, record::kProfilFields));
static_assert(DecodesEveryField(kWartungsfuncCodec, record::kWartungsfuncFields));

// ---- The counter position ----

// The position is kept in two pairs of copies of three bytes (least significant first); a pair whose copies differ
// counts as 0, and the larger pair wins.
constexpr unsigned kZaehlerKopien[2][2] = {{80, 88}, {112, 120}};

// Joins three bytes to a 24-bit number: 1E 02 00 gives 0x00021E, which is 542. A result of 0 can
// mean a stored zero or two differing copies; the caller cannot tell these apart. The highest copy
// starts at 120, so the buffer must hold at least 123 bytes.
std::uint32_t KopienPaar(const BYTE* stored, const unsigned copies[2])
{
    if (std::memcmp(stored + copies[0], stored + copies[1], 3) != 0)
        return 0;
    // Both copies are equal from here on, so either one would do.
    const BYTE* c = stored + copies[0];
    return c[0] | std::uint32_t(c[1]) << 8 | std::uint32_t(c[2]) << 16;
}

void DecodeZaehlerStand(const BYTE* stored, ZaehlerParam& r)
{
    // Because a differing pair counts as 0, taking the larger value picks the intact pair without
    // a separate check. With 0 and 542 the result is 542; if both pairs differ internally, the
    // counter reads as 0.
    const std::uint32_t a = KopienPaar(stored, kZaehlerKopien[0]);
    const std::uint32_t b = KopienPaar(stored, kZaehlerKopien[1]);
    const std::uint32_t value = a > b ? a : b;
    // The lowest byte holds the minutes and the two above it the position: 542 = 0x021E gives 30
    // minutes and position 2.
    r.minutes = static_cast<BYTE>(value & 0xFF);
    r.position = value >> 8;
}

// Reverse of DecodeZaehlerStand: position 2 and 30 minutes become 1E 02 00. Only the low 16 bits
// of the position have room, so values up to 65535 survive the round trip.
void EncodeZaehlerStand(const ZaehlerParam& r, BYTE* stored)
{
    const BYTE bytes[3] = {r.minutes, static_cast<BYTE>(r.position & 0xFF), static_cast<BYTE>(r.position >> 8 & 0xFF)};
    // All four copies must be written. If one pair kept an older, larger value, the next read
    // would choose that one and a reset of the counter would have no effect.
    for (const auto& pair : kZaehlerKopien)
        for (unsigned copy : pair)
            std::memcpy(stored + copy, bytes, sizeof bytes);
}

// ---- Defaults of a new record ----

using namespace record::defaults;

// Like the other defaults, this builds a decoded record; only EncodeDefault turns it into slot
// bytes. Members not named here keep what the empty initialiser gives them.
AnalogfuncParam DefaultAnalogfunc()
{
    AnalogfuncParam r{};
    r.release = kFreigabeEin;
    r.variableCount = 1;
    r.function = kAnalogMax;
    r.unit = Einheit::Temperatur;
    return r;
}

LogikfuncParam DefaultLogikfunc()
{
    LogikfuncParam r{};
    r.release = kFreigabeEin;
    r.inputCount = 1;
    r.function = kLogikOder;
    return r;
}

VergleichParam DefaultVergleich()
{
    VergleichParam r{};
    r.release = kFreigabeEin;
    // Counted in tenths, unlike the limit of the function control below, where the same 50 means
    // whole kelvins.
    r.onDifference = 50;  // 5.0 K
    r.valueA = Eingang(9);
    r.valueB = Fest(60);
    r.unit = EinheitCode(Einheit::Temperatur);
    return r;
}

// Both values name the same input, so a new record has no real pair to compare until one of them
// is changed.
FuncKontrolleParam DefaultFuncKontrolle()
{
    FuncKontrolleParam r{};
    r.errorDelay = 30;       // minutes
    r.differenceLimit = 50;  // K
    r.valueA = Eingang(1);
    r.valueB = Eingang(1);
    return r;
}

TimerParam DefaultTimer()
{
    TimerParam r{};
    r.release = kFreigabeEin;
    r.modeWord = kTimerImpuls;
    // The duty is a source, not a plain number, so the 100 percent are given as a fixed-value
    // source.
    r.duty = Fest(100);  // percent
    return r;
}

// Position and minutes are not set, so a new counter starts at 0 in all four stored copies.
ZaehlerParam DefaultZaehler()
{
    ZaehlerParam r{};
    r.release = kFreigabeEin;
    r.inputCount = 1;
    r.mode = kZaehlerStunden;
    r.divisor = 1;
    return r;
}

SchaltuhrParam DefaultSchaltuhr()
{
    SchaltuhrParam r{};
    r.release = kFreigabeEin;
    r.windowsPerProgram = 1;
    r.programsInUse = 1;
    r.nominalValue = 5;   // deg C
    r.blockMinTime = 60;  // 60 s
    r.blockTime = 60;
    // Passes the same 5 as the nominal value above; change both together.
    LeereProgramme(r.programs, 5);
    return r;
}

SyncParam DefaultSync()
{
    SyncParam r{};
    r.release = kFreigabeEin;
    r.windowCount = 1;
    r.mode = kSyncStunde;
    return r;
}

ProfilfuncParam DefaultProfilfunc()
{
    ProfilfuncParam r{};
    r.release = kFreigabeEin;
    r.stepCount = 2;
    r.unit = Einheit::Temperatur;
    // The kind says that no source is connected; the 60 in the third member is then the step time
    // of the internal clock.
    r.clock = DigitalQuelle{QuellArt::Keine, 0, 60};  // the internal clock, 60 s
    return r;
}

// The circuits stay at 0, which GetWartungsfunc treats as an unused entry.
WartungsfuncParam DefaultWartungsfunc()
{
    WartungsfuncParam r{};
    r.circuitCount = 2;
    r.runTime = 20;       // minutes
    r.burnerPower = 100;  // percent
    return r;
}

}  // namespace

// ---- Analog function and logic function ----

bool CParaDaten::GetAnalogfunc(int file, BYTE slot, AnalogfuncParam& record, bool complete)
{
    // The shared reader works on a plain byte view of the struct and needs its size separately.
    // Since record is a reference, sizeof gives the size of the struct and not of a pointer. The
    // other getters follow the same pattern.
    return ReadFuncRecord(file, slot, kAnalogfunc, Fields(record), sizeof record, complete);
}

// The record is passed by value, so the caller's struct stays as it is whatever happens during the
// write.
bool CParaDaten::SetAnalogfunc(int file, BYTE slot, AnalogfuncParam record)
{
    return WriteFuncRecord(file, slot, kAnalogfunc, Fields(record));
}

bool CParaDaten::GetLogikfunc(int file, BYTE slot, LogikfuncParam& record, bool complete)
{
    return ReadFuncRecord(file, slot, kLogikfunc, Fields(record), sizeof record, complete);
}

bool CParaDaten::SetLogikfunc(int file, BYTE slot, LogikfuncParam record)
{
    return WriteFuncRecord(file, slot, kLogikfunc, Fields(record));
}

// ---- Comparison and function control ----

bool CParaDaten::GetVergleich(int file, BYTE slot, VergleichParam& record, bool complete)
{
    return ReadFuncRecord(file, slot, kVergleich, Fields(record), sizeof record, complete);
}

bool CParaDaten::SetVergleich(int file, BYTE slot, VergleichParam record)
{
    return WriteFuncRecord(file, slot, kVergleich, Fields(record));
}

bool CParaDaten::GetFuncKontrolle(int file, BYTE slot, FuncKontrolleParam& record, bool complete)
{
    return ReadFuncRecord(file, slot, kFuncKontrolle, Fields(record), sizeof record, complete);
}

bool CParaDaten::SetFuncKontrolle(int file, BYTE slot, FuncKontrolleParam record)
{
    return WriteFuncRecord(file, slot, kFuncKontrolle, Fields(record));
}

// ---- Timer function and counter ----

bool CParaDaten::GetTimer(int file, BYTE slot, TimerParam& record, bool complete)
{
    return ReadFuncRecord(file, slot, kTimer, Fields(record), sizeof record, complete);
}

bool CParaDaten::SetTimer(int file, BYTE slot, TimerParam record)
{
    return WriteFuncRecord(file, slot, kTimer, Fields(record));
}

bool CParaDaten::GetZaehler(int file, BYTE slot, ZaehlerParam& record, bool complete)
{
    // The codec leaves out the position, so the extra step takes it from the raw slot bytes and
    // puts it into the same record.
    return ReadFuncRecord(
        file, slot, kZaehler, Fields(record), sizeof record, complete,
        [&record](const BYTE* stored, BYTE*) { DecodeZaehlerStand(stored, record); });
}

bool CParaDaten::SetZaehler(int file, BYTE slot, ZaehlerParam record)
{
    // The extra step works on the bytes to be written, its second argument. It adds the four
    // position copies, which the codec does not know.
    return WriteFuncRecord(file, slot, kZaehler, Fields(record), [&record](const BYTE*, BYTE* stored) {
        EncodeZaehlerStand(record, stored);
        // Clears only bit 7 of byte 1 and leaves the rest: 0x81 becomes 0x01, 0x42 stays 0x42. A
        // new slot goes further and keeps bit 0 alone, see GetDefaultZaehler.
        stored[1] &= 0x7F;
    });
}

// ---- Time switch and synchronisation ----

bool CParaDaten::GetSchaltuhr(int file, BYTE slot, SchaltuhrParam& record, bool complete)
{
    return ReadFuncRecord(file, slot, kSchaltuhr, Fields(record), sizeof record, complete);
}

bool CParaDaten::SetSchaltuhr(int file, BYTE slot, SchaltuhrParam record)
{
    return WriteFuncRecord(file, slot, kSchaltuhr, Fields(record));
}

bool CParaDaten::GetSync(int file, BYTE slot, SyncParam& record, bool complete)
{
    return ReadFuncRecord(file, slot, kSync, Fields(record), sizeof record, complete);
}

bool CParaDaten::SetSync(int file, BYTE slot, SyncParam record)
{
    return WriteFuncRecord(file, slot, kSync, Fields(record));
}

// ---- Profile function and maintenance function ----

bool CParaDaten::GetProfilfunc(int file, BYTE slot, ProfilfuncParam& record, bool complete)
{
    return ReadFuncRecord(file, slot, kProfilfunc, Fields(record), sizeof record, complete);
}

bool CParaDaten::SetProfilfunc(int file, BYTE slot, ProfilfuncParam record)
{
    return WriteFuncRecord(file, slot, kProfilfunc, Fields(record));
}

bool CParaDaten::GetWartungsfunc(int file, BYTE slot, WartungsfuncParam& record, bool complete)
{
    // The empty braces stand for the unused decoding step; the last argument is the completion
    // step. Circuits are numbered from 1 and slots from 0, so circuit 3 is checked against slot 2.
    // A rejected entry becomes 0 in its place and later entries do not move up: 3, 5 with a wrong
    // 3 becomes 0, 5.
    return ReadFuncRecord(file, slot, kWartungsfunc, Fields(record), sizeof record, complete, {}, [this, &record] {
        // A completed record names only functions of the working copy that are heating-circuit controllers.
        for (BYTE& circuit : record.circuits)
            if (circuit != 0 && !IsFuncOfType(texts::kTypeHzkrReg, static_cast<BYTE>(circuit - 1)))
                circuit = 0;
    });
}

bool CParaDaten::SetWartungsfunc(int file, BYTE slot, WartungsfuncParam record)
{
    return WriteFuncRecord(file, slot, kWartungsfunc, Fields(record));
}

// ---- Defaults of a new slot ----

void CParaDaten::GetDefaultAnalogfunc(BYTE* record)
{
    // Despite its name, record is the raw slot buffer here and not the decoded struct; the caller
    // must supply room for the stored bytes.
    EncodeDefault(kAnalogfunc, DefaultAnalogfunc(), record);
}

void CParaDaten::GetDefaultLogikfunc(BYTE* record)
{
    EncodeDefault(kLogikfunc, DefaultLogikfunc(), record);
}

void CParaDaten::GetDefaultVergleich(BYTE* record)
{
    EncodeDefault(kVergleich, DefaultVergleich(), record);
}

void CParaDaten::GetDefaultFuncKontrolle(BYTE* record)
{
    EncodeDefault(kFuncKontrolle, DefaultFuncKontrolle(), record);
}

void CParaDaten::GetDefaultTimer(BYTE* record)
{
    EncodeDefault(kTimer, DefaultTimer(), record);
}

void CParaDaten::GetDefaultZaehler(BYTE* record)
{
    // Kept in a variable because the codec and the position copies are both encoded from it.
    const ZaehlerParam r = DefaultZaehler();
    EncodeDefault(kZaehler, r, record);
    // Needed in addition to EncodeDefault, since no codec row writes the copies at 80, 88, 112 and
    // 120.
    EncodeZaehlerStand(r, record);
    // A new slot also clears bits 1..7 of byte 1, which the codec does not name.
    record[1] &= 0x01;
}

void CParaDaten::GetDefaultSchaltuhr(BYTE* record)
{
    EncodeDefault(kSchaltuhr, DefaultSchaltuhr(), record);
}

void CParaDaten::GetDefaultSync(BYTE* record)
{
    EncodeDefault(kSync, DefaultSync(), record);
}

void CParaDaten::GetDefaultProfilfunc(BYTE* record)
{
    // Must come before byte 63 is cleared, so that the zero is the last value written there.
    EncodeDefault(kProfilfunc, DefaultProfilfunc(), record);
    // A new slot also clears byte 63, which no field uses.
    record[63] = 0x00;
}

void CParaDaten::GetDefaultWartungsfunc(BYTE* record)
{
    EncodeDefault(kWartungsfunc, DefaultWartungsfunc(), record);
}

// The record access the function-type catalog names.
FUNCTION_RECORD_ACCESS(Analogfunc, AnalogfuncParam, GetAnalogfunc, SetAnalogfunc, GetDefaultAnalogfunc)
FUNCTION_RECORD_ACCESS(Logikfunc, LogikfuncParam, GetLogikfunc, SetLogikfunc, GetDefaultLogikfunc)
FUNCTION_RECORD_ACCESS(Vergleich, VergleichParam, GetVergleich, SetVergleich, GetDefaultVergleich)
FUNCTION_RECORD_ACCESS(FuncKontrolle, FuncKontrolleParam, GetFuncKontrolle, SetFuncKontrolle, GetDefaultFuncKontrolle)
FUNCTION_RECORD_ACCESS(Timer, TimerParam, GetTimer, SetTimer, GetDefaultTimer)
FUNCTION_RECORD_ACCESS(Zaehler, ZaehlerParam, GetZaehler, SetZaehler, GetDefaultZaehler)
FUNCTION_RECORD_ACCESS(Schaltuhr, SchaltuhrParam, GetSchaltuhr, SetSchaltuhr, GetDefaultSchaltuhr)
FUNCTION_RECORD_ACCESS(Sync, SyncParam, GetSync, SetSync, GetDefaultSync)
FUNCTION_RECORD_ACCESS(Profilfunc, ProfilfuncParam, GetProfilfunc, SetProfilfunc, GetDefaultProfilfunc)
FUNCTION_RECORD_ACCESS(Wartungsfunc, WartungsfuncParam, GetWartungsfunc, SetWartungsfunc, GetDefaultWartungsfunc)
