#include "module/frame/ModuleClasses.h"

#include <vector>

std::span<const ModuleClass> moduleClasses() {
    // AcDbCoordinate, AcDbDimDrag, AcDbElevation, in this order.
    static const std::vector<ModuleClass> classes = {};
    return classes;
}
