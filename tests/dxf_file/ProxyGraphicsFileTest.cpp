// Entities of classes the host does not know are saved with proxy graphics of what they draw,
// among their common groups; read back by their class they are saved the same way again, and
// read by a program without the class they draw from those graphics.
#include <gtest/gtest.h>

#include <algorithm>

#include "DxfTestSupport.h"
#include "db/AcDbBlockTable.h"
#include "db/proxies/AcDbProxyEntity.h"
#include "db_entities/RecordingDraw.h"
#include "dxf/DxfFormat.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

using namespace zk::test;

namespace {

// A module's entity: a leader and a label.
class ZkDrawnMark : public AcDbEntity {
public:
    // The class is made once, on the first call, through the function-local static. savedMark()
    // calls this before anything is written or read, so that the class is known by then.
    static AcRxClass* desc() {
        static AcRxClass* d = newAcRxClass(L"ZkDrawnMark", L"AcDbEntity", 25, 1, 1,
                                           []() -> AcRxObject* { return new ZkDrawnMark(); }, L"ZKDRAWNMARK",
                                           L"ZkTestApp");
        return d;
    }
    AcRxClass* isA() const override { return desc(); }

    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* f) const override {
        AcDbEntity::dxfOutFields(f);
        // The marker separates the base class's groups from the point. dxfInFields() relies on
        // this same order: base first, then the marker, then group 10.
        f->writeSubclass("ZkDrawnMark");
        f->writePoint3d(10, point);
        return f->filerStatus();
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* f) override {
        AcDbEntity::dxfInFields(f);
        // A different marker means the groups that follow are not this class's, so reading stops
        // before any of them is taken for the point.
        if (!f->atSubclassData(L"ZkDrawnMark")) return Acad::eBadDxfSequence;
        resbuf rb;
        // The loop ends when the filer has no further group to give; codes other than 10 are
        // passed over.
        while (f->readResBuf(&rb) == Acad::eOk)
            if (rb.restype == 10) point.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        return f->filerStatus();
    }

    AcGePoint3d point;

protected:
    // Draws two items in color 3: a leader from the point to 10 right and 8 up of it, and a label
    // at the leader's end. The test without the class expects these same items back from the saved
    // graphics, so a change here must be matched there.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
        const AcGePoint3d leader[2] = {point, point + AcGeVector3d(10, 8, 0)};
        wd->subEntityTraits().setColor(3);
        wd->geometry().polyline(2, leader);
        wd->geometry().text(leader[1], AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 2.5, 0.8, 0.0, L"界址点 J1");
        return Adesk::kTrue;
    }
};

// Saves a new drawing holding one mark and returns its DXF text. proxyGraphics goes into the
// header's $PROXYGRAPHICS before writing, and 0 there turns the graphics off.
std::string savedMark(int proxyGraphics = 1) {
    zk::dxf::registerDxfFormat();
    ZkDrawnMark::desc();
    AcDbDatabase db;
    db.headerVars().setInt("$PROXYGRAPHICS", 70, proxyGraphics);
    auto* mark = new ZkDrawnMark();
    mark->point.set(3412800, 512300, 0);
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    // From here the database owns the mark, so it is closed and not deleted.
    ms->appendAcDbEntity(mark);
    mark->close();
    ms->close();
    return writeText(db);
}

// Gives the groups from the mark's own 0 group up to the next 0 group. The text must hold a mark,
// because the search for the end starts one past its first group.
std::vector<Group> markGroups(const std::string& dxf) {
    const auto all = groupsOf(dxf);
    auto start = std::find(all.begin(), all.end(), Group{0, "ZKDRAWNMARK"});
    auto end = std::find_if(start + 1, all.end(), [](const Group& g) { return g.first == 0; });
    return {start, end};
}

}  // namespace

