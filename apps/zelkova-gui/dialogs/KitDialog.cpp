/*
 * Mirrors a kit dialog in Qt widgets and sends the user's actions back to it as dialog lines. The
 * constructor makes one widget for each child window, and m_controls maps the windows to them. A
 * widget's signal becomes a line such as "@12 click" for act, which runs it on the kit dialog and
 * then has sync copy the kit's state over the widgets. The kit's windows hold the state, so a
 * widget's own change lasts only if the kit agrees. Blocked signals and m_syncing keep a sync from
 * being taken for user input.
 */
#include "KitDialog.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QTableWidget>
#include <QTimer>
#include "GridBorderDrag.h"
#include "OwnerDrawnCombo.h"
#include "kits/GridCtrl.h"
#include "kits/ShadeButton.h"
#include "ui/AcUiColorComboBox.h"
#include "win/mfc/CDialog.h"
#include "win/mfc/GridMessages.h"
#include "win/mfc/HeadlessBackend.h"
#include "win/mfc/Window.h"

namespace zk::gui {

namespace {

QString qs(const std::wstring& s) { return QString::fromStdWString(s); }
// A COLORREF has red in its lowest byte, so it cannot be handed to QColor as one number.
QColor qcolor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
std::wstring idOf(HWND wnd) { return std::to_wstring(wnd->id); }

// The colours of the colour list's first entries (the colour numbers 1 to 7).
QColor indexColor(DWORD_PTR index) {
    static const QColor kColors[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::white};
    // Colour 3 is kColors[2], green. Other indexes give an invalid QColor, which the caller tests
    // for to leave out the swatch.
    return index >= 1 && index <= 7 ? kColors[index - 1] : QColor();
}

QRect qrect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// The button kinds are values within the style's type bits, not separate flags, so they are
// compared whole after masking.
DWORD buttonType(HWND wnd) { return wnd->style & BS_TYPEMASK; }

}  // namespace

KitDialog::KitDialog(CDialog& dialog, zk::win::DialogLineSource& out, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_out(out) {
    setObjectName(QString("dialog%1").arg(dialog.m_hWnd->id));
    // The templates are laid out in the pixels of 宋体 9 pt: 12 pixels high, Latin characters
    // half as wide as Chinese ones, as in the monospaced Noto CJK face.
    QFont f = font();
    f.setFamilies({"Noto Sans Mono CJK SC", f.family()});
    f.setPixelSize(12);
    // Set before the controls are made, which take the dialog's font as its children.
    setFont(f);
    for (const auto& child : dialog.m_hWnd->children)
        if (QWidget* w = makeControl(child.get())) m_controls[child.get()] = w;
    // Needs the controls in place. It ends in syncFrame, so a dialog with WS_VISIBLE is already
    // shown when the constructor returns.
    sync();
}

// A kit point is counted from the same origin as the window's rect, so the frame's corner and the
// client area's offset come off first: with rect.left 100 and client.left 3, kit x 150 is x 47 in
// this widget.
QPoint KitDialog::toGlobal(QPoint kit) const {
    HWND wnd = m_dialog.m_hWnd;
    const CRect client = wnd->clientRect();
    return mapToGlobal(kit - QPoint(wnd->rect.left + client.left, wnd->rect.top + client.top));
}

// Any dialog line can end the dialog or destroy its window, so this is asked before the window is
// read and again after a line has run.
bool KitDialog::ended() const { return m_dialog.modalEnded() || !zk::win::isWindow(m_dialog.m_hWnd); }
bool KitDialog::shows(HWND wnd) const { return wnd == nullptr || wnd == m_dialog.m_hWnd || m_controls.count(wnd) != 0; }

// The window serves only as a key here and is not read. The widget disappears at once but is
// deleted from the event loop, because the line that removed the control may have come from that
// widget's own signal, which is still running.
void KitDialog::forget(HWND wnd) {
    const auto it = m_controls.find(wnd);
    if (it == m_controls.end()) return;
    it->second->hide();
    it->second->deleteLater();
    m_controls.erase(it);
}

// Takes in a control created after the constructor ran. Only direct children of this dialog count,
// and one already known is left alone, so a repeated call makes no second widget. The scheduled
// sync picks up what the kit sets on the control after this call.
void KitDialog::adopt(HWND wnd) {
    if (wnd == nullptr || wnd->parent != m_dialog.m_hWnd || !wnd->isChild() || m_controls.count(wnd) != 0) return;
    QWidget* widget = makeControl(wnd);
    m_controls[wnd] = widget;
    {
        const QSignalBlocker quiet(widget);
        syncControl(wnd, widget);
    }
    scheduleSync();
}

// The way of every user action into the kit. Posted messages are dispatched before the sync so
// that their effects show as well. Once the dialog has ended, its window may be gone: finished is
// emitted and nothing more is read.
void KitDialog::act(const std::wstring& line) {
    if (ended()) return;
    zk::win::runDialogLine(m_dialog, line, m_out);
    zk::win::dispatchPostedMessages();
    if (ended()) {
        emit finished();
        return;
    }
    sync();
}

// Several requests before the event loop turns give one sync. The flag is cleared before syncing,
// so a request made meanwhile queues another. With this as the timer's context, the call is
// dropped if the dialog is deleted first.
void KitDialog::scheduleSync() {
    if (m_syncPending) return;
    m_syncPending = true;
    QTimer::singleShot(0, this, [this] {
        m_syncPending = false;
        if (!ended()) sync();
    });
}

// Chooses the widget by window class and style and connects its signals to act. The handlers hold
// the "@ID" prefix by value, not the window, so they do not depend on its lifetime. Text, state
// and place are left to syncControl.
QWidget* KitDialog::makeControl(HWND wnd) {
    using zk::win::Window;
    const std::wstring line = L"@" + idOf(wnd);
    QWidget* widget = nullptr;
    if (wnd->isClass(zk::win::kButtonClass)) {
        const DWORD type = buttonType(wnd);
        if (type == BS_GROUPBOX) {
            widget = new QGroupBox(this);
        } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                   type == BS_AUTORADIOBUTTON || type == BS_AUTO3STATE) {
            // The kit keeps the radio buttons' groups; the widget only shows the check.
            QAbstractButton* box = nullptr;
            if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
                auto* radio = new QRadioButton(this);
                radio->setAutoExclusive(false);
                box = radio;
            } else {
                box = new QCheckBox(this);
            }
            box->setCheckable(true);
            // Qt has already flipped the mark when clicked arrives; the sync after the line sets
            // it to what the kit decided.
            connect(box, &QAbstractButton::clicked, this, [this, line] { act(line + L" click"); });
            widget = box;
        } else {
            auto* button = new QPushButton(this);
            button->setAutoDefault(false);  // Enter is the dialog's (@ok)
            connect(button, &QPushButton::clicked, this, [this, line] { act(line + L" click"); });
            widget = button;
        }
    } else if (wnd->isClass(zk::win::kEditClass)) {
        auto* edit = new QLineEdit(this);
        // textEdited comes from the user's editing only, not from setText, so a sync does not send
        // the text back.
        connect(edit, &QLineEdit::textEdited, this, [this, line](const QString& text) {
            act(line + L" = " + text.toStdWString());
        });
        widget = edit;
    } else if (wnd->isClass(zk::win::kComboBoxClass)) {
        auto* combo = ownerDrawn(wnd) ? new OwnerDrawnCombo(wnd, this) : new QComboBox(this);
        // The kind is a value in the two low bits, so it is compared after masking. Only this kind
        // gets a text field; NoInsert keeps Enter from adding the typed text to a list that
        // mirrors the kit's items.
        if ((wnd->style & 0x3u) == CBS_DROPDOWN) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, line](const QString& text) {
                act(line + L" = " + text.toStdWString());
            });
        }
        // activated reports the user's choice only, even when it is the current entry again.
        // Indexes count from 0: the third entry of control 7 sends "@7 select #2".
        connect(combo, &QComboBox::activated, this, [this, line](int index) {
            act(line + L" select #" + std::to_wstring(index));
        });
        widget = combo;
    } else if (wnd->isClass(zk::win::kGridClass)) {
        auto* table = new QTableWidget(this);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        // Rows and columns as small as the kit has them (the headers' minimum follows the font).
        table->horizontalHeader()->setMinimumSectionSize(0);
        table->verticalHeader()->setMinimumSectionSize(0);
        connect(table, &QTableWidget::cellClicked, this, [this, line](int r, int c) {
            act(line + L" focus " + std::to_wstring(r) + L" " + std::to_wstring(c));
        });
        connect(table, &QTableWidget::cellChanged, this, [this, line, table](int r, int c) {
            // Filling the cells in a sync changes them too; without this test each could go back
            // as an edit and start another sync. A user's edit becomes, for example, "@20 cell 2 3
            // = 4.5".
            if (m_syncing) return;
            act(line + L" cell " + std::to_wstring(r) + L" " + std::to_wstring(c) + L" = " +
                table->item(r, c)->text().toStdWString());
        });
        // The table owns the filter as its QObject parent, so no pointer is kept.
        new GridBorderDrag(table, line, [this](const std::wstring& l) { act(l); });
        widget = table;
    } else if (wnd->isClass(zk::win::kStaticClass)) {
        const DWORD type = wnd->style & 0x1Fu;
        if (type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT || type == SS_ETCHEDFRAME) {
            auto* line = new QFrame(this);
            line->setFrameShape(type == SS_ETCHEDHORZ ? QFrame::HLine : type == SS_ETCHEDVERT ? QFrame::VLine : QFrame::Box);
            line->setFrameShadow(QFrame::Sunken);
            widget = line;
        } else {
            widget = new QLabel(this);
        }
    } else if (wnd->isClass(zk::win::kScrollBarClass) && (wnd->style & SBS_SIZEGRIP) != 0) {
        // Dragging the grip drags the dialog's lower-right corner.
        widget = new QSizeGrip(this);
    } else {
        // A class the dialog kit draws itself: its place only.
        widget = new QWidget(this);
    }
    widget->setObjectName(QString("control%1").arg(wnd->id));
    // The controls inside a group's frame are its siblings, not its children. Below them, the box
    // neither covers them nor takes their clicks.
    if (auto* box = qobject_cast<QGroupBox*>(widget)) box->lower();
    return widget;
}

