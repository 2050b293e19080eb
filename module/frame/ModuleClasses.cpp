#include "module/frame/ModuleClasses.h"

#include <vector>

#include "module/entities/AcDbCoordinate.h"
#include "module/entities/AcDbDimDrag.h"
#include "module/entities/AcDbElevation.h"

std::span<const ModuleClass> moduleClasses() {
    // AcDbCoordinate, AcDbDimDrag, AcDbElevation, in this order. Annotations whose style is
    // found draw like the host's texts, on any thread; the drag's preview never leaves the editor.
    static const std::vector<ModuleClass> classes = {
        {&AcDbCoordinate::rxInit, &AcDbCoordinate::gpDesc, &AcDbCoordinate::readyOnAnyThread},
        {&AcDbDimDrag::rxInit, &AcDbDimDrag::gpDesc},
        {&AcDbElevation::rxInit, &AcDbElevation::gpDesc, &AcDbElevation::readyOnAnyThread},
    };
    return classes;
}
