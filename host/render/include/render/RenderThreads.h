// The threads drawing and painting share out their work on.
#pragma once
#include <algorithm>
#include <thread>
#include <vector>

namespace zk::render {

// The threads to use when `asked` (0: as many as the machine has, at most eight).
inline unsigned renderThreads(unsigned asked) {
    return asked != 0 ? asked : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

// Runs work(t) for t in [0, threads), t 0 on this thread, and waits for all.
template <class Work>
void onThreads(size_t threads, const Work& work) {
    std::vector<std::jthread> workers;
    for (size_t t = 1; t < threads; ++t) workers.emplace_back(work, t);
    work(size_t{0});
}

}  // namespace zk::render
