// Proxy graphics: what an entity draws is recorded in the standard binary record and drawn
// back from it; the record travels in DXF groups 92 and 310; records of other programs
// (three-point arcs, transformations) draw, and damaged ones draw only their whole primitives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "RecordingDraw.h"
#include "db/proxies/ProxyGraphicsFormat.h"
#include "db/proxies/ProxyGraphicsGroups.h"
#include "db/proxies/ProxyGraphicsPlayer.h"
#include "db/proxies/ProxyGraphicsRecorder.h"
#include "gi/AcGiDrawable.h"

namespace pg = zk::db::proxygraphics;

namespace {

// Draws one of everything the recorder takes, with colours and a filled polygon.
class Sampler : public AcGiDrawable {
public:
    // Traits stay in force until they are changed, so their place between the primitives matters:
    // the polyline and polygon are drawn in colour 3, the rest in 256, and only the polygon is
    // filled. The order also fixes the item indices that a test relies on: polyline 0, polygon 1,
    // circle 2, arc 3, texts 4 and 5.
    Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override {
        AcGiWorldGeometry& g = wd->geometry();
        AcGiSubEntityTraits& t = wd->subEntityTraits();
        const AcGeVector3d z(0, 0, 1);
        t.setColor(3);
        const AcGePoint3d line[3] = {{3412800.5, 512300.25, 0}, {3412810, 512300.25, 0}, {3412810, 512320, 1}};
        g.polyline(3, line);
        t.setFillType(kAcGiFillAlways);
        const AcGePoint3d triangle[3] = {{0, 0, 0}, {2, 0, 0}, {1, 1.5, 0}};
        g.polygon(3, triangle);
        t.setFillType(kAcGiFillNever);
        t.setColor(256);
        g.circle({5, 5, 0}, 2.5, z);
        g.circularArc({1, 2, 0}, 3, z, {1, 0, 0}, 1.25);
        // The last character lies beyond U+FFFF, so 16-bit text needs a surrogate pair for it.
        // This covers the conversion in both directions.
        g.text({10, 20, 0}, z, {1, 0, 0}, 2.5, 0.7, 0.0, L"界址点 J1 \U00020000");
        AcGiTextStyle style;
        style.setFileName(L"txt.shx");
        style.setBigFontFileName(L"gbcbig.shx");
        style.setTextSize(4.0);
        style.setXScale(0.8);
        // The length -1 means that the text runs to its terminating zero. Height, width and font
        // files come from the style here, not from arguments as in the text before.
        g.text({30, 40, 0}, z, {0, 1, 0}, L"X=3412800.00 高程", -1, Adesk::kFalse, style);
        return Adesk::kTrue;
    }
};

std::vector<std::uint8_t> recorded(AcGiDrawable& d) {
    zk::db::ProxyGraphicsRecorder recorder;
    // The recorder stands in for a display: the drawable's own worldDraw runs against it, and each
    // call is turned into bytes.
    recorder.geometry().draw(&d);
    return recorder.graphics();
}

RecordingDraw played(const std::vector<std::uint8_t>& data, bool* whole = nullptr) {
    RecordingDraw out;
    // The result tells whether the record was read to its end in good order. Primitives drawn
    // before a fault stay in out, so callers can check the two separately.
    const bool ok = zk::db::drawProxyGraphics(data, &out);
    if (whole != nullptr) *whole = ok;
    return out;
}

// Hand-made records, as other programs write them.
class RecordBuilder {
public:
    RecordBuilder& begin(std::uint32_t type) {
        // Remembers where the record starts and writes a zero in place of its size, which end()
        // fills in. Each begin therefore needs its end before the next begin.
        m_start = m_data.size();
        u32(0).u32(type);
        return *this;
    }
    RecordBuilder& u32(std::uint32_t v) {
        // Low byte first whatever the machine: 0x00410041 becomes 41 00 41 00.
        for (int i = 0; i < 4; ++i) m_data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    RecordBuilder& f64(double v) {
        std::uint64_t bits = 0;
        // Copies the bit pattern, so a NaN passes through as well as an ordinary number.
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i) m_data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    RecordBuilder& point(double x, double y, double z = 0) { return f64(x).f64(y).f64(z); }
    RecordBuilder& end() {
        // The size counts its own four bytes and the type: a polyline of two points takes 8 + 4 +
        // 2 * 24 = 60, and a record without contents takes 8.
        const auto size = static_cast<std::uint32_t>(m_data.size() - m_start);
        for (int i = 0; i < 4; ++i) m_data[m_start + i] = static_cast<std::uint8_t>(size >> (8 * i));
        ++m_count;
        return *this;
    }
    std::vector<std::uint8_t> data() const {
        std::vector<std::uint8_t> out(8);
        // The 8 bytes in front hold the total size, themselves included, and the number of
        // records. One 60-byte polyline gives 68 and 1.
        const auto total = static_cast<std::uint32_t>(8 + m_data.size());
        for (int i = 0; i < 4; ++i) {
            out[i] = static_cast<std::uint8_t>(total >> (8 * i));
            out[4 + i] = static_cast<std::uint8_t>(m_count >> (8 * i));
        }
        out.insert(out.end(), m_data.begin(), m_data.end());
        return out;
    }

private:
    std::vector<std::uint8_t> m_data;
    // Offset in m_data of the record being written; the header that data() puts in front is not
    // counted.
    std::size_t m_start = 0;
    std::uint32_t m_count = 0;
};

}  // namespace

TEST(ProxyGraphics, WhatIsDrawnComesBackFromTheRecord) {
    Sampler sampler;
    RecordingDraw direct;
    direct.geometry().draw(&sampler);
    bool whole = false;
    const RecordingDraw back = played(recorded(sampler), &whole);
    EXPECT_TRUE(whole);
    // Asserted because back.items is indexed by the positions of direct.items.
    ASSERT_EQ(back.items.size(), direct.items.size());
    for (std::size_t i = 0; i < direct.items.size(); ++i) {
        const DrawnItem &a = direct.items[i], &b = back.items[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.kind, a.kind);
        // Compared exactly, without a tolerance, because the record has to carry coordinates as
        // full doubles.
        EXPECT_EQ(b.points, a.points);
        EXPECT_EQ(b.radius, a.radius);
        EXPECT_EQ(b.sweep, a.sweep);
        EXPECT_EQ(b.normal, a.normal);
        EXPECT_EQ(b.direction, a.direction);
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.textHeight, a.textHeight);
        EXPECT_EQ(b.widthFactor, a.widthFactor);
        EXPECT_EQ(b.fontFile, a.fontFile);
        EXPECT_EQ(b.color, a.color);
        EXPECT_EQ(b.fill, a.fill);
    }
    // The loop only shows that both sides agree; this compares with the text itself, so a loss
    // common to both would be noticed.
    EXPECT_EQ(back.items[4].text, L"界址点 J1 \U00020000");
}

