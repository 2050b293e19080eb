// The reader of a whole DXF file: its sections, tables, blocks, entities and objects.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>
#include "db/AcDbDatabase.h"
#include "db/BoxesWhileReading.h"
#include "dxf/DxfInFiler.h"
#include "dxf/DxfReader.h"
#include "dxf/GroupReader.h"
#include "dxf/KeptFileContent.h"

class AcDbBlockTableRecord;
class AcDbEntity;
class AcRxClass;

namespace zk::dxf {

// A group as it is kept for the writer (the reader's code page decodes strings; null keeps them
// as written). Throws DxfError for a number that does not read.
db::KeptGroup keptGroup(const Group& g, const CodePage* codePage);

class DrawingReader {
public:
    DrawingReader(AcDbDatabase* db, GroupReader& reader, const Progress& progress);
    void read();

private:
    enum class Kind { Record, Entity, Object };

    // ---- sections (DrawingReader.cpp) ----
    void readSections();
    void readHeader();
    void readClasses();
    void readRawSection(std::string name);
    void finish();

    // ---- tables, blocks, entities and objects (ObjectReading.cpp) ----
    void readTables();
    void readTable();
    void keepRawTable(std::string name, std::uint64_t handle);
    void readBlocks();
    void readBlock();
    void fixBlockOwner();
    void readEntities();
    void readObjects();
    // Reads the object whose 0 group was just read: makes it from its class (a proxy when
    // the class is unknown), binds it to its handle and reads its groups and extended data.
    AcDbObject* readObject(Kind kind, AcRxClass* expected = nullptr);
    // An entity and the sub-entities that follow it, into the block (null: by its owner).
    void readEntity(AcDbBlockTableRecord* block);
    void readSubentities(AcDbEntity* ent);
    // Whether entities of ent's type may have sub-entities, found once per type.
    bool mayHaveSubentities(const AcDbEntity* ent);
    AcRxClass* classOf(std::string_view dxfName);
    AcRxClass* resolveClass();
    AcDbObject* make(Kind kind, AcRxClass* expected);
    void bind(AcDbObject* obj, std::uint64_t handle);
    void readBody(AcDbObject* obj, bool isEntity);
    // The tables, and model and paper space, that entities need (files may lack them).
    void ensureTables();
    void ensureSpaces();

    // ---- groups ----
    // The next group; the end of the input here means the file was cut short.
    Group next();
    // The same without the copy (valid until the next group is read; its codePage not set).
    const Group& take();
    // The next group of the current record; false (the group pushed back) at a 0 group.
    bool nextInRecord(Group& g);
    void mendLineWeight(std::string_view var, db::KeptGroup& value, long line);
    // The next group, which must be a 0 group; its value is copied to type_.
    void nextType();
    [[noreturn]] void unexpected(const char* where);
    long line() const;
    void reportProgress();

    AcDbDatabase* db_;
    GroupReader& reader_;
    DxfInFiler filer_;
    const Progress& progress_;
    std::unique_ptr<KeptFileContent> kept_;
    db::BoxesWhileReading boxes_;  // of the model-space entities read so far
    // Classes by DXF name, looked up once per distinct name (null: none, read as a proxy).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, AcRxClass*, NameHash, std::equal_to<>> classes_;
    const std::pair<const std::string, AcRxClass*>* lastClass_ = nullptr;
    std::vector<std::pair<const std::type_info*, bool>> complexTypes_;
    std::string type_;     // DXF name of the object being read
    AcDbEntity* parent_ = nullptr;  // the entity whose sub-entities are being read
    std::string section_;  // name of the section being read
    AcDbObjectId fixedOwner_;  // the record a BLOCK with a wrong owner handle belongs to
    long lastLine_ = 0;
    long typeLine_ = 0;
    std::uint64_t objectsRead_ = 0;
};

}  // namespace zk::dxf
