/*
 * Defines the eight kinds of symbol table and their records: layers, text styles, line types,
 * registered applications, views, viewports, coordinate systems and dimension styles. Setters
 * check their argument where a rule applies, make sure the object is open for writing and store
 * the value. Filing is driven by data: a FieldsOf specialisation lists a record's subclass marker,
 * name and flags, and its fields with their DXF group codes, and a macro ties that list to the
 * class. Names, flags and unclaimed groups fall to the common record base, which hands group 70
 * back through setOwnFlags().
 */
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
#include "db/RecordNameField.h"
#include "db/SymbolLookup.h"

// Each line ties a table class to the class of record it holds and to its DXF table name.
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

// Radians in one degree: multiply to read DXF angles, divide to write them.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Group 70 of a record: the bits the class models, and the others as read.
Adesk::Int16 recordFlags(const AcDbSymbolTableRecord* rec, Adesk::Int16 own, Adesk::Int16 ownMask) {
    return static_cast<Adesk::Int16>((rec->extraFlags() & ~ownMask) | own);
}

// Name 2 and flags 70, which every record writes after its marker (the record base reads
// them back and copies them); the flags as the record class gives them.
template <class Record>
struct RecordHead {
    // By default the flags go out just as they were read; classes that model some of the bits pass
    // a function of their own.
    Adesk::Int16 (*flags)(const Record&) = [](const Record& r) { return r.extraFlags(); };

    // Nothing to do for DWG: AcDbSymbolTableRecord::dwgOutFields and dwgInFields already file the
    // name and flags, and doing it here too would put them in the stream twice.
    void dwgOut(const Record&, AcDbDwgFiler*) const {}
    void dwgIn(Record&, AcDbDwgFiler*) const {}
    void dxfOut(const Record& r, AcDbDxfFiler* f, const char*&) const {
        f->writeString(2, r.name());
        f->writeInt(70, flags(r));
    }
    // Declines groups 2 and 70 so that they reach AcDbSymbolTableRecord::dxfInGroup, which also
    // marks the name index stale.
    bool dxfIn(Record&, AcDbDxfFiler*, const zk::db::DxfItem&, bool&) const { return false; }
    bool isMarker(std::string_view) const { return false; }
};

// An angle held in radians, filed in DXF in degrees.
struct RecordDegrees : zk::db::FieldKind<double> {
    // Half of pi in memory is written as 90, and 90 is read back as about 1.5708. Setters and
    // getters stay in radians, so the conversion belongs here alone.
    static void dxfOut(AcDbDxfFiler* f, int code, double v) { f->writeDouble(code, v / kDegree); }
    static double dxfIn(AcDbDxfFiler* f, const zk::db::DxfItem& item) { return f->toDouble(item) * kDegree; }
};

// A layer's own weight or the default, never "by layer" or "by block".
struct LayerLineWeight : zk::db::FieldKind<Adesk::Int16> {
    static Adesk::Int16 dxfIn(AcDbDxfFiler* f, const zk::db::DxfItem& item) {
        // The number is checked at full width before it is cut down to 16 bits. A bad one does not
        // stop the reading: it is reported and replaced by the default weight.
        const Adesk::Int64 v = f->toInt(item);
        if (zk::db::isLineWeight(v) && v != AcDb::kLnWtByLayer && v != AcDb::kLnWtByBlock)
            return static_cast<Adesk::Int16>(v);
        f->warn("group code 370: " + std::to_string(v) + " is not a layer's line weight; read as the default");
        return AcDb::kLnWtByLwDefault;
    }
};

}  // namespace

// ---- layers ----

constexpr Adesk::Int16 kLayerFrozen = 1, kLayerLocked = 4;

void AcDbLayerTableRecord::setColor(const AcCmColor& c) {
    // The object must be open for writing, so this comes before the member is touched, here and in
    // the setters below.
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
    // Comes after the check, so a refused weight changes nothing.
    assertWriteEnabled();
    m_lineWeight = static_cast<Adesk::Int16>(lw);
    return Acad::eOk;
}

