// Every command the start-up does not finish by itself: the working copy is prepared, the drawing export tested and
// evaluated, the working copy committed and the commands queued on the way handed to the drawing tool.
#include "shell/CMorv9274App.h"

#include "drawing/CZeichnung.h"
#include "drawing/DrawingServices.h"
#include "drawing/ParseXml.h"
#include "evaluation/COnlineSchema.h"
#include "evaluation/COnlineSchemaHtml.h"
#include "evaluation/CZeichnungAuswertenDlg.h"
#include "link/CSCCmd.h"
#include "platform/AccountNames.h"
#include "platform/CFileDialog.h"
#include "platform/Cp1252.h"
#include "platform/OpenedFolder.h"
#include "platform/Prompts.h"
#include "platform/RunStep.h"
#include "platform/TextFile.h"
#include "platform/UserLines.h"
#include "platform/Win32Window.h"
#include "platform/WindowBackend.h"
#include "production/TargetFolders.h"
#include "requirements/CSystemRequirements.h"
#include "resources/EvaluationTexts.h"
#include "resources/Messages.h"
#include "shell/CommandFile.h"
#include "store/CParaDaten.h"
#include "texts/DrawingTextServices.h"
#include "translate/CTranslate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The evaluation's findings and texts come from the text service; the requirements live for the whole run.
void InstallRunServices()
{
    static DrawingTextServices services;
    drawing::SetServices(&services);
    static CSystemRequirements requirements;
    if (g_pSystemRequirements == nullptr) g_pSystemRequirements = &requirements;
}

// Whether the drawing's object of that id is of the kind (given, else the kind it has); an id the drawing does not
// hold is the evaluation's finding, not this one.
bool DrawingGivesKind(int objectId, const CString& kind, CString& given)
{
    CZeichnung drawing;
    ObjektInfo info;
    const int index = drawing.FindObjekt(objectId);
    if (index == 0 || !drawing.GetObjekt(index, info) || info.art == kind)
        return true;
    given = info.art;
    return false;
}

// Says why the drawing export in the program folder could not be opened; a link of another user's in its place has
// been told by its open.
void TellExportUnread(int err, bool refused)
{
    if (refused)
        return;
    constexpr char kNotEvaluated[] = "the drawing is not evaluated, and the command is not served";
    const std::string home = CMorv9274App::GetModuleDirectory().str();
    const std::string shown = home + "/VORNA.xml";
    if (platform::UnreadLine(err) == platform::LineId::UnreadNoFile)
        platform::Tell(platform::LineId::DrawingExportMissing, {shown, std::strerror(err), kNotEvaluated, home});
    else
        platform::TellUnread(shown, err, kNotEvaluated);
}

// Whether another user's file stands in the working set's place (stat receives what stands there). Such a file is
// neither read nor written: its first open names it with its owner.
bool OthersFileIsWorkingSet(struct stat& working)
{
    return lstat(CParaDaten::GetFileName(CParaDaten::kParaFile).GetString(), &working) == 0 &&
        S_ISREG(working.st_mode) && working.st_uid != geteuid();
}

// Where another user's file stands in the working set's place and the working copy holds the set as it was last
// stored, removing that file is all it takes: the command given again takes the set back from the copy, with every
// change made in a form since the last save. Says so in one line, with the file's owner, before anything opens the
// file (whose open would name it with another step); false where it does not apply. Where the copy does not hold that
// set, the open's line stands alone: the set is loaded anew from beside the drawing.
bool TellOthersWorkingSet()
{
    struct stat working {};
    if (!OthersFileIsWorkingSet(working) || CParaDaten::WorkCopyHolds() != CParaDaten::WorkCopy::LastSet)
        return false;
    const std::string shown =
        (CMorv9274App::GetModuleDirectory() + "/" + CParaDaten::GetFileName(CParaDaten::kParaFile)).str();
    platform::Tell(platform::LineId::OthersWorkingSet,
                   {shown, platform::UserNamed(working.st_uid), platform::UserNamed(geteuid()), shown});
    return true;
}

}  // namespace

