// Drawings of every host kind of entity, table record and object, written and read back.
#include <gtest/gtest.h>

#include "DxfTestSupport.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"
#include "db/SymbolLookup.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbBlockReference.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbHatch.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPoint.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/AcDbRay.h"
#include "db/entities/AcDbText.h"
#include "dxf/DxfRecordName.h"

using namespace zk::test;

namespace {

// Opens an object for writing; the caller must close it, or later attempts to open it for writing
// fail. A failed open is reported as a test failure but does not stop the test.
template <class T>
T* open(AcDbObjectId id) {
    T* p = nullptr;
    EXPECT_EQ(acdbOpenObject(p, id, AcDb::kForWrite), Acad::eOk);
    return p;
}

// A null block stands for model space. The entity belongs to the database after this and is closed
// here, so callers set its properties beforehand and use the returned id to reach it later.
AcDbObjectId append(AcDbDatabase& db, AcDbEntity* e, AcDbObjectId block = {}) {
    auto* b = open<AcDbBlockTableRecord>(block.isNull() ? db.modelSpaceId() : block);
    AcDbObjectId id;
    EXPECT_EQ(b->appendAcDbEntity(id, e), Acad::eOk);
    e->close();
    b->close();
    return id;
}

// A drawing with something of every kind the host models.
std::unique_ptr<AcDbDatabase> everyKind() {
    auto db = std::make_unique<AcDbDatabase>();
    AcDbDatabase& d = *db;
    // Tables.
    AcDbObjectId dashed = zk::db::recordByName(&d, AcDbDatabase::kLinetype, L"DASHED", true);
    auto* lt = open<AcDbLinetypeTableRecord>(dashed);
    lt->setComments(L"__ __ __");
    // The count comes first because it makes room for the dashes set at 0 and 1 below.
    lt->setNumDashes(2);
    lt->setDashLengthAt(0, 0.5);
    lt->setDashLengthAt(1, -0.25);
    // The total of the dash lengths without their signs: 0.5 for the dash and 0.25 for the gap.
    lt->setPatternLength(0.75);
    lt->close();
    // The last argument, true, creates a record that is missing; the lookups after reading back
    // pass false, so a lost record is not hidden by a new one.
    AcDbObjectId layer = zk::db::recordByName(&d, AcDbDatabase::kLayer, L"坐标标注", true);
    auto* l = open<AcDbLayerTableRecord>(layer);
    l->setColor(AcCmColor::fromIndex(3));
    l->setLinetypeObjectId(dashed);
    l->setLineWeight(AcDb::kLnWt035);
    l->close();
    AcDbObjectId frozen = zk::db::recordByName(&d, AcDbDatabase::kLayer, L"Frozen", true);
    auto* f = open<AcDbLayerTableRecord>(frozen);
    f->setIsFrozen(true);
    f->setIsOff(true);
    f->setIsPlottable(false);
    AcCmColor rgb;
    // A true color in place of an index: 10, 20, 30 are 0A, 14, 1E in hex, and ValuesComeBack
    // expects 0x0A141E.
    rgb.setRGB(10, 20, 30);
    f->setColor(rgb);
    f->close();
    AcDbObjectId style = zk::db::recordByName(&d, AcDbDatabase::kStyle, L"坐标标注", true);
    auto* s = open<AcDbTextStyleTableRecord>(style);
    s->setFileName(L"simsun.ttf");
    s->setBigFontFileName(L"gbcbig.shx");
    s->setTextSize(2.5);
    s->setXScale(0.8);
    s->setObliquingAngle(0.1);
    s->close();
    // The ZK_ONE made in the kRegApp table is the application name under which the line's extended
    // data is attached below.
    for (auto slot : {AcDbDatabase::kView, AcDbDatabase::kUcs, AcDbDatabase::kRegApp, AcDbDatabase::kDimStyle})
        zk::db::recordByName(&d, slot, L"ZK_ONE", true);
    // A block with a base point and two entities, and a reference to it.
    AcDbObjectId block = zk::db::recordByName(&d, AcDbDatabase::kBlock, L"界址点", true);
    auto* b = open<AcDbBlockTableRecord>(block);
    b->setOrigin({1, 2, 0});
    b->close();
    append(d, new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 1.5), block);
    append(d, new AcDbPoint({0, 0, 0}), block);
    append(d, new AcDbBlockReference({100, 200, 0}, block));
    // Entities of every host kind.
    auto* lineEnt = new AcDbLine({1, 2, 3}, {4.25, 5.5, 6});
    // The layer is still unlocked at this point; it is locked at the end of the extended data
    // step.
    lineEnt->setLayer(layer);
    lineEnt->setColorIndex(1);
    lineEnt->setLineWeight(AcDb::kLnWt050);
    AcDbObjectId line = append(d, lineEnt);
    append(d, new AcDbArc({10, 10, 0}, 5, 0.25, 3.0));
    auto* lw = new AcDbPolyline();
    // The 0.5 is a bulge, so the first segment is an arc and the file has to carry bulges as well
    // as points.
    lw->addVertexAt(0, {0, 0}, 0.5);
    lw->addVertexAt(1, {10, 0});
    lw->addVertexAt(2, {10, 10});
    lw->setClosed(true);
    append(d, lw);
    auto* ray = new AcDbRay();
    ray->setBasePoint({1, 1, 0});
    ray->setUnitDir({0, 1, 0});
    append(d, ray);
    auto* text = new AcDbText({5, 5, 0}, L"X=3456789.123 界址点 J1", style, 2.5, 0.5);
    append(d, text);
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    AcGePoint2dArray loop;
    loop.append(AcGePoint2d(0, 0));
    loop.append(AcGePoint2d(5, 0));
    loop.append(AcGePoint2d(5, 5));
    // The empty array means no bulges: the edges of this triangle are straight.
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, loop, AcGeDoubleArray());
    append(d, hatch);
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(3, 0, 0));
    pts.append(AcGePoint3d(3, 4, 0));
    // Both older polyline kinds are built from the same three points, so their vertices and SEQEND
    // records are covered too.
    append(d, new AcDb2dPolyline(AcDb::k2dSimplePoly, pts));
    append(d, new AcDb3dPolyline(AcDb::k3dSimplePoly, pts));
    // Extended data on the line (on a locked layer, so opened with its layer unlocked for a
    // moment), a dictionary entry with an extended record.
    auto* unlock = open<AcDbLayerTableRecord>(layer);
    unlock->setIsLocked(false);
    unlock->close();
    auto* xl = open<AcDbEntity>(line);
    // The list ends at the 0. Its first group, 1001, names the registered application that owns
    // the values after it. The list stays this function's to free.
    resbuf* xd = acutBuildList(1001, L"ZK_ONE", 1000, L"标注 text", 1070, 7, 1040, 2.5, 0);
    xl->setXData(xd);
    acutRelRb(xd);
    xl->close();
    auto* relock = open<AcDbLayerTableRecord>(layer);
    // Locking comes last, since an entity on a locked layer cannot be opened for writing.
    // ValuesComeBack checks that the lock survives the file.
    relock->setIsLocked(true);
    relock->close();
    AcDbDictionary* nod = nullptr;
    d.getNamedObjectsDictionary(nod, AcDb::kForWrite);
    auto* xr = new AcDbXrecord();
    resbuf* data = acutBuildList(1, L"X_Y", 40, 3400000.0, 40, 500000.0, 0);
    xr->setFromRbChain(*data);
    acutRelRb(data);
    AcDbObjectId xrId;
    // Puts the record into the database under its key and gives back its id; after this it is
    // closed like any other database object.
    nod->setAt(L"坐标基数", xr, xrId);
    xr->close();
    nod->close();
    return db;
}

