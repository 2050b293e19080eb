// The page painter on a QPainter, for the desktop host's drawing view: raster pages only
// (arcs come as chords, texts as glyph outlines), the painter's device being the page.
#pragma once
#include <QBrush>
#include <QPainter>
#include <QPen>
#include <vector>
#include <QPainterPath>
#include "render/PagePainter.h"
#include "render/PageWorldDraw.h"

namespace zk::render {

class QtPainter final : public PagePainter {
public:
    // The painter must be active; its state is left as it was when this is destroyed.
    explicit QtPainter(QPainter& painter);
    ~QtPainter() override;
    QtPainter(const QtPainter&) = delete;
    QtPainter& operator=(const QtPainter&) = delete;

    void moveTo(double x, double y) override { m_path.moveTo(x, y); }
    void lineTo(double x, double y) override { m_path.lineTo(x, y); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override {
        m_path.cubicTo(x1, y1, x2, y2, x3, y3);
    }
    void closePath() override { m_path.closeSubpath(); }
    void stroke(Adesk::UInt32 rgb, double width, bool plainEnds) override;
    void fill(Adesk::UInt32 rgb, double alpha) override;

private:
    // Pens and brushes made lately, reused: making one from a colour allocates, and a drawing
    // strokes and fills in a handful of colours.
    struct KeptPen {
        Adesk::UInt32 rgb;
        double width;
        bool plainEnds;
        QPen pen;
    };
    struct KeptBrush {
        Adesk::UInt32 rgb;
        double alpha;
        QBrush brush;
    };
    static constexpr size_t kKept = 16;
    const QPen& penFor(Adesk::UInt32 rgb, double width, bool plainEnds);
    const QBrush& brushFor(Adesk::UInt32 rgb, double alpha);

    QPainter& m_painter;
    QPainterPath m_path;
    std::vector<KeptPen> m_pens;
    std::vector<KeptBrush> m_brushes;
    size_t m_nextPen = 0, m_nextBrush = 0;
};

namespace detail {
struct QtPainterHolder {
    explicit QtPainterHolder(QPainter& p) : painter(p) {}
    QtPainter painter;
};
}  // namespace detail

// The world draw on a QPainter, in pixels (see PageWorldDraw).
class QtWorldDraw : private detail::QtPainterHolder, public PageWorldDraw {
public:
    QtWorldDraw(QPainter& painter, const ViewTransform& view, AcDbDatabase* db = nullptr)
        : QtPainterHolder(painter), PageWorldDraw(QtPainterHolder::painter, view, PageUnits::pixels(), db) {}
};

}  // namespace zk::render
