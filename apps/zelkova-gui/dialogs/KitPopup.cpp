/*
 * Mirrors a kit window's rectangle and visible bit onto a Qt widget and lets the kit fill it.
 * sync() hides or places the widget and requests a repaint; Qt then calls paintEvent(), which
 * draws the border and sends the kit's paint messages. The context for them exists only during
 * that call and is announced through m_painting.
 */
#include "KitPopup.h"
#include <QPainter>
#include "PainterContext.h"
#include "win/mfc/Window.h"

namespace zk::gui {

bool isKitPopup(HWND wnd) {
    return zk::win::isWindow(wnd) && !wnd->isChild() && (wnd->style & WS_POPUP) != 0 &&
           !wnd->isClass(zk::win::kDialogClass);
}

KitPopup::KitPopup(HWND wnd, std::function<QPoint(QPoint)> toGlobal,
                   std::function<void(HWND, zk::win::DeviceContext*)> painting)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_wnd(wnd), m_toGlobal(std::move(toGlobal)),
      m_painting(std::move(painting)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName("popup");
    QFont f = font();
    f.setFamilies({"Noto Sans Mono CJK SC", f.family()});
    f.setPixelSize(12);
    setFont(f);
}

void KitPopup::sync() {
    if (!zk::win::isWindow(m_wnd)) return hide();
    const CRect& r = m_wnd->rect;
    if ((m_wnd->style & WS_VISIBLE) == 0 || r.Width() <= 0 || r.Height() <= 0) return hide();
    setGeometry(QRect(m_toGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())));
    show();
    update();
}

void KitPopup::paintEvent(QPaintEvent*) {
    if (!zk::win::isWindow(m_wnd)) return;
    QPainter painter(this);
    // The border the kit's frame has, then the client area as the kit paints it.
    const zk::win::FrameMetrics frame = zk::win::frameMetrics(m_wnd->style, m_wnd->exStyle);
    if (frame.border > 0) {
        painter.setPen(QPen(Qt::black, 1));
        // A one-pixel outline reaches one pixel past its rectangle, so a widget 100 wide passes 99
        // to keep its right edge inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.translate(frame.border, frame.border + frame.caption);
    PainterContext dc(painter, font());
    dc.clip = m_wnd->clientRect();
    // The painter's origin is already the client area's corner, so the clip must start at (0, 0)
    // too.
    dc.clip.OffsetRect(-dc.clip.left, -dc.clip.top);
    dc.state.font = reinterpret_cast<HFONT>(zk::win::sendMessage(m_wnd, WM_GETFONT));
    HWND wnd = m_wnd;
    // WM_PAINT carries no context, so the back end must know dc beforehand; it is a local, hence
    // the null call at the end.
    m_painting(wnd, &dc);
    zk::win::sendMessage(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<zk::win::DeviceContext*>(&dc)));
    if (zk::win::isWindow(wnd)) zk::win::sendMessage(wnd, WM_PAINT);
    m_painting(wnd, nullptr);
}

}  // namespace zk::gui
