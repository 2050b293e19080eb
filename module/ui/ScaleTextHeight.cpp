/*
 * Picks two whole numbers by position out of a result-buffer list. The defaults are set first and
 * itemNumber writes only on success, so an unusable item leaves its default standing.
 */
#include "module/ui/ScaleTextHeight.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "ArxBase/ArxDistionary.h"
#include "db/AdsCodes.h"
#include "win/NumberText.h"

namespace {

// The item's number by its kind; false for a kind without one.
bool itemNumber(const resbuf& item, int& value) {
    long long number = 0;
    switch (acdbRbKind(item.restype)) {
    case RbKind::kShort: number = item.resval.rint; break;
    case RbKind::kLong: number = item.resval.rlong; break;
    case RbKind::kInt64: number = item.resval.mnInt64; break;
    case RbKind::kReal:
        // Checked before the cast, which is undefined for values out of range. -2.9 is cut to -2
        // and ends as 2.
        if (!std::isfinite(item.resval.rreal) || std::fabs(item.resval.rreal) > std::numeric_limits<int>::max())
            return false;
        number = static_cast<long long>(item.resval.rreal);
        break;
    case RbKind::kString:
        // Null text, or text with no leading number, counts as 0 and does replace the default.
        number = item.resval.rstring != nullptr ? _wtoi(item.resval.rstring) : 0;
        break;
    default: return false;
    }
    // In 64 bits the magnitude of the smallest int, 2147483648, still fits and is refused by the
    // next test.
    number = std::llabs(number);
    if (number > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

int readScaleTextHeight(int& scale, int& flag) {
    scale = 1000;
    flag = 0;
    resbuf* list = nullptr;
    if (!ArxDistionary::Arx_ReadNamedObjDict(L"系统初始化", L"比例字高", list)) return 0;
    int count = 0;
    for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
        ++count;
        if (count == 1) itemNumber(*item, scale);
        if (count == 3) itemNumber(*item, flag);
    }
    acutRelRb(list);
    return count > 0 ? 1 : 0;
}
