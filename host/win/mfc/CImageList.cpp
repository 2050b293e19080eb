/*
 * Treats one resource bitmap as a horizontal strip of equally wide images. Create fixes the image
 * width, the count and the transparent colour that pixel and Draw rely on, and DeleteImageList
 * resets them.
 */
#include "win/mfc/CImageList.h"

#include "win/mfc/BitmapResource.h"
#include "win/mfc/CDC.h"

// The count is rounded down: a bitmap 50 wide with cx 16 gives 3 images. A failed call leaves the
// old list in place.
BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
    const zk::win::BitmapResource* bitmap = zk::win::findBitmap(bitmapId);
    if (bitmap == nullptr || cx <= 0 || bitmap->width() < cx) return FALSE;
    m_bitmap = bitmap;
    m_bitmapId = bitmapId;
    m_count = static_cast<size_t>(bitmap->width() / cx);
    m_size = CSize(cx, bitmap->height());
    m_mask = mask;
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    if (!m_bitmap) return FALSE;
    m_bitmap = nullptr;
    m_bitmapId = 0;
    m_count = 0;
    m_size = CSize();
    m_mask = CLR_NONE;
    return TRUE;
}

COLORREF CImageList::pixel(int image, int x, int y) const {
    if (!m_bitmap || image < 0 || image >= GetImageCount() || x < 0 || x >= m_size.cx) return CLR_NONE;
    // Image 2 of width 16 at x 3 reads bitmap column 35.
    const COLORREF c = m_bitmap->pixel(image * m_size.cx + x, y);
    return c == m_mask ? CLR_NONE : c;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT at, UINT style) {
    if (!dc || !dc->GetSafeHdc() || image < 0 || image >= GetImageCount()) return FALSE;
    dc->GetSafeHdc()->image(*this, image, CPoint(at));
    return TRUE;
}
