/*
 * Builds, combines, inverts and tests 4x4 transformation matrices and applies them to points and
 * vectors. Matrices act on column vectors: columns 0 to 2 of entry hold the images of the axes,
 * column 3 the translation, and in a product the right factor acts first. One elimination,
 * invertMatrix, serves the inverses, the determinant and the singularity test. Rotations, scalings
 * and mirrorings work out a 3x3 linear part and leave the translation to setLinearAbout; the
 * static makers run the setters on a fresh matrix.
 */
#include "ge/AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ge/AcGeLine3d.h"
#include "ge/AcGePlane.h"

namespace {

// Gauss-Jordan elimination with partial pivoting. A pivot smaller than tol times the largest
// entry makes the matrix singular (false, inv untouched); for an affine matrix only its linear
// part counts, so that a large translation does not hide a small scale. det receives the
// determinant.
bool invertMatrix(const AcGeMatrix3d& m, double tol, AcGeMatrix3d* inv, double* det)
{
    const bool affine = m.entry[3][0] == 0.0 && m.entry[3][1] == 0.0 && m.entry[3][2] == 0.0 && m.entry[3][3] == 1.0;
    // With a translation of 1e6, a scale of 1e-6 and tol 1e-10, the threshold from the linear part
    // is 1e-16 and the matrix inverts; counting the translation would raise it to 1e-4 and call
    // the matrix singular.
    const int scaleSize = affine ? 3 : 4;
    // The work is done on copies, so inv may point to m itself. Each row operation on a is
    // repeated on b, which turns from the identity into the inverse while a turns into the
    // identity.
    double a[4][4];
    double b[4][4];
    double largest = 0.0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m.entry[r][c];
            b[r][c] = r == c ? 1.0 : 0.0;
            if (r < scaleSize && c < scaleSize)
                largest = std::max(largest, std::abs(a[r][c]));
        }
    double d = 1.0;
    // An all-zero linear part is caught here, before a column is searched for a pivot.
    bool singular = largest == 0.0;
    for (int col = 0; col < 4 && !singular; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        // The last column of an affine matrix has the pivot 1, which says nothing about the scale
        // of the linear part, so there just an exact zero counts. With tol 0, as det() passes, the
        // relative test also rejects nothing but a zero pivot.
        if (col < scaleSize ? std::abs(a[pivot][col]) <= tol * largest : a[pivot][col] == 0.0) {
            singular = true;
            break;
        }
        if (pivot != col) {
            std::swap(a[pivot], a[col]);
            std::swap(b[pivot], b[col]);
            // Swapping two rows changes the sign of the determinant; the pivots multiplied in
            // below supply its size.
            d = -d;
        }
        // Kept in a local because the loop overwrites a[col][col] with 1 on its first or a later
        // pass, while the rest of the row still has to be divided by the old value.
        const double p = a[col][col];
        d *= p;
        for (int c = 0; c < 4; ++c) {
            a[col][c] /= p;
            b[col][c] /= p;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0)
                continue;
            // Saved for the same reason as the pivot: a[r][col] becomes zero inside the loop. Rows
            // above the pivot are cleared too, so no back substitution follows.
            const double f = a[r][col];
            for (int c = 0; c < 4; ++c) {
                a[r][c] -= f * a[col][c];
                b[r][c] -= f * b[col][c];
            }
        }
    }
    if (det)
        *det = singular ? 0.0 : d;
    if (singular)
        return false;
    if (inv)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                inv->entry[r][c] = b[r][c];
    return true;
}

// The upper three entries of column c; the bottom row is left out, so projective terms do not show
// in the result.
AcGeVector3d column(const AcGeMatrix3d& m, int c) { return {m.entry[0][c], m.entry[1][c], m.entry[2][c]}; }

// Sets the linear part to the 3x3 matrix l and the translation so that fixed stays in place.
AcGeMatrix3d& setLinearAbout(AcGeMatrix3d& m, const double l[3][3], const AcGePoint3d& fixed)
{
    m.setToIdentity();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            m.entry[r][c] = l[r][c];
        // Solves l * fixed + t = fixed for t. Scaling by 2 about (1, 0, 0) gives t.x = 1 - 2 = -1,
        // and the point maps to 2 - 1 = 1 again.
        m.entry[r][3] = fixed[r] - (l[r][0] * fixed.x + l[r][1] * fixed.y + l[r][2] * fixed.z);
    }
    return m;
}

// Reflection in the plane through the origin with unit normal n (sign = -1), or the half
// turn about the unit direction n (sign = +1): sign * (2 n n^T - I) for the half turn,
// I - 2 n n^T for the reflection.
void reflectionOrHalfTurn(const AcGeVector3d& n, bool halfTurn, double l[3][3])
{
    // For n = (0, 0, 1) the outer product has the single entry 2 at [2][2], so the reflection is
    // diag(1, 1, -1) and the half turn diag(-1, -1, 1). With an n of another length the result
    // would also stretch.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const double outer = 2.0 * n[r] * n[c];
            const double id = r == c ? 1.0 : 0.0;
            l[r][c] = halfTurn ? outer - id : id - outer;
        }
}

}  // namespace

