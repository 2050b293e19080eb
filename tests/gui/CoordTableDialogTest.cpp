// The coordinate table dialog in the desktop host, with real events: its grid's column border
// dragged, the dialog dragged larger and smaller by its size grip (the controls follow their
// anchors, the smallest size holds), and the owner-drawn font list painted by the kit.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QTableWidget>
#include "CommandDock.h"
#include "GuiSession.h"
#include "KitDialog.h"
#include "QtBackend.h"
#include "kits/GridCtrl.h"
#include "win/mfc/CDialog.h"
#include "win/mfc/Window.h"

namespace {

constexpr int kGrid = 237;
constexpr int kLocate = 239;
constexpr int kFontList = 249;

using zk::test::type;

class CoordTableDialog : public zk::test::GuiSession {
protected:
    // Lists every annotation of the example drawing in the coordinate table dialog, runs the
    // check on the dialog the user sees, and cancels it.
    void withDialog(const std::function<void(zk::gui::KitDialog&)>& check) {
        zk::gui::MainWindow& window = openExample("annotations.dxf");
        QLineEdit* line = window.dock().line();
        bool sawDialog = false;
        QObject::connect(&window.dialogs(), &zk::gui::QtBackend::dialogShown, &window, [&](zk::gui::KitDialog* d) {
            QTimer::singleShot(0, d, [&, d] {
                sawDialog = true;
                check(*d);
                QTest::keyClick(d, Qt::Key_Escape);
            });
        });
        const std::vector<std::function<void()>> steps = {
            [&] { type(line, "DRAWCOORDTABLE"); },
            [&] { type(line, "ALL"); },
            [&] { type(line, ""); },
            [&] { window.input().end(); },
        };
        EXPECT_EQ(runSteps(steps), steps.size());
        EXPECT_TRUE(sawDialog) << window.dock().transcript().toStdString();
    }
};

HWND kitControl(zk::gui::KitDialog& d, int id) { return zk::win::childById(d.kitDialog().m_hWnd, id); }

// The mouse moved over the widget with no button held. (QTest moves the cursor on the screen,
// where the offscreen platform finds the main window first.)
void hover(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A left drag with the mouse from a point of the widget by the offset, in steps; the widget may
// move meanwhile (a size grip does), the mouse goes on along the screen.
void drag(QWidget* widget, QPoint from, QPoint by) {
    const QPoint start = widget->mapToGlobal(from);
    QTest::mouseMove(widget, from);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(widget, widget->mapFromGlobal(start + by * step / 4));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->mapFromGlobal(start + by));
    QCoreApplication::processEvents();
}

TEST_F(CoordTableDialog, BorderDragsInTheTableSizeTheKitsColumnsAndRows) {
    int columnBefore = 0, columnAfter = 0, columnShown = 0, nextColumn = 0;
    int rowBefore = 0, rowAfter = 0, nextRow = 0;
    bool columnCursor = false, rowCursor = false;
    std::wstring printed;
    withDialog([&](zk::gui::KitDialog& d) {
        auto* table = d.findChild<QTableWidget*>(QString("control%1").arg(kGrid));
        ASSERT_NE(table, nullptr);
        const CGridCtrl* grid = controlOf<CGridCtrl>(kitControl(d, kGrid));
        ASSERT_NE(grid, nullptr);
        QWidget* cells = table->viewport();
        // Column 1's right border, in the header row, 40 pixels to the right.
        columnBefore = grid->GetColumnWidth(1);
        nextColumn = grid->GetColumnWidth(2);
        const int right = table->columnViewportPosition(1) + table->columnWidth(1) - 1;
        const int y = table->rowHeight(0) / 2;
        hover(cells, QPoint(right - 20, y));  // the mouse comes from the cell
        hover(cells, QPoint(right, y));
        columnCursor = cells->cursor().shape() == Qt::SplitHCursor;
        drag(cells, QPoint(right, y), QPoint(40, 3));
        columnAfter = grid->GetColumnWidth(1);
        nextColumn -= grid->GetColumnWidth(2);
        columnShown = table->columnWidth(1);
        // Row 1's lower border, in the number column, 10 pixels down.
        rowBefore = grid->GetRowHeight(1);
        nextRow = grid->GetRowHeight(2);
        const int bottom = table->rowViewportPosition(1) + table->rowHeight(1);
        hover(cells, QPoint(20, bottom));
        rowCursor = cells->cursor().shape() == Qt::SplitVCursor;
        drag(cells, QPoint(20, bottom), QPoint(2, 10));
        rowAfter = grid->GetRowHeight(1);
        nextRow -= grid->GetRowHeight(2);
    });
    EXPECT_TRUE(columnCursor);
    EXPECT_EQ(columnBefore, 120);
    EXPECT_EQ(columnAfter, 160);
    EXPECT_EQ(columnShown, 160);
    EXPECT_EQ(nextColumn, 0);  // the next column keeps its width
    EXPECT_TRUE(rowCursor);
    EXPECT_EQ(rowBefore, 18);
    EXPECT_EQ(rowAfter, 28);
    EXPECT_EQ(nextRow, 0);
}

TEST_F(CoordTableDialog, TheSizeGripResizesByTheAnchorsAndTheSmallestSizeHolds) {
    QSize start, larger, smallest;
    QRect grid0, grid1, grid2, locate0, locate1, locate2;
    CRect kitGrid1;
    withDialog([&](zk::gui::KitDialog& d) {
        auto* grip = d.findChild<QSizeGrip*>();
        auto* table = d.findChild<QTableWidget*>(QString("control%1").arg(kGrid));
        auto* locate = d.findChild<QPushButton*>(QString("control%1").arg(kLocate));
        ASSERT_TRUE(grip && table && locate);
        ASSERT_TRUE(grip->isVisible());
        start = d.size();
        grid0 = table->geometry();
        locate0 = locate->geometry();
        const QPoint at(grip->width() / 2, grip->height() / 2);
        drag(grip, at, QPoint(60, 50));
        larger = d.size();
        grid1 = table->geometry();
        locate1 = locate->geometry();
        kitGrid1 = kitControl(d, kGrid)->rect;
        drag(grip, at, QPoint(-400, -400));
        smallest = d.size();
        grid2 = table->geometry();
        locate2 = locate->geometry();
    });
    ASSERT_FALSE(start.isEmpty());
    EXPECT_EQ(larger, start + QSize(60, 50));
    // The grid: top-left and bottom-left anchors, so it grows downwards and keeps its width.
    EXPECT_EQ(grid1.topLeft(), grid0.topLeft());
    EXPECT_EQ(grid1.size(), grid0.size() + QSize(0, 50));
    EXPECT_EQ(kitGrid1.Height(), grid1.height());
    // A button anchored bottom-left moves down with the lower border.
    EXPECT_EQ(locate1.topLeft(), locate0.topLeft() + QPoint(0, 50));
    EXPECT_EQ(locate1.size(), locate0.size());
    // Not smaller than the dialog was at start-up; everything back in place.
    EXPECT_EQ(smallest, start);
    EXPECT_EQ(grid2, grid0);
    EXPECT_EQ(locate2, locate0);
}

// The kit's pop-up shown beside the font list, if any.
QWidget* previewShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "popup" && w->isVisible()) return w;
    return nullptr;
}

