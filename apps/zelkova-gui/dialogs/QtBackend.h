// The window kit's desktop back end: modal dialogs shown as real Qt dialogs (KitDialog), message
// boxes as QMessageBox, the kit's timers run by their periods. While a script drives the
// window, the dialog is shown and the script's dialog lines drive it, as in the headless host.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>
#include <utility>
#include <vector>
#include "win/mfc/HeadlessBackend.h"

class QWidget;

namespace zk::gui {

class KitDialog;

class QtBackend : public QObject, public zk::win::WindowBackend {
    Q_OBJECT
public:
    // lines: the dialog lines of a script and where the dialogs' messages go; scripted: whether
    // a script drives the window now; inputEnded: whether the window's input ended (it closes),
    // which cancels the dialog; parent: the window the dialogs are centred on.
    QtBackend(zk::win::DialogLineSource& lines, std::function<bool()> scripted, std::function<bool()> inputEnded,
              QWidget* parent);

    void runModalLoop(CDialog& dialog) override;
    int messageBox(std::wstring_view text, std::wstring_view caption, UINT type) override;
    void windowChanged(HWND wnd) override;
    void windowDestroyed(HWND wnd) override;

    // The dialogs shown now, the innermost last.
    const std::vector<KitDialog*>& dialogs() const { return m_dialogs; }

signals:
    // A dialog is shown and waits for the user.
    void dialogShown(KitDialog* dialog);

private:
    void fireDueTimers();

    zk::win::DialogLineSource& m_lines;
    zk::win::HeadlessBackend m_headless;
    std::function<bool()> m_scripted;
    std::function<bool()> m_inputEnded;
    QWidget* m_parent;
    std::vector<KitDialog*> m_dialogs;
    // The time each running timer last fired (or started, as the loop first saw it).
    std::map<std::pair<HWND, UINT_PTR>, qint64> m_lastFired;
    QElapsedTimer m_clock;
};

}  // namespace zk::gui
