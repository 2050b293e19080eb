// Showing a table row's place in the drawing from the table's dialog: the dialog hands over
// to the command line, the view moves to the place, the user presses a key, and the view and
// the dialog come back.
#pragma once
#include <functional>

#include "db/AcDbObjectId.h"
#include "ui/AcUiDialog.h"

// Zooms to the annotation: the view is centred on the middle of its annotated point and its
// text line's end and shows factor times the box between them (factor below 1 counts as 1),
// and the annotation is redrawn in redrawMode (3 highlights it). False when it cannot be opened.
bool zoomToAnnotation(AcDbObjectId id, int redrawMode, int factor);

// Between BeginEditorCommand and CompleteEditorCommand of the dialog: the view is saved, show()
// moves it to the place, "\n按任意键继续..." waits with object snaps off (any answer ends the
// wait), then done() runs, the command line gets the focus and the saved view comes back.
void showPlaceAndWait(CAcUiDialog& dialog, const std::function<void()>& show, const std::function<void()>& done);
