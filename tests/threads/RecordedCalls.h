// A view's world draw as the list of calls its recording gives a painter, for comparing what
// several threads draw with what one thread draws, exactly.
#pragma once
#include <cstddef>
#include <vector>

#include "render/ViewTransform.h"

class AcDbDatabase;

namespace zk::render::test {

// The view of db drawn on this many threads; paints, when given, receives the recording's
// count of strokes and fills.
std::vector<double> recordedCalls(AcDbDatabase& db, const ViewTransform& view, unsigned threads,
                                  std::size_t* paints = nullptr);

}  // namespace zk::render::test
