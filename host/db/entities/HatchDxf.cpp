// DXF groups and field table of HATCH. The boundary data, the pattern lines and the seed points come as
// runs of groups whose meaning depends on their place, so they are read in sequence here.
#include <cmath>
#include <optional>
#include "db/entities/AcDbHatch.h"
#include "db/entities/EntityFields.h"

using zk::db::DxfItem;
using zk::db::HatchEdge;
using zk::db::HatchLoop;
using zk::db::KeptGroup;

namespace {

// Takes the next group when it has the code, else leaves it to be read again.
class Sequence {
public:
    // Reads from the same filer as the field table, so every group taken here is gone from the
    // table's view, and a group put back is the next one the table sees.
    explicit Sequence(AcDbDxfFiler* f) : m_f(f) {}
    bool take(int code) {
        if (!m_f->nextItem(m_item)) return false;
        if (m_item.code == code) return true;
        m_f->pushBackItem();
        return false;
    }
    // The code of the next group, left unread; -1 at the end of the object.
    int peek() {
        // The item is overwritten even though the group stays unread, so a value still needed from
        // the last taken group must be fetched before peeking.
        if (!m_f->nextItem(m_item)) return -1;
        const int code = m_item.code;
        m_f->pushBackItem();
        return code;
    }
    // This and the three getters below convert the last group fetched, so they mean something only
    // right after a take that returned true.
    double number() { return m_f->toDouble(m_item); }
    Adesk::Int64 integer() { return m_f->toInt(m_item); }
    AcDbObjectId id() { return m_f->toObjectId(m_item); }
    KeptGroup kept() { return {m_item.code, std::string(m_item.text)}; }
    // A missing group yields the fallback and consumes nothing, which lets optional groups be read
    // one after another in their fixed order.
    double takeNumber(int code, double fallback = 0.0) { return take(code) ? number() : fallback; }
    Adesk::Int64 takeInteger(int code) { return take(code) ? integer() : 0; }
    // The y code is the x code plus 10, so 10 pairs with 20 and 11 with 21. A missing y counts as
    // 0 and the point still succeeds; only a missing x fails.
    bool takePoint(int xCode, AcGePoint2d& p) {
        if (!take(xCode)) return false;
        p.x = number();
        p.y = take(xCode + 10) ? number() : 0.0;
        return true;
    }
    // Keeps the group as read when it has the code.
    bool keep(int code, std::vector<KeptGroup>& out) {
        if (!take(code)) return false;
        out.push_back(kept());
        return true;
    }

private:
    AcDbDxfFiler* m_f;
    DxfItem m_item;
};

// A spline edge's groups after its type code. The fit data count (97) of newer files has
// the code of the loop's source count after it; a 97 of the last edge is taken as fit data
// only when fit points follow or another 97 comes after it. Otherwise its value is the
// source count and is handed back.
std::optional<Adesk::Int64> readSplineEdge(Sequence& s, HatchEdge& e, bool lastEdge) {
    auto& g = e.groups;
    s.keep(94, g);
    // The comma expression stores the flag group first and then tests its value; without a 73 the
    // spline counts as not rational.
    const bool rational = s.take(73) && (g.push_back(s.kept()), s.number() != 0.0);
    s.keep(74, g);
    Adesk::Int64 knots = 0, controls = 0;
    if (s.take(95)) {
        g.push_back(s.kept());
        knots = s.integer();
    }
    if (s.take(96)) {
        g.push_back(s.kept());
        controls = s.integer();
    }
    // The work is done in the condition: each pass keeps one knot, and the loop ends at the count
    // or at the first group that is not a 40, whichever comes first.
    for (Adesk::Int64 i = 0; i < knots && s.keep(40, g); ++i) {}
    for (Adesk::Int64 i = 0; i < controls; ++i) {
        if (!s.keep(10, g)) break;
        s.keep(20, g);
        if (rational || s.peek() == 42) s.keep(42, g);
    }
    if (!s.take(97)) return std::nullopt;
    // Copied before the peek below, which replaces the current item. It joins the kept groups only
    // once the 97 proves to be the fit count.
    const KeptGroup count = s.kept();
    const Adesk::Int64 fits = s.integer();
    const int next = s.peek();
    // With 97 = 2 followed by 330, the 2 is a source count and is returned. With 97 = 0 followed
    // by 97 = 1 on the last edge, the 0 is an empty fit count and the caller reads the second 97.
    // A 12 or 13 after a zero count is a tangent, which also belongs to the fit data.
    const bool fitData = fits > 0 ? next == 11 : (!lastEdge || next == 97 || next == 12 || next == 13);
    if (!fitData) return fits;
    g.push_back(count);
    for (Adesk::Int64 i = 0; i < fits; ++i) {
        if (!s.keep(11, g)) break;
        s.keep(21, g);
    }
    if (s.keep(12, g)) s.keep(22, g);
    if (s.keep(13, g)) s.keep(23, g);
    return std::nullopt;
}

// Returns false only when no 92 is next, with that group left unread. A loop that breaks off later
// still returns true with what was read up to there.
bool readLoop(Sequence& s, HatchLoop& loop) {
    if (!s.take(92)) return false;
    loop.type = static_cast<Adesk::Int32>(s.integer());
    std::optional<Adesk::Int64> sources;
    if (loop.isPolyline()) {
        loop.hasBulges = s.takeInteger(72) != 0;
        // A missing 73 means closed, while a missing 72 above means no bulges.
        loop.closed = !s.take(73) || s.integer() != 0;
        const Adesk::Int64 n = s.takeInteger(93);
        for (Adesk::Int64 i = 0; i < n; ++i) {
            AcGePoint2d p;
            // The count is only an upper limit: a shorter run of vertices ends the loop and leaves
            // the next group for whoever reads on.
            if (!s.takePoint(10, p)) break;
            loop.vertices.push_back(p);
            // One bulge is stored per vertex, 0 where no 42 follows, so both vectors stay the same
            // length and share their index.
            loop.bulges.push_back(s.takeNumber(42));
        }
    } else {
        const Adesk::Int64 n = s.takeInteger(93);
        for (Adesk::Int64 i = 0; i < n && s.take(72); ++i) {
            HatchEdge e;
            e.type = static_cast<Adesk::UInt8>(s.integer());
            switch (e.type) {
                case AcDbHatch::kLine:
                    s.takePoint(10, e.a);
                    s.takePoint(11, e.b);
                    break;
                case AcDbHatch::kCirArc:
                    s.takePoint(10, e.a);
                    e.radius = s.takeNumber(40);
                    e.startAngle = s.takeNumber(50);
                    // The defaults for start 0, end 360 and counterclockwise make an arc that has
                    // just a centre and radius a full circle. The angles stay in degrees as filed,
                    // since writeLoop puts them out unconverted.
                    e.endAngle = s.takeNumber(51, 360.0);
                    e.ccw = s.takeNumber(73, 1.0) != 0.0;
                    break;
                case AcDbHatch::kEllArc:
                    // Each code is tried once in this order and skipped when absent, so the groups
                    // are held as text and go back out through writeKept in the same sequence.
                    for (int code : {10, 20, 11, 21, 40, 50, 51, 73}) s.keep(code, e.groups);
                    break;
                case AcDbHatch::kSpline: sources = readSplineEdge(s, e, i + 1 == n); break;
                default: break;
            }
            loop.edges.push_back(std::move(e));
        }
    }
    // The test is for presence, not value: a source count of 0 handed back by a spline edge is
    // final, and a further 97 must not be taken in its place.
    if (!sources && s.take(97)) sources = s.integer();
    for (Adesk::Int64 i = 0; i < sources.value_or(0) && s.take(330); ++i) loop.sources.push_back(s.id());
    return true;
}

// Writes the stored text under its own code without converting it to a number, so no digits are
// lost between reading and writing.
void writeKept(AcDbDxfFiler* filer, const std::vector<KeptGroup>& groups) {
    for (const auto& g : groups) filer->writeText(g.code, g.text);
}

// One loop: its type 92, its vertices (72 bulges, 73 closed, 93 count) or edges (93 count, 72
// type each), its source objects (97 count, 330 each).
void writeLoop(AcDbDxfFiler* filer, const HatchLoop& loop) {
    filer->writeInt(92, loop.type);
    if (loop.isPolyline()) {
        filer->writeInt(72, loop.hasBulges ? 1 : 0);
        filer->writeInt(73, loop.closed ? 1 : 0);
        filer->writeInt(93, static_cast<Adesk::Int64>(loop.vertices.size()));
        for (size_t i = 0; i < loop.vertices.size(); ++i) {
            filer->writePoint2d(10, loop.vertices[i]);
            // The 42 is left out altogether without the bulge flag, and readLoop then fills in 0.
            // A bulge vector shorter than the vertices is padded with 0.
            if (loop.hasBulges) filer->writeDouble(42, i < loop.bulges.size() ? loop.bulges[i] : 0.0);
        }
    } else {
        filer->writeInt(93, static_cast<Adesk::Int64>(loop.edges.size()));
        for (const HatchEdge& e : loop.edges) {
            filer->writeInt(72, e.type);
            switch (e.type) {
                case AcDbHatch::kLine:
                    filer->writePoint2d(10, e.a);
                    filer->writePoint2d(11, e.b);
                    break;
                case AcDbHatch::kCirArc:
                    filer->writePoint2d(10, e.a);
                    filer->writeDouble(40, e.radius);
                    filer->writeDouble(50, e.startAngle);
                    filer->writeDouble(51, e.endAngle);
                    filer->writeInt(73, e.ccw ? 1 : 0);
                    break;
                // Elliptic arcs and splines have no fields of their own here; their kept groups
                // follow the 72 directly.
                default: writeKept(filer, e.groups); break;
            }
        }
    }
    // Written even when it is 0, because readSplineEdge relies on it: a last spline edge that ends
    // in an empty fit count is recognised by this second 97 right after it.
    filer->writeInt(97, static_cast<Adesk::Int64>(loop.sources.size()));
    for (const auto& id : loop.sources) filer->writeObjectId(330, id);
}

}  // namespace

