// The red-line table's settings in the registry, under the suite's key: "RedLCoordTH" (text
// height), "RedLCoordRec" (data rows per drawn section) and "RedLCoordBookDir" (the folder
// exported workbooks go to; empty for the default folder).
#pragma once
#include "win/CString.h"

// The text height; a missing value is written as "4.0" and gives 4.0.
double readRedLineTextHeight();
// The rows per section; a missing value is written as "20" and gives 20.
int readRedLineRowsPerSection();
// The height to draw with: below 0.0001 it is 4.0. Written as "%G".
double takeRedLineTextHeight(double entered);
// The rows per section to draw with: the entry truncated toward zero, below 1 it is 20.
// Written as "%d".
int takeRedLineRowsPerSection(double entered);
// The workbook folder setting as stored (empty when not set).
CString readRedLineWorkbookFolder();
