/*
 * Places a block in the drawing, singly or as a grid of rows and columns, together with attributes
 * it owns. blockTransform() joins position, rotation, scale and normal into one matrix, which
 * drawing, extents and exploding apply to the block's entities; setBlockTransform() splits a
 * matrix back into those members. Drawing recurses through nested references, held in check by two
 * file-wide counters. Extents of one cell are cached against the database's change count. The
 * insertion point is kept in the coordinates of the normal's plane, so the normal and the point
 * have to change together.
 */
#include "db/entities/AcDbBlockReference.h"
#include <algorithm>
#include <cmath>
#include <cwchar>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/DbStub.h"
#include "db/RecordNameField.h"
#include "db/SymbolLookup.h"
#include "db/ExtentsWorldDraw.h"
#include "db/entities/EntityFields.h"
#include "db/entities/TransformedWorldDraw.h"
#include "db/proxies/AcDbProxyEntity.h"
#include "gi/AcGiWorldDraw.h"

ACRX_DEFINE_HOST_CLASS(AcDbBlockReference, AcDbEntity, L"INSERT", ACRX_HOST_CTOR(AcDbBlockReference))

namespace {

// References nested deeper than this (a block that holds itself) are not drawn.
constexpr int kMaxNesting = 32;
// Depth of the drawContent() calls now drawing block content. The outermost call, at depth 0,
// resets the instance counter, so the limit covers one whole tree of references.
int g_drawDepth = 0;
// A reference draws at most this many block instances, its own and nested ones: blocks of
// blocks multiply (12 levels of 10 make 10^12), and the rest would never end.
constexpr long kMaxInstances = 100'000;
long g_instancesDrawn = 0;

// Gives null for a null id, an erased record or an object of another class, so callers need just
// one test.
const AcDbBlockTableRecord* blockOf(AcDbObjectId id) {
    const zk::db::Stub* s = id.stub();
    return s && !s->erased ? AcDbBlockTableRecord::cast(s->obj) : nullptr;
}

// Rows and columns as the platform allows them: 1 to 32767.
Adesk::UInt16 arrayCount(Adesk::Int64 v) { return static_cast<Adesk::UInt16>(std::clamp<Adesk::Int64>(v, 1, 32767)); }

const AcDbEntity* liveEntity(AcDbObjectId id) {
    const zk::db::Stub* s = id.stub();
    return s && !s->erased ? AcDbEntity::cast(s->obj) : nullptr;
}

// Attribute definitions (kept as read) show in the definition, not in its references.
bool isAttributeDefinition(const AcDbEntity* ent) {
    // A definition may be present under its own class or as a proxy that remembers the original
    // name, so both are tested.
    if (std::wcscmp(ent->isA()->dxfName(), L"ATTDEF") == 0) return true;
    const auto* proxy = AcDbProxyEntity::cast(ent);
    return proxy != nullptr && proxy->originalDxfName() == "ATTDEF";
}

}  // namespace

AcDbBlockReference::AcDbBlockReference() = default;

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_block(blockTableRecord), m_position(position) {}

AcDbBlockReference::~AcDbBlockReference() = default;

// ---- properties ----

