/*
 * Strokes and fills paths through a QPainter. A path collects in m_path until stroke or fill
 * paints it and empties it for the next one. Pens and brushes are looked up by their exact values
 * in short lists, so a run of paths in one style needs its pen or brush built only once.
 */
#include "render/QtPainter.h"

namespace zk::render {

namespace {

QColor color(Adesk::UInt32 rgb, double alpha = 1.0) {
    QColor c((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

}  // namespace

// The save pairs with the destructor's restore, which undoes the antialiasing hint, so the painter
// must outlive this object.
QtPainter::QtPainter(QPainter& painter) : m_painter(painter) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_path.setFillRule(Qt::WindingFill);
}

QtPainter::~QtPainter() { m_painter.restore(); }

const QPen& QtPainter::penFor(Adesk::UInt32 rgb, double width, bool plainEnds) {
    for (const KeptPen& k : m_pens)
        if (k.rgb == rgb && k.width == width && k.plainEnds == plainEnds) return k.pen;
    KeptPen made{rgb, width, plainEnds,
                 QPen(color(rgb), width, Qt::SolidLine, plainEnds ? Qt::FlatCap : Qt::RoundCap,
                      plainEnds ? Qt::BevelJoin : Qt::RoundJoin)};
    if (m_pens.size() < kKept) return m_pens.emplace_back(std::move(made)).pen;
    // With kKept pens held, slots are overwritten in turn, oldest first, so a returned reference
    // holds only until the next call.
    KeptPen& slot = m_pens[m_nextPen];
    m_nextPen = (m_nextPen + 1) % kKept;
    slot = std::move(made);
    return slot.pen;
}

const QBrush& QtPainter::brushFor(Adesk::UInt32 rgb, double alpha) {
    for (const KeptBrush& k : m_brushes)
        if (k.rgb == rgb && k.alpha == alpha) return k.brush;
    KeptBrush made{rgb, alpha, QBrush(color(rgb, alpha))};
    if (m_brushes.size() < kKept) return m_brushes.emplace_back(std::move(made)).brush;
    KeptBrush& slot = m_brushes[m_nextBrush];
    m_nextBrush = (m_nextBrush + 1) % kKept;
    slot = std::move(made);
    return slot.brush;
}

void QtPainter::stroke(Adesk::UInt32 rgb, double width, bool plainEnds) {
    m_painter.strokePath(m_path, penFor(rgb, width, plainEnds));
    m_path.clear();
    // Set again after clearing, as Qt's default rule is odd-even.
    m_path.setFillRule(Qt::WindingFill);
}

void QtPainter::fill(Adesk::UInt32 rgb, double alpha) {
    m_painter.fillPath(m_path, brushFor(rgb, alpha));
    m_path.clear();
    m_path.setFillRule(Qt::WindingFill);
}

}  // namespace zk::render
