// The field table: one list of fields files an object through the DXF filer both ways and
// through the binary filer, keeping the groups it does not list under their marker.
#include <gtest/gtest.h>
#include <cmath>
#include "MemoryDxfFiler.h"
#include "db/AcDbDatabase.h"
#include "db/BinaryFiler.h"
#include "db/FieldTable.h"

namespace {

// An object with two sections: "ZkFirst" read wherever its groups stand, "ZkSecond" only
// under its marker.
class FiledObject : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(FiledObject);
    ZK_DECLARE_FIELD_FILING(FiledObject);

    AcGePoint3d point;
    double size = 1.0;  // left out at 1
    double angle = 0.0;  // read only when finite
    std::wstring name;
    Adesk::Int16 count = 0;
    bool flag = false;  // copied only: DXF carries it in the sign of 90
};

bool isOne(const double& v) { return v == 1.0; }
bool keepFinite(double& v) { return std::isfinite(v); }

}  // namespace

namespace zk::db {
template <>
struct FieldsOf<FiledObject> {
    using O = FiledObject;
    static constexpr Groups<O> sign{[](const O& o, AcDbDxfFiler* f) { f->writeInt(90, o.flag ? -o.count : o.count); },
                                    [](O& o, AcDbDxfFiler* f, const DxfItem& item) {
                                        if (item.code != 90) return false;
                                        o.flag = f->toInt(item) < 0;
                                        return true;
                                    }};
    static constexpr FieldTable table{subclass("ZkFirst"),
                                      field(10, &O::point),
                                      field(40, &O::size).omitWhen(isOne),
                                      field(50, &O::angle).mendWith(keepFinite),
                                      markedSubclass("ZkSecond"),
                                      field(1, &O::name),
                                      field(70, &O::count),
                                      sign,
                                      stored(&O::flag)};
};
}  // namespace zk::db

ACRX_DEFINE_HOST_CLASS(FiledObject, AcDbObject, L"ZK_FILED_OBJECT", ACRX_HOST_CTOR(FiledObject))
ZK_DEFINE_FIELD_FILING(FiledObject, AcDbObject)

namespace {

class FieldTables : public ::testing::Test {
protected:
    AcDbDatabase db{false};
};

std::vector<Group> ownGroups(const FiledObject& o) {
    std::vector<Group> all = dxfGroupsOf(&o);
    std::vector<Group> own;
    bool mine = false;
    for (const Group& g : all) {
        if (g.code == 100) mine = g.text.rfind("Zk", 0) == 0;
        if (mine) own.push_back(g);
    }
    return own;
}

TEST_F(FieldTables, WritesTheFieldsInOrderUnderTheirMarkersAndLeavesOutDefaults) {
    FiledObject o;
    o.point.set(1, 2, 3);
    o.name = L"名";
    o.count = 4;
    o.flag = true;
    EXPECT_EQ(ownGroups(o), (std::vector<Group>{{100, "ZkFirst"}, {10, "1"}, {20, "2"}, {30, "3"}, {50, "0"},
                                                {100, "ZkSecond"}, {1, "名"}, {70, "4"}, {90, "-4"}}));
    o.size = 2.5;
    EXPECT_EQ(groupText(ownGroups(o), 40), "2.5");
}

TEST_F(FieldTables, ReadsItsGroupsAndKeepsTheOthersUnderTheirMarker) {
    FiledObject o;
    ASSERT_EQ(readDxfGroups(&o, &db,
                            {{10, "5"}, {20, "6"}, {30, "7"}, {50, "nan"}, {1, "early"}, {999, "first's"},
                             {100, "ZkSecond"}, {1, "late"}, {40, "3"}, {90, "-2"}, {1071, "9"}}),
              Acad::eOk);
    EXPECT_TRUE(o.point.isEqualTo({5, 6, 7}));
    EXPECT_EQ(o.angle, 0.0);  // not a number: left as it was
    EXPECT_EQ(o.size, 3.0);   // the first section's fields are read wherever they stand
    EXPECT_EQ(o.name, L"late");  // the second's only under its marker
    EXPECT_TRUE(o.flag);
    // What the table does not take comes back after the fields of its own section.
    const std::vector<Group> out = ownGroups(o);
    const std::vector<Group> wanted{{100, "ZkFirst"},  {10, "5"},   {20, "6"},      {30, "7"},      {40, "3"},
                                    {50, "0"},         {100, "ZkSecond"}, {1, "late"}, {70, "0"},
                                    {90, "0"},         {1071, "9"}};
    EXPECT_EQ(out, wanted);
    ASSERT_NE(o.extras(), nullptr);
    ASSERT_FALSE(o.extras()->kept.empty());
    EXPECT_EQ(o.extras()->kept.front().groups.size(), 2u);  // "early" and 999, before any marker
}

TEST_F(FieldTables, BinaryCopiesEveryFieldTheStoredOnesToo) {
    FiledObject o;
    o.point.set(1, 2, 3);
    o.size = 2;
    o.angle = 0.5;
    o.name = L"copy";
    o.count = -7;
    o.flag = true;
    zk::db::BinaryFiler filer(AcDb::kCopyFiler);
    ASSERT_EQ(o.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    FiledObject copy;
    ASSERT_EQ(copy.dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(copy.point.isEqualTo(o.point));
    EXPECT_EQ(copy.size, 2.0);
    EXPECT_EQ(copy.angle, 0.5);
    EXPECT_EQ(copy.name, L"copy");
    EXPECT_EQ(copy.count, -7);
    EXPECT_TRUE(copy.flag);
}

}  // namespace
