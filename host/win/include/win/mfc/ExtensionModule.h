// MFC extension libraries: a module records itself in an AFX_EXTENSION_MODULE when it is loaded
// and makes a CDynLinkLibrary, which puts the module's resources on the resource chain. String
// resources (CString::LoadString) are looked up along the chain, the library joined last first.
#pragma once
#include <vector>
#include "win/WinTypes.h"
#include "win/mfc/CCmdTarget.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// Fills the record for the module; a second call for a filled record changes nothing.
// FALSE for a null module handle.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Takes the module's libraries off the resource chain and deletes them (bAll: every library on
// the chain), then clears the record.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

class CDynLinkLibrary : public CCmdTarget {
public:
    // Joins the resource chain with the module's resources; made with new and deleted by
    // AfxTermExtensionModule. bSystem (a library of the framework itself) changes nothing here.
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HMODULE m_hResource;
};

namespace zk::win {
// The libraries on the resource chain, the one joined last first.
std::vector<CDynLinkLibrary*> resourceChain();
}  // namespace zk::win
