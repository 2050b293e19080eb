#include "SupportFixture.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"

void SupportTest::SetUp() {
    zk::db::registerHostClasses();
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    m_context = std::make_unique<zk::ed::SimpleEditorContext>(m_db.get());
    // A view of 100 units on 800 pixels centred on (50, 50).
    m_context->editorState().view.center = AcGePoint2d(50, 50);
    m_context->editorState().view.height = 100;
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    ed.reset();
    ed.setContext(m_context.get());
    ed.setTranscript(&m_transcript);
    script("");
}

void SupportTest::TearDown() {
    zk::ed::Editor::instance().reset();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void SupportTest::script(const std::string& text) {
    m_source = std::make_unique<zk::ed::ScriptInputSource>(text);
    zk::ed::Editor::instance().setInputSource(m_source.get());
    zk::ed::Editor::instance().resetInputEnded();
}

AcDbObjectId SupportTest::append(AcDbEntity* e) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, m_db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, e), Acad::eOk);
    e->close();
    ms->close();
    return id;
}

AcDbObjectId SupportTest::addLine(AcGePoint3d a, AcGePoint3d b) { return append(new AcDbLine(a, b)); }

AcDbObjectId SupportTest::addPolyline(const std::vector<AcGePoint2d>& pts, bool closed,
                                      const std::vector<double>& bulges) {
    auto* pl = new AcDbPolyline();
    for (size_t i = 0; i < pts.size(); ++i)
        pl->addVertexAt(static_cast<unsigned>(i), pts[i], i < bulges.size() ? bulges[i] : 0.0);
    pl->setClosed(closed);
    return append(pl);
}

std::vector<AcDbObjectId> SupportTest::modelSpace() const {
    std::vector<AcDbObjectId> ids;
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, m_db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        it->getEntityId(id);
        ids.push_back(id);
    }
    delete it;
    ms->close();
    return ids;
}
