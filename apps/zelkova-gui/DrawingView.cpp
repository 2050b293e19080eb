/*
 * Paints the current drawing and turns mouse input into view changes and signals in world
 * coordinates. Scale and centre live in the editor's shared view state, which syncView fits to the
 * widget before each paint. Painting goes through two caches: m_frame holds what the recordings
 * produced for one view, and m_drawn is the picture painted from it. Selection, preview, rubber
 * band, snap marker and pick box are laid over m_drawn on every paint, so changing them needs only
 * a repaint, while a changed drawing has to go through drawingChanged.
 */
#include "DrawingView.h"
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <memory>
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "ed/AcedView.h"
#include "ed/Editor.h"
#include "gi/AcGiDrawable.h"
#include "render/ModelSpacePicture.h"
#include "render/ModelSpaceView.h"
#include "render/QtPainter.h"
#include "render/QtReplay.h"

namespace zk::gui {

namespace {

// Each wheel notch zooms by this factor.
constexpr double kWheelZoom = 1.25;
// A frame at 60 frames a second, milliseconds.
constexpr double kFrameMs = 16.0;
// The colour of selected entities and of their grips; half a grip's width, pixels.
const QColor kHighlight(0, 120, 255);
const QColor kGrip(0, 0, 255);
constexpr double kGripHalf = 4;

// The WCS point at the centre of the current view (plan view).
AcGePoint3d viewCenter() {
    const zk::ed::ViewState& v = zk::ed::currentView();
    return zk::ed::worldToDisplay().inverse() * AcGePoint3d(v.center.x, v.center.y, 0.0);
}

}  // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves would arrive only while a button is held, and cursorMoved would be
    // silent between clicks.
    setMouseTracking(true);
    // What is typed goes to the command line, also after a click in the view.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::CrossCursor);
    setMinimumSize(200, 150);
    // Qt no longer clears the background, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

AcDbDatabase* DrawingView::database() const { return zk::ed::Editor::instance().database(); }

void DrawingView::syncView() {
    zk::ed::ViewState& v = zk::ed::currentView();
    // Both values are read before the screen size is overwritten, because they belong to the old
    // size. At 0.2 units per pixel, a widget grown from 500 to 800 pixels high goes from a view
    // height of 100 to 160.
    const double shownWidth = v.width();  // on the screen the view was set for
    const double unitsPerPixel = v.unitsPerPixel();
    const bool resized = v.screenWidth != std::max(1, width()) || v.screenHeight != std::max(1, height());
    v.screenWidth = std::max(1, width());
    v.screenHeight = std::max(1, height());
    // A view resized keeps its scale: a larger view shows more around the same centre.
    if (resized && database() == m_shown) v.height = unitsPerPixel * v.screenHeight;
    // A drawing newly shown keeps the view it was saved with (all of its width), unless that
    // shows none of it.
    if (AcDbDatabase* db = database(); db != m_shown) {
        m_shown = db;
        // A view saved 200 wide and 100 high, shown in a square widget, would lose half its width,
        // so its height is raised to 200.
        v.height = std::max(v.height, shownWidth * v.screenHeight / v.screenWidth);
        if (db != nullptr && zk::render::entitiesInView(*db, transform().window()).empty()) zoomExtents();
    }
}

void DrawingView::zoomExtents() {
    AcDbDatabase* db = database();
    // Marks the drawing as already shown, so the next syncView does not widen or replace the view
    // set here.
    m_shown = db;
    if (db == nullptr) return;
    zk::ed::ViewState& v = zk::ed::currentView();
    v.screenWidth = std::max(1, width());
    v.screenHeight = std::max(1, height());
    const zk::render::Window w = zk::render::defaultWindow(*db, double(v.screenWidth) / v.screenHeight);
    zk::ed::zoomCenter(AcGePoint3d((w.minX + w.maxX) / 2, (w.minY + w.maxY) / 2, 0.0), w.height(), w.width());
    update();
}

void DrawingView::drawingChanged() {
    m_stale = true;
    update();
}

zk::render::ViewTransform DrawingView::transform() const {
    const zk::ed::ViewState& v = zk::ed::currentView();
    // A zero height would give an empty window, so 1 stands in for it. The width follows the
    // widget's proportions, not the stored screen size: height 50 in an 800 by 400 widget gives
    // width 100.
    const double h = v.height > 0 ? v.height : 1.0;
    const double w = h * std::max(1, width()) / std::max(1, height());
    const AcGePoint3d c = viewCenter();
    const zk::render::Window window{c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
    return zk::render::ViewTransform(window, std::max(1, width()), std::max(1, height()));
}

QPointF DrawingView::toPixel(const AcGePoint3d& wcs) const {
    const AcGePoint2d p = transform().toPage(wcs);
    return {p.x, p.y};
}

AcGePoint3d DrawingView::toWorld(const QPointF& pixel) const {
    return transform().toWorld(AcGePoint2d(pixel.x(), pixel.y()));
}

void DrawingView::paintEvent(QPaintEvent*) {
    syncView();
    const zk::render::ViewTransform view = transform();
    const zk::render::Window& w = view.window();
    const zk::render::Window& d = m_drawnWindow;
    QPointF shift(0, 0);
    if (m_stale || m_drawn.size() != size() || w.minX != d.minX || w.minY != d.minY || w.maxX != d.maxX ||
        w.maxY != d.maxY) {
        // A pan step of a drawing that takes longer than a frame to draw moves the picture; the
        // drawing is drawn anew when the pan ends.
        const bool sameScale = std::abs(w.height() - d.height()) <= 1e-9 * d.height() && m_drawn.size() == size();
        if (m_panning && !m_stale && sameScale && m_drawMs > kFrameMs) {
            // Vertical pixels grow downwards, hence the opposite order of the terms. At 4 pixels
            // per unit, a view moved 5 units right and 5 up shifts the picture 20 pixels left and
            // 20 down. m_drawnWindow is not updated here, so each step is measured from the last
            // real drawing and rounding does not build up.
            shift = QPointF((d.minX - w.minX) * view.scale(), (w.maxY - d.maxY) * view.scale());
        } else {
            QElapsedTimer timer;
            timer.start();
            drawDrawing(view);
            // This time decides whether the next pan step redraws or only moves the picture.
            m_drawMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            m_drawnWindow = w;
            m_stale = false;
        }
    }
    QPainter painter(this);
    // The moved picture leaves a strip uncovered, which would otherwise show old pixels.
    if (!shift.isNull()) painter.fillRect(rect(), Qt::white);
    painter.drawImage(shift, m_drawn);
    drawSelection(painter);
    if (!m_preview.isNull()) painter.drawImage(0, 0, m_preview);
    if (m_corner && rect().contains(m_cursor)) {
        const QPointF from = toPixel(*m_corner);
        painter.setPen(QPen(Qt::darkGray, 1, m_cursor.x() < from.x() ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(from, QPointF(m_cursor)).normalized());
    }
    if (m_snap) {
        // The snap marker: a box with a cross, as wide as two pick boxes.
        const QPointF at = toPixel(*m_snap);
        const double r = 5;
        painter.setPen(QPen(QColor(0, 160, 0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        painter.drawLine(QPointF(at.x() - r, at.y() - r), QPointF(at.x() + r, at.y() + r));
        painter.drawLine(QPointF(at.x() - r, at.y() + r), QPointF(at.x() + r, at.y() - r));
    }
    if (m_pickCursor && rect().contains(m_cursor)) {
        const int box = std::max(1, zk::ed::Editor::instance().pickBox());
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_cursor.x() - box, m_cursor.y() - box, 2 * box, 2 * box);
    }
}

void DrawingView::drawDrawing(const zk::render::ViewTransform& view) {
    if (m_drawn.size() != size()) m_drawn = QImage(size(), QImage::Format_RGB32);
    m_drawn.fill(Qt::white);
    AcDbDatabase* db = database();
    if (db == nullptr) return;
    const zk::render::Window& w = view.window();
    const zk::render::Window& f = m_frameWindow;
    // The frame is reused only while the database, its change count, the recordings' generation,
    // the widget size and the window all match. A stale picture alone therefore repaints from the
    // same frame without making a new one.
    if (db != m_frameDb || db->changeCount() != m_frameChanges || m_recordings.generation() != m_frameGeneration ||
        size() != m_frameSize || w.minX != f.minX || w.minY != f.minY || w.maxX != f.maxX || w.maxY != f.maxY)
        makeFrame(*db, view, true);
    zk::render::paintFrame(m_frame, m_drawn);
}

void DrawingView::makeFrame(AcDbDatabase& db, const zk::render::ViewTransform& view, bool quick) {
    if (quick) m_recordings.makeQuickFrame(db, view, m_frame);
    else m_recordings.makeFrame(db, view, m_frame);
    m_frameDb = &db;
    m_frameChanges = db.changeCount();
    // Read after the frame is made, so that a generation advanced by that very call would not make
    // the new frame look outdated.
    m_frameGeneration = m_recordings.generation();
    m_frameWindow = view.window();
    m_frameSize = size();
    // A frame mapped from the zoom level next to the view's is made again at the view's own
    // once the view is idle.
    if (m_frame.neighbouring && !m_settlePending) {
        // The flag keeps a run of zoom steps from queueing a settle for each one.
        m_settlePending = true;
        QTimer::singleShot(0, this, &DrawingView::settle);
    }
}

// Runs from the event loop, when the view or the drawing may have changed since it was queued, so
// it checks both again. The exact frame is stored with the current window and size. drawingChanged
// is then needed because the window is unchanged and paintEvent would otherwise keep the old
// picture; the repaint finds the stored frame matching and does not make a quick one over it.
void DrawingView::settle() {
    m_settlePending = false;
    AcDbDatabase* db = database();
    if (!m_frame.neighbouring || db == nullptr) return;
    syncView();
    makeFrame(*db, transform(), false);
    drawingChanged();
}

void DrawingView::drawSelection(QPainter& painter) {
    AcDbDatabase* db = database();
    if (db != nullptr && (!m_highlighted.empty() || !m_beingSelected.empty())) {
        // The entities as drawn, recoloured: their shapes in the highlight colour.
        QImage shapes(size(), QImage::Format_ARGB32_Premultiplied);
        shapes.fill(Qt::transparent);
        {
            // Lives in its own block so that it has finished with the image before the image is
            // drawn onto the widget.
            QPainter p(&shapes);
            zk::render::QtWorldDraw draw(p, transform(), db);
            for (const auto* ids : {&m_highlighted, &m_beingSelected})
                for (const AcDbObjectId& id : *ids) {
                    AcDbEntity* ent = nullptr;
                    // An entity that cannot be opened, for instance one erased since it was
                    // selected, is passed over.
                    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
                    draw.drawEntity(ent);
                    ent->close();
                }
            // SourceIn keeps the coverage already in the image and replaces its colour: empty
            // pixels stay empty, and a half-covered edge pixel becomes half-opaque highlight.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(shapes.rect(), kHighlight);
        }
        painter.drawImage(0, 0, shapes);
    }
    painter.setPen(QPen(kGrip, 1));
    painter.setBrush(kGrip);
    // Only the grip's centre is in world coordinates; the box is 8 pixels wide at any zoom.
    for (const AcGePoint3d& g : m_grips) {
        const QPointF at = toPixel(g);
        painter.drawRect(QRectF(at.x() - kGripHalf, at.y() - kGripHalf, 2 * kGripHalf, 2 * kGripHalf));
    }
}

void DrawingView::setHighlighted(std::vector<AcDbObjectId> ids) {
    m_highlighted = std::move(ids);
    update();
}

void DrawingView::setBeingSelected(std::vector<AcDbObjectId> ids) {
    m_beingSelected = std::move(ids);
    update();
}

void DrawingView::setGrips(std::vector<AcGePoint3d> gripsWcs) {
    m_grips = std::move(gripsWcs);
    update();
}

void DrawingView::resizeEvent(QResizeEvent*) {
    syncView();
    clearPreview();
}

// The preview is stored in pixels, so it is valid for one view only; resizing, panning and zooming
// all drop it.
void DrawingView::clearPreview() {
    m_preview = QImage();
    update();
}

void DrawingView::drawPreview(AcGiDrawable* drawable, const AcGeMatrix3d& xform) {
    AcDbDatabase* db = database();
    if (drawable == nullptr) return;
    // A cleared preview has no size and gets a fresh transparent image here. Later calls draw onto
    // that image, so several drawables can build up one preview.
    if (m_preview.size() != size()) {
        m_preview = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_preview.fill(Qt::transparent);
    }
    QPainter painter(&m_preview);
    zk::render::QtWorldDraw draw(painter, transform(), db);
    AcDbEntity* entity = AcDbEntity::cast(drawable);
    // A drawable that is not an entity draws itself, and xform is not applied to it.
    if (entity == nullptr) {
        drawable->worldDraw(&draw);
        return;
    }
    if (xform.isEqualTo(AcGeMatrix3d::kIdentity)) {
        draw.drawEntity(entity);
        return;
    }
    // A moved copy: the entity itself stays where it is until the drag ends.
    std::unique_ptr<AcDbEntity> moved(AcDbEntity::cast(entity->clone()));
    if (moved && moved->transformBy(xform) == Acad::eOk) draw.drawEntity(moved.get());
}

void DrawingView::setPickCursor(bool on) {
    m_pickCursor = on;
    update();
}

void DrawingView::setRubberBand(std::optional<AcGePoint3d> cornerWcs) {
    m_corner = cornerWcs;
    update();
}

void DrawingView::setSnapMarker(std::optional<AcGePoint3d> snapWcs) {
    // With no marker before or after there is nothing to repaint, which spares a paint on moves
    // that find no snap.
    if (!snapWcs && !m_snap) return;
    m_snap = snapWcs;
    update();
}

void DrawingView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        m_panning = true;
        m_panFrom = e->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
    } else if (e->button() == Qt::LeftButton) {
        emit clicked(toWorld(e->position()));
    } else if (e->button() == Qt::RightButton) {
        emit enterPressed();
    }
}

void DrawingView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (m_panning) {
        // Both points are converted under the same view, before the centre moves. Dragging 10
        // pixels right at 4 pixels per unit moves the centre 2.5 units left, so the drawing
        // follows the hand. m_panFrom then advances, making each step relative to the previous
        // one.
        const AcGePoint3d from = toWorld(m_panFrom), to = toWorld(at);
        zk::ed::zoomCenter(viewCenter() + (from - to), 0.0);
        m_panFrom = at;
        clearPreview();
    }
    m_cursor = at;
    if (m_pickCursor || m_corner) update();
    emit cursorMoved(toWorld(e->position()));
}

void DrawingView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && m_panning) {
        m_panning = false;
        setCursor(Qt::CrossCursor);
        update();  // drawn anew where a pan step only moved the picture
    }
}

void DrawingView::wheelEvent(QWheelEvent* e) {
    // Qt reports 120 for one notch of an ordinary wheel; finer devices send fractions of that,
    // which the power below handles. A purely sideways scroll gives zero.
    const double notches = e->angleDelta().y() / 120.0;
    if (notches == 0) return;
    // The point under the cursor stays where it is.
    const AcGePoint3d about = toWorld(e->position());
    const double factor = std::pow(kWheelZoom, -notches);
    zk::ed::ViewState& v = zk::ed::currentView();
    const AcGePoint3d c = viewCenter();
    // One notch forward gives a factor of 0.8: with the cursor at x 10 and the centre at 20, the
    // centre moves to 18. The distance shrinks from 10 to 8 just as the height does, so the cursor
    // stays over the same point.
    zk::ed::zoomCenter(about + (c - about) * factor, v.height * factor);
    clearPreview();
}

}  // namespace zk::gui