// Whether a pixel of the row (its rectangle in the image) has exactly the colour.
bool rowHas(const QImage& image, const QRect& row, QColor color, int fromX = 0, int toX = -1) {
    if (toX < 0) toX = row.right();
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left() + fromX; x <= std::min(row.left() + toX, image.width() - 1); ++x)
            if (image.pixelColor(x, y) == color) return true;
    return false;
}

TEST_F(CoordTableDialog, TheFontListShowsItsEntriesAsTheKitDrawsThem) {
    const QColor highlight(0, 120, 215), iconGrey(128, 128, 128), black(0, 0, 0);  // the kit's colours
    QImage list, again, closed, previewPicture;
    int previewLeft = 0, previewWidth = 0, expectedWidth = -1;
    bool previewAfter = true, movedInKit = false, escapedBack = false;
    QRect highlighted, firstRow;
    int entries = 0, entriesAfter = 0;
    DWORD_PTR firstData = 0;
    withDialog([&](zk::gui::KitDialog& d) {
        auto* fonts = d.findChild<QComboBox*>(QString("control%1").arg(kFontList));
        ASSERT_NE(fonts, nullptr);
        HWND kit = kitControl(d, kFontList);
        entries = static_cast<int>(kit->items.size());
        ASSERT_GT(entries, 8);
        // Open the list on its third entry; the TrueType mark of bitmap 215 stands beside the
        // names of TrueType fonts.
        QTest::mouseClick(fonts, Qt::LeftButton);
        QAbstractItemView* view = fonts->view();
        ASSERT_TRUE(view->isVisible());
        view->setCurrentIndex(view->model()->index(2, 0));
        QCoreApplication::processEvents();
        // The preview beside the open list: the entry's name in its own face, from the kit's timer.
        QTest::qWaitFor([] { return previewShown() != nullptr; }, 3000);
        if (QWidget* preview = previewShown()) {
            previewPicture = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
            previewLeft = preview->geometry().left() - fonts->mapToGlobal(QPoint(fonts->width(), 0)).x();
            previewWidth = preview->width();
            // scripts/screenshot-font-list.sh takes the README's picture of the open list here.
            if (const QString picture = qEnvironmentVariable("ZK_GUI_PICTURE"); !picture.isEmpty()) {
                QTest::qWaitForWindowExposed(preview);
                QTest::qWait(200);  // the X server draws it
                const QRect window = d.parentWidget() ? d.parentWidget()->frameGeometry() : d.frameGeometry();
                QGuiApplication::primaryScreen()->grabWindow(0, window.x(), window.y(), window.width(), window.height()).save(picture);
            }
        }
        // Its size: the name measured in its own face, 18 pixels high, and a margin of 8.
        const QString name = QString::fromStdWString(kit->items[2].text);
        QFont face(name);
        face.setPixelSize(18);
        expectedWidth = QFontMetrics(face).horizontalAdvance(name) + 8;
        list = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        highlighted = view->visualRect(view->model()->index(2, 0));
        int iconEntry = -1;
        for (int r = 0; r < entries && iconEntry < 0; ++r) {
            const QRect row = view->visualRect(view->model()->index(r, 0));
            if (row.bottom() < list.height() && rowHas(list, row, iconGrey, 0, 14)) iconEntry = r;
        }
        ASSERT_GE(iconEntry, 0);
        // Choose that entry with the keys: it heads the recent section, ruled off from the full list.
        QTest::keyClick(view, iconEntry > 2 ? Qt::Key_Down : Qt::Key_Up);
        view->setCurrentIndex(view->model()->index(iconEntry, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QCoreApplication::processEvents();
        previewAfter = previewShown() != nullptr;
        entriesAfter = static_cast<int>(kit->items.size());
        firstData = kit->items.empty() ? 0 : kit->items[0].data;
        closed = fonts->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::mouseClick(fonts, Qt::LeftButton);
        QCoreApplication::processEvents();
        again = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        firstRow = view->visualRect(view->model()->index(0, 0));
        // Esc on another entry: the kit's list closes with the font it had (which, selected as the
        // list closes, moves to the top of the recent section).
        const int chosen = kit->curSel;
        const std::wstring font = kit->items[chosen].text;
        view->setCurrentIndex(view->model()->index(chosen + 2, 0));
        movedInKit = kit->curSel == chosen + 2;
        QTest::keyClick(view, Qt::Key_Escape);
        QCoreApplication::processEvents();
        escapedBack = kit->curSel >= 0 && kit->items[kit->curSel].text == font && !kit->droppedDown && !view->isVisible();
    });
    ASSERT_FALSE(previewPicture.isNull());
    EXPECT_EQ(previewWidth, expectedWidth);
    EXPECT_EQ(previewLeft, 5);
    EXPECT_TRUE(rowHas(previewPicture, previewPicture.rect(), QColor(255, 255, 225)));  // the tooltip colour
    EXPECT_TRUE(rowHas(previewPicture, previewPicture.rect().adjusted(1, 1, -1, -1), black));  // the text
    EXPECT_FALSE(previewAfter);  // closing the list hides it
    // The highlighted entry in the kit's highlight colour, not Qt's.
    EXPECT_TRUE(rowHas(list, highlighted, highlight));
    EXPECT_EQ(entriesAfter, entries + 1);
    EXPECT_EQ(firstData, 1u);
    // The rule under the recent section: a black line across the entry, a character height (12
    // pixels) below its top; the second line of the double rule falls on the next entry, which
    // covers it. No other entry has one.
    ASSERT_FALSE(firstRow.isEmpty());
    const auto ruled = [&](const QRect& row) {
        const int y = row.top() + 12;
        return y < again.height() && again.pixelColor(row.left() + 1, y) == black && again.pixelColor(row.right() - 2, y) == black;
    };
    EXPECT_TRUE(ruled(firstRow));
    EXPECT_FALSE(ruled(firstRow.translated(0, firstRow.height())));
    EXPECT_TRUE(movedInKit);
    EXPECT_TRUE(escapedBack);
    // The closed box shows the chosen entry as the kit draws it, with its mark.
    EXPECT_TRUE(rowHas(closed, closed.rect(), iconGrey));
}

}  // namespace
