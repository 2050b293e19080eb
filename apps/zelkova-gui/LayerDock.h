// The layer list: each layer of the current drawing with boxes to turn it on or off and to lock
// or unlock it. A change is one undo step, made at the command prompt only (a command that
// waits may rely on its layers as they are).
#pragma once
#include <QDockWidget>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace zk::gui {

class LayerDock : public QDockWidget {
    Q_OBJECT
public:
    // mayChange: whether the layers may be changed now.
    LayerDock(std::function<bool()> mayChange, QWidget* parent = nullptr);

    // Lists the current drawing's layers again.
    void refresh();
    QTreeWidget* list() const { return m_list; }

signals:
    // A layer was turned on or off, locked or unlocked.
    void layersChanged();

private:
    void toggled(QTreeWidgetItem* item, int column);

    std::function<bool()> m_mayChange;
    QTreeWidget* m_list;
    bool m_filling = false;
};

}  // namespace zk::gui
