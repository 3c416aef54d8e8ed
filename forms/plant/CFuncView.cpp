// The function overview form.
#include "forms/plant/CFuncView.h"

#include "forms/dialogs/SaveRefusal.h"
#include "forms/plant/OverviewList.h"
#include "link/CSCCmd.h"
#include "platform/CDataExchange.h"
#include "platform/CWaitCursor.h"
#include "platform/ProcessExit.h"
#include "platform/Win32Window.h"
#include "resources/Messages.h"
#include "resources/PlantTexts.h"
#include "resources/ResourceIds.h"
#include "store/CParaDaten.h"
#include "store/ImageLayout.h"
#include "texts/CTexte.h"
#include "texttables/StandardDesignations.h"

// Edits the function overview through two trees, each backed by a vector of entries and a parallel
// vector of tree items, so an index found in one applies to the other. LoadForm builds the
// catalogue and copies the stored list into m_overview. Adding and removing change m_overview
// first, then ShowOverview rebuilds the right tree and its items, after which the caller selects
// an item by index again. A level change alters one entry and its image in place. SaveAndExit
// copies m_overview into a fixed array, writes and commits it, then signals the change and ends
// the process.
CFuncView* g_pFuncView = nullptr;

IMPLEMENT_DYNCREATE(CFuncView, CFormView)

BEGIN_MESSAGE_MAP(CFuncView, CFormView)
    ON_BN_CLICKED(IDC_LIST_ADD, OnAdd)
    ON_BN_CLICKED(IDC_LIST_REMOVE, OnRemove)
    ON_NOTIFY(TVN_KEYDOWN, IDC_FUNCVIEW_AVAILABLE, OnKeyDownAvailable)
    ON_NOTIFY(TVN_KEYDOWN, IDC_FUNCVIEW_LIST, OnKeyDownList)
END_MESSAGE_MAP()

namespace {

constexpr int kWorkFile = CParaDaten::kWorkFile;
using E = FuncViewEntry;
using plant::IsLevelValue;

// The level radios in order, with the entry kind each gives, and the key that gives it in the overview.
struct Level {
    BYTE kind;
    UINT key;
    UINT bitmap;
    UINT selectedBitmap;
};
// The row order is shared: m_nLevel indexes this table directly, so it must follow the radio
// buttons, and LoadForm adds the image pairs in the same order, which OverviewImages relies on.
constexpr Level kLevels[] = {
    {E::kUserA, 'A', IDB_TILE_A, IDB_TILE_A_SELECTED},
    {E::kUserB, 'B', IDB_TILE_B, IDB_TILE_B_SELECTED},
    {E::kUserC, 'C', IDB_TILE_C, IDB_TILE_C_SELECTED},
    {E::kTechniker, 'T', IDB_TILE_T, IDB_TILE_T_SELECTED},
    {E::kExperte, 'E', IDB_TILE_E, IDB_TILE_E_SELECTED},
};
// Image pairs of the overview: the header's, one per level, then the end item's.
constexpr int kHeaderImage = 0;
constexpr int kFirstLevelImage = 2;
// Two header images and five level pairs come first, so the end item's pair is 12 and 13. Another
// level would shift it, and the 5 has to follow the size of kLevels.
constexpr int kEndImage = 2 + 2 * 5;

// The normal image goes in before the selected one, because the selected index is taken as the
// normal index plus one.
void AddPair(CImageList& images, UINT bitmap, UINT selected)
{
    images.AddImage(bitmap, 0);
    images.AddImage(selected, 0);
}

}  // namespace

CFuncView::CFuncView() : CFormView(IDD_FUNC_VIEW) {}

CFuncView::~CFuncView() = default;

void CFuncView::DoDataExchange(CDataExchange* dx)
{
    CFormView::DoDataExchange(dx);
    DDX_Control(dx, IDC_FUNCVIEW_AVAILABLE, m_Available);
    DDX_Control(dx, IDC_FUNCVIEW_LIST, m_List);
    DDX_Text(dx, IDC_TITLE, m_strTitle);
    // The radio group gives a zero-based index counted from the level A button, or -1 when no
    // button is checked.
    DDX_Radio(dx, IDC_FUNCVIEW_LEVEL_A, m_nLevel);
}

void CFuncView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    if (activate)
        FillOnFirstActivation([this] { LoadForm(); });
    CFormView::OnActivateView(activate, activateView, deactiveView);
}

