// The rows of a coordinate table: three parallel lists (X text, Y text, annotation), entry i
// for grid row i+1, gathered from the selected annotations, sorted and rearranged together.
#pragma once
#include "db/AcDbObjectId.h"
#include "module/frame/AnnotationSettings.h"
#include "win/CStringArray.h"

// Sort modes of the table.
enum CoordTableSort { kXAscending = 0, kXDescending = 1, kYAscending = 2, kYDescending = 3 };

struct CoordTableLists {
    CStringArray& xTexts;
    CStringArray& yTexts;
    AcDbObjectIdArray& annotationIds;
};

// True when the table should list UCS values: when fewer than half (n/2 in integers) of the
// annotations carry an upper-case "X" in their upper or lower text. Annotations that cannot be
// opened count as not carrying one.
bool useUcsValues(const AcDbObjectIdArray& annotations);

// Appends a row per annotation that can be opened: the values its labels give for its point,
// by the settings' convention, decimals and unit, with the drawing's base numbers for WCS
// values, the X value in the X text (without letter or separator).
void buildCoordTableRows(const AcDbObjectIdArray& annotations, bool ucs, const AnnotationSettings& settings,
                         const CoordTableLists& rows);

// Sorts the rows by the numbers of their X texts (modes 0, 1) or Y texts (2, 3 and any other),
// ascending or descending. Rows with equal keys keep their order; texts that are no number
// sort as 0.
void sortCoordTableRows(int mode, const CoordTableLists& rows);

// Exchanges rows i and j of all three lists.
void exchangeCoordTableRows(int i, int j, const CoordTableLists& rows);
