/*
 * Works out text sizes from the font height alone and records drawing calls as lines of text
 * instead of painting them. Measuring thus needs no real font, and the recorded operations keep
 * the order of the calls.
 */
#include "win/mfc/DeviceContext.h"

#include <cstdio>
#include <cstdlib>

#include "win/mfc/CFont.h"
#include "win/mfc/CImageList.h"

namespace zk::win {

namespace {
std::wstring colorText(COLORREF c) {
    wchar_t buf[16];
    std::swprintf(buf, 16, L"#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}
std::wstring pointText(CPoint p) { return std::to_wstring(p.x) + L"," + std::to_wstring(p.y); }
}  // namespace

int fontHeight(HFONT font) {
    if (font == nullptr || font->description.lfHeight == 0) return 12;
    // The height may be negative, as Windows fonts use the sign to choose how it is measured; only
    // its size counts here.
    return std::abs(static_cast<int>(font->description.lfHeight));
}

CSize DeviceContext::textExtent(const std::wstring& text) const {
    const int h = fontHeight(state.font);
    int w = 0;
    // Characters below 0x100 take half the height, rounded up, and others the full height: at
    // height 12, "A中" is 6 + 12 = 18 wide.
    for (wchar_t c : text) w += c < 0x100 ? (h + 1) / 2 : h;
    return CSize(w, h);
}

TEXTMETRIC DeviceContext::textMetrics() const {
    const int h = fontHeight(state.font);
    // Height 12 gives ascent 10 and descent 2; subtracting makes the two add up to the height
    // despite rounding.
    const int ascent = h * 7 / 8;
    return TEXTMETRIC{h, ascent, h - ascent, 0, 0, (h + 1) / 2, h};
}

void RecordingContext::fillRect(const CRect& rect, COLORREF color) {
    operations.push_back(L"fill " + pointText(rect.TopLeft()) + L"," + std::to_wstring(rect.Width()) + L"x" +
                         std::to_wstring(rect.Height()) + L" " + colorText(color));
}

void RecordingContext::text(int x, int y, const std::wstring& text) {
    operations.push_back(L"text " + pointText(CPoint(x, y)) + L" \"" + text + L"\" " + colorText(state.textColor));
}

void RecordingContext::line(CPoint from, CPoint to) {
    operations.push_back(L"line " + pointText(from) + L" " + pointText(to));
}

void RecordingContext::image(const CImageList& list, int index, CPoint at) {
    operations.push_back(L"image " + std::to_wstring(list.bitmapId()) + L" " + std::to_wstring(index) + L" " + pointText(at));
}

}  // namespace zk::win
