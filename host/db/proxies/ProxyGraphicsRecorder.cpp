/*
 * Stands in for a world draw and writes down what an entity draws as a proxy-graphics record.
 * recordProxyGraphics lets the entity draw into a recorder and takes the bytes away at the end.
 * Each primitive or attribute is a beginRecord, its fields and an endRecord; records cannot be
 * nested, because only one start is remembered. m_data is kept larger than its contents, and
 * m_used tells how much of it counts.
 */
#include "db/proxies/ProxyGraphicsRecorder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "db/AcDbEntity.h"
#include "db/AcDbPolyline.h"
#include "db/proxies/ProxyGraphicsFormat.h"
#include "gi/AcGiTextStyle.h"

namespace zk::db {

namespace pg = proxygraphics;

namespace {

// Little-endian, as the record holds its numbers.
template <typename T>
void storeLittleEndian(std::uint8_t* to, T v) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    // bit_cast needs equal sizes, so only types of four or eight bytes compile here.
    const Bits bits = std::bit_cast<Bits>(v);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(to, &bits, sizeof bits);
    } else {
        for (std::size_t i = 0; i < sizeof bits; ++i) to[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

}  // namespace

ProxyGraphicsRecorder::ProxyGraphicsRecorder(AcDbDatabase* db, std::vector<std::uint8_t> buffer)
    : m_context(db), m_data(std::move(buffer)) {
    // The vector is stretched over the memory the buffer already has, at least 256 bytes, so that
    // fields can be stored without growing it each time. Old contents do not matter, since writing
    // starts anew after the space for the header.
    m_data.resize(std::max<std::size_t>(m_data.capacity(), 256));
    m_used = pg::kHeaderSize;
}

std::vector<std::uint8_t> ProxyGraphicsRecorder::graphics() const {
    // Attributes alone show nothing, so without a primitive there are no graphics.
    if (!m_drawn) return {};
    finishHeader();
    return {m_data.begin(), m_data.begin() + static_cast<std::ptrdiff_t>(m_used)};
}

std::vector<std::uint8_t> ProxyGraphicsRecorder::takeGraphics() {
    if (m_drawn) finishHeader();
    // Cuts off the unused room. Without a primitive the result is empty but keeps its memory. The
    // buffer leaves the recorder here, so nothing may be drawn into it afterwards.
    m_data.resize(m_drawn ? m_used : 0);
    return std::move(m_data);
}

// Touches only the first eight bytes, so graphics() can be called between primitives and recording
// can go on.
void ProxyGraphicsRecorder::finishHeader() const {
    storeLittleEndian(m_data.data(), static_cast<std::uint32_t>(m_used));
    storeLittleEndian(m_data.data() + 4, m_count);
}

// Writes 0 for the size, which endRecord replaces once it is known. The start is kept as an offset
// because the buffer may move while it grows.
void ProxyGraphicsRecorder::beginRecord(std::uint32_t type) const {
    m_recordStart = m_used;
    putUInt32(0);
    putUInt32(type);
}

// The size includes the record's header: a circle takes 8 + 24 + 8 + 24 = 64 bytes.
void ProxyGraphicsRecorder::endRecord(bool primitive) const {
    m_drawn = m_drawn || primitive;
    storeLittleEndian(m_data.data() + m_recordStart, static_cast<std::uint32_t>(m_used - m_recordStart));
    ++m_count;
}

// At least doubles the room, which keeps copying rare over many small fields. Pointers into m_data
// are no longer valid after it.
void ProxyGraphicsRecorder::makeRoom(std::size_t n) const {
    m_data.resize(std::max(2 * m_data.size(), m_used + n));
}

void ProxyGraphicsRecorder::putUInt32(std::uint32_t v) const { storeLittleEndian(grow(4), v); }

void ProxyGraphicsRecorder::putDouble(double v) const { storeLittleEndian(grow(8), v); }

void ProxyGraphicsRecorder::putPoint(const AcGePoint3d& p) const {
    putDouble(p.x);
    putDouble(p.y);
    putDouble(p.z);
}

void ProxyGraphicsRecorder::putVector(const AcGeVector3d& v) const {
    putDouble(v.x);
    putDouble(v.y);
    putDouble(v.z);
}

void ProxyGraphicsRecorder::putText(std::wstring_view text) const {
    // At most two units a character and the closing zero, padded to four bytes.
    const std::size_t start = m_used;
    // Takes the room for the worst case at once, so the pointer stays good throughout; m_used is
    // set back to the real end below. "AB" reserves 12 bytes, writes 6 and is padded to 8.
    std::uint8_t* to = grow(4 * text.size() + 4);
    std::size_t at = 0;
    auto unit = [&](std::uint32_t u) {
        to[at++] = static_cast<std::uint8_t>(u & 0xFF);
        to[at++] = static_cast<std::uint8_t>(u >> 8);
    };
    for (wchar_t ch : text) {
        auto cp = static_cast<std::uint32_t>(ch);
        // A reader ends the text at the first zero, so nothing after it is written.
        if (cp == 0) break;
        // Surrogate codes and values above 0x10FFFF are no characters and become U+FFFD.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // Splits the character into a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits
            // give D83D and whose lower ten give DE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    unit(0);
    while (at % 4 != 0) to[at++] = 0;
    m_used = start + at;
}

void ProxyGraphicsRecorder::putPoints(Adesk::UInt32 n, const AcGePoint3d* pts) const {
    putUInt32(n);
    for (Adesk::UInt32 i = 0; i < n; ++i) putPoint(pts[i]);
}

void ProxyGraphicsRecorder::putAttribute(std::uint32_t type, std::uint32_t value) const {
    beginRecord(type);
    putUInt32(value);
    endRecord(false);
}

Adesk::Boolean ProxyGraphicsRecorder::polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*,
                                               Adesk::LongPtr) const {
    // A reader may refuse a line without points, so none is written. kFalse tells the drawing
    // entity to go on.
    if (n == 0 || pts == nullptr) return Adesk::kFalse;
    beginRecord(pg::kPolyline);
    putPoints(n, pts);
    endRecord();
    return Adesk::kFalse;
}

// A filled polygon is written between fill on and fill off: readers that keep the fill
// for one primitive only and those that keep it until changed read it the same way.
Adesk::Boolean ProxyGraphicsRecorder::polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const {
    if (n == 0 || pts == nullptr) return Adesk::kFalse;
    // A filled polygon therefore adds three records to the count, an outline one.
    const bool filled = m_fill == kAcGiFillAlways;
    if (filled) putAttribute(pg::kFill, 1);
    beginRecord(pg::kPolygon);
    putPoints(n, pts);
    endRecord();
    if (filled) putAttribute(pg::kFill, 0);
    return Adesk::kFalse;
}

Adesk::Boolean ProxyGraphicsRecorder::circle(const AcGePoint3d& center, double radius,
                                             const AcGeVector3d& normal) const {
    beginRecord(pg::kCircle);
    putPoint(center);
    putDouble(radius);
    putVector(normal);
    endRecord();
    return Adesk::kFalse;
}

Adesk::Boolean ProxyGraphicsRecorder::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                                  const AcGeVector3d& startVector, double sweepAngle,
                                                  AcGiArcType arcType) const {
    beginRecord(pg::kCircularArc);
    putPoint(center);
    putDouble(radius);
    putVector(normal);
    putVector(startVector);
    putDouble(sweepAngle);
    putUInt32(static_cast<std::uint32_t>(arcType));
    endRecord();
    return Adesk::kFalse;
}

Adesk::Boolean ProxyGraphicsRecorder::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                           const AcGeVector3d& direction, double height, double width,
                                           double oblique, const ACHAR* msg) const {
    beginRecord(pg::kUnicodeText);
    putPoint(position);
    putVector(normal);
    putVector(direction);
    putDouble(height);
    putDouble(width);
    putDouble(oblique);
    putText(msg != nullptr ? msg : L"");
    endRecord();
    return Adesk::kFalse;
}