void CMorv9274App::RunEvaluatedCommand(bool translate)
{
    CParaDaten store;
    // One line for another user's file in the working set's place, whose step keeps the working copy's set; an "open"
    // has loaded its set in that place already.
    if (m_run.start.cmd != "open" && TellOthersWorkingSet()) {
        messages::Show(m_hOwner, messages::kWorkCopyNotPrepared);
        EndRun();
    }
    // An "open" that could make no set to work on has said so: there is no working copy to begin.
    if (m_noSetTold || !store.BeginWorkFile()) {
        const int err = errno;
        // The working copy an "open" could not make from its set still holds the set before.
        if (m_run.start.cmd == "open")
            CParaDaten::DropWorkCopy();
        // Another user's file in the working set's place has been named by its open, with its owner and the step.
        struct stat working {};
        if (!m_noSetTold && !OthersFileIsWorkingSet(working))
            CParaDaten::TellWorkFileNotBegun(err);
        messages::Show(m_hOwner, messages::kWorkCopyNotPrepared);
        EndRun();
    }
    CSCCmd channel(m_run);
    channel.Reset();

    // The drawing export is read only when no link of another user's leads to it (told with its owner otherwise),
    // and the evaluation parses the file opened here, whatever stands at its name meanwhile.
    bool refused = false;
    const int xml = platform::OpenFileFollowingTrustedLinks("VORNA.xml", &refused);
    if (xml < 0) {
        TellExportUnread(errno, refused);
        messages::Show(m_hOwner, messages::kCannotEvaluate);
        EndRun();
    }

    InstallRunServices();
    // The evaluation's dialog is the first window: the window toolkit starts now, and the XML import loads with its
    // parser library on a thread of its own from the point of that start where the toolkit has loaded its own
    // libraries (platform/WindowBackend.h), while the toolkit loads its theme and fonts and the dialog is built.
    // "open" started both with the load of its set.
    platform::EnsureWindowBackend(drawing::PrepareParser);
    // Until the evaluation has run, the drawing counts as unusable.
    m_drawingVerdict = CZeichnungAuswertenDlg::kFatal;
    const drawing::EvaluationRequest request{drawing::CommandFromName(m_run.start.cmd),
                                             drawing::ObjektArtOf(m_run.start.name.str()), m_run.start.id, xml};
    auto* evaluation = new CZeichnungAuswertenDlg(request, &channel, nullptr);
    {
        const platform::RunStep step("evaluating the drawing");
        evaluation->DoModal();
    }
    m_drawingVerdict = evaluation->Verdict();
    const bool imported = evaluation->HasImported();
    delete evaluation;
    close(xml);
    // A "param" whose object id the drawing gives another kind than the command file names would open that kind's
    // forms on the object's slot: the command file is inconsistent, and the run ends before anything is written.
    CString given;
    if (m_run.start.cmd == "param" && imported && !DrawingGivesKind(m_run.start.id, m_run.start.name, given)) {
        platform::Tell(platform::LineId::CommandKindOtherInDrawing,
                       {NamedCommandFile(m_arguments).str(), std::to_string(m_run.start.id),
                        platform::Cp1252ToUtf8(m_run.start.name.str()), platform::Cp1252ToUtf8(given.str())});
        messages::Show(m_hOwner, messages::kCannotParameterise);
        // Not handed over; the file still holds what the evaluation queued, as a channel that ends writes it.
        if (!channel.IsEmpty())
            channel.Store();
        EndRun();
    }
    // What the evaluation changed follows the drawing; it is no edit of the person's.
    const bool committed = store.CommitWorkFile();

    if (m_run.start.cmd == "open" && !committed) {
        // The set opened is not the committed set: the open failed, once, with the commit's line.
        messages::Show(m_hOwner, messages::kWorkCopyNotPrepared);
    } else if (m_run.start.cmd == "open") {
        // A parameter set of another language (or none) has its drawing texts rewritten, also for a fatal drawing.
        // Only when this run could not read the drawing export are the texts left alone: the translation file is
        // then not this drawing's. The set is marked as ours only once the texts have been queued, so that a
        // translation that could not run is tried again at the next "open".
        if (translate && imported) {
            CTranslate translation;
            if (translation.Run(channel))
                store.SetSprache(CParaDaten::kWorkFile, kLanguageIta);
        }
        if (!store.CommitWorkFile())
            messages::Show(m_hOwner, messages::kWorkCopyNotPrepared);
    } else if (m_run.start.cmd == "onlineschema") {
        CreateOnlineSchema();
    }

    if (!channel.IsEmpty()) {
        channel.SetFileNotUpToDate();
        channel.Execute();
    }
    // "open" and "onlineschema" end here; the window commands go on with their main frame.
    if (m_run.start.cmd == "open" || m_run.start.cmd == "onlineschema")
        EndRun();
}

void CMorv9274App::CreateOnlineSchema()
{
    const HWND owner = GetActiveWindow();

    COnlineSchema schema;
    if (!schema.ReadFile("para/Online.tmp")) {
        messages::Show(owner, messages::kOnlineSchemaNotRead);
        return;
    }
    if (schema.m_Rahmen.GetCount() != 1) {
        platform::Tell(platform::LineId::OnlineSchemaFrames, {std::to_string(schema.m_Rahmen.GetCount())});
        messages::Show(owner, messages::kOnlineSchemaFrames);
        return;
    }
    CFileDialog dialog(FALSE, "html", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, ui::kOnlineSchemaFilter,
                       CWnd::GetForegroundWindow());
    const CString folder = GetModuleDirectory();
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK) return;

    COnlineSchemaHtml page;
    // The page goes into the folder chosen, as it stands now, whole through a temporary there.
    const CString path = dialog.GetPathName();
    if (!page.Build(schema) || !page.WriteInto(production::ChosenTargetFolder(path), production::FileNameOf(path)))
        messages::Show(owner, messages::kOnlineSchemaNotWritten);
}
