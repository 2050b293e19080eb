// Curves of every kind with every field set away from its default, and a text listing of
// all their fields, for the curve tests.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbRay.h"

struct CurveKind {
    const char* name;
    std::function<std::unique_ptr<AcDbCurve>()> make;
};

// One of each kind, in the XY plane unless the name says otherwise.
const std::vector<CurveKind>& everyCurveKind();

// Every stored field of the curve (and its common entity properties), with that many
// significant digits (17: exactly).
std::string describe(const AcDbCurve& c, int digits = 17);

// An open polyline (0,0) -> (10,0) -> arc bulge 1 (half circle, ccw) -> (10,10) -> (0,10).
std::unique_ptr<AcDbPolyline> sampleArcPolyline();
