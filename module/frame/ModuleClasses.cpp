#include "module/frame/ModuleClasses.h"

#include <vector>

#include "module/entities/AcDbCoordinate.h"
#include "module/entities/AcDbDimDrag.h"
#include "module/entities/AcDbElevation.h"

std::span<const ModuleClass> moduleClasses() {
    // AcDbCoordinate, AcDbDimDrag, AcDbElevation, in this order.
    static const std::vector<ModuleClass> classes = {
        {&AcDbCoordinate::rxInit, &AcDbCoordinate::gpDesc},
        {&AcDbDimDrag::rxInit, &AcDbDimDrag::gpDesc},
        {&AcDbElevation::rxInit, &AcDbElevation::gpDesc},
    };
    return classes;
}
