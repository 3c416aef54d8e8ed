// The evaluation's connection, memory, network-input, network-output and requirement steps.
#include "evaluation/DrawingChecker.h"

#include "drawing/CZeichnung.h"
#include "drawing/StoreDrawingReader.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"
#include "requirements/CSystemRequirements.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/NetzEingang.h"
#include "texts/CTexte.h"
#include "texttables/CFortschritt.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWork = CParaDaten::kWorkFile;
constexpr const char* kConnectionsFile = "para/Connections.tmp";
using C = drawing::Command;
using drawing::ObjektArt;

// Whether "Connections.tmp" may be written: nothing but a regular file of the run's own with one name stands there
// (as platform::OpenOwnFile judges it; another user's file gives way to one of the run's own), or nothing at all.
bool ConnectionsPlaceUsable()
{
    struct stat st {};
    if (lstat(kConnectionsFile, &st) != 0) return errno == ENOENT && platform::MayWrite(kConnectionsFile);
    const int fd = platform::OpenOwnFile(kConnectionsFile, O_WRONLY | O_CREAT);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

BYTE DrawingChecker::StepVariablen()
{
    // The connections are collected in memory and written whole at the step's end (beside the file, renamed over
    // it), so a run killed meanwhile leaves the file as it was or new. Its place is judged now as a file written in
    // place would be: a link, a FIFO, a folder or a file of other names fails the step before anything is checked.
    char* collected = nullptr;
    size_t collectedSize = 0;
    std::FILE* file = ConnectionsPlaceUsable() ? open_memstream(&collected, &collectedSize) : nullptr;
    const auto& r = m_request;
    const bool alleObjekte = Runs(kConnections);
    const bool brauchtQuellen =
        alleObjekte || r.IsParamOnFunction() ||
        r.IsParamOn({ObjektArt::Ausgang, ObjektArt::MischerAusgang, ObjektArt::AnalogAusgang});
    if (file == nullptr) {
        // Every later lookup of a source would read nothing or an old file; the commands that need the sources
        // cannot go on.
        if (!brauchtQuellen) return 0;
        Protokoll(protocol::kConnectionsFailed);
        Protokoll(protocol::kAborted);
        return kFatal;
    }

    BYTE verdict = 0;
    CZeichnung& zeichnung = Zeichnung();
    CTexte texte;
    auto pruefeFunktionen = [&](bool nurBearbeitetesFatal) {
        int objektId = 0;
        int typ = 0;
        BYTE nummer = 0;
        for (int i = 0; zeichnung.GetFuncID(i, objektId, typ, nummer); ++i) {
            const bool bearbeitet = objektId == r.objectId;
            const bool hinweis = !nurBearbeitetesFatal || bearbeitet;
            const CString art = texte.GetFunktionsArt(static_cast<BYTE>(typ));
            if (!zeichnung.CheckVerbindungen(art, objektId, file, hinweis)) {
                if (!nurBearbeitetesFatal || bearbeitet) {
                    verdict |= kFatal;
                    break;
                }
                verdict |= kAndereFunktion;
            }
            if (!nurBearbeitetesFatal && i + 1 <= kMaxFunktionen) SetProgress(2 * (i + 1));
        }
    };
    auto pruefeBearbeitetes = [&]() {
        // Reached for a message, an output or a network output only: kinds with a name of their own.
        if (!zeichnung.CheckVerbindungen(drawing::NameOf(r.kind), r.objectId, file, true)) verdict |= kFatal;
    };

    if (alleObjekte) {
        BeginStep(protocol::kVariablesTitle);
        SetProgress(0);
        pruefeFunktionen(false);
        SetProgress(88);
        int objektId = 0;
        BYTE nummer = 0;
        for (int i = 0; zeichnung.GetMeldungID(i, objektId, nummer); ++i) {
            if (!zeichnung.CheckVerbindungen(drawing::NameOf(ObjektArt::Meldung), objektId, file, true))
                verdict |= kFatal;
            if (verdict & kFatal) break;
        }
        SetProgress(90);
        if (Runs(kNetOutputs)) {
            ObjektInfo info;
            for (int m = 1; zeichnung.GetObjekt(m, info); ++m) {
                if (info.kind != ObjektArt::Ausgang && info.kind != ObjektArt::MischerAusgang &&
                    info.kind != ObjektArt::AnalogAusgang && info.kind != ObjektArt::Netzwerkausgang)
                    continue;
                if (!zeichnung.CheckVerbindungen(info.art, info.objektId, file, true)) verdict |= kFatal;
                if (verdict & kFatal) break;
            }
        }
        SetProgress(100);
    } else if (r.IsParamOn({ObjektArt::Meldung})) {
        BeginStep(protocol::kMessageVariablesTitle);
        SetProgress(0);
        pruefeBearbeitetes();
        SetProgress(100);
    } else if (r.IsParamOn({ObjektArt::Ausgang, ObjektArt::MischerAusgang, ObjektArt::AnalogAusgang})) {
        BeginStep(protocol::kOutputVariableTitle);
        SetProgress(0);
        pruefeBearbeitetes();
        SetProgress(100);
    } else if (r.IsParamOn({ObjektArt::Netzwerkausgang})) {
        BeginStep(protocol::kNetOutputVariableTitle);
        SetProgress(0);
        pruefeBearbeitetes();
        SetProgress(20);
        ObjektInfo info;
        for (int m = 1; zeichnung.GetObjekt(m, info); ++m)
            if (info.kind == ObjektArt::Netzwerkausgang && info.objektId != r.objectId)
                zeichnung.CheckVerbindungen(info.art, info.objektId, file, true);
        SetProgress(100);
    } else if (r.IsParamOnFunction()) {
        BeginStep(protocol::kFunctionVariablesTitle);
        SetProgress(0);
        pruefeFunktionen(true);
        SetProgress(100);
    }
    bool whole = std::fclose(file) == 0;
    whole = whole && platform::WriteFileAtomically(kConnectionsFile, std::string(collected, collectedSize));
    std::free(collected);
    // An old file would answer every later lookup of a source: as when the file could not be opened.
    if (!whole && brauchtQuellen && !(verdict & kFatal)) {
        Protokoll(protocol::kConnectionsFailed);
        Protokoll(protocol::kAborted);
        verdict |= kFatal;
    }
    return verdict;
}

BYTE DrawingChecker::StepSpeicher()
{
    if (!Runs(kMemory)) return 0;
    BeginStep(protocol::kMemoryTitle);
    SetProgress(0);

    int parameter = 0;
    int variablen = 0;
    {
        CFortschritt fortschritt([this](int position) { SetProgress(position); }, 0, 100);
        drawing::StoreDrawingReader drawing(Zeichnung());
        CTexte().GetSpeicherbedarf(kWork, parameter, variablen, &drawing, &fortschritt);
    }
    Protokoll(protocol::kVariableBytes, variablen, kVariablenBytes);
    Protokoll(protocol::kParameterBytes, parameter, kParameterBytes);

    BYTE verdict = 0;
    const bool compile = m_request.command == C::Parser;
    auto ueberschuss = [&](const protocol::Finding& fehler, const protocol::Finding& warnung, int zuViel) {
        Protokoll(compile ? fehler : warnung, zuViel);
        verdict |= compile ? kFatal : kMeldungen;
    };
    if (variablen > kVariablenBytes)
        ueberschuss(protocol::kVariablesExceed, protocol::kVariablesExceedWarning, variablen - kVariablenBytes);
    if (parameter > kParameterBytes)
        ueberschuss(protocol::kParametersExceed, protocol::kParametersExceedWarning, parameter - kParameterBytes);
    if (verdict & kFatal) Protokoll(protocol::kAborted);
    SetProgress(100);
    return verdict;
}

BYTE DrawingChecker::StepNetzEingaenge()
{
    if (!Runs(kNetInputs)) return 0;
    BeginStep(protocol::kNetInputsTitle);
    SetProgress(0);

    CParaDaten para;
    CParaCheck check;
    bool befund = false;
    auto doppelte = [&](NetzEingang (&inputs)[layout::kNetzNummern], const protocol::Finding& finding) {
        for (int i = 0; i < layout::kNetzNummern; ++i)
            for (int j = i + 1; j < layout::kNetzNummern; ++j)
                if (inputs[i].node != 0 && std::memcmp(&inputs[i], &inputs[j], sizeof(NetzEingang)) == 0) {
                    Protokoll(finding, i + 1, j + 1);
                    befund = true;
                }
    };
    NetzEingang analog[layout::kNetzNummern];
    para.GetNetzEingaengeAnalog(kWork, analog);
    check.CheckNetzEingaengeAnalog(analog);
    doppelte(analog, protocol::kNetInputAnalogTwice);
    NetzEingang digital[layout::kNetzNummern];
    para.GetNetzEingaengeDigital(kWork, digital);
    check.CheckNetzEingaengeDigital(digital);
    doppelte(digital, protocol::kNetInputDigitalTwice);

    SetProgress(100);
    if (!befund) return 0;
    Protokoll(protocol::kAborted);
    return kFatal;
}

BYTE DrawingChecker::StepNetzAusgaenge()
{
    if (!Runs(kNetOutputs)) return 0;
    // Only where the whole drawing is compiled or imported do outputs driven twice stop the command.
    const bool fatal = m_request.command != C::Param;
    BeginStep(protocol::kNetOutputsTitle);
    SetProgress(0);

    BYTE analog[layout::kNetzNummern] = {};
    BYTE digital[layout::kNetzNummern] = {};
    Zeichnung().CountNetzAusgaenge(analog, digital);
    bool befund = false;
    for (int k = 0; k < layout::kNetzNummern; ++k)
        if (analog[k] > 1) {
            Protokoll(protocol::kNetOutputAnalogTwice, k + 1);
            befund = true;
        }
    for (int k = 0; k < layout::kNetzNummern; ++k)
        if (digital[k] > 1) {
            Protokoll(protocol::kNetOutputDigitalTwice, k + 1);
            befund = true;
        }
    BYTE verdict = 0;
    if (befund && fatal) {
        Protokoll(protocol::kAborted);
        verdict = kFatal;
    }
    SetProgress(100);
    return verdict;
}

BYTE DrawingChecker::StepAnforderungen()
{
    if (!Runs(kRequirements)) return 0;
    BeginStep(protocol::kRequirementsTitle);
    SetProgress(0);
    if (g_pSystemRequirements != nullptr) {
        CFortschritt fortschritt([this](int position) { SetProgress(position); }, 0, 100);
        drawing::StoreDrawingReader drawing(Zeichnung());
        g_pSystemRequirements->Calculate(kWork, &drawing, &fortschritt);
    }
    SetProgress(100);
    return 0;
}