// Handles and DXF names of every object written.
std::map<std::uint64_t, std::string> objectsOf(const AcDbDatabase& db) {
    std::map<std::uint64_t, std::string> out;
    db.forEachObjectId([&](AcDbObjectId id) {
        const zk::db::Stub* s = id.stub();
        // An id can outlive its object, so ids with no object or an erased one are passed over.
        // What remains is what a file should contain.
        if (s->obj != nullptr && !s->erased) out[s->handle] = zk::dxf::dxfRecordName(s->obj);
    });
    return out;
}

}  // namespace

TEST(RoundTrip, EveryKindIsWrittenTheSameAfterReadingItBack) {
    auto db = everyKind();
    const std::string first = writeText(*db);
    auto back = readText(first);
    const std::string second = writeText(*back);
    // Anything the writer puts out and the reader drops or alters shows up here as a difference. A
    // value the writer itself leaves out would not, which is why ValuesComeBack compares values
    // with those set in everyKind().
    EXPECT_EQ(first, second);
}

TEST(RoundTrip, EveryObjectKeepsItsHandleAndKind) {
    auto db = everyKind();
    auto back = readText(writeText(*db));
    auto before = objectsOf(*db), after = objectsOf(*back);
    // The file adds LAYOUT objects and their dictionary, which a new drawing lacks.
    for (const auto& [handle, name] : before) {
        // This must stop the test on a missing handle: after[handle] below would otherwise insert
        // an empty name for it.
        ASSERT_TRUE(after.count(handle)) << name << " " << AcDbHandle(handle).hex();
        EXPECT_EQ(after[handle], name) << AcDbHandle(handle).hex();
    }
    // A multiset, because LAYOUT is expected twice and a set would not notice if one were missing.
    std::multiset<std::string> added;
    for (const auto& [handle, name] : after)
        if (!before.count(handle)) added.insert(name);
    EXPECT_EQ(added, (std::multiset<std::string>{"DICTIONARY", "LAYOUT", "LAYOUT"}));
}

