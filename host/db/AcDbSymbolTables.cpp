#include "db/AcDbSymbolTables.h"
#include "db/FieldTable.h"
#include <cmath>
#include <cstdlib>
#include "base/AcutString.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/LineWeights.h"
#include "db/SymbolLookup.h"

ZK_DEFINE_SYMBOL_TABLE(AcDbLayerTable, AcDbLayerTableRecord, "LAYER")
ZK_DEFINE_SYMBOL_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord, "STYLE")
ZK_DEFINE_SYMBOL_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord, "LTYPE")
ZK_DEFINE_SYMBOL_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord, "APPID")
ZK_DEFINE_SYMBOL_TABLE(AcDbViewTable, AcDbViewTableRecord, "VIEW")
ZK_DEFINE_SYMBOL_TABLE(AcDbUCSTable, AcDbUCSTableRecord, "UCS")
ZK_DEFINE_SYMBOL_TABLE(AcDbViewportTable, AcDbViewportTableRecord, "VPORT")
ZK_DEFINE_SYMBOL_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord, "DIMSTYLE")

ACRX_DEFINE_HOST_CLASS(AcDbLayerTableRecord, AcDbSymbolTableRecord, L"LAYER", ACRX_HOST_CTOR(AcDbLayerTableRecord))
ACRX_DEFINE_HOST_CLASS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, L"STYLE",
                       ACRX_HOST_CTOR(AcDbTextStyleTableRecord))
ACRX_DEFINE_HOST_CLASS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, L"LTYPE",
                       ACRX_HOST_CTOR(AcDbLinetypeTableRecord))
ACRX_DEFINE_HOST_CLASS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, L"APPID", ACRX_HOST_CTOR(AcDbRegAppTableRecord))
ACRX_DEFINE_HOST_CLASS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord, L"", nullptr)
ACRX_DEFINE_HOST_CLASS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, L"VIEW", ACRX_HOST_CTOR(AcDbViewTableRecord))
ACRX_DEFINE_HOST_CLASS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, L"VPORT",
                       ACRX_HOST_CTOR(AcDbViewportTableRecord))
ACRX_DEFINE_HOST_CLASS(AcDbUCSTableRecord, AcDbSymbolTableRecord, L"UCS", ACRX_HOST_CTOR(AcDbUCSTableRecord))
ACRX_DEFINE_HOST_CLASS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, L"DIMSTYLE",
                       ACRX_HOST_CTOR(AcDbDimStyleTableRecord))

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Group 70 of a record: the bits the class models, and the others as read.
Adesk::Int16 recordFlags(const AcDbSymbolTableRecord* rec, Adesk::Int16 own, Adesk::Int16 ownMask) {
    return static_cast<Adesk::Int16>((rec->extraFlags() & ~ownMask) | own);
}

// Name 2 and flags 70, which every record writes after its marker (the record base reads
// them back and copies them); the flags as the record class gives them.
template <class Record>
struct RecordHead {
    Adesk::Int16 (*flags)(const Record&) = [](const Record& r) { return r.extraFlags(); };

    void dwgOut(const Record&, AcDbDwgFiler*) const {}
    void dwgIn(Record&, AcDbDwgFiler*) const {}
    void dxfOut(const Record& r, AcDbDxfFiler* f, const char*&) const {
        f->writeString(2, r.name());
        f->writeInt(70, flags(r));
    }
    bool dxfIn(Record&, AcDbDxfFiler*, const zk::db::DxfItem&, bool&) const { return false; }
    bool isMarker(std::string_view) const { return false; }
};

// The marker, name and flags every record writes first.
void writeRecordHead(AcDbDxfFiler* f, const AcDbSymbolTableRecord* rec, const char* marker, Adesk::Int16 flags) {
    f->writeSubclass(marker);
    f->writeString(2, rec->name());
    f->writeInt(70, flags);
}

// An angle held in radians, filed in DXF in degrees.
struct RecordDegrees : zk::db::FieldKind<double> {
    static void dxfOut(AcDbDxfFiler* f, int code, double v) { f->writeDouble(code, v / kDegree); }
    static double dxfIn(AcDbDxfFiler* f, const zk::db::DxfItem& item) { return f->toDouble(item) * kDegree; }
};

