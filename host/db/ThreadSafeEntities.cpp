#include "db/ThreadSafeEntities.h"

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHatch.h"
#include "db/AcDbLine.h"
#include "db/AcDbPoint.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbSymbolTables.h"
#include "db/AcDbText.h"
#include "db/DbStub.h"

namespace zk::db {

bool drawsOnAnyThread(const AcDbEntity* entity) {
    if (entity == nullptr) return false;
    const AcRxClass* c = entity->isA();
    return c == AcDbLine::desc() || c == AcDbText::desc() || c == AcDbPolyline::desc() || c == AcDbCircle::desc() ||
           c == AcDbArc::desc() || c == AcDbPoint::desc() || c == AcDbHatch::desc();
}

void prepareForThreads(const AcDbDatabase& db) {
    const Stub* table = db.textStyleTableId().stub();
    const auto* styles = table ? AcDbTextStyleTable::cast(table->obj) : nullptr;
    if (styles == nullptr) return;
    for (const AcDbObjectId& id : styles->recordIds())
        if (const auto* rec = id.stub() ? AcDbTextStyleTableRecord::cast(id.stub()->obj) : nullptr) rec->typefaceText();
}

}  // namespace zk::db
