/*
 * Transforms, mirrors and projects points and vectors by passing the arithmetic to the matrix and
 * plane classes.
 */
#include "ge/AcGePoint3d.h"

#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) { return *this = m * *this; }

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) { return *this = m * *this; }

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane)
{
    // Goes back twice the signed distance: from 3 above the plane to 3 below.
    return *this -= plane.normal() * (2.0 * plane.signedDistanceTo(*this));
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const { return plane.closestPointTo(*this); }
