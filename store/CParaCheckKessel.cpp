// CParaCheck: repairs of the mixer control and boiler cascade records.
#include "store/CParaCheck.h"

#include "store/CParaCheckRules.h"
#include "store/CParaDaten.h"
#include "store/FunctionTypes.h"
#include "store/KesselkaskadeParam.h"
#include "store/MischerRegParam.h"
#include "texttables/StandardDesignations.h"

void CParaCheck::CheckMischerReg(MischerRegParam& r, BYTE keepLowBit)
{
    CheckFuncBezeichnung(&r.designation.group, texts::kTypeMischerReg);
    CheckDigitalQuelle(&r.release, keepLowBit);
    CheckQuelle(&r.setpoint.kind, 0, QuellArt::Keine);
    if (r.setpoint.kind == QuellArt::Keine)
        record::RepairField(r, record::kMischerRegFields, &r.setpoint.number);
    record::RepairRanges(r, record::kMischerRegFields);
}

void CParaCheck::CheckKesselkaskade(int file, KesselkaskadeParam& r, BYTE keepLowBit)
{
    CheckFuncBezeichnung(&r.designation.group, texts::kTypeKesselkaskade);
    CheckDigitalQuelle(&r.release, keepLowBit);
    CheckDigitalQuelle(&r.release2, keepLowBit);
    CheckDigitalQuelle(&r.release3, keepLowBit);
    record::RepairRanges(r, record::kKesselkaskadeFields);
    // A boiler beyond the number in use keeps what it holds.
    for (unsigned b = 0; b < r.boilerCount; ++b) {
        KesselBlock& k = r.boilers[b];
        paracheck::OffAboveOn(k.onDifference, k.offDifference);
        if (k.delay > 251)
            k.delay = 1;
        if (k.position < 1 || k.position > r.boilerCount)
            k.position = 1;
    }
    // Every participant, whatever the count in use, must name a heating or hot-water request.
    CParaDaten para;
    for (BYTE& p : r.participants) {
        if (p > 45) {
            p = 0;
        } else if (p != 0) {
            const int type = paracheck::FuncTypeOfNumber(para, file, static_cast<BYTE>(p - 1));
            if (type != texts::kTypeAnfHeizung && type != texts::kTypeAnfWarmwasser)
                p = 0;
        }
    }
}

// The repairs the function-type catalog names.
FUNCTION_RECORD_CHECK(MischerReg, MischerRegParam, CheckMischerReg)
FUNCTION_RECORD_CHECK_IN_FILE(Kesselkaskade, KesselkaskadeParam, CheckKesselkaskade)
