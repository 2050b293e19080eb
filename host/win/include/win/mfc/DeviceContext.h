// Device contexts: what a CDC draws on. The kit keeps the drawing state (colours, mode, font,
// pen position, saved states); a back end's context paints, the headless one records each
// operation as a line of text ("fill 0,0,90x14 #ffffff", "text 17,0 \"宋体\"", ...), so that
// tests can see what a control draws.
#pragma once
#include <string>
#include <vector>

#include "win/CString.h"
#include "win/mfc/WinGeometry.h"
#include "win/mfc/WinMessages.h"

class CImageList;

#define TRANSPARENT 1
#define OPAQUE 2

struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
};

namespace zk::win {

struct DrawState {
    COLORREF background = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int backgroundMode = OPAQUE;
    HFONT font = nullptr;
    CPoint position;
};

struct DeviceContext {
    virtual ~DeviceContext() = default;
    DrawState state;
    std::vector<DrawState> saved;
    CRect clip;  // the area being drawn

    virtual void fillRect(const CRect& rect, COLORREF color) = 0;
    virtual void text(int x, int y, const std::wstring& text) = 0;
    virtual void line(CPoint from, CPoint to) = 0;
    // The list's image; the recording names the list by its bitmap's id.
    virtual void image(const CImageList& list, int index, CPoint at) = 0;
    // Size of a text in the current font. Headless: the font's character height by half of
    // it per character below U+0100, by the whole height for every other character.
    virtual CSize textExtent(const std::wstring& text) const;
    virtual TEXTMETRIC textMetrics() const;
};

struct RecordingContext : DeviceContext {
    std::vector<std::wstring> operations;
    void fillRect(const CRect& rect, COLORREF color) override;
    void text(int x, int y, const std::wstring& text) override;
    void line(CPoint from, CPoint to) override;
    void image(const CImageList& list, int index, CPoint at) override;
};

// The character height in pixels of a font (12 for none).
int fontHeight(HFONT font);

}  // namespace zk::win
