// Database objects: identity, ownership, the open/close protocol, extended data and filing.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "base/AcadStatus.h"
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "db/AdsCodes.h"
#include "db/FieldFiling.h"
#include "gi/AcGiDrawable.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
namespace zk::db {
struct DxfItem;
struct Stub;
class ObjectAccess;

// DXF groups an object's class does not know, kept to be written back unchanged, by the
// subclass marker they followed ("" before the first marker).
struct KeptGroup {
    int code;
    std::string text;
};
struct KeptSection {
    std::string subclass;
    std::vector<KeptGroup> groups;
};

// Rarely used parts of an object, allocated only when present.
struct ObjectExtras {
    resbuf* xdata = nullptr;
    std::vector<KeptSection> kept;
    std::vector<AcDbObjectId> reactors;
    AcDbObjectId xdictionary;
    ~ObjectExtras();
};
}  // namespace zk::db

class AcDbObject : public AcGiDrawable {
public:
    ACRX_DECLARE_MEMBERS(AcDbObject);
    AcDbObject();
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const { return m_owner; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    void getAcDbHandle(AcDbHandle& handle) const;
    AcDbHandle handle() const;
    AcDbDatabase* database() const;

    bool isReadEnabled() const { return m_readers > 0 || m_writing; }
    bool isWriteEnabled() const { return m_writing; }
    bool isNotifyEnabled() const { return m_notifying; }
    bool isNewObject() const { return m_newObject; }
    bool isErased() const;
    bool isDatabaseResident() const { return m_stub != nullptr; }

    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();
    Acad::ErrorStatus close();
    Acad::ErrorStatus cancel() { return close(); }
    Acad::ErrorStatus erase(bool erasing = true);

    Acad::ErrorStatus assertReadEnabled() const { return Acad::eOk; }
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
    void assertNotifyEnabled() const {}

    // Extended data: the whole chain, or the part of one application ("-3" excluded).
    resbuf* xData(const ACHAR* regappName = nullptr) const;
    // Replaces the data of each application in the chain; an application with nothing after
    // its 1001 group loses its data.
    Acad::ErrorStatus setXData(const resbuf* xdata);

    AcDbObjectId extensionDictionary() const;
    Acad::ErrorStatus createExtensionDictionary();
    void addPersistentReactor(AcDbObjectId id);
    Acad::ErrorStatus removePersistentReactor(AcDbObjectId id);
    std::vector<AcDbObjectId> persistentReactors() const;

    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;

    Acad::ErrorStatus getObjectBirthVersion(AcDb::AcDbDwgVersion& ver,
                                            AcDb::MaintenanceReleaseVersion& maintVer) const;

    // A new object of the same class with the same fields, not in any database.
    AcRxObject* clone() const override;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

    // Kept DXF groups and other rarely used parts (the DXF filer and the copy code use these).
    zk::db::ObjectExtras* extras() const { return m_extras.get(); }
    zk::db::ObjectExtras& extrasForWrite();

    // Host classes parse their DXF groups here, most derived class first: true when the
    // group belongs to the class.
    virtual bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item);
    // True for the subclass markers the host class chain writes (read by dxfInFields).
    virtual bool isOwnSubclassMarker(std::string_view marker) const;

protected:
    virtual Acad::ErrorStatus subErase(bool erasing) { return Acad::eOk; }
    virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode) { return Acad::eOk; }
    virtual Acad::ErrorStatus subClose() { return Acad::eOk; }
    // Reads this object's DXF groups through dxfInGroup until the end of the host part.
    Acad::ErrorStatus dxfInHostGroups(AcDbDxfFiler* filer);

private:
    friend class zk::db::ObjectAccess;
    zk::db::Stub* m_stub = nullptr;
    AcDbObjectId m_owner;
    std::unique_ptr<zk::db::ObjectExtras> m_extras;
    Adesk::UInt16 m_readers = 0;
    bool m_writing = false;
    bool m_notifying = false;
    bool m_newObject = true;
    std::uint64_t m_undoSerial = 0;  // undo group in which a snapshot was taken
};

// Opens the object of an id; the mode's errors are those of the platform:
// eNullObjectId, eWasErased, eWasOpenedForWrite, eWasOpenedForRead, eOnLockedLayer,
// eAtMaxReaders, eWrongObjectType (the typed forms).
Acad::ErrorStatus acdbOpenObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& pObj, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false) {
    pObj = nullptr;
    AcDbObject* p = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(p, id, mode, openErased);
    if (es != Acad::eOk) return es;
    pObj = T::cast(p);
    if (pObj == nullptr) {
        p->close();
        return Acad::eNotThatKindOfClass;
    }
    return Acad::eOk;
}
