// A modal dialog of the window kit shown as a real QDialog: one widget per control, laid out
// from the kit's pixel rectangles and kept in step with the kit's state. What the user does
// goes to the kit as the dialog lines a script would use (`@ID = TEXT`, `@ID click`, `@ok`,
// ...), so a dialog behaves the same in a script and under the mouse.
#pragma once
#include <QDialog>
#include <map>
#include <string>
#include "win/mfc/WinMessages.h"

class CDialog;
namespace zk::win {
class DialogLineSource;
}

namespace zk::gui {

class KitDialog : public QDialog {
    Q_OBJECT
public:
    KitDialog(CDialog& dialog, zk::win::DialogLineSource& out, QWidget* parent);

    // Shows the kit's state again (text, checks, entries, rectangles, visibility); deferred, so
    // that a change in the middle of the kit's work is shown once it is done.
    void scheduleSync();
    void sync();
    // The control is gone from the kit.
    void forget(HWND wnd);
    // A control the dialog made after it was shown (in OnInitDialog or later) gets its widget.
    void adopt(HWND wnd);
    bool shows(HWND wnd) const;
    // A point of the kit's screen where it is on Qt's, by the dialog's client area.
    QPoint toGlobal(QPoint kit) const;
    // The kit's dialog shown.
    CDialog& kitDialog() const { return m_dialog; }
    // The dialog ended or its window went away.
    bool ended() const;

    // Carries out a dialog line as the user's action; signals finished when the dialog ends.
    void act(const std::wstring& line);

signals:
    void finished();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* makeControl(HWND wnd);
    void syncControl(HWND wnd, QWidget* widget);
    void syncFrame();
    // The smallest client size the kit lets the user drag the dialog to.
    QSize minimumClientSize() const;

    CDialog& m_dialog;
    zk::win::DialogLineSource& m_out;
    std::map<HWND, QWidget*> m_controls;
    bool m_syncing = false;
    bool m_syncPending = false;
};

}  // namespace zk::gui