// Copies one window's state to its widget. The caller blocks the widget's signals first. The order
// of the casts matters: check boxes, radio buttons and push buttons are all QAbstractButtons, and
// being checkable tells the first two from the last.
void KitDialog::syncControl(HWND wnd, QWidget* widget) {
    widget->setGeometry(qrect(wnd->rect));
    widget->setVisible((wnd->style & WS_VISIBLE) != 0);
    widget->setEnabled((wnd->style & WS_DISABLED) == 0);
    const QString text = qs(wnd->text);
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(text);
    } else if (auto* check = qobject_cast<QAbstractButton*>(widget); check && check->isCheckable()) {
        check->setText(text);
        check->setChecked(wnd->check == BST_CHECKED);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(text);
        if (const auto* shaded = controlOf<CxShadeButton>(wnd)) {
            // A shaded button: a bump of its colour from light to dark.
            const QColor base = shaded->shade().color != 0 ? qcolor(shaded->shade().color) : QColor(212, 208, 200);
            button->setStyleSheet(QString("QPushButton { color: %1; border: 1px solid %2; border-radius: 3px;"
                                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4); }")
                                      .arg(qcolor(shaded->GetTextColor()).name(), base.darker(160).name(),
                                           base.lighter(140).name(), base.darker(115).name()));
        }
        // This gives only the look of a default button; Enter goes to the dialog as "@ok" in
        // keyPressEvent.
        button->setDefault(buttonType(wnd) == BS_DEFPUSHBUTTON);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Setting the text moves the cursor to the end, so equal text is left alone; otherwise
        // each key typed in the middle would throw the cursor there.
        if (edit->text() != text) edit->setText(text);
        edit->setReadOnly((wnd->style & ES_READONLY) != 0);
        edit->setEchoMode((wnd->style & ES_PASSWORD) != 0 ? QLineEdit::Password : QLineEdit::Normal);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        widget->setGeometry(wnd->rect.left, wnd->rect.top, wnd->rect.Width(), closedHeight(wnd));
        // The list is rebuilt only if the count or a text differs, as this runs after every
        // action.
        bool same = combo->count() == static_cast<int>(wnd->items.size());
        for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i) == qs(wnd->items[i].text);
        if (!same) {
            combo->clear();
            const bool colours = controlOf<CAcUiColorComboBox>(wnd) != nullptr;
            for (const zk::win::ListItem& item : wnd->items) {
                combo->addItem(qs(item.text));
                if (colours && indexColor(item.data).isValid()) {
                    QPixmap swatch(12, 12);
                    swatch.fill(indexColor(item.data));
                    combo->setItemIcon(combo->count() - 1, QIcon(swatch));
                }
            }
        }
        combo->setCurrentIndex(wnd->curSel);
        // Comes after setCurrentIndex, which puts the chosen entry's text into the field; typed
        // text that matches no entry would otherwise be lost.
        if (combo->isEditable() && combo->lineEdit()->text() != text) combo->lineEdit()->setText(text);
    } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        if (const auto* grid = controlOf<CGridCtrl>(wnd)) {
            table->setRowCount(grid->GetRowCount());
            table->setColumnCount(grid->GetColumnCount());
            for (int r = 0; r < grid->GetRowCount(); ++r) {
                table->setRowHeight(r, grid->GetRowHeight(r));
                for (int c = 0; c < grid->GetColumnCount(); ++c) {
                    if (r == 0) table->setColumnWidth(c, grid->GetColumnWidth(c));
                    QTableWidgetItem* item = table->item(r, c);
                    // Items are made once, belong to the table and are reused by later syncs.
                    if (item == nullptr) table->setItem(r, c, item = new QTableWidgetItem);
                    item->setText(qs(std::wstring(grid->GetItemText(r, c).GetString())));
                    const bool fixed = grid->IsFixed(r, c);
                    // Fixed cells, and all cells of a grid that is not editable, can still be
                    // selected but open no editor.
                    item->setFlags(fixed || !grid->IsEditable() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                    item->setBackground(qcolor(fixed ? grid->GetFixedBkColor() : grid->GetTextBkColor()));
                    item->setForeground(qcolor(fixed ? grid->GetFixedTextColor() : grid->GetTextColor()));
                }
            }
            const CCellID focus = grid->GetFocusCell();
            if (focus.IsValid()) table->setCurrentCell(focus.row, focus.col);
        }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        const DWORD type = wnd->style & 0x1Fu;
        label->setAlignment(type == SS_CENTER ? Qt::AlignHCenter | Qt::AlignTop
                            : type == SS_RIGHT ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
        // A text one line high in the template: its descenders still show.
        label->resize(label->width(), std::max(label->height(), label->fontMetrics().height()));
    }
}

