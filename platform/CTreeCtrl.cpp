// Tree controls of the window model.
#include "platform/CTreeCtrl.h"

#include <algorithm>
#include <map>
#include <vector>

// Holds the items of a tree in a TreeState: a map from id to Node, with the order kept in id lists
// for the roots and for each node's children. An item handle is simply the id cast to a pointer,
// so each use of one is a map lookup that can fail cleanly. The public methods change the state
// and tell the window observers, while UserSelect, UserExpand and UserKey wrap such changes in
// notifications to the program. Those handlers may alter the tree, so state must be looked up
// again after each notification.
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

using Id = std::uintptr_t;

struct Node {
    CString text;
    int image = 0;
    int selectedImage = 0;
    // The parent's id, or 0 for a root item.
    Id parent = 0;
    std::vector<Id> children;
    bool expanded = false;
};

struct TreeState : platform::ControlState {
    std::map<Id, Node> nodes;
    std::vector<Id> roots;
    // Ids start at 1 because 0 stands for no item: no parent, no selection, a null handle. The
    // counter only goes up, and DeleteAllItems does not reset it, so an old handle never names a
    // newer item.
    Id nextId = 1;
    Id selected = 0;
    Id firstVisible = 0;
    CImageList* imageList = nullptr;

    Node* Find(HTREEITEM item)
    {
        auto it = nodes.find(reinterpret_cast<Id>(item));
        return it == nodes.end() ? nullptr : &it->second;
    }
    // The parent must be 0 or an existing id, since operator[] would add an empty node for an
    // unknown one.
    std::vector<Id>& ChildrenOf(Id parent) { return parent ? nodes[parent].children : roots; }
    // Visible items in display order: roots, and the children of expanded items.
    void Visible(const std::vector<Id>& list, std::vector<Id>& out)
    {
        // Goes depth first. With roots 1 and 4, where 1 is expanded and has the children 2 and 3,
        // the result is 1, 2, 3, 4; with 1 collapsed it is 1, 4.
        for (Id id : list) {
            out.push_back(id);
            if (nodes[id].expanded)
                Visible(nodes[id].children, out);
        }
    }
};

HTREEITEM Handle(Id id)
{
    return reinterpret_cast<HTREEITEM>(id);
}

}  // namespace

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateModelWindow(platform::WindowKind::TreeView, "", style | WS_CHILD, 0, rect, parent, id,
                             std::make_unique<TreeState>());
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    auto* state = StateAs<TreeState>();
    if (!state)
        return nullptr;
    Id parentId = 0;
    if (parent && parent != TVI_ROOT) {
        // An unknown parent fails before an id is used up or anything is stored.
        if (!state->Find(parent))
            return nullptr;
        parentId = reinterpret_cast<Id>(parent);
    }
    Id id = state->nextId++;
    Node node;
    node.text = text ? text : "";
    node.image = image;
    node.selectedImage = selectedImage;
    node.parent = parentId;
    std::vector<Id>& siblings = state->ChildrenOf(parentId);
    // Appending is the default, and it also applies when after is null or is not a child of this
    // parent.
    size_t at = siblings.size();
    if (after == TVI_FIRST) {
        at = 0;
    } else if (after == TVI_SORT) {
        at = 0;
        // Ignores case and stops at the first sibling that sorts later, so equal texts keep their
        // order of insertion: "b" put among "A", "B", "c" lands at index 2. This relies on the
        // siblings being sorted already.
        while (at < siblings.size() && state->nodes[siblings[at]].text.CompareNoCase(node.text) <= 0)
            ++at;
    } else if (after && after != TVI_LAST) {
        auto it = std::find(siblings.begin(), siblings.end(), reinterpret_cast<Id>(after));
        if (it != siblings.end())
            at = static_cast<size_t>(it - siblings.begin()) + 1;
    }
    state->nodes[id] = node;
    std::vector<Id>& list = state->ChildrenOf(parentId);  // the map may have grown
    list.insert(list.begin() + static_cast<long>(at), id);
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return Handle(id);
}

