// An owner-drawn combo box of the window kit as a QComboBox: each entry of its list, and the
// selected one in its closed box, is drawn by the kit's control (WM_DRAWITEM sent to the dialog,
// which hands it back to the control) on a device context that paints on the widget.
#pragma once
#include <QComboBox>
#include <QStyledItemDelegate>
#include "win/mfc/WinMessages.h"

namespace zk::gui {

// The height of the kit's combo box closed: its edit field's; the template's height is its open list.
int closedHeight(HWND combo);

// Whether the kit's combo box has the owner-drawn style.
bool ownerDrawn(HWND combo);

// Whether its entries are drawn by the kit's control; otherwise Qt draws them from their texts.
bool drawnByKit(HWND combo);

// Draws the entry with the kit: the rectangle, ODS_ state bits, the painter and its face.
void drawKitItem(HWND combo, int index, const QRect& rect, UINT state, QPainter& painter, const QFont& font);

class KitItemDelegate : public QStyledItemDelegate {
public:
    KitItemDelegate(HWND combo, QObject* parent) : QStyledItemDelegate(parent), m_combo(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The kit's entry height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    HWND m_combo;
};

// While its list is open, the kit's box is dropped down too and its selection follows the
// highlighted entry (CBN_DROPDOWN, CBN_SELCHANGE), so that what the control does meanwhile (the
// font list's preview) happens. A chosen entry goes to the kit as the dialog line `@ID select #N`;
// a list closed without a choice gets its selection back and closes in the kit (CBN_CLOSEUP).
class OwnerDrawnCombo : public QComboBox {
public:
    OwnerDrawnCombo(HWND combo, QWidget* parent);

    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void highlight(int index);

    HWND m_combo;
    int m_selectionBefore = -1;
};

}  // namespace zk::gui
