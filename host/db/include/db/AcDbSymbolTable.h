// Symbol tables (blocks, layers, text styles, line types, applications, views, UCSs,
// viewports, dimension styles) and the base of their records. Names compare without regard
// to case and keep the spelling they were given.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>
#include "db/AcDbObject.h"

class AcDbSymbolTableRecord;
class AcDbSymbolTableIterator;

class AcDbSymbolTableRecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);
    // A copy on the host heap (free with acutDelString).
    Acad::ErrorStatus getName(ACHAR*& pName) const;
    Acad::ErrorStatus getName(const ACHAR*& pName) const;
    const std::wstring& name() const { return m_name; }
    Acad::ErrorStatus setName(const ACHAR* pName);
    bool isDependent() const { return m_name.find(L'|') != std::wstring::npos; }
    bool isResolved() const { return true; }
    // Flags of group 70 the record does not model (kept as read).
    Adesk::Int16 extraFlags() const { return m_flags; }
    void setExtraFlags(Adesk::Int16 f) { m_flags = f; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) override;
    bool isOwnSubclassMarker(std::string_view marker) const override;

protected:
    // Flag bits the record class models itself, left out of extraFlags when writing.
    virtual Adesk::Int16 ownFlags() const { return 0; }
    virtual void setOwnFlags(Adesk::Int16 flags) {}

private:
    void nameChanged() const;
    std::wstring m_name;
    Adesk::Int16 m_flags = 0;
};

class AcDbSymbolTable : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable);

    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord = false) const;
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& pRec, AcDb::OpenMode mode,
                            bool openErasedRec = false) const;
    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId id) const;
    // Adds a record (not yet in a database) to the table's database, owned by the table.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* pRecord);
    Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* pRecord);
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& pIterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // Record ids in the order they were added (erased ones included).
    const std::vector<AcDbObjectId>& recordIds() const { return m_records; }
    // Takes a record id in (the DXF reader and clone code use this).
    void appendRecordId(AcDbObjectId id);
    // The DXF table name ("LAYER") and record type name.
    virtual const char* dxfTableName() const { return ""; }
    // A record of the table was renamed or restored: the name index is built again when next used.
    void invalidateNameIndex() const { m_indexCurrent = false; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) override;
    bool isOwnSubclassMarker(std::string_view marker) const override;

protected:
    virtual bool acceptsRecord(const AcDbSymbolTableRecord* rec) const = 0;

private:
    // Records by folded name; erased ones too, a live record before an erased one of its name.
    const std::unordered_map<std::wstring, AcDbObjectId>& nameIndex() const;
    void indexRecord(AcDbObjectId id) const;
    std::vector<AcDbObjectId> m_records;
    mutable std::unordered_map<std::wstring, AcDbObjectId> m_index;
    mutable bool m_indexCurrent = false;
};

class AcDbSymbolTableIterator {
public:
    AcDbSymbolTableIterator(const std::vector<AcDbObjectId>& ids, bool atBeginning, bool skipDeleted);
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& pRecord, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedRec = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

private:
    void skip(bool forward);
    std::vector<AcDbObjectId> m_ids;
    long m_pos = 0;
    bool m_skipDeleted = true;
};

namespace zk::db {
// Folds a symbol name for comparisons without regard to case.
std::wstring foldSymbolName(std::wstring_view name);
// Bumped whenever a record is added or its name changes, so that caches of names look again.
std::uint64_t& symbolNameGeneration();
}  // namespace zk::db

// Declares a symbol table class and its record class.
#define ZK_DECLARE_SYMBOL_TABLE(TABLE, RECORD)                                     \
    class RECORD;                                                                  \
    class TABLE : public AcDbSymbolTable {                                         \
    public:                                                                        \
        ACRX_DECLARE_MEMBERS(TABLE);                                               \
        using AcDbSymbolTable::getAt;                                              \
        Acad::ErrorStatus getAt(const ACHAR* entryName, RECORD*& pRec,             \
                                AcDb::OpenMode mode, bool openErasedRec = false) const; \
        const char* dxfTableName() const override;                                 \
    protected:                                                                     \
        bool acceptsRecord(const AcDbSymbolTableRecord* rec) const override;       \
    }

// Defines what ZK_DECLARE_SYMBOL_TABLE declares: the class, its typed lookup, its DXF table
// name ("LAYER") and the record class it takes.
#define ZK_DEFINE_SYMBOL_TABLE(TABLE, RECORD, TABLENAME)                                     \
    ACRX_DEFINE_HOST_CLASS(TABLE, AcDbSymbolTable, L"", ACRX_HOST_CTOR(TABLE))               \
    Acad::ErrorStatus TABLE::getAt(const ACHAR* entryName, RECORD*& pRec, AcDb::OpenMode mode, \
                                   bool openErasedRec) const {                               \
        pRec = nullptr;                                                                      \
        AcDbObjectId id;                                                                     \
        Acad::ErrorStatus es = AcDbSymbolTable::getAt(entryName, id, openErasedRec);         \
        return es != Acad::eOk ? es : acdbOpenObject(pRec, id, mode, openErasedRec);         \
    }                                                                                        \
    const char* TABLE::dxfTableName() const { return TABLENAME; }                            \
    bool TABLE::acceptsRecord(const AcDbSymbolTableRecord* rec) const {                      \
        return RECORD::cast(rec) != nullptr;                                                 \
    }
