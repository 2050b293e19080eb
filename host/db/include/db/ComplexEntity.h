// Entities made of sub-entities that follow them in DXF files and end with a SEQEND
// (polyline vertices, block attributes). The DXF reader and writer reach them through this.
#pragma once
#include <vector>
#include "db/AcDbObjectId.h"

namespace zk::db {

class ComplexEntity {
public:
    virtual ~ComplexEntity() = default;
    // True when sub-entities follow in the file (checked after the entity's own groups).
    virtual bool expectsSubentities() const = 0;
    virtual void appendSubentityId(AcDbObjectId id) = 0;
    virtual const std::vector<AcDbObjectId>& subentityIds() const = 0;
    virtual AcDbObjectId seqEndId() const = 0;
    virtual void setSeqEndId(AcDbObjectId id) = 0;
};

}  // namespace zk::db
