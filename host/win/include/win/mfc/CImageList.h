// Image lists: images of one size cut from a bitmap resource, with a mask colour that is drawn
// transparent.
#pragma once
#include <vector>

#include "win/mfc/CObject.h"
#include "win/mfc/WinGeometry.h"
#include "win/mfc/WinMessages.h"

class CDC;
namespace zk::win {
struct BitmapResource;
}

#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001
#define CLR_NONE 0xFFFFFFFFu

class CImageList : public CObject {
public:
    CImageList() = default;

    // The bitmap resource cut into images cx pixels wide (its height high); FALSE when the
    // bitmap is not found or is narrower than one image. grow is a capacity hint.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();
    int GetImageCount() const { return static_cast<int>(m_count); }
    CSize imageSize() const { return m_size; }
    COLORREF maskColor() const { return m_mask; }
    // The colour of the pixel (x, y) of the image, CLR_NONE where the mask makes it transparent.
    COLORREF pixel(int image, int x, int y) const;
    BOOL Draw(CDC* dc, int image, POINT at, UINT style);
    UINT bitmapId() const { return m_bitmap ? m_bitmapId : 0; }

private:
    const zk::win::BitmapResource* m_bitmap = nullptr;
    UINT m_bitmapId = 0;
    size_t m_count = 0;
    CSize m_size;
    COLORREF m_mask = CLR_NONE;
};
