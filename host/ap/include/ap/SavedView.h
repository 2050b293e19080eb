// The view a drawing keeps in its active viewport record ("*Active"): shown again when the
// drawing is opened, written back when it is saved.
#pragma once

class AcApDocument;

namespace zk::ap {

// Makes the drawing's saved view the document's current view (nothing when it has none).
void restoreSavedView(AcApDocument* doc);
// Writes the document's current view into the drawing's active viewport record.
void storeCurrentView(AcApDocument* doc);

}  // namespace zk::ap
