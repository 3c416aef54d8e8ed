// The drawing evaluation's checks: which steps a request runs, the sequence, the parse and the library steps.
#include "evaluation/DrawingChecker.h"

#include "drawing/CZeichnung.h"
#include "drawing/ParseXml.h"
#include "platform/OpenedFolder.h"
#include "resources/EvaluationTexts.h"
#include "texts/CTexte.h"

#include <unistd.h>

namespace {

using C = drawing::Command;

// The drawing export, as the drawing tool leaves it in the program's folder.
constexpr char kDrawingExport[] = "VORNA.xml";

}  // namespace

DrawingChecker::DrawingChecker(const drawing::EvaluationRequest& request, DrawingCommands* channel,
                               EvaluationReporter* reporter)
    : m_request(request), m_pChannel(channel), m_pReporter(reporter)
{
}

DrawingChecker::~DrawingChecker() = default;

CZeichnung& DrawingChecker::Zeichnung()
{
    if (!m_zeichnung) m_zeichnung = std::make_unique<CZeichnung>();
    return *m_zeichnung;
}

bool DrawingChecker::Runs(StepBit step) const
{
    // The steps of the commands about the whole drawing.
    struct CommandSteps {
        C command;
        unsigned steps;
    };
    static constexpr unsigned kAll = kLibrary | kFunctions | kMessages | kConnections | kMemory | kNetInputs |
                                     kNetOutputs | kRequirements;
    static constexpr CommandSteps kCommandSteps[] = {
        {C::Open, kLibrary | kFunctions | kMessages},
        {C::Parser, kAll},
        {C::ParaImport, kLibrary | kFunctions | kMessages | kConnections | kNetOutputs},
        {C::FuncView, kLibrary | kFunctions | kConnections | kMemory},
        {C::CanLogging, kLibrary | kFunctions | kMessages | kConnections | kMemory},
        {C::FuncOrder, kLibrary | kFunctions | kConnections | kMemory},
        {C::MsgOrder, kLibrary | kMessages | kConnections},
    };
    if (m_request.command == C::Param) {
        // "param" checks its own object's library and connections (DrawingCheckerChecks.cpp); a function or message
        // (anything but a plant object) has its slots and the memory checked too, a network output the network
        // outputs.
        unsigned steps = kLibrary;
        if (m_request.IsParamOnFunction()) steps |= kFunctions | kMessages | kMemory;
        if (m_request.IsParamOn({drawing::ObjektArt::Netzwerkausgang})) steps |= kNetOutputs;
        return (steps & step) != 0;
    }
    for (const CommandSteps& row : kCommandSteps)
        if (row.command == m_request.command) return (row.steps & step) != 0;
    return false;
}

void DrawingChecker::SetStatus(const char* text)
{
    if (m_pReporter != nullptr) m_pReporter->SetStatus(text);
}

void DrawingChecker::SetProgress(int position)
{
    if (m_pReporter != nullptr) m_pReporter->SetProgress(position);
}

void DrawingChecker::BeginStep(const protocol::Finding& title)
{
    SetStatus(title.text);
    Protokoll(title);
}

void DrawingChecker::WriteEntry(protocol::Code code, const CString& text)
{
    CTexte().WriteProtokoll(protocol::Number(code), text);
}

int DrawingChecker::ParseXml(int fd, const char* fileName) { return drawing::ParseXmlOpened(fd, fileName); }

BYTE DrawingChecker::Run()
{
    WriteEntry(protocol::Code::Restart, "");
    BYTE verdict = 0;
    if (StepParse() != 0) verdict |= kFatal;
    using Step = BYTE (DrawingChecker::*)();
    static constexpr Step kSteps[] = {
        &DrawingChecker::StepBibliothek,    &DrawingChecker::StepFunktionen,    &DrawingChecker::StepMeldungen,
        &DrawingChecker::StepVariablen,     &DrawingChecker::StepSpeicher,      &DrawingChecker::StepNetzEingaenge,
        &DrawingChecker::StepNetzAusgaenge, &DrawingChecker::StepAnforderungen,
    };
    for (Step step : kSteps) {
        if (verdict & kFatal) break;
        if (step == &DrawingChecker::StepSpeicher && (verdict & kAndereFunktion)) continue;
        verdict |= (this->*step)();
    }
    return verdict;
}

BYTE DrawingChecker::StepParse()
{
    BeginStep(protocol::kParsing);
    SetProgress(50);
    // The parse writes the exchange files anew: a reader of the earlier ones is done with.
    m_zeichnung.reset();
    BYTE result = 0;
    // What is parsed is the file the run checked, whatever stands at its name by now; a checker given none opens it
    // for this parse, under the same rule.
    const bool given = m_request.drawingExport >= 0;
    const int fd = given ? m_request.drawingExport : platform::OpenFileFollowingTrustedLinks(kDrawingExport);
    m_bImportiert = fd >= 0 && ParseXml(fd, kDrawingExport) == 0;
    if (!given && fd >= 0)
        close(fd);
    if (!m_bImportiert) {
        Protokoll(protocol::kParseError);
        Protokoll(protocol::kAborted);
        result = 1;
    }
    SetProgress(100);
    return result;
}

BYTE DrawingChecker::StepBibliothek()
{
    if (!Runs(kLibrary)) return 0;
    BYTE verdict = 0;
    CZeichnung& zeichnung = Zeichnung();
    ObjektInfo info;
    if (m_request.command != C::Param) {
        SetStatus(ui::kEvalLibraryStatus);
        SetProgress(0);
        Protokoll(protocol::kLibraryTitle);
        const int n = zeichnung.GetObjektAnzahl();
        for (int m = 1; m <= n; ++m) {
            if (!zeichnung.GetObjekt(m, info)) break;
            verdict |= static_cast<BYTE>(zeichnung.CheckBibliotheksVersion(info));
            if (verdict & kFatal) {
                Protokoll(protocol::kAborted);
                break;
            }
            SetProgress(m * 100 / n);
        }
    } else {
        SetStatus(ui::kEvalObjectLibraryStatus);
        SetProgress(0);
        Protokoll(protocol::kObjectLibraryTitle);
        const int index = zeichnung.FindObjekt(m_request.objectId);
        if (index == 0 || !zeichnung.GetObjekt(index, info)) {
            Protokoll(protocol::kObjectNotFound);
            Protokoll(protocol::kAborted);
            verdict |= kFatal;
        } else {
            verdict |= static_cast<BYTE>(zeichnung.CheckBibliotheksVersion(info));
            if (verdict & kFatal) Protokoll(protocol::kAborted);
        }
        SetProgress(100);
    }
    return verdict;
}
