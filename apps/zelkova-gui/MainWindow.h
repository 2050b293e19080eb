// The desktop host's main window: the drawing view, the command-line and layer docks, the status bar
// (cursor position in the current UCS, progress meter), and the File, View and Window menus. It runs
// the command line: commands pull their input from the window while its event loop runs.
#pragma once
#include <QMainWindow>
#include <memory>
#include <optional>
#include "GripSelection.h"
#include "GuiInput.h"
#include "GuiSinks.h"

class AcApDocument;
class QLabel;
class QProgressBar;

namespace zk::win {
class WindowBackend;
}

namespace zk::cmd {
class CommandLine;
}

namespace zk::gui {

class BarDocks;
class CommandDock;
class QtBackend;
class DrawingView;
class LayerDock;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // echo: the transcript is also written there (a script run's standard output).
    MainWindow(zk::cmd::CommandLine& line, std::FILE* echo = nullptr);
    ~MainWindow() override;

    // Runs commands until the input ends (the window closed, the script ended) or QUIT; the
    // drawings with unsaved changes are offered to be saved first when a user is there.
    void runSession();

    // A picture of the window is written there when the script or the session ends (PNG), with
    // the dialogs open then.
    void setScreenshot(QString path) { m_screenshot = std::move(path); }
    // The window as it looks, the dialogs shown over it with their captions.
    QImage picture();

    GuiInput& input() { return m_input; }
    DrawingView& view() const { return *m_view; }
    CommandDock& dock() const { return *m_dock; }
    LayerDock& layers() const { return *m_layers; }
    BarDocks& bars() const { return *m_bars; }
    QtBackend& dialogs() const { return *m_backend; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Types the lines, cancelling the command that waits first (as menus do).
    void typeAtCommandPrompt(std::initializer_list<std::wstring> lines);
    void openDrawing();
    void saveDrawing();
    void saveDrawingAs();
    void switchTo(AcApDocument* doc);
    void showCursor(const AcGePoint3d& wcs);
    void promptWaits(int kind);
    // A click at the command prompt: a grip edits, an entity or a window selects.
    void clickAtCommandPrompt(const AcGePoint3d& wcs);
    // The view shows the selection highlighted, with its grips.
    void showSelection();
    // Asks for each drawing with unsaved changes whether to save it; false: go on working.
    bool mayEnd();
    void writeScreenshot();

    zk::cmd::CommandLine& m_line;
    GuiInput m_input;
    DrawingView* m_view;
    CommandDock* m_dock;
    LayerDock* m_layers;
    BarDocks* m_bars;
    std::unique_ptr<QtBackend> m_backend;
    zk::win::WindowBackend* m_previousBackend;
    QLabel* m_position;
    QProgressBar* m_progress;
    std::unique_ptr<DockTranscript> m_transcript;
    std::unique_ptr<ViewPreview> m_preview;
    std::unique_ptr<StatusProgress> m_meter;
    std::function<zk::db::FileProgress(bool, const std::string&)> m_fileMeter;  // the one before the window's
    QString m_screenshot;
    GripSelection m_selection;
    std::optional<AcGePoint3d> m_windowCorner;     // the first corner of a selecting window
    std::optional<GripSelection::Grip> m_gripDrag;  // the grip being moved
    bool m_running = false;
    bool m_closing = false;  // the user closed the window
};

}  // namespace zk::gui