// Holds frozen and locked only. The off state is not a flag bit: in DXF it is the sign of colour
// 62.
Adesk::Int16 AcDbLayerTableRecord::ownFlags() const {
    return static_cast<Adesk::Int16>((m_frozen ? kLayerFrozen : 0) | (m_locked ? kLayerLocked : 0));
}
// Called when group 70 is read. Clear bits reset the members too, so 4 gives a layer that is
// locked and not frozen, whatever it was before.
void AcDbLayerTableRecord::setOwnFlags(Adesk::Int16 flags) {
    m_frozen = (flags & kLayerFrozen) != 0;
    m_locked = (flags & kLayerLocked) != 0;
}

// Colour 62 (negative for a layer that is off) with 420 for a true colour.
namespace zk::db {
// A named array because a string literal cannot be a template argument, and the linetype field
// below takes the name as one.
inline constexpr wchar_t kContinuousName[] = L"Continuous";

template <>
struct FieldsOf<AcDbLayerTableRecord> {
    using Rec = AcDbLayerTableRecord;
    static constexpr Groups<Rec> color{
        [](const Rec& r, AcDbDxfFiler* f) {
            const int index = r.m_color.colorIndex();
            // Colour 7 is written as 7 for a layer that is on and as -7 for one that is off. A
            // true colour adds group 420 and still writes its index here.
            f->writeInt(62, r.m_off ? -index : index);
            if (r.m_color.isByColor()) f->writeInt(420, static_cast<Adesk::Int64>(r.m_color.rgb()));
        },
        [](Rec& r, AcDbDxfFiler* f, const DxfItem& item) {
            if (item.code == 62) {
                const Adesk::Int64 v = f->toInt(item);
                // The sign is taken even when the number itself is not used as a colour.
                r.m_off = v < 0;
                const Adesk::Int64 index = std::llabs(v);
                // If 420 came first, the index must not overwrite the true colour. So -3 turns the
                // layer off and sets index 3, while 300 is accepted as read but leaves the colour
                // alone.
                if (index >= 1 && index <= 255 && !r.m_color.isByColor())
                    r.m_color.setColorIndex(static_cast<Adesk::UInt16>(index));
                return true;
            }
            if (item.code != 420) return false;
            // The low 24 bits hold red, green and blue from the top down: 16744448 is 0xFF8000,
            // which gives 255, 128, 0.
            const auto rgb = static_cast<Adesk::UInt32>(f->toInt(item)) & 0xFFFFFF;
            r.m_color.setRGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
            return true;
        },
        [](const Rec& r, AcDbDwgFiler* f) { writeColor(f, r.m_color); },
        [](Rec& r, AcDbDwgFiler* f) { readColor(f, r.m_color); }};
    // Locked, frozen and off are stored entries without a group code, because DXF already carries
    // them in the flags and in the sign of 62. Group 290 is written only for a layer that does not
    // plot, so its absence from a DXF file means a layer that does.
    static constexpr FieldTable table{
        subclass("AcDbLayerTableRecord"),
        RecordHead<Rec>{[](const Rec& r) { return recordFlags(&r, r.ownFlags(), kLayerFrozen | kLayerLocked); }},
        color, field<RecordNameKind<AcDbDatabase::kLinetype, kContinuousName>>(6, &Rec::m_linetype),
        field(290, &Rec::m_plottable).omitWhen([](const bool& v) { return v; }),
        field<LayerLineWeight>(370, &Rec::m_lineWeight), stored(&Rec::m_locked), stored(&Rec::m_frozen),
        stored(&Rec::m_off)};
};
}  // namespace zk::db

// Stands after the FieldsOf specialisation, which C++ requires to be declared before its first
// use.
ZK_DEFINE_FIELD_FILING(AcDbLayerTableRecord, AcDbSymbolTableRecord)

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
    // A null name is taken as "no file" and stored as an empty string.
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

