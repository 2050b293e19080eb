// EDITDIM: one annotation's two texts edited in the coordinate edit dialog; the text line is
// fitted to the new texts.
#pragma once
#include "module/commands/AnnotationEdit.h"

// The texts from the dialog, trimmed, on the annotation's fields; false, with nothing changed,
// when they are the texts it has. The text line is scaled by the longer new text over the
// longer old one (in characters); it keeps its length when either side has no text at all.
bool takeEditedTexts(AnnotationFields& fields, CString upper, CString lower);
