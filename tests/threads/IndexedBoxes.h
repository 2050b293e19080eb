// What the index builds on several threads are held to: every model-space entity indexed with
// the box it has now.
#pragma once

class AcDbDatabase;

namespace zk::test {

// Queries the whole drawing (building its index when stale) and checks that count entities
// are found, each with its slot's box equal to its extents now.
void expectIndexedBoxesAreTheEntitiesOwn(AcDbDatabase& db, int count);

}  // namespace zk::test
