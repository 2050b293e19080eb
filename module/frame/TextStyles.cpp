/*
 * Finds, creates and changes text styles in a drawing's style table. The functions that create or
 * update a style open the working drawing's table for write and close it again before they return;
 * a new record is either handed to the table or deleted. Lookups for drawing take a database
 * instead and open its table for read through findTextStyle, with drawingTextStyle keeping the
 * last answer per thread and takeDrawingTextStyle copying it out.
 */
#include "module/frame/TextStyles.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbSymbolTables.h"
#include "ArxBase/ArxText.h"
#include "module/frame/AnnotationSettings.h"

namespace {

AcDbTextStyleTable* openStyleTableForWrite() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    // Null stands for both no working drawing and a table that does not open for write. A table
    // that is returned must be closed by the caller.
    if (db == nullptr || db->getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk) return nullptr;
    return table;
}

// Expects an upper-case name, because Find compares case: "TXT.SHX" is a shape font, "txt.shx"
// would be taken for a typeface.
bool isShapeFont(const CString& upperFontName) { return upperFontName.Find(L".SHX") >= 0; }

void setTrueTypeFace(AcDbTextStyleTableRecord* rec, const CString& typeface) {
    rec->setFont(typeface, false, false, 0, 0);
}

// Adds a new record to the table; the record is freed when the table does not take it.
Acad::ErrorStatus addRecord(AcDbTextStyleTable* table, AcDbTextStyleTableRecord* rec,
                            AcDbObjectId& id) {
    Acad::ErrorStatus es = table->add(id, rec);
    // A record the table has taken belongs to the database and may only be closed; deleting it
    // would leave the table pointing at freed memory.
    if (es == Acad::eOk)
        rec->close();
    else
        delete rec;
    return es;
}

}  // namespace

// An existing style is left as it is: font, height and the 0.8 width factor go only into a new
// record. Returns 1 when styleId names a style, and 0 when the table does not open, the name is
// refused or the lookup fails for a reason other than a missing key.
int ensureTextStyle(const CString& styleName, AcDbObjectId& styleId) {
    AcDbTextStyleTable* table = openStyleTableForWrite();
    if (table == nullptr) return 0;
    bool exists = false;
    Acad::ErrorStatus es = table->getAt(styleName, styleId);
    if (es == Acad::eOk) {
        exists = true;
    } else if (es == Acad::eKeyNotFound) {
        auto* rec = new AcDbTextStyleTableRecord();
        if (rec->setName(styleName) != Acad::eOk) {
            delete rec;
        } else {
            rec->setFileName(kNewStyleFont);
            rec->setTextSize(annotationSettings().textHeight);
            rec->setXScale(0.8);
            exists = addRecord(table, rec, styleId) == Acad::eOk;
        }
    }
    table->close();
    return exists ? 1 : 0;
}

void updateTextStyle(const CString& styleName, const CString& fontName, double height) {
    AcDbTextStyleTable* table = openStyleTableForWrite();
    if (table == nullptr) return;
    AcDbObjectId styleId;
    Acad::ErrorStatus es = table->getAt(styleName, styleId);
    CString font = fontName;
    // The upper-case form serves the isShapeFont test and is also the name passed on to the
    // record.
    font.MakeUpper();
    if (es == Acad::eKeyNotFound) {
        auto* rec = new AcDbTextStyleTableRecord();
        if (rec->setName(styleName) != Acad::eOk) {
            delete rec;
        } else {
            if (font.IsEmpty()) {
                rec->setFileName(kNewStyleFont);
            } else if (isShapeFont(font)) {
                // A shape file refused as the main font is tried as the big font.
                if (rec->setFileName(font) != Acad::eOk) rec->setBigFontFileName(font);
            } else {
                setTrueTypeFace(rec, font);
            }
            rec->setTextSize(height);
            rec->setXScale(0.8);
            addRecord(table, rec, styleId);
        }
    } else if (es == Acad::eOk) {
        AcDbTextStyleTableRecord* rec = nullptr;
        if (acdbOpenObject(rec, styleId, AcDb::kForWrite) == Acad::eOk) {
            if (font.IsEmpty()) {
                // No font chosen: the style keeps its own.
            } else if (isShapeFont(font)) {
                rec->setFileName(font);
            } else {
                setTrueTypeFace(rec, font);
            }
            rec->setTextSize(height);
            rec->close();
        }
    }
    table->close();
}

// A height of 0.0 leaves the style without a fixed height, so each text supplies its own. Nothing
// changes when the record does not open.
void setTextStyleHeight(AcDbObjectId styleId, double height) {
    AcDbTextStyleTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, styleId, AcDb::kForWrite) != Acad::eOk) return;
    rec->setTextSize(height);
    rec->close();
}

bool findTextStyle(AcDbDatabase* db, const CString& styleName, AcDbObjectId& styleId) {
    AcDbTextStyleTable* table = nullptr;
    if (db == nullptr || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return false;
    const bool found = table->getAt(styleName, styleId) == Acad::eOk;
    table->close();
    return found;
}

// Answers from a one-entry cache per thread, which holds as long as the database, its change
// count, the symbol name generation and the style name all match. A style that was not found is
// remembered too. The reference points into the cache, so a later call on the same thread can
// overwrite it: copy what has to last.
const DrawingTextStyle& drawingTextStyle(AcDbDatabase* db, const CString& styleName) {
    struct Answer {
        const AcDbDatabase* db = nullptr;
        std::uint64_t names = 0;
        std::uint64_t changes = 0;
        CString name;
        DrawingTextStyle style;
    };
    thread_local Answer last;
    thread_local const DrawingTextStyle none;
    if (db == nullptr) return none;
    if (last.db == db && last.names == zk::db::symbolNameGeneration() && last.changes == db->changeCount() &&
        last.name == styleName)
        return last.style;
    // Reset first, so that a failed lookup does not keep the id and style of the previous answer.
    last.style = {};
    last.style.found = findTextStyle(db, styleName, last.style.id);
    if (last.style.found) ArxText::Arx_getTextStyleFromId(last.style.style, last.style.id);
    last.db = db;
    last.names = zk::db::symbolNameGeneration();
    last.changes = db->changeCount();
    last.name = styleName;
    return last.style;
}

// When the style is missing only found is written; id and style keep what the caller had in them.
void takeDrawingTextStyle(AcDbDatabase* db, const CString& styleName, int& found, AcDbObjectId& id,
                          AcGiTextStyle& style) {
    const DrawingTextStyle& drawing = drawingTextStyle(db, styleName);
    found = drawing.found ? 1 : 0;
    if (!drawing.found) return;
    id = drawing.id;
    style = drawing.style;
}

// Like ensureTextStyle, but a new style gets this typeface, the width factor 1.0 and no fixed
// height.
int ensureFangSongStyle(const CString& styleName, AcDbObjectId& styleId) {
    AcDbTextStyleTable* table = openStyleTableForWrite();
    if (table == nullptr) return 0;
    Acad::ErrorStatus es = table->getAt(styleName, styleId);
    if (es == Acad::eKeyNotFound) {
        auto* rec = new AcDbTextStyleTableRecord();
        // From here es carries the outcome to the return value: a refused name or a failed add
        // ends in 0.
        es = rec->setName(styleName);
        if (es != Acad::eOk) {
            delete rec;
        } else {
            rec->setFont(L"仿宋_GB2312", false, false, 134, 49);
            rec->setXScale(1.0);
            rec->setTextSize(0.0);
            es = addRecord(table, rec, styleId);
        }
    }
    table->close();
    return es == Acad::eOk ? 1 : 0;
}