AcGePoint2d point2d(AcDbDxfFiler* f, const zk::db::DxfItem& item) {
    AcGePoint3d p = f->toPoint(item);
    return {p.x, p.y};
}

AcGeVector3d vector3d(AcDbDxfFiler* f, const zk::db::DxfItem& item) { return f->toPoint(item).asVector(); }

}  // namespace

// ---- layers ----

constexpr Adesk::Int16 kLayerFrozen = 1, kLayerLocked = 4;

void AcDbLayerTableRecord::setColor(const AcCmColor& c) {
    assertWriteEnabled();
    m_color = c;
}
void AcDbLayerTableRecord::setIsLocked(bool v) {
    assertWriteEnabled();
    m_locked = v;
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool v) {
    assertWriteEnabled();
    m_frozen = v;
    return Acad::eOk;
}
void AcDbLayerTableRecord::setIsOff(bool v) {
    assertWriteEnabled();
    m_off = v;
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool v) {
    assertWriteEnabled();
    m_plottable = v;
    return Acad::eOk;
}
void AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
    assertWriteEnabled();
    m_linetype = id;
}
Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight lw) {
    // A layer has a weight of its own or the default one, never "by layer" or "by block".
    if (lw == AcDb::kLnWtByLayer || lw == AcDb::kLnWtByBlock || !zk::db::isLineWeight(lw)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_lineWeight = static_cast<Adesk::Int16>(lw);
    return Acad::eOk;
}

Adesk::Int16 AcDbLayerTableRecord::ownFlags() const {
    return static_cast<Adesk::Int16>((m_frozen ? kLayerFrozen : 0) | (m_locked ? kLayerLocked : 0));
}
void AcDbLayerTableRecord::setOwnFlags(Adesk::Int16 flags) {
    m_frozen = (flags & kLayerFrozen) != 0;
    m_locked = (flags & kLayerLocked) != 0;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbSymbolTableRecord::dwgOutFields(f);
    f->writeUInt8(static_cast<Adesk::UInt8>(m_color.colorMethod()));
    f->writeUInt16(m_color.colorIndex());
    f->writeUInt32(m_color.isByColor() ? m_color.rgb() : 0);
    f->writeHardPointerId(m_linetype);
    f->writeInt16(m_lineWeight);
    f->writeBool(m_locked);
    f->writeBool(m_frozen);
    f->writeBool(m_off);
    f->writeBool(m_plottable);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* f) {
    AcDbSymbolTableRecord::dwgInFields(f);
    Adesk::UInt8 method = 0;
    Adesk::UInt16 index = 0;
    Adesk::UInt32 rgb = 0;
    f->readUInt8(&method);
    f->readUInt16(&index);
    f->readUInt32(&rgb);
    if (method == AcDb::kByColor) m_color.setRGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    else m_color.setColorIndex(index);
    f->readHardPointerId(&m_linetype);
    f->readInt16(&m_lineWeight);
    f->readBool(&m_locked);
    f->readBool(&m_frozen);
    f->readBool(&m_off);
    f->readBool(&m_plottable);
    return f->filerStatus();
}

bool AcDbLayerTableRecord::isOwnSubclassMarker(std::string_view m) const {
    return m == "AcDbLayerTableRecord" || AcDbSymbolTableRecord::isOwnSubclassMarker(m);
}

bool AcDbLayerTableRecord::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 62: {
            // A negative colour marks a layer that is off.
            Adesk::Int64 v = filer->toInt(item);
            m_off = v < 0;
            Adesk::Int64 index = std::llabs(v);
            if (index >= 1 && index <= 255 && !m_color.isByColor())
                m_color.setColorIndex(static_cast<Adesk::UInt16>(index));
            return true;
        }
        case 420: {
            auto rgb = static_cast<Adesk::UInt32>(filer->toInt(item)) & 0xFFFFFF;
            m_color.setRGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
            return true;
        }
        case 6:
            m_linetype = zk::db::recordByName(filer->database(), AcDbDatabase::kLinetype, filer->toString(item), true);
            return true;
        case 290:
            m_plottable = filer->toInt(item) != 0;
            return true;
        case 370: {
            // A layer's own weight or the default, never "by layer" or "by block".
            const Adesk::Int64 v = filer->toInt(item);
            m_lineWeight = AcDb::kLnWtByLwDefault;
            if (zk::db::isLineWeight(v) && v != AcDb::kLnWtByLayer && v != AcDb::kLnWtByBlock)
                m_lineWeight = static_cast<Adesk::Int16>(v);
            else
                filer->warn("group code 370: " + std::to_string(v) + " is not a layer's line weight; read as the default");
            return true;
        }
        default:
            return AcDbSymbolTableRecord::dxfInGroup(filer, item);
    }
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
    AcDbSymbolTableRecord::dxfOutFields(f);
    writeRecordHead(f, this, "AcDbLayerTableRecord", recordFlags(this, ownFlags(), kLayerFrozen | kLayerLocked));
    const int index = m_color.colorIndex();
    f->writeInt(62, m_off ? -index : index);
    if (m_color.isByColor()) f->writeInt(420, static_cast<Adesk::Int64>(m_color.rgb()));
    std::wstring linetype = zk::db::recordName(m_linetype);
    f->writeString(6, linetype.empty() ? std::wstring(L"Continuous") : linetype);
    if (!m_plottable) f->writeInt(290, 0);
    f->writeInt(370, m_lineWeight);
    return f->writeKept(this, "AcDbLayerTableRecord");
}

