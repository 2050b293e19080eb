/*
 * Copies the view between a document's editor state and the "*Active" viewport record of its
 * database, one function for each direction. Both get the record from a shared helper, opened in
 * the mode they need, and must close it themselves. Without a database or such a record they
 * return and change nothing.
 */
#include "ap/SavedView.h"
#include "ap/AcApDocument.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"

namespace zk::ap {
namespace {

AcDbViewportTableRecord* openActiveViewport(AcDbDatabase* db, AcDb::OpenMode mode) {
    AcDbViewportTable* table = nullptr;
    if (db == nullptr || db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbViewportTableRecord* rec = nullptr;
    if (table->getAt(L"*Active", rec, mode) != Acad::eOk) rec = nullptr;
    // The record stays open without its table; whoever called closes it.
    table->close();
    return rec;
}

}  // namespace

void restoreSavedView(AcApDocument* doc) {
    AcDbViewportTableRecord* rec = openActiveViewport(doc->database(), AcDb::kForRead);
    if (rec == nullptr) return;
    zk::ed::ViewState& view = doc->editorState().view;
    // With a zero height or direction, the editor state keeps all five of its values.
    if (rec->height() > 0.0 && rec->viewDirection().length() > 0.0) {
        view.center = rec->centerPoint();
        view.height = rec->height();
        view.target = rec->target();
        view.direction = rec->viewDirection();
        view.twist = rec->viewTwist();
    }
    rec->close();
}

void storeCurrentView(AcApDocument* doc) {
    AcDbViewportTableRecord* rec = openActiveViewport(doc->database(), AcDb::kForWrite);
    if (rec == nullptr) return;
    const zk::ed::ViewState& view = doc->editorState().view;
    rec->setCenterPoint(view.center);
    rec->setHeight(view.height);
    rec->setTarget(view.target);
    rec->setViewDirection(view.direction);
    rec->setViewTwist(view.twist);
    rec->close();
}

}  // namespace zk::ap
