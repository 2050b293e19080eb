/*
 * Walks the records of a proxy graphic and turns them into calls on the world draw.
 * drawProxyGraphics checks the frame of a record and hands its data, as a RecordReader, to the
 * Player, which reads the fields, applies the current transformation and draws through
 * FiniteGeometry. One Player serves the whole walk, because a pushed matrix acts on the records
 * after it; colours, line weight and fill last in the same way, in the traits. The reader
 * remembers a failure, so fields are read in a row and ok() is asked once before anything is
 * drawn.
 */
#include "db/proxies/ProxyGraphicsPlayer.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "db/proxies/ProxyGraphicsFormat.h"
#include "ge/AcGeMatrix3d.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"

namespace zk::db {
namespace {

namespace pg = proxygraphics;

// Reads the data of one record; every read fails (and the record with it) past its end or
// on a value that is not a finite number.
class RecordReader {
public:
    // Does not copy the bytes: they have to outlive the reader.
    RecordReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }

    // Puts the value together byte by byte, lowest first, so neither the machine's byte order nor
    // the alignment of the data matters. Returns 0 after a failure, which only ok() tells from a
    // stored 0.
    std::uint32_t uint32() {
        if (!take(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(m_data[m_pos - 4 + i]) << (8 * i);
        return v;
    }
    double real() {
        if (!take(8)) return 0.0;
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(m_data[m_pos - 8 + i]) << (8 * i);
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        // The value is still returned, but the failure sticks and the record is not drawn.
        if (!std::isfinite(v)) m_ok = false;
        return v;
    }
    AcGePoint3d point() {
        // Declarators are evaluated from left to right, which keeps x, y and z in the order of the
        // data. As arguments of an ordinary function call their order would not be fixed.
        const double x = real(), y = real(), z = real();
        return {x, y, z};
    }
    AcGeVector3d vector() {
        const double x = real(), y = real(), z = real();
        return {x, y, z};
    }
    // UTF-16 up to two zero bytes, then padding to four bytes.
    std::wstring unicodeText() {
        std::u16string units;
        for (;;) {
            // Text without its two zero bytes runs into the end here and fails the record.
            if (!take(2)) return {};
            const auto u = static_cast<char16_t>(m_data[m_pos - 2] | (m_data[m_pos - 1] << 8));
            if (u == 0) break;
            units.push_back(u);
        }
        align();
        std::wstring out;
        for (std::size_t i = 0; i < units.size(); ++i) {
            char32_t cp = units[i];
            // A surrogate pair becomes one character: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600. A half without its partner becomes U+FFFD.
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
                cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
            else if (cp >= 0xD800 && cp <= 0xDFFF)
                cp = 0xFFFD;
            out.push_back(static_cast<wchar_t>(cp));
        }
        return out;
    }
    // Bytes up to a zero byte, then padding: read as UTF-8.
    std::wstring narrowText() {
        const std::size_t start = m_pos;
        while (m_pos < m_size && m_data[m_pos] != 0) ++m_pos;
        // No zero byte before the end: the text is cut off, so the record fails.
        if (m_pos >= m_size) {
            m_ok = false;
            return {};
        }
        std::string_view bytes(reinterpret_cast<const char*>(m_data + start), m_pos - start);
        // Steps over the zero byte, which counts towards the padding.
        ++m_pos;
        align();
        return zk::utf8ToWide(bytes);
    }

private:
    bool take(std::size_t n) {
        // m_pos never exceeds m_size, so the difference cannot wrap, as m_pos + n might. After a
        // failure the position no longer moves.
        if (!m_ok || m_size - m_pos < n) {
            m_ok = false;
            return false;
        }
        m_pos += n;
        return true;
    }
    // Rounds up to a multiple of four counted from the start of the record's data: 5 becomes 8, 8
    // stays. The cap keeps m_pos within m_size when the last text lacks its padding.
    void align() { m_pos = std::min(m_size, (m_pos + 3) & ~std::size_t{3}); }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

// The points of a polyline record (a count, then the points, extra of them after the counted
// ones); the count is not trusted beyond what the record's size holds.
std::optional<std::vector<AcGePoint3d>> points(RecordReader& r, std::size_t recordSize, std::uint32_t extra = 0) {
    // Added in 64 bits, so that a count of 0xFFFFFFFF with one extra point does not wrap to 0.
    const std::uint64_t n = std::uint64_t{r.uint32()} + extra;
    // A point takes 24 bytes. The check comes before reserve, so a false count cannot ask for more
    // memory than the record's size allows. Two points need 8 + 4 + 48 = 60 bytes, and 60 / 24
    // gives 2. The size includes the headers, so the bound is slightly loose, and the reads below
    // still have to succeed.
    if (!r.ok() || n == 0 || n > recordSize / 24) return std::nullopt;
    std::vector<AcGePoint3d> pts;
    pts.reserve(n);
    for (std::uint64_t i = 0; i < n && r.ok(); ++i) pts.push_back(r.point());
    if (!r.ok()) return std::nullopt;
    return pts;
}

// The centre of the circle through three points; nothing when they are on one line.
std::optional<AcGePoint3d> circumcenter(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
    const AcGeVector3d ab = b - a, ac = c - a;
    const AcGeVector3d n = ab.crossProduct(ac);
    const double nn = n.lengthSqrd();
    // nn is the product of both squared lengths and the squared sine of the angle between them, so
    // the test asks for a sine above 1e-12 whatever the size of the figure. Written as a negated
    // "greater", it also turns away NaN and points that coincide.
    if (!(nn > 1e-24 * ab.lengthSqrd() * ac.lengthSqrd())) return std::nullopt;
    // For (0,0), (2,0) and (0,2), n is (0,0,4) and nn is 16. The two products give (0,32,0) and
    // (32,0,0), and their sum over 32 is (1,1,0), the centre as seen from a.
    const AcGeVector3d offset = (n.crossProduct(ab) * ac.lengthSqrd() + ac.crossProduct(n) * ab.lengthSqrd()) / (2.0 * nn);
    return a + offset;
}

bool finite(double v) { return std::isfinite(v); }
bool finite(const AcGePoint3d& p) { return finite(p.x) && finite(p.y) && finite(p.z); }
bool finite(const AcGeVector3d& v) { return finite(v.x) && finite(v.y) && finite(v.z); }
template <class... T>
bool allFinite(const T&... v) { return (finite(v) && ...); }

// The world draw's geometry, given only primitives whose values are finite numbers (a
// transformation of large values can overflow).
class FiniteGeometry {
public:
    explicit FiniteGeometry(AcGiWorldGeometry& g) : m_g(g) {}
    void circle(const AcGePoint3d& c, double r, const AcGeVector3d& n) {
        if (allFinite(c, r, n)) m_g.circle(c, r, n);
    }
    void circularArc(const AcGePoint3d& c, double r, const AcGeVector3d& n, const AcGeVector3d& start, double sweep,
                     AcGiArcType type = kAcGiArcSimple) {
        if (allFinite(c, r, n, start, sweep)) m_g.circularArc(c, r, n, start, sweep, type);
    }
    void lines(bool closed, const std::vector<AcGePoint3d>& pts) {
        // One bad point drops the whole line, as leaving out only that point would change its
        // shape.
        for (const auto& p : pts)
            if (!finite(p)) return;
        const auto n = static_cast<Adesk::UInt32>(pts.size());
        if (closed) m_g.polygon(n, pts.data());
        else m_g.polyline(n, pts.data());
    }
    void ray(const AcGePoint3d& a, const AcGeVector3d& d) {
        if (allFinite(a, d)) m_g.ray(a, d);
    }
    void xline(const AcGePoint3d& a, const AcGePoint3d& b) {
        if (allFinite(a, b)) m_g.xline(a, b);
    }
    void text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, double h, double w, double oblique,
              const std::wstring& text) {
        // Width and oblique are not tested: they come from the reader, which accepts finite
        // numbers only, and no transformation touches them.
        if (allFinite(p, n, d, h)) m_g.text(p, n, d, h, w, oblique, text.c_str());
    }
    void text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, const std::wstring& text, bool raw,
              const AcGiTextStyle& style) {
        // The text size is tested because it has been multiplied by the scale. The length of -1
        // means the text up to its closing zero.
        if (allFinite(p, n, d, style.textSize())) m_g.text(p, n, d, text.c_str(), -1, raw, style);
    }

private:
    AcGiWorldGeometry& m_g;
};

// Draws one record at a time and keeps the stack of transformations between records. Points go
// through at(), directions through towards(), and radii and text heights are multiplied by
// scale().
class Player {
public:
    explicit Player(AcGiWorldDraw* wd) : m_out(wd->geometry()), m_traits(wd->subEntityTraits()) {}

