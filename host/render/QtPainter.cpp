#include "render/QtPainter.h"
#include <QPen>

namespace zk::render {

namespace {

QColor color(Adesk::UInt32 rgb, double alpha = 1.0) {
    QColor c((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

}  // namespace

QtPainter::QtPainter(QPainter& painter) : m_painter(painter) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_path.setFillRule(Qt::WindingFill);
}

QtPainter::~QtPainter() { m_painter.restore(); }

void QtPainter::stroke(Adesk::UInt32 rgb, double width, bool plainEnds) {
    QPen pen(color(rgb), width, Qt::SolidLine, plainEnds ? Qt::FlatCap : Qt::RoundCap,
             plainEnds ? Qt::BevelJoin : Qt::RoundJoin);
    m_painter.strokePath(m_path, pen);
    m_path.clear();
    m_path.setFillRule(Qt::WindingFill);
}

void QtPainter::fill(Adesk::UInt32 rgb, double alpha) {
    m_painter.fillPath(m_path, color(rgb, alpha));
    m_path.clear();
    m_path.setFillRule(Qt::WindingFill);
}

}  // namespace zk::render