void KitDialog::syncFrame() {
    HWND wnd = m_dialog.m_hWnd;
    setWindowTitle(qs(wnd->text));
    const CRect client = wnd->clientRect();
    if ((wnd->style & WS_THICKFRAME) != 0) {
        // An earlier setFixedSize would have pinned both limits, so both are set anew here before
        // the resize.
        setMinimumSize(minimumClientSize());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(client.Width(), client.Height());
    } else {
        setFixedSize(client.Width(), client.Height());
    }
    // Last, so that the window appears with its title and size already right.
    setVisible((wnd->style & WS_VISIBLE) != 0);
}

// Takes the frame off the smallest window size. With a limit of 160 by 100, a border of 4 and a
// caption of 20, the client area may shrink to 152 by 72; a frame larger than the limit gives 0.
QSize KitDialog::minimumClientSize() const {
    HWND wnd = m_dialog.m_hWnd;
    // As the kit asks when the user drags the border: the platform's smallest frame, or the dialog's.
    const MINMAXINFO mmi = zk::win::trackingLimits(wnd);
    const zk::win::FrameMetrics frame = zk::win::frameMetrics(wnd->style, wnd->exStyle);
    return QSize(std::max(0, static_cast<int>(mmi.ptMinTrackSize.x) - 2 * frame.border),
                 std::max(0, static_cast<int>(mmi.ptMinTrackSize.y) - 2 * frame.border - frame.caption));
}