// The other setters start from here, which relies on a default-constructed matrix being the
// identity.
AcGeMatrix3d& AcGeMatrix3d::setToIdentity() { return *this = AcGeMatrix3d(); }

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& right) const
{
    // The product is gathered in a matrix of its own, so the assigning forms below may read *this,
    // or the same matrix on both sides, while it is computed.
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += entry[r][k] * right.entry[k][c];
            out.entry[r][c] = s;
        }
    return out;
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& right) { return *this = *this * right; }
AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) { return *this = *this * right; }
// The left factor acts after the present transformation, whereas postMultBy makes its argument act
// before it.
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) { return *this = left * *this; }
AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& left, const AcGeMatrix3d& right)
{
    return *this = left * right;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const
{
    // Starts as a copy because invertMatrix leaves its output alone on failure: a singular matrix
    // comes back unchanged. Callers who must know use the overload that returns bool.
    AcGeMatrix3d out = *this;
    invertMatrix(*this, AcGeContext::gTol.equalVector(), &out, nullptr);
    return out;
}

AcGeMatrix3d& AcGeMatrix3d::invert() { return *this = inverse(); }

bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const { return invertMatrix(*this, tol, &result, nullptr); }

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const
{
    return !invertMatrix(*this, tol.equalVector(), nullptr, nullptr);
}

double AcGeMatrix3d::det() const
{
    double d = 0.0;
    // Tolerance 0 lets small determinants through: a uniform scale of 0.001 gives 1e-9, not 0.
    invertMatrix(*this, 0.0, nullptr, &d);
    return d;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const
{
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.entry[r][c] = entry[c][r];
    return out;
}

AcGeMatrix3d& AcGeMatrix3d::transposeIt() { return *this = transpose(); }

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const
{
    // Compares entry by entry with an absolute tolerance, so translations are held to the same
    // limit as the axis entries, whatever their size.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(entry[r][c] - m.entry[r][c]) > tol.equalVector())
                return false;
    return true;
}

// Accepts rotation, mirroring, translation and one common scale in any combination: the sign of
// the determinant is not looked at, nor is the translation.
bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const
{
    const double eps = tol.equalVector();
    if (std::abs(entry[3][0]) > eps || std::abs(entry[3][1]) > eps || std::abs(entry[3][2]) > eps ||
        std::abs(entry[3][3] - 1.0) > eps)
        return false;
    const AcGeVector3d c0 = column(*this, 0), c1 = column(*this, 1), c2 = column(*this, 2);
    const double s = c0.length();
    if (s <= eps)
        return false;
    // Lengths grow with the scale and dot products with its square, so the limits do as well; a
    // matrix scaled by 1000 is judged as strictly as one scaled by 1.
    const double s2 = s * s;
    return std::abs(c1.length() - s) <= eps * s && std::abs(c2.length() - s) <= eps * s &&
           std::abs(c0.dotProduct(c1)) <= eps * s2 && std::abs(c0.dotProduct(c2)) <= eps * s2 &&
           std::abs(c1.dotProduct(c2)) <= eps * s2;
}

// The largest stretch along an axis: diag(2, 3, 1) gives 3. Being a length it is not negative, so
// a mirroring has scale 1.
double AcGeMatrix3d::scale() const
{
    return std::max({column(*this, 0).length(), column(*this, 1).length(), column(*this, 2).length()});
}

AcGeVector3d AcGeMatrix3d::translation() const { return column(*this, 3); }

AcGeMatrix3d& AcGeMatrix3d::setTranslation(const AcGeVector3d& vec)
{
    entry[0][3] = vec.x;
    entry[1][3] = vec.y;
    entry[2][3] = vec.z;
    return *this;
}

// The axes are stored as given, neither normalized nor made perpendicular; their lengths become
// scales of the transformation.
AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis)
{
    setToIdentity();
    for (int r = 0; r < 3; ++r) {
        entry[r][0] = xAxis[r];
        entry[r][1] = yAxis[r];
        entry[r][2] = zAxis[r];
        entry[r][3] = origin[r];
    }
    return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const
{
    xAxis = column(*this, 0);
    yAxis = column(*this, 1);
    zAxis = column(*this, 2);
    const AcGeVector3d t = column(*this, 3);
    origin.set(t.x, t.y, t.z);
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& vec)
{
    // Clears what the matrix held before, since setTranslation by itself keeps the linear part and
    // the bottom row.
    setToIdentity();
    return setTranslation(vec);
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center)
{
    const AcGeVector3d k = axis.normal();
    // Rodrigues' formula, counter-clockwise when seen with the axis pointing at the viewer. For
    // the Z axis and a quarter turn c = 0, s = 1 and t = 1, so the first column is (0, 1, 0): X
    // goes to Y.
    const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    const double l[3][3] = {
        {t * k.x * k.x + c, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y},
        {t * k.x * k.y + s * k.z, t * k.y * k.y + c, t * k.y * k.z - s * k.x},
        {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, t * k.z * k.z + c},
    };
    return setLinearAbout(*this, l, center);
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double scaleAll, const AcGePoint3d& center)
{
    const double l[3][3] = {{scaleAll, 0.0, 0.0}, {0.0, scaleAll, 0.0}, {0.0, 0.0, scaleAll}};
    return setLinearAbout(*this, l, center);
}

// Negating all three coordinates about the point also reverses handedness, unlike the mirroring in
// a line, which is a half turn.
AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& pnt) { return setToScaling(-1.0, pnt); }

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line)
{
    // The half turn keeps the part of a vector along the line and reverses the part across it. A
    // point on the line serves as the fixed point, and then the whole line stays in place.
    double l[3][3];
    reflectionOrHalfTurn(line.direction(), true, l);
    return setLinearAbout(*this, l, line.pointOnLine());
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane)
{
    // Reverses the part along the normal and keeps the rest; fixing one point of the plane
    // therefore fixes all of it.
    double l[3][3];
    reflectionOrHalfTurn(plane.normal(), false, l);
    return setLinearAbout(*this, l, plane.pointOnPlane());
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                               const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                               const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis)
{
    AcGeMatrix3d from, to;
    from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
    to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
    // Read from right to left: the inverse turns world coordinates into coordinates of the first
    // system, and to places those same numbers in the second. fromOrigin becomes (0, 0, 0) and
    // then toOrigin.
    return *this = to * from.inverse();
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal)
{
    const AcGeVector3d n = normal.normal();
    // The normal fixes only Z; perpVector chooses X, and Y = Z x X makes the system right-handed.
    // The origin stays at the world origin.
    const AcGeVector3d ax = n.perpVector();
    return setCoordSystem(AcGePoint3d::kOrigin, ax, n.crossProduct(ax).normalize(), n);
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane)
{
    // The overload for normals resets the translation to zero, so the plane's point has to be set
    // after it.
    setToPlaneToWorld(plane.normal());
    return setTranslation(plane.pointOnPlane().asVector());
}

