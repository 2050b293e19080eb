/*
 * Holds the properties that drawable database objects share (layer, linetype, linetype scale,
 * colour, lineweight, visibility) and files them in binary and DXF form. A setter that refuses its
 * input leaves the old value in place. The effective getters resolve ByLayer through the layer
 * record. Operations that a subclass does not override do nothing, answer eNotApplicable, or are
 * derived from others: stretch points from grips, extents and intersections from drawn geometry.
 * Both writers and the binary reader start with the AcDbObject part, and DXF groups not taken here
 * are passed on to it.
 */
#include "db/AcDbEntity.h"
#include "base/AcutString.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"
#include "db/EntityIntersections.h"
#include "db/ExtentsWorldDraw.h"
#include "db/LineWeights.h"
#include "db/SymbolLookup.h"

ACRX_DEFINE_HOST_CLASS(AcDbEntity, AcDbObject, L"", nullptr)

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

// An entity not yet in a database looks up names in the working database instead. The result can
// still be null, which callers check.
static AcDbDatabase* targetDb(const AcDbEntity* e) {
    AcDbDatabase* db = e->database();
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

// True for the linetype name "ByLayer" in any case. No letter outside ASCII lowers to one of
// its letters, so comparing the ASCII bytes is comparing the folded names.
static bool isByLayer(std::string_view name) {
    constexpr std::string_view byLayer = "bylayer";
    if (name.size() != byLayer.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != byLayer[i]) return false;
    }
    return true;
}

// Returns a newly allocated string that the caller must release; layerName() gives the same name
// without that duty.
ACHAR* AcDbEntity::layer() const { return acutNewString(layerName().c_str()); }
std::wstring AcDbEntity::layerName() const { return zk::db::recordName(m_layer); }

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* newVal, bool, bool) {
    AcDbDatabase* db = targetDb(this);
    if (db == nullptr || newVal == nullptr) return Acad::eNoDatabase;
    AcDbObjectId id = zk::db::recordByName(db, AcDbDatabase::kLayer, newVal, false);
    if (id.isNull()) return Acad::eKeyNotFound;
    m_layer = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId newVal, bool, bool) {
    // A null layer is refused here, while the linetype setter that takes an id accepts a null one.
    if (newVal.isNull()) return Acad::eNullObjectId;
    m_layer = newVal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool) {
    m_color = color;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, bool) {
    // Index 0 stands for ByBlock and 256 for ByLayer, so 256 is the last value let through.
    if (color > 256) return Acad::eInvalidInput;
    m_color.setColorIndex(color);
    return Acad::eOk;
}

// Resolves the colour to an index that can be drawn: ByBlock, or ByLayer with no layer record to
// ask, falls back to 7. The layer record is read straight from its stub without being opened, so
// this works whatever its open state.
Adesk::UInt16 AcDbEntity::effectiveColorIndex() const {
    if (!m_color.isByLayer()) return m_color.isByBlock() ? 7 : m_color.colorIndex();
    const auto* layer = m_layer.isNull() ? nullptr : AcDbLayerTableRecord::cast(m_layer.stub()->obj);
    return layer ? layer->color().colorIndex() : 7;
}

ACHAR* AcDbEntity::linetype() const {
    std::wstring name = zk::db::recordName(m_linetype);
    // A linetype without a name reads as ByLayer, which matches dxfOutFields leaving group 6 out
    // in that case.
    return acutNewString(name.empty() ? L"ByLayer" : name.c_str());
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* newVal, bool) {
    AcDbDatabase* db = targetDb(this);
    if (db == nullptr || newVal == nullptr) return Acad::eNoDatabase;
    AcDbObjectId id = zk::db::recordByName(db, AcDbDatabase::kLinetype, newVal, false);
    if (id.isNull()) return Acad::eKeyNotFound;
    m_linetype = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId newVal, bool) {
    m_linetype = newVal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double newval, bool) {
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(newval > 0)) return Acad::eInvalidInput;
    m_ltScale = newval;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight newVal, bool) {
    // Checked before the value is narrowed to the 16 bits in which it is stored and filed.
    if (!zk::db::isLineWeight(newVal)) return Acad::eInvalidInput;
    m_lineWeight = static_cast<Adesk::Int16>(newVal);
    return Acad::eOk;
}