TEST(ProxyGraphics, NothingDrawnIsNoRecord) {
    struct OnlyTraits : AcGiDrawable {
        Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override {
            wd->subEntityTraits().setColor(1);
            wd->subEntityTraits().setLineWeight(AcDb::kLnWt025);
            return Adesk::kTrue;
        }
    } onlyTraits;
    // Traits alone are not graphics, so not even a header may be left behind.
    EXPECT_TRUE(recorded(onlyTraits).empty());
    // Empty data gives no groups at all, not a size group holding 0.
    EXPECT_TRUE(zk::db::proxyGraphicsGroups({}).empty());
}

// A writer records entity after entity into one buffer: what was recorded before must not
// show in the next record, nor in an empty one.
TEST(ProxyGraphics, ARecordInAReusedBufferIsTheSameAsAFreshOne) {
    struct OneLine : AcGiDrawable {
        Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override {
            const AcGePoint3d line[2] = {{1, 2, 0}, {3, 4, 0}};
            wd->geometry().polyline(2, line);
            return Adesk::kTrue;
        }
    } oneLine;
    struct Nothing : AcGiDrawable {
        Adesk::Boolean worldDraw(AcGiWorldDraw*) override { return Adesk::kTrue; }
    } nothing;
    Sampler sampler;
    auto reusing = [](AcGiDrawable& d, std::vector<std::uint8_t> buffer) {
        // The buffer is moved into the recorder and handed back by takeGraphics, so one allocation
        // can travel through a whole series of records.
        zk::db::ProxyGraphicsRecorder recorder(nullptr, std::move(buffer));
        recorder.geometry().draw(&d);
        return recorder.takeGraphics();
    };
    std::vector<std::uint8_t> buffer = reusing(sampler, {});
    EXPECT_EQ(buffer, recorded(sampler));
    // A short record follows a long one here, so leftover bytes, or a size or count not started
    // afresh, would make it differ.
    buffer = reusing(oneLine, std::move(buffer));
    EXPECT_EQ(buffer, recorded(oneLine));
    buffer = reusing(nothing, std::move(buffer));
    // The buffer held a record just before, and now nothing is drawn, so its old content must be
    // gone too.
    EXPECT_TRUE(buffer.empty());
    buffer = reusing(sampler, std::move(buffer));
    EXPECT_EQ(buffer, recorded(sampler));
}

