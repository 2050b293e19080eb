// The module's control bars shown in the window: a dock widget for each bar the frame shows,
// with the bar's buttons. A click is typed at the command prompt as `@bar ID click`, so it runs
// the button's command as the command-line host does. A bar that is hidden or destroyed (the
// module unloaded) loses its dock.
#pragma once
#include <QObject>
#include <functional>
#include <string>
#include <vector>

class CAdUiDockControlBar;
class QDockWidget;
class QMainWindow;

namespace zk::gui {

class BarDocks : public QObject {
    Q_OBJECT
public:
    // type: how a line is typed at the command prompt.
    BarDocks(QMainWindow& window, std::function<void(std::wstring)> type);

    // Shows the bars the frame shows now, and only those.
    void refresh();
    const std::vector<QDockWidget*>& docks() const { return m_docks; }

private:
    void clear();

    QMainWindow& m_window;
    std::function<void(std::wstring)> m_type;
    std::vector<CAdUiDockControlBar*> m_bars;  // what the docks show
    std::vector<QDockWidget*> m_docks;
};

}  // namespace zk::gui
