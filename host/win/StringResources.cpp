/*
 * Keeps one string loader for the process and looks strings up through it.
 */
#include "win/StringResources.h"

#include <mutex>

namespace zk::win {

namespace {
std::mutex gMutex;
StringLoader gLoader;
}  // namespace

void setStringLoader(StringLoader loader) {
    std::lock_guard lock(gMutex);
    gLoader = std::move(loader);
}

bool loadString(unsigned id, std::wstring& text) {
    StringLoader loader;
    {
        std::lock_guard lock(gMutex);
        // Copied so that the loader runs without the lock held.
        loader = gLoader;
    }
    return loader && loader(id, text);
}

}  // namespace zk::win
