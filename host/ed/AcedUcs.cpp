/*
 * Converts points and vectors between world, user and display coordinates. The current UCS is a
 * matrix in the editor state that leads from the UCS to the world, so going the other way uses its
 * inverse. acedTrans goes through the world: toWorld() gives a matrix for each side, and the
 * second one is inverted.
 */
#include "ed/AcedUcs.h"
#include "ed/AcedSelection.h"
#include "ed/AcedView.h"
#include "ed/Editor.h"

using zk::ed::Editor;

namespace {

AcGePoint3d apply(const AcGeMatrix3d& m, const ads_point p, bool vec) {
    const AcGePoint3d q = asPnt3d(p);
    if (!vec) return m * q;
    // A displacement is multiplied as a vector, so the matrix turns it but does not add its
    // translation.
    const AcGeVector3d v = m * asVec3d(p);
    return AcGePoint3d(v.x, v.y, v.z);
}

// Called with a finished result, so the input and output arrays of the conversions may be the
// same.
void store(const AcGePoint3d& p, ads_point out) {
    out[X] = p.x;
    out[Y] = p.y;
    out[Z] = p.z;
}

// The matrix from the coordinate system a resbuf names to the WCS.
bool toWorld(const resbuf* rb, AcGeMatrix3d& m) {
    if (rb == nullptr) return false;
    switch (rb->restype) {
    case RTSHORT:
        // 0 is the world, 1 the current UCS and 2 the display; other codes fail.
        switch (rb->resval.rint) {
        case 0: m = AcGeMatrix3d::kIdentity; return true;
        case 1: m = Editor::instance().state().ucs; return true;
        case 2: m = zk::ed::worldToDisplay().inverse(); return true;
        default: return false;
        }
    case RT3DPOINT:
    case RTPOINT: {
        const AcGeVector3d n = asVec3d(rb->resval.rpoint);
        // The point is taken as the normal of a plane, and a zero vector defines none.
        if (n.isZeroLength()) return false;
        m = AcGeMatrix3d::planeToWorld(n);
        return true;
    }
    case RTENAME:
        if (zk::ed::fromAdsName(rb->resval.rlname).isNull()) return false;
        m = AcGeMatrix3d::kIdentity;
        return true;
    default: return false;
    }
}

}  // namespace

Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& mat) {
    mat = Editor::instance().state().ucs;
    return Acad::eOk;
}

Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat) {
    // Accepts only a right-handed system with perpendicular axes of length 1. A mirrored matrix
    // has a negative determinant, and a scaled one would change lengths in each conversion.
    if (!mat.isUniScaledOrtho() || std::abs(mat.scale() - 1.0) > 1e-9 || mat.det() <= 0.0) return Acad::eInvalidInput;
    Editor::instance().state().ucs = mat;
    return Acad::eOk;
}

int acdbUcs2Wcs(ads_point p, ads_point q, int vec) {
    store(apply(Editor::instance().state().ucs, p, vec != 0), q);
    return 1;
}

int acdbWcs2Ucs(ads_point p, ads_point q, int vec) {
    store(apply(Editor::instance().state().ucs.inverse(), p, vec != 0), q);
    return 1;
}

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result) {
    AcGeMatrix3d fromWorld, toWorldM;
    if (pt == nullptr || result == nullptr || !toWorld(from, fromWorld) || !toWorld(to, toWorldM)) return RTERROR;
    // Read from right to left: first from the source to the world, then from the world to the
    // target.
    store(apply(toWorldM.inverse() * fromWorld, pt, disp != 0), result);
    return RTNORM;
}

namespace zk::ed {

AcGePoint3d ucsToWcs(const AcGePoint3d& p) { return Editor::instance().state().ucs * p; }

AcGePoint3d wcsToUcs(const AcGePoint3d& p) { return Editor::instance().state().ucs.inverse() * p; }

}  // namespace zk::ed
