/*
 * Turns mouse events on a table's viewport into column and row sizing. The filter sees each event
 * before the viewport does: a left press on a border starts a drag, moves size the column or row
 * live, and the release reports the final size once as a dialog line. m_dragged carries the state
 * between the events; an index of -1 means that no drag is under way.
 */
#include "GridBorderDrag.h"
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>

namespace zk::gui {

namespace {

// How near a border the mouse takes it, in pixels either side.
constexpr int kGrab = 3;

}  // namespace

GridBorderDrag::GridBorderDrag(QTableWidget* table, std::wstring line, std::function<void(const std::wstring&)> act)
    : QObject(table), m_table(table), m_viewport(table->viewport()), m_line(std::move(line)), m_act(std::move(act)) {
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // on hovering.
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
}

// Column borders are tried first, so at a cell corner the column wins; among borders within reach
// the lowest index does. Positions are viewport coordinates and follow the scrolling.
GridBorderDrag::Border GridBorderDrag::borderAt(QPoint at) const {
    const int rows = m_table->rowCount(), cols = m_table->columnCount();
    if (rows == 0 || cols == 0) return {};
    // Borders run along the cells only, not into the empty space beside them.
    const int right = m_table->columnViewportPosition(cols - 1) + m_table->columnWidth(cols - 1);
    const int bottom = m_table->rowViewportPosition(rows - 1) + m_table->rowHeight(rows - 1);
    if (at.y() < bottom)
        for (int c = 0; c < cols; ++c)
            if (std::abs(at.x() - (m_table->columnViewportPosition(c) + m_table->columnWidth(c))) <= kGrab) return {true, c};
    if (at.x() < right)
        for (int r = 0; r < rows; ++r)
            if (std::abs(at.y() - (m_table->rowViewportPosition(r) + m_table->rowHeight(r))) <= kGrab) return {false, r};
    return {};
}

bool GridBorderDrag::eventFilter(QObject* watched, QEvent* e) {
    // Only the viewport's events, compared by address: it still sends some while the table goes.
    if (watched != m_viewport) return false;
    QWidget* viewport = m_viewport;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {  // a double click on a border is two presses, not an edit
        auto* m = static_cast<QMouseEvent*>(e);
        const Border b = borderAt(m->position().toPoint());
        if (m->button() != Qt::LeftButton || b.index < 0) return false;
        m_dragged = b;
        m_start = m->position().toPoint();
        m_startSize = b.column ? m_table->columnWidth(b.index) : m_table->rowHeight(b.index);
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint at = m->position().toPoint();
        if (m_dragged.index < 0) {
            const Border b = borderAt(at);
            if (b.index < 0)
                viewport->unsetCursor();
            else
                viewport->setCursor(b.column ? Qt::SplitHCursor : Qt::SplitVCursor);
            return false;
        }
        // Measured from the press, not from the last move, so no error adds up: a column 80 wide
        // pressed at x 82 becomes 110 at x 112, and stays 0 from x 2 leftwards.
        const int size = std::max(0, m_startSize + (m_dragged.column ? at.x() - m_start.x() : at.y() - m_start.y()));
        if (m_dragged.column)
            m_table->setColumnWidth(m_dragged.index, size);
        else
            m_table->setRowHeight(m_dragged.index, size);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_dragged.index < 0) return false;
        const Border b = m_dragged;
        // The drag is over before m_act runs, since the line may change the table. The size is
        // read back from the table, which has the last word on it.
        m_dragged = {};
        const int size = b.column ? m_table->columnWidth(b.index) : m_table->rowHeight(b.index);
        m_act(m_line + (b.column ? L" colwidth " : L" rowheight ") + std::to_wstring(b.index) + L" " +
              std::to_wstring(size));
        return true;
    }
    default: return false;
    }
}

}  // namespace zk::gui
