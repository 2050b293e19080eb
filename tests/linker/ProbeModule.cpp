// A module for the linker's tests; its behaviour is chosen when it is built (PROBE_*).
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

// Defined by the test executable: records the messages each probe receives.
extern "C" void probeLog(const char* probe, int msg);

#ifndef PROBE_NO_ENTRY
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    probeLog(PROBE_NAME, msg);
    if (msg == AcRx::kInitAppMsg) {
        auto* linker = AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER));
#ifndef PROBE_STAY_LOCKED
        linker->unlockApplication(appId);
#endif
        linker->registerAppMDIAware(appId);
#ifdef PROBE_FAIL_INIT
        return AcRx::kRetError;
#endif
    }
    return AcRx::kRetOK;
}
#endif

#ifdef PROBE_API_VERSION
extern "C" int acrxGetApiVersion() { return PROBE_API_VERSION; }
#else
ACRX_DEFINE_API_VERSION()
#endif
