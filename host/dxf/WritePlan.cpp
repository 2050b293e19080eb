// The writer's first pass: classes and their instances, the objects of the OBJECTS section,
// and the handles of the objects the file needs that the drawing lacks.
#include <algorithm>

#include "db/AcDbBlockTable.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbSymbolTable.h"
#include "db/ComplexEntity.h"
#include "db/LiveObjects.h"
#include "db/proxies/AcDbProxyEntity.h"
#include "db/proxies/AcDbProxyObject.h"
#include "dxf/DrawingWriter.h"
#include "dxf/DxfError.h"
#include "dxf/DxfRecordName.h"
#include "rx/AcRxClass.h"

namespace zk::dxf {
namespace {

bool isLive(AcDbObjectId id) { return DxfOutFiler::handleOf(id) != 0; }

// True when the entity is written with sub-entities and a SEQEND after it.
bool hasSequence(const db::ComplexEntity* c) { return c->expectsSubentities() || !c->subentityIds().empty(); }

}  // namespace

// The drawing, group writer and progress callback are held by pointer or reference, so all three
// must outlive this object.
DrawingWriter::DrawingWriter(const AcDbDatabase* db, GroupWriter& writer, const Progress& progress)
    : db_(db), w_(writer), filer_(writer, db), progress_(progress), kept_(keptContentOf(db)) {}

// Makes one entry per class, when its first object is met. The result points into classes_, and a
// later call that adds a class can move the vector, so finish with it before calling again.
DrawingWriter::ClassInfo& DrawingWriter::infoOf(const AcDbObject* obj) {
    const AcRxClass* cls = obj->isA();
    // The bounds test matters on the first call, when lastClass_ is 0 and classes_ is still empty.
    if (lastClass_ < classes_.size() && classes_[lastClass_].cls == cls) return classes_[lastClass_];
    if (auto it = classIndex_.find(cls); it != classIndex_.end()) {
        lastClass_ = it->second;
        return classes_[lastClass_];
    }
    ClassInfo info;
    info.cls = cls;
    info.proxy = cls == AcDbProxyEntity::desc() || cls == AcDbProxyObject::desc();
    info.entity = cls->isDerivedFrom(AcDbEntity::desc());
    info.complex = dynamic_cast<const db::ComplexEntity*>(obj) != nullptr;
    info.tableOrRecord =
        cls->isDerivedFrom(AcDbSymbolTable::desc()) || cls->isDerivedFrom(AcDbSymbolTableRecord::desc());
    info.custom = !cls->isHostClass();
    // Proxies of one class can stand for different records, so their name stays empty here and
    // plan() counts them by original name.
    if (!info.proxy) info.dxfName = dxfRecordName(obj);
    lastClass_ = classes_.size();
    classIndex_.emplace(cls, lastClass_);
    classes_.push_back(std::move(info));
    return classes_.back();
}

static void failNoHandles() {
    throw DxfError(0, "the drawing's handles are used up (up to FFFFFFFFFFFFFFFF): none is left for new objects");
}

// Handles go up by one. After FFFFFFFFFFFFFFFF the counter wraps to 0, which marks it as used up:
// that last handle is still given out, but plan() then fails because no higher seed is left.
std::uint64_t DrawingWriter::newHandle() {
    if (nextHandle_ == 0) failNoHandles();
    return nextHandle_++;
}

// The seed must be loaded before any handle is taken. With seed 50 (hex), a missing SEQEND gets
// 50, a block lacking both ends gets 51 and 52, a new layout dictionary 53 and its first layout
// 54, leaving 55 as the next seed.
void DrawingWriter::plan() {
    nextHandle_ = db_->handseed().value();
    const AcDbObjectId nod = db_->namedObjectsDictionaryId();
    db_->forEachObjectId([&](AcDbObjectId id) {
        const AcDbObject* obj = db::liveObject(id);
        if (obj == nullptr) return;
        ClassInfo& info = infoOf(obj);
        ++info.instances;
        if (info.proxy) ++proxyCounts_[*proxyRecordName(obj)];
        if (info.entity) {
            if (info.complex) {
                const auto* c = dynamic_cast<const db::ComplexEntity*>(obj);
                if (hasSequence(c) && !isLive(c->seqEndId())) madeSeqEnd_[obj] = newHandle();
            }
            return;
        }
        // Tables, their records and the named objects dictionary stay out of objects_, which holds
        // only what follows that dictionary.
        if (!info.tableOrRecord && id != nod) objects_.push_back(obj);
    });
    // Sorting by handle makes the output order independent of how the database walks its ids.
    std::sort(objects_.begin(), objects_.end(),
              [](const AcDbObject* a, const AcDbObject* b) { return a->handle().value() < b->handle().value(); });
    planBlocks();
    // Layouts held as proxies have no dxfName in classes_, so they are looked up by original name
    // first.
    bool hasLayouts = proxyCounts_.count("LAYOUT") != 0;
    for (const auto& c : classes_) hasLayouts = hasLayouts || (c.dxfName == "LAYOUT" && c.instances > 0);
    planLayouts(hasLayouts);
    // $HANDSEED names a handle above every one written.
    if (nextHandle_ == 0) failNoHandles();
}

void DrawingWriter::planBlocks() {
    const auto* table = AcDbBlockTable::cast(db::slotObject(db_->blockTableId()));
    if (table == nullptr) return;
    for (const auto& id : table->recordIds()) {
        const auto* block = isLive(id) ? AcDbBlockTableRecord::cast(db::slotObject(id)) : nullptr;
        if (block == nullptr) continue;
        // Each end is tested alone, so a block lacking only its ENDBLK takes one handle.
        if (!isLive(block->blockBeginId())) madeBegin_[block] = newHandle();
        if (!isLive(block->blockEndId())) madeEnd_[block] = newHandle();
    }
}

// Does nothing if the drawing has even one layout, or lacks a block table or a live named objects
// dictionary.
void DrawingWriter::planLayouts(bool drawingHasLayouts) {
    const auto* table = AcDbBlockTable::cast(db::slotObject(db_->blockTableId()));
    const AcDbObjectId nodId = db_->namedObjectsDictionaryId();
    const auto* nod = isLive(nodId) ? AcDbDictionary::cast(db::slotObject(nodId)) : nullptr;
    if (drawingHasLayouts || table == nullptr || nod == nullptr) return;
    // Handles in the order the objects are written: the dictionary, then its layouts.
    AcDbObjectId existing;
    // An entry whose dictionary is not live counts as absent, and a new dictionary is planned.
    const bool hasDictionary = nod->getAt(L"ACAD_LAYOUT", existing) == Acad::eOk && isLive(existing);
    layouts_.newDictionary = !hasDictionary;
    layouts_.dictionary = hasDictionary ? existing.handle().value() : newHandle();
    for (const auto& id : table->recordIds()) {
        const auto* block = isLive(id) ? AcDbBlockTableRecord::cast(db::slotObject(id)) : nullptr;
        if (block == nullptr || !block->isLayout()) continue;
        MinimalLayout l = layoutFor(id, block->name(), newHandle());
        // A block with a live layout keeps its own pointer; otherwise a 340 group is added after
        // its group 2. The handle is read before l is moved from.
        if (!isLive(block->getLayoutId()))
            additions_[block].push_back({"AcDbBlockTableRecord", 2, {{340, AcDbHandle(l.handle).hex()}}});
        layouts_.layouts.push_back(std::move(l));
    }
    if (hasDictionary) {
        std::vector<db::KeptGroup> entries;
        for (const auto& l : layouts_.layouts) {
            entries.push_back({3, l.name});
            entries.push_back({350, AcDbHandle(l.handle).hex()});
        }
        additions_[db::slotObject(existing)].push_back({"AcDbDictionary", 0, std::move(entries)});
    } else {
        // The new dictionary is no database object that additions_ could be keyed by, so only the
        // link to it from the named objects dictionary is added here.
        additions_[nod].push_back(
            {"AcDbDictionary", 0, {{3, "ACAD_LAYOUT"}, {350, AcDbHandle(layouts_.dictionary).hex()}}});
    }
}

}  // namespace zk::dxf
