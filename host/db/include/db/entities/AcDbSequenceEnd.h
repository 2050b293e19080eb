// SEQEND: the entity that closes the vertices of a polyline or the attributes of a block
// reference in DXF files; owned by that entity.
#pragma once
#include "db/AcDbEntity.h"

class AcDbSequenceEnd : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbSequenceEnd);
};
