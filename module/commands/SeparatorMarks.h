// Showing and hiding the separator mark between the axis letters and their numbers in the
// texts of annotations (X=123.45 against X 123.45). The text line stays as it is.
#pragma once
#include "db/AcDbObjectId.h"
#include "win/CString.h"

// Every occurrence of the separator becomes one space.
CString separatorsHidden(const CString& text, const CString& separator);
// A text without the separator gets it back in place of the space after each axis letter, the
// spaces between value parts kept; a text that holds it already stays.
CString separatorsShown(const CString& text, const CString& separator);

// The same on both texts of an annotation, with the separator of the settings; an annotation
// that cannot be opened for write is skipped.
void hideSeparators(AcDbObjectId id);
void showSeparators(AcDbObjectId id);