TEST(ProxyGraphics, GroupsCarryTheRecordInChunksOf127Bytes) {
    std::vector<std::uint8_t> data(300);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    const auto groups = zk::db::proxyGraphicsGroups(data);
    // 300 bytes split into 127 + 127 + 46, which makes three chunks after the size group.
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].code, 92);
    EXPECT_EQ(groups[0].text, "300");
    EXPECT_EQ(groups[1].code, 310);
    EXPECT_EQ(groups[1].text.size(), 254u);
    // Two hex digits for each byte: 46 * 2 = 92, and 254 for a full chunk.
    EXPECT_EQ(groups[3].text.size(), 92u);
    // The first bytes are 0, 7 and 14; the values of i * 7 wrap at 256 further on.
    EXPECT_EQ(groups[1].text.substr(0, 6), "00070E");

    std::vector<zk::db::KeptGroup> entity = {{100, "AcDbEntity"}, {8, "0"}};
    entity.insert(entity.end(), groups.begin(), groups.end());
    entity.push_back({100, "AcDbCoordinate"});
    entity.push_back({310, "FFFF"});
    // The 310 after the next subclass marker belongs to that subclass, so FFFF must not be added
    // to the graphics.
    EXPECT_EQ(zk::db::proxyGraphicsIn(entity), data);

    // ACAD_PROXY_ENTITY: the graphics, then the entity's data in chunks of its own.
    std::vector<zk::db::KeptGroup> proxy = {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbProxyEntity"}, {90, "498"},
                                            {91, "500"}, {92, "2"}, {310, "0102"}, {93, "16"}, {310, "FFFF"}};
    // The size of 2 is met by the first chunk, and 93 parts it from the later 310, which holds
    // other data.
    EXPECT_EQ(zk::db::proxyGraphicsIn(proxy), (std::vector<std::uint8_t>{1, 2}));
    // R2013 on: the size in 160; a size larger than the chunks takes what there is.
    EXPECT_EQ(zk::db::proxyGraphicsIn({{100, "AcDbEntity"}, {160, "9"}, {310, "0A0B"}}),
              (std::vector<std::uint8_t>{10, 11}));
    // An odd hex digit, a size that is no number, and graphics outside the AcDbEntity section each
    // give nothing at all, not a part of the data.
    for (const auto& bad : std::vector<std::vector<zk::db::KeptGroup>>{
             {{100, "AcDbEntity"}, {92, "2"}, {310, "0G"}},
             {{100, "AcDbEntity"}, {92, "two"}, {310, "0102"}},
             {{100, "AcDbText"}, {92, "2"}, {310, "0102"}},
         })
        EXPECT_TRUE(zk::db::proxyGraphicsIn(bad).empty());
}

struct ForeignCase {
    const char* name;
    std::vector<std::uint8_t> data;
    DrawnItem::Kind kind;
    AcGePoint3d first;  // the first point (centre of circles and arcs)
    // The sweep is in radians. Both are 0 for kinds that have none.
    double radius, sweep;
};

void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.name; }

class ForeignRecord : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignRecord, Draws) {
    const ForeignCase& c = GetParam();
    bool whole = false;
    const RecordingDraw back = played(c.data, &whole);
    EXPECT_TRUE(whole);
    // Exactly one item: pushing and popping a matrix must not draw anything themselves.
    ASSERT_EQ(back.items.size(), 1u);
    const DrawnItem& item = back.items[0];
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_NEAR(item.points[0].x, c.first.x, 1e-9);
    EXPECT_NEAR(item.points[0].y, c.first.y, 1e-9);
    EXPECT_NEAR(item.points[0].z, c.first.z, 1e-9);
    EXPECT_NEAR(item.radius, c.radius, 1e-9);
    EXPECT_NEAR(item.sweep, c.sweep, 1e-9);
}

