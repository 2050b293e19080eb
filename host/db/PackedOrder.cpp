#include "db/PackedOrder.h"

#include <algorithm>
#include <utility>

namespace zk::db {

std::uint32_t hilbertCode(std::uint32_t x, std::uint32_t y) {
    constexpr std::uint32_t kSide = 1u << 16;
    std::uint32_t d = 0;
    for (std::uint32_t s = kSide / 2; s > 0; s /= 2) {
        const std::uint32_t rx = (x & s) != 0 ? 1 : 0, ry = (y & s) != 0 ? 1 : 0;
        d += s * s * ((3 * rx) ^ ry);
        // Turn the quadrant so that the curve's next level starts where this one enters it.
        if (ry == 0) {
            if (rx == 1) {
                x = kSide - 1 - x;
                y = kSide - 1 - y;
            }
            std::swap(x, y);
        }
    }
    return d;
}

unsigned threadsFor(std::size_t n) {
    constexpr std::size_t kPerThread = std::size_t{1} << 16;  // below this a thread costs more than it saves
    const std::size_t wanted = std::min<std::size_t>({std::thread::hardware_concurrency(), n / kPerThread, 8});
    return static_cast<unsigned>(std::max<std::size_t>(wanted, 1));
}

void sortInParallel(std::vector<std::uint64_t>& values, std::vector<std::uint64_t>& spare, unsigned threads) {
    // Runs sorted each on a thread, then merged pairwise, a thread for each pair.
    unsigned runs = 1;
    while (runs * 2 <= threads) runs *= 2;
    if (runs == 1) {
        std::sort(values.begin(), values.end());
        spare.clear();
        return;
    }
    const std::size_t n = values.size();
    std::vector<std::size_t> bound(runs + 1);
    for (unsigned r = 0; r <= runs; ++r) bound[r] = n * r / runs;
    inParallel(runs, runs, [&](unsigned, std::size_t first, std::size_t last) {
        for (std::size_t r = first; r < last; ++r)
            std::sort(values.begin() + static_cast<std::ptrdiff_t>(bound[r]),
                      values.begin() + static_cast<std::ptrdiff_t>(bound[r + 1]));
    });
    spare.resize(n);
    std::vector<std::uint64_t>*from = &values, *to = &spare;
    for (unsigned width = 1; width < runs; width *= 2) {
        const unsigned pairs = runs / (2 * width);
        inParallel(pairs, pairs, [&](unsigned, std::size_t first, std::size_t last) {
            for (std::size_t p = first; p < last; ++p) {
                const std::size_t lo = bound[p * 2 * width], mid = bound[p * 2 * width + width],
                                  hi = bound[(p + 1) * 2 * width];
                std::merge(from->begin() + static_cast<std::ptrdiff_t>(lo),
                           from->begin() + static_cast<std::ptrdiff_t>(mid),
                           from->begin() + static_cast<std::ptrdiff_t>(mid),
                           from->begin() + static_cast<std::ptrdiff_t>(hi),
                           to->begin() + static_cast<std::ptrdiff_t>(lo));
            }
        });
        std::swap(from, to);
    }
    if (from != &values) values.swap(spare);
}

}  // namespace zk::db
