// The block table: model space, paper spaces and block definitions with their entities.
#pragma once
#include <vector>
#include "db/AcDbEntity.h"
#include "db/AcDbSymbolTable.h"
#include "ge/AcGePoint3d.h"

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

class AcDbBlockTableRecordIterator;

ZK_DECLARE_SYMBOL_TABLE(AcDbBlockTable, AcDbBlockTableRecord);

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
    AcDbBlockTableRecord();
    ~AcDbBlockTableRecord() override;

    // Adds the entity to the record's database and to this block; the entity stays open
    // for write until the caller closes it.
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* pEntity);
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& pOutputId, AcDbEntity* pEntity);
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& pIterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // Entity ids in drawing order (erased ones included).
    const std::vector<AcDbObjectId>& entityIds() const { return m_entities; }
    // Takes an entity id in (the DXF reader and the clone code use this).
    void appendEntityId(AcDbObjectId id);

    AcGePoint3d origin() const { return m_origin; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& p);
    bool isLayout() const;
    bool isModelSpace() const;
    bool isAnonymous() const;
    bool hasAttributeDefinitions() const { return m_hasAttdefs; }
    const std::wstring& comments() const { return m_comments; }
    Acad::ErrorStatus setComments(const ACHAR* text);
    const std::wstring& pathName() const { return m_pathName; }
    Acad::ErrorStatus setPathName(const ACHAR* path);
    AcDbObjectId getLayoutId() const { return m_layout; }
    Acad::ErrorStatus setLayoutId(AcDbObjectId id);
    // The BLOCK and ENDBLK objects that open and close the definition in DXF files.
    AcDbObjectId blockBeginId() const { return m_begin; }
    AcDbObjectId blockEndId() const { return m_end; }
    void setBlockBeginId(AcDbObjectId id) { m_begin = id; }
    void setBlockEndId(AcDbObjectId id) { m_end = id; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) override;
    bool isOwnSubclassMarker(std::string_view marker) const override;

protected:
    Adesk::Int16 ownFlags() const override;
    void setOwnFlags(Adesk::Int16 flags) override;
    Acad::ErrorStatus subErase(bool erasing) override;
    Acad::ErrorStatus subClose() override;

private:
    friend class AcDbBlockBegin;  // the BLOCK group reads and writes the definition's fields
    std::vector<AcDbObjectId> m_entities;
    AcGePoint3d m_origin;
    std::wstring m_comments, m_pathName;
    AcDbObjectId m_layout, m_begin, m_end;
    bool m_hasAttdefs = false;
    Adesk::Int16 m_blockFlags = 0;
};

class AcDbBlockTableRecordIterator {
public:
    AcDbBlockTableRecordIterator(const std::vector<AcDbObjectId>& ids, bool atBeginning, bool skipDeleted);
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& pEntity, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedEntity = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

private:
    void skip(bool forward);
    std::vector<AcDbObjectId> m_ids;
    long m_pos = 0;
    bool m_skipDeleted = true;
};

// The BLOCK entity of a definition in DXF: layer, flags, base point, name, description.
class AcDbBlockBegin : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockBegin);
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) override;
    bool isOwnSubclassMarker(std::string_view marker) const override;
};

// The ENDBLK entity that closes a definition in DXF.
class AcDbBlockEnd : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockEnd);
    ZK_DECLARE_FIELD_FILING(AcDbBlockEnd);
};
