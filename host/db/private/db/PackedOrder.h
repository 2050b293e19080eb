// Helpers of the packed spatial index: the order of the Hilbert curve, and work shared out
// over threads (a run of items each, and a sort).
#pragma once
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace zk::db {

// Position along the Hilbert curve through a 65536 x 65536 grid of the cell (x, y).
std::uint32_t hilbertCode(std::uint32_t x, std::uint32_t y);

// Threads worth starting for n items of light work each: one per 64k items, up to eight.
unsigned threadsFor(std::size_t n);

// Calls work(run, first, last) for `threads` runs cutting [0, n) in order, each on a thread of
// its own (the first on the calling thread).
template <class Work>
void inParallel(unsigned threads, std::size_t n, const Work& work) {
    if (threads <= 1) {
        work(0u, std::size_t{0}, n);
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work, t, n * t / threads, n * (t + 1) / threads);
    work(0u, std::size_t{0}, n / threads);
    for (std::thread& w : workers) w.join();
}

// Sorts the values ascending on up to `threads` threads; spare is room it may use and leaves
// holding values of no meaning (as many as sorted, or none).
void sortInParallel(std::vector<std::uint64_t>& values, std::vector<std::uint64_t>& spare, unsigned threads);

}  // namespace zk::db
