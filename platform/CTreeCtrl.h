// CTreeCtrl: a tree of items with texts and images.
//
// Item handles are small numbers that stay valid until the item is deleted, so they survive a round trip through int.
// Notifications: InsertItem, DeleteAllItems, SetItemImage, Expand, SelectItem
// and SelectSetFirstVisible send none. A user's click on another item sends TVN_SELCHANGING (a non-zero result keeps
// the old selection) and TVN_SELCHANGED with the action TVC_BYMOUSE; a click on the selected item sends nothing.
// A key pressed in the tree sends TVN_KEYDOWN; then Up and Down move the selection to the previous or next visible
// item, Right expands and Left collapses the selected item, each as a user's change (TVC_BYKEYBOARD).
// Items start collapsed.
#pragma once

#include "platform/CWnd.h"

class CImageList;

namespace platform {
class UserInput;
}

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // after: TVI_FIRST, TVI_LAST, TVI_SORT or a child of parent. Null on failure.
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    CString GetItemText(HTREEITEM item) const;
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT mask) const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;

    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item);
    // Scrolls so that item is the first visible one; does not select it.
    BOOL SelectSetFirstVisible(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);

    CImageList* SetImageList(CImageList* list, int which);
    CImageList* GetImageList(int which) const;

private:
    friend class platform::UserInput;
    bool UserSelect(HTREEITEM item, UINT action);
    bool UserExpand(HTREEITEM item, UINT code);
    bool UserKey(UINT key);
};
