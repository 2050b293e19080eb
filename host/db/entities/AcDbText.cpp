/*
 * Keeps a text string with an insertion point and an alignment point, both in the object
 * coordinate system of its normal. Once a justification mode differs from the default, adjust()
 * measures the string and derives the insertion point from the alignment point, or, for aligned
 * and fitted text, the rotation and the height or width factor from both points. Setters that
 * change the measured layout therefore end in adjust(). The string is held in UTF-8, with a wide
 * copy built on demand and dropped whenever the text changes.
 */
#include "db/entities/AcDbText.h"
#include <cmath>
#include <numbers>
#include "base/AcutString.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"
#include "db/SymbolLookup.h"
#include "db/RecordNameField.h"
#include "db/entities/EntityFields.h"
#include "db/entities/Ocs.h"
#include "db/entities/TextControlCodes.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/fonts/FontLibrary.h"

ACRX_DEFINE_HOST_CLASS(AcDbText, AcDbEntity, L"TEXT", ACRX_HOST_CTOR(AcDbText))

namespace {
// Bits of group 71; text mirrored both ways is written as 6.
constexpr int kBackward = 2, kUpsideDown = 4;
// Where the underline and overline of %%u and %%o runs go, in text heights from the baseline.
constexpr double kUnderlineY = -0.2, kOverlineY = 1.2;
}  // namespace

// A null id, or one whose object is not a text style record, falls back to txt.shx and leaves the
// other fields of style as they came in.
void zk::db::fillTextStyle(AcGiTextStyle& style, AcDbObjectId styleRecord) {
    const Stub* s = styleRecord.stub();
    const auto* rec = s ? AcDbTextStyleTableRecord::cast(s->obj) : nullptr;
    if (rec == nullptr) {
        style.setFileName(L"txt.shx");
        return;
    }
    style.setStyleName(rec->name().c_str());
    style.setFileName(rec->fileNameText().c_str());
    style.setBigFontFileName(rec->bigFontText().c_str());
    ACHAR* face = nullptr;
    bool bold = false, italic = false;
    int charset = 0, pitch = 0;
    rec->font(face, bold, italic, charset, pitch);
    style.setFont(face, bold, italic, charset, pitch);
    // The face name belongs to this function once font() has returned it, and can be freed only
    // after setFont() has read it.
    acutDelString(face);
}

AcDbText::AcDbText() = default;

// Both points start at the given position, stored as it is without the world-to-object conversion
// that setPosition() makes. A null text becomes an empty string.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height, double rotation)
    : m_text(zk::wideToUtf8(text ? text : L"")), m_style(style), m_position(position), m_alignment(position),
      m_height(height), m_rotation(rotation) {}

AcDbText::~AcDbText() = default;

// ---- properties ----