BOOL CTreeCtrl::DeleteAllItems()
{
    auto* state = StateAs<TreeState>();
    if (!state)
        return FALSE;
    state->nodes.clear();
    state->roots.clear();
    // These are ids of erased nodes and must go with them; the image list stays set.
    state->selected = state->firstVisible = 0;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    auto* state = StateAs<TreeState>();
    return state ? static_cast<UINT>(state->nodes.size()) : 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    auto* state = StateAs<TreeState>();
    Node* node = state ? state->Find(item) : nullptr;
    return node ? node->text : CString();
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    auto* state = StateAs<TreeState>();
    Node* node = state ? state->Find(item) : nullptr;
    if (!node)
        return FALSE;
    image = node->image;
    selectedImage = node->selectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    auto* state = StateAs<TreeState>();
    Node* node = state ? state->Find(item) : nullptr;
    if (!node)
        return FALSE;
    node->image = image;
    node->selectedImage = selectedImage;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    auto* state = StateAs<TreeState>();
    Node* node = state ? state->Find(item) : nullptr;
    if (!node)
        return 0;
    // The selection is one id in the state and not a flag in the node, so at most one item can
    // report TVIS_SELECTED.
    UINT result = (node->expanded ? TVIS_EXPANDED : 0) |
                  (state->selected == reinterpret_cast<Id>(item) ? TVIS_SELECTED : 0);
    return result & mask;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    auto* state = StateAs<TreeState>();
    return state && !state->roots.empty() ? Handle(state->roots.front()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    auto* state = StateAs<TreeState>();
    if (!state)
        return nullptr;
    // Null and TVI_ROOT both stand for the invisible root, whose first child is the first root
    // item.
    if (item == TVI_ROOT || !item)
        return GetRootItem();
    Node* node = state->Find(item);
    return node && !node->children.empty() ? Handle(node->children.front()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    auto* state = StateAs<TreeState>();
    Node* node = state ? state->Find(item) : nullptr;
    if (!node)
        return nullptr;
    // A root has parent 0, for which ChildrenOf gives the root list, so roots and children take
    // the same path.
    const std::vector<Id>& siblings = state->ChildrenOf(node->parent);
    auto it = std::find(siblings.begin(), siblings.end(), reinterpret_cast<Id>(item));
    return it != siblings.end() && it + 1 != siblings.end() ? Handle(*(it + 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    auto* state = StateAs<TreeState>();
    return state ? Handle(state->selected) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    auto* state = StateAs<TreeState>();
    // A null item is allowed and clears the selection; an unknown one fails and leaves the
    // selection alone.
    if (!state || (item && !state->Find(item)))
        return FALSE;
    Id id = reinterpret_cast<Id>(item);
    if (state->selected != id) {
        state->selected = id;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    }
    return TRUE;
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM item)
{
    auto* state = StateAs<TreeState>();
    if (!state || !state->Find(item))
        return FALSE;
    state->firstVisible = reinterpret_cast<Id>(item);
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    auto* state = StateAs<TreeState>();
    Node* node = state ? state->Find(item) : nullptr;
    if (!node)
        return FALSE;
    // Any code other than TVE_EXPAND and TVE_COLLAPSE toggles the item. Asking for the state it
    // already has succeeds without telling the observers.
    bool expanded = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !node->expanded;
    if (expanded != node->expanded) {
        node->expanded = expanded;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    }
    return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int)
{
    auto* state = StateAs<TreeState>();
    if (!state)
        return nullptr;
    CImageList* old = state->imageList;
    // Only the pointer is kept and the tree never deletes the list, so the caller must keep it
    // alive while it is set. The previous pointer goes back to the caller.
    state->imageList = list;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return old;
}

CImageList* CTreeCtrl::GetImageList(int) const
{
    auto* state = StateAs<TreeState>();
    return state ? state->imageList : nullptr;
}

// Returns false only when there is no such item; a selection refused by the program still counts
// as handled and gives true.
bool CTreeCtrl::UserSelect(HTREEITEM item, UINT action)
{
    auto* state = StateAs<TreeState>();
    if (!state || !state->Find(item))
        return false;
    Id id = reinterpret_cast<Id>(item);
    if (state->selected == id)
        return true;
    HWND hwnd = m_hWnd;
    NMTREEVIEW nm {};
    nm.action = action;
    nm.itemOld.hItem = Handle(state->selected);
    nm.itemNew.hItem = item;
    nm.itemOld.mask = nm.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
    nm.hdr.code = TVN_SELCHANGING;
    if (platform::SendNotify(hwnd, nm.hdr) != 0)
        return true;
    // The handler of TVN_SELCHANGING may have deleted the item or destroyed the window, so both
    // are looked up again before the id is stored.
    if (!(state = StateAs<TreeState>()) || !state->Find(item))
        return true;
    // Stored before TVN_SELCHANGED goes out, so that its handler already gets the new item from
    // GetSelectedItem.
    state->selected = id;
    platform::NotifyWindowChanged(hwnd, platform::WindowChange::Selection);
    nm.hdr.code = TVN_SELCHANGED;
    platform::SendNotify(hwnd, nm.hdr);
    return true;
}

bool CTreeCtrl::UserExpand(HTREEITEM item, UINT code)
{
    auto* state = StateAs<TreeState>();
    Node* node = state ? state->Find(item) : nullptr;
    // An item without children has nothing to open or close, so it sends no notification.
    if (!node || node->children.empty())
        return false;
    HWND hwnd = m_hWnd;
    NMTREEVIEW nm {};
    nm.action = code;
    nm.itemNew.hItem = item;
    nm.itemNew.mask = TVIF_HANDLE;
    nm.hdr.code = TVN_ITEMEXPANDING;
    if (platform::SendNotify(hwnd, nm.hdr) != 0)
        return true;
    // Looks the item up anew by its handle; the node pointer from above must not be used here,
    // because the handler may have erased that node.
    Expand(item, code);
    nm.hdr.code = TVN_ITEMEXPANDED;
    platform::SendNotify(hwnd, nm.hdr);
    return true;
}

bool CTreeCtrl::UserKey(UINT key)
{
    HWND hwnd = m_hWnd;
    NMTVKEYDOWN nm {};
    nm.hdr.code = TVN_KEYDOWN;
    nm.wVKey = static_cast<WORD>(key);
    platform::SendNotify(hwnd, nm.hdr);
    // Fetched only after TVN_KEYDOWN, whose handler may have changed the tree or the selection;
    // the move below starts from what it left.
    auto* state = StateAs<TreeState>();
    if (!state)
        return true;
    std::vector<Id> visible;
    state->Visible(state->roots, visible);
    // Gives end() when nothing is selected, and also when the selected item lies under a collapsed
    // parent.
    auto at = std::find(visible.begin(), visible.end(), state->selected);
    HTREEITEM selected = Handle(state->selected);
    if (key == VK_DOWN) {
        // Without a visible selection Down starts at the first visible item, whereas Up does
        // nothing. At the last item Down stays put.
        if (at == visible.end() && !visible.empty())
            UserSelect(Handle(visible.front()), TVC_BYKEYBOARD);
        else if (at != visible.end() && at + 1 != visible.end())
            UserSelect(Handle(*(at + 1)), TVC_BYKEYBOARD);
    } else if (key == VK_UP) {
        if (at != visible.end() && at != visible.begin())
            UserSelect(Handle(*(at - 1)), TVC_BYKEYBOARD);
    } else if (key == VK_RIGHT && selected) {
        UserExpand(selected, TVE_EXPAND);
    } else if (key == VK_LEFT && selected) {
        UserExpand(selected, TVE_COLLAPSE);
    }
    return true;
}
