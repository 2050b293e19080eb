// The coordinate annotation's class, fields, accessors and filing.
#include "module/entities/AcDbCoordinate.h"

#include <string_view>

#include "ArxBase/ArxText.h"
#include "base/AcutString.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "module/entities/AnnotationFields.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/TextStyles.h"

ZK_DEFINE_CUSTOM_CLASS(AcDbCoordinate, AcDbEntity, 29, 1, 3071, L"AcDbCoordinate", L"AcDbCoordinate")

namespace {

// Works on its own copy, so the getters can return trimmed text without touching the stored field.
CString trimmed(CString text) {
    text.Trim();
    return text;
}

}  // namespace

AcDbCoordinate::LoadedTextStyle AcDbCoordinate::loadAnnotationTextStyle() {
    LoadedTextStyle loaded;
    // Fills in the id that the next line reads the style from, so the two calls cannot change
    // places.
    loaded.found = ensureTextStyle(kAnnotationStyleName, loaded.id);
    ArxText::Arx_getTextStyleFromId(loaded.style, loaded.id);
    return loaded;
}

// Points and texts start empty and the sizes come from the defaults in the class. Each default
// construction looks up the text style, also for an object that is about to be filled from a file.
AcDbCoordinate::AcDbCoordinate() : textStyleName(kAnnotationStyleName) {
    useLoadedTextStyle(loadAnnotationTextStyle());
}

// Loads the style on each call; when making many annotations, load it once and use the constructor
// below.
AcDbCoordinate::AcDbCoordinate(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint,
                               const AcGePoint3d& endPoint, CString lowerText, CString upperText,
                               double textHeight, double textGap)
    : AcDbCoordinate(notePoint, kneePoint, endPoint, std::move(lowerText), std::move(upperText), textHeight,
                     textGap, loadAnnotationTextStyle()) {}

AcDbCoordinate::AcDbCoordinate(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint,
                               const AcGePoint3d& endPoint, CString lowerText, CString upperText,
                               double textHeight, double textGap, const LoadedTextStyle& style)
    : notePoint(notePoint), kneePoint(kneePoint), endPoint(endPoint), lowerText(std::move(lowerText)),
      upperText(std::move(upperText)), textHeight(textHeight), textGap(textGap),
      textStyleName(kAnnotationStyleName) {
    // Inside this constructor the plain names mean the parameters, and both text parameters have
    // been moved from; use this-> to reach the members.
    useLoadedTextStyle(style);
}

AcDbCoordinate::~AcDbCoordinate() = default;

// The flag, id and drawing style describe one text style and have to change together.
void AcDbCoordinate::useLoadedTextStyle(const LoadedTextStyle& loaded) {
    hasTextStyle = loaded.found;
    textStyleId = loaded.id;
    giTextStyle = loaded.style;
}

// Without a drawing there is nothing to take a style from, so the present one counts as settled.
// Otherwise the id must belong to this very drawing: an annotation that came from another one
// still holds an id of that other database.
bool AcDbCoordinate::textStyleSettledFor(const AcDbDatabase* db) const {
    return db == nullptr || (hasTextStyle && textStyleId.database() == db);
}

bool AcDbCoordinate::readyOnAnyThread(const AcDbEntity* entity) {
    // The cast is unchecked, so the caller must pass an AcDbCoordinate.
    const auto* self = static_cast<const AcDbCoordinate*>(entity);
    return self->textStyleSettledFor(self->database());
}

void AcDbCoordinate::useTextStyleOf(AcDbDatabase* db) {
    // Leaving early saves the lookup by name and also preserves a style of this drawing chosen
    // through setTextStyle.
    if (textStyleSettledFor(db)) return;
    takeDrawingTextStyle(db, textStyleName, hasTextStyle, textStyleId, giTextStyle);  // never another drawing's
}

// ---- accessors ----

void AcDbCoordinate::setNotePoint(const AcGePoint3d& pt) {
    // Comes before the change, here and in the other setters, because it checks that the object is
    // open for write and lets undo record the old state.
    assertWriteEnabled();
    notePoint = pt;
}

void AcDbCoordinate::setKneePoint(const AcGePoint3d& pt) {
    assertWriteEnabled();
    kneePoint = pt;
}

void AcDbCoordinate::setEndPoint(const AcGePoint3d& pt) {
    assertWriteEnabled();
    endPoint = pt;
}

void AcDbCoordinate::setLowerText(CString text) {
    assertWriteEnabled();
    lowerText = trimmed(std::move(text));
}

void AcDbCoordinate::setUpperText(CString text) {
    assertWriteEnabled();
    upperText = trimmed(std::move(text));
}

void AcDbCoordinate::setTextHeight(double height) {
    assertWriteEnabled();
    textHeight = height;
}

void AcDbCoordinate::setTextGap(double gap) {
    assertWriteEnabled();
    textGap = gap;
}