// Only ByLayer is resolved; the other special weights come back as they are. Without a layer
// record the answer is the default lineweight.
AcDb::LineWeight AcDbEntity::effectiveLineWeight() const {
    if (m_lineWeight != AcDb::kLnWtByLayer) return lineWeight();
    const auto* layer = m_layer.isNull() ? nullptr : AcDbLayerTableRecord::cast(m_layer.stub()->obj);
    return layer ? layer->lineWeight() : AcDb::kLnWtByLwDefault;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility newVal, bool) {
    m_invisible = newVal == AcDb::kInvisible;
    return Acad::eOk;
}

// The ids are copied untranslated, so the layer and linetype remain records of the source entity's
// database.
Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* p, bool) {
    if (p == nullptr) return Acad::eNullEntityPointer;
    m_layer = p->m_layer;
    m_linetype = p->m_linetype;
    m_ltScale = p->m_ltScale;
    m_color = p->m_color;
    m_lineWeight = p->m_lineWeight;
    m_invisible = p->m_invisible;
    return Acad::eOk;
}

// The given database wins over the entity's own and the working one. Visibility is left as it was,
// and the linetype scale becomes 1.0 rather than a value from the database.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* pDb) {
    AcDbDatabase* db = pDb ? pDb : targetDb(this);
    if (db == nullptr) return;
    m_layer = db->clayer();
    m_linetype = db->celtype();
    m_color.setColorIndex(db->cecolorIndex());
    m_lineWeight = static_cast<Adesk::Int16>(db->celweight());
    m_ltScale = 1.0;
    // Called last, so that a subclass finds the common properties already set.
    subSetDatabaseDefaults(db);
}

Acad::ErrorStatus AcDbEntity::highlight() const { return Acad::eOk; }
Acad::ErrorStatus AcDbEntity::unhighlight() const { return Acad::eOk; }

// ---- default operations ----

Adesk::Boolean AcDbEntity::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }
Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

// On success the caller owns the new entity. A class that does not override subTransformBy fails
// here, since the default answers eNotApplicable.
Acad::ErrorStatus AcDbEntity::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
    ent = AcDbEntity::cast(clone());
    if (ent == nullptr) return Acad::eNotApplicable;
    Acad::ErrorStatus es = ent->transformBy(xform);
    if (es != Acad::eOk) {
        // The copy is still owned here, so it is freed and the pointer cleared; a caller never
        // gets a half-made entity.
        delete ent;
        ent = nullptr;
    }
    return es;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
    return Acad::eOk;
}
Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
    return Acad::eOk;
}
// Stretch points are the grip points. The move below also goes through the grips, so an index from
// this list means the same point there; a subclass that overrides one of the pair must keep the
// indices in step.
Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& pts) const {
    AcDbIntArray modes, ids;
    return getGripPoints(pts, modes, ids);
}
Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}
Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                AcDbIntArray&) const {
    return Acad::eOk;
}

// Finds the box by drawing the entity into a collector that gathers extents. An entity that draws
// nothing gets eInvalidExtents, and `extents` is left untouched. Drawing is not const, hence the
// cast.
Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents& extents) const {
    zk::db::ExtentsWorldDraw draw;
    const_cast<AcDbEntity*>(this)->worldDraw(&draw);
    if (!draw.extents().isValid()) return Acad::eInvalidExtents;
    extents = draw.extents();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                               AcGePoint3dArray& points, Adesk::GsMarker,
                                               Adesk::GsMarker) const {
    if (pEnt == nullptr) return Acad::eNullEntityPointer;
    return zk::db::intersectDrawnGeometry(this, pEnt, intType, points);
}

void AcDbEntity::subList() const {}

// ---- filing ----

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* f) const {
    // dwgInFields reads in exactly this order, and clone() and copyFrom() pass through both. A
    // field added to one must be added at the same place in the other.
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeHardPointerId(m_layer);
    f->writeHardPointerId(m_linetype);
    f->writeDouble(m_ltScale);
    zk::db::writeColor(f, m_color);
    f->writeInt16(m_lineWeight);
    f->writeBool(m_invisible);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* f) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    f->readHardPointerId(&m_layer);
    f->readHardPointerId(&m_linetype);
    f->readDouble(&m_ltScale);
    zk::db::readColor(f, m_color);
    f->readInt16(&m_lineWeight);
    f->readBool(&m_invisible);
    return f->filerStatus();
}

