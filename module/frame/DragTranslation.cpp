/*
 * Builds the matrix that moves dragged entities: the identity with the WCS offset in its last
 * column.
 */
#include "module/frame/DragTranslation.h"

#include "ArxBase/ArxTransClass.h"
#include "ge/AcGeAds.h"
#include "module/frame/AnnotationSettings.h"

int dragTranslationCallback(ads_point cursor, ads_matrix matrix) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) matrix[row][col] = row == col ? 1.0 : 0.0;
    // Both points are converted before subtracting, so the UCS origin cancels out. With unrotated
    // axes, base (10, 5, 0) and cursor (13, 9, 0) give the offset (3, 4, 0).
    const AcGePoint3d to = ArxTransClass::Arx_UcsToWcsPoint(asPnt3d(cursor));
    const AcGePoint3d from = ArxTransClass::Arx_UcsToWcsPoint(annotationSettings().dragBasePoint);
    matrix[0][3] = to.x - from.x;
    matrix[1][3] = to.y - from.y;
    matrix[2][3] = to.z - from.z;
    return RTNORM;
}
