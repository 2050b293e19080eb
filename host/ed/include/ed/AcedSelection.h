// Entity names, entity picks and selection sets.
//
// An entity name holds the entity's id; a selection-set name holds the key of a set in the
// editor's table (at most 128 sets are open at once, as on the platform). Freed or unknown
// sets give RTERROR.
//
// Picks: a point picks the model-space entity nearest to it, by its drawn geometry, within the
// pick aperture (PICKBOX pixels in the current view); of equally near ones the one drawn last.
// Entities on locked layers are picked and selected like any other.
//
// acedEntSel: RTNORM with the entity and the pick point (UCS); a pick that finds nothing prints
// a message and gives RTERROR (ERRNO 7); an empty line gives RTERROR (ERRNO 52), or RTNONE when
// acedInitGet gave keywords; "^C" RTCAN; a keyword RTKWORD.
//
// acedSSGet: str null asks "选择对象: " until an empty line; the answers are a point (a pick;
// a pick in empty space starts a window, a crossing when the second corner lies to its left),
// W or C and two corners (window: entirely inside; crossing: inside or touching), ALL, L
// (last), P (previous), R (remove mode), A (add mode), an entity or set queued by acedCommand.
// Modes: "X" the whole drawing without input, "A" all of model space, "W"/"C" with pt1 and pt2,
// "WP"/"CP" with pt1 a resbuf chain of points (polygon), "L", "P", "I" (implied), ":S" (one
// step), a null str with pt1 (a pick there). "_" in front of a mode is ignored. Filters are
// resbuf chains: 0 (or RTDXF0) entity type (DXF names), 8 layer, 6 line type, 62 colour, 370 line weight
// (wildcards and comma lists for names, -4 relational operators for numbers), -3 followed by
// 1001 application names (the entity has extended data of each), and -4 "<AND" "<OR" "<XOR"
// "<NOT" groups. Returns RTNORM with a set of at least one entity; RTERROR when nothing was
// selected (no set is made); RTCAN on "^C" or at the end of the input.
#pragma once
#include "base/AcadStatus.h"
#include "base/Adesk.h"
#include "db/AcDbObjectId.h"
#include "db/AdsCodes.h"

int acedEntSel(const ACHAR* prompt, ads_name ent, ads_point ptres);

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSFree(const ads_name sname);
int acedSSLength(const ads_name sname, Adesk::Int32* len);
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres);
// Both null: a new empty set. ename only: a new set holding it. sname given: ename (if any)
// is added to it and result names it.
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
int acedSSDel(const ads_name ename, const ads_name ss);
// RTNORM when the entity is in the set, else RTERROR.
int acedSSMemb(const ads_name ename, const ads_name ss);
// The implied selection (pickfirst) of the current document.
int acedSSSetFirst(const ads_name pset, const ads_name unused = nullptr);
int acedSSGetFirst(resbuf** gset, resbuf** pset);

// The platform returns database status codes here, not ads result codes.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const ads_name objName);
Acad::ErrorStatus acdbGetAdsName(ads_name& objName, AcDbObjectId objId);
// Erases the entity, or unerases it when it is erased.
int acdbEntDel(const ads_name ent);
// The last entity of model space that is not erased.
int acdbEntLast(ads_name result);
// The model-space entity after ent (ent null: the first); RTERROR after the last.
int acdbEntNext(const ads_name ent, ads_name result);

// Wildcard match with the platform's rules: # digit, @ letter, . other character, * any
// run, ? any character, ~ (first) not, [...] and [~...] sets with ranges, ` escape, a comma
// separates patterns. Case matters (RTNORM on a match, else RTERROR).
int acutWcMatch(const ACHAR* string, const ACHAR* pattern);

namespace zk::ed {

// The same without regard to case (the names of filters, layers and types).
bool wcMatchNoCase(const wchar_t* string, const wchar_t* pattern);

// Name helpers: the entity of an id and the set table's content.
void toAdsName(AcDbObjectId id, ads_name name);
AcDbObjectId fromAdsName(const ads_name name);
// The entities of a set, or null for a name that is no open set.
const AcDbObjectIdArray* selectionSetEntities(const ads_name ss);
// Number of open selection sets (tests and the leak check after commands).
int openSelectionSetCount();

}  // namespace zk::ed
