// The database's slot for one object: where ids point.
#pragma once
#include <cstdint>
#include "db/SpatialIndex.h"

class AcDbDatabase;
class AcDbObject;

namespace zk::db {

struct Stub {
    AcDbDatabase* db = nullptr;
    AcDbObject* obj = nullptr;   // null once the object is gone for good
    std::uint64_t handle = 0;
    bool erased = false;
    bool indexed = false;        // box is in the database's spatial index
    bool indexPending = false;   // box waits to go into it (at the index's next use)
    bool boxKnown = false;       // box found as the drawing was read, for the first index build
    std::uint32_t order = 0;     // position in its block's entity list (drawing order)
    Box2 box{};                  // the box last put in the index
};

}  // namespace zk::db
