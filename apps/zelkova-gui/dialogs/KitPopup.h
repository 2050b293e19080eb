// A pop-up window of the window kit (a top-level WS_POPUP window that is no dialog, such as the
// font list's preview) as a frameless Qt window that never takes the focus. The kit paints it:
// WM_ERASEBKGND and WM_PAINT on a device context that paints on the widget.
#pragma once
#include <QWidget>
#include <functional>
#include "win/mfc/WinMessages.h"

namespace zk::win {
struct DeviceContext;
}

namespace zk::gui {

// Whether the kit's window is such a pop-up.
bool isKitPopup(HWND wnd);

class KitPopup : public QWidget {
public:
    // toGlobal: a point of the kit's screen on Qt's; painting: tells the back end which context
    // the window paints on (null when the painting ends).
    KitPopup(HWND wnd, std::function<QPoint(QPoint)> toGlobal,
             std::function<void(HWND, zk::win::DeviceContext*)> painting);

    // Shows the kit's state again: place, size, visibility, and a repaint.
    void sync();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    HWND m_wnd;
    std::function<QPoint(QPoint)> m_toGlobal;
    std::function<void(HWND, zk::win::DeviceContext*)> m_painting;
};

}  // namespace zk::gui
