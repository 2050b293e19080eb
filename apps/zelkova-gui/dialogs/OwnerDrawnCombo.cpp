/*
 * Keeps a kit combo box and a Qt one in step while the kit draws the entries. List entries reach
 * drawKitItem() through KitItemDelegate, the closed box through paintEvent(); both fall back to
 * Qt's drawing when drawnByKit() says no. showPopup() records the selection and drops the kit's
 * list, highlight() moves the kit's selection, and hidePopup() undoes that move later if the kit's
 * list is still open by then.
 */
#include "OwnerDrawnCombo.h"
#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include "PainterContext.h"
#include "ui/AcUiColorComboBox.h"
#include "ui/AcUiLineWeightComboBox.h"
#include "win/mfc/CComboBox.h"
#include "win/mfc/CDC.h"
#include "win/mfc/Window.h"

namespace zk::gui {

namespace {

// The height of an entry when the kit gives none.
constexpr int kDefaultItemHeight = 14;

int itemHeight(HWND combo) { return combo->itemHeight > 0 ? combo->itemHeight : kDefaultItemHeight; }

}  // namespace

// Three pixels above and below the entry, but at least 20: an entry height of 18 gives 24, an
// unset height of 0 gives 20.
int closedHeight(HWND combo) { return std::max(combo->itemHeight + 6, 20); }

bool ownerDrawn(HWND combo) { return (combo->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

bool drawnByKit(HWND combo) {
    // The host's colour and line weight boxes carry the owner-drawn style but draw nothing
    // themselves: Qt draws their texts (and the colours' swatches).
    return zk::win::isWindow(combo) && ownerDrawn(combo) && controlOf<CAcUiColorComboBox>(combo) == nullptr &&
           controlOf<CAcUiLineWeightComboBox>(combo) == nullptr;
}

// The entry is drawn by the parent's WM_DRAWITEM handling, so both windows must still exist. An
// index outside the list, such as -1 for no selection, draws nothing. The painter is borrowed: its
// clip, pen and font are restored at the end.
void drawKitItem(HWND combo, int index, const QRect& rect, UINT state, QPainter& painter, const QFont& font) {
    if (!zk::win::isWindow(combo) || !zk::win::isWindow(combo->parent)) return;
    if (index < 0 || index >= static_cast<int>(combo->items.size())) return;
    painter.save();
    painter.setClipRect(rect);
    PainterContext dc(painter, font);
    dc.state.font = reinterpret_cast<HFONT>(zk::win::sendMessage(combo, WM_GETFONT));
    dc.state.background = GetSysColor(COLOR_WINDOW);
    dc.state.textColor = GetSysColor(COLOR_WINDOWTEXT);
    // QRect::right() is the last pixel inside, while a CRect's right edge lies just outside: left
    // 10 and width 50 give right() 59, hence 60 here.
    dc.clip = CRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = combo->id;
    item.itemID = static_cast<UINT>(index);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = combo;
    item.hDC = &dc;
    item.rcItem = dc.clip;
    item.itemData = combo->items[static_cast<size_t>(index)].data;
    zk::win::sendMessage(combo->parent, WM_DRAWITEM, combo->id, reinterpret_cast<LPARAM>(&item));
    painter.restore();
}

void KitItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!drawnByKit(m_combo)) return QStyledItemDelegate::paint(painter, option, index);
    const UINT state = (option.state & QStyle::State_Selected) ? ODS_SELECTED : 0;
    drawKitItem(m_combo, index.row(), option.rect, state, *painter, option.font);
}

QSize KitItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!drawnByKit(m_combo)) return QStyledItemDelegate::sizeHint(option, index);
    return QSize(option.rect.width(), zk::win::isWindow(m_combo) ? itemHeight(m_combo) : kDefaultItemHeight);
}

