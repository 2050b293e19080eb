// A device context of the window kit that paints on a QPainter: what a control draws for itself
// (an owner-drawn entry, a pop-up's text) appears in the Qt widget as the kit draws it.
#pragma once
#include <QFont>
#include <QPainter>
#include "win/mfc/DeviceContext.h"

namespace zk::gui {

// The Qt font of a kit font: its face (宋体 by the monospaced CJK face that keeps its widths) and
// its character height in pixels; fallback's face when the font has none.
QFont qtFont(HFONT font, const QFont& fallback);

class PainterContext : public zk::win::DeviceContext {
public:
    // fallback: the face of texts drawn with no font selected (the dialog's).
    PainterContext(QPainter& painter, const QFont& fallback);

    void fillRect(const CRect& rect, COLORREF color) override;
    void text(int x, int y, const std::wstring& text) override;
    void line(CPoint from, CPoint to) override;
    void image(const CImageList& list, int index, CPoint at) override;
    // Widths as Qt lays the text out; heights and the baseline as the kit's metrics say (the
    // character height, seven eighths of it above the baseline), so texts keep their rectangles.
    CSize textExtent(const std::wstring& text) const override;

private:
    QFont currentFont() const;

    QPainter& m_painter;
    QFont m_fallback;
};

}  // namespace zk::gui
