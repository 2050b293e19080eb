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
    // The one table of the kind, in the kit's library (each kind defines it there, so that
    // every image shares it).
    static ResourceTable& get();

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

// Adds a resource to the resources of the image that holds it, for the life of the object (a
// static object of the module, so the resource goes when the module is unloaded).
template <class T>
class ResourceRegistration {
public:
    explicit ResourceRegistration(const T& resource) : m_resource(&resource) { ResourceTable<T>::get().add(m_resource); }
    ~ResourceRegistration() { ResourceTable<T>::get().remove(m_resource); }
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;

private:
    const T* m_resource;
};

}  // namespace zk::win
