#include "win/mfc/DialogTemplate.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "win/mfc/ExtensionModule.h"
#include "win/mfc/ImageResources.h"
#include "win/mfc/ResourceHandle.h"

namespace zk::win {

namespace {

struct Entry {
    HINSTANCE instance;
    const DialogTemplate* dialog;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

// Never destroyed: modules still loaded at exit remove their templates after this library's
// static objects are gone.
Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}

}  // namespace

DialogTemplateRegistration::DialogTemplateRegistration(const DialogTemplate& dialog) : m_dialog(&dialog) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.entries.push_back({instanceOf(&dialog), &dialog});
}

DialogTemplateRegistration::~DialogTemplateRegistration() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.entries, [this](const Entry& e) { return e.dialog == m_dialog; });
}

const DialogTemplate* findDialogTemplate(HINSTANCE instance, UINT id) {
    if (instance == nullptr) return nullptr;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const Entry& e : r.entries)
        if (e.instance == instance && e.dialog->id == id) return e.dialog;
    return nullptr;
}

const DialogTemplate* findDialogTemplate(UINT id) {
    if (const DialogTemplate* t = findDialogTemplate(AfxGetResourceHandle(), id)) return t;
    for (CDynLinkLibrary* lib : resourceChain())
        if (const DialogTemplate* t = findDialogTemplate(lib->m_hResource, id)) return t;
    return nullptr;
}

}  // namespace zk::win
