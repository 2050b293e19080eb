#include "MainWindow.h"
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <cstdio>
#include <memory>
#include <vector>
#include "BarDock.h"
#include "CommandDock.h"
#include "DrawingView.h"
#include "KitDialog.h"
#include "LayerDock.h"
#include "NumberText.h"
#include "QtBackend.h"
#include "ap/AcApDocManager.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "ed/AcedUcs.h"
#include "ed/DialogInput.h"
#include "ed/DragHover.h"
#include "ed/Editor.h"
#include "ed/ObjectSnap.h"
#include "ed/PromptLoop.h"
#include "commands/CommandLine.h"

namespace zk::gui {

namespace {

QString qs(const wchar_t* s) { return QString::fromWCharArray(s); }

std::vector<AcApDocument*> openDocuments() {
    std::vector<AcApDocument*> docs;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step()) docs.push_back(it->document());
    return docs;
}

bool takesPoints(zk::ed::InputKind kind) {
    using K = zk::ed::InputKind;
    return kind == K::kPoint || kind == K::kCorner || kind == K::kDistance || kind == K::kAngle ||
           kind == K::kEntity || kind == K::kSelection || kind == K::kDrag;
}

const QString kDrawingFilter = QObject::tr("DXF drawings (*.dxf *.DXF);;All files (*)");

}  // namespace

MainWindow::MainWindow(zk::cmd::CommandLine& line, std::FILE* echo) : m_line(line) {
    setWindowTitle("Zelkova");
    resize(1200, 800);
    m_view = new DrawingView(this);
    setCentralWidget(m_view);
    m_dock = new CommandDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    resizeDocks({m_dock}, {180}, Qt::Vertical);
    m_layers = new LayerDock([this] { return m_input.atCommandPrompt(); }, this);
    addDockWidget(Qt::RightDockWidgetArea, m_layers);
    resizeDocks({m_layers}, {220}, Qt::Horizontal);
    connect(m_layers, &LayerDock::layersChanged, m_view, &DrawingView::drawingChanged);
    // The module's dialogs as Qt dialogs, its tool bars as docks.
    m_backend = std::make_unique<QtBackend>(
        zk::ed::editorDialogLines(), [this] { return m_input.scripted(); }, [this] { return m_input.ended(); }, this);
    m_previousBackend = zk::win::setWindowBackend(m_backend.get());
    m_bars = new BarDocks(*this, [this](std::wstring line) { typeAtCommandPrompt({std::move(line)}); });
    m_layers->refresh();  // now, so that the window is laid out before the drawing is first shown
    m_position = new QLabel(statusBar());
    m_position->setObjectName("cursorPosition");
    m_position->setMinimumWidth(320);
    m_progress = new QProgressBar(statusBar());
    m_progress->setMaximumWidth(300);
    m_progress->hide();
    statusBar()->addWidget(m_position);
    statusBar()->addPermanentWidget(m_progress);
    m_transcript = std::make_unique<DockTranscript>(*m_dock, echo);
    m_preview = std::make_unique<ViewPreview>(*m_view);
    m_meter = std::make_unique<StatusProgress>(*m_progress);
    // Drawings opened and saved from the window show their progress in the status bar.
    m_fileMeter = std::move(zk::db::fileFormats().meter);
    zk::db::fileFormats().meter = [this](bool writing, const std::string& path) {
        return m_meter->fileMeter(writing, path);
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &MainWindow::openDrawing);
    file->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::saveDrawing);
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, &MainWindow::saveDrawingAs);
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addAction(m_dock->toggleViewAction());
    viewMenu->addAction(m_layers->toggleViewAction());
    viewMenu->addAction(tr("Zoom &Extents"), QKeySequence(Qt::CTRL | Qt::Key_E), m_view, &DrawingView::zoomExtents);
    // The open drawings; choosing one at the command prompt makes it the current drawing.
    QMenu* windows = menuBar()->addMenu(tr("&Window"));
    connect(windows, &QMenu::aboutToShow, this, [this, windows] {
        windows->clear();
        for (AcApDocument* doc : openDocuments()) {
            QAction* a = windows->addAction(qs(doc->docTitle()), this, [this, doc] { switchTo(doc); });
            a->setCheckable(true);
            a->setChecked(doc == acDocManager->curDocument());
            a->setEnabled(m_input.atCommandPrompt());
        }
    });

    // While a script drives the window, what is typed or chosen is not mixed into it.
    connect(m_dock, &CommandDock::lineEntered, this, [this](const QString& text) {
        if (!m_input.scripted()) m_input.submit(text.toStdWString());
    });
    // A click answers a prompt that takes a point; at the command prompt it selects and edits
    // by grips (at a text prompt it would be read as a text).
    connect(m_view, &DrawingView::clicked, this, [this](const AcGePoint3d& wcs) {
        if (m_input.atCommandPrompt()) {
            if (!m_input.scripted()) clickAtCommandPrompt(wcs);
        } else if (m_input.waiting() && takesPoints(m_input.kind())) {
            m_input.submit(clickedPointLine(wcs));
        }
    });
    connect(m_view, &DrawingView::enterPressed, this, [this] {
        if (m_input.waiting()) m_input.submit(L"");
    });
    connect(m_view, &DrawingView::cursorMoved, this, &MainWindow::showCursor);
    connect(&m_input, &GuiInput::waitingForInput, this, &MainWindow::promptWaits);
    connect(&m_input, &GuiInput::scriptEnded, this, &MainWindow::writeScreenshot);
    auto* esc = new QShortcut(Qt::Key_Escape, m_view);
    connect(esc, &QShortcut::activated, this, [this] {
        if (m_input.atCommandPrompt() && (!m_selection.empty() || m_windowCorner)) {
            // Esc at the command prompt lets go of the selection.
            m_selection.clear();
            m_windowCorner.reset();
            m_view->setRubberBand(std::nullopt);
            showSelection();
        } else if (m_input.waiting()) {
            m_input.submit(L"^C");
        }
    });
}

