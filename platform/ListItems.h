// The item list shared by combo boxes and list boxes: texts, the current selection and their rules.
//
// A sorted list orders without regard to ASCII case, then byte for byte, and puts a new item after its equals;
// inserting at an index never sorts. Deleting the selected item leaves no selection; inserting or deleting before it
// moves it with its item. Finding a typed prefix compares without regard to ASCII case, as the original platform does.
#pragma once

#include "platform/CString.h"
#include "platform/WindowTypes.h"

#include <chrono>
#include <vector>

namespace platform {

class ListItems {
public:
    struct Item {
        CString text;
    };

    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    // Index of the new item.
    int Add(const CString& text, bool sorted);
    // -1 appends; an index beyond the end fails with -1.
    int Insert(int index, const CString& text);
    // Remaining count, or -1 for a bad index.
    int Delete(int index);
    void Clear();

    const Item* At(int index) const { return Valid(index) ? &m_items[static_cast<size_t>(index)] : nullptr; }

    // The item a person's typed character leads to, as the original lists find it: characters typed less than a
    // second apart make one prefix, looked for from the selected item on; a first character alone, or the same
    // character again where no item begins with the repeated one, goes on to the next item that begins with it. An
    // item's leading blanks (numbers stand right-aligned) are passed over unless the prefix begins with one. -1 when
    // no item begins so; the selection stays as it is. `at` is when the character was typed (the key's own time), not
    // when it is handled: a program busy between two keys typed in quick succession still takes them as one prefix.
    int TypeAhead(char typed, std::chrono::steady_clock::time_point at);

    int Selection() const { return m_selection; }
    // Selects index; an index outside the list leaves no selection. Returns whether the index was valid.
    bool Select(int index);

    static int CompareForSort(const CString& a, const CString& b);

private:
    std::vector<Item> m_items;
    int m_selection = -1;
    CString m_typed;  // the prefix typed so far, and when its last character came
    std::chrono::steady_clock::time_point m_typedAt;
};

}  // namespace platform
