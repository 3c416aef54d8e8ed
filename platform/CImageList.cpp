// Image lists and the drag image of the window model.
#include "platform/CImageList.h"

#include "platform/CWnd.h"
#include "platform/WindowObserver.h"

namespace {

// Records image entries and the state of the one running drag, and tells the platform observers
// when that drag changes; no pixels are handled here. The drag state is a single function-local
// static shared by the lists, so the static drag calls work without knowing which list began.
// BeginDrag must come first: entering, moving, showing and leaving return FALSE until it has set
// the list pointer, and EndDrag clears that pointer again.
CImageList::DragState& Drag()
{
    static CImageList::DragState state;
    return state;
}

}  // namespace

CImageList::~CImageList()
{
    // The shared state holds a raw pointer to this list, so it is cleared before the object goes
    // and before observers look at it.
    if (Drag().list == this) {
        Drag() = DragState {};
        platform::NotifyDragImageChanged();
    }
}

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_created = true;
    m_size = CSize(cx, cy);
    m_images.clear();
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    BOOL had = m_created;
    m_created = false;
    m_images.clear();
    return had;
}

int CImageList::AddImage(UINT bitmapId, int part)
{
    if (!m_created)
        return -1;
    m_images.push_back(Image {bitmapId, part});
    return GetImageCount() - 1;
}

bool CImageList::GetImageSource(int index, UINT& bitmapId, int& part) const
{
    if (index < 0 || index >= GetImageCount())
        return false;
    bitmapId = m_images[static_cast<size_t>(index)].bitmap;
    part = m_images[static_cast<size_t>(index)].part;
    return true;
}

BOOL CImageList::BeginDrag(int image, CPoint hotSpot)
{
    if (Drag().list || image < 0 || image >= GetImageCount())
        return FALSE;
    // The drag starts hidden; DragEnter is what shows the image and gives it a position.
    Drag() = DragState {this, image, hotSpot, false, false, CPoint()};
    platform::NotifyDragImageChanged();
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd*, CPoint point)
{
    if (!Drag().list)
        return FALSE;
    Drag().entered = true;
    Drag().shown = true;
    Drag().position = point;
    platform::NotifyDragImageChanged();
    return TRUE;
}

BOOL CImageList::DragMove(CPoint point)
{
    if (!Drag().list)
        return FALSE;
    Drag().position = point;
    platform::NotifyDragImageChanged();
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show)
{
    if (!Drag().list)
        return FALSE;
    Drag().shown = show != FALSE;
    platform::NotifyDragImageChanged();
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*)
{
    if (!Drag().list)
        return FALSE;
    // List, image and hot spot stay set, so a later DragEnter resumes the same drag.
    Drag().entered = false;
    Drag().shown = false;
    platform::NotifyDragImageChanged();
    return TRUE;
}

void CImageList::EndDrag()
{
    // Read before the reset, so that EndDrag without a running drag notifies nobody.
    const bool dragging = Drag().list != nullptr;
    Drag() = DragState {};
    if (dragging)
        platform::NotifyDragImageChanged();
}

const CImageList::DragState& CImageList::GetDragState()
{
    return Drag();
}
