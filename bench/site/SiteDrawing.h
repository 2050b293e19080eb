// The benchmarks' site: entities spread over a 10,000 x 7,500 site in seven colours: 60% short
// lines, 15% polylines of five vertices with arcs, 5% circles, 5% arcs, 10% texts at random
// angles (Latin and Chinese), 5% solid hatches.
#pragma once

class AcDbDatabase;

namespace zk::bench {

constexpr double kSiteWidth = 10000, kSiteHeight = 7500;  // drawing units

// The site drawing of that many entities, made once for each count and kept until exit.
AcDbDatabase& siteDrawing(int entities);

}  // namespace zk::bench
