// The module's resources made current on the host's document manager for a scope (a dialog's
// life, the printer-font step of the font list): pushed when made, popped when left.
#pragma once
#include "ap/AcApDocManager.h"
#include "module/frame/ExtensionModule.h"

class ModuleResources {
public:
    ModuleResources() { acDocManager->pushResourceHandle(moduleInstance()); }
    ~ModuleResources() { acDocManager->popResourceHandle(); }
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;
};