// ---- text styles ----

constexpr Adesk::Int16 kStyleShapeFile = 1, kStyleVertical = 4;
// Group 1071 of the "ACAD" extended data: pitch and family in the low byte, the character set
// in the next one, then the italic and bold bits.
constexpr Adesk::Int32 kFontItalic = 0x01000000, kFontBold = 0x02000000;

Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(ACHAR*& fontName) const {
    fontName = acutNewString(m_fileName.c_str());
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* fontName) {
    assertWriteEnabled();
    m_fileName = fontName ? fontName : L"";
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(ACHAR*& fontName) const {
    fontName = acutNewString(m_bigFont.c_str());
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const ACHAR* fontName) {
    assertWriteEnabled();
    m_bigFont = fontName ? fontName : L"";
    return Acad::eOk;
}

void AcDbTextStyleTableRecord::syncFontFromXData() const {
    std::wstring face;
    Adesk::Int32 flags = 0;
    const resbuf* rb = extras() ? extras()->xdata : nullptr;
    for (; rb; rb = rb->rbnext)
        if (rb->restype == 1001 && rb->resval.rstring && zk::db::foldSymbolName(rb->resval.rstring) == L"acad") break;
    if (rb) {
        for (rb = rb->rbnext; rb && rb->restype != 1001; rb = rb->rbnext) {
            if (rb->restype == 1000 && face.empty() && rb->resval.rstring) face = rb->resval.rstring;
            else if (rb->restype == 1071) flags = rb->resval.rlong;
        }
    }
    if (face != m_typeface) m_typeface = std::move(face);
    m_fontFlags = flags;
}

const std::wstring& AcDbTextStyleTableRecord::typefaceText() const {
    syncFontFromXData();
    return m_typeface;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::font(ACHAR*& typeface, bool& bold, bool& italic, int& charset,
                                                 int& pitchAndFamily) const {
    syncFontFromXData();
    typeface = acutNewString(m_typeface.c_str());
    bold = (m_fontFlags & kFontBold) != 0;
    italic = (m_fontFlags & kFontItalic) != 0;
    charset = (m_fontFlags >> 8) & 0xFF;
    pitchAndFamily = m_fontFlags & 0xFF;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const ACHAR* typeface, bool bold, bool italic, int charset,
                                                    int pitchAndFamily) {
    assertWriteEnabled();
    const Adesk::Int32 flags = (pitchAndFamily & 0xFF) | ((charset & 0xFF) << 8) | (italic ? kFontItalic : 0) |
                               (bold ? kFontBold : 0);
    // An empty face removes the application's data (a 1001 group alone).
    resbuf* chain = (typeface && typeface[0]) ? acutBuildList(1001, L"ACAD", 1000, typeface, 1071, flags, 0)
                                              : acutBuildList(1001, L"ACAD", 0);
    Acad::ErrorStatus es = setXData(chain);
    acutRelRb(chain);
    syncFontFromXData();
    return es;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
    if (!(size >= 0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_textSize = size;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
    if (!(scale > 0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_xScale = scale;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_oblique = angle;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setPriorSize(double size) {
    if (!(size >= 0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_priorSize = size;
    return Acad::eOk;
}
void AcDbTextStyleTableRecord::setFlagBits(Adesk::UInt8 flags) {
    assertWriteEnabled();
    m_genFlags = flags;
}
void AcDbTextStyleTableRecord::setIsShapeFile(bool v) {
    assertWriteEnabled();
    m_shapeFile = v;
}
void AcDbTextStyleTableRecord::setIsVertical(bool v) {
    assertWriteEnabled();
    m_vertical = v;
}

Adesk::Int16 AcDbTextStyleTableRecord::ownFlags() const {
    return static_cast<Adesk::Int16>((m_shapeFile ? kStyleShapeFile : 0) | (m_vertical ? kStyleVertical : 0));
}
void AcDbTextStyleTableRecord::setOwnFlags(Adesk::Int16 flags) {
    m_shapeFile = (flags & kStyleShapeFile) != 0;
    m_vertical = (flags & kStyleVertical) != 0;
}

namespace zk::db {
template <>
struct FieldsOf<AcDbTextStyleTableRecord> {
    using Rec = AcDbTextStyleTableRecord;
    static constexpr FieldTable table{
        subclass("AcDbTextStyleTableRecord"), RecordHead<Rec>{[](const Rec& r) {
            return recordFlags(&r, r.ownFlags(), kStyleShapeFile | kStyleVertical);
        }},
        field(40, &Rec::m_textSize), field(41, &Rec::m_xScale), field<RecordDegrees>(50, &Rec::m_oblique),
        field(71, &Rec::m_genFlags), field(42, &Rec::m_priorSize), field(3, &Rec::m_fileName),
        field(4, &Rec::m_bigFont), stored(&Rec::m_shapeFile), stored(&Rec::m_vertical)};
};
}  // namespace zk::db

// The typeface travels with the extended data, which the object base files.
ZK_DEFINE_FIELD_FILING(AcDbTextStyleTableRecord, AcDbSymbolTableRecord)

// ---- line types ----

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text) {
    assertWriteEnabled();
    m_comments = text ? text : L"";
    return Acad::eOk;
}
void AcDbLinetypeTableRecord::setPatternLength(double length) {
    assertWriteEnabled();
    m_patternLength = length;
}
void AcDbLinetypeTableRecord::setNumDashes(int count) {
    assertWriteEnabled();
    const auto n = static_cast<size_t>(count < 0 ? 0 : count);
    m_dashes.resize(n, 0.0);
    m_dashExtras.resize(n);
}
void AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
    assertWriteEnabled();
    m_dashes.at(static_cast<size_t>(index)) = length;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbSymbolTableRecord::dwgOutFields(f);
    f->writeString(m_comments);
    f->writeDouble(m_patternLength);
    f->writeUInt32(static_cast<Adesk::UInt32>(m_dashes.size()));
    for (size_t i = 0; i < m_dashes.size(); ++i) {
        f->writeDouble(m_dashes[i]);
        f->writeUInt32(static_cast<Adesk::UInt32>(m_dashExtras[i].size()));
        for (const auto& g : m_dashExtras[i]) {
            f->writeInt16(static_cast<Adesk::Int16>(g.code));
            f->writeUtf8(g.text);
        }
    }
    return f->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* f) {
    AcDbSymbolTableRecord::dwgInFields(f);
    f->readString(m_comments);
    f->readDouble(&m_patternLength);
    Adesk::UInt32 n = 0;
    f->readUInt32(&n);
    m_dashes.clear();
    m_dashExtras.clear();
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
        double length = 0;
        Adesk::UInt32 ng = 0;
        f->readDouble(&length);
        f->readUInt32(&ng);
        std::vector<zk::db::KeptGroup> extras;
        for (Adesk::UInt32 k = 0; k < ng && f->filerStatus() == Acad::eOk; ++k) {
            Adesk::Int16 code = 0;
            std::string text;
            f->readInt16(&code);
            f->readUtf8(text);
            extras.push_back({code, std::move(text)});
        }
        m_dashes.push_back(length);
        m_dashExtras.push_back(std::move(extras));
    }
    return f->filerStatus();
}

bool AcDbLinetypeTableRecord::isOwnSubclassMarker(std::string_view m) const {
    return m == "AcDbLinetypeTableRecord" || AcDbSymbolTableRecord::isOwnSubclassMarker(m);
}

bool AcDbLinetypeTableRecord::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 3: m_comments = filer->toString(item); return true;
        case 72: return true;  // alignment, always 'A'
        case 73: return true;  // dash count, written anew from the dashes
        case 40: m_patternLength = filer->toDouble(item); return true;
        case 49:
            m_dashes.push_back(filer->toDouble(item));
            m_dashExtras.emplace_back();
            return true;
        // The complex element of the dash last read: kept as read, in order.
        case 74: case 75: case 340: case 46: case 50: case 44: case 45: case 9:
            if (m_dashes.empty()) return AcDbSymbolTableRecord::dxfInGroup(filer, item);
            m_dashExtras.back().push_back({item.code, std::string(item.text)});
            return true;
        default: return AcDbSymbolTableRecord::dxfInGroup(filer, item);
    }
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
    AcDbSymbolTableRecord::dxfOutFields(f);
    writeRecordHead(f, this, "AcDbLinetypeTableRecord", extraFlags());
    f->writeString(3, m_comments);
    f->writeInt(72, 65);
    f->writeInt(73, static_cast<Adesk::Int64>(m_dashes.size()));
    f->writeDouble(40, m_patternLength);
    for (size_t i = 0; i < m_dashes.size(); ++i) {
        f->writeDouble(49, m_dashes[i]);
        if (m_dashExtras[i].empty()) f->writeInt(74, 0);
        for (const auto& g : m_dashExtras[i]) f->writeText(g.code, g.text);
    }
    return f->writeKept(this, "AcDbLinetypeTableRecord");
}

// ---- registered applications ----

namespace zk::db {
template <>
struct FieldsOf<AcDbRegAppTableRecord> {
    static constexpr FieldTable table{subclass("AcDbRegAppTableRecord"), RecordHead<AcDbRegAppTableRecord>{}};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbRegAppTableRecord, AcDbSymbolTableRecord)

// ---- views and viewports ----

void AcDbAbstractViewTableRecord::setCenterPoint(const AcGePoint2d& p) {
    assertWriteEnabled();
    m_center = p;
}
void AcDbAbstractViewTableRecord::setHeight(double h) {
    assertWriteEnabled();
    m_height = h;
}
void AcDbAbstractViewTableRecord::setWidth(double w) {
    assertWriteEnabled();
    m_width = w;
}
void AcDbAbstractViewTableRecord::setTarget(const AcGePoint3d& p) {
    assertWriteEnabled();
    m_target = p;
}
void AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& v) {
    assertWriteEnabled();
    m_direction = v;
}
void AcDbAbstractViewTableRecord::setViewTwist(double angle) {
    assertWriteEnabled();
    m_twist = angle;
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbSymbolTableRecord::dwgOutFields(f);
    f->writePoint2d(m_center);
    f->writeDouble(m_height);
    f->writeDouble(m_width);
    f->writeDouble(m_twist);
    f->writePoint3d(m_target);
    f->writeVector3d(m_direction);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* f) {
    AcDbSymbolTableRecord::dwgInFields(f);
    f->readPoint2d(&m_center);
    f->readDouble(&m_height);
    f->readDouble(&m_width);
    f->readDouble(&m_twist);
    f->readPoint3d(&m_target);
    f->readVector3d(&m_direction);
    return f->filerStatus();
}

bool AcDbViewTableRecord::isOwnSubclassMarker(std::string_view m) const {
    return m == "AcDbViewTableRecord" || AcDbSymbolTableRecord::isOwnSubclassMarker(m);
}

bool AcDbViewTableRecord::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 40: m_height = filer->toDouble(item); return true;
        case 41: m_width = filer->toDouble(item); return true;
        case 10: m_center = point2d(filer, item); return true;
        case 11: m_direction = vector3d(filer, item); return true;
        case 12: m_target = filer->toPoint(item); return true;
        case 50: m_twist = filer->toDouble(item) * kDegree; return true;
        default: return AcDbSymbolTableRecord::dxfInGroup(filer, item);
    }
}

Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
    AcDbSymbolTableRecord::dxfOutFields(f);
    writeRecordHead(f, this, "AcDbViewTableRecord", extraFlags());
    f->writeDouble(40, m_height);
    f->writePoint2d(10, m_center);
    f->writeDouble(41, m_width);
    f->writeVector3d(11, m_direction);
    f->writePoint3d(12, m_target);
    f->writeDouble(50, m_twist / kDegree);
    return f->writeKept(this, "AcDbViewTableRecord");
}

void AcDbViewportTableRecord::setLowerLeftCorner(const AcGePoint2d& p) {
    assertWriteEnabled();
    m_lowerLeft = p;
}
void AcDbViewportTableRecord::setUpperRightCorner(const AcGePoint2d& p) {
    assertWriteEnabled();
    m_upperRight = p;
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbAbstractViewTableRecord::dwgOutFields(f);
    f->writePoint2d(m_lowerLeft);
    f->writePoint2d(m_upperRight);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler* f) {
    AcDbAbstractViewTableRecord::dwgInFields(f);
    f->readPoint2d(&m_lowerLeft);
    f->readPoint2d(&m_upperRight);
    return f->filerStatus();
}

bool AcDbViewportTableRecord::isOwnSubclassMarker(std::string_view m) const {
    return m == "AcDbViewportTableRecord" || AcDbSymbolTableRecord::isOwnSubclassMarker(m);
}

bool AcDbViewportTableRecord::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 10: m_lowerLeft = point2d(filer, item); return true;
        case 11: m_upperRight = point2d(filer, item); return true;
        case 12: m_center = point2d(filer, item); return true;
        case 16: m_direction = vector3d(filer, item); return true;
        case 17: m_target = filer->toPoint(item); return true;
        case 51: m_twist = filer->toDouble(item) * kDegree; return true;
        case 40: {
            // The width follows the height at the aspect ratio known so far (41 may come first).
            const double aspect = m_height != 0 ? m_width / m_height : 1.0;
            m_height = filer->toDouble(item);
            m_width = m_height * aspect;
            return true;
        }
        case 41: m_width = m_height * filer->toDouble(item); return true;
        default: return AcDbSymbolTableRecord::dxfInGroup(filer, item);
    }
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
    AcDbSymbolTableRecord::dxfOutFields(f);
    writeRecordHead(f, this, "AcDbViewportTableRecord", extraFlags());
    f->writePoint2d(10, m_lowerLeft);
    f->writePoint2d(11, m_upperRight);
    f->writePoint2d(12, m_center);
    f->writeVector3d(16, m_direction);
    f->writePoint3d(17, m_target);
    f->writeDouble(40, m_height);
    f->writeDouble(41, m_height != 0 ? m_width / m_height : 1.0);
    f->writeDouble(51, m_twist / kDegree);
    return f->writeKept(this, "AcDbViewportTableRecord");
}

