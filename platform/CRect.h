// CRect: a rectangle in pixels (left, top inclusive; right, bottom exclusive) on the Win32 RECT layout.
#pragma once

#include "platform/CPoint.h"

#include <algorithm>

// Describes pixel rectangles by their four edges, from which CRect derives size, hit tests and
// moves; it adds no data to RECT, and its pointer conversions let it be passed directly where an
// LPRECT or LPCRECT is expected.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CRect : public RECT {
public:
    CRect() : RECT {0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT {l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    CRect(CPoint topLeft, CSize size) : RECT {topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Half-open, so adjoining rectangles never both claim a point: with left 0 and right 10, x =
    // 10 is outside and falls to a neighbour that starts at 10.
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CRect& o) const { return !(*this == o); }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
