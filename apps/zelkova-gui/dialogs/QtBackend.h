// The window kit's desktop back end: modal dialogs shown as real Qt dialogs (KitDialog), message
// boxes as QMessageBox, the kit's timers run by their periods. While a script drives the
// window, the dialog is shown and the script's dialog lines drive it, as in the headless host.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include "win/mfc/HeadlessBackend.h"

class QWidget;

namespace zk::gui {

class KitDialog;
class KitPopup;
class PainterContext;

class QtBackend : public QObject, public zk::win::WindowBackend {
    Q_OBJECT
public:
    // lines: the dialog lines of a script and where the dialogs' messages go; scripted: whether
    // a script drives the window now; inputEnded: whether the window's input ended (it closes),
    // which cancels the dialog; parent: the window the dialogs are centred on.
    QtBackend(zk::win::DialogLineSource& lines, std::function<bool()> scripted, std::function<bool()> inputEnded,
              QWidget* parent);
    ~QtBackend() override;

    void runModalLoop(CDialog& dialog) override;
    int messageBox(std::wstring_view text, std::wstring_view caption, UINT type) override;
    void windowChanged(HWND wnd) override;
    void windowDestroyed(HWND wnd) override;
    // While a pop-up paints: its context; a pop-up measuring its text outside its painting gets
    // a context with Qt's metrics (not while a script drives the window, which keeps the kit's).
    zk::win::DeviceContext* paintContext(HWND wnd) override;

    // The dialogs shown now, the innermost last.
    const std::vector<KitDialog*>& dialogs() const { return m_dialogs; }

signals:
    // A dialog is shown and waits for the user.
    void dialogShown(KitDialog* dialog);

private:
    void fireDueTimers();
    void syncPopup(HWND wnd);
    // A point of the kit's screen on Qt's: by the innermost dialog shown, else by the parent.
    QPoint toGlobal(QPoint kit) const;

    zk::win::DialogLineSource& m_lines;
    zk::win::HeadlessBackend m_headless;
    std::function<bool()> m_scripted;
    std::function<bool()> m_inputEnded;
    QWidget* m_parent;
    std::vector<KitDialog*> m_dialogs;
    // The time each running timer last fired (or started, as the loop first saw it).
    std::map<std::pair<HWND, UINT_PTR>, qint64> m_lastFired;
    QElapsedTimer m_clock;
    std::map<HWND, std::unique_ptr<KitPopup>> m_popups;
    HWND m_paintingWnd = nullptr;
    zk::win::DeviceContext* m_paintingDc = nullptr;
    QImage m_measureImage{1, 1, QImage::Format_ARGB32};
    QPainter m_measurePainter{&m_measureImage};
    std::unique_ptr<PainterContext> m_measure;
};

}  // namespace zk::gui
