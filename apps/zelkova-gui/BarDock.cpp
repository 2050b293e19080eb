/*
 * Mirrors the frame's control bars as Qt dock widgets and sends button clicks back as typed
 * command lines. Each refresh compares the bars shown now with those shown last time: an unchanged
 * list only updates which buttons are enabled, while a different one rebuilds all the docks.
 * m_bars and m_docks run in parallel, the dock at an index showing the bar at that index, so they
 * are always cleared and filled together.
 */
#include "BarDock.h"
#include <QDockWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include "ui/AcUiDockControlBar.h"
#include "ui/AcadFrame.h"
#include "win/mfc/Window.h"

namespace zk::gui {

namespace {

Qt::DockWidgetArea areaOf(DWORD edge) {
    switch (edge) {
    case CBRS_ALIGN_LEFT: return Qt::LeftDockWidgetArea;
    case CBRS_ALIGN_TOP: return Qt::TopDockWidgetArea;
    case CBRS_ALIGN_BOTTOM: return Qt::BottomDockWidgetArea;
    // Also taken for a value that names no single edge, such as zero.
    default: return Qt::RightDockWidgetArea;
    }
}

Qt::DockWidgetAreas areasOf(DWORD enabled) {
    Qt::DockWidgetAreas areas;
    if (enabled & CBRS_ALIGN_LEFT) areas |= Qt::LeftDockWidgetArea;
    if (enabled & CBRS_ALIGN_TOP) areas |= Qt::TopDockWidgetArea;
    if (enabled & CBRS_ALIGN_RIGHT) areas |= Qt::RightDockWidgetArea;
    if (enabled & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomDockWidgetArea;
    return areas;
}

}  // namespace

BarDocks::BarDocks(QMainWindow& window, std::function<void(std::wstring)> type)
    : QObject(&window), m_window(window), m_type(std::move(type)) {}

void BarDocks::clear() {
    for (QDockWidget* dock : m_docks) {
        m_window.removeDockWidget(dock);
        // Deletion waits for the event loop, so a button whose click led to this refresh is not
        // destroyed while its signal is still being delivered.
        dock->deleteLater();
    }
    m_docks.clear();
    m_bars.clear();
}

void BarDocks::refresh() {
    CWnd* frame = acedGetAcadFrame();
    const std::vector<CAdUiDockControlBar*> bars = frame ? CAdUiDockControlBar::shownBars(frame) : decltype(bars){};
    // The comparison covers the bar pointers and their order, not their contents. A changed
    // caption or an added button in the same bars does not cause a rebuild.
    if (bars == m_bars) {
        // The same bars: their buttons' state may have changed.
        for (size_t k = 0; k < bars.size(); ++k)
            for (const auto& child : bars[k]->m_hWnd->children)
                if (auto* b = m_docks[k]->findChild<QPushButton*>(QString("button%1").arg(child->id)))
                    b->setEnabled(zk::win::isShown(child.get()) && zk::win::isEnabledAll(child.get()));
        return;
    }
    clear();
    for (CAdUiDockControlBar* bar : bars) {
        auto* dock = new QDockWidget(QString::fromStdWString(bar->m_hWnd->text), &m_window);
        dock->setObjectName(QString("bar%1").arg(m_docks.size()));
        auto* body = new QWidget(dock);
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(2, 2, 2, 2);
        column->setSpacing(1);
        for (const auto& child : bar->m_hWnd->children) {
            if (!child->isClass(zk::win::kButtonClass)) continue;
            // Copied so that the click handler does not depend on the child window still existing.
            // A button with id 101 types "@bar 101 click".
            const UINT id = child->id;
            auto* button = new QPushButton(QString::fromStdWString(child->text), body);
            button->setObjectName(QString("button%1").arg(id));
            button->setEnabled(zk::win::isShown(child.get()) && zk::win::isEnabledAll(child.get()));
            connect(button, &QPushButton::clicked, this, [this, id] { m_type(L"@bar " + std::to_wstring(id) + L" click"); });
            column->addWidget(button);
        }
        column->addStretch();
        dock->setWidget(body);
        // A zero mask leaves Qt's default, which allows all areas.
        if (bar->dockingEnabled() != 0) dock->setAllowedAreas(areasOf(bar->dockingEnabled()));
        m_window.addDockWidget(areaOf(bar->dockedAt()), dock);
        // Comes after the dock has been given an area, so a floating bar has a docked place to
        // return to.
        dock->setFloating(bar->IsFloating());
        m_docks.push_back(dock);
    }
    m_bars = bars;
}

}  // namespace zk::gui
