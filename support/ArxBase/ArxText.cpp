/*
 * Looks up text styles and creates single-line text in model space. A style is found by name in
 * the working database's style table, and its record then supplies the size, width factor, angle
 * and font. Creation fills in the database's own style and height where the caller gives none, and
 * hands the new entity to ArxEntity for adding. The methods return 1 on success and 0 on failure.
 */
#include "ArxBase/ArxText.h"
#include <memory>
#include "ArxBase/ArxEntity.h"
#include "ArxBase/OpenedObject.h"
#include "db/AcDbSymbolTables.h"
#include "db/entities/AcDbText.h"
#include "gi/AcGiTextStyle.h"

ZK_SUPPORT_CLASS_DEFINE(ArxText)

using zk::support::Opened;

int ArxText::Arx_getTextStyleFromId(AcGiTextStyle& style, AcDbObjectId id) {
    Opened<AcDbTextStyleTableRecord> rec(id, AcDb::kForRead);
    if (!rec) return 0;
    zk::db::fillTextStyle(style, id);
    style.setTextSize(rec->textSize());
    style.setXScale(rec->xScale());
    style.setObliquingAngle(rec->obliquingAngle());
    style.setVertical(rec->isVertical());
    return 1;
}

int ArxText::Arx_GetTextStyle(const CString& name, AcDbObjectId& id) {
    AcDbDatabase* db = zk::support::workingDatabase();
    if (db == nullptr) return 0;
    Opened<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
    return table && table->getAt(name, id) == Acad::eOk ? 1 : 0;
}

int ArxText::Arx_GetTextStyleFontName(const CString& name, CString& font) {
    AcDbObjectId id;
    if (!Arx_GetTextStyle(name, id)) return 0;
    Opened<AcDbTextStyleTableRecord> rec(id, AcDb::kForRead);
    if (!rec) return 0;
    const std::wstring& face = rec->typefaceText();
    // With no typeface name in the record, the font file name stands in.
    font = face.empty() ? rec->fileNameText() : face;
    return 1;
}

namespace {
struct Justification {
    AcDb::TextHorzMode horizontal;
    AcDb::TextVertMode vertical;
};
Justification justificationOf(int code) {
    static const Justification table[] = {
        {AcDb::kTextLeft, AcDb::kTextBase},
        {AcDb::kTextLeft, AcDb::kTextTop},      {AcDb::kTextCenter, AcDb::kTextTop},
        {AcDb::kTextRight, AcDb::kTextTop},     {AcDb::kTextLeft, AcDb::kTextVertMid},
        {AcDb::kTextCenter, AcDb::kTextVertMid}, {AcDb::kTextRight, AcDb::kTextVertMid},
        {AcDb::kTextLeft, AcDb::kTextBottom},   {AcDb::kTextCenter, AcDb::kTextBottom},
        {AcDb::kTextRight, AcDb::kTextBottom},
    };
    // A code outside 0 to 9 falls back to left, baseline; code 5 gives center, middle.
    return code >= 0 && code <= 9 ? table[code] : table[0];
}
}  // namespace

int ArxText::Arx_CreateText(const AcGePoint3d& point, const CString& text, double height, double rotation,
                            int justify, int colorIndex, AcDbObjectId styleId, AcDbObjectId& id) {
    id.setNull();
    AcDbDatabase* db = zk::support::workingDatabase();
    if (db == nullptr) return 0;
    if (styleId.isNull()) styleId = db->textstyle();
    if (height <= 0.0) height = db->textsize();
    auto txt = std::make_unique<AcDbText>(point, text.GetString(), styleId, height, rotation);
    const Justification j = justificationOf(justify);
    txt->setHorizontalMode(j.horizontal);
    txt->setVerticalMode(j.vertical);
    // Text that is not left and baseline is placed by its alignment point, so that must be set as
    // well as the position.
    if (j.horizontal != AcDb::kTextLeft || j.vertical != AcDb::kTextBase) txt->setAlignmentPoint(point);
    if (colorIndex >= 0 && colorIndex <= 256) txt->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    if (ArxEntity::Arx_addToModelSpace(txt.get(), id) != Acad::eOk) return 0;
    // Once added, the text belongs to the database, so the pointer gives it up and it is closed.
    // After a failed add the pointer still owns the text and deletes it.
    txt.release()->close();
    return 1;
}
