// What the module's tests share: a working drawing, fresh annotation settings and the
// transcript of what the module prints.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/Editor.h"
#include "ed/TranscriptSink.h"
#include "module/frame/AnnotationSettings.h"

namespace zk::test {

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        annotationSettings() = AnnotationSettings{};
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        zk::ed::Editor::instance().setTranscript(&transcript);
    }
    void TearDown() override {
        zk::ed::Editor::instance().setTranscript(nullptr);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    const std::wstring& printed() const { return transcript.text(); }

    AcDbDatabase db;
    zk::ed::StringTranscript transcript;
};

}  // namespace zk::test
