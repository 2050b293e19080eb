/*
 * Reads an annotation's points and texts into a plain struct and writes changed ones back.
 * editAnnotation keeps one copy as read and lets the caller alter another, and the difference
 * between the two decides which setters run.
 */
#include "module/commands/AnnotationEdit.h"

#include "module/entities/AcDbCoordinate.h"

namespace {

void getFields(const AcDbCoordinate* annotation, AnnotationFields& fields) {
    annotation->getNotePoint(fields.note);
    annotation->getKneePoint(fields.knee);
    annotation->getEndPoint(fields.end);
    annotation->getLowerText(fields.lower);
    annotation->getUpperText(fields.upper);
}

}  // namespace

bool editAnnotation(AcDbObjectId id, const std::function<void(AnnotationFields&)>& change) {
    AcDbCoordinate* annotation = nullptr;
    if (acdbOpenObject(annotation, id, AcDb::kForWrite) != Acad::eOk) return false;
    AnnotationFields before;
    getFields(annotation, before);
    AnnotationFields after = before;
    // The annotation is open for write during this call, so the change must work on the fields and
    // not open the same id again.
    change(after);
    // Comparing first means that a field left alone is not set again; a change that restores the
    // old values writes nothing.
    if (after.knee != before.knee) annotation->setKneePoint(after.knee);
    if (after.end != before.end) annotation->setEndPoint(after.end);
    if (after.note != before.note) annotation->setNotePoint(after.note);
    if (after.lower != before.lower) annotation->setLowerText(after.lower);
    if (after.upper != before.upper) annotation->setUpperText(after.upper);
    annotation->close();
    return true;
}

bool readAnnotation(AcDbObjectId id, AnnotationFields& fields) {
    AcDbCoordinate* annotation = nullptr;
    if (acdbOpenObject(annotation, id, AcDb::kForRead) != Acad::eOk) return false;
    getFields(annotation, fields);
    annotation->close();
    return true;
}