AcDbObjectId AcDbBlockReference::blockTableRecord() const { return m_block; }
Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId record) {
    assertWriteEnabled();
    m_block = record;
    return Acad::eOk;
}
// The stored point is relative to the normal's plane and is converted on the way out and in;
// callers see world coordinates.
AcGePoint3d AcDbBlockReference::position() const { return zk::db::ocsToWcs(m_normal, m_position); }
Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& pos) {
    assertWriteEnabled();
    m_position = zk::db::wcsToOcs(m_normal, pos);
    return Acad::eOk;
}
AcGeScale3d AcDbBlockReference::scaleFactors() const { return m_scale; }
Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
    // A zero factor would flatten the block and leave a matrix that setBlockTransform() refuses.
    // Negative factors are allowed and mirror the block.
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_scale = scale;
    return Acad::eOk;
}
double AcDbBlockReference::rotation() const { return m_rotation; }
Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) {
    assertWriteEnabled();
    m_rotation = angle;
    return Acad::eOk;
}
AcGeVector3d AcDbBlockReference::normal() const { return m_normal; }
Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The world position is read under the old normal and rewritten under the new one, which keeps
    // the insertion point in place. The rotation keeps its number and is now measured from the new
    // plane's x axis.
    const AcGePoint3d p = position();
    m_normal = normal.normal();
    m_position = zk::db::wcsToOcs(m_normal, p);
    return Acad::eOk;
}
Adesk::UInt16 AcDbBlockReference::columnCount() const { return m_columns; }
Adesk::UInt16 AcDbBlockReference::rowCount() const { return m_rows; }
double AcDbBlockReference::columnSpacing() const { return m_columnSpacing; }
double AcDbBlockReference::rowSpacing() const { return m_rowSpacing; }
Acad::ErrorStatus AcDbBlockReference::setColumnCount(Adesk::UInt16 count) {
    // The lower bound keeps count - 1 from going negative in subGetGeomExtents().
    if (count == 0 || count > 32767) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_columns = count;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setRowCount(Adesk::UInt16 count) {
    if (count == 0 || count > 32767) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_rows = count;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setColumnSpacing(double spacing) {
    assertWriteEnabled();
    m_columnSpacing = spacing;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setRowSpacing(double spacing) {
    assertWriteEnabled();
    m_rowSpacing = spacing;
    return Acad::eOk;
}

// ---- the block transformation ----

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    // Without a usable block the origin is taken as zero, so the matrix is still defined.
    const AcGePoint3d origin = [&] {
        const auto* block = blockOf(m_block);
        return block ? block->origin() : AcGePoint3d::kOrigin;
    }();
    AcGeMatrix3d scale;
    scale(0, 0) = m_scale.sx;
    scale(1, 1) = m_scale.sy;
    scale(2, 2) = m_scale.sz;
    // Read from right to left: with origin (1,0), scale 2, rotation 90 degrees, position (10,0)
    // and the world Z normal, the block point (2,0) goes to (1,0), (2,0), (0,2) and finally
    // (10,2).
    return AcGeMatrix3d::planeToWorld(zk::db::unitNormal(m_normal)) *
           AcGeMatrix3d::translation(m_position.asVector()) *
           AcGeMatrix3d::rotation(m_rotation, AcGeVector3d::kZAxis) * scale *
           AcGeMatrix3d::translation(-origin.asVector());
}

Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& m) {
    // The images of the three axes hold the scales, the rotation and the normal; the translation
    // plays no part until the position is set.
    const AcGeVector3d x = m * AcGeVector3d::kXAxis, y = m * AcGeVector3d::kYAxis, z = m * AcGeVector3d::kZAxis;
    const AcGeVector3d plane = x.crossProduct(y);
    if (plane.isZeroLength() || z.isZeroLength()) return Acad::eInvalidInput;
    // A reflection keeps the normal on the side of the z axis and shows as a negative x scale.
    const bool mirrored = plane.dotProduct(z) < 0.0;
    const AcGeVector3d n = mirrored ? -plane.normal() : plane.normal();
    const double sx = x.length();
    // Flipping the direction as well as the scale keeps their product right. Mirroring y to -y
    // yields x scale -1 with rotation 180 degrees, while the y and z scales stay positive.
    const AcGeVector3d dir = mirrored ? -x / sx : x / sx;
    const AcGeVector3d yAxis = n.crossProduct(dir);
    const double tol = 1e-9;
    // Sheared axes cannot be expressed by three scales and a rotation. Stretching world x by 2 on
    // a reference turned 45 degrees is such a case, as its x and y images are no longer
    // perpendicular. The tests are relative to the lengths and come before any member changes.
    if (std::abs(y.dotProduct(dir)) > tol * y.length() || z.crossProduct(n).length() > tol * z.length())
        return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    const AcGePoint3d origin = [&] {
        const auto* block = blockOf(m_block);
        return block ? block->origin() : AcGePoint3d::kOrigin;
    }();
    m_normal = n;
    m_scale = AcGeScale3d(mirrored ? -sx : sx, y.dotProduct(yAxis), z.dotProduct(n));
    m_rotation = zk::db::ocsAngle(n, dir);
    // The insertion point is where the block's origin lands, matching the translation by -origin
    // in blockTransform().
    m_position = zk::db::wcsToOcs(n, m * origin);
    return Acad::eOk;
}

// ---- attributes ----

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
    AcDbObjectId id;
    return appendAttribute(id, attribute);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& attributeId, AcDbAttribute* attribute) {
    assertWriteEnabled();
    Acad::ErrorStatus es = m_subs.append(this, attribute, &attributeId);
    // Raised only after a successful append; it makes expectsSubentities() true, which decides
    // group 66 and is passed on in subClose().
    if (es == Acad::eOk) m_attributesFollow = true;
    return es;
}

