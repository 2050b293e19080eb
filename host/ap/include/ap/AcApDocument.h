// A document: one open drawing with its file name, title, locks and the editor state the
// platform keeps per document (view, UCS, last point, previous selection).
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "ap/AcAp.h"
#include "ed/EditorContext.h"
#include "rx/AcRxObject.h"

class AcDbDatabase;
class AcApDocManager;

class AcApDocument : public AcRxObject, public zk::ed::EditorContext {
public:
    ~AcApDocument() override;

    AcDbDatabase* database() const { return m_db.get(); }
    AcDbDatabase* database() override { return m_db.get(); }
    zk::ed::EditorState& editorState() override { return m_editor; }
    // The drawing's file path; for a drawing never saved, its title.
    const ACHAR* fileName() const { return m_fileName.c_str(); }
    // The file name without its folder ("Drawing1.dxf" for a new drawing).
    const ACHAR* docTitle() const { return m_title.c_str(); }
    // Whether the drawing has a file of its own (it was opened or saved).
    bool isNamedDrawing() const { return m_named; }
    bool isReadOnly() const { return false; }

    // The strongest lock held on the document (kNone when unlocked).
    AcAp::DocLockMode lockMode(bool includeMyLocks = false) const;
    AcAp::DocLockMode myLockMode() const { return lockMode(true); }
    // No command is running in the document.
    bool isQuiescent() const { return m_commandDepth == 0; }
    // The command running in the document ("" at the command prompt).
    const std::wstring& activeCommand() const { return m_activeCommand; }

    // After a save under a new name.
    void setFileName(const std::wstring& path);

private:
    friend class AcApDocManager;
    AcApDocument(std::unique_ptr<AcDbDatabase> db, std::wstring fileName, bool named);

    std::unique_ptr<AcDbDatabase> m_db;
    std::wstring m_fileName, m_title;
    bool m_named;
    std::vector<AcAp::DocLockMode> m_locks;
    int m_commandDepth = 0;
    std::wstring m_activeCommand;
    zk::ed::EditorState m_editor;
};
