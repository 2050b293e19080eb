/*
 * Builds a solid hatch from a polyline's vertices and bulges and adds it to model space, whether
 * or not the polyline is flagged closed.
 */
#include "ArxBase/ArxHatch.h"
#include <memory>
#include "ArxBase/ArxEntity.h"
#include "ArxBase/PolylineShape.h"
#include "db/entities/AcDbHatch.h"

ZK_SUPPORT_CLASS_DEFINE(ArxHatch)

int ArxHatch::Arx_HatchEntUseColor(AcDbObjectId outlineId, int colorIndex, AcDbObjectId& hatchId) {
    hatchId.setNull();
    zk::support::PolylineShape shape;
    if (!zk::support::readPolyline(outlineId, shape) || shape.points.size() < 3) return 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (size_t i = 0; i < shape.points.size(); ++i) {
        vertices.append(zk::support::toPlan(shape.points[i]));
        bulges.append(shape.bulges[i]);
    }
    // The loop closes by itself; a repeated first vertex at the end would be a null edge.
    if (vertices.length() > 1 && vertices.first().isEqualTo(vertices.last())) {
        // Points A B C D A become A B C D, and the bulge stored with the repeat goes too, so both
        // arrays stay the same length.
        vertices.removeLast();
        bulges.removeLast();
    }
    auto hatch = std::make_unique<AcDbHatch>();
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch->setElevation(shape.points.front().z);
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, vertices, bulges);
    // An index outside 0 to 256 is ignored, which leaves the hatch with the colour it was created
    // with.
    if (colorIndex >= 0 && colorIndex <= 256) hatch->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    if (ArxEntity::Arx_addToModelSpace(hatch.get(), hatchId) != Acad::eOk) return 0;
    // Ownership is given up only after the append has succeeded; until then an early return
    // deletes the hatch.
    hatch.release()->close();
    return 1;
}