// The iterator is allocated here and belongs to the caller.
AcDbObjectIterator* AcDbBlockReference::attributeIterator() const { return new AcDbObjectIterator(m_subs.items()); }

bool AcDbBlockReference::expectsSubentities() const { return m_attributesFollow || !m_subs.empty(); }

Acad::ErrorStatus AcDbBlockReference::subClose() {
    m_subs.joinDatabase(this, expectsSubentities());
    return AcDbEntity::subClose();
}

Acad::ErrorStatus AcDbBlockReference::subErase(bool erasing) { return m_subs.eraseWith(this, erasing); }

// ---- drawing and editing ----

AcGeVector3d AcDbBlockReference::columnStep() const {
    // The spacing follows the rotation but not the scale factors: at 90 degrees in the world plane
    // a spacing of 5 steps by (0,5,0).
    return zk::db::ocsDirection(m_normal, m_rotation) * m_columnSpacing;
}

AcGeVector3d AcDbBlockReference::rowStep() const {
    return zk::db::ocsDirection(m_normal, m_rotation + M_PI / 2) * m_rowSpacing;
}

void AcDbBlockReference::drawContent(AcGiWorldDraw* mode, Adesk::UInt16 rows, Adesk::UInt16 columns,
                                     bool attributes) const {
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    zk::db::TransformedWorldDraw::ByBlock byBlock;
    byBlock.color = traits.color();
    // A draw without a current layer falls back to the layer of this reference, so nested entities
    // still have one to inherit.
    byBlock.layer = traits.layerId().isNull() ? layerId() : traits.layerId();
    byBlock.lineWeight = traits.lineWeight();
    const auto* block = blockOf(m_block);
    if (g_drawDepth == 0) g_instancesDrawn = 0;
    // With zero rows and columns the loops below do nothing, which subGetGeomExtents() uses to get
    // the attributes alone.
    if (block != nullptr && g_drawDepth < kMaxNesting && !tooSmallToSee(mode)) {
        ++g_drawDepth;
        const AcGeMatrix3d xform = blockTransform();
        const AcGeVector3d colStep = columnStep(), rowStep = this->rowStep();
        for (Adesk::UInt16 r = 0; r < rows; ++r) {
            // The column test comes first, so only cells really entered are counted. Past the
            // limit each remaining row stops at its first cell.
            for (Adesk::UInt16 c = 0; c < columns && ++g_instancesDrawn <= kMaxInstances; ++c) {
                // The step is applied after the block transformation, in world coordinates, so
                // column 2 of row 1 with spacings 5 and 3, unrotated, is shifted by (10,3,0)
                // whatever the scale.
                const AcGeMatrix3d cell = AcGeMatrix3d::translation(colStep * c + rowStep * r) * xform;
                zk::db::TransformedWorldDraw draw(mode, cell, byBlock);
                for (const AcDbObjectId& id : block->entityIds()) {
                    const AcDbEntity* ent = liveEntity(id);
                    if (ent == nullptr || ent->visibility() == AcDb::kInvisible || isAttributeDefinition(ent)) continue;
                    draw.beginEntity(ent);
                    // A nested reference comes back into drawContent() from here, one level
                    // deeper.
                    const_cast<AcDbEntity*>(ent)->worldDraw(&draw);
                }
            }
        }
        --g_drawDepth;
    }
    if (attributes) {
        // Attributes are in world coordinates already.
        zk::db::TransformedWorldDraw asIs(mode, AcGeMatrix3d::kIdentity, byBlock);
        for (size_t i = 0; i < m_subs.size(); ++i) {
            const AcDbEntity* attr = m_subs.at(i);
            if (attr == nullptr || attr->isErased() || attr->visibility() == AcDb::kInvisible) continue;
            asIs.beginEntity(attr);
            const_cast<AcDbEntity*>(attr)->worldDraw(&asIs);
        }
    }
    // Entities drawn above may have changed the traits, so the values found on entry are put back,
    // with this reference's layer in place of a null one.
    traits.setColor(byBlock.color);
    traits.setLayer(byBlock.layer);
    traits.setLineWeight(byBlock.lineWeight);
}

