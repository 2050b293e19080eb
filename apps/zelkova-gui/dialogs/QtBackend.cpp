/*
 * Runs the kit's modal dialogs, timers, message boxes and pop-ups on Qt's event loop, handing
 * dialogs and messages to the headless back end while a script is in charge. Dialogs nest: each
 * runModalLoop() call keeps its own on m_dialogs, whose last entry is the parent of message boxes
 * and the origin for pop-up positions. The kit reports window changes through windowChanged() and
 * windowDestroyed(), and asks paintContext() where to draw or measure.
 */
#include "QtBackend.h"
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include "KitDialog.h"
#include "KitPopup.h"
#include "PainterContext.h"
#include "win/mfc/CDialog.h"
#include "win/mfc/Window.h"

namespace zk::gui {

namespace {

// How often the modal loop looks for timers that are due (milliseconds).
constexpr int kTimerTick = 10;

}  // namespace

QtBackend::QtBackend(zk::win::DialogLineSource& lines, std::function<bool()> scripted,
                     std::function<bool()> inputEnded, QWidget* parent)
    : m_lines(lines), m_headless(lines), m_scripted(std::move(scripted)), m_inputEnded(std::move(inputEnded)),
      m_parent(parent) {}

// Defined here because the header only declares KitPopup and PainterContext, and unique_ptr needs
// the full types to delete them.
QtBackend::~QtBackend() = default;

void QtBackend::runModalLoop(CDialog& dialog) {
    KitDialog shown(dialog, m_lines, m_parent);
    // Listed before it is shown, so that window changes reach it from the start. It is a local
    // object, so it must leave the list before this method returns.
    m_dialogs.push_back(&shown);
    shown.setModal(true);
    shown.show();
    shown.activateWindow();  // its keys (Enter, Esc) are its own, not the main window's
    if (m_scripted()) {
        // The script's lines drive the dialog the user sees.
        m_headless.runModalLoop(dialog);
    } else {
        QEventLoop loop;
        connect(&shown, &KitDialog::finished, &loop, &QEventLoop::quit);
        QTimer timers;
        connect(&timers, &QTimer::timeout, &shown, [this, &dialog, &shown, &loop] {
            if (m_inputEnded()) {
                // The window goes away: the dialog is cancelled, also one that refuses Esc.
                shown.act(L"@cancel");
                // EndDialog() is the fallback for a dialog still open after the cancel line.
                if (!shown.ended()) dialog.EndDialog(IDCANCEL);
            }
            fireDueTimers();
            zk::win::dispatchPostedMessages();
            // A timer or posted message may have ended the dialog in this very tick.
            if (shown.ended()) loop.quit();
        });
        timers.start(kTimerTick);
        emit dialogShown(&shown);
        // A slot of dialogShown may already have ended the dialog, and a quit() sent before exec()
        // has no effect.
        if (!shown.ended()) loop.exec();
    }
    m_dialogs.erase(std::find(m_dialogs.begin(), m_dialogs.end(), &shown));
}

// Fires each timer whose period has passed since it last fired or was first seen. A 500 ms timer
// first seen at 1000 and checked at 1510 fires once and is next due at 2010; missed periods are
// not made up. The map is rebuilt on each pass, which forgets timers that no longer run.
void QtBackend::fireDueTimers() {
    if (!m_clock.isValid()) m_clock.start();
    const qint64 now = m_clock.elapsed();
    std::map<std::pair<HWND, UINT_PTR>, qint64> running;
    for (const zk::win::TimerEntry& t : zk::win::runningTimers()) {
        const auto key = std::make_pair(t.wnd, t.id);
        const auto it = m_lastFired.find(key);
        qint64 since = it == m_lastFired.end() ? now : it->second;
        // The handler of an earlier timer in this pass may have destroyed the window.
        if (now - since >= static_cast<qint64>(t.elapse) && zk::win::isWindow(t.wnd)) {
            zk::win::sendMessage(t.wnd, WM_TIMER, t.id);
            since = now;
        }
        running[key] = since;
    }
    m_lastFired = std::move(running);
}

int QtBackend::messageBox(std::wstring_view text, std::wstring_view caption, UINT type) {
    if (m_scripted()) return m_headless.messageBox(text, caption, type);
    using B = QMessageBox::StandardButton;
    QMessageBox box(QMessageBox::Information, QString::fromStdWString(std::wstring(caption)),
                    QString::fromStdWString(std::wstring(text)), QMessageBox::NoButton,
                    m_dialogs.empty() ? m_parent : static_cast<QWidget*>(m_dialogs.back()));
    // The low four bits choose the buttons and the rest hold icons and other flags: MB_YESNO with
    // MB_ICONQUESTION is 0x24, which leaves 4. Button sets not listed get a single OK.
    switch (type & 0xF) {
    case MB_OKCANCEL: box.setStandardButtons(B::Ok | B::Cancel); break;
    case MB_YESNO: box.setStandardButtons(B::Yes | B::No); break;
    case MB_YESNOCANCEL: box.setStandardButtons(B::Yes | B::No | B::Cancel); break;
    case MB_RETRYCANCEL: box.setStandardButtons(B::Retry | B::Cancel); break;
    default: box.setStandardButtons(B::Ok); break;
    }
    switch (box.exec()) {
    case B::Cancel: return IDCANCEL;
    case B::Yes: return IDYES;
    case B::No: return IDNO;
    case B::Retry: return IDRETRY;
    default: return IDOK;
    }
}

void QtBackend::windowChanged(HWND wnd) {
    if (wnd == nullptr)
        for (const auto& [popup, shown] : m_popups) shown->sync();
    else if (isKitPopup(wnd))
        syncPopup(wnd);
    for (KitDialog* d : m_dialogs) {
        // Adopting comes first, so that a control that has just got its widget is counted by
        // shows() and synced as well.
        d->adopt(wnd);
        if (d->shows(wnd)) d->scheduleSync();
    }
}

void QtBackend::windowDestroyed(HWND wnd) {
    for (KitDialog* d : m_dialogs) d->forget(wnd);
    m_popups.erase(wnd);
}

// The widget is made on the first change and reused until windowDestroyed() erases it. Its
// painting callback sets window and context together, for paintContext() to compare and return.
void QtBackend::syncPopup(HWND wnd) {
    std::unique_ptr<KitPopup>& popup = m_popups[wnd];
    if (!popup)
        popup = std::make_unique<KitPopup>(
            wnd, [this](QPoint kit) { return toGlobal(kit); },
            [this](HWND painted, zk::win::DeviceContext* dc) {
                m_paintingWnd = dc ? painted : nullptr;
                m_paintingDc = dc;
            });
    popup->sync();
}

QPoint QtBackend::toGlobal(QPoint kit) const {
    if (!m_dialogs.empty()) return m_dialogs.back()->toGlobal(kit);
    return m_parent ? m_parent->mapToGlobal(kit) : kit;
}

zk::win::DeviceContext* QtBackend::paintContext(HWND wnd) {
    // Outside painting m_paintingWnd is null, so a null wnd must not match it.
    if (wnd != nullptr && wnd == m_paintingWnd) return m_paintingDc;
    if (!isKitPopup(wnd) || m_scripted()) return nullptr;
    if (!m_measure) m_measure = std::make_unique<PainterContext>(m_measurePainter, QFont());
    // One measuring context serves all pop-ups, so state left by the previous caller is cleared.
    // The result is borrowed and valid only until the next such call; its painter works on a 1 by
    // 1 image that is never shown.
    m_measure->state = zk::win::DrawState{};
    m_measure->saved.clear();
    m_measure->state.font = reinterpret_cast<HFONT>(zk::win::sendMessage(wnd, WM_GETFONT));
    m_measure->clip = wnd->clientRect();
    return m_measure.get();
}

}  // namespace zk::gui
