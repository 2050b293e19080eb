/*
 * Supplies the module handle for resource lookups, which is the executable's own until another is
 * set.
 */
#include "win/mfc/ResourceHandle.h"

#include <sys/auxv.h>

#include "win/mfc/ImageResources.h"

namespace {
HINSTANCE& current() {
    static HINSTANCE handle = nullptr;
    return handle;
}
}  // namespace

HINSTANCE AfxGetInstanceHandle() {
    // The executable's program headers lie in its image.
    static HINSTANCE exe = zk::win::instanceOf(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
    return exe;
}

// Null counts as unset, so setting null restores the executable's handle.
HINSTANCE AfxGetResourceHandle() { return current() ? current() : AfxGetInstanceHandle(); }

void AfxSetResourceHandle(HINSTANCE instance) { current() = instance; }