Adesk::Boolean AcDbBlockReference::subWorldDraw(AcGiWorldDraw* mode) {
    drawContent(mode, m_rows, m_columns, true);
    return Adesk::kTrue;
}

// A draw that allows a deviation (a picture: a quarter of a pixel) cannot show the content of
// a reference that covers less than a pixel.
bool AcDbBlockReference::tooSmallToSee(const AcGiWorldDraw* mode) const {
    const AcGePoint3d at = position();
    const double deviation = mode->deviation(0, at);
    // Must come before the extents are asked for, because subGetGeomExtents() itself calls
    // drawContent() and so returns here.
    if (!(deviation > 0.0)) return false;
    AcDbExtents ext;
    if (getGeomExtents(ext) != Acad::eOk) return false;
    const AcGeVector3d size = ext.maxPoint() - ext.minPoint();
    // With a deviation of 0.25 the limit is 1, so a reference whose longest side is 0.8 is
    // skipped. One long side is enough to have it drawn.
    return std::max({size.x, size.y, size.z}) < 4.0 * deviation;
}

// World box of a single cell, without the array steps and without attributes. A reference outside
// a database has no change count to check against and is computed afresh each time.
AcDbExtents AcDbBlockReference::cellExtents() const {
    const AcDbDatabase* db = database();
    if (db != nullptr && m_cellExtentsStamp == db->changeCount()) return m_cellExtents;
    const auto* block = blockOf(m_block);
    // The flag marks a search in progress: a block that contains itself reaches this object again
    // and gets an empty box instead of recursing forever.
    if (block == nullptr || m_findingExtents) return {};
    m_findingExtents = true;
    const AcGeMatrix3d xform = blockTransform();
    zk::db::ExtentsWorldDraw own;
    zk::db::TransformedWorldDraw draw(&own, xform, {});
    AcDbExtents ext;
    for (const AcDbObjectId& id : block->entityIds()) {
        const AcDbEntity* ent = liveEntity(id);
        if (ent == nullptr || ent->visibility() == AcDb::kInvisible || isAttributeDefinition(ent)) continue;
        AcDbExtents inner;
        if (const auto* ref = AcDbBlockReference::cast(ent)) {
            // Nested references give their box instead of being drawn, which reuses their cached
            // extents and avoids expanding each instance.
            if (ref->getGeomExtents(inner) != Acad::eOk) continue;
            const AcGePoint3d lo = inner.minPoint(), hi = inner.maxPoint();
            // The bits of the counter pick the corners, so 5 is high x, low y, high z. All eight
            // are needed because a rotation can make any of them extreme; the result encloses the
            // content but may be larger than it.
            for (int corner = 0; corner < 8; ++corner)
                ext.addPoint(xform * AcGePoint3d(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z));
            continue;
        }
        draw.beginEntity(ent);
        const_cast<AcDbEntity*>(ent)->worldDraw(&draw);
    }
    if (own.extents().isValid()) ext.addExt(own.extents());
    m_findingExtents = false;
    if (db != nullptr) {
        m_cellExtents = ext;
        m_cellExtentsStamp = db->changeCount();
    }
    return ext;
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const {
    zk::db::ExtentsWorldDraw attributes;
    drawContent(&attributes, 0, 0, true);
    AcDbExtents ext;
    if (const AcDbExtents cell = cellExtents(); cell.isValid()) {
        const AcGePoint3d lo = cell.minPoint(), hi = cell.maxPoint();
        // The four outermost cells bound the whole grid, so the cells between need no visit: 4
        // columns at spacing 5 put the last one 15 along.
        const AcGeVector3d lastColumn = columnStep() * (m_columns - 1), lastRow = rowStep() * (m_rows - 1);
        for (const AcGeVector3d& corner : {AcGeVector3d(), lastColumn, lastRow, lastColumn + lastRow}) {
            ext.addPoint(lo + corner);
            ext.addPoint(hi + corner);
        }
    }
    if (attributes.extents().isValid()) ext.addExt(attributes.extents());
    // An empty block without visible attributes has no box; cellExtents() skips such a nested
    // reference.
    if (!ext.isValid()) return Acad::eInvalidExtents;
    extents = ext;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform) {
    // The steps must be taken before setBlockTransform() replaces the normal and rotation they
    // depend on.
    const AcGeVector3d colStep = xform * columnStep(), rowStep = xform * this->rowStep();
    // On failure nothing has changed yet, so the spacings and attributes still match the
    // reference.
    Acad::ErrorStatus es = setBlockTransform(xform * blockTransform());
    if (es != Acad::eOk) return es;
    // The spacings along the new axes; a reflection makes one of them negative.
    m_columnSpacing = colStep.dotProduct(zk::db::ocsDirection(m_normal, m_rotation));
    // Mirroring y to -y with spacings 5 and 3 turns the rotation to 180 degrees, so the columns
    // get -5 and the rows keep 3.
    m_rowSpacing = rowStep.dotProduct(zk::db::ocsDirection(m_normal, m_rotation + M_PI / 2));
    // Attributes hold world coordinates of their own and would stay behind if not transformed
    // here.
    m_subs.modifyEach([&](AcDbEntity* attr) { attr->transformBy(xform); });
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entitySet) const {
    if (isArray()) return Acad::eNotApplicable;
    const auto* block = blockOf(m_block);
    if (block == nullptr) return Acad::eInvalidInput;
    const AcGeMatrix3d xform = blockTransform();
    AcDbVoidPtrArray made;
    for (const AcDbObjectId& id : block->entityIds()) {
        const AcDbEntity* ent = liveEntity(id);
        // Unlike drawing, this does not test visibility, so hidden entities are copied too. The
        // reference's attributes are not among the results.
        if (ent == nullptr || isAttributeDefinition(ent)) continue;
        AcDbEntity* copy = AcDbEntity::cast(ent->clone());
        Acad::ErrorStatus es = copy ? copy->transformBy(xform) : Acad::eNotApplicable;
        if (es != Acad::eOk) {
            // All or nothing: a part that cannot be placed fails the whole explosion.
            delete copy;
            for (int i = 0; i < made.length(); ++i) delete static_cast<AcDbEntity*>(made[i]);
            return es;
        }
        made.append(copy);
    }
    // The caller's array is touched only once each copy has succeeded; the copies then belong to
    // the caller.
    entitySet.append(made);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                       AcDbIntArray&) const {
    gripPoints.append(position());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty()) return Acad::eOk;
    // There is a single grip, so any index moves the whole reference, and going through
    // transformBy() takes the attributes along.
    return transformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus AcDbBlockReference::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                        const AcGePoint3d&, const AcGePoint3d&, const AcGeMatrix3d&,
                                                        AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    if (osnapMode == AcDb::kOsModeIns) snapPoints.append(position());
    return Acad::eOk;
}

