// The drawing view: model space drawn through the entities' own world-draw code, the drag
// preview over it, pan (middle drag), zoom (wheel, about the cursor), zoom extents. Its view is
// the document's current view, so that picks, ZOOM and the view agree; clicks answer the prompt
// that waits.
#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "render/EntityRecordings.h"
#include "render/ViewFrame.h"
#include "render/ViewTransform.h"

class AcDbDatabase;
class AcGiDrawable;
class QPainter;

namespace zk::gui {

class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent = nullptr);

    // Shows the whole drawing.
    void zoomExtents();
    // The drawing may have changed: it is drawn again at the next paint (until then, and while
    // only the preview changes, the view shows the drawing as it was drawn last).
    void drawingChanged();
    // The view's mapping of the current document's view onto the widget.
    zk::render::ViewTransform transform() const;
    // The widget pixel of a WCS point, and back.
    QPointF toPixel(const AcGePoint3d& wcs) const;
    AcGePoint3d toWorld(const QPointF& pixel) const;

    // The drag preview: cleared, drawn into (entities through xform), shown.
    void clearPreview();
    void drawPreview(AcGiDrawable* drawable, const AcGeMatrix3d& xform);
    const QImage& preview() const { return m_preview; }
    // The drawing as painted last, without the selection, preview and markers over it.
    const QImage& drawn() const { return m_drawn; }
    // Whether the drawing is drawn at the detail of the view's own zoom level: right after a
    // zoom into a level not kept, the recordings of the level next to it stand in, mapped onto
    // the view, until the view's next idle moment records its own.
    bool settled() const { return !m_frame.neighbouring; }
    // Shows the pick box at the cursor (entity and selection prompts).
    void setPickCursor(bool on);
    // Shows the window from the WCS corner to the cursor (other-corner prompts): solid when
    // the cursor is right of the corner, dashed (a crossing window) when left; none: hidden.
    void setRubberBand(std::optional<AcGePoint3d> cornerWcs);
    // Marks the object snap point (WCS) a click would take; none: no marker.
    void setSnapMarker(std::optional<AcGePoint3d> snapWcs);
    const std::optional<AcGePoint3d>& snapMarker() const { return m_snap; }
    // Draws the entities highlighted (the selection) and the grips (WCS) as small squares.
    void setHighlighted(std::vector<AcDbObjectId> ids);
    void setGrips(std::vector<AcGePoint3d> gripsWcs);
    const std::vector<AcGePoint3d>& grips() const { return m_grips; }
    const std::vector<AcDbObjectId>& highlighted() const { return m_highlighted; }
    // Draws highlighted too the entities of the selection a command builds.
    void setBeingSelected(std::vector<AcDbObjectId> ids);
    const std::vector<AcDbObjectId>& beingSelected() const { return m_beingSelected; }

signals:
    // A left click at the WCS point.
    void clicked(const AcGePoint3d& wcs);
    // The cursor moved to the WCS point.
    void cursorMoved(const AcGePoint3d& wcs);
    // Right click: Enter.
    void enterPressed();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    AcDbDatabase* database() const;
    // Keeps the document's view in step with the widget's size; a drawing newly shown whose
    // view shows none of it is shown whole.
    void syncView();

    AcDbDatabase* m_shown = nullptr;  // the drawing shown last
    // Paints the drawing into m_drawn: the frame of its kept recordings, made again when the
    // drawing, its changes, the recordings or the view differ from those it was made for.
    void drawDrawing(const zk::render::ViewTransform& view);
    // Makes the frame of the view (quick: maybe from a neighbouring zoom level, see settled()).
    void makeFrame(AcDbDatabase& db, const zk::render::ViewTransform& view, bool quick);
    // The view's idle moment after a neighbouring frame: its own level recorded, drawn anew.
    void settle();
    // The highlighted entities over the drawing, in the highlight colour, and the grips.
    void drawSelection(QPainter& painter);
    // The drawing as drawn last, and the view it was drawn for.
    QImage m_drawn;
    zk::render::Window m_drawnWindow;
    bool m_stale = true;
    double m_drawMs = 0;  // how long the drawing took to draw last
    zk::render::EntityRecordings m_recordings;
    zk::render::ViewFrame m_frame;
    AcDbDatabase* m_frameDb = nullptr;
    std::uint64_t m_frameChanges = 0, m_frameGeneration = 0;
    zk::render::Window m_frameWindow;
    QSize m_frameSize;
    bool m_settlePending = false;
    QImage m_preview;
    bool m_pickCursor = false;
    std::optional<AcGePoint3d> m_corner;
    std::optional<AcGePoint3d> m_snap;
    std::vector<AcDbObjectId> m_highlighted, m_beingSelected;
    std::vector<AcGePoint3d> m_grips;
    bool m_panning = false;
    QPoint m_panFrom;
    QPoint m_cursor{-1, -1};
};

}  // namespace zk::gui
