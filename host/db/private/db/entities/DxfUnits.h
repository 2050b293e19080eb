// Angles are radians in the database and degrees in DXF files.
#pragma once
#include <numbers>

namespace zk::db {
inline double degreesToRadians(double deg) { return deg * (std::numbers::pi / 180.0); }
inline double radiansToDegrees(double rad) { return rad * (180.0 / std::numbers::pi); }
}  // namespace zk::db
