// Region extraction (FRAMESELECTSAVEAS): a window or a drawn boundary of the current drawing
// cut out into a drawing file of its own ("<drawing>-局部地形<n>.dxf"), lines and polylines
// clipped at the boundary, everything else inside or crossing it copied whole; the new file is
// then opened as a new document. The current drawing is left as it was, but for its running
// number (USERI3) and a boundary drawn by the user.
#pragma once
#include <functional>
#include "ArxBase/RegionCut.h"
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"
#include "win/CString.h"

// The command's dialogue: a window by two corners (in the current UCS) or a drawn boundary.
void extractRegion();

// Collects what lies inside the boundary or crosses it, clips and copies it, and writes it.
void cutByBoundary(AcDbObjectId boundaryId);

// Makes one piece of a clipped polyline in model space; its id, or null.
using PieceMaker = std::function<AcDbObjectId(const zk::support::PolylinePiece&)>;

// The pieces of the polyline inside the boundary, made in model space with the polyline's
// properties, widths and elevation (a copy of it when it does not meet the boundary).
void clipPolyline(AcDbObjectId polylineId, AcDbObjectId boundaryId, AcDbObjectIdArray& pieceIds);
// The clipping walk shared by every polyline kind: polyline is cut (wholeCopyOf is copied
// instead when polyline does not meet the boundary), each piece made by the maker and given
// the properties of wholeCopyOf.
void clipVertexPolyline(AcDbObjectId polylineId, AcDbObjectId boundaryId, const PieceMaker& makePiece,
                        AcDbObjectIdArray& pieceIds, AcDbObjectId wholeCopyOf);

// A two-dimensional polyline of the type (fitted as that type fits) through the points, with
// the vertex widths when given, in model space; its id, or null.
AcDbObjectId make2dPolyline(const AcGePoint3dArray& points, AcDb::Poly2dType type,
                            const AcGeDoubleArray* startWidths = nullptr, const AcGeDoubleArray* endWidths = nullptr,
                            bool closed = false);

// The elevation of a lightweight or 2D polyline (1), or the z of a 3D polyline's start (0);
// 0.0 and 0 for anything else.
int polylineElevation(AcDbObjectId polylineId, double& elevation);

// Writes the entities into the next numbered part drawing, erases them from the current
// drawing whatever happens, and opens the new file.
void writePartDrawing(const AcDbObjectIdArray& ids);

// The suite's installation folder ("installPath"), ending in "/"; 0 when it is not set.
int readInstallPath(CString& folder);

// Opens the file as a new document once the command has ended.
void openPartDrawing(const CString& path);
