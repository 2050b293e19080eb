/*
 * Ties the module's MFC extension state to the loading and unloading of the library and keeps the
 * instance handle for moduleInstance.
 */
#include "module/frame/ExtensionModule.h"

#include "ui/AcUiDll.h"
#include "win/mfc/DllMain.h"
#include "win/mfc/ExtensionModule.h"

namespace {
AFX_EXTENSION_MODULE ZelkovaDLL = {};
bool attached = false;
HINSTANCE instance = nullptr;
}  // namespace

HINSTANCE moduleInstance() { return instance; }

extern "C" int APIENTRY DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        instance = hInstance;
        if (!attached && AfxInitExtensionModule(ZelkovaDLL, hInstance)) {
            // Not a leak: the constructor links the object into MFC's library chain, and
            // AfxTermExtensionModule destroys it on detach.
            new CDynLinkLibrary(ZelkovaDLL);
            attached = true;
        }
        InitAcUiDLL();
    } else if (dwReason == DLL_PROCESS_DETACH) {
        if (attached) {
            AfxTermExtensionModule(ZelkovaDLL);
            attached = false;
        }
    }
    return TRUE;
}

ZK_DLL_MAIN(DllMain)
