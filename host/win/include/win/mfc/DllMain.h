// The platform's DLL entry: a module defines DllMain and names it with ZK_DLL_MAIN, which calls
// it with DLL_PROCESS_ATTACH when the module is loaded (before its entry point gets any message)
// and with DLL_PROCESS_DETACH when it is unloaded.
#pragma once
#include "win/WinTypes.h"
#include "win/mfc/ImageResources.h"

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define WINAPI
#define APIENTRY

#define ZK_DLL_MAIN(FN)                                                                       \
    __attribute__((constructor)) static void zkProcessAttach() {                              \
        FN(zk::win::instanceOf(reinterpret_cast<const void*>(&FN)), DLL_PROCESS_ATTACH, nullptr); \
    }                                                                                         \
    __attribute__((destructor)) static void zkProcessDetach() {                               \
        FN(zk::win::instanceOf(reinterpret_cast<const void*>(&FN)), DLL_PROCESS_DETACH, nullptr); \
    }
