#include "win/mfc/DialogTemplate.h"

namespace zk::win {

// Never destroyed: modules still loaded at exit remove their resources after this library's
// static objects are gone.
template <>
ResourceTable<DialogTemplate>& ResourceTable<DialogTemplate>::get() {
    static ResourceTable* t = new ResourceTable();
    return *t;
}

const DialogTemplate* findDialogTemplate(HINSTANCE instance, UINT id) {
    return ResourceTable<DialogTemplate>::get().find(instance, id);
}

const DialogTemplate* findDialogTemplate(UINT id) { return ResourceTable<DialogTemplate>::get().find(id); }

}  // namespace zk::win
