/*
 * Records paths with their strokes and fills and plays them back in order into another painter.
 * Steps and coordinates go into two flat arrays, and a stroke or fill ends the current path by
 * noting how long both are, so a path begins where the paint before it ended. Steps with no stroke
 * or fill after them are neither replayed nor measured.
 */
#include "render/RecordedPage.h"
#include <algorithm>
#include <cmath>

namespace zk::render {

// Paints hold positions in the other two arrays, so all three are emptied together.
void RecordedPage::clear() {
    m_steps.clear();
    m_coords.clear();
    m_paints.clear();
}

void RecordedPage::moveTo(double x, double y) {
    m_steps.push_back(Step::Move);
    m_coords.insert(m_coords.end(), {x, y});
}

void RecordedPage::lineTo(double x, double y) {
    m_steps.push_back(Step::Line);
    m_coords.insert(m_coords.end(), {x, y});
}

void RecordedPage::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    m_steps.push_back(Step::Curve);
    m_coords.insert(m_coords.end(), {x1, y1, x2, y2, x3, y3});
}

void RecordedPage::closePath() { m_steps.push_back(Step::Close); }

void RecordedPage::stroke(Adesk::UInt32 rgb, double width, bool plainEnds) { endPath(rgb, width, false, plainEnds); }

void RecordedPage::fill(Adesk::UInt32 rgb, double alpha) { endPath(rgb, alpha, true, false); }

// A move, a line and a stroke, then a move, a curve and a fill, give stepsEnd 2 and 4 and
// coordsEnd 4 and 12.
void RecordedPage::endPath(Adesk::UInt32 rgb, double widthOrAlpha, bool isFill, bool plainEnds) {
    m_paints.push_back(Paint{m_steps.size(), m_coords.size(), rgb, widthOrAlpha, isFill, plainEnds});
}

void RecordedPage::replayPath(PagePainter& painter, size_t i) const {
    size_t step = i == 0 ? 0 : m_paints[i - 1].stepsEnd;
    const double* c = m_coords.data() + (i == 0 ? 0 : m_paints[i - 1].coordsEnd);
    // The pointer must advance by just what each step stored, or all later points shift.
    for (; step < m_paints[i].stepsEnd; ++step) {
        switch (m_steps[step]) {
        case Step::Move: painter.moveTo(c[0], c[1]); c += 2; break;
        case Step::Line: painter.lineTo(c[0], c[1]); c += 2; break;
        case Step::Curve: painter.curveTo(c[0], c[1], c[2], c[3], c[4], c[5]); c += 6; break;
        case Step::Close: painter.closePath(); break;
        }
    }
}

void RecordedPage::replay(PagePainter& painter, size_t first, size_t last) const {
    last = std::min(last, m_paints.size());
    for (size_t i = first; i < last; ++i) {
        replayPath(painter, i);
        const Paint& p = m_paints[i];
        if (p.isFill) painter.fill(p.rgb, p.widthOrAlpha);
        else painter.stroke(p.rgb, p.widthOrAlpha, p.plainEnds);
    }
}

// An empty range gives the inverted infinite rectangle. Curve control points count too, so the box
// encloses the curve but may be larger.
PageRect RecordedPage::bounds(size_t first, size_t last) const {
    PageRect r{INFINITY, INFINITY, -INFINITY, -INFINITY};
    last = std::min(last, m_paints.size());
    for (size_t i = first; i < last; ++i) {
        const size_t from = i == 0 ? 0 : m_paints[i - 1].coordsEnd;
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (size_t c = from; c + 1 < m_paints[i].coordsEnd; c += 2) {
            minX = std::min(minX, m_coords[c]), maxX = std::max(maxX, m_coords[c]);
            minY = std::min(minY, m_coords[c + 1]), maxY = std::max(maxY, m_coords[c + 1]);
        }
        // A stroke of width 3 grows by 2.5; a fill's value is its alpha, so it adds only the 1. A
        // path without points stays infinite and leaves the result unchanged.
        const double grow = 1 + (m_paints[i].isFill ? 0 : m_paints[i].widthOrAlpha / 2);
        r.left = std::min(r.left, minX - grow), r.right = std::max(r.right, maxX + grow);
        r.top = std::min(r.top, minY - grow), r.bottom = std::max(r.bottom, maxY + grow);
    }
    return r;
}

}  // namespace zk::render
