/*
 * Holds the current backend, null until one is set; setting returns the previous one so a caller
 * can restore it.
 */
#include "win/mfc/WindowBackend.h"

#include <utility>

namespace zk::win {

namespace {
WindowBackend*& current() {
    static WindowBackend* backend = nullptr;
    return backend;
}
}  // namespace

WindowBackend* windowBackend() { return current(); }

WindowBackend* setWindowBackend(WindowBackend* backend) { return std::exchange(current(), backend); }

}  // namespace zk::win
