// Text measuring, layout and entity extents run on several threads give what one thread gives
// (and, under ThreadSanitizer, touch nothing shared unguarded).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "db/AcDbBlockReference.h"
#include "db/AcDbCircle.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHatch.h"
#include "db/AcDbLine.h"
#include "db/AcDbSymbolTables.h"
#include "db/AcDbText.h"
#include "db/DbStub.h"
#include "gi/fonts/FontLibrary.h"
#include "render/ModelSpaceView.h"
#include "render/PageWorldDraw.h"
#include "render/PictureFixture.h"
#include "render/RecordedPage.h"
#include "IndexedBoxes.h"
#include "RecordedCalls.h"

using zk::gi::FontLibrary;
using zk::gi::StyleFont;
using zk::gi::TextExtents;
using namespace zk::render::test;

namespace {

constexpr int kThreads = 4;

struct Job {
    StyleFont font;
    std::wstring text;
    double height, widthFactor, oblique;
};

// Latin, Chinese and mixed texts in styles that resolve to different faces and fallbacks,
// upright, narrowed and slanted; each thread meets them in its own order.
std::vector<Job> jobs() {
    const std::vector<StyleFont> fonts = {
        {L"txt.shx", L"gbcbig.shx", L""}, {L"simsun.ttc", L"", L""}, {L"", L"", L"Arial"},
        {L"", L"", L"黑体", true, false, 134, 0}, {L"romans.shx", L"", L""}};
    const std::vector<std::wstring> texts = {L"AV Ty WA 12.345", L"界址点 J12", L"X=3456789.012 坐标",
                                             L"Zelkova ÄÖÜ ß", L"测量控制网 ①②", L""};
    std::vector<Job> out;
    for (const StyleFont& f : fonts)
        for (const std::wstring& t : texts)
            for (double oblique : {0.0, 0.26})
                for (double wf : {1.0, 0.85, 0.8}) out.push_back({f, t + std::to_wstring(out.size()), 2.5, wf, oblique});
    return out;
}

bool sameExtents(const TextExtents& a, const TextExtents& b) {
    return a.width == b.width && a.ascent == b.ascent && a.descent == b.descent && a.minX == b.minX &&
           a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
}

TEST(FontLibraryThreads, MeasureAndLayoutOnSeveralThreadsMatchOneThread) {
    const std::vector<Job> all = jobs();
    std::vector<std::vector<TextExtents>> measured(kThreads, std::vector<TextExtents>(all.size()));
    std::vector<std::vector<TextExtents>> laidOut(kThreads, std::vector<TextExtents>(all.size()));
    std::vector<std::vector<size_t>> glyphs(kThreads, std::vector<size_t>(all.size()));
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                FontLibrary& lib = FontLibrary::instance();
                for (size_t n = 0; n < all.size(); ++n) {
                    // A different order on each thread: rotated, and backwards on every other one.
                    const size_t k = (n + t * all.size() / kThreads) % all.size();
                    const size_t i = t % 2 ? all.size() - 1 - k : k;
                    const Job& j = all[i];
                    measured[t][i] = lib.measure(j.font, j.text, j.height, j.widthFactor, j.oblique);
                    const zk::gi::TextLayout layout = lib.layout(j.font, j.text, j.height, j.widthFactor, j.oblique);
                    laidOut[t][i] = layout.extents;
                    for (const auto& run : layout.runs) glyphs[t][i] += run.glyphs.size();
                }
            });
    }
    FontLibrary& lib = FontLibrary::instance();
    int inked = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const Job& j = all[i];
        const TextExtents alone = lib.measure(j.font, j.text, j.height, j.widthFactor, j.oblique);
        inked += alone.maxX > alone.minX ? 1 : 0;
        for (int t = 0; t < kThreads; ++t) {
            EXPECT_TRUE(sameExtents(measured[t][i], alone)) << "thread " << t << ", job " << i;
            EXPECT_TRUE(sameExtents(laidOut[t][i], alone)) << "thread " << t << ", job " << i;
            EXPECT_EQ(glyphs[t][i], j.text.size()) << "thread " << t << ", job " << i;
        }
    }
    EXPECT_EQ(inked, static_cast<int>(all.size()));  // every text has ink: the faces were found
}

AcDbObjectId styleWithTypeface(AcDbDatabase& db, const wchar_t* name, const wchar_t* typeface) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbTextStyleTableRecord();
    rec->setName(name);
    rec->setFileName(L"");
    rec->setFont(typeface, false, false, 134, 0);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
}

