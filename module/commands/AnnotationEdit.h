// Changing one annotation in place: it is opened for write, its points and texts are handed to
// the change, what the change altered is written back, and it is closed again.
#pragma once
#include <functional>

#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "win/CString.h"

// The fields the commands change. Texts as the annotation gives them: trimmed.
struct AnnotationFields {
    AcGePoint3d note, knee, end;
    CString lower, upper;
};

// False, with nothing changed, when the annotation cannot be opened for write (for example on a
// locked layer) or is no coordinate annotation.
bool editAnnotation(AcDbObjectId id, const std::function<void(AnnotationFields&)>& change);
// The fields of an annotation opened for read; false when it cannot be opened.
bool readAnnotation(AcDbObjectId id, AnnotationFields& fields);
