#include "module/frame/DataManager.h"

namespace {
// Built when the module is loaded, before its entry point runs; gone when it is unloaded.
AsdkDataManager<CDocData> DocVars;
}  // namespace

AnnotationSettings& annotationSettings() { return DocVars.settings; }
