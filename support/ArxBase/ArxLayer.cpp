/*
 * Finds a layer by name, creating it if absent, and can make it current in the working database.
 */
#include "ArxBase/ArxLayer.h"
#include "ArxBase/OpenedObject.h"
#include "db/AcDbSymbolTables.h"

ZK_SUPPORT_CLASS_DEFINE(ArxLayer)

using zk::support::Opened;

AcDbObjectId ArxLayer::Arx_getOrMakeLayer(const CString& name) {
    AcDbDatabase* db = zk::support::workingDatabase();
    if (db == nullptr || name.IsEmpty()) return AcDbObjectId::kNull;
    AcDbObjectId id;
    {
        Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
        if (!table) return AcDbObjectId::kNull;
        // An existing layer is answered from the read pass, so the table is opened for write only
        // when a layer has to be added.
        if (table->getAt(name, id) == Acad::eOk) return id;
    }
    Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForWrite);
    if (!table) return AcDbObjectId::kNull;
    auto* rec = new AcDbLayerTableRecord;
    if (rec->setName(name) != Acad::eOk || table->add(id, rec) != Acad::eOk) {
        delete rec;
        return AcDbObjectId::kNull;
    }
    rec->close();
    return id;
}

// Returns the layer that was current before, not the one set, even when the new layer could not be
// made; a caller can use it to switch back.
AcDbObjectId ArxLayer::Arx_setLayer(const CString& name) {
    AcDbDatabase* db = zk::support::workingDatabase();
    if (db == nullptr) return AcDbObjectId::kNull;
    const AcDbObjectId previous = db->clayer();
    const AcDbObjectId layer = Arx_getOrMakeLayer(name);
    if (!layer.isNull()) db->setClayer(layer);
    return previous;
}
