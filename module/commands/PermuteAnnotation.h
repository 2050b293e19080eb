// PERMUTEDIM: the two texts of an annotation change places and their letters X and Y, A and B
// are exchanged, so that the numbers under X and Y (or A and B) swap while each line keeps its
// letter.
#pragma once
#include "db/AcDbObjectId.h"
#include "win/CString.h"

// A text moved to the other line: X becomes Y (or, without X, Y becomes X); then A becomes B
// (or, without A, B becomes A).
CString exchangedLetters(CString text);
// The change on one annotation; one that cannot be opened for write is skipped. The text line
// stays as it is.
void permuteAnnotation(AcDbObjectId id);