TEST(ProxyGraphicsFile, CustomEntitiesCarryWhatTheyDrawAndAreSavedTheSameAfterReadingBack) {
    const std::string out = savedMark();
    const auto groups = markGroups(out);
    // Gives the position of a group within the mark, so that the order of groups can be compared
    // as numbers.
    const auto at = [&](const Group& g) { return std::find(groups.begin(), groups.end(), g) - groups.begin(); };
    const auto size = std::find_if(groups.begin(), groups.end(), [](const Group& g) { return g.first == 92; });
    ASSERT_NE(size, groups.end());
    // The graphics belong to the common entity groups: their size, group 92, must come after the
    // AcDbEntity marker and before the class's own, with the data in 310 right behind it.
    EXPECT_GT(size - groups.begin(), at({100, "AcDbEntity"}));
    EXPECT_LT(size - groups.begin(), at({100, "ZkDrawnMark"}));
    EXPECT_EQ((size + 1)->first, 310);
    // A second 92 would mean that the graphics were written twice.
    EXPECT_EQ(std::count_if(groups.begin(), groups.end(), [](const Group& g) { return g.first == 92; }), 1);

    // Read by its class: the graphics are drawn again, not kept beside the new ones.
    EXPECT_EQ(writeText(*readText(out)), out);

    // PROXYGRAPHICS 0: none, and none of the file read either.
    const std::string without = savedMark(0);
    EXPECT_EQ(valueOf(markGroups(without), 92), "");
    EXPECT_EQ(valueOf(markGroups(without), 310), "");
    std::string off = out;
    // This must match the writer's layout to the character, including the space that pads the code
    // 70 to three places.
    const std::string on = "$PROXYGRAPHICS\n 70\n1\n";
    ASSERT_NE(off.find(on), std::string::npos);
    off.replace(off.find(on), on.size(), "$PROXYGRAPHICS\n 70\n0\n");
    // Only the header was changed, so the file still carries its graphics. An empty 92 shows that
    // they were neither kept from the file nor drawn anew.
    EXPECT_EQ(valueOf(markGroups(writeText(*readText(off))), 92), "");
}

TEST(ProxyGraphicsFile, WithoutItsClassTheEntityDrawsFromItsGraphicsAndIsWrittenAsRead) {
    std::string out = savedMark();
    // The record name is changed to one no class is registered for. Both names have 11 characters,
    // so the replacement shifts nothing, and the search can resume at the same place because the
    // new name does not match. The search is case-sensitive, so the marker ZkDrawnMark stays.
    for (std::size_t at = out.find("ZKDRAWNMARK"); at != std::string::npos; at = out.find("ZKDRAWNMARK", at))
        out.replace(at, 11, "ZKOTHERMARK");
    auto db = readText(out);
    const auto* ms = AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->obj);
    ASSERT_EQ(ms->entityIds().size(), 1u);
    auto* proxy = AcDbProxyEntity::cast(ms->entityIds()[0].stub()->obj);
    ASSERT_NE(proxy, nullptr);

    RecordingDraw drawn;
    proxy->worldDraw(&drawn);
    ASSERT_EQ(drawn.items.size(), 2u);
    EXPECT_EQ(drawn.items[0].kind, DrawnItem::kPolyline);
    // The leader starts at the saved point (3412800, 512300) and ends 10 and 8 further on, at
    // (3412810, 512308), where the label also stands.
    EXPECT_EQ(drawn.items[0].points, (std::vector<AcGePoint3d>{{3412800, 512300, 0}, {3412810, 512308, 0}}));
    EXPECT_EQ(drawn.items[0].color, 3);
    EXPECT_EQ(drawn.items[1].text, L"界址点 J1");
    EXPECT_EQ(drawn.items[1].points[0], AcGePoint3d(3412810, 512308, 0));
    AcDbExtents extents;
    EXPECT_EQ(proxy->getGeomExtents(extents), Acad::eOk);

    // The proxy has to write back the class's data and the graphics exactly as they were read,
    // since the whole text is compared.
    EXPECT_EQ(writeText(*db), out);
}
