/*
 * Builds the sample curves the curve tests run on and turns any curve into one line of text, so
 * that tests compare whole objects as strings. Each entry of the list holds a factory that sets
 * the fields of its own kind and then passes the curve through withCommon for the shared entity
 * properties. The text side goes through num(), which formats with a file-wide digit count that
 * describe() sets at the start of each call. A field missing from describe() is invisible to the
 * tests that compare its text, so a new field needs both a setter in a factory and a place in the
 * text.
 */
#include "CurveFixtures.h"
#include <cmath>
#include <cstdio>

namespace {

// Shared by all formatting here: num() uses whatever the latest describe() call has set.
int gDigits = 17;

std::string num(double v) {
    char buf[40];
    // At 17 digits the longest result has 24 characters (sign, 17 digits, point, and an exponent
    // such as e-308), so 40 leaves room.
    std::snprintf(buf, sizeof buf, "%.*g", gDigits, v);
    return buf;
}
std::string pt(const AcGePoint3d& p) { return "(" + num(p.x) + "," + num(p.y) + "," + num(p.z) + ")"; }
std::string vec(const AcGeVector3d& v) { return pt(v.asPoint()); }

// Takes the concrete type and gives back the base pointer; ownership moves through, so callers
// pass std::move.
template <class T>
std::unique_ptr<AcDbCurve> withCommon(std::unique_ptr<T> e) {
    e->setColorIndex(3);
    e->setLinetypeScale(2.5);
    e->setLineWeight(AcDb::kLnWt050);
    e->setVisibility(AcDb::kInvisible);
    return e;
}

}  // namespace

const std::vector<CurveKind>& everyCurveKind() {
    // The list is built once, but each make() call returns a new curve, so a test may change its
    // own without touching another's.
    static const std::vector<CurveKind> kinds = {
        {"line",
         [] {
             auto l = std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 3));
             l->setThickness(1.5);
             l->setNormal(AcGeVector3d(0, 0.6, 0.8));
             return withCommon(std::move(l));
         }},
        {"ray",
         [] {
             auto r = std::make_unique<AcDbRay>();
             r->setBasePoint(AcGePoint3d(-1, 2, 0.5));
             r->setUnitDir(AcGeVector3d(3, 4, 0));
             return withCommon(std::move(r));
         }},
        {"circle",
         [] {
             auto c = std::make_unique<AcDbCircle>(AcGePoint3d(5, -2, 1), AcGeVector3d(0, 0, 1), 2.25);
             c->setThickness(-0.75);
             return withCommon(std::move(c));
         }},
        {"arc",
         [] {
             auto a = std::make_unique<AcDbArc>(AcGePoint3d(3, 4, 0), 5.0, 0.25, 2.0);
             a->setThickness(0.5);
             return withCommon(std::move(a));
         }},
        {"tilted arc",
         [] {
             // The start angle is larger than the end angle, so the arc runs through angle 0: its
             // sweep is 1.0 + 2 pi - 5.5, about 1.78.
             auto a = std::make_unique<AcDbArc>(AcGePoint3d(1, 1, 1), AcGeVector3d(1, 0, 1), 2.0, 5.5, 1.0);
             return withCommon(std::move(a));
         }},
        {"polyline",
         [] {
             auto p = std::make_unique<AcDbPolyline>();
             // The last three arguments are bulge, start width and end width. Vertices 1 and 3
             // leave the widths out, so this polyline has no constant width.
             p->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.5, 1.0);
             p->addVertexAt(1, AcGePoint2d(10, 0), 0.5);
             p->addVertexAt(2, AcGePoint2d(10, 10), -0.25, 0.0, 2.0);
             p->addVertexAt(3, AcGePoint2d(0, 10));
             p->setClosed(true);
             p->setPlinegen(true);
             p->setElevation(7.5);
             p->setThickness(0.125);
             p->setNormal(AcGeVector3d(0, 0, -1));
             return withCommon(std::move(p));
         }},
        {"constant-width polyline",
         [] {
             auto p = std::make_unique<AcDbPolyline>();
             // Near 3,000,000 neighbouring doubles are about 4.7e-10 apart, which makes this the
             // kind that strains the tolerances.
             p->addVertexAt(0, AcGePoint2d(100000.5, 3000000.25));
             p->addVertexAt(1, AcGePoint2d(100010.5, 3000004.25), 1.0);
             p->addVertexAt(2, AcGePoint2d(100020.5, 3000000.25));
             p->setConstantWidth(0.3);
             return withCommon(std::move(p));
         }},
    };
    return kinds;
}

std::string describe(const AcDbCurve& c, int digits) {
    // Must come before the first num() call, which the next statement already makes.
    gDigits = digits;
    std::string s = std::string(" color=") + std::to_string(c.colorIndex()) + " ltscale=" + num(c.linetypeScale()) +
                    " lw=" + std::to_string(c.lineWeight()) + " vis=" + std::to_string(c.visibility());
    // The first cast that fits decides the text, so a class derived from one tested here would
    // need its branch placed earlier.
    if (const auto* l = AcDbLine::cast(&c))
        return "line " + pt(l->startPoint()) + pt(l->endPoint()) + " t=" + num(l->thickness()) + " n=" +
               vec(l->normal()) + s;
    if (const auto* r = AcDbRay::cast(&c)) return "ray " + pt(r->basePoint()) + vec(r->unitDir()) + s;
    if (const auto* ci = AcDbCircle::cast(&c))
        return "circle " + pt(ci->center()) + " r=" + num(ci->radius()) + " t=" + num(ci->thickness()) + " n=" +
               vec(ci->normal()) + s;
    if (const auto* a = AcDbArc::cast(&c))
        return "arc " + pt(a->center()) + " r=" + num(a->radius()) + " a=" + num(a->startAngle()) + ".." +
               num(a->endAngle()) + " t=" + num(a->thickness()) + " n=" + vec(a->normal()) + s;
    if (const auto* p = AcDbPolyline::cast(&c)) {
        std::string out = "pline closed=" + std::to_string(p->isClosed()) + " gen=" + std::to_string(p->hasPlinegen()) +
                          " elev=" + num(p->elevation()) + " t=" + num(p->thickness()) + " n=" + vec(p->normal()) +
                          " cw=" + num(p->constantWidth());
        // The widths are listed per vertex as well, since constantWidth() reads 0 when they
        // differ.
        for (unsigned int i = 0; i < p->numVerts(); ++i) {
            AcGePoint2d v;
            double b = 0, sw = 0, ew = 0;
            p->getPointAt(i, v);
            p->getBulgeAt(i, b);
            p->getWidthsAt(i, sw, ew);
            out += " [" + num(v.x) + "," + num(v.y) + " b=" + num(b) + " w=" + num(sw) + "/" + num(ew) + "]";
        }
        return out + s;
    }
    // Two curves of an unlisted kind would compare equal here, so a new kind needs its own branch
    // first.
    return "?";
}

std::unique_ptr<AcDbPolyline> sampleArcPolyline() {
    auto p = std::make_unique<AcDbPolyline>();
    p->addVertexAt(0, AcGePoint2d(0, 0));
    // The bulge belongs to the segment that starts at this vertex: a half circle from (10,0) to
    // (10,10) with centre (10,5) and radius 5, passing through (15,5).
    p->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    p->addVertexAt(2, AcGePoint2d(10, 10));
    p->addVertexAt(3, AcGePoint2d(0, 10));
    return p;
}
