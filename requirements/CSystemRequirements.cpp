// The controller requirements of a parameter set: a walk over its records, each repaired and judged by its rule.
#include "requirements/CSystemRequirements.h"

#include "store/AntiblockierschutzParam.h"
#include "store/AusgangParam.h"
#include "store/Bezeichnung.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/EingangParam.h"
#include "store/FuncEntry.h"
#include "store/FunctionTypes.h"
#include "store/ImageLayout.h"
#include "store/MeldungParam.h"
#include "store/NetzEingang.h"
#include "store/PID_RegelungParam.h"
#include "store/WMZParam.h"
#include "texts/CTexte.h"
#include "texttables/CFortschritt.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

CSystemRequirements* g_pSystemRequirements = nullptr;

namespace {

// The record of a type out of its repaired bytes.
template <class Record>
Record As(const std::vector<BYTE>& bytes)
{
    // Zeroed first, since fewer bytes than the record's size fill only its front; surplus bytes
    // are cut off.
    Record r{};
    std::memcpy(&r, bytes.data(), std::min(sizeof r, bytes.size()));
    return r;
}

// Accepts null, so the walks can report without testing whether anyone is watching.
void Report(CFortschritt* progress, float percent)
{
    if (progress != nullptr) progress->SetProzent(percent);
}

// Reads the record by byte offset, so the rule depends on the layout of ReglerEinstellungen
// staying as it is. Requirement pairs name the OS level first, then the serial level.
void SettingsRule(VersionRequirement& pair, const ReglerEinstellungen& settings)
{
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&settings);
    if (bytes[12] != 0) pair.Merge(2, 0);
}

// The index of output 16, the last analog output, in a list of outputs 1..16: a list that drives it needs the newer
// hardware.
constexpr unsigned kLastOutput = layout::kAusgaenge - 1;

}  // namespace

void CSystemRequirements::Calculate(int file, DrawingReader* drawing, CFortschritt* progress)
{
    // Merge adds to what the pairs already hold, so both are cleared before the walk;
    // CalcFunktionen relies on this and does not clear m_data itself.
    m_data.Set(0, 0);
    m_settings.Set(0, 0);
    CParaDaten para;
    para.UseDrawing(drawing);
    CParaCheck check;

    for (BYTE n = 1; n <= layout::kEingaenge; ++n) {
        EingangParam input;
        para.GetEingang(file, n, input);
        check.CheckEingang(n, input);
        // The sensor type counts only on an analog temperature input; a 4 left in a record of
        // another kind asks for nothing.
        if (input.type == EingangTyp::Analog && input.quantity == EingangGroesse::Temperatur && input.sensorType == 4)
            m_data.Merge(1, 0);
    }
    Report(progress, 3);

    for (BYTE n = 1; n <= layout::kAusgaenge; ++n) {
        AusgangParam output;
        para.GetAusgang(file, n, output);
        check.CheckAusgang(n, output);
        if (n == layout::kAnalogAusgaenge[0] && output.pwm != 0)
            m_data.Merge(1, 2);
        // The limit itself is still allowed: with scaleInLow 0, a scaleOutLow of 40 asks for
        // nothing and 41 does.
        if (n == layout::kAnalogAusgaenge[1] && output.scaleInLow == 0 && output.scaleOutLow > 40)
            m_data.Merge(1, 2);
    }
    AntiblockierschutzParam antiSeize;
    para.GetAntiblockierschutz(CParaDaten::kWorkFile, antiSeize);
    check.CheckAntiblockierschutz(antiSeize);
    // The list is zero-based, so output 16 stands at index 15. Only the value 1 counts as driven.
    if (antiSeize.outputs[kLastOutput] == 1) m_data.Merge(1, 2);
    Report(progress, 6);

    if (progress != nullptr) {
        // CalcFunktionen reports 0 to 100 of its own; the nested progress fits that between the 6
        // reported above and the 97 that follows the messages.
        CFortschritt functions(progress, 6, 94);
        CalcFunktionen(&functions, drawing);
    } else {
        CalcFunktionen(nullptr, drawing);
    }

    for (BYTE slot = 1; slot <= layout::kMeldungSlots; ++slot) {
        MeldungParam message;
        para.GetMeldung(file, slot, message, drawing != nullptr);
        check.CheckMeldung(message, file == 0 ? 1 : 0);
        // One of the four lists naming output 16 is enough.
        if (message.normalOn[kLastOutput] == 1 || message.dominantOn[kLastOutput] == 1 ||
            message.dominantOff[kLastOutput] == 1 || message.errorRelease[kLastOutput] == 1)
            m_data.Merge(1, 2);
    }
    Report(progress, 97);

    NetzEingang digital[layout::kNetzNummern];
    NetzEingang analog[layout::kNetzNummern];
    para.GetNetzEingaengeDigital(file, digital);
    check.CheckNetzEingaengeDigital(digital);
    para.GetNetzEingaengeAnalog(file, analog);
    check.CheckNetzEingaengeAnalog(analog);
    for (int i = 0; i < layout::kNetzNummern; ++i) {
        // Both conditions are needed: an entry whose node is 0 asks for nothing, whatever its
        // transport.
        if (digital[i].transport == 1 && digital[i].node != 0) m_data.Merge(1, 1);
        if (analog[i].transport == 1 && analog[i].node != 0) m_data.Merge(1, 1);
    }
    Report(progress, 99);

    ReglerEinstellungen settings;
    para.GetReglerEinst(file, settings);
    check.CheckRegler(settings);
    // Kept apart from m_data so that CalcSettings can later replace the settings' share without
    // walking the records again.
    SettingsRule(m_settings, settings);
    Report(progress, 100);
}