AcGePoint3d AcDbText::position() const { return zk::db::ocsToWcs(m_normal, m_position); }
// In aligned or fitted text this point is one end of the baseline, so the text is refitted. In
// other justified text the new point lasts only until the next adjust(), which derives it again
// from the alignment point.
Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& pos) {
    assertWriteEnabled();
    m_position = zk::db::wcsToOcs(m_normal, pos);
    if (isAlignedOrFit()) adjust();
    return Acad::eOk;
}
AcGePoint3d AcDbText::alignmentPoint() const { return zk::db::ocsToWcs(m_normal, m_alignment); }
// With default justification the point is only stored, since adjust() then returns at once.
Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& pos) {
    assertWriteEnabled();
    m_alignment = zk::db::wcsToOcs(m_normal, pos);
    adjust();
    return Acad::eOk;
}
bool AcDbText::isDefaultAlignment() const { return m_hmode == AcDb::kTextLeft && m_vmode == AcDb::kTextBase; }
AcGeVector3d AcDbText::normal() const { return m_normal; }
Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The world points stay where they are.
    const AcGePoint3d p = position(), a = alignmentPoint();
    // Both points had to be read through the old normal before this assignment, as position() and
    // alignmentPoint() convert with m_normal. The rotation keeps its number, so its direction in
    // the world may change.
    m_normal = normal.normal();
    m_position = zk::db::wcsToOcs(m_normal, p);
    m_alignment = zk::db::wcsToOcs(m_normal, a);
    return Acad::eOk;
}
double AcDbText::thickness() const { return m_thickness; }
Acad::ErrorStatus AcDbText::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}
double AcDbText::oblique() const { return m_oblique; }
Acad::ErrorStatus AcDbText::setOblique(double angle) {
    assertWriteEnabled();
    m_oblique = angle;
    adjust();
    return Acad::eOk;
}
double AcDbText::rotation() const { return m_rotation; }
// In aligned or fitted text adjust() replaces this angle by that of the line between the two
// points, unless they coincide.
Acad::ErrorStatus AcDbText::setRotation(double angle) {
    assertWriteEnabled();
    m_rotation = angle;
    adjust();
    return Acad::eOk;
}
double AcDbText::height() const { return m_height; }
Acad::ErrorStatus AcDbText::setHeight(double height) {
    // Written as a negation so that NaN is refused along with zero and negative heights.
    if (!(height > 0.0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_height = height;
    adjust();
    return Acad::eOk;
}
double AcDbText::widthFactor() const { return m_widthFactor; }
// In fitted text the value is only a starting point: adjust() rescales it to the distance between
// the two points.
Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
    if (!(factor > 0.0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_widthFactor = factor;
    adjust();
    return Acad::eOk;
}
bool AcDbText::isMirroredInX() const { return m_mirrorX; }
Acad::ErrorStatus AcDbText::mirrorInX(bool mirror) {
    assertWriteEnabled();
    m_mirrorX = mirror;
    adjust();
    return Acad::eOk;
}
bool AcDbText::isMirroredInY() const { return m_mirrorY; }
Acad::ErrorStatus AcDbText::mirrorInY(bool mirror) {
    assertWriteEnabled();
    m_mirrorY = mirror;
    adjust();
    return Acad::eOk;
}
AcDb::TextHorzMode AcDbText::horizontalMode() const { return static_cast<AcDb::TextHorzMode>(m_hmode); }
// Leaving the default mode moves or refits the text at once from the stored alignment point,
// whatever that is at the moment.
Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
    if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_hmode = static_cast<Adesk::UInt8>(mode);
    adjust();
    return Acad::eOk;
}
AcDb::TextVertMode AcDbText::verticalMode() const { return static_cast<AcDb::TextVertMode>(m_vmode); }
Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
    if (mode < AcDb::kTextBase || mode > AcDb::kTextTop) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_vmode = static_cast<Adesk::UInt8>(mode);
    adjust();
    return Acad::eOk;
}

// The caller owns the returned copy and frees it with acutDelString().
ACHAR* AcDbText::textString() const { return acutNewString(textStringConst()); }

const ACHAR* AcDbText::textStringConst() const {
    // Built on first use and kept. The returned pointer holds only until the text is next set or
    // read from a file, as both drop this copy.
    if (!m_wide) m_wide = std::make_unique<std::wstring>(zk::utf8ToWide(m_text));
    return m_wide->c_str();
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
    if (text == nullptr) return Acad::eNullPtr;
    assertWriteEnabled();
    m_text = zk::wideToUtf8(text);
    // Must come before adjust(), which measures through textStringConst() and would otherwise see
    // the old string.
    m_wide.reset();
    adjust();
    return Acad::eOk;
}

AcDbObjectId AcDbText::textStyle() const { return m_style; }
Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style) {
    assertWriteEnabled();
    m_style = style;
    adjust();
    return Acad::eOk;
}

void AcDbText::subSetDatabaseDefaults(AcDbDatabase* db) {
    if (db) m_style = db->textstyle();
}

// ---- justification ----

AcGiTextStyle AcDbText::giStyle() const {
    AcGiTextStyle style;
    zk::db::fillTextStyle(style, m_style);
    style.setTextSize(m_height);
    style.setXScale(m_widthFactor);
    style.setObliquingAngle(m_oblique);
    return style;
}