void AcDbCoordinate::setLineWeight(int weight) {
    assertWriteEnabled();
    // The mask wraps values out of range instead of rejecting them: 65561 is kept as 25, and -1 as
    // 65535.
    lineWeight = static_cast<Adesk::UInt16>(weight & 0xFFFF);
}

void AcDbCoordinate::setColorIndex(int color) {
    assertWriteEnabled();
    colorIndex = static_cast<Adesk::UInt16>(color & 0xFFFF);
}

void AcDbCoordinate::setTextStyle(AcDbObjectId styleId) {
    assertWriteEnabled();
    textStyleId = styleId;
    // Marks the style as settled for the drawing that owns the id, so useTextStyleOf will not
    // replace it there. Neither the id nor the style name is among the filed fields, so an
    // annotation read back starts again from its style name.
    hasTextStyle = 1;
    ArxText::Arx_getTextStyleFromId(giTextStyle, textStyleId);
}

void AcDbCoordinate::getNotePoint(AcGePoint3d& pt) const {
    assertReadEnabled();
    pt = notePoint;
}

void AcDbCoordinate::getKneePoint(AcGePoint3d& pt) const {
    assertReadEnabled();
    pt = kneePoint;
}

void AcDbCoordinate::getEndPoint(AcGePoint3d& pt) const {
    assertReadEnabled();
    pt = endPoint;
}

void AcDbCoordinate::getLowerText(CString& text) const {
    assertReadEnabled();
    // Trimmed again on reading because the constructors store their texts as given.
    text = trimmed(lowerText);
}

void AcDbCoordinate::getUpperText(CString& text) const {
    assertReadEnabled();
    text = trimmed(upperText);
}

// ---- filing ----

// DXF: after the common entity groups, the subclass marker and the nine stored fields. A file
// without them (older writers wrote none) reads as the defaults; groups the annotation does
// not know (later versions, later subclasses) are kept and written back as they came.
namespace zk::db {
template <>
struct FieldsOf<AcDbCoordinate> {
    // One table serves both DWG and DXF. The binary form carries no group codes, so the order of
    // the entries is the file layout: moving, inserting or removing one would make existing
    // drawings read wrongly.
    static constexpr FieldTable table{markedSubclass("AcDbCoordinate"),
                                      field(10, &AcDbCoordinate::notePoint),
                                      field(11, &AcDbCoordinate::kneePoint),
                                      field(12, &AcDbCoordinate::endPoint),
                                      field<zk::module::TextField>(1, &AcDbCoordinate::lowerText),
                                      field<zk::module::TextField>(3, &AcDbCoordinate::upperText),
                                      field(40, &AcDbCoordinate::textHeight),
                                      field(41, &AcDbCoordinate::textGap),
                                      field<zk::module::LineWeightField>(70, &AcDbCoordinate::lineWeight),
                                      field<zk::module::Int16Field>(71, &AcDbCoordinate::colorIndex)};
};
}  // namespace zk::db

using Fields = zk::db::FieldsOf<AcDbCoordinate>;

// The binary form starts with the maintenance release the object was born in.
Acad::ErrorStatus AcDbCoordinate::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    // The base class part comes first, and dwgInFields must read in the same sequence: base part,
    // maintenance release, table.
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDb::AcDbDwgVersion birthVersion;
    AcDb::MaintenanceReleaseVersion birthMaintenance;
    getObjectBirthVersion(birthVersion, birthMaintenance);
    filer->writeInt16(static_cast<Adesk::Int16>(birthMaintenance));
    return Fields::table.dwgOut(*this, filer);
}

Acad::ErrorStatus AcDbCoordinate::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int16 birthMaintenance = 0;  // every version reads the same way
    // The value is not used, but it has to be consumed so that the filer stands at the first
    // field.
    filer->readInt16(&birthMaintenance);
    const Acad::ErrorStatus read = Fields::table.dwgIn(*this, filer);
    // The style is not filed, so it is looked up in the drawing being read, even when the table
    // reported an error.
    useTextStyleOf(filer->database());
    return read;
}

Acad::ErrorStatus AcDbCoordinate::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    return es != Acad::eOk ? es : Fields::table.dxfOut(*this, filer);
}

Acad::ErrorStatus AcDbCoordinate::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    // The annotation's own groups are not read in this function; dxfInGroup takes them one at a
    // time.
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    useTextStyleOf(filer->database());
    return es;
}

bool AcDbCoordinate::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    // The own table has the first claim on a group; what it does not recognise goes to the base
    // class. Reversing the order could let the base class take a group that belongs to the
    // annotation.
    return Fields::table.dxfIn(*this, filer, item) || AcDbEntity::dxfInGroup(filer, item);
}

// Accepts the base class markers too, since the entity's groups stand under more than one
// subclass.
bool AcDbCoordinate::isOwnSubclassMarker(std::string_view marker) const {
    return Fields::table.hasSubclass(marker) || AcDbEntity::isOwnSubclassMarker(marker);
}
