// A scripted editor session on a small drawing: the input is a script text, the transcript
// is kept in memory.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "db/AcDbDatabase.h"
#include "ed/Editor.h"

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The script the next prompts read (replaces what was left).
    void script(const std::string& text);
    const std::wstring& transcript() const { return m_transcript.text(); }
    bool transcriptHas(const std::wstring& part) const { return transcript().find(part) != std::wstring::npos; }

    // Entities appended to model space (closed), on the layer when given.
    AcDbObjectId addLine(AcGePoint3d a, AcGePoint3d b, const wchar_t* layer = nullptr);
    AcDbObjectId addCircle(AcGePoint3d c, double r, const wchar_t* layer = nullptr);
    AcDbObjectId addLayer(const wchar_t* name);
    // Any entity, appended and closed.
    AcDbObjectId append(AcDbEntity* e, const wchar_t* layer = nullptr);
    void setXdata(AcDbObjectId id, const wchar_t* app);
    void erase(AcDbObjectId id);

    // The entities of a selection set, in order; the set is freed.
    std::vector<AcDbObjectId> takeSet(const ads_name ss);

    std::unique_ptr<AcDbDatabase> m_db;
    std::unique_ptr<zk::ed::SimpleEditorContext> m_context;
    zk::ed::StringTranscript m_transcript;
    std::unique_ptr<zk::ed::ScriptInputSource> m_source;
};