TEST(RoundTrip, ValuesComeBack) {
    auto db = everyKind();
    auto back = readText(writeText(*db));
    AcDbDatabase& d = *back;
    AcDbObjectId layerId = zk::db::recordByName(&d, AcDbDatabase::kLayer, L"坐标标注", false);
    ASSERT_FALSE(layerId.isNull());
    const auto* layer = AcDbLayerTableRecord::cast(layerId.stub()->obj);
    EXPECT_EQ(layer->color().colorIndex(), 3);
    EXPECT_TRUE(layer->isLocked());
    EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt035);
    EXPECT_EQ(zk::db::recordName(layer->linetypeObjectId()), L"DASHED");
    const auto* frozen =
        AcDbLayerTableRecord::cast(zk::db::recordByName(&d, AcDbDatabase::kLayer, L"Frozen", false).stub()->obj);
    EXPECT_TRUE(frozen->isFrozen() && frozen->isOff() && !frozen->isPlottable());
    EXPECT_TRUE(frozen->color().isByColor());
    EXPECT_EQ(frozen->color().rgb(), 0x0A141Eu);

    const AcDbLine* line = nullptr;
    const AcDbText* text = nullptr;
    const auto* ms = AcDbBlockTableRecord::cast(d.modelSpaceId().stub()->obj);
    // cast gives null for other kinds, so this picks the first line and the first text in model
    // space. everyKind() puts one of each there, which makes the choice certain.
    for (const auto& id : ms->entityIds()) {
        if (!line) line = AcDbLine::cast(id.stub()->obj);
        if (!text) text = AcDbText::cast(id.stub()->obj);
    }
    ASSERT_TRUE(line && text);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(4.25, 5.5, 6));
    EXPECT_EQ(line->layerName(), L"坐标标注");
    EXPECT_EQ(line->colorIndex(), 1);
    EXPECT_EQ(std::wstring(text->textStringConst()), L"X=3456789.123 界址点 J1");
    // Asks for the values of this one application. The list returned is the caller's to free, as
    // is the one built for comparison.
    resbuf* xd = line->xData(L"ZK_ONE");
    ASSERT_NE(xd, nullptr);
    resbuf* expected = acutBuildList(1001, L"ZK_ONE", 1000, L"标注 text", 1070, 7, 1040, 2.5, 0);
    EXPECT_TRUE(acutRbEqual(xd, expected));
    acutRelRb(xd);
    acutRelRb(expected);

    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(d.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbObjectId xrId;
    EXPECT_EQ(nod->getAt(L"坐标基数", xrId), Acad::eOk);
    nod->close();
    const auto* xr = AcDbXrecord::cast(xrId.stub()->obj);
    ASSERT_NE(xr, nullptr);
    // rbChain hands out a list that the caller must release; the large coordinates in it must come
    // back equal, not merely close.
    resbuf* data = nullptr;
    xr->rbChain(&data);
    resbuf* want = acutBuildList(1, L"X_Y", 40, 3400000.0, 40, 500000.0, 0);
    EXPECT_TRUE(acutRbEqual(data, want));
    acutRelRb(data);
    acutRelRb(want);
}