AcDbHatch* solidSquare(double x, double y) {
    auto* h = new AcDbHatch();
    h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    AcGePoint2dArray pts;
    AcGeDoubleArray bulges;
    for (auto [dx, dy] : {std::pair{0, 0}, {4, 0}, {4, 3}, {0, 3}}) {
        pts.append(AcGePoint2d(x + dx, y + dy));
        bulges.append(0.0);
    }
    h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, pts, bulges);
    return h;
}

// Enough entities for the index build to share them out between threads: texts in several
// styles, lines, circles, solid hatches and references of a block that holds texts.
void fillDrawing(AcDbDatabase& db, int count) {
    const AcDbObjectId styles[] = {addTextStyle(db, L"Big", L"txt.shx"), addTextStyle(db, L"Song", L"simsun.ttc"),
                                   styleWithTypeface(db, L"Hei", L"黑体")};
    const AcDbObjectId block =
        addBlock(db, L"Mark", {new AcDbText(AcGePoint3d(0, 0, 0), L"J 界址", styles[1], 1.0),
                               new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 0.5)});
    for (int i = 0; i < count; ++i) {
        const double x = (i % 200) * 10.0, y = (i / 200) * 10.0;
        switch (i % 6) {
            case 0: addToModelSpace(db, new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 3, y + 1, 0))); break;
            case 5: addToModelSpace(db, solidSquare(x, y)); break;
            case 1: addToModelSpace(db, new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 1 + i % 3)); break;
            case 2: addToModelSpace(db, new AcDbBlockReference(AcGePoint3d(x, y, 0), block)); break;
            default: {
                const std::wstring text = (i % 2 ? L"点" : L"P") + std::to_wstring(i) + L" 坐标";
                auto* t = new AcDbText(AcGePoint3d(x, y, 0), text.c_str(), styles[i % 3], 2.0, 0.1 * (i % 7));
                t->setWidthFactor(i % 4 ? 1.0 : 0.8);
                addToModelSpace(db, t);
            }
        }
    }
}

TEST(IndexBuildThreads, BoxesFoundOnThreadsAreEachEntitysOwn) {
    AcDbDatabase db;
    fillDrawing(db, 20000);
    db.rebuildSpatialIndex();
    zk::test::expectIndexedBoxesAreTheEntitiesOwn(db, 20000);
    // A window over one text finds it (and its neighbours only).
    AcDbObjectIdArray near;
    db.entitiesInBox({29.5, 0.5, 30.5, 1.5}, false, near);
    EXPECT_GE(near.length(), 1);
    EXPECT_LE(near.length(), 4);
}

// The view drawn in parts on several threads paints exactly what one thread paints: strokes
// batched alike across the parts' ends, each dot once, block references drawn in their place.
TEST(ViewDrawThreads, PartsPaintWhatOneThreadPaints) {
    AcDbDatabase db;
    fillDrawing(db, 8000);
    // A long run of lines of one colour and weight, batched across the parts' ends.
    for (int i = 0; i < 6000; ++i)
        addToModelSpace(db, colored(new AcDbLine(AcGePoint3d(i % 100 * 20.0, 1000 + i / 100 * 5.0, 0),
                                                 AcGePoint3d(i % 100 * 20.0 + 15, 1002 + i / 100 * 5.0, 0)),
                                    3));
    // Entities smaller than a pixel at full extent, several on one pixel.
    for (int i = 0; i < 3000; ++i)
        addToModelSpace(db, colored(new AcDbCircle(AcGePoint3d(i % 50 * 0.01, 500 + i / 50, 0), AcGeVector3d::kZAxis,
                                                   0.001),
                                    static_cast<Adesk::UInt16>(1 + i % 3)));
    for (const zk::render::Window& w :
         {zk::render::Window{-20, -20, 2020, 1520}, zk::render::Window{100, 100, 400, 300}}) {
        // The entities in view come in drawing order, each once.
        const std::vector<AcDbObjectId> inView = zk::render::entitiesInView(db, w);
        AcDbObjectIdArray found;
        db.entitiesInBox({w.minX, w.minY, w.maxX, w.maxY}, false, found);
        ASSERT_EQ(inView.size(), static_cast<size_t>(found.length()));
        for (size_t i = 1; i < inView.size(); ++i) ASSERT_LT(inView[i - 1].stub()->order, inView[i].stub()->order);

        const zk::render::ViewTransform view(w, 1600, 1000);
        size_t paints = 0;
        const std::vector<double> one = recordedCalls(db, view, 1, &paints);
        EXPECT_GT(paints, 100u);
        for (unsigned threads : {2u, 5u}) EXPECT_TRUE(recordedCalls(db, view, threads) == one) << threads << " threads";
    }
}

}  // namespace
