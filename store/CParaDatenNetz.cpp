// CParaDaten: the network records: own settings, transmission conditions, time-outs of the network inputs, the
// sources of the network outputs and the lists of network inputs.
#include "store/CParaDaten.h"

#include "store/CEepromFile.h"
#include "store/DrawingReader.h"
#include "store/ImageLayout.h"
#include "store/NetzEingang.h"
#include "store/NetzwerkParam.h"
#include "store/Sendebedingungen.h"
#include "store/RecordCodec.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kNetzRecordSize = 32;   // every network record but the settings
// Also the size of the buffer in WriteRecord, so it has to stay the largest stored size passed to
// that function.
constexpr UINT kNetzwerkSize = 64;

// The transmission conditions' table states every stored place.
constexpr auto kSendeCodec = record::CodecOf<record::kSendebedingungenFields>();
// A member added at the end of the struct without a table row fails the build here.
// GetSendebedingungen relies on this coverage, because it decodes into a record it has not
// initialised.
static_assert(record::FieldEnd(kSendeCodec) == sizeof(Sendebedingungen));
static_assert(record::DecodesEveryField(kSendeCodec, record::kSendebedingungenFields));

// Accepts a null file and reports failure, so callers can pass the result of GetFile on directly.
bool ReadRecord(CEepromFile* f, UINT address, UINT count, BYTE* bytes)
{
    return f && f->ReadBytes(layout::kAreaEeprom, address, count, bytes);
}

// Writes the whole stored size: count data bytes, then FF.
bool WriteRecord(CEepromFile* f, UINT address, UINT size, const BYTE* data, UINT count)
{
    if (!f)
        return false;
    // The callers must keep count <= size <= 64; nothing is checked here.
    BYTE bytes[kNetzwerkSize];
    // Fill first, then copy: the network settings bring 2 data bytes, and the other 62 are stored
    // as FF.
    std::memset(bytes, 0xFF, size);
    std::memcpy(bytes, data, count);
    return f->WriteBytes(layout::kAreaEeprom, address, size, bytes);
}

// Entry i lies in bytes 2i (kind) and 2i + 1 (number). The list is written only after a successful
// read.
bool GetSources(CEepromFile* f, UINT address, Quelle sources[layout::kNetzNummern])
{
    BYTE b[kNetzRecordSize];
    if (!ReadRecord(f, address, sizeof b, b))
        return false;
    for (int i = 0; i < layout::kNetzNummern; ++i)
        sources[i] = {static_cast<QuellArt>(b[2 * i]), b[2 * i + 1]};
    return true;
}

bool SetSources(CEepromFile* f, UINT address, const Quelle sources[layout::kNetzNummern])
{
    // The buffer starts without defined content, so the pairs have to fill it completely. Keep
    // kNetzNummern and kNetzRecordSize in step.
    BYTE b[kNetzRecordSize];
    for (int i = 0; i < layout::kNetzNummern; ++i) {
        b[2 * i] = static_cast<BYTE>(sources[i].kind);
        b[2 * i + 1] = sources[i].number;
    }
    return WriteRecord(f, address, sizeof b, b, sizeof b);
}

// The first byte of a pair carries the transport in bit 7 and the node in the lower seven bits: 85
// 03 gives transport 1, node 5, output 3.
bool GetInputs(CEepromFile* f, UINT address, NetzEingang inputs[layout::kNetzNummern])
{
    BYTE b[kNetzRecordSize];
    if (!ReadRecord(f, address, sizeof b, b))
        return false;
    for (int i = 0; i < layout::kNetzNummern; ++i)
        inputs[i] = {static_cast<BYTE>(b[2 * i] >> 7), static_cast<BYTE>(b[2 * i] & 0x7F), b[2 * i + 1]};
    return true;
}

bool SetInputs(CEepromFile* f, UINT address, const NetzEingang inputs[layout::kNetzNummern])
{
    BYTE b[kNetzRecordSize];
    for (int i = 0; i < layout::kNetzNummern; ++i) {
        // Any transport other than 0 is stored as 1. The mask keeps a node above 127 from reaching
        // the transport bit; node 130 would be stored as 2.
        b[2 * i] = static_cast<BYTE>((inputs[i].transport != 0) << 7 | (inputs[i].node & 0x7F));
        b[2 * i + 1] = inputs[i].output;
    }
    return WriteRecord(f, address, sizeof b, b, sizeof b);
}

}  // namespace

bool CParaDaten::GetNetzwerk(int file, NetzwerkParam& record)
{
    BYTE b[2];
    if (!ReadRecord(GetFile(file), layout::kNetzwerk, sizeof b, b))
        return false;
    // Byte 0 holds node and release, byte 1 only the automatic flag in bit 7: 8A FF gives node 10,
    // release 1, automatic 1.
    record = {static_cast<BYTE>(b[0] & 0x7F), static_cast<BYTE>(b[0] >> 7), static_cast<BYTE>(b[1] >> 7)};
    return true;
}

