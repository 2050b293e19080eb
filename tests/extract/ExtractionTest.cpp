// FRAMESELECTSAVEAS run in process on an opened document: the part drawing becomes the current
// document, and the source drawing is written out exactly as before (but for its running
// number and the handles used up), locked layers included.
#include <gtest/gtest.h>
#include "TestFiles.h"
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "ap/AcApDocManager.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbSymbolTables.h"
#include "db/HostClasses.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"
#include "dxf/DxfFormat.h"
#include "ed/Editor.h"
#include "ed/TranscriptSink.h"
#include "module/frame/CommandTable.h"
#include "module/frame/ModuleClasses.h"

namespace fs = std::filesystem;

namespace {

// Runs the extraction command from start to finish against real files in a temporary folder. Each
// test writes a source drawing, opens it as a document, dumps it as DXF text, runs the command
// with scripted window corners, and dumps it again. Comparing the two dumps shows whether the
// source was disturbed, while the current document, the folder and the transcript show what the
// command achieved. The editor and the document manager are shared by the whole process, so setup
// and teardown clear them around every test.
class Extraction : public ::testing::Test {
protected:
    void SetUp() override {
        zk::db::registerHostClasses();
        zk::dxf::registerDxfFormat();
        registerModuleClasses(moduleClasses());
        // No installation folder: the part drawing goes beside the source.
        setenv("ZELKOVA_REGISTRY", (m_dir / "registry.ini").c_str(), 1);
        zk::ed::Editor& ed = zk::ed::Editor::instance();
        ed.reset();
        ed.setTranscript(&m_transcript);
    }
    void TearDown() override {
        // Documents are closed before the editor is reset and before the folder holding their
        // files is removed.
        acDocManager->closeAll();
        zk::ed::Editor::instance().reset();
        fs::remove_all(m_dir);
    }

    // The source drawing: a line and a polyline crossing the window 0..10, a circle inside,
    // a line outside; the polyline on a locked layer.
    fs::path makeSource() {
        // A separate database that lives only until the file is written; the tests then reach the
        // drawing by opening that file, as a user would.
        AcDbDatabase db;
        AcDbObjectId locked;
        {
            AcDbLayerTable* layers = nullptr;
            db.getLayerTable(layers, AcDb::kForWrite);
            auto* record = new AcDbLayerTableRecord();
            record->setName(L"锁定");
            record->setIsLocked(true);
            // Adding the record fills in its id, which the polyline needs below to be placed on
            // this layer.
            layers->add(locked, record);
            record->close();
            layers->close();
        }
        AcDbBlockTableRecord* ms = nullptr;
        acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
        // Appends to model space and closes the entity at once, so nothing but the block record
        // stays open.
        auto add = [&](AcDbEntity* e) {
            AcDbObjectId id;
            ms->appendAcDbEntity(id, e);
            e->close();
        };
        add(new AcDbLine(AcGePoint3d(-5, 5, 0), AcGePoint3d(15, 5, 0)));
        auto* pl = new AcDbPolyline();
        // Bulge 0.4 and widths 1 to 3, together with the elevation below, give the polyline data
        // that a careless cut or restore would lose, and that the dump comparison would then
        // reveal.
        pl->addVertexAt(0, AcGePoint2d(-5, 2), 0.4, 1.0, 3.0);
        pl->addVertexAt(1, AcGePoint2d(5, 8), 0.0, 2.0, 2.0);
        pl->addVertexAt(2, AcGePoint2d(15, 8));
        pl->setElevation(4.5);
        pl->setLayer(locked);
        add(pl);
        // With centre (5,5) and radius 2 the circle spans 3 to 7, well within the window.
        add(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2.0));
        add(new AcDbLine(AcGePoint3d(20, 20, 0), AcGePoint3d(30, 30, 0)));
        ms->close();
        const fs::path path = m_dir / "plan.dxf";
        EXPECT_EQ(db.saveAs(zk::utf8ToWide(path.string()).c_str()), Acad::eOk);
        return path;
    }

    // Returns null when opening fails, so callers must check the result before using it.
    AcApDocument* open(const fs::path& path) {
        AcApDocument* doc = nullptr;
        std::string error;
        EXPECT_EQ(acDocManager->openDocument(zk::utf8ToWide(path.string()).c_str(), doc, error), Acad::eOk) << error;
        return doc;
    }

    // Runs the command as the command line does, the routines of application context after it.
    void run(AcApDocument* doc, const std::string& input) {
        // The editor holds only a pointer to this local object, so the pointer is cleared again
        // before the function returns.
        zk::ed::ScriptInputSource source(input);
        zk::ed::Editor& ed = zk::ed::Editor::instance();
        ed.setInputSource(&source);
        // An earlier script may have run out, and that mark must not carry over into this one.
        ed.resetInputEnded();
        acDocManager->beginCommand(doc, L"FRAMESELECTSAVEAS");
        frameSelectSaveAs();
        acDocManager->endCommand(doc);
        ed.setInputSource(nullptr);
    }