// A styled text carries the style's size, width factor, slant and fonts; the font file is
// what other programs find the style by, so a style of a TrueType face alone names its face.
Adesk::Boolean ProxyGraphicsRecorder::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                           const AcGeVector3d& direction, const ACHAR* msg, Adesk::Int32 length,
                                           Adesk::Boolean raw, const AcGiTextStyle& style) const {
    std::wstring_view content = msg != nullptr ? msg : L"";
    // A negative length means the whole text, and one beyond its end changes nothing.
    if (length >= 0 && static_cast<std::size_t>(length) < content.size()) content = content.substr(0, length);
    beginRecord(pg::kUnicodeText2);
    putPoint(position);
    putVector(normal);
    putVector(direction);
    putText(content);
    // The length is given as -1 because the text carries its own end.
    putUInt32(static_cast<std::uint32_t>(-1));
    putUInt32(raw ? 1 : 0);
    putDouble(style.textSize());
    putDouble(style.xScale());
    putDouble(style.obliquingAngle());
    putDouble(style.trackingPercent());
    // Five flags belong to the record; the style supplies the third and the fourth, the others
    // stay 0.
    for (bool flag : {false, false, style.isVertical(), style.isUnderlined(), false}) putUInt32(flag ? 1 : 0);
    putUInt32(style.isBold() ? 1 : 0);
    putUInt32(style.isItalic() ? 1 : 0);
    putUInt32(static_cast<std::uint32_t>(style.charset()));
    putUInt32(static_cast<std::uint32_t>(style.pitchAndFamily()));
    const std::wstring_view fontFile = style.fileName();
    putText(style.typeface());
    putText(fontFile.empty() ? std::wstring_view(style.typeface()) : fontFile);
    putText(style.bigFontFileName());
    endRecord();
    return Adesk::kFalse;
}

