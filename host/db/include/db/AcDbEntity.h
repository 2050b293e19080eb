// Entities: the common properties (layer, colour, line type, line weight) and the virtual
// operations the host calls to draw, transform, explode, grip, snap, measure and intersect.
#pragma once
#include "db/AcCmColor.h"
#include "db/AcDbExtents.h"
#include "db/AcDbObject.h"
#include "ge/AcGeArrays.h"
#include "ge/AcGeMatrix3d.h"

class AcGiWorldDraw;

class AcDbEntity : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity);
    AcDbEntity();
    ~AcDbEntity() override;

    // ---- common properties ----
    AcDbObjectId blockId() const { return ownerId(); }
    // A copy of the layer name on the host heap (free it with acutDelString).
    ACHAR* layer() const;
    std::wstring layerName() const;
    AcDbObjectId layerId() const { return m_layer; }
    // The layer is looked up in the entity's database (or the working one): eKeyNotFound when missing.
    Acad::ErrorStatus setLayer(const ACHAR* newVal, bool doSubents = true, bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId newVal, bool doSubents = true, bool allowHiddenLayer = false);

    AcCmColor color() const { return m_color; }
    Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    Adesk::UInt16 colorIndex() const { return m_color.colorIndex(); }
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, bool doSubents = true);
    // The colour the entity is drawn in: by-layer resolved through its layer.
    Adesk::UInt16 effectiveColorIndex() const;

    ACHAR* linetype() const;
    AcDbObjectId linetypeId() const { return m_linetype; }
    Acad::ErrorStatus setLinetype(const ACHAR* newVal, bool doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId newVal, bool doSubents = true);
    double linetypeScale() const { return m_ltScale; }
    Acad::ErrorStatus setLinetypeScale(double newval, bool doSubents = true);

    AcDb::LineWeight lineWeight() const { return static_cast<AcDb::LineWeight>(m_lineWeight); }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight newVal, bool doSubents = true);
    // The line weight the entity is drawn with: by-layer resolved through its layer.
    AcDb::LineWeight effectiveLineWeight() const;

    AcDb::Visibility visibility() const { return m_invisible ? AcDb::kInvisible : AcDb::kVisible; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility newVal, bool doSubents = true);

    Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* pEntity, bool doSubents = true);
    // Current layer, colour, line type and line weight of the database.
    void setDatabaseDefaults(AcDbDatabase* pDb = nullptr);

    // ---- operations (each calls its sub form) ----
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override { return subWorldDraw(mode); }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) { return subTransformBy(xform); }
    Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
        return subGetTransformedCopy(xform, ent);
    }
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const { return subExplode(entitySet); }
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const {
        return subGetGripPoints(gripPoints, osnapModes, geomIds);
    }
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
        return subMoveGripPointsAt(indices, offset);
    }
    Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints) const {
        return subGetStretchPoints(stretchPoints);
    }
    Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
        return subMoveStretchPointsAt(indices, offset);
    }
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const {
        return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                 snapPoints, geomIds);
    }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const { return subGetGeomExtents(extents); }
    Acad::ErrorStatus intersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                    AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                    Adesk::GsMarker otherGsMarker = 0) const {
        return subIntersectWith(pEnt, intType, points, thisGsMarker, otherGsMarker);
    }
    void list() const { subList(); }
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) override;
    bool isOwnSubclassMarker(std::string_view marker) const override;

protected:
    virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode);
    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform);
    // Default: a clone transformed by the matrix.
    virtual Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const;
    virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const;
    virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const;
    virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    // Default: the grip points.
    virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const;
    virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds) const;
    // Default: the extents of what subWorldDraw draws.
    virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
    // Default: intersections of the entities' drawn segments and arcs.
    virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                               AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                               Adesk::GsMarker otherGsMarker) const;
    virtual void subList() const;
    virtual void subSetDatabaseDefaults(AcDbDatabase* pDb) {}

private:
    AcDbObjectId m_layer;
    AcDbObjectId m_linetype;
    double m_ltScale = 1.0;
    AcCmColor m_color;
    Adesk::Int16 m_lineWeight = AcDb::kLnWtByLayer;
    bool m_invisible = false;
};

// Opens an entity; eNotAnEntity when the object is not one.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& pEnt, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
