// A command line over a quiet transcript, fed scripts at its prompt; drawings are closed
// after each test.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "ap/AcApDocManager.h"
#include "db/HostClasses.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "ed/TranscriptSink.h"
#include "commands/CommandLine.h"

class CommandLineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zk::db::registerHostClasses();
        ed.setTranscript(&transcript);
    }
    void TearDown() override {
        acDocManager->closeAll();
        ed.reset();
    }
    // Runs the script's lines at the command prompt; the transcript is kept.
    void run(const std::string& script) {
        zk::ed::ScriptInputSource source(script);
        ed.resetInputEnded();
        ed.setInputSource(&source);
        line.run();
        ed.setInputSource(nullptr);
    }

    zk::ed::Editor& ed = zk::ed::Editor::instance();
    zk::ed::StringTranscript transcript;
    zk::cmd::CommandLine line;
};
