// INSERT: a block definition placed by a position, scale factors, a rotation and a normal,
// optionally in rows and columns (kept, and drawn); its attributes (ATTRIB entities) are
// sub-entities it owns.
#pragma once
#include "db/AcDbEntity.h"
#include "db/AcDbExtents.h"
#include "db/entities/AcDbAttribute.h"
#include "db/entities/AcDbObjectIterator.h"
#include "db/entities/SubentityList.h"
#include "ge/AcGeScale3d.h"

class AcDbBlockReference : public AcDbEntity, public zk::db::SubentityOwner {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockReference);
    AcDbBlockReference();
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
    ~AcDbBlockReference() override;

    AcDbObjectId blockTableRecord() const;
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId record);
    // World point where the block's base point goes.
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& pos);
    AcGeScale3d scaleFactors() const;
    // eInvalidInput for a zero factor.
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
    double rotation() const;
    Acad::ErrorStatus setRotation(double angle);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // Block coordinates to world coordinates.
    AcGeMatrix3d blockTransform() const;
    // eCannotScaleNonUniformly when the matrix shears (it has no position, scales, rotation
    // and normal).
    Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& xform);

    // Rows and columns of a multiple insertion (1 and 1 for a plain one; at most 32767).
    Adesk::UInt16 columnCount() const;
    Adesk::UInt16 rowCount() const;
    double columnSpacing() const;
    double rowSpacing() const;
    Acad::ErrorStatus setColumnCount(Adesk::UInt16 count);
    Acad::ErrorStatus setRowCount(Adesk::UInt16 count);
    Acad::ErrorStatus setColumnSpacing(double spacing);
    Acad::ErrorStatus setRowSpacing(double spacing);

    // Attributes join the reference as vertices join a polyline.
    Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
    Acad::ErrorStatus appendAttribute(AcDbObjectId& attributeId, AcDbAttribute* attribute);
    AcDbObjectIterator* attributeIterator() const;
    // True when attributes (and a SEQEND) follow in files.
    bool expectsSubentities() const override;

    ZK_DECLARE_FIELD_FILING(AcDbBlockReference);

protected:
    // The block's entities through the block transformation, then the attributes.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    // The attributes follow the reference (kept ones that cannot be transformed stay).
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Copies of the block's entities, transformed, not in a database; attribute definitions
    // are left out. eNotApplicable for a multiple insertion.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // Grip: the position.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // Insertion snap: the position.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    // The cells of an array are moved copies of the first: its box at the array's corners.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subClose() override;
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    bool isArray() const { return m_columns > 1 || m_rows > 1; }
    // Draws the block in that many rows and columns of the array; the attributes when asked.
    void drawContent(AcGiWorldDraw* mode, Adesk::UInt16 rows, Adesk::UInt16 columns, bool attributes) const;
    AcGeVector3d columnStep() const;
    AcGeVector3d rowStep() const;
    // The extents of the first cell, without attributes: the block's own geometry drawn through
    // the transformation, the boxes of the references it holds transformed. Kept while the
    // drawing is unchanged, so that a block's extents are found once, not once per instance.
    AcDbExtents cellExtents() const;
    bool tooSmallToSee(const AcGiWorldDraw* mode) const;

    AcDbObjectId m_block;
    AcGePoint3d m_position;  // in the coordinate system of the normal
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    AcGeScale3d m_scale;
    double m_rotation = 0.0, m_columnSpacing = 0.0, m_rowSpacing = 0.0;
    Adesk::UInt16 m_columns = 1, m_rows = 1;
    bool m_attributesFollow = false;
    mutable AcDbExtents m_cellExtents;
    mutable std::uint64_t m_cellExtentsStamp = 0;  // the drawing's change count they were found at, 0: none
    mutable bool m_findingExtents = false;          // a block that holds itself is met again
};
