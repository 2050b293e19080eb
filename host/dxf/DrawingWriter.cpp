/*
 * Writes a database as a DXF file, section by section in a fixed order. plan() runs before any
 * output, because the header already gives the next free handle and the class records give
 * instance counts. The sections then walk the tables, blocks and dictionaries and pass each object
 * through writeObject() to the filer. Where a block or complex entity lacks its begin, end or
 * SEQEND object, one is written with a handle set aside beforehand. Content that the reader only
 * kept goes back as plain groups.
 */
#include "dxf/DrawingWriter.h"

#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTable.h"
#include "db/ComplexEntity.h"
#include "db/LiveObjects.h"
#include "db/proxies/ProxyGraphicsGroups.h"
#include "db/proxies/ProxyGraphicsRecorder.h"
#include "dxf/DxfError.h"
#include "dxf/DxfRecordName.h"
#include "dxf/DxfWriter.h"
#include "rx/AcRxClass.h"

namespace zk::dxf {
namespace {

// An id counts as live when the filer has a nonzero handle for it. The writer skips ids that fail
// this, or writes a substitute where the format needs an object.
bool isLive(AcDbObjectId id) { return DxfOutFiler::handleOf(id) != 0; }

template <class T>
const T* liveObject(AcDbObjectId id) {
    // Null both for an id that is not live and for an object of another class, so callers need one
    // test.
    return isLive(id) ? T::cast(db::slotObject(id)) : nullptr;
}

// Table order of the file.
constexpr AcDbDatabase::TableSlot kTableOrder[] = {
    AcDbDatabase::kVport, AcDbDatabase::kLinetype, AcDbDatabase::kLayer,
    AcDbDatabase::kStyle, AcDbDatabase::kView,     AcDbDatabase::kUcs,
    AcDbDatabase::kRegApp, AcDbDatabase::kDimStyle, AcDbDatabase::kBlock,
};

}  // namespace

void DrawingWriter::write() {
    // The 1 stands unless getInt stores something else, and only a 0 turns the graphics off.
    long long proxyGraphics = 1;
    db_->headerVars().getInt("$PROXYGRAPHICS", proxyGraphics);
    proxyGraphics_ = proxyGraphics != 0;
    plan();
    writeHeader();
    writeClasses();
    writeTables();
    writeBlocks();
    writeEntities();
    writeObjects();
    writeRawSections();
    w_.write(0, "EOF");
    if (progress_) progress_(db_->numObjects(), db_->numObjects());
}

void DrawingWriter::beginSection(const char* name) {
    w_.write(0, "SECTION");
    w_.write(2, name);
}

void DrawingWriter::endSection() { w_.write(0, "ENDSEC"); }

void DrawingWriter::reportProgress() {
    // Reports at every 1024th object, so the callback costs little on large drawings.
    if (progress_ && (++written_ & 0x3FF) == 0) progress_(written_, db_->numObjects());
}

std::string_view DrawingWriter::dxfNameOf(const AcDbObject* obj) {
    const ClassInfo& info = infoOf(obj);
    // A proxy stands for an object of an absent class, so its name comes from the record it holds
    // and not from its runtime class.
    if (info.proxy) return *proxyRecordName(obj);
    if (info.dxfName.empty())
        throw DxfError(0, "objects of class " + zk::wideToUtf8(info.cls->name()) + " cannot be written to DXF (the class has no DXF name)");
    return info.dxfName;
}

// An empty dxfName means the object's own; writeTables passes "TABLE" instead. Additions given by
// the caller take the place of those registered in additions_ for the object and are not merged
// with them.
void DrawingWriter::writeObject(const AcDbObject* obj, std::string_view dxfName, const db::KeptGroup* nameGroup,
                               const std::vector<Addition>* extra) {
    if (dxfName.empty()) dxfName = dxfNameOf(obj);
    if (extra == nullptr && !additions_.empty()) {
        auto it = additions_.find(obj);
        if (it != additions_.end()) extra = &it->second;
    }
    // In a DIMSTYLE record group code 5 has another meaning (a dimension block name), so its
    // handle is written with 105.
    const int handleCode = dxfName == "DIMSTYLE" ? 105 : 5;
    try {
        filer_.writeObject(obj, dxfName, obj->handle().value(), handleCode, extra, nameGroup);
    } catch (const DxfError& e) {
        // Adds the object's name and handle, since the inner error cannot tell which object was
        // being written.
        throw DxfError(0, "cannot write the " + std::string(dxfName) + " with handle " + obj->handle().hex() + ": " +
                              e.what());
    }
    reportProgress();
}

// For objects that are not in the database and so have no handle of their own; the caller supplies
// one that was set aside.
void DrawingWriter::writeMadeObject(const AcDbObject* obj, std::uint64_t handle) {
    filer_.writeObject(obj, dxfNameOf(obj), handle);
}

// ---- HEADER ----

void DrawingWriter::writeHeader() {
    beginSection("HEADER");
    const auto& header = db_->headerVars();
    auto var = [&](std::string_view name) { w_.write(9, name); };
    // Version, maintenance version and code page lead the header. Version and code page are those
    // of the output, whatever the drawing was read from; the maintenance version is the drawing's,
    // or 6 if it has none.
    var("$ACADVER");
    w_.write(1, "AC1024");
    var("$ACADMAINTVER");
    if (const db::HeaderVar* v = header.find("$ACADMAINTVER"); v && !v->groups.empty())
        w_.write(v->groups[0].code, v->groups[0].text);
    else
        w_.writeInt(70, 6);
    var("$DWGCODEPAGE");
    w_.write(3, "ANSI_1252");
    // Exactly one $HANDSEED gets written: here if the drawing has none, otherwise at its old place
    // in the loop below. Both use nextHandle_, never the stored value, which may lie below handles
    // given out since.
    if (header.find("$HANDSEED") == nullptr) {
        var("$HANDSEED");
        w_.writeHandle(5, nextHandle_);
    }
    for (const auto& v : header.all()) {
        // Already written above; a second copy would contradict the first.
        if (v.name == "$ACADVER" || v.name == "$ACADMAINTVER" || v.name == "$DWGCODEPAGE") continue;
        var(v.name);
        if (v.name == "$HANDSEED") {
            w_.writeHandle(5, nextHandle_);
            continue;
        }
        for (const auto& g : v.groups) w_.write(g.code, g.text);
    }
    endSection();
}

// ---- CLASSES ----

// Records of the file's CLASSES section are written back with their instances counted again;
// classes of the module's objects are described from their runtime classes.
void DrawingWriter::writeClasses() {
    beginSection("CLASSES");
    auto writeRecord = [&](const ClassRecord& c) {
        w_.write(0, "CLASS");
        w_.write(1, c.dxfName);
        w_.write(2, c.cppName);
        w_.write(3, c.appName);
        w_.writeInt(90, c.proxyFlags);
        w_.writeInt(91, c.instances);
        w_.writeInt(280, c.wasProxy);
        w_.writeInt(281, c.isEntity ? 1 : 0);
        for (const auto& g : c.extra) w_.write(g.code, g.text);
    };
    // wasProxy and the extra groups keep their defaults, as a runtime class has nothing to fill
    // them with.
    auto fromClass = [](const ClassInfo& info) {
        ClassRecord c;
        c.dxfName = info.dxfName;
        c.cppName = zk::wideToUtf8(info.cls->name());
        c.appName = zk::wideToUtf8(info.cls->appName());
        c.proxyFlags = info.cls->proxyFlags();
        c.instances = info.instances;
        c.isEntity = info.entity;
        return c;
    };
    // Finds a custom class that is really used in this drawing; its runtime description then
    // replaces the kept record of the same name.
    auto customClass = [&](std::string_view dxfName) -> const ClassInfo* {
        for (const auto& info : classes_)
            if (info.custom && info.instances > 0 && info.dxfName == dxfName) return &info;
        return nullptr;
    };
    // Proxies are counted by name in proxyCounts_ and skipped in classes_, so none counts twice: 3
    // proxies and 2 real objects of one name give 5.
    auto instancesOf = [&](const std::string& dxfName) {
        std::int64_t n = 0;
        if (auto it = proxyCounts_.find(dxfName); it != proxyCounts_.end()) n += it->second;
        for (const auto& info : classes_)
            if (!info.proxy && info.dxfName == dxfName) n += info.instances;
        return n;
    };
    // Remembers whether the file brought its own LAYOUT record, so that the one at the end is not
    // a duplicate.
    bool layoutRecord = false;
    if (kept_ != nullptr) {
        for (const auto& kept : kept_->classes) {
            layoutRecord = layoutRecord || kept.dxfName == "LAYOUT";
            if (const ClassInfo* info = customClass(kept.dxfName)) {
                writeRecord(fromClass(*info));
                continue;
            }
            ClassRecord c = kept;
            // Layouts in layouts_ are written by writeLayouts and are not in the object counts, so
            // they are added here: 1 counted object and 2 such layouts give 3.
            c.instances = instancesOf(c.dxfName) + (c.dxfName == "LAYOUT" ? static_cast<std::int64_t>(layouts_.layouts.size()) : 0);
            writeRecord(c);
        }
    }
    for (const auto& info : classes_) {
        if (!info.custom || info.instances == 0 || info.dxfName.empty()) continue;
        // The loop above wrote this name already, from the kept record or in its place.
        if (kept_ != nullptr && kept_->findClass(info.dxfName) != nullptr) continue;
        writeRecord(fromClass(info));
    }
    if (!layouts_.layouts.empty() && !layoutRecord) {
        ClassRecord c;
        c.dxfName = "LAYOUT";
        c.cppName = "AcDbLayout";
        c.appName = "ObjectDBX Classes";
        c.instances = static_cast<std::int64_t>(layouts_.layouts.size());
        writeRecord(c);
    }
    endSection();
}

// ---- TABLES ----

void DrawingWriter::writeTables() {
    beginSection("TABLES");
    for (AcDbDatabase::TableSlot slot : kTableOrder) {
        const auto* table = liveObject<AcDbSymbolTable>(db_->tableId(slot));
        if (table == nullptr) continue;
        // Handed to the filer with the table object, so that the table's name is part of the
        // record it writes.
        const db::KeptGroup name{2, table->dxfTableName()};
        writeObject(table, "TABLE", &name);
        for (const auto& id : table->recordIds())
            if (isLive(id)) writeObject(db::slotObject(id));
        w_.write(0, "ENDTAB");
    }
    if (kept_ != nullptr) {
        // Tables kept as plain groups have no objects in the database. They follow the known ones,
        // each with its frame made anew.
        for (const auto& t : kept_->tables) {
            w_.write(0, "TABLE");
            w_.write(2, t.name);
            for (const auto& g : t.groups) w_.write(g.code, g.text);
            w_.write(0, "ENDTAB");
        }
    }
    endSection();
}

// ---- BLOCKS and ENTITIES ----

void DrawingWriter::writeSeqEnd(const AcDbEntity* owner, std::uint64_t handle) {
    w_.write(0, "SEQEND");
    w_.writeHandle(5, handle);
    // The owner of a SEQEND is the complex entity it closes, not the block that holds the entity.
    w_.writeHandle(330, owner->handle().value());
    w_.write(100, "AcDbEntity");
    std::wstring layer = owner->layerName();
    // An entity without a layer name falls back to layer "0".
    w_.write(8, layer.empty() ? std::string("0") : zk::wideToUtf8(layer));
}

// Entities of classes the host does not know carry what they draw as proxy graphics, among
// their common groups, for the programs that do not know them either; unless the drawing's
// PROXYGRAPHICS is 0.
void DrawingWriter::writeWithProxyGraphics(const AcDbEntity* ent) {
    // The buffer is moved in and the result moved back, so its memory can serve the next entity.
    // It has to land in graphics_ itself, because the addition below holds a pointer to that
    // member.
    graphics_ = db::recordProxyGraphics(const_cast<AcDbEntity*>(ent), std::move(graphics_));
    if (graphics_.empty()) return writeObject(ent);
    // Built once and used for each later entity: it points at graphics_, whose content changes
    // while its address stays.
    if (graphicsAddition_.empty()) graphicsAddition_.push_back({"AcDbEntity", 0, {}, &graphics_});
    writeObject(ent, {}, nullptr, &graphicsAddition_);
}

void DrawingWriter::writeEntity(const AcDbEntity* ent) {
    const ClassInfo& info = infoOf(ent);
    const bool complex = info.complex;
    if (info.custom && proxyGraphics_) writeWithProxyGraphics(ent);
    else writeObject(ent);
    if (!complex) return;
    const auto* c = dynamic_cast<const db::ComplexEntity*>(ent);
    // A complex entity with no subentities that expects none, such as a block reference without
    // attributes, gets no SEQEND either.
    if (!c->expectsSubentities() && c->subentityIds().empty()) return;
    // Subentities must directly follow their owner and come before the SEQEND, since a DXF reader
    // assigns them by position.
    for (const auto& id : c->subentityIds())
        if (isLive(id)) writeObject(db::slotObject(id));
    // at() throws if no handle was set aside, so whatever fills madeSeqEnd_ has to use the same
    // conditions as this method. The same holds for madeBegin_ and madeEnd_ in writeBlocks().
    if (isLive(c->seqEndId())) writeObject(db::slotObject(c->seqEndId()));
    else writeSeqEnd(ent, madeSeqEnd_.at(ent));
}

void DrawingWriter::writeEntitiesOf(AcDbObjectId blockId) {
    const auto* block = liveObject<AcDbBlockTableRecord>(blockId);
    if (block == nullptr) return;
    for (const auto& id : block->entityIds())
        if (const auto* ent = liveObject<AcDbEntity>(id)) writeEntity(ent);
}

void DrawingWriter::writeBlocks() {
    beginSection("BLOCKS");
    if (const auto* table = liveObject<AcDbBlockTable>(db_->blockTableId())) {
        for (const auto& id : table->recordIds()) {
            const auto* block = liveObject<AcDbBlockTableRecord>(id);
            if (block == nullptr) continue;
            if (isLive(block->blockBeginId())) {
                writeObject(db::slotObject(block->blockBeginId()));
            } else {
                // A temporary that lives just long enough to be written. It needs the owner id
                // set, so that its record points to the block.
                AcDbBlockBegin begin;
                begin.setOwnerId(id);
                writeMadeObject(&begin, madeBegin_.at(block));
            }
            // Model space and the paper space's entities go to the ENTITIES section.
            if (id != db_->modelSpaceId() && id != db_->paperSpaceId()) writeEntitiesOf(id);
            if (isLive(block->blockEndId())) {
                writeObject(db::slotObject(block->blockEndId()));
            } else {
                AcDbBlockEnd end;
                end.setOwnerId(id);
                writeMadeObject(&end, madeEnd_.at(block));
            }
        }
    }
    endSection();
}

void DrawingWriter::writeEntities() {
    beginSection("ENTITIES");
    writeEntitiesOf(db_->modelSpaceId());
    // With equal ids, both null for instance, the same entities would otherwise be visited twice.
    if (db_->paperSpaceId() != db_->modelSpaceId()) writeEntitiesOf(db_->paperSpaceId());
    endSection();
}

// ---- OBJECTS and the rest ----

void DrawingWriter::writeObjects() {
    beginSection("OBJECTS");
    const AcDbObjectId nod = db_->namedObjectsDictionaryId();
    // The named objects dictionary has to be the first object of the section, as DXF readers find
    // the others through it.
    if (isLive(nod)) writeObject(db::slotObject(nod));
    for (const AcDbObject* obj : objects_) writeObject(obj);
    // Comes last and gets the dictionary's handle, which is 0 if there is no live dictionary.
    writeLayouts(w_, layouts_, DxfOutFiler::handleOf(nod));
    endSection();
}

void DrawingWriter::writeRawSections() {
    if (kept_ == nullptr) return;
    for (const auto& s : kept_->sections) {
        beginSection(s.name.c_str());
        // Values go out as the reader kept them, with strings already decoded to UTF-8.
        for (const auto& g : s.groups) w_.write(g.code, g.text);
        endSection();
    }
}

void writeDxf(const AcDbDatabase* db, const std::filesystem::path& path, const Progress& progress) {
    GroupWriter writer(path);
    DrawingWriter(db, writer, progress).write();
    // Reached only if the whole drawing was written; an exception from write() skips it.
    writer.commit();
}

}  // namespace zk::dxf
