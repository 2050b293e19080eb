/*
 * Checks numbers against the fixed list of line weights and replaces any other with by layer;
 * readLineWeight also warns through the filer.
 */
#include "db/LineWeights.h"

#include <algorithm>
#include <array>
#include <string>

#include "db/AcDbDxfFiler.h"

namespace zk::db {

bool isLineWeight(long long value) {
    // Must stay in ascending order, because the lookup is a binary search.
    static constexpr std::array<long long, 27> kWeights = {-3, -2, -1, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40,
                                                     50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    return std::binary_search(kWeights.begin(), kWeights.end(), value);
}

AcDb::LineWeight toLineWeight(long long value) {
    return isLineWeight(value) ? static_cast<AcDb::LineWeight>(value) : AcDb::kLnWtByLayer;
}

AcDb::LineWeight readLineWeight(AcDbDxfFiler* filer, long long value, int code) {
    // A value of 26, between 25 and 30, is not rounded: it warns and becomes by layer.
    if (!isLineWeight(value))
        filer->warn("group code " + std::to_string(code) + ": " + std::to_string(value) +
                    " is not a line weight; read as by layer");
    return toLineWeight(value);
}

}  // namespace zk::db
