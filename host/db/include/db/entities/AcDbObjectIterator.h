// Iterator over the sub-entities of a complex entity (polyline vertices, block attributes),
// as vertexIterator() and attributeIterator() hand it out; the caller deletes it.
#pragma once
#include <utility>
#include <vector>
#include "db/AcDbEntity.h"

class AcDbObjectIterator : public AcRxObject {
public:
    // Each item is the id (null while the owner is not in a database) and the object.
    explicit AcDbObjectIterator(std::vector<std::pair<AcDbObjectId, AcDbEntity*>> items);

    void start(bool atEnd = false);
    bool done() const;
    void step(bool backwards = false, bool skipErasedObjects = true);
    AcDbObjectId objectId() const;
    // The object itself; open database-resident ones by objectId() before changing them.
    AcDbEntity* entity() const;
    void setPosition(AcDbObjectId id);
    void setPosition(AcDbEntity* entity);

private:
    bool erasedAt(long i) const;
    std::vector<std::pair<AcDbObjectId, AcDbEntity*>> m_items;
    long m_pos = 0;
};