TEST(RoundTrip, ErasedObjectsAreNotWritten) {
    auto db = std::make_unique<AcDbDatabase>();
    AcDbObjectId kept = append(*db, new AcDbLine({0, 0, 0}, {1, 1, 0}));
    AcDbObjectId gone = append(*db, new AcDbLine({0, 0, 0}, {2, 2, 0}));
    auto* e = open<AcDbEntity>(gone);
    ASSERT_EQ(e->erase(), Acad::eOk);
    e->close();
    const std::string text = writeText(*db);
    // Finding the kept line by its handle shows that the lookup works, so the empty result for the
    // erased one means that it was not written.
    EXPECT_FALSE(objectGroups(text, kept.handle().hex()).empty());
    EXPECT_TRUE(objectGroups(text, gone.handle().hex()).empty());
    auto back = readText(text);
    EXPECT_EQ(objectAt(*back, gone.handle().value()), nullptr);
}

TEST(RoundTrip, HandleSeedIsAboveEveryHandleWritten) {
    auto db = everyKind();
    const std::string text = writeText(*db);
    const auto groups = groupsOf(text);
    std::uint64_t seed = 0, highest = 0;
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
        // The header gives a variable as a pair of groups: its name under 9 and then its value,
        // here a handle in hex.
        if (groups[i] == Group{9, "$HANDSEED"}) seed = std::stoull(groups[i + 1].second, nullptr, 16);
        // An object's handle follows directly on its 0 group, under code 5, or under 105 for a
        // DIMSTYLE. Other 0 groups, such as SECTION or ENDSEC, are followed by neither and are
        // skipped.
        if (groups[i].first == 0 && (groups[i + 1].first == 5 || groups[i + 1].first == 105))
            highest = std::max<std::uint64_t>(highest, std::stoull(groups[i + 1].second, nullptr, 16));
    }
    EXPECT_GT(seed, highest);
    auto back = readText(text);
    // Reading must not use up handles, or the seed would move each time a drawing is opened and
    // saved.
    EXPECT_EQ(back->handseed().value(), seed);
}

TEST(RoundTrip, NewDrawingGetsLayoutsItsBlocksPointAt) {
    AcDbDatabase db;
    const std::string text = writeText(db);
    const auto groups = groupsOf(text);
    std::map<std::string, std::string> layoutOfBlock;  // block record handle -> its 340
    std::map<std::string, std::string> blockOfLayout;  // layout handle -> its block record (330 in AcDbLayout)
    for (size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i].first != 0) continue;
        // For a SECTION or TABLE this is its name and not a handle, but the result is used just
        // for BLOCK_RECORD and LAYOUT below, where the handle comes first.
        const std::string handle = groups[i + 1].second;
        auto object = objectGroups(text, handle);
        if (groups[i].second == "BLOCK_RECORD" && !valueOf(object, 340).empty())
            layoutOfBlock[handle] = valueOf(object, 340);
        // A 330 also stands near the top of the object as its owner, so the block record is taken
        // from the last group. This depends on the writer ending a LAYOUT with it.
        if (groups[i].second == "LAYOUT") blockOfLayout[handle] = object.back().second;
    }
    ASSERT_EQ(blockOfLayout.size(), 2u);
    // Follows the link both ways: from the layout to its block record and from that record's 340
    // back to the same layout. A block without a 340 gives an empty string here and fails the
    // comparison.
    for (const auto& [layout, block] : blockOfLayout) EXPECT_EQ(layoutOfBlock[block], layout);
    EXPECT_NE(text.find("ACAD_LAYOUT"), std::string::npos);
}
