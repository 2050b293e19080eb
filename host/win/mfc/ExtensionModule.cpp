/*
 * Keeps the chain of extension libraries in which string resources are looked up. A
 * CDynLinkLibrary joins the chain when constructed, which also installs loadFromChain as the
 * string loader, and leaves it when destroyed. One mutex guards the list; searches walk a copy
 * from resourceChain(), so it is not held while a library is searched.
 */
#include "win/mfc/ExtensionModule.h"

#include <algorithm>
#include <mutex>

#include "win/StringResources.h"
#include "win/mfc/ImageResources.h"

namespace {

struct Chain {
    std::mutex mutex;
    std::vector<CDynLinkLibrary*> libraries;  // the one joined last at the back
};

// Never destroyed: modules still loaded at exit leave the chain after this library's static
// objects are gone.
Chain& chain() {
    static Chain* c = new Chain();
    return *c;
}

bool loadFromChain(unsigned id, std::wstring& text) {
    for (CDynLinkLibrary* lib : zk::win::resourceChain())
        if (zk::win::findStringResource(lib->m_hResource, id, text)) return true;
    return false;
}

void join(CDynLinkLibrary* lib) {
    zk::win::setStringLoader(loadFromChain);
    Chain& c = chain();
    std::lock_guard lock(c.mutex);
    c.libraries.push_back(lib);
}

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
    // A second call succeeds and keeps the first handles, even if hModule is null.
    if (state.bInitialized) return TRUE;
    if (hModule == nullptr) return FALSE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
    std::vector<CDynLinkLibrary*> doomed;
    for (CDynLinkLibrary* lib : zk::win::resourceChain())
        if (bAll || lib->m_hModule == state.hModule) doomed.push_back(lib);
    // Deleting is a separate pass, as each destructor takes the chain's mutex and removes its own
    // entry.
    for (CDynLinkLibrary* lib : doomed) delete lib;
    state = AFX_EXTENSION_MODULE{};
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource) {
    join(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    Chain& c = chain();
    std::lock_guard lock(c.mutex);
    std::erase(c.libraries, this);
}

namespace zk::win {

std::vector<CDynLinkLibrary*> resourceChain() {
    Chain& c = chain();
    std::lock_guard lock(c.mutex);
    // Reversed, so the library that joined last is searched first.
    return {c.libraries.rbegin(), c.libraries.rend()};
}

}  // namespace zk::win
