// Dictionaries (the named-object dictionary and others) and extended records.
#pragma once
#include <string>
#include <vector>
#include "db/AcDbObject.h"

// Keeps a list of named object ids, plus a second record type that keeps a chain of result
// buffers. Callers look entries up by name or id, while a file reader adds them straight to the
// list through appendEntry. That path does no lookup first, so a name appended twice gives two
// entries. The iterator walks a list of its own, apart from the dictionary's.
class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary);

    // Opens the object as well as finding it, so the caller closes it when done. The overload
    // below gives only the id and leaves nothing to close.
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& entryObj) const;
    Acad::ErrorStatus nameAt(AcDbObjectId objId, ACHAR*& name) const;
    bool has(const ACHAR* entryName) const;
    bool has(AcDbObjectId objId) const;
    Adesk::UInt32 numEntries() const;
    // Adds or replaces an entry; a new object joins the dictionary's database.
    Acad::ErrorStatus setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId);
    Acad::ErrorStatus remove(const ACHAR* key);
    Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& returnId);
    Acad::ErrorStatus remove(AcDbObjectId objId);
    bool setName(const ACHAR* oldName, const ACHAR* newName);
    // By the platform's convention the caller deletes the returned iterator.
    AcDbDictionaryIterator* newIterator() const;
    bool isHardOwner() const { return m_hardOwner; }
    void setTreatElementsAsHard(bool doIt);
    AcDb::DuplicateRecordCloning mergeStyle() const { return static_cast<AcDb::DuplicateRecordCloning>(m_merge); }
    void setMergeStyle(AcDb::DuplicateRecordCloning style);

    // Holds an id and no object pointer, so listing entries does not require their objects to be
    // open.
    struct Entry {
        std::wstring name;
        AcDbObjectId id;
    };
    // This is the live list: appendEntry may reallocate it, so do not keep references or iterators
    // into it across additions.
    const std::vector<Entry>& entries() const { return m_entries; }
    // Takes an entry in without touching the object (the DXF reader uses this).
    void appendEntry(std::wstring name, AcDbObjectId id) { m_entries.push_back({std::move(name), id}); }

    ZK_DECLARE_FIELD_FILING(AcDbDictionary);

protected:
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    long find(const ACHAR* name) const;
    std::vector<Entry> m_entries;
    // dxfInGroup gets one group per call, so the name must outlast the call that read it.
    std::wstring m_pendingName;  // entry name read (group 3) waiting for its id group
    bool m_hardOwner = false;
    Adesk::Int16 m_merge = AcDb::kDrcIgnore;
};

class AcDbDictionaryIterator {
public:
    // Takes the entries by value, so later changes to the dictionary neither disturb a walk in
    // progress nor show up in it.
    explicit AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries);
    const ACHAR* name() const;
    AcDbObjectId objectId() const;
    Acad::ErrorStatus getObject(AcDbObject*& pObject, AcDb::OpenMode mode) const;
    bool done() const;
    bool next();

private:
    void skipErased();
    std::vector<AcDbDictionary::Entry> m_entries;
    size_t m_pos = 0;
};

class AcDbXrecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);
    AcDbXrecord();
    ~AcDbXrecord() override;
    // A copy of the data chain (release with acutRelRb).
    Acad::ErrorStatus rbChain(resbuf** ppRb, AcDbDatabase* auxDb = nullptr) const;
    Acad::ErrorStatus setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb = nullptr);
    bool isXlateReferences() const { return m_xlate; }
    void setXlateReferences(bool translate) { m_xlate = translate; }
    AcDb::DuplicateRecordCloning mergeStyle() const { return static_cast<AcDb::DuplicateRecordCloning>(m_merge); }
    // Narrows the style to 16 bits without a range check, so its value must fit an Int16.
    void setMergeStyle(AcDb::DuplicateRecordCloning style) { m_merge = static_cast<Adesk::Int16>(style); }

    ZK_DECLARE_FIELD_FILING(AcDbXrecord);

private:
    // Raw pointers, which is workable because AcDbObject deletes copying: two records cannot end
    // up sharing one chain through a member-by-member copy.
    resbuf* m_data = nullptr;
    resbuf* m_tail = nullptr;
    bool m_xlate = true;
    Adesk::Int16 m_merge = AcDb::kDrcIgnore;
};
