/*
 * Stores a button's shade and text colour, and invalidates the button on each change so it gets
 * repainted.
 */
#include "kits/ShadeButton.h"

#include <utility>

void CxShadeButton::SetShade(UINT shadeId, BYTE granularity, BYTE highlight, BYTE coloring, COLORREF color) {
    m_shade = Shade{shadeId, granularity, highlight, coloring, color};
    Invalidate();
}

COLORREF CxShadeButton::SetTextColor(COLORREF color) {
    Invalidate();
    return std::exchange(m_textColor, color);
}
