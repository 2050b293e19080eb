/*
 * The constructor records which layers are locked and unlocks them; the destructor locks exactly
 * those again, so layers that were unlocked before stay unlocked.
 */
#include "module/extract/UnlockedLayers.h"
#include "ArxBase/OpenedObject.h"
#include "db/AcDbSymbolTables.h"

using zk::support::Opened;

namespace {
void setLocked(AcDbObjectId layerId, bool locked) {
    Opened<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
    if (layer) layer->setIsLocked(locked);
}
}  // namespace

UnlockedLayers::UnlockedLayers(AcDbDatabase* db) {
    if (db == nullptr) return;
    std::vector<AcDbObjectId> records;
    {
        Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
        if (!table) return;
        records = table->recordIds();
    }
    // Locked layers are gathered first and changed afterwards, when no layer is open for reading
    // any more.
    for (const AcDbObjectId& id : records) {
        Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
        if (layer && layer->isLocked()) m_locked.push_back(id);
    }
    for (const AcDbObjectId& id : m_locked) setLocked(id, false);
}

UnlockedLayers::~UnlockedLayers() {
    for (const AcDbObjectId& id : m_locked) setLocked(id, true);
}
