// The resources of one kind (dialog templates, bitmaps) that the loaded images registered,
// found by id as the platform finds a module's resources.
#pragma once
#include <algorithm>
#include <mutex>
#include <vector>

#include "win/WinTypes.h"
#include "win/mfc/ExtensionModule.h"
#include "win/mfc/ImageResources.h"
#include "win/mfc/ResourceHandle.h"

namespace zk::win {

// T has a member `UINT id`.
template <class T>
class ResourceTable {
public:
    // Never destroyed: modules still loaded at exit remove their resources after this
    // library's static objects are gone.
    static ResourceTable& get() {
        static ResourceTable* t = new ResourceTable();
        return *t;
    }

    void add(const T* resource) {
        std::lock_guard lock(m_mutex);
        m_entries.push_back({instanceOf(resource), resource});
    }
    void remove(const T* resource) {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_entries, [resource](const Entry& e) { return e.resource == resource; });
    }
    // Among the resources of one image.
    const T* find(HINSTANCE instance, UINT id) {
        if (instance == nullptr) return nullptr;
        std::lock_guard lock(m_mutex);
        for (const Entry& e : m_entries)
            if (e.instance == instance && e.resource->id == id) return e.resource;
        return nullptr;
    }
    // Among the current resources, then along the resource chain.
    const T* find(UINT id) {
        if (const T* r = find(AfxGetResourceHandle(), id)) return r;
        for (CDynLinkLibrary* lib : resourceChain())
            if (const T* r = find(lib->m_hResource, id)) return r;
        return nullptr;
    }

private:
    struct Entry {
        HINSTANCE instance;
        const T* resource;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

}  // namespace zk::win