    // The size is that of the whole record with its header; it serves only to bound the number of
    // points.
    void play(std::uint32_t type, RecordReader& r, std::size_t size) {
        switch (type) {
            case pg::kCircle: {
                const AcGePoint3d c = r.point();
                const double radius = r.real();
                const AcGeVector3d normal = r.vector();
                if (r.ok()) m_out.circle(at(c), radius * scale(), towards(normal));
                break;
            }
            case pg::kCircle3P: {
                const AcGePoint3d a = r.point(), b = r.point(), c = r.point();
                // Three points on one line have no centre, and then nothing is drawn.
                const auto center = circumcenter(a, b, c);
                if (r.ok() && center)
                    m_out.circle(at(*center), (a - *center).length() * scale(), towards((b - a).crossProduct(c - a)));
                break;
            }
            case pg::kCircularArc: {
                const AcGePoint3d c = r.point();
                const double radius = r.real();
                const AcGeVector3d normal = r.vector(), start = r.vector();
                const double sweep = r.real();
                const std::uint32_t arcType = r.uint32();
                if (r.ok())
                    m_out.circularArc(at(c), radius * scale(), towards(normal), towards(start), sweep,
                                       arcType <= kAcGiArcChord ? static_cast<AcGiArcType>(arcType) : kAcGiArcSimple);
                break;
            }
            case pg::kCircularArc3P: {
                const AcGePoint3d a = r.point(), b = r.point(), c = r.point();
                const auto center = circumcenter(a, b, c);
                if (!r.ok() || !center) break;
                // Taken from the order of the points, so that a positive sweep about it runs from
                // a through b to c.
                const AcGeVector3d normal = (b - a).crossProduct(c - b).normal();
                const AcGeVector3d from = a - *center, to = c - *center;
                // atan2 gives an angle between -pi and pi, while the arc needs the full way round.
                // With a at 0, b at 90 and c at 270 degrees it gives -90, and the added turn makes
                // it 270.
                double sweep = std::atan2(from.crossProduct(to).dotProduct(normal), from.dotProduct(to));
                if (sweep < 0) sweep += 2.0 * M_PI;
                m_out.circularArc(at(*center), from.length() * scale(), towards(normal), towards(from), sweep);
                break;
            }
            case pg::kPolyline:
            case pg::kPolygon:
            case pg::kPolylineWithNormal: {
                const bool withNormal = type == pg::kPolylineWithNormal;
                // The normal follows the points as three doubles, so it is read as one more point.
                // A size of 1 then means that there were no real points.
                auto pts = points(r, size, withNormal ? 1 : 0);
                if (!pts || pts->size() == (withNormal ? 1u : 0u)) break;
                // Has to go before the points are transformed and drawn, or the normal would
                // become a last vertex.
                if (withNormal) pts->pop_back();
                for (auto& p : *pts) p = at(p);
                m_out.lines(type == pg::kPolygon, *pts);
                break;
            }
            case pg::kXline:
            case pg::kRay: {
                const AcGePoint3d a = r.point(), b = r.point();
                if (!r.ok()) break;
                // The record holds a second point on the ray, not a direction. Both points are
                // transformed before the subtraction, so a translation cancels out.
                if (type == pg::kRay) m_out.ray(at(a), at(b) - at(a));
                else m_out.xline(at(a), at(b));
                break;
            }
            case pg::kText:
            case pg::kUnicodeText: {
                const AcGePoint3d position = r.point();
                const AcGeVector3d normal = r.vector(), direction = r.vector();
                const double height = r.real(), width = r.real(), oblique = r.real();
                const std::wstring text = type == pg::kText ? r.narrowText() : r.unicodeText();
                if (r.ok())
                    m_out.text(at(position), towards(normal), towards(direction), height * scale(), width, oblique, text);
                break;
            }
            case pg::kText2:
            case pg::kUnicodeText2: styledText(type == pg::kUnicodeText2, r); break;
            case pg::kColor: {
                const std::uint32_t color = r.uint32();
                // 0 stands for by block and 256 for by layer; larger numbers are no colour index
                // and leave the colour as it was.
                if (r.ok() && color <= 256) m_traits.setColor(static_cast<Adesk::UInt16>(color));
                break;
            }
            case pg::kTrueColor: {
                const std::uint32_t raw = r.uint32();
                if (!r.ok()) break;
                // The top byte tells the kinds apart: 0xC2FF0000 is the colour 0xFF0000, while
                // under 0xC3 the lowest byte is a colour index.
                if ((raw & 0xFF000000) == pg::kTrueColorFlag) m_traits.setTrueColor(raw & 0xFFFFFF);
                else if ((raw & 0xFF000000) == 0xC3000000 && (raw & 0xFF) > 0) m_traits.setColor(raw & 0xFF);
                break;
            }
            case pg::kLineWeight: {
                const auto lw = static_cast<std::int32_t>(r.uint32());
                // Line weights are hundredths of a millimetre, up to 211. The negative ones, -1 by
                // layer, -2 by block and -3 default, are stored as unsigned numbers, hence the
                // cast before the comparison.
                if (r.ok() && lw >= -3 && lw <= 211) m_traits.setLineWeight(static_cast<AcDb::LineWeight>(lw));
                break;
            }
            case pg::kFill: {
                const std::uint32_t fill = r.uint32();
                if (r.ok()) m_traits.setFillType(fill != 0 ? kAcGiFillAlways : kAcGiFillNever);
                break;
            }
            case pg::kPushMatrix: {
                AcGeMatrix3d m;
                for (int row = 0; row < 4; ++row)
                    for (int col = 0; col < 4; ++col) m(row, col) = r.real();
                // The new matrix stands on the right and so acts on a point first, the outer ones
                // after it. As the products are stored, a pop only has to drop the last one.
                if (r.ok()) m_matrices.push_back(current() * m);
                break;
            }
            case pg::kPopMatrix:
                // A pop without a push is passed over.
                if (!m_matrices.empty()) m_matrices.pop_back();
                break;
            default: break;  // extents, layers, line types, markers, meshes: nothing to draw
        }
    }

private:
    // Reads the fields in the order in which ProxyGraphicsRecorder writes a styled text. The
    // narrow form lacks the block of bold, italic, character set, pitch and typeface.
    void styledText(bool unicode, RecordReader& r) {
        const AcGePoint3d position = r.point();
        const AcGeVector3d normal = r.vector(), direction = r.vector();
        const std::wstring text = unicode ? r.unicodeText() : r.narrowText();
        r.uint32();  // the length, which the text's end gives
        const bool raw = r.uint32() != 0;
        const double height = r.real(), width = r.real(), oblique = r.real(), tracking = r.real();
        // All five are read to keep the position right, though only the third, vertical, and the
        // fourth, underlined, are used.
        std::uint32_t flags[5];
        for (auto& f : flags) f = r.uint32();
        AcGiTextStyle style;
        if (unicode) {
            const bool bold = r.uint32() != 0, italic = r.uint32() != 0;
            const auto charset = static_cast<int>(r.uint32()), pitch = static_cast<int>(r.uint32());
            const std::wstring typeface = r.unicodeText();
            style.setFont(typeface.c_str(), bold, italic, charset, pitch);
        }
        const std::wstring font = unicode ? r.unicodeText() : r.narrowText();
        const std::wstring bigFont = unicode ? r.unicodeText() : r.narrowText();
        // Up to here only the local style has been touched, so a failed record leaves no trace.
        if (!r.ok()) return;
        style.setFileName(font.c_str());
        style.setBigFontFileName(bigFont.c_str());
        style.setTextSize(height * scale());
        style.setXScale(width);
        style.setObliquingAngle(oblique);
        style.setTrackingPercent(tracking);
        style.setVertical(flags[2] != 0);
        style.setUnderlined(flags[3] != 0);
        m_out.text(at(position), towards(normal), towards(direction), text, raw, style);
    }