// The arc points (11,2), (10,3), (9,2) lie around (10,2) at distance 1 and span a half turn; given
// in reverse they must still yield a positive sweep of pi. The matrix is written row by row with
// the shift last in each row, so the point (1,1) becomes 2 * 1 + 100 = 102 and 2 * 1 + 200 = 202.
// In the last case the third triple is the normal, not a vertex.
INSTANTIATE_TEST_SUITE_P(
    ProxyGraphics, ForeignRecord,
    ::testing::Values(
        ForeignCase{"ArcThroughThreePoints",
                    RecordBuilder().begin(pg::kCircularArc3P).point(11, 2).point(10, 3).point(9, 2).end().data(),
                    DrawnItem::kArc, {10, 2, 0}, 1.0, M_PI},
        ForeignCase{"ClockwiseArcThroughThreePoints",
                    RecordBuilder().begin(pg::kCircularArc3P).point(9, 2).point(10, 3).point(11, 2).end().data(),
                    DrawnItem::kArc, {10, 2, 0}, 1.0, M_PI},
        ForeignCase{"CircleThroughThreePoints",
                    RecordBuilder().begin(pg::kCircle3P).point(2, 0).point(0, 2).point(-2, 0).end().data(),
                    DrawnItem::kCircle, {0, 0, 0}, 2.0, 0.0},
        ForeignCase{"PolylineUnderAPushedMatrix",
                    RecordBuilder()
                        .begin(pg::kPushMatrix)
                        .f64(2).f64(0).f64(0).f64(100)
                        .f64(0).f64(2).f64(0).f64(200)
                        .f64(0).f64(0).f64(2).f64(0)
                        .f64(0).f64(0).f64(0).f64(1)
                        .end()
                        .begin(pg::kPolyline).u32(2).point(1, 1).point(2, 1).end()
                        .begin(pg::kPopMatrix).end()
                        .data(),
                    DrawnItem::kPolyline, {102, 202, 0}, 0.0, 0.0},
        ForeignCase{"PolylineWithItsNormal",
                    RecordBuilder().begin(pg::kPolylineWithNormal).u32(2).point(1, 2).point(3, 4).point(0, 0, 1).end().data(),
                    DrawnItem::kPolyline, {1, 2, 0}, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<ForeignCase>& info) { return std::string(info.param.name); });

TEST(ProxyGraphics, DamagedRecordsDrawOnlyTheirWholePrimitives) {
    Sampler sampler;
    const auto data = recorded(sampler);
    const std::size_t all = played(data).items.size();
    // Tries every shorter length, the empty one included. Even losing only the final byte damages
    // the last text, so fewer items than in the full record must appear.
    for (std::size_t cut = 0; cut < data.size(); ++cut) {
        const std::vector<std::uint8_t> part(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(cut));
        bool whole = true;
        const RecordingDraw back = played(part, &whole);
        EXPECT_LT(back.items.size(), all) << cut;
        // Fewer than 8 bytes cannot hold the header. Length 0 is left out because no data at all
        // is a case of its own.
        if (cut > 0 && cut < 8) {
            EXPECT_FALSE(whole) << cut;
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each record has a correct size, so the player can step over the ones it cannot draw: a point
    // count far beyond the contents, a coordinate that is not a number, a text without its end,
    // and a polyline without points. Only the last polyline is drawable, and reaching it shows
    // that the others were skipped cleanly.
    const auto hostile = RecordBuilder()
                             .begin(pg::kPolyline).u32(0xFFFFFFFF).point(1, 1).point(2, 2).end()
                             .begin(pg::kPolyline).u32(2).point(nan, 1).point(2, 2).end()
                             .begin(pg::kUnicodeText).point(0, 0).point(0, 0, 1).point(1, 0).f64(1).f64(1).f64(0)
                             .u32(0x00410041).end()  // no end of the text
                             .begin(pg::kPolylineWithNormal).u32(0).point(0, 0, 1).end()  // only the normal
                             .begin(pg::kPolyline).u32(2).point(5, 5).point(6, 6).end()
                             .data();
    bool whole = false;
    const RecordingDraw back = played(hostile, &whole);
    // Whole refers to the chain of records, which is intact here even though four of them draw
    // nothing.
    EXPECT_TRUE(whole);
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0].points[0], AcGePoint3d(5, 5, 0));

    auto zeroSize = RecordBuilder().begin(pg::kPolyline).u32(2).point(5, 5).point(6, 6).end().data();
    // Byte 8 is the low byte of the first record's size, after the 8-byte header. The size is 60,
    // so clearing this byte makes it 0. A player that advanced by it would stay in place, so it
    // must stop and report the record as not whole.
    zeroSize[8] = 0;
    bool zeroWhole = true;
    EXPECT_TRUE(played(zeroSize, &zeroWhole).items.empty());
    EXPECT_FALSE(zeroWhole);
}