// Control codes such as %%u are decoded first, so they add no width. hasInk stays false when the
// measured box is empty in both directions, which justificationOffset() needs to know for middle
// alignment.
AcDbText::Metrics AcDbText::measure() const {
    const zk::db::DecodedText decoded = zk::db::decodeTextControlCodes(textStringConst());
    const zk::gi::TextExtents e =
        zk::gi::FontLibrary::instance().measure(giStyle().styleFont(), decoded.text, m_height, m_widthFactor, m_oblique);
    return {e.width, e.descent, e.minY, e.maxY, e.maxX > e.minX || e.maxY > e.minY};
}

bool AcDbText::governedByAlignment() const { return !isDefaultAlignment(); }
bool AcDbText::isAlignedOrFit() const { return m_hmode == AcDb::kTextAlign || m_hmode == AcDb::kTextFit; }

// Gives the vector from the insertion point to the alignment point in the object plane. It is
// built along the baseline (rx) and upward (ry), then mirrored and rotated. Right and top
// justified text of width 10 and height 2, turned by 90 degrees, has rx = 10 and ry = 2, which
// gives (-2, 10).
AcGeVector2d AcDbText::justificationOffset(const Metrics& m) const {
    double rx = 0.0, ry = 0.0;
    switch (horizontalMode()) {
        case AcDb::kTextCenter:
        case AcDb::kTextMid: rx = m.width / 2.0; break;
        case AcDb::kTextRight: rx = m.width; break;
        default: break;
    }
    // The middle mode ignores the vertical mode altogether.
    if (horizontalMode() == AcDb::kTextMid) {
        // The middle of what is drawn, descenders included.
        ry = m.hasInk ? (m.inkMinY + m.inkMaxY) / 2.0 : m_height / 2.0;
    } else {
        switch (verticalMode()) {
            // The descent is a positive depth below the baseline, hence the minus sign.
            case AcDb::kTextBottom: ry = -m.descent; break;
            case AcDb::kTextVertMid: ry = m_height / 2.0; break;
            case AcDb::kTextTop: ry = m_height; break;
            case AcDb::kTextBase: break;
        }
    }
    const double c = std::cos(m_rotation), s = std::sin(m_rotation);
    const double sx = m_mirrorX ? -1.0 : 1.0, sy = m_mirrorY ? -1.0 : 1.0;
    return AcGeVector2d(c * rx * sx - s * ry * sy, s * rx * sx + c * ry * sy);
}

// Brings the dependent fields back in line after a change; the caller must already have write
// access. If the two ends are 20 apart and the string measures 10, aligned text doubles its height
// while fitted text keeps its height and doubles its width factor. In other justified modes only
// the insertion point moves.
void AcDbText::adjust() {
    if (!governedByAlignment()) return;
    const Metrics m = measure();
    if (isAlignedOrFit()) {
        const AcGeVector2d d(m_alignment.x - m_position.x, m_alignment.y - m_position.y);
        const double len = d.length();
        // Coinciding ends give no direction and would scale the text down to nothing, so it is
        // left as it is.
        if (len <= 1e-12) return;
        // Backward text runs along -x, so half a turn is added to keep it running from the
        // insertion point towards the alignment point.
        m_rotation = std::atan2(d.y, d.x) + (m_mirrorX ? std::numbers::pi : 0.0);
        // An empty string can measure zero; the rotation is still set, but there is nothing to
        // scale by.
        if (m.width > 0.0) {
            if (m_hmode == AcDb::kTextAlign) m_height *= len / m.width;
            else m_widthFactor *= len / m.width;
        }
        return;
    }
    const AcGeVector2d off = justificationOffset(m);
    // The elevation comes from the alignment point too, so both points stay in one plane.
    m_position = AcGePoint3d(m_alignment.x - off.x, m_alignment.y - off.y, m_alignment.z);
}

Acad::ErrorStatus AcDbText::adjustAlignment(const AcDbDatabase*) {
    assertWriteEnabled();
    adjust();
    return Acad::eOk;
}

