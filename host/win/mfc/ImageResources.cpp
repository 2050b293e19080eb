/*
 * Registers string tables per loaded image and finds a string by image and id. A registration
 * object adds its table when constructed and removes it when destroyed, under the same mutex that
 * lookups take.
 */
#include "win/mfc/ImageResources.h"

#include <dlfcn.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace zk::win {

namespace {

struct Table {
    HINSTANCE instance;
    std::span<const StringResource> strings;
};

struct Registry {
    std::mutex mutex;
    std::vector<Table> tables;
};

// Never destroyed: modules still loaded at exit remove their tables after this library's
// static objects are gone.
Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}

}  // namespace

// Uses the load address of the image containing the address as its handle; null if no image
// contains it.
HINSTANCE instanceOf(const void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0) return nullptr;
    return info.dli_fbase;
}

StringTableRegistration::StringTableRegistration(std::span<const StringResource> table)
    : m_instance(instanceOf(table.data())), m_table(table) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.tables.push_back({m_instance, m_table});
}

StringTableRegistration::~StringTableRegistration() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // The data pointer identifies the table, so other tables of the same image stay.
    std::erase_if(r.tables, [this](const Table& t) { return t.strings.data() == m_table.data(); });
}

bool findStringResource(HINSTANCE instance, UINT id, std::wstring& text) {
    if (instance == nullptr) return false;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // An image may have several tables; the first match in order of registration wins. Without a
    // match text is left unchanged.
    for (const Table& t : r.tables) {
        if (t.instance != instance) continue;
        auto it = std::find_if(t.strings.begin(), t.strings.end(),
                               [id](const StringResource& s) { return s.id == id; });
        if (it != t.strings.end()) {
            text = it->text;
            return true;
        }
    }
    return false;
}

}  // namespace zk::win
