// The network settings dialog.
#include "forms/dialogs/CNetzEinstellungenDlg.h"

#include "forms/dialogs/SaveRefusal.h"
#include "platform/CDataExchange.h"
#include "platform/ControlTexts.h"
#include "resources/ProductionIds.h"
#include "resources/ProductionTexts.h"
#include "resources/ValueLists.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/NetzwerkParam.h"

#include <algorithm>
#include <cstddef>

namespace {

// Shows a node number and two flags in three combo boxes and hands the choice back on OK.
// EditNetworkSettings reads the record, repairs a copy of it, and runs the dialog on a local byte
// array with a store callback. OnOK calls that callback first and changes the bytes only when it
// succeeds, so a failed store leaves them as they were.
constexpr platform::ControlText kCaptions[] = {
    {IDOK, ui::kDialogOk},
    {IDCANCEL, ui::kDialogCancel},
    {IDC_NETZ_GROUP, ui::kNetzGroup},
    {IDC_NETZ_NODE_LABEL, ui::kNetzNode},
    {IDC_NETZ_RELEASE_LABEL, ui::kNetzRelease},
    {IDC_NETZ_AUTOMATIC_LABEL, ui::kNetzAutomatic},
};

// Resolved at compile time: if RowAt gave null for this offset, the build would stop here.
constexpr const record::FieldInfo& kNode = *record::RowAt(record::kNetzwerkFields, offsetof(NetzwerkParam, node));

// Item 0 is off and item 1 is on, the order OnOK reads back. Any non-zero byte shows as on, so a
// stored 5 returns as 1.
void Fill(CComboBox& list, const char* off, const char* on, BYTE value)
{
    list.ResetContent();
    list.AddString(off);
    list.AddString(on);
    list.SetCurSel(value != 0 ? 1 : 0);
}

}  // namespace

CNetzEinstellungenDlg::CNetzEinstellungenDlg(BYTE* bytes, CWnd* parent)
    : CDialog(IDD_NETZEINSTELLUNGEN, parent), m_pBytes(bytes)
{
}

CNetzEinstellungenDlg::~CNetzEinstellungenDlg() = default;

void CNetzEinstellungenDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_NETZ_NODE, m_Node);
    DDX_Control(dx, IDC_NETZ_RELEASE, m_Release);
    DDX_Control(dx, IDC_NETZ_AUTOMATIC, m_Automatic);
}

BOOL CNetzEinstellungenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(ui::kNetzCaption);
    platform::SetControlTexts(*this, kCaptions);
    Fill(m_Release, ui::kNetzOff, ui::kNetzOn, m_pBytes[1]);
    Fill(m_Automatic, ui::kNetzNo, ui::kNetzYes, m_pBytes[2]);
    // The node row's range, item index + its lowest node = the node; a node outside it leaves no selection.
    m_Node.ResetContent();
    for (const CString& item : resources::AlignedNumbers(kNode.low, kNode.high, 4))
        m_Node.AddString(item);
    m_Node.SetCurSel(static_cast<int>(m_pBytes[0] - kNode.low));
    UpdateData(FALSE);
    return TRUE;
}

void CNetzEinstellungenDlg::OnOK()
{
    // Reverses the index mapping of OnInitDialog: with a lowest node of 1, item 6 is node 7. For
    // the flags, a box without a selection gives -1 and counts as off.
    const BYTE chosen[3] = {static_cast<BYTE>(m_Node.GetCurSel() + kNode.low),
                            static_cast<BYTE>(m_Release.GetCurSel() > 0),
                            static_cast<BYTE>(m_Automatic.GetCurSel() > 0)};
    // Without a callback the choice goes straight into the caller's bytes.
    if (m_store && !m_store(chosen)) {
        forms::RefuseSave(this);
        return;
    }
    std::copy(chosen, chosen + 3, m_pBytes);
    CDialog::OnOK();
}

bool EditNetworkSettings(CWnd* owner, NetzwerkParam& before, NetzwerkParam& after,
                         const std::function<bool()>& commit)
{
    CParaDaten para;
    para.GetNetzwerk(CParaDaten::kWorkFile, before);
    // Only the copy is repaired, so a corrected node number shows up as a difference between the
    // two records.
    after = before;
    CParaCheck().CheckNetzKnoten(after);
    BYTE bytes[3] = {after.node, after.release, after.automatic};
    CNetzEinstellungenDlg dialog(bytes, owner);
    dialog.StoreOnOk([&](const BYTE* chosen) {
        const NetzwerkParam record {chosen[0], chosen[1], chosen[2]};
        // The commit runs only after the record was written; an empty commit counts as success.
        return para.SetNetzwerk(CParaDaten::kWorkFile, record) && (!commit || commit());
    });
    if (dialog.DoModal() != IDOK)
        return false;
    after.node = bytes[0];
    after.release = bytes[1];
    after.automatic = bytes[2];
    return true;
}
