// What the database keeps for each object, read without opening it: for walks over many
// objects (drawing, writing, picking, counting) that must not pay an open for each.
#pragma once
#include <cstdint>
#include "db/AcDbObjectId.h"
#include "db/DbStub.h"

namespace zk::db {

// The object an id names, erased or not; null for a null id or an object gone for good.
inline AcDbObject* slotObject(AcDbObjectId id) {
    const Stub* s = id.stub();
    return s ? s->obj : nullptr;
}

// The object an id names; null for a null id and for an erased object or one gone for good.
inline AcDbObject* liveObject(AcDbObjectId id) {
    const Stub* s = id.stub();
    return s && !s->erased ? s->obj : nullptr;
}

// The handle of the object an id names; 0 where liveObject gives null.
inline std::uint64_t liveHandle(AcDbObjectId id) {
    const Stub* s = id.stub();
    return s == nullptr || s->obj == nullptr || s->erased ? 0 : s->handle;
}

template <class T>
T* liveObject(AcDbObjectId id) {
    return T::cast(liveObject(id));
}

// An entity's position in its block's entity list: its drawing order.
inline std::uint32_t drawOrder(AcDbObjectId id) { return id.stub()->order; }

// The box of the entity that the spatial index holds (or is about to).
inline const Box2& indexedBox(AcDbObjectId id) { return id.stub()->box; }

}  // namespace zk::db
