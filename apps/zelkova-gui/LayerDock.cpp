/*
 * Fills a tree with the current drawing's layers and writes a ticked or cleared box back to the
 * layer record. Qt reports item changes made by code just like the user's, so m_filling marks the
 * code's own changes and toggled ignores them. Each row carries its layer's id, by which toggled
 * finds the record again.
 */
#include "LayerDock.h"
#include <QHeaderView>
#include <QTreeWidget>
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/UndoManager.h"
#include "ed/Editor.h"

namespace zk::gui {

namespace {

// The order must match the header labels, as these values are the tree's column numbers.
enum Column { kName, kOn, kLocked };

}  // namespace

LayerDock::LayerDock(std::function<bool()> mayChange, QWidget* parent)
    : QDockWidget(tr("Layers"), parent), m_mayChange(std::move(mayChange)) {
    setObjectName("layers");
    m_list = new QTreeWidget(this);
    m_list->setObjectName("layerList");
    m_list->setHeaderLabels({tr("Layer"), tr("On"), tr("Locked")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
    setWidget(m_list);
    connect(m_list, &QTreeWidget::itemChanged, this, &LayerDock::toggled);
}

void LayerDock::refresh() {
    m_filling = true;
    m_list->clear();
    AcDbDatabase* db = zk::ed::Editor::instance().database();
    AcDbLayerTable* table = nullptr;
    if (db != nullptr && db->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
        for (const AcDbObjectId& id : table->recordIds()) {
            AcDbLayerTableRecord* rec = nullptr;
            if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) continue;
            auto* item = new QTreeWidgetItem(m_list, {QString::fromStdWString(rec->name())});
            // The id is kept as a plain integer under the name column, and toggled reads it back
            // from there whichever box changed.
            item->setData(kName, Qt::UserRole, QVariant::fromValue(id.asOldId()));
            item->setCheckState(kOn, rec->isOff() ? Qt::Unchecked : Qt::Checked);
            item->setCheckState(kLocked, rec->isLocked() ? Qt::Checked : Qt::Unchecked);
            rec->close();
        }
        table->close();
    }
    m_filling = false;
}

void LayerDock::toggled(QTreeWidgetItem* item, int column) {
    if (m_filling || (column != kOn && column != kLocked)) return;
    AcDbDatabase* db = zk::ed::Editor::instance().database();
    AcDbObjectId id;
    id.setFromOldId(item->data(kName, Qt::UserRole).value<Adesk::IntPtr>());
    AcDbLayerTableRecord* rec = nullptr;
    // The item already holds the new state when the signal comes, so a refused change has to be
    // turned back.
    const bool checked = item->checkState(column) == Qt::Checked;
    if (db == nullptr || !m_mayChange()) {
        // Back as it was (the list is not filled again: the item is being changed).
        m_filling = true;
        item->setCheckState(column, checked ? Qt::Unchecked : Qt::Checked);
        m_filling = false;
        return;
    }
    // The group is closed on the path where the record cannot be opened too, so it never stays
    // open.
    db->undoManager().beginGroup(L"LAYER");
    if (acdbOpenObject(rec, id, AcDb::kForWrite) == Acad::eOk) {
        // The box says On while the record stores off, hence the negation: clearing it calls
        // setIsOff(true). Locked is passed on as it is.
        if (column == kOn) rec->setIsOff(!checked);
        else rec->setIsLocked(checked);
        rec->close();
    }
    db->undoManager().endGroup();
    emit layersChanged();
}

}  // namespace zk::gui