    AcGeMatrix3d current() const { return m_matrices.empty() ? AcGeMatrix3d() : m_matrices.back(); }
    AcGePoint3d at(const AcGePoint3d& p) const { return m_matrices.empty() ? p : m_matrices.back() * p; }
    AcGeVector3d towards(const AcGeVector3d& v) const { return m_matrices.empty() ? v : m_matrices.back() * v; }
    double scale() const { return m_matrices.empty() ? 1.0 : m_matrices.back().scale(); }

    FiniteGeometry m_out;
    AcGiSubEntityTraits& m_traits;
    // Each entry is the product of the pushes up to it; an empty stack means no transformation.
    std::vector<AcGeMatrix3d> m_matrices;
};

}  // namespace

bool drawProxyGraphics(std::span<const std::uint8_t> data, AcGiWorldDraw* wd) {
    // No data at all is a valid empty drawing, while one to seven bytes are a broken header. The
    // size and count in the header are not read: the length of the span is the bound.
    if (data.size() < pg::kHeaderSize) return data.empty();
    Player player(wd);
    std::size_t pos = pg::kHeaderSize;
    while (pos < data.size()) {
        if (data.size() - pos < pg::kRecordHeaderSize) return false;
        RecordReader head(data.data() + pos, pg::kRecordHeaderSize);
        const std::uint32_t size = head.uint32(), type = head.uint32();
        // The size counts its own header. Without the lower bound, a size of 0 would keep the loop
        // on the same record for ever.
        if (size < pg::kRecordHeaderSize || size > data.size() - pos) return false;
        RecordReader record(data.data() + pos + pg::kRecordHeaderSize, size - pg::kRecordHeaderSize);
        player.play(type, record, size);
        // Moves on by the stated size, however much was read. Unknown kinds and records whose
        // fields failed are thus skipped, and the next one is still found.
        pos += size;
    }
    return true;
}

}  // namespace zk::db
