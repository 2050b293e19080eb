// Changing which values annotations show: combining (the values of the other kind appended on
// the same lines), splitting (the appended values removed again) and switching (the values of
// one kind replaced by those of the other). Only the texts and the length of the text line
// change; the annotated point and the knee stay.
#pragma once
#include "db/AcDbObjectId.h"
#include "module/commands/AnnotationEdit.h"
#include "module/commands/AnnotationValueParts.h"

// The changes on an annotation's fields, values being those of its annotated point.
void combineLines(AnnotationFields& fields, const LetterValues& values, const AnnotationSettings& settings);
void splitLines(AnnotationFields& fields);
void switchLines(AnnotationFields& fields, const LetterValues& values, const AnnotationSettings& settings);

// The same on an annotation of the drawing, with the module's settings; an annotation that
// cannot be opened for write is skipped.
void combineAnnotation(AcDbObjectId id);
void splitAnnotation(AcDbObjectId id);
void switchAnnotation(AcDbObjectId id);
