// Item lists of combo boxes and list boxes.
#include "platform/ListItems.h"

namespace platform {

namespace {

// The item texts and the selected index change together: Insert and Delete shift the index so that
// it stays with its item, and Add only finds the place and leaves the rest to Insert. TypeAhead
// keeps the typed prefix and its time between calls but only returns an index. The caller has to
// pass that to Select for the next search to start there.
int CompareNoCase(const CString& a, const CString& b)
{
    return a.CompareNoCase(b);
}

bool StartsWithNoCase(const CString& text, const CString& prefix)
{
    return text.GetLength() >= prefix.GetLength() && text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

// The first item from `first` on (wrapping) whose text, its leading blanks passed over, begins with the prefix.
int FindTyped(const std::vector<ListItems::Item>& items, int first, const CString& prefix)
{
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        CString text = items[static_cast<size_t>(i)].text;
        // Trimming would remove the very blank such a prefix looks for.
        if (prefix[0] != ' ')
            text.TrimLeft(' ');
        if (StartsWithNoCase(text, prefix))
            return i;
    }
    return -1;
}

}  // namespace

int ListItems::TypeAhead(char typed, std::chrono::steady_clock::time_point at)
{
    constexpr std::chrono::seconds kPause(1);
    const bool goesOn = !m_typed.IsEmpty() && at - m_typedAt < kPause;
    m_typed = goesOn ? m_typed + CString(typed) : CString(typed);
    m_typedAt = at;
    // Returning here also keeps the remainder below from dividing by zero.
    if (m_items.empty())
        return -1;
    const int n = Count();
    const int next = (m_selection + 1) % n;
    if (m_typed.GetLength() == 1)
        return FindTyped(m_items, m_selection < 0 ? 0 : next, m_typed);
    // The selected item is tried first, so "b" then "e" stays on "Berlin".
    if (int found = FindTyped(m_items, m_selection < 0 ? 0 : m_selection, m_typed); found >= 0)
        return found;
    // "bb" without a match moves on to the next "b" item; "bx" gives -1.
    for (int i = 1; i < m_typed.GetLength(); ++i)
        if (CString(m_typed[i]).CompareNoCase(CString(m_typed[0])) != 0)
            return -1;
    return FindTyped(m_items, m_selection < 0 ? 0 : next, CString(typed));
}

int ListItems::CompareForSort(const CString& a, const CString& b)
{
    int c = CompareNoCase(a, b);
    return c != 0 ? c : a.Compare(b);
}

int ListItems::Add(const CString& text, bool sorted)
{
    int index = Count();
    if (sorted) {
        index = 0;
        // Relies on the items being in this order already; <= passes over equals.
        while (index < Count() && CompareForSort(m_items[static_cast<size_t>(index)].text, text) <= 0)
            ++index;
    }
    return Insert(index, text);
}

int ListItems::Insert(int index, const CString& text)
{
    if (index < 0)
        index = Count();
    if (index > Count())
        return -1;
    m_items.insert(m_items.begin() + index, Item{text});
    // With item 2 selected, inserting at 2 makes it 3; no selection (-1) stays below any index
    // here.
    if (m_selection >= index)
        ++m_selection;
    return index;
}

int ListItems::Delete(int index)
{
    if (!Valid(index))
        return -1;
    m_items.erase(m_items.begin() + index);
    if (m_selection == index)
        m_selection = -1;
    else if (m_selection > index)
        --m_selection;
    return Count();
}

void ListItems::Clear()
{
    m_items.clear();
    m_selection = -1;
}

bool ListItems::Select(int index)
{
    bool valid = Valid(index);
    m_selection = valid ? index : -1;
    return valid;
}

}  // namespace platform
