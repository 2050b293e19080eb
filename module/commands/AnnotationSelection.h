// Picking coordinate annotations: the selections of the commands that change existing
// annotations. Other entities in a selection are left out without a message.
#pragma once
#include "db/AcDbObjectId.h"

// True when the entity is an AcDbCoordinate (or of a class derived from it); false when it
// cannot be opened.
bool isCoordinateAnnotation(AcDbObjectId id);

// Asks with acedEntSel after the prompt "\n选择坐标标注:" until an annotation is picked; false,
// without a message, when anything else than a pick is answered.
bool pickCoordinate(AcDbObjectId& id);

// Asks for an ordinary selection after "\n选择坐标标注:" and gives the annotations in it, in
// selection order. True when it holds at least one.
bool selectCoordinates(AcDbObjectIdArray& ids);
// The annotations of the whole drawing, without a prompt. True when there is at least one.
bool selectAllCoordinates(AcDbObjectIdArray& ids);

// The body of a command that changes each selected annotation: selectCoordinates, then change
// on every id in order; "\n选择失败, 命令退出。" when nothing was selected.
void changeSelectedCoordinates(void (*change)(AcDbObjectId id));
