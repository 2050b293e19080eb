// What a world draw painted, kept to be painted again: the paths and the strokes and fills
// that end them, in order. The desktop view keeps what each entity drew this way and paints it
// again instead of running the entities' world draw and text layout, on several threads (a
// recording reads nothing of the drawing or the font library).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "render/PagePainter.h"
#include "render/ViewTransform.h"

namespace zk::render {

class RecordedPage : public PagePainter {
public:
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override;
    void closePath() override;
    void stroke(Adesk::UInt32 rgb, double width, bool plainEnds) override;
    void fill(Adesk::UInt32 rgb, double alpha = 1.0) override;

    // Forgets what was recorded (keeping the memory for the next recording).
    void clear();
    // The strokes and fills recorded (a path not yet stroked or filled is not counted).
    size_t paintCount() const { return m_paints.size(); }
    // The path points recorded, a measure of the work of painting.
    size_t pointCount() const { return m_coords.size() / 2; }
    // Paints the strokes and fills [first, last) through the painter, in their order.
    void replay(PagePainter& painter, size_t first, size_t last) const;
    void replay(PagePainter& painter) const { replay(painter, 0, paintCount()); }
    // What ends the path of stroke or fill i.
    struct PaintEnd {
        bool isFill;
        Adesk::UInt32 rgb;
        double widthOrAlpha;  // the stroke's width, or the fill's alpha
    };
    PaintEnd paintEnd(size_t i) const { return {m_paints[i].isFill, m_paints[i].rgb, m_paints[i].widthOrAlpha}; }
    // The part of the page the strokes and fills [first, last) may touch: their points, grown
    // by half the stroke's width and a pixel for the edges; empty (left > right) for none.
    PageRect bounds(size_t first, size_t last) const;
    // Adds the path of stroke or fill i to the painter's path, without ending it.
    void replayPath(PagePainter& painter, size_t i) const;

private:
    enum class Step : std::uint8_t { Move, Line, Curve, Close };
    struct Paint {
        size_t stepsEnd, coordsEnd;  // where its path ends in m_steps and m_coords
        Adesk::UInt32 rgb;
        double widthOrAlpha;
        bool isFill, plainEnds;
    };
    void endPath(Adesk::UInt32 rgb, double widthOrAlpha, bool isFill, bool plainEnds);

    std::vector<Step> m_steps;
    std::vector<double> m_coords;
    std::vector<Paint> m_paints;
};

}  // namespace zk::render
