/*
 * Translates the kit's drawing calls into QPainter calls, using the font, colours and background
 * mode in the inherited state at the moment of each call. Text drawing and measuring share
 * currentFont(), so a measured width matches what is drawn. The painter is held by reference and
 * must outlive the context.
 */
#include "PainterContext.h"
#include <QFontMetrics>
#include <QImage>
#include "win/mfc/CFont.h"
#include "win/mfc/CImageList.h"

namespace zk::gui {

namespace {

QColor qcolor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

// Without a kit font, the fallback comes back unchanged, its size included. A named face is tried
// first, with the fallback's family behind it for missing glyphs. Weights below FW_BOLD (700) all
// come out regular.
QFont qtFont(HFONT font, const QFont& fallback) {
    QFont f = fallback;
    if (font == nullptr) return f;
    const QString face = QString::fromWCharArray(font->description.lfFaceName);
    if (!face.isEmpty() && face != QString::fromStdWString(L"宋体")) f.setFamilies({face, fallback.family()});
    f.setPixelSize(zk::win::fontHeight(font));
    f.setBold(font->description.lfWeight >= FW_BOLD);
    f.setItalic(font->description.lfItalic != 0);
    return f;
}

PainterContext::PainterContext(QPainter& painter, const QFont& fallback) : m_painter(painter), m_fallback(fallback) {}

QFont PainterContext::currentFont() const { return qtFont(state.font, m_fallback); }

void PainterContext::fillRect(const CRect& rect, COLORREF color) {
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), qcolor(color));
}

void PainterContext::text(int x, int y, const std::wstring& text) {
    if (state.backgroundMode == OPAQUE) {
        const CSize size = textExtent(text);
        m_painter.fillRect(QRect(x, y, size.cx, size.cy), qcolor(state.background));
    }
    m_painter.setFont(currentFont());
    m_painter.setPen(qcolor(state.textColor));
    // The kit gives the top of the text but drawText() takes the baseline, so the ascent is added.
    m_painter.drawText(QPoint(x, y + textMetrics().tmAscent), QString::fromStdWString(text));
}

void PainterContext::line(CPoint from, CPoint to) {
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.drawLine(from.x, from.y, to.x, to.y);
}

void PainterContext::image(const CImageList& list, int index, CPoint at) {
    const CSize size = list.imageSize();
    QImage picture(size.cx, size.cy, QImage::Format_ARGB32);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF c = list.pixel(index, x, y);
            // CLR_NONE becomes a fully transparent pixel and other colours opaque ones. Going
            // through qcolor() also swaps the byte order: red is 0x0000FF as a COLORREF and
            // 0xFF0000 in a QRgb.
            picture.setPixel(x, y, c == CLR_NONE ? qRgba(0, 0, 0, 0) : qcolor(c).rgb());
        }
    m_painter.drawImage(at.x, at.y, picture);
}

CSize PainterContext::textExtent(const std::wstring& text) const {
    const QFontMetrics metrics(currentFont());
    return CSize(metrics.horizontalAdvance(QString::fromStdWString(text)), zk::win::fontHeight(state.font));
}

}  // namespace zk::gui