OwnerDrawnCombo::OwnerDrawnCombo(HWND combo, QWidget* parent) : QComboBox(parent), m_combo(combo) {
    // A list that drops below the box and scrolls, as the kit's does (not a menu over the box).
    setStyleSheet("QComboBox { combobox-popup: 0; }");
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new KitItemDelegate(combo, this));
    connect(this, &QComboBox::highlighted, this, &OwnerDrawnCombo::highlight);
}

void OwnerDrawnCombo::showPopup() {
    auto* kit = zk::win::isWindow(m_combo) ? controlOf<CComboBox>(m_combo) : nullptr;
    if (kit == nullptr) return QComboBox::showPopup();
    // Must be read before the list opens, because highlight() changes the kit's selection from
    // then on and hidePopup() needs the old one.
    m_selectionBefore = kit->GetCurSel();
    // The list as the kit has it: as many entries as its open height holds, the box's width.
    setMaxVisibleItems(std::max(1, (m_combo->droppedHeight - closedHeight(m_combo) - 2) / itemHeight(m_combo)));
    // The kit drops down before Qt's list appears, since highlight() ignores entries while the
    // kit's list is closed. The row count above comes from the kit's open height: 120 with entries
    // of 16 gives (120 - 22 - 2) / 16 = 6 rows.
    kit->ShowDropDown(TRUE);
    QComboBox::showPopup();
    // If the view has no pop-up window of its own, its window is the dialog, which must not be
    // resized.
    if (QWidget* list = view()->window(); list != window()) list->resize(width(), list->height());
}

// Passes the entry under the mouse or keys on to the kit. An entry already selected is skipped, so
// the parent gets no repeated notification.
void OwnerDrawnCombo::highlight(int index) {
    auto* kit = zk::win::isWindow(m_combo) ? controlOf<CComboBox>(m_combo) : nullptr;
    if (kit == nullptr || !kit->GetDroppedState() || index == kit->GetCurSel()) return;
    // The scroll position and selection are set before the parent is told, so its handler finds
    // both up to date. indexAt() gives row -1 where there is no entry, which becomes 0.
    kit->SetTopIndex(std::max(0, view()->indexAt(QPoint(1, 1)).row()));
    kit->SetCurSel(index);
    zk::win::notifyParent(m_combo, CBN_SELCHANGE);
}

void OwnerDrawnCombo::hidePopup() {
    QComboBox::hidePopup();
    // A choice (activated, after this) closes the kit's list through its dialog line.
    QTimer::singleShot(0, this, [this] {
        auto* kit = zk::win::isWindow(m_combo) ? controlOf<CComboBox>(m_combo) : nullptr;
        if (kit == nullptr || !kit->GetDroppedState()) return;
        if (kit->GetCurSel() != m_selectionBefore) {
            kit->SetCurSel(m_selectionBefore);
            zk::win::notifyParent(m_combo, CBN_SELCHANGE);
        }
        // The notification above may have run code that destroyed the combo box, so the window is
        // checked again.
        if (zk::win::isWindow(m_combo)) kit->ShowDropDown(FALSE);
        zk::win::dispatchPostedMessages();
    });
}

void OwnerDrawnCombo::paintEvent(QPaintEvent* e) {
    if (!drawnByKit(m_combo)) return QComboBox::paintEvent(e);
    // The box's frame and arrow as Qt draws them, the selected entry as the kit does.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int height = std::min(itemHeight(m_combo), field.height());
    // The entry is centred in the edit field and never taller than it: a field 20 high with an
    // entry of 14 starts 3 pixels down.
    const QRect entry(field.left(), field.top() + (field.height() - height) / 2, field.width(), height);
    // ODS_COMBOBOXEDIT tells the control that it draws the closed box and not a list row; with the
    // focus, the entry looks selected.
    const UINT state = ODS_COMBOBOXEDIT | (hasFocus() ? ODS_SELECTED | ODS_FOCUS : 0);
    drawKitItem(m_combo, m_combo->curSel, entry, state, painter, font());
}

}  // namespace zk::gui
