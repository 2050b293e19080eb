// Border drags on a kit grid's table: the mouse over a column's right border or a row's lower
// border shows the resize cursor, a left drag sizes the column or row as it goes, and on release
// the new size goes to the kit as the dialog line a script would send (`@ID colwidth COL PX`,
// `@ID rowheight ROW PX`), which the grid takes as its own border drag.
#pragma once
#include <QObject>
#include <QPoint>
#include <functional>
#include <string>

class QTableWidget;
class QWidget;

namespace zk::gui {

class GridBorderDrag : public QObject {
public:
    // line: the dialog control's line prefix ("@ID"); act: carries out a dialog line.
    GridBorderDrag(QTableWidget* table, std::wstring line, std::function<void(const std::wstring&)> act);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Border {
        bool column = true;
        int index = -1;  // -1: none
    };
    Border borderAt(QPoint at) const;

    QTableWidget* m_table;
    QWidget* m_viewport;
    std::wstring m_line;
    std::function<void(const std::wstring&)> m_act;
    Border m_dragged;
    QPoint m_start;
    int m_startSize = 0;
};

}  // namespace zk::gui
