/*
 * Runs each test in a fresh editor session: a new database, made the working one, a context with a
 * fixed view, and a script in place of the user. The editor is a singleton that gets plain
 * pointers to the fixture's members, so SetUp resets it before filling it and TearDown resets it
 * before those members are destroyed. Tests call script for the answers, build entities through
 * append and its wrappers, and read results from the transcript or takeSet. The helpers close what
 * they open, so a test starts its prompts with no object held open by them.
 */
#include "EditorFixture.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbSymbolTables.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/HostClasses.h"
#include "ed/AcedSelection.h"

void EditorTest::SetUp() {
    zk::db::registerHostClasses();
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    m_context = std::make_unique<zk::ed::SimpleEditorContext>(m_db.get());
    // A view of 100 units on 800 pixels: the pick aperture of 3 pixels is 0.375 units.
    m_context->editorState().view.center = AcGePoint2d(50, 50);
    m_context->editorState().view.height = 100;
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    ed.reset();
    ed.setContext(m_context.get());
    ed.setTranscript(&m_transcript);
    // With an empty script, a prompt in a test that set none meets the end of input instead of
    // waiting.
    script("");
}

void EditorTest::TearDown() {
    zk::ed::Editor::instance().reset();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void EditorTest::script(const std::string& text) {
    m_source = std::make_unique<zk::ed::ScriptInputSource>(text);
    zk::ed::Editor::instance().setInputSource(m_source.get());
    // The previous script may have run out. Clearing that state lets prompts read the new one.
    zk::ed::Editor::instance().resetInputEnded();
}

// Expects a new entity that is still open, and closes it here. Once appended it belongs to the
// database, so the caller goes on with the id, not the pointer.
AcDbObjectId EditorTest::append(AcDbEntity* e, const wchar_t* layer) {
    if (layer != nullptr) {
        EXPECT_EQ(e->setLayer(layer), Acad::eOk);
    }
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, m_db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, e), Acad::eOk);
    e->close();
    ms->close();
    return id;
}

AcDbObjectId EditorTest::addLine(AcGePoint3d a, AcGePoint3d b, const wchar_t* layer) {
    return append(new AcDbLine(a, b), layer);
}

AcDbObjectId EditorTest::addCircle(AcGePoint3d c, double r, const wchar_t* layer) {
    return append(new AcDbCircle(c, AcGeVector3d::kZAxis, r), layer);
}

AcDbObjectId EditorTest::addLayer(const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(m_db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord();
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
}

void EditorTest::setXdata(AcDbObjectId id, const wchar_t* app) {
    // Extended data may only name a registered application, so the name is registered first.
    m_db->ensureRegApp(app);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    // Group 1001 carries the application name and must come before its data, here one string in
    // group 1000. The final 0 ends the argument list.
    resbuf* xd = acutBuildList(1001, app, 1000, L"value", 0);
    EXPECT_EQ(obj->setXData(xd), Acad::eOk);
    acutRelRb(xd);
    obj->close();
}

void EditorTest::erase(AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(obj->erase(), Acad::eOk);
    obj->close();
}

std::vector<AcDbObjectId> EditorTest::takeSet(const ads_name ss) {
    std::vector<AcDbObjectId> ids;
    // Starting from 0 means that a failed length call yields an empty result and the loop does not
    // run.
    Adesk::Int32 n = 0;
    EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
    for (Adesk::Int32 i = 0; i < n; ++i) {
        ads_name e;
        EXPECT_EQ(acedSSName(ss, i, e), RTNORM);
        AcDbObjectId id;
        EXPECT_EQ(acdbGetObjectId(id, e), Acad::eOk);
        ids.push_back(id);
    }
    EXPECT_EQ(acedSSFree(ss), RTNORM);
    return ids;
}