// The extended data is the source for the font, and m_typeface and m_fontFlags are copies of it.
// Since that data can be changed without going through setFont(), the readers below call this
// first. With no "ACAD" section both copies fall back to empty and zero.
void AcDbTextStyleTableRecord::syncFontFromXData() const {
    std::wstring face;
    Adesk::Int32 flags = 0;
    const resbuf* rb = extras() ? extras()->xdata : nullptr;
    for (; rb; rb = rb->rbnext)
        if (rb->restype == 1001 && rb->resval.rstring && zk::db::foldSymbolName(rb->resval.rstring) == L"acad") break;
    if (rb) {
        // Starts past the application name and stops at the next 1001, where another application's
        // data begins. The first non-empty string is the face; if there are several 1071 groups,
        // the last one counts.
        for (rb = rb->rbnext; rb && rb->restype != 1001; rb = rb->rbnext) {
            if (rb->restype == 1000 && face.empty() && rb->resval.rstring) face = rb->resval.rstring;
            else if (rb->restype == 1071) flags = rb->resval.rlong;
        }
    }
    // Written only when changed: texts measured on several threads read the same record.
    if (face != m_typeface) m_typeface = std::move(face);
    if (flags != m_fontFlags) m_fontFlags = flags;
}

const std::wstring& AcDbTextStyleTableRecord::typefaceText() const {
    // The reference is to the cached copy, so a later change of font alters the text behind it.
    syncFontFromXData();
    return m_typeface;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::font(ACHAR*& typeface, bool& bold, bool& italic, int& charset,
                                                 int& pitchAndFamily) const {
    syncFontFromXData();
    // The caller owns this copy of the face and must release it.
    typeface = acutNewString(m_typeface.c_str());
    bold = (m_fontFlags & kFontBold) != 0;
    italic = (m_fontFlags & kFontItalic) != 0;
    // Shifting by 8 drops the pitch and family byte, and the mask removes the italic and bold bits
    // above.
    charset = (m_fontFlags >> 8) & 0xFF;
    pitchAndFamily = m_fontFlags & 0xFF;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const ACHAR* typeface, bool bold, bool italic, int charset,
                                                    int pitchAndFamily) {
    assertWriteEnabled();
    // Bold with character set 204 (0xCC) and pitch and family 34 (0x22) packs to 0x0200CC22. The
    // masks keep an oversized argument from spilling into its neighbour's bits.
    const Adesk::Int32 flags = (pitchAndFamily & 0xFF) | ((charset & 0xFF) << 8) | (italic ? kFontItalic : 0) |
                               (bold ? kFontBold : 0);
    // An empty face removes the application's data (a 1001 group alone).
    resbuf* chain = (typeface && typeface[0]) ? acutBuildList(1001, L"ACAD", 1000, typeface, 1071, flags, 0)
                                              : acutBuildList(1001, L"ACAD", 0);
    Acad::ErrorStatus es = setXData(chain);
    // The chain still belongs to this method after setXData(), so it is released here whether or
    // not that call succeeded.
    acutRelRb(chain);
    // Copies back what the object now holds, not the arguments, so the cache matches the extended
    // data even after a failure.
    syncFontFromXData();
    return es;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with negative sizes. Zero is allowed.
    if (!(size >= 0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_textSize = size;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
    // Zero is refused here as well as negative numbers and NaN, since it would squeeze text to no
    // width.
    if (!(scale > 0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_xScale = scale;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle) {
    // The angle is in radians and may have either sign; infinities and NaN are refused.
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

// Builds the modelled bits of group 70: 1 for a shape file, 4 for vertical text, so a vertical
// font style gives 4.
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
    // The obliquing angle goes through RecordDegrees, while the sizes and the width scale are
    // filed as they are. The two flag members are stored entries, as DXF has them in group 70.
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
// Taken as given and not summed from the dashes, so a caller that edits the dashes sets this as
// well.
void AcDbLinetypeTableRecord::setPatternLength(double length) {
    assertWriteEnabled();
    m_patternLength = length;
}
void AcDbLinetypeTableRecord::setNumDashes(int count) {
    assertWriteEnabled();
    // A negative count is treated as zero. Both vectors are resized together because the filing
    // code reads them with one index. Going from 2 to 4 adds two dashes of length 0.0 with no
    // extras; going back drops the last two.
    const auto n = static_cast<size_t>(count < 0 ? 0 : count);
    m_dashes.resize(n, 0.0);
    m_dashExtras.resize(n);
}
void AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
    assertWriteEnabled();
    // An index outside the count set by setNumDashes() throws std::out_of_range; a negative one
    // becomes a huge size_t and throws too.
    m_dashes.at(static_cast<size_t>(index)) = length;
}

// After the comments, the alignment (always 'A') and the number of dashes, both written anew;
// each dash is its length 49 and the groups of its complex element (shape, text), kept as read.
namespace zk::db {
template <>
struct FieldsOf<AcDbLinetypeTableRecord> {
    using Rec = AcDbLinetypeTableRecord;
    static constexpr Groups<Rec> alignment{
        [](const Rec& r, AcDbDxfFiler* f) {
            // 65 is the character code of 'A'.
            f->writeInt(72, 65);
            f->writeInt(73, static_cast<Adesk::Int64>(r.m_dashes.size()));
        },
        [](Rec&, AcDbDxfFiler*, const DxfItem& item) { return item.code == 72 || item.code == 73; }};
    static constexpr Groups<Rec> dashes{
        [](const Rec& r, AcDbDxfFiler* f) {
            for (size_t i = 0; i < r.m_dashes.size(); ++i) {
                f->writeDouble(49, r.m_dashes[i]);
                // A plain dash has no kept groups and needs an explicit 74 of 0. One read from DXF
                // already has its 74 among the extras, so this test keeps it from being written
                // twice.
                if (r.m_dashExtras[i].empty()) f->writeInt(74, 0);
                for (const auto& g : r.m_dashExtras[i]) f->writeText(g.code, g.text);
            }
        },
        [](Rec& r, AcDbDxfFiler* f, const DxfItem& item) {
            switch (item.code) {
                case 49:
                    // Each 49 opens a new dash, and the element groups that follow attach to it
                    // until the next 49. The extras entry is added at once so that both vectors
                    // stay the same length.
                    r.m_dashes.push_back(f->toDouble(item));
                    r.m_dashExtras.emplace_back();
                    return true;
                case 74: case 75: case 340: case 46: case 50: case 44: case 45: case 9:
                    // These codes mean a dash element only after a first 49; before that they are
                    // declined and back() is never called on an empty vector.
                    if (r.m_dashes.empty()) return false;
                    // The text is copied unparsed, so numbers go back out with the same digits.
                    r.m_dashExtras.back().push_back({item.code, std::string(item.text)});
                    return true;
                default: return false;
            }
        },
        [](const Rec& r, AcDbDwgFiler* f) {
            // The count comes first, then for each dash its length and its groups; the reader
            // below must follow the same order.
            f->writeUInt32(static_cast<Adesk::UInt32>(r.m_dashes.size()));
            for (size_t i = 0; i < r.m_dashes.size(); ++i) {
                f->writeDouble(r.m_dashes[i]);
                writeKeptGroups(f, r.m_dashExtras[i]);
            }
        },
        [](Rec& r, AcDbDwgFiler* f) {
            Adesk::UInt32 n = 0;
            f->readUInt32(&n);
            // Old dashes are cleared first, so reading into a record that already has some
            // replaces them.
            r.m_dashes.clear();
            r.m_dashExtras.clear();
            // Stops as soon as the filer reports an error, whatever count was read.
            for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
                double length = 0;
                f->readDouble(&length);
                std::vector<KeptGroup> extras;
                readKeptGroups(f, extras);
                r.m_dashes.push_back(length);
                r.m_dashExtras.push_back(std::move(extras));
            }
        }};
    // The alignment and the dashes are separate entries because the pattern length, 40, goes
    // between the dash count and the first 49.
    static constexpr FieldTable table{subclass("AcDbLinetypeTableRecord"), RecordHead<Rec>{},
                                      field(3, &Rec::m_comments), alignment, field(40, &Rec::m_patternLength),
                                      dashes};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbLinetypeTableRecord, AcDbSymbolTableRecord)

// ---- registered applications ----

namespace zk::db {
template <>
struct FieldsOf<AcDbRegAppTableRecord> {
    // A registered application is nothing but its name, so the marker and the head are the whole
    // list.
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
    // Stored as given, without being scaled to unit length.
    m_direction = v;
}
void AcDbAbstractViewTableRecord::setViewTwist(double angle) {
    assertWriteEnabled();
    // In radians; both record classes below convert it to degrees for DXF.
    m_twist = angle;
}

namespace zk::db {
template <>
struct FieldsOf<AcDbViewTableRecord> {
    using Rec = AcDbViewTableRecord;
    // The fields live in the abstract base but are listed by each derived class, because the group
    // codes differ: the centre is 10 here and 12 in a viewport, the direction 11 against 16, the
    // target 12 against 17 and the twist 50 against 51.
    static constexpr FieldTable table{subclass("AcDbViewTableRecord"), RecordHead<Rec>{},
                                      field(40, &Rec::m_height), field(10, &Rec::m_center),
                                      field(41, &Rec::m_width), field(11, &Rec::m_direction),
                                      field(12, &Rec::m_target), field<RecordDegrees>(50, &Rec::m_twist)};
};
}  // namespace zk::db

// The base named here is the abstract view record, which has no field list of its own in this
// code.
ZK_DEFINE_FIELD_FILING(AcDbViewTableRecord, AcDbAbstractViewTableRecord)

void AcDbViewportTableRecord::setLowerLeftCorner(const AcGePoint2d& p) {
    assertWriteEnabled();
    m_lowerLeft = p;
}
void AcDbViewportTableRecord::setUpperRightCorner(const AcGePoint2d& p) {
    assertWriteEnabled();
    m_upperRight = p;
}

// The height 40 and the aspect ratio 41 (width over height) of the view.
namespace zk::db {
template <>
struct FieldsOf<AcDbViewportTableRecord> {
    using Rec = AcDbViewportTableRecord;
    static constexpr Groups<Rec> size{
        [](const Rec& r, AcDbDxfFiler* f) {
            f->writeDouble(40, r.m_height);
            // A width of 300 over a height of 200 writes 1.5. A height of zero writes 1.0, which
            // avoids dividing by zero.
            f->writeDouble(41, r.m_height != 0 ? r.m_width / r.m_height : 1.0);
        },
        [](Rec& r, AcDbDxfFiler* f, const DxfItem& item) {
            if (item.code == 40) {
                // The width follows the height at the aspect ratio known so far (41 may come first).
                const double aspect = r.m_height != 0 ? r.m_width / r.m_height : 1.0;
                // The old ratio has to be taken before the height is replaced. From height 1 and
                // width 1, reading 41 = 1.5 gives width 1.5, and then 40 = 200 gives width 300. In
                // the other order the width goes to 200 and then to 300.
                r.m_height = f->toDouble(item);
                r.m_width = r.m_height * aspect;
                return true;
            }
            if (item.code != 41) return false;
            // The file holds a ratio and the record a width, so it is multiplied by the height
            // known at this point; a later 40 rescales it.
            r.m_width = r.m_height * f->toDouble(item);
            return true;
        }};
    // The size entry has functions for DXF only, so height and width are listed again as stored
    // entries to be filed in DWG.
    static constexpr FieldTable table{
        subclass("AcDbViewportTableRecord"), RecordHead<Rec>{}, field(10, &Rec::m_lowerLeft),
        field(11, &Rec::m_upperRight), field(12, &Rec::m_center), field(16, &Rec::m_direction),
        field(17, &Rec::m_target), size, stored(&Rec::m_height), stored(&Rec::m_width),
        field<RecordDegrees>(51, &Rec::m_twist)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbViewportTableRecord, AcDbAbstractViewTableRecord)

// ---- user coordinate systems ----

void AcDbUCSTableRecord::setOrigin(const AcGePoint3d& p) {
    assertWriteEnabled();
    m_origin = p;
}
void AcDbUCSTableRecord::setXAxis(const AcGeVector3d& v) {
    assertWriteEnabled();
    // Not compared with the Y axis, so the two can be set in either order.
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
    // The origin and the two axes are listed; a Z axis has no entry.
    static constexpr FieldTable table{subclass("AcDbUCSTableRecord"), RecordHead<Rec>{}, field(10, &Rec::m_origin),
                                      field(11, &Rec::m_xAxis), field(12, &Rec::m_yAxis)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbUCSTableRecord, AcDbSymbolTableRecord)

// ---- dimension styles: every group but the name and flags is kept as read ----

namespace zk::db {
template <>
struct FieldsOf<AcDbDimStyleTableRecord> {
    // With no field entries, nothing beyond the head is claimed for this class. A field added here
    // would claim its group code, which would then no longer be among the groups kept as read.
    static constexpr FieldTable table{subclass("AcDbDimStyleTableRecord"), RecordHead<AcDbDimStyleTableRecord>{}};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbDimStyleTableRecord, AcDbSymbolTableRecord)