Adesk::Boolean ProxyGraphicsRecorder::pline(const AcDbPolyline& lwBuf, Adesk::UInt32, Adesk::UInt32) const {
    // The polyline draws itself into this same recorder, so it arrives here again as simpler
    // primitives.
    return const_cast<AcDbPolyline&>(lwBuf).worldDraw(const_cast<ProxyGraphicsRecorder*>(this));
}

Adesk::Boolean ProxyGraphicsRecorder::draw(AcGiDrawable* d) const {
    return d != nullptr ? d->worldDraw(const_cast<ProxyGraphicsRecorder*>(this)) : Adesk::kFalse;
}

Adesk::Boolean ProxyGraphicsRecorder::ray(const AcGePoint3d& basePoint, const AcGeVector3d& direction) const {
    beginRecord(pg::kRay);
    putPoint(basePoint);
    // The record wants a second point, not a direction: base (1,1,0) with direction (2,0,0) stores
    // (3,1,0), and the player subtracts the base again.
    putPoint(basePoint + direction);
    endRecord();
    return Adesk::kFalse;
}

Adesk::Boolean ProxyGraphicsRecorder::xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const {
    beginRecord(pg::kXline);
    putPoint(p1);
    putPoint(p2);
    endRecord();
    return Adesk::kFalse;
}

void ProxyGraphicsRecorder::setColor(Adesk::UInt16 colorIndex) {
    m_color = colorIndex;
    // Written at once, before the primitives it is to colour, since readers apply records in
    // order.
    putAttribute(pg::kColor, colorIndex);
}

// The mask keeps stray upper bits out of the flag byte: 0xFF0000 becomes 0xC2FF0000.
void ProxyGraphicsRecorder::setTrueColor(Adesk::UInt32 rgb) { putAttribute(pg::kTrueColor, pg::kTrueColorFlag | (rgb & 0xFFFFFF)); }

void ProxyGraphicsRecorder::setLineWeight(AcDb::LineWeight lw) {
    m_lineWeight = lw;
    // Goes through a signed 32-bit number, so that -1 is stored as 0xFFFFFFFF and can be read back
    // as -1.
    putAttribute(pg::kLineWeight, static_cast<std::uint32_t>(static_cast<std::int32_t>(lw)));
}

// The buffer only lends its memory. A caller recording many entities can hand in the previous
// result again and save allocations.
std::vector<std::uint8_t> recordProxyGraphics(AcDbEntity* entity, std::vector<std::uint8_t> buffer) {
    ProxyGraphicsRecorder recorder(entity->database(), std::move(buffer));
    entity->worldDraw(&recorder);
    return recorder.takeGraphics();
}

}  // namespace zk::db
