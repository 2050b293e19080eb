// What lets several threads find the extents of, or draw, different entities of one drawing at
// once (the spatial index build, the view's world draw).
#pragma once
#include <cstddef>

class AcDbDatabase;
class AcDbEntity;
class AcRxClass;

namespace zk::db {

// Entities of the host's plain classes (lines, arcs, circles, points, lightweight polylines,
// texts, hatches; not classes derived from them) read only themselves, their layer and style records
// and the font library. Others may fill caches they share with other entities (block
// references, proxies) and are measured and drawn on one thread, unless their class is
// allowed below and says the entity is ready.
bool drawsOnAnyThread(const AcDbEntity* entity);

// Says whether an entity of an allowed class reads, while it is measured or drawn, nothing but
// itself, its records and the font library (for example: it has found its text style).
using ReadyOnAnyThread = bool (*)(const AcDbEntity* entity);

// Lets entities of exactly this class (not of classes derived from it) be measured and drawn on
// any thread while ready says so. Called while no such work runs: a module allows its classes
// when it loads and withdraws them before it unloads.
void allowOnAnyThread(const AcRxClass* cls, ReadyOnAnyThread ready);
void withdrawFromAnyThread(const AcRxClass* cls);

// Fills what the drawing's records find lazily on first use (the fonts text styles keep in
// extended data), before threads share them: the text styles from the given position of their
// table on. Returns the count of styles the table holds, from which a later call goes on.
std::size_t prepareForThreads(const AcDbDatabase& db, std::size_t fromStyle = 0);

}  // namespace zk::db
