// Moving an annotation as a whole, its annotated point included, to where the user drags it;
// the values it shows are worked out again for the new point.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "module/commands/AnnotationEdit.h"
#include "module/commands/AnnotationValueParts.h"

// Rewrites the texts for the values of the (moved) annotated point: the same letters in the
// same order, each line's separator style kept; two bare numbers (a label without letters)
// become the new point's values. The text line follows the longer text.
void rewriteValues(AnnotationFields& fields, const LetterValues& values, const AnnotationSettings& settings);

// Drags the annotation from basePoint (UCS); when the drag ends with a point, moves the
// annotation by the offset and rewrites its values. A cancelled drag changes nothing, nor does
// a drop whose values cannot be written (with a message).
void moveAnnotation(AcDbObjectId id, const AcGePoint3d& basePoint);
