#include "db/PackedOrder.h"

#include <algorithm>
#include <utility>

namespace zk::db {

// Without a loop over the levels: the curve's state for every level at once, by prefix
// operations on 16-bit words (the method of F. Giesen, "Hilbert curves in O(log(n)) time").
std::uint32_t hilbertCode(std::uint32_t x, std::uint32_t y) {
    std::uint32_t a = x ^ y, b = 0xFFFF ^ a, c = 0xFFFF ^ (x | y), d = x & (y ^ 0xFFFF);
    std::uint32_t A = a | (b >> 1), B = (a >> 1) ^ a;
    std::uint32_t C = ((c >> 1) ^ (b & (d >> 1))) ^ c, D = ((a & (c >> 1)) ^ (d >> 1)) ^ d;
    for (unsigned shift : {2u, 4u}) {
        a = A, b = B, c = C, d = D;
        A = (a & (a >> shift)) ^ (b & (b >> shift));
        B = (a & (b >> shift)) ^ (b & ((a ^ b) >> shift));
        C ^= (a & (c >> shift)) ^ (b & (d >> shift));
        D ^= (b & (c >> shift)) ^ ((a ^ b) & (d >> shift));
    }
    a = A, b = B, c = C, d = D;
    C ^= (a & (c >> 8)) ^ (b & (d >> 8));
    D ^= (b & (c >> 8)) ^ ((a ^ b) & (d >> 8));
    a = C ^ (C >> 1);
    b = D ^ (D >> 1);
    const std::uint32_t i0 = x ^ y, i1 = b | (0xFFFF ^ (i0 | a));
    // Bits of a 16-bit word moved to the even places of a 32-bit one.
    auto spread = [](std::uint32_t v) {
        v = (v | (v << 8)) & 0x00FF00FF;
        v = (v | (v << 4)) & 0x0F0F0F0F;
        v = (v | (v << 2)) & 0x33333333;
        return (v | (v << 1)) & 0x55555555;
    };
    return (spread(i1) << 1) | spread(i0);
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
