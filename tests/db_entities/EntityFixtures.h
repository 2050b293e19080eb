// Entities of every kind this folder tests, with their fields set away from the defaults, and
// the DXF groups of an entity with its sub-entities, for comparing copies.
#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <vector>
#include "db/AcDbAttribute.h"
#include "db/AcDbEntity.h"
#include "db_core/MemoryDxfFiler.h"

struct EntityKind {
    const char* name;
    std::function<std::unique_ptr<AcDbEntity>()> make;
};
const std::vector<EntityKind>& everyEntityKind();
inline void PrintTo(const EntityKind& k, std::ostream* os) { *os << k.name; }

// An attribute with every field set.
AcDbAttribute* newAttribute(const ACHAR* tag, const ACHAR* value, const AcGePoint3d& at);

// Appends the entity to model space and closes it.
AcDbObjectId addToModelSpace(AcDbDatabase& db, AcDbEntity* entity);

// The groups of the entity, then those of each of its vertices or attributes.
std::vector<Group> deepGroups(const AcDbEntity* entity);

// Equal codes, and equal texts or numbers equal to 12 significant digits (angles pass
// through degrees).
void expectSameGroups(const std::vector<Group>& actual, const std::vector<Group>& expected);
