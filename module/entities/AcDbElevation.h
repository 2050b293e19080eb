// The elevation mark: a small triangle whose tip stands on the elevated point, a text line
// from one of its top corners, and the elevation value written along that line. The module
// makes none; it draws, edits, explodes and files the marks that drawings hold.
#pragma once
#include "db/AcDbEntity.h"
#include "gi/AcGiTextStyle.h"
#include "module/frame/ClassRegistration.h"
#include "win/CString.h"

class AcDbElevation : public AcDbEntity {
public:
    ZK_DECLARE_CUSTOM_CLASS(AcDbElevation);

    // Points at the origin, no text, height 4, line weight 25, colour 7, hollow; the text
    // style "标高标注" is found or made in the working database.
    AcDbElevation();
    ~AcDbElevation() override;

    // True when drawing it reads nothing but itself, its style record and the font library (its
    // style is settled for the drawing it is in), so it may be measured and drawn on any thread.
    static bool readyOnAnyThread(const AcDbEntity* entity);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // DXF groups after the common ones: 100 AcDbElevation, 10 tip, 11 line start, 12 corner,
    // 13 line end, 1 text, 40 height, 70 line weight, 71 colour, 290 filled. A file without
    // them reads as the defaults.
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) override;
    bool isOwnSubclassMarker(std::string_view marker) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Three lines and a text; a filled mark adds its fill to the drawing itself.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // One grip, the tip; moving it moves the whole mark.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The tip and both ends of the text line, whatever the snap mode.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;

private:
    friend struct zk::db::FieldsOf<AcDbElevation>;
    // A mark read into (or drawn from) a drawing draws with that drawing's style "标高标注"
    // when it has one, else plainly.
    void useTextStyleOf(AcDbDatabase* db);
    bool textStyleSettledFor(const AcDbDatabase* db) const;

    // Stored in drawing files.
    AcGePoint3d tipPoint;      // the elevated point (WCS)
    AcGePoint3d lineStart;     // first top corner; start of the text line
    AcGePoint3d cornerPoint;   // second top corner
    AcGePoint3d lineEnd;       // far end of the text line
    CString elevationText;
    double textHeight = 4.0;
    Adesk::UInt16 lineWeight = 25;
    Adesk::UInt16 colorIndex = 7;
    bool filled = false;
    // Rebuilt by the constructor.
    CString textStyleName;
    int hasTextStyle = 0;
    AcDbObjectId textStyleId;
    AcGiTextStyle giTextStyle;
};