// The result is an index into m_ListImages. A technician value is row 3 of kLevels, so it gets 2 +
// 2 * 3 = 8 and, when selected, 9. A kind that is neither a header nor a level falls back to the
// end item's pair.
void CFuncView::OverviewImages(const FuncViewEntry& entry, int& image, int& selected)
{
    image = entry.kind == E::kGruppe ? kHeaderImage : kEndImage;
    for (size_t i = 0; i < std::size(kLevels); ++i)
        if (entry.kind == kLevels[i].kind)
            image = kFirstLevelImage + 2 * static_cast<int>(i);
    selected = image + 1;
}

void CFuncView::LoadForm()
{
    m_strTitle = ui::kFuncViewTitle;
    SetDlgItemText(IDC_FUNCVIEW_AVAILABLE_GROUP, ui::kFuncViewAvailable);
    SetDlgItemText(IDC_FUNCVIEW_LIST_GROUP, ui::kFuncViewList);
    SetDlgItemText(IDC_FUNCVIEW_LEVEL_GROUP, ui::kFuncViewLevelGroup);
    const UINT radios[] = {IDC_FUNCVIEW_LEVEL_A, IDC_FUNCVIEW_LEVEL_B, IDC_FUNCVIEW_LEVEL_C};
    const char* letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        CString caption;
        caption.Format(ui::kFuncViewUserLevel, letters[i]);
        SetDlgItemText(radios[i], caption);
    }
    SetDlgItemText(IDC_FUNCVIEW_LEVEL_T, ui::kFuncViewTechnician);
    SetDlgItemText(IDC_FUNCVIEW_LEVEL_E, ui::kFuncViewExpert);
    // Both lists are emptied before filling, since InsertEntry adds to what is there; a repeated
    // call would otherwise double them. Edits not yet saved are dropped.
    m_catalogue.clear();
    m_overview.clear();
    m_hEnd = nullptr;

    m_AvailableImages.DeleteImageList();
    m_AvailableImages.Create(16, 16, ILC_COLOR4, 0, 4);
    AddPair(m_AvailableImages, IDB_TILE_F, IDB_TILE_F_SELECTED);
    AddPair(m_AvailableImages, IDB_DOT, IDB_DOT_SELECTED);
    // A tree control does not own its image list, so the list is a member and lives as long as the
    // form.
    m_Available.SetImageList(&m_AvailableImages, TVSIL_NORMAL);
    m_Available.DeleteAllItems();
    m_ListImages.DeleteImageList();
    // The order of the pairs added below must match kHeaderImage, kFirstLevelImage and kEndImage:
    // header, five levels, end item, 14 images together.
    m_ListImages.Create(16, 16, ILC_COLOR4, 0, 14);
    AddPair(m_ListImages, IDB_TILE_F, IDB_TILE_F_SELECTED);
    for (const Level& level : kLevels)
        AddPair(m_ListImages, level.bitmap, level.selectedBitmap);
    AddPair(m_ListImages, IDB_TILE_BAR, IDB_TILE_BAR_SELECTED);
    m_List.SetImageList(&m_ListImages, TVSIL_NORMAL);
    m_List.DeleteAllItems();

    // The catalogue: general values, inputs, outputs, then each function up to the first empty slot.
    auto addGroup = [&](BYTE group, int count) {
        InsertEntry(m_catalogue, m_catalogue.size(), {E::kGruppe, group, 0}, false);
        // The expert level is a placeholder here: AddSelected replaces it with the level chosen by
        // the radio buttons. The limit is off because the catalogue is not the stored list and may
        // exceed 128 entries.
        for (int p = 1; p <= count; ++p)
            InsertEntry(m_catalogue, m_catalogue.size(), {E::kExperte, group, static_cast<BYTE>(p)}, false);
    };
    addGroup(E::kGruppeUser, 2);
    addGroup(E::kGruppeEingaenge, layout::kEingaenge);
    addGroup(E::kGruppeAusgaenge, layout::kAusgaenge);
    CParaDaten para;
    for (BYTE slot = 1; slot <= layout::kFuncSlots; ++slot) {
        FuncEntry entry;
        const texts::FunctionTypeInfo* type =
            para.GetFuncEntry(kWorkFile, slot, entry) ? texts::FindFunctionType(entry.type) : nullptr;
        // A slot whose type has no entry in the text table ends the walk just as an empty slot
        // does.
        if (!type)
            break;
        // The group comes from the function's own number, not from the slot it was found in.
        addGroup(static_cast<BYTE>(entry.number + E::kGruppeFunc0), type->overviewCount);
    }
    CTexte texte;
    HTREEITEM header = TVI_ROOT;
    m_catalogueItems.clear();
    for (const FuncViewEntry& entry : m_catalogue) {
        const bool isHeader = entry.kind == E::kGruppe;
        HTREEITEM item = m_Available.InsertItem(texte.GetFuncViewText(kWorkFile, entry), isHeader ? 0 : 2,
                                                isHeader ? 1 : 3, isHeader ? TVI_ROOT : header);
        m_catalogueItems.push_back(item);
        if (isHeader)
            header = item;
    }

    // The stored list, whole: loading is never refused by the limit.
    FuncViewEntry stored[kMaxEntries];
    if (para.GetFuncView(kWorkFile, stored))
        for (const FuncViewEntry& entry : stored) {
            if (entry.kind == E::kEnde)
                break;
            // Going through InsertEntry can add headers the stored list lacks, so m_overview may
            // become longer than what was read.
            InsertEntry(m_overview, m_overview.size(), entry, false);
        }
    ShowOverview();
    // The end item has no index in m_overview, so with it selected the first add appends.
    m_List.SelectItem(m_hEnd);
    m_nLevel = 0;
    UpdateData(FALSE);
}