MainWindow::~MainWindow() {
    zk::db::fileFormats().meter = std::move(m_fileMeter);
    zk::win::setWindowBackend(m_previousBackend);
}

void MainWindow::runSession() {
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    ed.setInputSource(&m_input);
    ed.setTranscript(m_transcript.get());
    ed.setPreviewSink(m_preview.get());
    ed.setProgressSink(m_meter.get());
    m_running = true;
    for (;;) {
        m_line.run();
        // Nobody to ask when the input ended (a script, the window going away): QUIT asks.
        if (m_input.scripted() || m_input.ended() || mayEnd()) break;
        // The user chose to go on working.
        m_line.cancelQuit();
        ed.resetInputEnded();
        m_input.reopen();
        m_closing = false;
    }
    ed.print(L"\n");
    ed.transcript().flush();
    writeScreenshot();
    m_running = false;
    ed.setInputSource(nullptr);
    ed.setTranscript(nullptr);
    ed.setPreviewSink(nullptr);
    ed.setProgressSink(nullptr);
    close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!m_running) {
        e->accept();
        return;
    }
    e->ignore();
    if (m_input.scripted()) {
        m_input.end();
    } else if (!m_closing) {
        // QUIT ends the session, which asks about unsaved changes and then closes the window.
        m_closing = true;
        typeAtCommandPrompt({L"QUIT"});
    }
}

void MainWindow::writeScreenshot() {
    if (m_screenshot.isEmpty()) return;
    if (!picture().save(m_screenshot, "PNG"))
        std::fprintf(stderr, "zelkova-gui: cannot write the screenshot %s\n", m_screenshot.toLocal8Bit().constData());
    m_screenshot.clear();  // one picture: the first of the script's end and the session's
}

QImage MainWindow::picture() {
    QImage image = grab().toImage();
    QPainter p(&image);
    constexpr int kCaption = 22;
    for (KitDialog* d : m_backend->dialogs()) {
        if (!d->isVisible()) continue;
        const QPoint at = d->geometry().topLeft() - geometry().topLeft();
        const QRect frame(at.x() - 1, at.y() - kCaption - 1, d->width() + 2, d->height() + kCaption + 2);
        p.fillRect(frame, QColor(0, 84, 166));
        p.setPen(Qt::white);
        p.drawText(frame.adjusted(8, 1, -8, 0).topLeft() + QPoint(0, 16), d->windowTitle());
        p.drawImage(at, d->grab().toImage());
    }
    return image;
}

bool MainWindow::mayEnd() {
    for (AcApDocument* doc : openDocuments()) {
        if (!doc->database()->hasUnsavedChanges()) continue;
        acDocManager->activateDocument(doc);
        const auto answer = QMessageBox::question(
            this, tr("Zelkova"), tr("Save the changes to %1?").arg(qs(doc->fileName())),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel) return false;
        if (answer == QMessageBox::Discard) continue;
        if (doc->isNamedDrawing()) {
            m_line.runCommand(L"SAVE", false);
        } else {
            const QString path = QFileDialog::getSaveFileName(this, tr("Save drawing as"), QString(), kDrawingFilter);
            if (path.isEmpty()) return false;
            m_input.submit(path.toStdWString());
            m_line.runCommand(L"SAVEAS", false);
        }
        if (doc->database()->hasUnsavedChanges()) return false;  // the save failed: the transcript says why
    }
    return true;
}