// ---- drawing and editing ----

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw* mode) {
    const zk::db::DecodedText decoded = zk::db::decodeTextControlCodes(textStringConst());
    const AcGiTextStyle style = giStyle();
    const AcGeVector3d n = zk::db::unitNormal(m_normal);
    const AcGeVector3d x = zk::db::ocsDirection(n, m_rotation);
    // A mirrored frame: the text runs backward (-x) and/or upside down (-y).
    const AcGeVector3d dir = m_mirrorX ? -x : x;
    // The normal turns over when exactly one mirror is set, so that the cross product below gives
    // the right up vector: +y for backward text and -y for upside down text. Both mirrors together
    // amount to a half turn, which needs no flipped normal.
    const AcGeVector3d drawNormal = m_mirrorX != m_mirrorY ? -n : n;
    const AcGePoint3d p = position();
    mode->geometry().text(p, drawNormal, dir, decoded.text.c_str(), -1, Adesk::kFalse, style);

    const AcGeVector3d up = drawNormal.crossProduct(dir);
    // Run bounds are character indexes in the decoded string. A run from 3 to 7 is drawn from the
    // width of the first three characters to the width of the first seven.
    auto widthTo = [&](size_t end) {
        return zk::gi::FontLibrary::instance()
            .measure(style.styleFont(), std::wstring_view(decoded.text).substr(0, end), m_height, m_widthFactor, m_oblique)
            .width;
    };
    auto drawRuns = [&](const std::vector<zk::db::DecodedText::Run>& runs, double y) {
        for (const auto& r : runs) {
            if (r.end <= r.begin) continue;
            // The y factor is scaled by the height: at height 2.5 the underline lies 0.5 below the
            // baseline and the overline 3.0 above it.
            const AcGePoint3d pts[2] = {p + dir * widthTo(r.begin) + up * (y * m_height),
                                        p + dir * widthTo(r.end) + up * (y * m_height)};
            mode->geometry().polyline(2, pts);
        }
    };
    drawRuns(decoded.underlined, kUnderlineY);
    drawRuns(decoded.overlined, kOverlineY);
    return Adesk::kTrue;
}

