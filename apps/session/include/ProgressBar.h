// A progress bar on standard error for long loads and saves, drawn only when standard error
// is a terminal and the work has taken a moment already.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace zk::app {

class ProgressBar {
public:
    explicit ProgressBar(std::string label);
    // The bar of a drawing file read or written: "reading PATH", "writing PATH".
    ProgressBar(bool writing, const std::string& path);
    ~ProgressBar();  // clears the bar
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void update(std::uint64_t done, std::uint64_t total);

private:
    std::string label_;
    bool terminal_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_, last_;
};

}  // namespace zk::app
