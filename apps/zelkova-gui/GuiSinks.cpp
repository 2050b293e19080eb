/*
 * Passes the editor's text, drag previews and progress on to the dock, the view and the status
 * bar's progress bar. The sinks hold references to those widgets, which must outlive them. A file
 * meter drives the same bar as a command's progress, through start, setPosition and finish.
 */
#include "GuiSinks.h"
#include <QFileInfo>
#include <QObject>
#include <QProgressBar>
#include <QThread>
#include <algorithm>
#include <QString>
#include "CommandDock.h"
#include "DrawingView.h"

namespace zk::gui {

DockTranscript::DockTranscript(CommandDock& dock, std::FILE* copy)
    : m_dock(dock), m_copy(copy ? std::make_unique<zk::ed::StreamTranscript>(copy) : nullptr) {}

void DockTranscript::write(std::wstring_view text) {
    m_dock.append(QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())));
    if (m_copy) m_copy->write(text);
}

void DockTranscript::flush() {
    if (m_copy) m_copy->flush();
}

void ViewPreview::beginFrame() { m_view.clearPreview(); }
void ViewPreview::draw(AcGiDrawable* drawable, const AcGeMatrix3d& xform) { m_view.drawPreview(drawable, xform); }
void ViewPreview::endFrame() { m_view.update(); }
void ViewPreview::clear() { m_view.clearPreview(); }

void ViewPreview::selecting(const std::vector<AcDbObjectId>& ids) { m_view.setBeingSelected(ids); }

void StatusProgress::start(std::wstring_view label, int minPos, int maxPos) {
    m_bar.setFormat(QString::fromWCharArray(label.data(), static_cast<qsizetype>(label.size())) + " %p%");
    // The range comes before the value because QProgressBar ignores a value outside its range.
    m_bar.setRange(minPos, maxPos);
    m_bar.setValue(minPos);
    m_bar.show();
    m_bar.repaint();  // now: the command keeps the event loop waiting
}

void StatusProgress::setPosition(int pos) {
    // Many file reports fall on the same percent; skipping them saves an immediate repaint each
    // time.
    if (pos == m_bar.value()) return;
    m_bar.setValue(pos);
    m_bar.repaint();  // now: the command keeps the event loop waiting
}

void StatusProgress::finish() { m_bar.hide(); }

zk::db::FileProgress StatusProgress::fileMeter(bool writing, const std::string& path) {
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    start((writing ? QObject::tr("writing %1") : QObject::tr("reading %1")).arg(name).toStdWString(), 0, 100);
    // Ends the meter when the last copy of the progress function is released.
    auto shown = std::shared_ptr<void>(nullptr, [this](void*) { finish(); });
    // Each copy of the function shares shown, whose deleter runs even though its pointer is null.
    return [this, shown](std::uint64_t done, std::uint64_t total) {
        // A zero total would divide by zero, and widgets may be touched only from their own
        // thread.
        if (total == 0 || QThread::currentThread() != m_bar.thread()) return;
        // 3 of 8 gives 37, cut down from 37.5; done beyond total stays at 100.
        setPosition(static_cast<int>(100.0 * std::min(done, total) / total));
    };
}

}  // namespace zk::gui