// Transforms the axes of the text frame and splits the result into normal, rotation, height and
// width factor. All checks come before the first write, so a refused matrix leaves the text
// unchanged. The oblique angle is not touched: a shear is dropped, since the new frame is always
// built at right angles.
Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform) {
    const AcGeVector3d n = zk::db::unitNormal(m_normal);
    const AcGeVector3d x = zk::db::ocsDirection(n, m_rotation), y = n.crossProduct(x);
    AcGeVector3d xt = xform * x, yt = xform * y;
    const AcGeVector3d nt = xform * n;
    // Axes that vanish or become parallel leave no plane for the text to lie in.
    if (xt.isZeroLength() || yt.isZeroLength() || xt.crossProduct(yt).isZeroLength()) return Acad::eInvalidInput;
    AcGePoint3d p = xform * position(), a = xform * alignmentPoint();
    // A negative triple product means the frame changed handedness, as under a reflection.
    const bool mirrored = xt.crossProduct(yt).dotProduct(nt) < 0.0;
    bool recomputeAlignment = false;
    if (mirrored) {
        // Undo the reflection along the text or across it, whichever keeps the direction
        // nearer to what it was; the text then fills the mirrored box.
        const Metrics m = measure();
        // A mirror about a vertical line turns x into -x and so flips along horizontal text; one
        // about a horizontal line keeps x and flips across. The small margin sends ties to the
        // flip across.
        const bool flipAlong = (-xt).normal().dotProduct(x) > xt.normal().dotProduct(x) + 1e-9;
        if (flipAlong) {
            // Moves the insertion point to the other end of the mirrored box. Text of width 10 at
            // the origin, mirrored about the Y axis, covers -10 to 0; adding xt * 10 puts the
            // point at -10, from where the text reads forward again. Backward text extends the
            // other way, hence the negative span.
            const double span = m_mirrorX ? -m.width : m.width;
            // The baseline spans exactly these two points, so swapping them restores the reading
            // direction.
            if (isAlignedOrFit()) std::swap(p, a);
            else {
                p += xt * span;
                a += xt * span;
                // The shifted alignment point no longer matches the justification, so it is
                // derived again once the new size and rotation are known.
                recomputeAlignment = governedByAlignment();
            }
            xt = -xt;
        } else {
            const double span = m_mirrorY ? -m_height : m_height;
            // The same shift across the text, by its height instead of its width.
            p += yt * span;
            a += yt * span;
            recomputeAlignment = governedByAlignment() && !isAlignedOrFit();
            yt = -yt;
        }
    }
    // The flip above has made xt and yt right-handed again, so their cross product is the new
    // normal.
    const AcGeVector3d newNormal = xt.crossProduct(yt).normal();
    const double sx = xt.length();
    const AcGeVector3d xd = xt / sx;
    // Takes only the part of the y axis at right angles to the new baseline: xt = (1,0,0) with a
    // sheared yt = (1,2,0) gives 2. The test after it also catches NaN.
    const double sy = yt.dotProduct(newNormal.crossProduct(xd));
    if (!(sy > 0.0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Drawn width follows height times width factor, so the factor must make up for the height
    // change: scaling by 3 along and 2 across gives height times 2 and factor times 1.5.
    m_height *= sy;
    m_widthFactor *= sx / sy;
    // Signed: the thickness changes sign when the new normal points against the transformed old
    // one.
    m_thickness *= nt.dotProduct(newNormal);
    m_normal = newNormal;
    m_rotation = zk::db::ocsAngle(newNormal, xd);
    m_position = zk::db::wcsToOcs(newNormal, p);
    m_alignment = zk::db::wcsToOcs(newNormal, a);
    // measure() and justificationOffset() read the members, so this has to follow the assignments
    // above.
    if (recomputeAlignment) {
        const AcGeVector2d off = justificationOffset(measure());
        m_alignment = AcGePoint3d(m_position.x + off.x, m_position.y + off.y, m_position.z);
    }
    return Acad::eOk;
}

// Index 0 is the insertion point; index 1 exists only for justified text. subMoveGripPointsAt()
// relies on this numbering.
Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    gripPoints.append(position());
    if (governedByAlignment()) gripPoints.append(alignmentPoint());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty()) return Acad::eOk;
    assertWriteEnabled();
    const AcGeVector3d d = zk::db::wcsToOcs(m_normal, offset);
    bool movePosition = false, moveAlignment = false;
    // Collecting flags first makes a repeated index count once, and drops index 1 when the text
    // has no alignment grip.
    for (int k = 0; k < indices.length(); ++k) {
        movePosition |= indices[k] == 0;
        moveAlignment |= indices[k] == 1 && governedByAlignment();
    }
    // The position grip of a justified text moves the whole text; the alignment grip (or
    // either end of an aligned or fitted text) reshapes it.
    if (movePosition) {
        m_position += d;
        // Without this, adjust() would pull the insertion point back to where the unmoved
        // alignment point puts it.
        if (!isAlignedOrFit()) m_alignment += d;
    }
    // Skipped when the line above has already moved the alignment point, so that selecting both
    // grips does not shift it twice.
    if (moveAlignment && !(movePosition && !isAlignedOrFit())) m_alignment += d;
    adjust();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray&) const {
    if (osnapMode != AcDb::kOsModeIns && osnapMode != AcDb::kOsModeNode) return Acad::eOk;
    // Offers the point that places the text: the alignment point for ordinary justified text,
    // otherwise the insertion point.
    snapPoints.append(governedByAlignment() && !isAlignedOrFit() ? alignmentPoint() : position());
    return Acad::eOk;
}

// ---- filing ----