bool AcDbEntity::isOwnSubclassMarker(std::string_view marker) const { return marker == "AcDbEntity"; }

// Returning false hands the group back to dxfInHostGroups, which keeps it as unknown instead of
// dropping it.
bool AcDbEntity::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 8:
            m_layer = zk::db::recordByName(filer->database(), AcDbDatabase::kLayer, item.text, true);
            return true;
        case 6:
            m_linetype = zk::db::recordByName(filer->database(), AcDbDatabase::kLinetype, item.text, true);
            return true;
        case 62: {
            Adesk::Int64 v = filer->toInt(item);
            // An index outside 0 to 256 is not taken as a colour, and the check also makes the
            // 16-bit cast below lossless.
            if (v < 0 || v > 256) return false;
            // A true colour read before keeps its nearest index; it stays the true colour.
            if (!m_color.isByColor()) m_color.setColorIndex(static_cast<Adesk::UInt16>(v));
            return true;
        }
        case 420: {
            // Red sits in the high byte: 16711680 is 0xFF0000 and gives 255, 0, 0. The mask drops
            // anything above 24 bits. This replaces an index read earlier from group 62, so the
            // two groups may come in either order.
            auto rgb = static_cast<Adesk::UInt32>(filer->toInt(item)) & 0xFFFFFF;
            m_color.setRGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
            return true;
        }
        case 370:
            m_lineWeight = static_cast<Adesk::Int16>(zk::db::readLineWeight(filer, filer->toInt(item), 370));
            return true;
        case 48:
            m_ltScale = filer->toDouble(item);
            // A zero, negative or NaN scale in the file becomes 1.0, which keeps the rule that
            // setLinetypeScale enforces.
            if (!(m_ltScale > 0)) m_ltScale = 1.0;
            return true;
        case 60:
            m_invisible = filer->toInt(item) != 0;
            return true;
        case 92: case 160: case 310:
            // The proxy graphics of a custom entity are drawn again when it is saved.
            if (!isA()->isHostClass() && filer->currentSubclass() == "AcDbEntity") return true;
            // AcDbObject takes none of these three codes, so for host classes and in other
            // subclasses the groups are kept as unknown.
            return AcDbObject::dxfInGroup(filer, item);
        default:
            return AcDbObject::dxfInGroup(filer, item);
    }
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeSubclass("AcDbEntity");
    AcDbDatabase* db = database();
    // Group 67 marks an entity owned by the paper space block.
    if (db && ownerId() == db->paperSpaceId()) filer->writeInt(67, 1);
    const std::string& layer = zk::db::recordNameUtf8(m_layer);
    filer->writeText(8, layer.empty() ? std::string_view("0") : std::string_view(layer));
    const std::string& lt = zk::db::recordNameUtf8(m_linetype);
    if (!lt.empty() && !isByLayer(lt)) filer->writeText(6, lt);
    if (m_color.isByColor()) {
        // A true colour also writes its nearest index for readers that know only group 62. Reading
        // the pair back gives the true colour again.
        filer->writeInt(62, m_color.colorIndex());
        filer->writeInt(420, static_cast<Adesk::Int64>(m_color.rgb()));
    } else if (!m_color.isByLayer()) {
        filer->writeInt(62, m_color.colorIndex());
    }
    if (m_lineWeight != AcDb::kLnWtByLayer) filer->writeInt(370, m_lineWeight);
    if (m_ltScale != 1.0) filer->writeDouble(48, m_ltScale);
    if (m_invisible) filer->writeInt(60, 1);
    return filer->writeKept(this, "AcDbEntity");
}

// On success the entity is left open and the caller must close it; on failure pEnt is null.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& pEnt, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    pEnt = nullptr;
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(obj, id, mode, openErased);
    if (es != Acad::eOk) return es;
    pEnt = AcDbEntity::cast(obj);
    if (pEnt == nullptr) {
        // The object did open, only as something else, so it has to be closed here or it would
        // stay open with nobody holding it.
        obj->close();
        return Acad::eNotAnEntity;
    }
    return Acad::eOk;
}
