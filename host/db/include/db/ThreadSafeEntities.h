// What lets several threads find the extents of, or draw, different entities of one drawing at
// once (the spatial index build, the view's world draw).
#pragma once

class AcDbDatabase;
class AcDbEntity;

namespace zk::db {

// Entities of the host's plain classes (lines, arcs, circles, points, lightweight polylines,
// texts, hatches; not classes derived from them) read only themselves, their layer and style records
// and the font library. Others may fill caches they share with other entities (block
// references, proxies, custom classes) and are measured and drawn on one thread.
bool drawsOnAnyThread(const AcDbEntity* entity);

// Fills what the drawing's records find lazily on first use (the fonts text styles keep in
// extended data), before threads share them.
void prepareForThreads(const AcDbDatabase& db);

}  // namespace zk::db