// Transposing works here because the translation is zero; otherwise it would end up in the bottom
// row.
AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal)
{
    // The plane's axes are orthonormal: the inverse is the transpose.
    return setToPlaneToWorld(normal).transposeIt();
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane)
{
    // With an origin off zero a transpose would not do, so the full inverse is taken.
    return *this = planeToWorld(plane).inverse();
}

// In these makers the setter returns a reference to the temporary, and the return by value copies
// it before the temporary ends.
AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& vec) { return AcGeMatrix3d().setToTranslation(vec); }
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center)
{
    return AcGeMatrix3d().setToRotation(angle, axis, center);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double scaleAll, const AcGePoint3d& center)
{
    return AcGeMatrix3d().setToScaling(scaleAll, center);
}
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& pnt) { return AcGeMatrix3d().setToMirroring(pnt); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& line) { return AcGeMatrix3d().setToMirroring(line); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) { return AcGeMatrix3d().setToMirroring(plane); }
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis)
{
    return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis, toYAxis,
                                             toZAxis);
}
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) { return AcGeMatrix3d().setToWorldToPlane(normal); }
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) { return AcGeMatrix3d().setToWorldToPlane(plane); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) { return AcGeMatrix3d().setToPlaneToWorld(normal); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) { return AcGeMatrix3d().setToPlaneToWorld(plane); }

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p)
{
    // All four rows are computed, the bottom one giving w, which is 1 for an affine matrix.
    double out[4];
    for (int r = 0; r < 4; ++r)
        out[r] = m.entry[r][0] * p.x + m.entry[r][1] * p.y + m.entry[r][2] * p.z + m.entry[r][3];
    // Projective matrices: divide by w.
    if (out[3] != 1.0 && out[3] != 0.0)
        return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
    // Also reached with w = 0, where dividing would give infinities or NaN; the coordinates then
    // come back undivided.
    return {out[0], out[1], out[2]};
}

// Directions take the linear part alone: a translation by (5, 0, 0) moves the point (1, 0, 0) to
// (6, 0, 0) but leaves the vector (1, 0, 0) as it is. Under uneven scaling a transformed normal
// need not stay perpendicular to its surface.
AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v)
{
    return {m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z,
            m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z,
            m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z};
}
