// Where the editor's output goes in the desktop host: the transcript into the command-line
// dock (and standard output when a script drives the window), drag previews into the view,
// the progress meter into the status bar.
#pragma once
#include <cstdio>
#include <memory>
#include "ed/PreviewSink.h"
#include "ed/ProgressSink.h"
#include "db/AcDbDatabase.h"
#include "ed/TranscriptSink.h"

class QProgressBar;

namespace zk::gui {

class CommandDock;
class DrawingView;

class DockTranscript : public zk::ed::TranscriptSink {
public:
    // copy: also written to it as UTF-8 (null: only the dock).
    DockTranscript(CommandDock& dock, std::FILE* copy);
    void write(std::wstring_view text) override;
    void flush() override;

private:
    CommandDock& m_dock;
    std::unique_ptr<zk::ed::StreamTranscript> m_copy;
};

class ViewPreview : public zk::ed::PreviewSink {
public:
    explicit ViewPreview(DrawingView& view) : m_view(view) {}
    void beginFrame() override;
    void draw(AcGiDrawable* drawable, const AcGeMatrix3d& xform) override;
    void endFrame() override;
    void clear() override;
    void selecting(const std::vector<AcDbObjectId>& ids) override;

private:
    DrawingView& m_view;
};

class StatusProgress : public zk::ed::ProgressSink {
public:
    explicit StatusProgress(QProgressBar& bar) : m_bar(bar) {}
    void start(std::wstring_view label, int minPos, int maxPos) override;
    void setPosition(int pos) override;
    void finish() override;
    // A meter for reading (writing false) or writing a drawing file: the bar shows it until
    // the meter is released. Reports from other threads than the window's are left out.
    zk::db::FileProgress fileMeter(bool writing, const std::string& path);

private:
    QProgressBar& m_bar;
};

}  // namespace zk::gui
