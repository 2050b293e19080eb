// The coordinate annotation: a leader from the annotated point to the knee point, a text line
// from the knee to the end point, and two texts above and below the text line (normally the
// X and the Y value). All points are world points.
#pragma once
#include "db/AcDbEntity.h"
#include "gi/AcGiTextStyle.h"
#include "module/frame/ClassRegistration.h"
#include "win/CString.h"

class AcDbCoordinate : public AcDbEntity {
public:
    ZK_DECLARE_CUSTOM_CLASS(AcDbCoordinate);

    // The annotations' text style as a new annotation takes it from the working drawing (made
    // there when missing); loaded once, it serves every annotation a run makes.
    struct LoadedTextStyle {
        int found = 0;
        AcDbObjectId id;
        AcGiTextStyle style;
    };
    static LoadedTextStyle loadAnnotationTextStyle();

    AcDbCoordinate();
    // The texts are stored as given (untrimmed); colour 7 and line weight 25.
    AcDbCoordinate(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint,
                   CString lowerText, CString upperText, double textHeight, double textGap);
    // The same with the text style loaded before.
    AcDbCoordinate(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint,
                   CString lowerText, CString upperText, double textHeight, double textGap,
                   const LoadedTextStyle& style);
    ~AcDbCoordinate() override;

    void setNotePoint(const AcGePoint3d& pt);
    void setKneePoint(const AcGePoint3d& pt);
    void setEndPoint(const AcGePoint3d& pt);
    // The texts are trimmed of white space at both ends.
    void setLowerText(CString text);
    void setUpperText(CString text);
    // The gap keeps its value.
    void setTextHeight(double height);
    // The distance between the text line and the near edge of each text.
    void setTextGap(double gap);
    // Only the low 16 bits are kept.
    void setLineWeight(int lineWeight);
    void setColorIndex(int colorIndex);
    // Draws with this text style from now on (the style name is not changed).
    void setTextStyle(AcDbObjectId styleId);

    void getNotePoint(AcGePoint3d& pt) const;
    void getKneePoint(AcGePoint3d& pt) const;
    void getEndPoint(AcGePoint3d& pt) const;
    // Trimmed copies; the stored texts stay as they are.
    void getLowerText(CString& text) const;
    void getUpperText(CString& text) const;

    // True when drawing it reads nothing but itself, its style record and the font library (its
    // style is settled for the drawing it is in), so it may be measured and drawn on any thread.
    static bool readyOnAnyThread(const AcDbEntity* entity);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) override;
    bool isOwnSubclassMarker(std::string_view marker) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    // Points follow the matrix; text height, gap and texts stay.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Two lines (leader, text line) and two texts, placed as drawn.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // Grips 0, 1, 2: the annotated point, the knee and the end point.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // Grips 1 and 2 move the whole text line (once, however many of them are given); grip 0
    // does not move.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The three points, whatever the snap mode.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;

private:
    friend struct zk::db::FieldsOf<AcDbCoordinate>;
    void useLoadedTextStyle(const LoadedTextStyle& loaded);
    // Takes the style of textStyleName from the drawing the annotation is in (read into, or
    // drawn from), when that drawing has it; without one the texts are drawn plainly.
    void useTextStyleOf(AcDbDatabase* db);
    bool textStyleSettledFor(const AcDbDatabase* db) const;

    AcGePoint3d notePoint;
    AcGePoint3d kneePoint;
    AcGePoint3d endPoint;
    CString lowerText;
    CString upperText;
    double textHeight = 4.0;
    double textGap = 4.0 / 6.0;
    Adesk::UInt16 lineWeight = 25;
    Adesk::UInt16 colorIndex = 7;
    CString textStyleName;
    int hasTextStyle = 0;
    AcDbObjectId textStyleId;
    AcGiTextStyle giTextStyle;
};
