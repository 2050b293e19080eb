// The current view of the document, zooming, and redraw with highlighting.
#pragma once
#include <vector>
#include "base/AcadStatus.h"
#include "db/AcDbObjectId.h"
#include "db/AdsCodes.h"
#include "ed/EditorContext.h"

class AcDbViewTableRecord;
class AcDbViewport;

// Makes the record's centre, height, width, target, direction and twist the current view
// (the height grows to fit the width on the screen's shape; negative sizes count by their
// length). The viewport is not used.
Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* pVwRec, AcDbViewport* pVP);

// ent null: the whole drawing (mode 1 redraws: nothing to do without a screen). Mode 3
// highlights the entity, 4 removes the highlight; 1 and 2 redraw and undraw it.
int acedRedraw(const ads_name ent, int mode);
void acedUpdateDisplay();

namespace zk::ed {

// The current document's view (a fallback view without a document).
ViewState& currentView();
// The current view as a view record (centre, height, width, target, direction, twist).
void getCurrentView(AcDbViewTableRecord& view);
// Centres the view on a WCS point; height 0 keeps the height; width (optional) widens the
// height so that it fits. False, the view unchanged, when the view would not be finite (its
// centre, height or width past what a number holds).
bool zoomCenter(const AcGePoint3d& centerWcs, double height, double width = 0.0);
// The pick aperture in drawing units: PICKBOX pixels of the current view.
double pickAperture();
// Highlighted entities of the current document.
const std::vector<AcDbObjectId>& highlightedEntities();
// WCS to display coordinates of the current view and back (display z along the view direction).
AcGeMatrix3d worldToDisplay();

}  // namespace zk::ed
