#include "win/mfc/DialogTemplate.h"

#include "win/mfc/ResourceTable.h"

namespace zk::win {

DialogTemplateRegistration::DialogTemplateRegistration(const DialogTemplate& dialog) : m_dialog(&dialog) {
    ResourceTable<DialogTemplate>::get().add(m_dialog);
}

DialogTemplateRegistration::~DialogTemplateRegistration() { ResourceTable<DialogTemplate>::get().remove(m_dialog); }

const DialogTemplate* findDialogTemplate(HINSTANCE instance, UINT id) {
    return ResourceTable<DialogTemplate>::get().find(instance, id);
}

const DialogTemplate* findDialogTemplate(UINT id) { return ResourceTable<DialogTemplate>::get().find(id); }

}  // namespace zk::win
