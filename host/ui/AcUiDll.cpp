/*
 * Finds the module holding its own code by address and chains that module's resources once.
 */
#include "ui/AcUiDll.h"

#include "win/mfc/ExtensionModule.h"
#include "win/mfc/ImageResources.h"

void InitAcUiDLL() {
    static AFX_EXTENSION_MODULE kit = {};
    if (kit.bInitialized) return;
    if (AfxInitExtensionModule(kit, zk::win::instanceOf(reinterpret_cast<const void*>(&InitAcUiDLL))))
        new CDynLinkLibrary(kit, TRUE);
}
