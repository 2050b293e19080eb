// The suite's region lines ("沟渠路林": ditches, canals, roads, forest belts) and sections
// ("标段") in the drawing, found by their extended data, and which lines lie in a section.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"
#include "ge/AcGePoint3d.h"
#include "win/CString.h"

// 1 when the entity's record under the application holds the field (names compared without
// regard to case); value is then the text that follows it (empty when none follows or it is
// no text). Erased entities are read too.
int readXdataField(AcDbObjectId id, const CString& application, const CString& field, CString& value);
// 1 for an entity whose record "TIREL沟渠路林" holds the field "沟渠路林类别".
int isRegionLine(AcDbObjectId id);
// Every region line, and every section ("TIREL标段") that is not erased, in drawing order.
void allRegionLines(AcDbObjectIdArray& ids);
void allSections(AcDbObjectIdArray& ids);
// The closed section outline that holds the point (WCS) and whose boundary lies nearest below
// it (the first in drawing order of equally near ones). 1 when there is one.
int findSectionAtPoint(const AcGePoint3d& point, AcDbObjectId& sectionId);
// 1 when the region line lies in the section: inside it, or crossing its boundary.
int regionLineInSection(AcDbObjectId lineId, AcDbObjectId sectionId);
// The region lines that may lie in the section (their boxes meet its box), in drawing order.
void regionLinesNearSection(AcDbObjectId sectionId, AcDbObjectIdArray& ids);
// Index of the first point nearer than 0.0005 to the point, or -1.
int findNearPoint(const AcGePoint3d& point, const AcGePoint3dArray& points);