void KitDialog::sync() {
    // Also tells resizeEvent that a size set below comes from the kit, not from the user.
    m_syncing = true;
    for (const auto& [wnd, widget] : m_controls) {
        const QSignalBlocker quiet(widget);
        syncControl(wnd, widget);
    }
    syncFrame();
    // The count test comes first because operator[] would add an empty entry for a window without
    // a widget. A widget that has the focus already is not given it again.
    if (HWND focus = zk::win::focusWindow(); m_controls.count(focus) && !m_controls[focus]->hasFocus())
        m_controls[focus]->setFocus();
    m_syncing = false;
}

bool KitDialog::event(QEvent* e) {
    // Enter and Esc are the dialog's, whatever window the main window's shortcuts see as active.
    if (e->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // firing a shortcut; keyPressEvent then gets it if the focused widget leaves it.
            e->accept();
            return true;
        }
    }
    return QDialog::event(e);
}

// Enter and Esc do not reach QDialog, which would click a default button or reject the dialog on
// its own while the kit's dialog went on.
void KitDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return act(L"@ok");
    if (e->key() == Qt::Key_Escape) return act(L"@cancel");
    QDialog::keyPressEvent(e);
}

void KitDialog::closeEvent(QCloseEvent* e) {
    if (ended()) return e->accept();
    // The kit decides whether the dialog closes, so the widget stays open until the line has ended
    // it.
    e->ignore();
    act(L"@close");
}

void KitDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (m_syncing || ended() || (m_dialog.m_hWnd->style & WS_THICKFRAME) == 0) return;
    const CRect client = m_dialog.m_hWnd->clientRect();
    // An equal size is the echo of one the kit set, and sending it would only repeat it.
    if (client.Width() == width() && client.Height() == height()) return;
    // The user dragged the border: the kit's frame around the new client size.
    const zk::win::FrameMetrics frame = zk::win::frameMetrics(m_dialog.m_hWnd->style, m_dialog.m_hWnd->exStyle);
    // The line wants the whole window, so the frame is added: a client area of 300 by 200 with a
    // border of 4 and a caption of 20 sends "@size 308 228".
    act(L"@size " + std::to_wstring(width() + 2 * frame.border) + L" " +
        std::to_wstring(height() + 2 * frame.border + frame.caption));
}

}  // namespace zk::gui
