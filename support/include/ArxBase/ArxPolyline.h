// Polylines of every kind (lightweight, 2D, 3D): their vertices, widths and elevation, and
// new lightweight polylines in model space.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"

class ArxPolyline {
    ZK_SUPPORT_CLASS_MEMBERS(ArxPolyline)

    // The drawn vertices in order (WCS), with one bulge per vertex: the bulge of the segment
    // that starts there. A closed polyline ends with its first vertex again (bulge 0), so the
    // list runs along every segment. The arrays are emptied first; nonzero on success.
    static int Arx_TakeAllPLinePtArr(AcDbObjectId id, AcGePoint3dArray& points);
    static int Arx_TakeAllPLinePtArr(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
    // Nonzero when the point (WCS, judged in plan) lies on the polyline. index n > 0: on the
    // segment from vertex n - 1 to vertex n (n equal to the vertex count: the closing segment
    // back to vertex 0); index -k (0 for vertex 0): on vertex k.
    static int Arx_JudgeptOn2dPline(AcDbObjectId id, const AcGePoint3d& point, int& index);
    // A new lightweight polyline in model space through the points (WCS, at the elevation of
    // the first), bulges[i] on the segment from point i (missing ones 0), with the drawing's
    // current layer and properties. A null id when fewer than two points are given or the
    // drawing cannot take it.
    static AcDbObjectId Arx_CreatePolyine(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges);
    static AcDbObjectId Arx_CreateClosePolyine(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges);
    // Start and end widths per vertex (empty lists for a 3D polyline); nonzero on success.
    static int Arx_GetAllPLWidth(AcDbObjectId id, AcGeDoubleArray& startWidths, AcGeDoubleArray& endWidths);
    // Vertex i takes entry i of each list; vertices past a list's end take its last entry, so
    // the lists of a polyline of constant width fit any piece of it. Nonzero on success.
    static int Arx_ChangeAllPLWidth(AcDbObjectId id, const AcGeDoubleArray& startWidths,
                                    const AcGeDoubleArray& endWidths);
    // The elevation of a lightweight or 2D polyline; every vertex's z of a 3D polyline.
    static int Arx_SetAllPLElevation(AcDbObjectId id, double elevation);
};
