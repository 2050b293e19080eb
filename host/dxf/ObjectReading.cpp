// Reading the TABLES, BLOCKS, ENTITIES and OBJECTS sections: one object at a time, each made
// from its class by its DXF name and bound to the handle the file gives it.
#include "dxf/DrawingReader.h"

#include <memory>

#include "base/Blanks.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbSymbolTables.h"
#include "db/ComplexEntity.h"
#include "db/LiveObjects.h"
#include "db/ReaderAccess.h"
#include "db/SymbolLookup.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/proxies/AcDbProxyEntity.h"
#include "db/proxies/AcDbProxyObject.h"
#include "dxf/DxfError.h"
#include "rx/AcRxClass.h"

namespace zk::dxf {
namespace {

// Ties a table's name in the file to its place in the database and to the functions that give the
// class of the table and of its records.
struct TableKind {
    const char* name;
    AcDbDatabase::TableSlot slot;
    AcRxClass* (*table)();
    AcRxClass* (*record)();
};

const TableKind kTableKinds[] = {
    {"VPORT", AcDbDatabase::kVport, &AcDbViewportTable::desc, &AcDbViewportTableRecord::desc},
    {"LTYPE", AcDbDatabase::kLinetype, &AcDbLinetypeTable::desc, &AcDbLinetypeTableRecord::desc},
    {"LAYER", AcDbDatabase::kLayer, &AcDbLayerTable::desc, &AcDbLayerTableRecord::desc},
    {"STYLE", AcDbDatabase::kStyle, &AcDbTextStyleTable::desc, &AcDbTextStyleTableRecord::desc},
    {"VIEW", AcDbDatabase::kView, &AcDbViewTable::desc, &AcDbViewTableRecord::desc},
    {"UCS", AcDbDatabase::kUcs, &AcDbUCSTable::desc, &AcDbUCSTableRecord::desc},
    {"APPID", AcDbDatabase::kRegApp, &AcDbRegAppTable::desc, &AcDbRegAppTableRecord::desc},
    {"DIMSTYLE", AcDbDatabase::kDimStyle, &AcDbDimStyleTable::desc, &AcDbDimStyleTableRecord::desc},
    {"BLOCK_RECORD", AcDbDatabase::kBlock, &AcDbBlockTable::desc, &AcDbBlockTableRecord::desc},
};

const TableKind* tableKind(std::string_view name) {
    // The match is exact, in upper case. Null makes readTable() keep the table as raw groups.
    for (const auto& k : kTableKinds)
        if (name == k.name) return &k;
    return nullptr;
}

// Object types that only the file's structure uses; as entities they mean a damaged file.
bool isStructureName(std::string_view t) {
    // ENDSEC, ENDTAB and ENDBLK are in the list too, so the loops that use this must test for
    // their own end marker first.
    return t == "SECTION" || t == "ENDSEC" || t == "EOF" || t == "TABLE" || t == "ENDTAB" || t == "CLASS" ||
           t == "BLOCK" || t == "ENDBLK";
}

AcDbBlockTableRecord* blockRecord(AcDbObjectId id) {
    return id.isNull() ? nullptr : AcDbBlockTableRecord::cast(db::slotObject(id));
}

}  // namespace

// ---- objects ----

AcRxClass* DrawingReader::classOf(std::string_view dxfName) {
    // Objects of one type tend to come in runs, so the last answer is tried before the map.
    // lastClass_ points into classes_, whose entries must therefore stay in place and not be
    // erased.
    if (lastClass_ != nullptr && lastClass_->first == dxfName) return lastClass_->second;
    auto it = classes_.find(dxfName);
    if (it == classes_.end()) {
        AcRxClass* c = acrxFindClassByDxfName(zk::utf8ToWide(dxfName).c_str());
        // A class that cannot be constructed, or is not a database object, counts as unknown. The
        // null is stored as well, so a strange name is searched for once, and make() builds a
        // proxy for it.
        if (c != nullptr && (c->constructor() == nullptr || !c->isDerivedFrom(AcDbObject::desc()))) c = nullptr;
        it = classes_.emplace(std::string(dxfName), c).first;
    }
    lastClass_ = &*it;
    return it->second;
}

// Types that several classes share are told apart by the polyline's flags (group 70) and by
// the vertex's polyline; meshes and vertices of unknown polylines are kept as proxies.
AcRxClass* DrawingReader::resolveClass() {
    if (type_ == "POLYLINE") {
        // Looks ahead without consuming, so the polyline still reads its own flags later. Flags 9
        // (8 + 1) give a 3D polyline, 1 or no group 70 a 2D one, and 16 or 64 a proxy.
        std::int64_t flags = 0;
        for (const Group& g : reader_.lookAhead())
            if (g.code == 70) {
                flags = g.asInt();
                break;
            }
        if (flags & (16 | 64)) return nullptr;
        return flags & 8 ? AcDb3dPolyline::desc() : AcDb2dPolyline::desc();
    }
    if (type_ == "VERTEX") {
        // parent_ is set by readSubentities() while it reads what follows a polyline and cleared
        // afterwards.
        if (AcDb3dPolyline::cast(parent_) != nullptr) return AcDb3dPolylineVertex::desc();
        if (AcDb2dPolyline::cast(parent_) != nullptr) return AcDb2dVertex::desc();
        return nullptr;
    }
    return classOf(type_);
}

// Makes an empty object for type_, owned by the caller. An unknown type becomes a proxy that
// remembers its DXF name, so it passes even where expected is given. The entity and object proxies
// differ, so kind must be right: readEntity() relies on getting an entity back.
AcDbObject* DrawingReader::make(Kind kind, AcRxClass* expected) {
    AcRxClass* cls = resolveClass();
    const bool entity = kind == Kind::Entity;
    if (cls != nullptr) {
        if (expected != nullptr && cls != expected) unexpected(("in the " + section_ + " section").c_str());
        // An entity among objects, or the reverse, is refused here, before anything is made.
        if (cls->isDerivedFrom(AcDbEntity::desc()) != entity)
            unexpected(entity ? "in the place of an entity" : "in the place of an object");
        AcRxObject* made = cls->create();
        if (auto* obj = AcDbObject::cast(made)) return obj;
        delete made;
    }
    // The C++ class name comes from the file's own class records; without one the proxy's class
    // name is left empty.
    const ClassRecord* record = kept_->findClass(type_);
    std::wstring className = record ? zk::utf8ToWide(record->cppName) : std::wstring();
    if (entity) {
        auto proxy = std::make_unique<AcDbProxyEntity>();
        proxy->setOriginalDxfName(type_);
        proxy->setOriginalClassName(std::move(className));
        return proxy.release();
    }
    auto proxy = std::make_unique<AcDbProxyObject>();
    proxy->setOriginalDxfName(type_);
    proxy->setOriginalClassName(std::move(className));
    return proxy.release();
}

// An object without a handle (R12), or with one that another object has taken already,
// gets a new one.
void DrawingReader::bind(AcDbObject* obj, std::uint64_t handle) {
    AcDbObjectId id;
    // The id is found or made by handle, so a reference read earlier and the object that arrives
    // now share one id. If handle 2A already has its object, a second object with 2A gets a new
    // id, and references to 2A still mean the first.
    if (handle != 0) db_->getAcDbObjectId(id, true, AcDbHandle(handle));
    if (id.isNull() || db::slotObject(id) != nullptr) id = db_->newObjectId();
    db::attachRead(obj, id);
}

void DrawingReader::readBody(AcDbObject* obj, bool isEntity) {
    // The order matters: the object takes the groups it knows, keepRest() deals with what it left,
    // and errors are raised before the extended data that closes the object is read.
    filer_.beginObject(isEntity);
    obj->dxfInFields(&filer_);
    filer_.keepRest(obj);
    filer_.throwIfFailed();
    if (resbuf* xdata = filer_.readExtendedData()) {
        // The chain belongs to this method, which releases it once the object has been given it.
        obj->setXData(xdata);
        acutRelRb(xdata);
    }
}

// Reads one whole object whose type line is already in type_: make, handle, bind, then the body.
// The body comes after bind() so that the object has its id while its fields are read. The result
// belongs to the database.
AcDbObject* DrawingReader::readObject(Kind kind, AcRxClass* expected) {
    // The reader owns the object until the database takes it (bind).
    std::unique_ptr<AcDbObject> made(make(kind, expected));
    std::uint64_t handle = 0;
    const Group& g = take();
    // The handle is looked for in the first group alone; DIMSTYLE records use 105 for it. Another
    // group is pushed back for the body, and the handle stays 0, which makes bind() choose a new
    // id.
    if (g.code == 5 || g.code == 105) handle = g.asHandle();
    else reader_.pushBack(g);
    bind(made.get(), handle);
    AcDbObject* obj = made.release();
    readBody(obj, kind == Kind::Entity);
    reportProgress();
    return obj;
}

void DrawingReader::ensureTables() {
    // Makes the tables the file did not supply, so that later sections can look up and add records
    // even if there was no TABLES section. Tables already set are left alone, so it can be called
    // at the start of several sections.
    for (const auto& k : kTableKinds) {
        if (!db_->tableId(k.slot).isNull()) continue;
        auto* table = AcDbObject::cast(k.table()->create());
        AcDbObjectId id;
        db_->addAcDbObject(id, table);
        // addAcDbObject leaves the new table open, so it is closed here.
        table->close();
        db_->setTableId(k.slot, id);
    }
}

void DrawingReader::ensureSpaces() {
    // Finds the two space blocks by name or makes them. They are records of the block table, so
    // ensureTables() must have run.
    if (db_->modelSpaceId().isNull())
        db_->setModelSpaceId(db::recordByName(db_, AcDbDatabase::kBlock, ACDB_MODEL_SPACE, true));
    if (db_->paperSpaceId().isNull())
        db_->setPaperSpaceId(db::recordByName(db_, AcDbDatabase::kBlock, ACDB_PAPER_SPACE, true));
}

// ---- TABLES ----

void DrawingReader::readTables() {
    for (;;) {
        nextType();
        if (type_ == "ENDSEC") return;
        if (type_ != "TABLE") unexpected("in the TABLES section (expected \"0 TABLE\")");
        readTable();
    }
}

void DrawingReader::readTable() {
    // The table's name (2) and handle (5) lead, in either order.
    std::string name;
    std::uint64_t handle = 0;
    for (;;) {
        Group g = next();
        // Each is taken once. In "2 LAYER, 5 2, 330 0" the 330 ends the loop and is pushed back
        // for the table's body; so would a second 2 or 5.
        if (g.code == 2 && name.empty()) name.assign(trimBlanks(g.value));
        else if (g.code == 5 && handle == 0) handle = g.asHandle();
        else {
            reader_.pushBack(g);
            break;
        }
    }
    if (name.empty()) throw DxfError(typeLine_, "a TABLE without its name (group code 2)");
    const TableKind* kind = tableKind(name);
    if (kind == nullptr) return keepRawTable(std::move(name), handle);

    type_ = "TABLE";
    auto* table = AcDbSymbolTable::cast(kind->table()->create());
    // The table is bound and read in full even if it turns out to be a second one, because its
    // groups have to be consumed before its records can be reached.
    bind(table, handle);
    readBody(table, false);
    reportProgress();
    AcDbSymbolTable* into = table;
    if (db_->tableId(kind->slot).isNull()) {
        db_->setTableId(kind->slot, table->objectId());
    } else {
        // A second table of a kind: its records join the first, it is dropped.
        db::dropRead(table);
        into = AcDbSymbolTable::cast(db::slotObject(db_->tableId(kind->slot)));
    }
    for (;;) {
        nextType();
        if (type_ == "ENDTAB") return;
        // A lost ENDTAB is reported here; otherwise the next table or section would be read as a
        // record of this one.
        if (isStructureName(type_)) throw DxfError(typeLine_, "the " + name + " table has no \"0 ENDTAB\"");
        AcDbObject* rec = readObject(Kind::Record, kind->record());
        // The owner is set from the table the record was found in, whatever the file says. This
        // covers files without owner handles and the records of a second, dropped table.
        db::setOwner(rec, into->objectId());
        into->appendRecordId(rec->objectId());
    }
}

// A table of a kind the host does not know is kept whole; its records' handles are taken.
void DrawingReader::keepRawTable(std::string name, std::uint64_t handle) {
    // The name is kept apart from the groups, and the handle read by readTable() is put back as
    // the first group. The ENDTAB is not stored.
    RawBlock block{std::move(name), {}};
    if (handle != 0) block.groups.push_back({5, AcDbHandle(handle).hex()});
    for (;;) {
        Group g = next();
        std::string_view v = trimBlanks(g.value);
        if (g.code == 0 && v == "ENDTAB") break;
        if (g.code == 0 && isStructureName(v)) throw DxfError(g.line, "the " + block.name + " table has no \"0 ENDTAB\"");
        if (g.code == 5 || g.code == 105) {
            AcDbObjectId id;
            // The id is asked for to reserve the handle; no object is attached to it.
            db_->getAcDbObjectId(id, true, AcDbHandle(g.asHandle()));
        }
        block.groups.push_back(keptGroup(g, &reader_.codePage()));
    }
    kept_->tables.push_back(std::move(block));
}

// ---- BLOCKS ----

void DrawingReader::readBlocks() {
    ensureTables();
    for (;;) {
        nextType();
        if (type_ == "ENDSEC") return;
        if (type_ != "BLOCK") unexpected("in the BLOCKS section (expected \"0 BLOCK\")");
        readBlock();
    }
}

// Some writers give a BLOCK the owner handle of a record the file does not have; the
// block's name then tells its record.
void DrawingReader::fixBlockOwner() {
    // The groups are changed in place, so readObject() afterwards reads the altered owner. This
    // must therefore run before the BLOCK is read.
    std::vector<Group>& groups = reader_.lookAhead();
    Group* owner = nullptr;
    const Group* name = nullptr;
    for (Group& g : groups) {
        // The owner stands before the first subclass marker; a 330 after it means something else.
        if (g.code == 100) break;
        if (g.code == 330 && owner == nullptr) owner = &g;
    }
    for (const Group& g : groups)
        if (g.code == 2 && name == nullptr) name = &g;
    if (owner == nullptr || name == nullptr) return;
    AcDbObjectId id;
    // Passing false keeps the lookup from making an id for a handle that no record has.
    db_->getAcDbObjectId(id, false, AcDbHandle(owner->asHandle()));
    if (blockRecord(id) != nullptr) return;
    // Here true makes the record when no block of that name exists yet.
    AcDbObjectId named = db::recordByName(db_, AcDbDatabase::kBlock, zk::utf8ToWide(name->asString()), true);
    if (named.isNull()) return;
    // The record may have been made just now, without its handle yet: it is set by id.
    owner->setValue("0");
    fixedOwner_ = named;
}

void DrawingReader::readBlock() {
    const long blockLine = typeLine_;
    // Cleared first, so that a correction made for the block before cannot reach this one.
    fixedOwner_.setNull();
    fixBlockOwner();
    AcDbObject* begin = readObject(Kind::Entity, AcDbBlockBegin::desc());
    // Must come before the owner is asked for below, since the group that named it was set to 0.
    if (!fixedOwner_.isNull()) db::setOwner(begin, fixedOwner_);
    AcDbBlockTableRecord* block = blockRecord(begin->ownerId());
    if (block == nullptr)
        throw DxfError(blockLine, begin->ownerId().isNull()
                                      ? std::string("a BLOCK without its name (group code 2)")
                                      : "the BLOCK's block record (handle " + begin->ownerId().handle().hex() +
                                            ") is not in the file");
    block->setBlockBeginId(begin->objectId());
    for (;;) {
        nextType();
        if (type_ == "ENDBLK") break;
        if (isStructureName(type_))
            throw DxfError(typeLine_, "the definition of block \"" + zk::wideToUtf8(block->name()) + "\" has no \"0 ENDBLK\"");
        readEntity(block);
    }
    // type_ is ENDBLK at this point, and the end marker is read like an entity, with a handle of
    // its own. It gets the block as owner, whatever its groups said.
    AcDbObject* end = readObject(Kind::Entity, AcDbBlockEnd::desc());
    db::setOwner(end, block->objectId());
    block->setBlockEndId(end->objectId());
}

// ---- ENTITIES ----

void DrawingReader::readEntities() {
    ensureTables();
    ensureSpaces();
    for (;;) {
        nextType();
        if (type_ == "ENDSEC") return;
        if (isStructureName(type_)) unexpected("in the ENTITIES section");
        readEntity(nullptr);
    }
}

// Reads an entity and adds it to a block: the given one inside BLOCKS, or for null the one the
// entity belongs to. An owner that is missing or is not a block record falls back to paper or
// model space.
void DrawingReader::readEntity(AcDbBlockTableRecord* block) {
    auto* ent = AcDbEntity::cast(readObject(Kind::Entity));
    if (block == nullptr) {
        // By the owner the entity names, else by its paper-space flag.
        block = blockRecord(ent->ownerId());
        if (block == nullptr) {
            ensureSpaces();
            // The flag is that of the entity read last, so it must be asked for before the
            // sub-entities are read.
            block = blockRecord(filer_.paperSpaceFlag() ? db_->paperSpaceId() : db_->modelSpaceId());
        }
    }
    db::setOwner(ent, block->objectId());
    block->appendEntityId(ent->objectId());
    // Sub-entities come before the box is added, so a polyline has its vertices by then. Just
    // model space entities are added.
    readSubentities(ent);
    if (block->objectId() == db_->modelSpaceId()) boxes_.add(ent);
}

// Vertices of a polyline and attributes of a block reference follow it up to a SEQEND.
// Without the SEQEND, the sub-entities end at the next other entity (the writer adds it).
bool DrawingReader::mayHaveSubentities(const AcDbEntity* ent) {
    // The answer depends on the class, so it is remembered by type to save a dynamic_cast for each
    // entity. The list is searched in order and stops growing at 32; types beyond that are tested
    // anew each time.
    const std::type_info* type = &typeid(*ent);
    for (const auto& [known, complex] : complexTypes_)
        if (known == type) return complex;
    const bool complex = dynamic_cast<const db::ComplexEntity*>(ent) != nullptr;
    if (complexTypes_.size() < 32) complexTypes_.emplace_back(type, complex);
    return complex;
}

void DrawingReader::readSubentities(AcDbEntity* ent) {
    if (!mayHaveSubentities(ent)) return;
    auto* complex = dynamic_cast<db::ComplexEntity*>(ent);
    // The class may allow sub-entities while this object has none to come, such as a block
    // reference without attributes.
    if (complex == nullptr || !complex->expectsSubentities()) return;
    parent_ = ent;
    // Clears parent_ on each way out, exceptions included, so a stray VERTEX later is not taken
    // for one of this polyline.
    struct ParentReset {
        AcDbEntity*& p;
        ~ParentReset() { p = nullptr; }
    } reset{parent_};
    for (;;) {
        Group g = next();
        std::string_view t = trimBlanks(g.value);
        // After POLYLINE, VERTEX, VERTEX, a LINE is pushed back and the caller reads it as the
        // next entity; the end id is then not set here.
        if (g.code != 0 || (t != "SEQEND" && t != "VERTEX" && t != "ATTRIB")) {
            reader_.pushBack(g);
            return;
        }
        // The text is copied before readObject() reads on, since t is just a view of the group's
        // value.
        type_.assign(t);
        typeLine_ = g.line;
        AcDbObject* sub = readObject(Kind::Entity);
        db::setOwner(sub, ent->objectId());
        // The SEQEND is an entity too, with its handle and owner, but it is recorded as the end
        // and not among the sub-entities.
        if (type_ == "SEQEND") {
            complex->setSeqEndId(sub->objectId());
            return;
        }
        complex->appendSubentityId(sub->objectId());
    }
}

// ---- OBJECTS ----

void DrawingReader::readObjects() {
    ensureTables();
    for (;;) {
        nextType();
        if (type_ == "ENDSEC") return;
        if (isStructureName(type_)) unexpected("in the OBJECTS section");
        // No class is expected here, so unknown types are kept as proxies and just entities are
        // refused. Owners stay as the file gives them. Once the named-object dictionary is set,
        // later dictionaries do not replace it.
        AcDbObject* obj = readObject(Kind::Object);
        // The first dictionary is the named-object dictionary.
        if (db_->namedObjectsDictionaryId().isNull() && AcDbDictionary::cast(obj) != nullptr)
            db_->setNamedObjectsDictionaryId(obj->objectId());
    }
}

}  // namespace zk::dxf