    // The drawing as its DXF text, without the values that an extraction may change.
    std::vector<std::string> dxfOf(AcDbDatabase* db, const char* name) {
        const fs::path path = m_dir / name;
        EXPECT_EQ(db->dxfOut(zk::utf8ToWide(path.string()).c_str()), Acad::eOk);
        std::ifstream in(path);
        std::vector<std::string> lines;
        std::string code, value;
        // DXF text comes in pairs of lines, a group code and then its value, so two lines are read
        // at a time.
        while (std::getline(in, code) && std::getline(in, value)) {
            if (value == "$USERI3" || value == "$HANDSEED") {
                // A header variable takes two pairs: one with its name, already read, and one with
                // its value. Both are dropped, because the running number and the next free handle
                // may rightly differ after an extraction.
                std::getline(in, code) && std::getline(in, value);
                continue;
            }
            lines.push_back(code + "|" + value);
        }
        return lines;
    }

    // Lists the class names of the model space entities in drawing order, so a comparison also
    // catches a changed order. An entity that cannot be opened is left out of the list.
    static std::vector<std::string> kinds(AcDbDatabase* db) {
        std::vector<std::string> out;
        AcDbBlockTableRecord* ms = nullptr;
        if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return out;
        for (AcDbObjectId id : ms->entityIds()) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            out.push_back(zk::wideToUtf8(e->isA()->name()));
            e->close();
        }
        ms->close();
        return out;
    }

    // Must stay above m_dir, since members are initialised in the order of declaration and m_dir
    // copies its path.
    zk::test::TempDir m_tmp{"extract"};
    const fs::path m_dir = m_tmp.path;
    zk::ed::StringTranscript m_transcript;
};

TEST_F(Extraction, WindowWritesThePartDrawingOpensItAndLeavesTheSourceAsItWas) {
    AcApDocument* source = open(makeSource());
    ASSERT_NE(source, nullptr);
    const std::vector<std::string> before = dxfOf(source->database(), "before.dxf");
    // The corners are given from upper right to lower left, so the command has to cope with either
    // order.
    run(source, "10,10\n0,0\n");

    AcApDocument* part = acDocManager->curDocument();
    // A successful extraction switches the current document to the new drawing.
    ASSERT_NE(part, source);
    const fs::path written = m_dir / "plan-局部地形1.dxf";
    EXPECT_TRUE(fs::exists(written));
    EXPECT_EQ(zk::utf8ToWide(written.string()), std::wstring(part->fileName()));
    // The line from (20,20) to (30,30) lies outside the window and is missing here; the other
    // three keep their order.
    EXPECT_EQ(kinds(part->database()), (std::vector<std::string>{"AcDbLine", "AcDbPolyline", "AcDbCircle"}));
    // The part drawing keeps the layer locked, as the source has it.
    {
        AcDbLayerTableRecord* layer = nullptr;
        AcDbLayerTable* layers = nullptr;
        part->database()->getLayerTable(layers, AcDb::kForRead);
        AcDbObjectId id;
        ASSERT_EQ(layers->getAt(L"锁定", id), Acad::eOk);
        layers->close();
        acdbOpenObject(layer, id, AcDb::kForRead);
        EXPECT_TRUE(layer->isLocked());
        layer->close();
    }

    // The running number moves on only after a success: the file took number 1 and the variable
    // now holds 2, while the two tests below leave it at 0.
    EXPECT_EQ(source->database()->useri3(), 2);
    // The dump leaves out the running number, which is why that is checked separately above.
    EXPECT_EQ(dxfOf(source->database(), "after.dxf"), before);
    EXPECT_EQ(kinds(source->database()),
              (std::vector<std::string>{"AcDbLine", "AcDbPolyline", "AcDbCircle", "AcDbLine"}));
}

TEST_F(Extraction, NothingInsideWritesNothing) {
    AcApDocument* source = open(makeSource());
    ASSERT_NE(source, nullptr);
    const std::vector<std::string> before = dxfOf(source->database(), "before.dxf");
    // This window lies clear of all four entities.
    run(source, "100,100\n110,110\n");
    EXPECT_NE(m_transcript.text().find(L"\n没有选择到实体!"), std::wstring::npos);
    EXPECT_EQ(acDocManager->curDocument(), source);
    EXPECT_FALSE(fs::exists(m_dir / "plan-局部地形1.dxf"));
    EXPECT_EQ(source->database()->useri3(), 0);
    EXPECT_EQ(dxfOf(source->database(), "after.dxf"), before);
}

TEST_F(Extraction, AFailedWriteSaysWhyAndStillLeavesTheSourceAsItWas) {
    AcApDocument* source = open(makeSource());
    ASSERT_NE(source, nullptr);
    // A folder stands where the part drawing would go.
    fs::create_directory(m_dir / "plan-局部地形1.dxf");
    const std::vector<std::string> before = dxfOf(source->database(), "before.dxf");
    run(source, "0,0\n10,10\n");
    // Only the start of the reason is compared, and the full transcript is printed if it is not
    // found.
    EXPECT_NE(m_transcript.text().find(L"\n新建局部地形文件失败! cannot write"), std::wstring::npos)
        << zk::wideToUtf8(m_transcript.text());
    EXPECT_EQ(acDocManager->curDocument(), source);
    EXPECT_EQ(source->database()->useri3(), 0);
    // The source must match its earlier dump on the failure path as well, polyline on the locked
    // layer included.
    EXPECT_EQ(dxfOf(source->database(), "after.dxf"), before);
}

}  // namespace