// The entry may bring headers with it, and the limit is tested for the whole chain before the list
// is touched. With 126 entries, a value that splits a run brings a header on either side: 126 + 3
// = 129, so it is refused and the list stays unchanged. The returned index is position plus the
// entry's place in the chain, so position 4 behind one new header gives 5.
int CFuncView::InsertEntry(std::vector<FuncViewEntry>& list, size_t position, const FuncViewEntry& entry, bool limit)
{
    const plant::Insertion insertion = plant::InsertionAt(list, position, entry);
    if (limit && list.size() + insertion.chain.size() > static_cast<size_t>(kMaxEntries)) {
        messages::Show(m_hWnd, messages::kFuncViewFull);
        return -1;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), insertion.chain.begin(), insertion.chain.end());
    return static_cast<int>(position + insertion.target);
}

// Old item handles are invalid after this, and the selection is lost, so callers must look items
// up again in m_overviewItems and select one.
void CFuncView::ShowOverview()
{
    m_List.DeleteAllItems();
    CTexte texte;
    HTREEITEM header = TVI_ROOT;
    m_overviewItems.clear();
    for (const FuncViewEntry& entry : m_overview) {
        int image = 0;
        int selected = 0;
        OverviewImages(entry, image, selected);
        const bool isHeader = entry.kind == E::kGruppe;
        HTREEITEM item =
            m_List.InsertItem(texte.GetFuncViewText(kWorkFile, entry), image, selected, isHeader ? TVI_ROOT : header);
        m_overviewItems.push_back(item);
        if (isHeader)
            header = item;
        else if (header != TVI_ROOT)
            m_List.Expand(header, TVE_EXPAND);
    }
    CString end;
    end.Format(ui::kFuncViewEnd, ui::kFuncViewEndWord);
    m_hEnd = m_List.InsertItem(end, kEndImage, kEndImage + 1);
}

// Returns -1 for no selection and for the end item, so callers can pass the tree's selection
// unchecked.
int CFuncView::OverviewIndex(HTREEITEM item) const
{
    for (size_t i = 0; i < m_overviewItems.size(); ++i)
        if (item && m_overviewItems[i] == item)
            return static_cast<int>(i);
    return -1;
}