void MainWindow::typeAtCommandPrompt(std::initializer_list<std::wstring> lines) {
    if (m_input.scripted()) return;
    if (m_input.waiting() && m_input.kind() != zk::ed::InputKind::kCommand) m_input.submit(L"^C");
    for (const std::wstring& line : lines) m_input.submit(line);
}

void MainWindow::openDrawing() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Open drawing"), QString(), kDrawingFilter);
    if (!path.isEmpty()) typeAtCommandPrompt({L"OPEN", path.toStdWString()});
}

void MainWindow::saveDrawing() {
    const AcApDocument* doc = acDocManager->curDocument();
    if (doc != nullptr && !doc->isNamedDrawing()) return saveDrawingAs();
    typeAtCommandPrompt({L"SAVE"});
}

void MainWindow::saveDrawingAs() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save drawing as"), QString(), kDrawingFilter);
    if (!path.isEmpty()) typeAtCommandPrompt({L"SAVEAS", path.toStdWString()});
}

void MainWindow::switchTo(AcApDocument* doc) {
    if (!m_input.atCommandPrompt()) return;
    acDocManager->activateDocument(doc);
    m_selection.clear();
    promptWaits(static_cast<int>(zk::ed::InputKind::kCommand));
}

void MainWindow::showCursor(const AcGePoint3d& wcs) {
    const AcGePoint3d ucs = zk::ed::wcsToUcs(wcs);
    m_position->setText(QString::fromStdWString(fullNumber(ucs.x, 4) + L", " + fullNumber(ucs.y, 4)));
    if (m_input.waiting() && m_input.kind() == zk::ed::InputKind::kDrag) zk::ed::hoverDrag(wcs);
    // After a snap mode, the point a click would snap to.
    std::optional<AcGePoint3d> snap;
    if (m_input.waiting() && m_input.prompt() == zk::ed::kSnapFrom)
        if (const auto mode = zk::ed::osnapOverride(m_input.lastLine()))
            if (const auto ucs = zk::ed::snapPoint(*mode, zk::ed::wcsToUcs(wcs))) snap = zk::ed::ucsToWcs(*ucs);
    m_view->setSnapMarker(snap);
    // While a grip moves, the entity as it would be with the grip at the cursor.
    if (m_gripDrag && m_input.waiting() && m_input.kind() == zk::ed::InputKind::kPoint) {
        m_view->clearPreview();
        if (const auto moved = GripSelection::movedCopy(*m_gripDrag, wcs))
            m_view->drawPreview(moved.get(), AcGeMatrix3d::kIdentity);
    }
}

void MainWindow::clickAtCommandPrompt(const AcGePoint3d& wcs) {
    if (m_windowCorner) {
        m_selection.pickWindow(*m_windowCorner, wcs);
        m_windowCorner.reset();
        m_view->setRubberBand(std::nullopt);
    } else if (auto grip = m_selection.gripAt(wcs)) {
        // GRIPEDIT picks the entity and the grip; the next click gives its new place.
        m_gripDrag = grip;
        for (std::wstring& line : GripSelection::editLines(*grip)) m_input.submit(std::move(line));
        return;
    } else if (!m_selection.pickAt(wcs)) {
        // Empty space: the first corner of a window (crossing when the other is left of it).
        m_windowCorner = wcs;
        m_view->setRubberBand(wcs);
        return;
    }
    showSelection();
}

void MainWindow::showSelection() {
    m_view->setHighlighted(m_selection.ids());
    m_view->setGrips(m_selection.grips());
}

void MainWindow::promptWaits(int kind) {
    const auto k = static_cast<zk::ed::InputKind>(kind);
    m_view->setPickCursor(k == zk::ed::InputKind::kEntity || k == zk::ed::InputKind::kSelection);
    m_view->setSnapMarker(std::nullopt);
    if (k == zk::ed::InputKind::kCommand) {
        // The grip edit (or whatever ran) has ended: the selection shows its entities as they are now.
        if (m_gripDrag) m_view->clearPreview();
        m_gripDrag.reset();
        m_windowCorner.reset();
        m_selection.refresh();
    } else if (!m_gripDrag) {
        // A command of its own selects anew.
        m_selection.clear();
    }
    showSelection();
    // The other corner of a window: it starts at the point given last.
    m_view->setRubberBand(k == zk::ed::InputKind::kCorner
                              ? std::optional(zk::ed::ucsToWcs(zk::ed::Editor::instance().state().lastPoint))
                              : std::nullopt);
    m_view->drawingChanged();
    m_layers->refresh();
    m_bars->refresh();
    if (const AcApDocument* doc = acDocManager->curDocument()) {
        const bool changed = doc->database()->hasUnsavedChanges();
        setWindowTitle(qs(doc->docTitle()) + (changed ? "*" : "") + " - Zelkova");
    }
    m_dock->line()->setFocus();
}

}  // namespace zk::gui
