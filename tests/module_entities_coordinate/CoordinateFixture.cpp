/*
 * Supports the annotation tests by preparing the editor environment and turning an annotation into
 * values that can be compared. Stored fields are read back from the DXF groups an annotation
 * files, so the checks see what is written out. Set-up builds on the base fixture: format,
 * settings, module classes, then the temporary folder. Tear-down drops the folder and the classes
 * before the base fixture goes.
 */
#include "CoordinateFixture.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTables.h"
#include "db/HostClasses.h"
#include "db_core/MemoryDxfFiler.h"
#include "dxf/DxfFormat.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/ModuleClasses.h"

// Walks the groups once. Each 100 marker switches collection on or off, so the same codes in
// another subclass's section are not taken for the annotation's own. A field whose group is absent
// keeps its default.
CoordinateFields fieldsOf(const AcDbCoordinate* annotation) {
    const std::vector<Group> groups = dxfGroupsOf(annotation);
    CoordinateFields f;
    bool own = false;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.code == 100) own = g.text == "AcDbCoordinate";
        if (!own) continue;
        // For a text such as "X=1" strtod gives 0 where stod would throw, so it can run before the
        // code is looked at.
        const double v = std::strtod(g.text.c_str(), nullptr);
        // Takes y and z from the next two groups: 10 "-5", 20 "3", 30 "0" give (-5, 3, 0). The
        // loop then passes 20 and 30 through the default case.
        auto point = [&] { return AcGePoint3d(v, std::stod(groups[i + 1].text), std::stod(groups[i + 2].text)); };
        switch (g.code) {
        case 10: f.note = point(); break;
        case 11: f.knee = point(); break;
        case 12: f.end = point(); break;
        case 1: f.lower = g.text; break;
        case 3: f.upper = g.text; break;
        case 40: f.textHeight = v; break;
        case 41: f.textGap = v; break;
        case 70: f.lineWeight = std::stoi(g.text); break;
        case 71: f.colorIndex = std::stoi(g.text); break;
        default: break;
        }
    }
    return f;
}

void expectSameFields(const CoordinateFields& got, const CoordinateFields& wanted) {
    EXPECT_TRUE(got.note.isEqualTo(wanted.note)) << got.note.x << "," << got.note.y << "," << got.note.z;
    EXPECT_TRUE(got.knee.isEqualTo(wanted.knee)) << got.knee.x << "," << got.knee.y << "," << got.knee.z;
    EXPECT_TRUE(got.end.isEqualTo(wanted.end)) << got.end.x << "," << got.end.y << "," << got.end.z;
    EXPECT_EQ(got.lower, wanted.lower);
    EXPECT_EQ(got.upper, wanted.upper);
    EXPECT_DOUBLE_EQ(got.textHeight, wanted.textHeight);
    EXPECT_DOUBLE_EQ(got.textGap, wanted.textGap);
    EXPECT_EQ(got.lineWeight, wanted.lineWeight);
    EXPECT_EQ(got.colorIndex, wanted.colorIndex);
}

void expectNear(const AcGePoint3d& got, const AcGePoint3d& wanted) {
    EXPECT_TRUE(got.distanceTo(wanted) < 1e-6) << "(" << got.x << "," << got.y << "," << got.z << "), expected ("
                                                << wanted.x << "," << wanted.y << "," << wanted.z << ")";
}

void expectNear(const std::vector<AcGePoint3d>& got, const std::vector<AcGePoint3d>& wanted) {
    // A failed ASSERT leaves only this function, before the loop could index past the shorter
    // list.
    ASSERT_EQ(got.size(), wanted.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(got[i], wanted[i]);
    }
}

void CoordinateTest::SetUp() {
    EditorTest::SetUp();
    zk::dxf::registerDxfFormat();
    annotationSettings() = AnnotationSettings{};
    ASSERT_TRUE(registerModuleClasses(moduleClasses()));
    m_dir = std::make_unique<zk::test::TempDir>("coordinate");
}

void CoordinateTest::TearDown() {
    m_dir.reset();
    unregisterModuleClasses(moduleClasses());
    EditorTest::TearDown();
}

AcDbObjectId CoordinateTest::addToModelSpace(AcDbEntity* entity, AcDbDatabase* db) {
    if (db == nullptr) db = m_db.get();
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, entity), Acad::eOk);
    // Once appended, the entity belongs to the database: it is closed here, and callers reach it
    // by id.
    entity->close();
    ms->close();
    return id;
}

AcDbCoordinate* CoordinateTest::makeAnnotation(AcGePoint3d note, AcGePoint3d knee, AcGePoint3d end) {
    return new AcDbCoordinate(note, knee, end, L"Y=2", L"X=1", 4.0, 4.0 / 6.0);
}

AcDbObjectId CoordinateTest::annotationStyle(AcDbDatabase* db) {
    AcDbTextStyleTable* table = nullptr;
    AcDbObjectId id;
    if (db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return id;
    // Clears the id so that a failed lookup returns null whatever getAt left in it.
    if (table->getAt(kAnnotationStyleName, id) != Acad::eOk) id = AcDbObjectId();
    table->close();
    return id;
}

// Needs the folder made in SetUp. Only the path is built; no file is created.
std::string CoordinateTest::tempPath(const std::string& name) { return (*m_dir / name).string(); }
