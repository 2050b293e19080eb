// Enumerations of the drawing database.
#pragma once
#include "base/Adesk.h"

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };

// Positive values are hundredths of a millimetre, so kLnWt025 is 0.25 mm. The negative ones are
// not widths but settings that take the weight from elsewhere.
enum LineWeight {
    kLnWt000 = 0, kLnWt005 = 5, kLnWt009 = 9, kLnWt013 = 13, kLnWt015 = 15, kLnWt018 = 18,
    kLnWt020 = 20, kLnWt025 = 25, kLnWt030 = 30, kLnWt035 = 35, kLnWt040 = 40, kLnWt050 = 50,
    kLnWt053 = 53, kLnWt060 = 60, kLnWt070 = 70, kLnWt080 = 80, kLnWt090 = 90, kLnWt100 = 100,
    kLnWt106 = 106, kLnWt120 = 120, kLnWt140 = 140, kLnWt158 = 158, kLnWt200 = 200,
    kLnWt211 = 211, kLnWtByLayer = -1, kLnWtByBlock = -2, kLnWtByLwDefault = -3
};

// Visible is 0, so a value tested as a bool is true for a hidden entity.
enum Visibility { kVisible = 0, kInvisible = 1 };

enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };

enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
enum Vertex2dType { k2dVertex = 0, k2dSplineCtlVertex = 1, k2dSplineFitVertex = 2, k2dCurveFitVertex = 3 };
// The numbering differs from Poly2dType, which has a fit curve kind at 1: a quadratic spline is 1
// here and 2 there, so values must not be cast across.
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };

// kExtendBoth is kExtendThis | kExtendArg, so each operand's extension can be tested as a bit.
enum Intersect { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };

// These are plain numbers, not bits to combine: kOsModeCen is 3 but does not mean End with Mid.
// The value 6 is skipped.
enum OsnapMode {
    kOsModeEnd = 1, kOsModeMid = 2, kOsModeCen = 3, kOsModeNode = 4, kOsModeQuad = 5,
    kOsModeIns = 7, kOsModePerp = 8, kOsModeTan = 9, kOsModeNear = 10, kOsModeApint = 11,
    kOsModePar = 12, kOsModeStart = 13
};

enum DuplicateRecordCloning {
    kDrcNotApplicable = 0, kDrcIgnore = 1, kDrcReplace = 2, kDrcXrefMangleName = 3,
    kDrcMangleName = 4, kDrcUnmangleName = 5
};

// Values rise with the version and can be compared, but they are not the digits of the name:
// kDHL_1021 is 25.
enum AcDbDwgVersion {
    kDHL_MC0_0 = 0, kDHL_1012 = 12, kDHL_1014 = 14, kDHL_1015 = 16, kDHL_1800a = 22,
    kDHL_1800 = 23, kDHL_2100a = 24, kDHL_1021 = 25, kDHL_2400a = 26, kDHL_1024 = 27,
    kDHL_CURRENT = kDHL_1024, kDHL_Newest = kDHL_1024
};
enum MaintenanceReleaseVersion { kMRelease0 = 0, kMRelease1 = 1, kMReleaseCurrent = 1 };

enum SaveType { kDwg = 0, kDxf = 1 };
enum FilerType { kFileFiler = 0, kCopyFiler = 1, kUndoFiler = 2, kBagFiler = 3, kIdXlateFiler = 4,
                 kPageFiler = 5, kDeepCloneFiler = 6, kIdFiler = 7, kPurgeFiler = 8, kWblockCloneFiler = 9 };

enum ColorMethod { kByLayer = 0xC0, kByBlock = 0xC1, kByColor = 0xC2, kByACI = 0xC3, kForeground = 0xC5, kNone = 0xC8 };

// Separate bits, so a style with both has the value 5.
enum TextStyleFlags { kShapeFile = 1, kVertical = 4 };
}  // namespace AcDb

// Colour index values of the "by layer" and "by block" settings.
constexpr Adesk::UInt16 kAcColorByBlock = 0;
// Does not fit in a byte: cut to eight bits, 256 becomes 0, which is by block.
constexpr Adesk::UInt16 kAcColorByLayer = 256;