void CFuncView::AddSelected()
{
    UpdateData(TRUE);
    const HTREEITEM selected = m_Available.GetSelectedItem();
    size_t index = 0;
    while (index < m_catalogueItems.size() && (!selected || m_catalogueItems[index] != selected))
        ++index;
    if (index >= m_catalogue.size())
        return;
    // This is a copy, so setting the level leaves the catalogue entry as it was.
    FuncViewEntry entry = m_catalogue[index];
    if (entry.kind != E::kGruppe)
        entry.kind = m_nLevel >= 0 && m_nLevel < 5 ? kLevels[m_nLevel].kind : static_cast<BYTE>(E::kExperte);
    // The new entry goes in front of the selected one, or at the end when the end item or nothing
    // is selected.
    const int at = OverviewIndex(m_List.GetSelectedItem());
    const int inserted = InsertEntry(m_overview, at < 0 ? m_overview.size() : static_cast<size_t>(at), entry, true);
    if (inserted < 0)
        return;
    ShowOverview();
    m_List.SelectSetFirstVisible(m_overviewItems[static_cast<size_t>(inserted)]);
    const size_t next = static_cast<size_t>(inserted) + 1;
    // Selecting the entry behind the new one keeps repeated adds in order. A value inserted alone
    // at 4 moves the selection to 5, the entry selected before, and the next add lands between the
    // two.
    m_List.SelectItem(next < m_overviewItems.size() ? m_overviewItems[next] : m_hEnd);
}

void CFuncView::RemoveSelected()
{
    const int index = OverviewIndex(m_List.GetSelectedItem());
    if (index < 0)
        return;
    const size_t follower = static_cast<size_t>(index);
    // RemovalEnd gives the index behind the last entry to erase, so one removal can take several
    // entries.
    m_overview.erase(m_overview.begin() + index,
                     m_overview.begin() + static_cast<std::ptrdiff_t>(plant::RemovalEnd(m_overview, follower)));
    ShowOverview();
    // After the erase, the old index names the entry that followed the removed ones, so repeated
    // removal works downwards.
    m_List.SelectItem(follower < m_overviewItems.size() ? m_overviewItems[follower] : m_hEnd);
}

void CFuncView::SetAccessLevel(BYTE kind)
{
    const int index = OverviewIndex(m_List.GetSelectedItem());
    if (index < 0 || !IsLevelValue(m_overview[static_cast<size_t>(index)]))
        return;
    FuncViewEntry& entry = m_overview[static_cast<size_t>(index)];
    entry.kind = kind;
    int image = 0;
    int selected = 0;
    OverviewImages(entry, image, selected);
    // Only the image is replaced, so the tree is not rebuilt and keeps its selection and scroll
    // position.
    m_List.SetItemImage(m_overviewItems[static_cast<size_t>(index)], image, selected);
}

void CFuncView::OnAdd()
{
    AddSelected();
}

void CFuncView::OnRemove()
{
    RemoveSelected();
}

void CFuncView::OnKeyDownAvailable(NMHDR* header, LRESULT* result)
{
    auto* nm = reinterpret_cast<NMTVKEYDOWN*>(header);
    // GetKeyState returns a negative value while the key is held down.
    if (nm->wVKey == VK_RIGHT && GetKeyState(VK_CONTROL) < 0)
        AddSelected();
    *result = 0;
}

void CFuncView::OnKeyDownList(NMHDR* header, LRESULT* result)
{
    auto* nm = reinterpret_cast<NMTVKEYDOWN*>(header);
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (nm->wVKey == VK_DELETE && !control)
        RemoveSelected();
    // Letter keys arrive as their capital letter codes, so the table's characters match with or
    // without Shift.
    for (const Level& level : kLevels)
        if (control && nm->wVKey == level.key)
            SetAccessLevel(level.kind);
    *result = 0;
}

void CFuncView::SaveAndExit()
{
    CWaitCursor wait;
    // Working on a copy leaves the form's list intact when the save is refused.
    std::vector<FuncViewEntry> list = m_overview;
    // A stored list that began with a value loaded with a header of group 0 in front, which says what the stored
    // form says without it: drop it again when the list would not fit otherwise.
    if (list.size() > static_cast<size_t>(kMaxEntries) && list[0].kind == E::kGruppe &&
        list[0].group == E::kGruppeUser && IsLevelValue(list[1]) && list[1].group == E::kGruppeUser)
        list.erase(list.begin());
    FuncViewEntry entries[kMaxEntries];
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kMaxEntries); ++i)
        entries[i] = list[i];
    CParaDaten para;
    // The commit runs only after the write succeeded, and the channel is used only after both, so
    // no change is signalled that was not stored.
    if (!para.SetFuncView(kWorkFile, entries) || !para.CommitWorkFile()) {
        forms::RefuseSave(this);
        return;
    }
    CSCCmd channel(Run());
    channel.Reset();
    channel.SetFileNotUpToDate();
    channel.Execute();
    platform::EndProcess(0);
}