bool CParaDaten::SetNetzwerk(int file, NetzwerkParam record)
{
    // The seven unused bits of byte 1 are written as ones, so that byte is FF with automatic on
    // and 7F with it off.
    const BYTE b[2] = {static_cast<BYTE>((record.node & 0x7F) | (record.release != 0) << 7),
                       static_cast<BYTE>(0x7F | (record.automatic != 0) << 7)};
    return WriteRecord(GetFile(file), layout::kNetzwerk, kNetzwerkSize, b, sizeof b);
}

bool CParaDaten::GetSendebedingungen(int file, Sendebedingungen& record)
{
    BYTE b[sizeof(Sendebedingungen)];
    if (!ReadRecord(GetFile(file), layout::kSendebedingungen, sizeof b, b))
        return false;
    Sendebedingungen r;
    record::Decode(kSendeCodec, b, record::Fields(r));
    // Assigned only at the end, so a failed read leaves the caller's record unchanged.
    record = r;
    return true;
}

bool CParaDaten::SetSendebedingungen(int file, Sendebedingungen record)
{
    BYTE b[sizeof(Sendebedingungen)];
    // Bytes that no codec row writes are thus stored as FF, like the tail WriteRecord adds.
    std::memset(b, 0xFF, sizeof b);
    record::Encode(kSendeCodec, record::Fields(record), b);
    return WriteRecord(GetFile(file), layout::kSendebedingungen, kNetzRecordSize, b, sizeof b);
}

bool CParaDaten::GetNetzTimeouts(int file, BYTE timeouts[8])
{
    BYTE b[8];
    if (!ReadRecord(GetFile(file), layout::kNetzTimeouts, sizeof b, b))
        return false;
    std::memcpy(timeouts, b, sizeof b);
    return true;
}

bool CParaDaten::SetNetzTimeouts(int file, const BYTE timeouts[8])
{
    // Stores the 8 time-outs followed by 24 bytes of FF.
    return WriteRecord(GetFile(file), layout::kNetzTimeouts, kNetzRecordSize, timeouts, 8);
}

bool CParaDaten::GetNetzAusgaengeDigital(int file, Quelle sources[layout::kNetzNummern], bool complete)
{
    Quelle read[layout::kNetzNummern];
    if (!GetSources(GetFile(file), layout::kNetzAusgaengeDigital, read))
        return false;
    // The drawing works on the local list after the stored values are in it. Whether it could be
    // used does not affect the result, which reports only the stored read.
    if (complete)
        WithDrawing([&read](DrawingReader& drawing) { drawing.GetNetzAusgaengeDigital(read); });
    std::copy(read, read + layout::kNetzNummern, sources);
    return true;
}

// Same course as the digital outputs, with the analog address and the analog list of the drawing.
bool CParaDaten::GetNetzAusgaengeAnalog(int file, Quelle sources[layout::kNetzNummern], bool complete)
{
    Quelle read[layout::kNetzNummern];
    if (!GetSources(GetFile(file), layout::kNetzAusgaengeAnalog, read))
        return false;
    if (complete)
        WithDrawing([&read](DrawingReader& drawing) { drawing.GetNetzAusgaengeAnalog(read); });
    std::copy(read, read + layout::kNetzNummern, sources);
    return true;
}

bool CParaDaten::SetNetzAusgaengeDigital(int file, const Quelle sources[layout::kNetzNummern])
{
    return SetSources(GetFile(file), layout::kNetzAusgaengeDigital, sources);
}

bool CParaDaten::SetNetzAusgaengeAnalog(int file, const Quelle sources[layout::kNetzNummern])
{
    return SetSources(GetFile(file), layout::kNetzAusgaengeAnalog, sources);
}

bool CParaDaten::GetNetzEingaengeDigital(int file, NetzEingang inputs[layout::kNetzNummern])
{
    // The inputs have no completion from the drawing; they come from the stored list alone.
    NetzEingang read[layout::kNetzNummern];
    if (!GetInputs(GetFile(file), layout::kNetzEingaengeDigital, read))
        return false;
    std::copy(read, read + layout::kNetzNummern, inputs);
    return true;
}

bool CParaDaten::SetNetzEingaengeDigital(int file, const NetzEingang inputs[layout::kNetzNummern])
{
    return SetInputs(GetFile(file), layout::kNetzEingaengeDigital, inputs);
}

bool CParaDaten::GetNetzEingaengeAnalog(int file, NetzEingang inputs[layout::kNetzNummern])
{
    NetzEingang read[layout::kNetzNummern];
    if (!GetInputs(GetFile(file), layout::kNetzEingaengeAnalog, read))
        return false;
    std::copy(read, read + layout::kNetzNummern, inputs);
    return true;
}

bool CParaDaten::SetNetzEingaengeAnalog(int file, const NetzEingang inputs[layout::kNetzNummern])
{
    // Uses the same byte layout as the digital inputs; only the address differs.
    return SetInputs(GetFile(file), layout::kNetzEingaengeAnalog, inputs);
}
