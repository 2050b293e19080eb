// The coordinate annotation's class, fields, accessors and filing.
#include "module/entities/AcDbCoordinate.h"

#include <string_view>

#include "ArxBase/ArxText.h"
#include "base/AcutString.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/AcDbSymbolTables.h"
#include "db/LineWeights.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/TextStyles.h"

ZK_DEFINE_CUSTOM_CLASS(AcDbCoordinate, AcDbEntity, 29, 1, 3071, L"AcDbCoordinate", L"AcDbCoordinate")

namespace {

CString trimmed(CString text) {
    text.Trim();
    return text;
}

// DXF groups of the annotation's own fields.
enum : short {
    kLowerTextGroup = 1,
    kUpperTextGroup = 3,
    kNotePointGroup = 10,
    kKneePointGroup = 11,
    kEndPointGroup = 12,
    kTextHeightGroup = 40,
    kTextGapGroup = 41,
    kLineWeightGroup = 70,
    kColorIndexGroup = 71,
    kSubclassGroup = 100
};
constexpr const ACHAR* kSubclass = L"AcDbCoordinate";
constexpr std::string_view kSubclassUtf8 = "AcDbCoordinate";

// A string of the filer, read into a host buffer that is freed again.
CString readFiledString(AcDbDwgFiler* filer) {
    ACHAR* buffer = nullptr;
    filer->readString(&buffer);
    CString text = buffer != nullptr ? buffer : L"";
    acutDelBuffer(buffer);
    return text;
}

}  // namespace

AcDbCoordinate::AcDbCoordinate() : textStyleName(kAnnotationStyleName) { loadTextStyle(); }

AcDbCoordinate::AcDbCoordinate(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint,
                               const AcGePoint3d& endPoint, CString lowerText, CString upperText,
                               double textHeight, double textGap)
    : notePoint(notePoint), kneePoint(kneePoint), endPoint(endPoint), lowerText(std::move(lowerText)),
      upperText(std::move(upperText)), textHeight(textHeight), textGap(textGap),
      textStyleName(kAnnotationStyleName) {
    loadTextStyle();
}

AcDbCoordinate::~AcDbCoordinate() = default;

void AcDbCoordinate::loadTextStyle() {
    hasTextStyle = ensureTextStyle(textStyleName, textStyleId);
    ArxText::Arx_getTextStyleFromId(giTextStyle, textStyleId);
}

void AcDbCoordinate::useTextStyleOf(AcDbDatabase* db) {
    if (db == nullptr || (hasTextStyle && textStyleId.database() == db)) return;
    AcDbObjectId id;
    if (findTextStyle(db, textStyleName, id))
        setTextStyle(id);
    else
        hasTextStyle = 0;  // never a style of another drawing
}

// ---- accessors ----

void AcDbCoordinate::setNotePoint(const AcGePoint3d& pt) {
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
    lineWeight = static_cast<Adesk::UInt16>(weight & 0xFFFF);
}

void AcDbCoordinate::setColorIndex(int color) {
    assertWriteEnabled();
    colorIndex = static_cast<Adesk::UInt16>(color & 0xFFFF);
}

void AcDbCoordinate::setTextStyle(AcDbObjectId styleId) {
    assertWriteEnabled();
    textStyleId = styleId;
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
    text = trimmed(lowerText);
}

void AcDbCoordinate::getUpperText(CString& text) const {
    assertReadEnabled();
    text = trimmed(upperText);
}

// ---- filing ----

Acad::ErrorStatus AcDbCoordinate::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDb::AcDbDwgVersion birthVersion;
    AcDb::MaintenanceReleaseVersion birthMaintenance;
    getObjectBirthVersion(birthVersion, birthMaintenance);
    filer->writeInt16(static_cast<Adesk::Int16>(birthMaintenance));
    filer->writePoint3d(notePoint);
    filer->writePoint3d(kneePoint);
    filer->writePoint3d(endPoint);
    filer->writeString(lowerText.GetString());
    filer->writeString(upperText.GetString());
    filer->writeDouble(textHeight);
    filer->writeDouble(textGap);
    filer->writeUInt16(lineWeight);
    filer->writeUInt16(colorIndex);
    return es;
}

Acad::ErrorStatus AcDbCoordinate::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int16 birthMaintenance = 0;  // every version reads the same way
    filer->readInt16(&birthMaintenance);
    filer->readPoint3d(&notePoint);
    filer->readPoint3d(&kneePoint);
    filer->readPoint3d(&endPoint);
    lowerText = readFiledString(filer);
    upperText = readFiledString(filer);
    filer->readDouble(&textHeight);
    filer->readDouble(&textGap);
    filer->readUInt16(&lineWeight);
    filer->readUInt16(&colorIndex);
    useTextStyleOf(filer->database());
    return es;
}

// DXF: after the common entity groups, the subclass marker and the nine stored fields. The
// line weight goes out as a signed 16-bit group, so that "by layer" (-1) stays in range; a
// stored value that is no weight goes out as "by layer".
Acad::ErrorStatus AcDbCoordinate::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeItem(kSubclassGroup, kSubclass);
    filer->writeItem(kNotePointGroup, notePoint);
    filer->writeItem(kKneePointGroup, kneePoint);
    filer->writeItem(kEndPointGroup, endPoint);
    filer->writeString(kLowerTextGroup, lowerText.GetString());
    filer->writeString(kUpperTextGroup, upperText.GetString());
    filer->writeDouble(kTextHeightGroup, textHeight);
    filer->writeDouble(kTextGapGroup, textGap);
    filer->writeInt16(kLineWeightGroup, static_cast<Adesk::Int16>(zk::db::toLineWeight(static_cast<Adesk::Int16>(lineWeight))));
    filer->writeInt16(kColorIndexGroup, static_cast<Adesk::Int16>(colorIndex));
    const Acad::ErrorStatus kept = filer->writeKept(this, kSubclassUtf8);
    return kept != Acad::eOk ? kept : filer->filerStatus();
}

// A file without the annotation's groups (older writers wrote none) reads as the defaults.
// Groups the annotation does not know (later versions, later subclasses) are kept and written
// back as they came.
Acad::ErrorStatus AcDbCoordinate::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    useTextStyleOf(filer->database());
    if (!filer->atSubclassData(kSubclass)) return filer->filerStatus();
    zk::db::DxfItem item;
    while (filer->nextItem(item)) {
        if (filer->currentSubclass() != kSubclassUtf8) {
            filer->keepUnknown(this, item);
            continue;
        }
        switch (item.code) {
        case kNotePointGroup: notePoint = filer->toPoint(item); break;
        case kKneePointGroup: kneePoint = filer->toPoint(item); break;
        case kEndPointGroup: endPoint = filer->toPoint(item); break;
        case kLowerTextGroup: lowerText = filer->toString(item).c_str(); break;
        case kUpperTextGroup: upperText = filer->toString(item).c_str(); break;
        case kTextHeightGroup: textHeight = filer->toDouble(item); break;
        case kTextGapGroup: textGap = filer->toDouble(item); break;
        case kLineWeightGroup:
            lineWeight = static_cast<Adesk::UInt16>(zk::db::readLineWeight(filer, filer->toInt(item), kLineWeightGroup));
            break;
        case kColorIndexGroup: colorIndex = static_cast<Adesk::UInt16>(filer->toInt(item)); break;
        default: filer->keepUnknown(this, item); break;
        }
    }
    return filer->filerStatus();
}