// ---- user coordinate systems ----

void AcDbUCSTableRecord::setOrigin(const AcGePoint3d& p) {
    assertWriteEnabled();
    m_origin = p;
}
void AcDbUCSTableRecord::setXAxis(const AcGeVector3d& v) {
    assertWriteEnabled();
    m_xAxis = v;
}
void AcDbUCSTableRecord::setYAxis(const AcGeVector3d& v) {
    assertWriteEnabled();
    m_yAxis = v;
}

namespace zk::db {
template <>
struct FieldsOf<AcDbUCSTableRecord> {
    using Rec = AcDbUCSTableRecord;
    static constexpr FieldTable table{subclass("AcDbUCSTableRecord"), RecordHead<Rec>{}, field(10, &Rec::m_origin),
                                      field(11, &Rec::m_xAxis), field(12, &Rec::m_yAxis)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbUCSTableRecord, AcDbSymbolTableRecord)

// ---- dimension styles: every group but the name and flags is kept as read ----

namespace zk::db {
template <>
struct FieldsOf<AcDbDimStyleTableRecord> {
    static constexpr FieldTable table{subclass("AcDbDimStyleTableRecord"), RecordHead<AcDbDimStyleTableRecord>{}};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbDimStyleTableRecord, AcDbSymbolTableRecord)

