// The proxy-graphics record: what an entity draws, stored with it so that programs that do
// not know its class can show it. Little-endian: a header (total size, number of records),
// then records of a size (header included), a type and data padded to four bytes. Points
// are three doubles; texts are UTF-16 with two zero bytes at the end.
#pragma once
#include <cstdint>

namespace zk::db::proxygraphics {

enum RecordType : std::uint32_t {
    kExtents = 1,
    kCircle = 2,
    kCircle3P = 3,
    kCircularArc = 4,
    kCircularArc3P = 5,
    kPolyline = 6,
    kPolygon = 7,
    kText = 10,
    kText2 = 11,
    kXline = 12,
    kRay = 13,
    kColor = 14,
    kLayer = 16,
    kLinetype = 18,
    kMarker = 19,
    kFill = 20,
    kTrueColor = 22,
    kLineWeight = 23,
    kLinetypeScale = 24,
    kThickness = 25,
    kPushMatrix = 29,
    kPopMatrix = 31,
    kPolylineWithNormal = 32,
    kUnicodeText = 36,
    kUnicodeText2 = 38,
};

constexpr std::uint32_t kHeaderSize = 8;
constexpr std::uint32_t kRecordHeaderSize = 8;
// A true colour as the record holds it: this flag byte above the red, green and blue.
constexpr std::uint32_t kTrueColorFlag = 0xC2000000;

}  // namespace zk::db::proxygraphics
