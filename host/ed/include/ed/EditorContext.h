// What the editor works on: the current document's database with its view, UCS and the
// selection and pick state that the platform keeps per document.
#pragma once
#include <vector>
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcDbDatabase;

namespace zk::ed {

// The current view of a document: what the screen shows.
struct ViewState {
    AcGePoint3d target;                                 // WCS
    AcGeVector3d direction = AcGeVector3d::kZAxis;      // from the target towards the viewer
    double twist = 0.0;                                 // radians
    AcGePoint2d center{0.0, 0.0};                       // display coordinates (DCS) of the screen centre
    double height = 100.0;                              // drawing units shown from bottom to top
    int screenWidth = 1280;                             // pixels of the drawing area
    int screenHeight = 800;

    double width() const { return screenHeight > 0 ? height * screenWidth / screenHeight : height; }
    // Drawing units per screen pixel.
    double unitsPerPixel() const { return screenHeight > 0 ? height / screenHeight : 1.0; }
};

// Editor state that belongs to one document.
struct EditorState {
    AcGeMatrix3d ucs;                        // current UCS to WCS (identity: the world)
    ViewState view;
    AcGePoint3d lastPoint;                   // LASTPOINT, in the UCS
    std::vector<AcDbObjectId> previousSelection;  // the "P" set of selection prompts
    std::vector<AcDbObjectId> highlighted;   // entities shown highlighted (acedRedraw 3 / 4)
    std::vector<AcDbObjectId> pickfirst;     // the implied selection (acedSSSetFirst)
};

// The document the editor serves; the document manager implements it per document.
class EditorContext {
public:
    virtual ~EditorContext() = default;
    virtual AcDbDatabase* database() = 0;
    virtual EditorState& editorState() = 0;
};

// A context over a database the caller owns (tests, documents without a window).
class SimpleEditorContext : public EditorContext {
public:
    explicit SimpleEditorContext(AcDbDatabase* db = nullptr) : m_db(db) {}
    AcDbDatabase* database() override { return m_db; }
    void setDatabase(AcDbDatabase* db) { m_db = db; }
    EditorState& editorState() override { return m_state; }

private:
    AcDbDatabase* m_db;
    EditorState m_state;
};

}  // namespace zk::ed
