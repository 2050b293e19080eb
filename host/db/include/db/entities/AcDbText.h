// TEXT: a single line of text in a text style, placed by its position or, for the other
// justifications, by its alignment point as the platform places it.
#pragma once
#include <memory>
#include <string>
#include "db/AcDbEntity.h"
#include "gi/AcGiTextStyle.h"

class AcDbText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbText);
    AcDbText();
    AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0.0, double rotation = 0.0);
    ~AcDbText() override;

    // Points are world points; the entity keeps them in the coordinate system of its normal.
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& pos);
    // Governs for every justification but left/baseline; aligned and fitted texts run from
    // the position to it.
    AcGePoint3d alignmentPoint() const;
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& pos);
    bool isDefaultAlignment() const;
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    double oblique() const;
    Acad::ErrorStatus setOblique(double angle);
    double rotation() const;
    Acad::ErrorStatus setRotation(double angle);
    double height() const;
    Acad::ErrorStatus setHeight(double height);
    double widthFactor() const;
    Acad::ErrorStatus setWidthFactor(double factor);
    bool isMirroredInX() const;
    Acad::ErrorStatus mirrorInX(bool mirror);
    bool isMirroredInY() const;
    Acad::ErrorStatus mirrorInY(bool mirror);
    AcDb::TextHorzMode horizontalMode() const;
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const;
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
    // A copy on the host heap (free it with acutDelString).
    ACHAR* textString() const;
    // Valid until the text changes.
    const ACHAR* textStringConst() const;
    Acad::ErrorStatus setTextString(const ACHAR* text);
    // The text style record.
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

    // Computes what the justification derives: the position from the alignment point (from
    // the real size of the text), or for aligned and fitted texts the rotation and the
    // height or width factor. The setters already do this; it is kept for callers of the
    // platform's protocol.
    Acad::ErrorStatus adjustAlignment(const AcDbDatabase* db = nullptr);

    ZK_DECLARE_FIELD_FILING(AcDbText);
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // The entity's groups and the text's first section ("AcDbText" up to the extrusion),
    // shared with attributes, which put their own section after it.
    Acad::ErrorStatus dxfOutTextSection(AcDbDxfFiler* filer) const;
    // The vertical mode as a file gives it (attributes keep it in their own group).
    void setVerticalModeAsRead(Adesk::UInt8 mode) { m_vmode = mode; }
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    // Mirroring keeps the text readable (the platform's MIRRTEXT 0): the text fills the
    // mirrored box the right way round.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Grips: the position, and the alignment point when it governs.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // Insertion and node snaps: the point that places the text.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    void subSetDatabaseDefaults(AcDbDatabase* db) override;

private:
    struct Metrics {
        double width, descent, inkMinY, inkMaxY;
        bool hasInk;
    };
    Metrics measure() const;
    AcGiTextStyle giStyle() const;
    bool governedByAlignment() const;
    bool isAlignedOrFit() const;
    // The offset of the justification point from the position, in the plane (x, y).
    AcGeVector2d justificationOffset(const Metrics& m) const;
    void adjust();

    std::string m_text;  // UTF-8
    mutable std::unique_ptr<std::wstring> m_wide;
    AcDbObjectId m_style;
    AcGePoint3d m_position, m_alignment;  // in the coordinate system of the normal
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    double m_height = 2.5, m_rotation = 0.0, m_widthFactor = 1.0, m_oblique = 0.0, m_thickness = 0.0;
    Adesk::UInt8 m_hmode = AcDb::kTextLeft, m_vmode = AcDb::kTextBase;
    bool m_mirrorX = false, m_mirrorY = false;
};

namespace zk::db {
// The fonts of a text style record, for drawing and measuring (a null or missing record
// gives the default font).
void fillTextStyle(AcGiTextStyle& style, AcDbObjectId styleRecord);
}  // namespace zk::db
