// The module's load and unload steps behind its exported entry point.
#pragma once
#include "module/frame/ModuleExport.h"
#include "rx/AcRxDynamicLinker.h"

// Registers the classes and the commands and reads the persisted settings; false (nothing
// registered) when a class name is held by another descriptor.
bool initApp();
// Hides and deletes the tool bar, unregisters the classes and removes the command groups.
void unloadApp();

extern "C" ZK_MODULE_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt);
extern "C" ZK_MODULE_EXPORT int acrxGetApiVersion();