// The text's first section, shared with attributes ("AcDbText" up to the extrusion); a text
// adds a second "AcDbText" marker with its vertical mode.
namespace zk::db {
inline constexpr wchar_t kStandardName[] = L"Standard";

template <>
struct FieldsOf<AcDbText> {
    using T = AcDbText;
    // The readers fill m_text directly, so each must drop the wide copy itself, or
    // textStringConst() would go on returning the old string.
    static constexpr Groups<T> contents{
        [](const T& t, AcDbDxfFiler* f) { f->writeText(1, t.m_text); },
        [](T& t, AcDbDxfFiler*, const DxfItem& item) {
            if (item.code != 1) return false;
            t.m_text.assign(item.text);
            t.m_wide.reset();
            return true;
        },
        [](const T& t, AcDbDwgFiler* f) { f->writeUtf8(t.m_text); },
        [](T& t, AcDbDwgFiler* f) {
            f->readUtf8(t.m_text);
            t.m_wide.reset();
        }};
    // Mirroring 71 (backward, upside down), the modes 72 and 73 (a mode out of range is kept
    // as an unknown group) and the alignment point 11, written when a mode is not the default.
    static constexpr Groups<T> placing{
        [](const T& t, AcDbDxfFiler* f) {
            const int flags = (t.m_mirrorX ? kBackward : 0) | (t.m_mirrorY ? kUpsideDown : 0);
            if (flags != 0) f->writeInt(71, flags);
            // Group 73 is read below but not written in this block; dxfOutFields() adds it after
            // the second marker.
            if (t.m_hmode != AcDb::kTextLeft) f->writeInt(72, t.m_hmode);
            if (!t.isDefaultAlignment()) f->writePoint3d(11, t.m_alignment);
        },
        [](T& t, AcDbDxfFiler* f, const DxfItem& item) {
            switch (item.code) {
                case 71: {
                    const auto flags = f->toInt(item);
                    t.m_mirrorX = (flags & kBackward) != 0;
                    t.m_mirrorY = (flags & kUpsideDown) != 0;
                    return true;
                }
                case 72: {
                    const auto v = f->toInt(item);
                    if (v < AcDb::kTextLeft || v > AcDb::kTextFit) return false;
                    t.m_hmode = static_cast<Adesk::UInt8>(v);
                    return true;
                }
                case 73: {
                    const auto v = f->toInt(item);
                    if (v < AcDb::kTextBase || v > AcDb::kTextTop) return false;
                    t.m_vmode = static_cast<Adesk::UInt8>(v);
                    return true;
                }
                case 11: t.m_alignment = f->toPoint(item); return true;
                default: return false;
            }
        }};
    // The placing block has no binary functions, so the stored() entries at the end list the
    // members it covers, without group codes. Angles are held in radians and pass through Degrees
    // for groups 50 and 51.
    static constexpr FieldTable table{subclass("AcDbText"),
                                      thicknessField(&T::m_thickness),
                                      field(10, &T::m_position),
                                      field(40, &T::m_height),
                                      contents,
                                      field<Degrees>(50, &T::m_rotation).omitWhen(isZero),
                                      field(41, &T::m_widthFactor).omitWhen([](const double& v) { return v == 1.0; }),
                                      field<Degrees>(51, &T::m_oblique).omitWhen(isZero),
                                      field<RecordNameKind<AcDbDatabase::kStyle, kStandardName>>(7, &T::m_style),
                                      placing,
                                      field(210, &T::m_normal).omitWhen(isWorldZ).mendWith(mendUnitNormal),
                                      stored(&T::m_alignment),
                                      stored(&T::m_hmode),
                                      stored(&T::m_vmode),
                                      stored(&T::m_mirrorX),
                                      stored(&T::m_mirrorY)};
};
}  // namespace zk::db

ZK_DEFINE_BINARY_FIELD_FILING(AcDbText, AcDbEntity)
ZK_DEFINE_DXF_IN_FIELD_FILING(AcDbText, AcDbEntity)

// A justified text is placed by its alignment point, as the platform reads it: the insertion
// point follows from it (files often carry a stale one). Without an alignment point the
// insertion point stands.
Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
    // NaN marks that no alignment point has been read; any real point, the origin included, stays
    // distinguishable.
    m_alignment.set(NAN, NAN, NAN);
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    // Done even when reading failed, so that the marker does not stay in the object. Aligned and
    // fitted texts are not adjusted, which keeps their rotation, height and width factor as the
    // file gives them.
    if (std::isnan(m_alignment.x)) m_alignment = m_position;
    else if (governedByAlignment() && !isAlignedOrFit()) adjust();
    return es;
}

Acad::ErrorStatus AcDbText::dxfOutTextSection(AcDbDxfFiler* filer) const {
    const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    return es != Acad::eOk ? es : zk::db::FieldsOf<AcDbText>::table.dxfOut(*this, filer);
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
    dxfOutTextSection(filer);
    // The marker is written even when the vertical mode is the default and group 73 is left out.
    filer->writeSubclass("AcDbText");
    if (m_vmode != AcDb::kTextBase) filer->writeInt(73, m_vmode);
    return filer->filerStatus();
}