// ---- filing ----

namespace {

// Columns and rows: at least one, at most 32767.
struct ArrayCount : zk::db::FieldKind<Adesk::UInt16> {
    // Out-of-range counts are pulled into range instead of refused: 0 becomes 1 and 40000 becomes
    // 32767.
    static Adesk::UInt16 dxfIn(AcDbDxfFiler* f, const zk::db::DxfItem& item) { return arrayCount(f->toInt(item)); }
};

bool isOneCount(const Adesk::UInt16& v) { return v == 1; }

}  // namespace

namespace zk::db {
template <>
struct FieldsOf<AcDbBlockReference> {
    using R = AcDbBlockReference;
    // The marker names an array "AcDbMInsertBlock"; the groups kept under either marker follow the
    // fields.
    struct ReferenceMarker {
        void dwgOut(const R&, AcDbDwgFiler*) const {}
        void dwgIn(R&, AcDbDwgFiler*) const {}
        void dxfOut(const R& r, AcDbDxfFiler* f, const char*&) const {
            // The name is worked out from the present state at each writing; the marker that was
            // read is not remembered.
            f->writeSubclass(r.isArray() ? "AcDbMInsertBlock" : "AcDbBlockReference");
        }
        bool dxfIn(R&, AcDbDxfFiler*, const DxfItem&, bool&) const { return false; }
        bool isMarker(std::string_view m) const { return m == "AcDbBlockReference" || m == "AcDbMInsertBlock"; }
    };
    // 66 says attributes follow.
    static constexpr Groups<R> follow{[](const R& r, AcDbDxfFiler* f) {
                                          if (r.expectsSubentities()) f->writeInt(66, 1);
                                      },
                                      [](R& r, AcDbDxfFiler* f, const DxfItem& item) {
                                          if (item.code != 66) return false;
                                          // Records the announcement from the file, so
                                          // expectsSubentities() is true even while m_subs is
                                          // still empty.
                                          r.m_attributesFollow = f->toInt(item) != 0;
                                          return true;
                                      }};
    // The scale factors 41, 42, 43, each left out at 1.
    static constexpr Groups<R> scale{
        [](const R& r, AcDbDxfFiler* f) {
            if (r.m_scale.sx != 1.0) f->writeDouble(41, r.m_scale.sx);
            if (r.m_scale.sy != 1.0) f->writeDouble(42, r.m_scale.sy);
            if (r.m_scale.sz != 1.0) f->writeDouble(43, r.m_scale.sz);
        },
        [](R& r, AcDbDxfFiler* f, const DxfItem& item) {
            double* factor = item.code == 41 ? &r.m_scale.sx : item.code == 42 ? &r.m_scale.sy
                             : item.code == 43 ? &r.m_scale.sz : nullptr;
            if (factor != nullptr) *factor = f->toDouble(item);
            // False for other codes leaves the group to the other entries. A factor missing from
            // the file keeps its present value.
            return factor != nullptr;
        },
        [](const R& r, AcDbDwgFiler* f) {
            // The binary form has no codes to tell the factors apart, so all three are written, in
            // the order in which they are read below.
            f->writeDouble(r.m_scale.sx);
            f->writeDouble(r.m_scale.sy);
            f->writeDouble(r.m_scale.sz);
        },
        [](R& r, AcDbDwgFiler* f) {
            f->readDouble(&r.m_scale.sx);
            f->readDouble(&r.m_scale.sy);
            f->readDouble(&r.m_scale.sz);
        }};
    // The groups kept under either marker, written after the fields.
    static constexpr Groups<R> kept{[](const R& r, AcDbDxfFiler* f) {
        f->writeKept(&r, "AcDbBlockReference");
        f->writeKept(&r, "AcDbMInsertBlock");
    }};
    // The position is filed as stored, relative to the normal's plane, without the conversion of
    // setPosition(), so it does not depend on the normal being read first.
    static constexpr FieldTable table{ReferenceMarker{},
                                      follow,
                                      field<RecordNameKind<AcDbDatabase::kBlock>>(2, &R::m_block),
                                      field(10, &R::m_position),
                                      scale,
                                      field<Degrees>(50, &R::m_rotation).omitWhen(isZero),
                                      field<ArrayCount>(70, &R::m_columns).omitWhen(isOneCount),
                                      field<ArrayCount>(71, &R::m_rows).omitWhen(isOneCount),
                                      field(44, &R::m_columnSpacing).omitWhen(isZero),
                                      field(45, &R::m_rowSpacing).omitWhen(isZero),
                                      field(210, &R::m_normal).omitWhen(isWorldZ).mendWith(mendUnitNormal),
                                      stored(&R::m_attributesFollow),
                                      kept,
                                      OwnedSubentities<R>{&R::m_subs}};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbBlockReference, AcDbEntity)