// Merges into m_data without clearing it, first from the totals over all functions, then slot by
// slot up to the first slot whose type is unknown.
void CSystemRequirements::CalcFunktionen(CFortschritt* progress, DrawingReader* drawing)
{
    CTexte texte;
    CParaDaten para;
    para.UseDrawing(drawing);
    {
        // Stays null without a progress, which Report and the memory count then receive as null.
        // The block ends both nested ranges before the slot loop reports on progress itself.
        std::unique_ptr<CFortschritt> count;
        if (progress != nullptr) count = std::make_unique<CFortschritt>(progress, 0, 12);
        if (texte.GetFunktionsAnzahl(CParaDaten::kWorkFile) > 40) m_data.Merge(1, 0);
        Report(count.get(), 12);
        std::unique_ptr<CFortschritt> memory;
        if (count) memory = std::make_unique<CFortschritt>(count.get(), 12, 100);
        int parameterBytes = 0;
        int variableBytes = 0;
        texte.GetSpeicherbedarf(CParaDaten::kWorkFile, parameterBytes, variableBytes, drawing, memory.get());
        // 288 bytes still fit the older level; 289 ask for the newer one.
        if (variableBytes > 288) m_data.Merge(1, 0);
    }

    for (BYTE slot = 1; slot <= layout::kFuncSlots; ++slot) {
        FuncEntry entry;
        para.GetFuncEntry(CParaDaten::kWorkFile, slot, entry);
        const functypes::FunctionType* type = functypes::FindFunctionType(entry.type);
        const bool used = type != nullptr;
        // Numbers 40 to 254 count; 255 is left out, as are the types 0 and 255. This stands
        // outside the test for a known type, so the slot that ends the walk is judged too.
        if (entry.type != 0 && entry.type != 255 && entry.number >= 40 && entry.number != 255) m_data.Merge(1, 0);
        if (used) {
            const std::vector<BYTE> r =
                functypes::ReadRepairedFuncRecord(para, CParaDaten::kWorkFile, slot, entry.type, drawing != nullptr);
            // Every function record begins with its designation.
            if (As<Bezeichnung>(r).group != 0) m_data.Merge(1, 0);
            // The type's table gives byte offsets into the repaired record, with kNoField marking
            // an unused place that must not serve as an index.
            for (int field : type->output16Fields)
                if (field != functypes::kNoField && r[field] == 1) m_data.Merge(1, 2);
            if (entry.type == texts::kTypePID_Regelung) {
                const PID_RegelungParam pid = As<PID_RegelungParam>(r);
                // A source of kind Keine is judged by its number as a constant: 150 passes, 151
                // asks for more. With another kind the number is not looked at.
                for (const Quelle& constant : {pid.absSetpoint, pid.eventThreshold, pid.eventSetpoint})
                    if (constant.kind == QuellArt::Keine && constant.number > 150) m_data.Merge(1, 0);
            }
            if (entry.type == texts::kTypeWMZ) {
                const WMZParam meter = As<WMZParam>(r);
                // Only a meter with a flow sensor but no return sensor counts; with both or
                // neither it asks for nothing.
                if (meter.flowTemp.kind != QuellArt::Keine && meter.returnTemp.kind == QuellArt::Keine) m_data.Merge(1, 0);
            }
        }
        // The first 12 percent belong to the counts above. The float factor keeps the division
        // from truncating, so the last slot gives exactly 12 + 88 = 100.
        Report(progress, 12.0f + 88.0f * slot / static_cast<float>(layout::kFuncSlots));
        // Slots behind the first one without a known type are not read, so functions must lie
        // without gaps to be judged.
        if (!used) break;
    }
}

// Replaces only the settings' share; what Calculate found in the records stays in m_data.
void CSystemRequirements::CalcSettings(const ReglerEinstellungen& settings)
{
    m_settings.Set(0, 0);
    SettingsRule(m_settings, settings);
}

VersionRequirement CSystemRequirements::GetRequirement() const
{
    // An OS level of -1 is handed back untouched, before the settings could be merged over it.
    if (m_data.GetOsLevel() == -1) return m_data;
    VersionRequirement result = m_data;
    result.Merge(m_settings.GetOsLevel(), m_settings.GetSerialLevel());
    return result;
}