namespace zk::db {
// Groups with two functions handle DXF alone, so the members behind them appear again as stored
// entries at the end of the table. Loops, pattern lines and seeds carry a second pair for DWG and
// need no such entry. A new member needs one of the two, or it is lost in DWG filing.
template <>
struct FieldsOf<AcDbHatch> {
    using H = AcDbHatch;
    // The elevation as the z of a point 10.
    static constexpr Groups<H> elevation{[](const H& h, AcDbDxfFiler* f) {
                                             // The x and y are fixed at 0 on writing and ignored
                                             // on reading. The points 10 of loops and seeds are
                                             // consumed by their own readers; left to this one,
                                             // they would overwrite the elevation.
                                             f->writePoint3d(10, AcGePoint3d(0.0, 0.0, h.m_elevation));
                                         },
                                         [](H& h, AcDbDxfFiler* f, const DxfItem& item) {
                                             if (item.code != 10) return false;
                                             h.m_elevation = f->toPoint(item).z;
                                             return true;
                                         }};
    // The loop count 91, then each loop: its type 92, its vertices or edges, its sources 97.
    static constexpr Groups<H> loops{
        [](const H& h, AcDbDxfFiler* f) {
            f->writeInt(91, static_cast<Adesk::Int64>(h.m_loops.size()));
            for (const HatchLoop& loop : h.m_loops) writeLoop(f, loop);
        },
        [](H& h, AcDbDxfFiler* f, const DxfItem& item) {
            if (item.code != 91) return false;
            // The 91 itself has already been fetched and arrives as the item; the sequence goes on
            // with the group after it.
            Sequence s(f);
            const Adesk::Int64 n = f->toInt(item);
            // Reading replaces the old loops, so filing into a hatch that already has some does
            // not append to them.
            h.m_loops.clear();
            for (Adesk::Int64 i = 0; i < n; ++i) {
                HatchLoop loop;
                // A count higher than the loops present ends here without failing the object; the
                // loops read so far stay.
                if (!readLoop(s, loop)) break;
                h.m_loops.push_back(std::move(loop));
            }
            return true;
        },
        [](const H& h, AcDbDwgFiler* f) { writeLoops(f, h.m_loops); },
        [](H& h, AcDbDwgFiler* f) { readLoops(f, h.m_loops); }};
    // Angle 52, scale 41 and double 77 of a pattern that is not solid.
    static constexpr Groups<H> pattern{[](const H& h, AcDbDxfFiler* f) {
                                           // A solid hatch writes none of the three, and reading
                                           // such a file leaves the members at the values they
                                           // had.
                                           if (h.m_solid) return;
                                           f->writeDouble(52, radiansToDegrees(h.m_patternAngle));
                                           f->writeDouble(41, h.m_patternScale);
                                           f->writeInt(77, h.m_patternDouble ? 1 : 0);
                                       },
                                       [](H& h, AcDbDxfFiler* f, const DxfItem& item) {
                                           switch (item.code) {
                                               case 52: h.m_patternAngle = degreesToRadians(f->toDouble(item)); return true;
                                               case 41: h.m_patternScale = f->toDouble(item); return true;
                                               case 77: h.m_patternDouble = f->toInt(item) != 0; return true;
                                               default: return false;
                                           }
                                       }};
    // The pattern definition lines: their count 78, then their groups kept as read.
    static constexpr Groups<H> patternLines{
        [](const H& h, AcDbDxfFiler* f) {
            // A hatch that is not solid writes its 78 even with no lines, as a count of 0; a solid
            // one writes it only when it holds lines.
            if (h.m_solid && h.m_patternLines.empty()) return;
            int lines = 0;
            // Each line begins with its angle 53, so counting those gives the number of lines:
            // groups 53 43 44 45 46 79 49 49 53 43 44 45 46 79 make 2. No separate count has to be
            // kept in step.
            for (const auto& g : h.m_patternLines) lines += g.code == 53;
            f->writeInt(78, lines);
            writeKept(f, h.m_patternLines);
        },
        [](H& h, AcDbDxfFiler* f, const DxfItem& item) {
            if (item.code != 78) return false;
            Sequence s(f);
            h.m_patternLines.clear();
            // The run ends at the first code outside this set, or at -1 when the object ends; the
            // value of the 78 is not used. A code missing from the test would cut the definition
            // short and leave the rest to the table.
            for (int code = s.peek(); code == 53 || (code >= 43 && code <= 46) || code == 79 || code == 49;
                 code = s.peek())
                s.keep(code, h.m_patternLines);
            return true;
        },
        [](const H& h, AcDbDwgFiler* f) { writeKeptGroups(f, h.m_patternLines); },
        [](H& h, AcDbDwgFiler* f) { readKeptGroups(f, h.m_patternLines); }};
    // The flag tells an absent pixel size from one that is 0, so the 47 is written only when the
    // hatch has one.
    static constexpr Groups<H> pixelSize{[](const H& h, AcDbDxfFiler* f) {
                                             if (h.m_hasPixelSize) f->writeDouble(47, h.m_pixelSize);
                                         },
                                         [](H& h, AcDbDxfFiler* f, const DxfItem& item) {
                                             if (item.code != 47) return false;
                                             h.m_pixelSize = f->toDouble(item);
                                             h.m_hasPixelSize = true;
                                             return true;
                                         }};
    // The seed points: their count 98, then a point 10 each.
    static constexpr Groups<H> seeds{
        [](const H& h, AcDbDxfFiler* f) {
            f->writeInt(98, static_cast<Adesk::Int64>(h.m_seeds.size()));
            for (const auto& p : h.m_seeds) f->writePoint2d(10, p);
        },
        [](H& h, AcDbDxfFiler* f, const DxfItem& item) {
            if (item.code != 98) return false;
            Sequence s(f);
            const Adesk::Int64 n = f->toInt(item);
            h.m_seeds.clear();
            AcGePoint2d p;
            // The count bounds the loop as well as the codes do: a 10 beyond the count is not
            // taken as a seed.
            for (Adesk::Int64 i = 0; i < n && s.takePoint(10, p); ++i) h.m_seeds.push_back(p);
            return true;
        },
        [](const H& h, AcDbDwgFiler* f) {
            f->writeUInt32(static_cast<Adesk::UInt32>(h.m_seeds.size()));
            for (const auto& p : h.m_seeds) f->writePoint2d(p);
        },
        [](H& h, AcDbDwgFiler* f) {
            Adesk::UInt32 n = 0;
            f->readUInt32(&n);
            h.m_seeds.clear();
            // The status is tested before each point, so a count larger than the remaining data
            // stops soon after the first failed read instead of filling the vector up to the
            // count.
            for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
                AcGePoint2d p;
                f->readPoint2d(&p);
                h.m_seeds.push_back(p);
            }
        }};
    static constexpr FieldTable table{subclass("AcDbHatch"),
                                      elevation,
                                      field(210, &H::m_normal).mendWith(mendUnitNormal),
                                      field(2, &H::m_patternName),
                                      field(70, &H::m_solid),
                                      field(71, &H::m_associative),
                                      loops,
                                      field(75, &H::m_style),
                                      field(76, &H::m_patternType),
                                      pattern,
                                      patternLines,
                                      pixelSize,
                                      seeds,
                                      stored(&H::m_elevation),
                                      stored(&H::m_patternAngle),
                                      stored(&H::m_patternScale),
                                      stored(&H::m_patternDouble),
                                      stored(&H::m_pixelSize),
                                      stored(&H::m_hasPixelSize)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbHatch, AcDbEntity)

