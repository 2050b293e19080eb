#include "module/frame/ModuleClasses.h"

#include <vector>

#include "module/entities/AcDbElevation.h"

std::span<const ModuleClass> moduleClasses() {
    // AcDbCoordinate, AcDbDimDrag, AcDbElevation, in this order.
    static const std::vector<ModuleClass> classes = {
        {&AcDbElevation::rxInit, &AcDbElevation::gpDesc},
    };
    return classes;
}
