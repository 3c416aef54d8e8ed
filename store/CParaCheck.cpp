// CParaCheck: source kinds, flags, designations and digital source triples, and the repaired read of a function's
// record by the catalog's row.
#include "store/CParaCheck.h"

#include "store/CParaDaten.h"
#include "store/FunctionTypes.h"
#include "texttables/StandardDesignations.h"

#include <vector>

namespace {

// The mask bit that forbids a kind; 0 for a kind outside the list.
DWORD KindBit(QuellArt kind)
{
    if (IsFunktionsQuelle(kind))
        return CParaCheck::kForbidFuncOutput;
    switch (kind) {
    case QuellArt::Keine: return CParaCheck::kForbidNone;
    case QuellArt::Eingang: return CParaCheck::kForbidEingang;
    case QuellArt::Ausgang: return CParaCheck::kForbidAusgang;
    case QuellArt::NetzStatus: return CParaCheck::kForbidNetzStatus;
    case QuellArt::SensorStatus: return CParaCheck::kForbidSensorStatus;
    case QuellArt::Meldung: return CParaCheck::kForbidMeldung;
    case QuellArt::NetzEingang: return CParaCheck::kForbidNetzEingang;
    default: return 0;
    }
}

}  // namespace

void CParaCheck::CheckQuelle(QuellArt* kind, DWORD forbidden, QuellArt replacement)
{
    const DWORD bit = KindBit(*kind);
    if (bit == 0 || (forbidden != 0 && (forbidden == kForbidAll || (forbidden & bit))))
        *kind = replacement;
}

void CParaCheck::CheckFlag(BYTE* flag, BYTE keepLowBit)
{
    if (*flag > 1)
        *flag = keepLowBit ? (*flag & 1) : 1;
}

void CParaCheck::CheckBezeichnung(BYTE* designation, BYTE standardCount)
{
    BYTE& group = designation[0];
    BYTE& index = designation[1];
    BYTE& digit = designation[2];
    const bool outside = group == 0 ? (index < 1 || index > standardCount) : index > 15;
    if (outside) {
        index = 0;
        digit = 0;
    }
    if (digit > 9)
        digit = 0;
}

void CParaCheck::CheckFuncBezeichnung(BYTE* designation, int typeCode)
{
    CheckBezeichnung(designation, texts::StandardDesignationCountOfType(typeCode));
}

void CParaCheck::CheckDigitalQuelle(DigitalQuelle* source, BYTE keepLowBit)
{
    CheckQuelle(&source->kind, 0, QuellArt::Keine);
    if (source->kind == QuellArt::Keine)
        CheckFlag(&source->number, keepLowBit);
}

std::vector<BYTE> functypes::ReadRepairedFuncRecord(CParaDaten& para, int file, BYTE slot, int code, bool complete)
{
    const FunctionType* type = FindFunctionType(code);
    if (!type)
        return {};
    std::vector<BYTE> fields(type->recordSize);
    type->blank(fields.data());
    type->read(para, file, slot, fields.data(), complete);
    CParaCheck check;
    // Working file 0 holds compiled data, whose low bits of the flags carry a meaning of their own.
    type->check(check, file, fields.data(), file == CParaDaten::kDatFile ? 1 : 0);
    return fields;
}
