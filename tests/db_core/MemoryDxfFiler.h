// A DXF filer over groups in memory: objects write their groups into it, and read groups
// back from it as from the part of a file after the "0 TYPE" group.
#pragma once
#include <string>
#include <vector>
#include "db/AcDbDxfFiler.h"
#include "db/AcDbObject.h"

struct Group {
    int code;
    std::string text;
    bool operator==(const Group& o) const { return code == o.code && text == o.text; }
};

class MemoryDxfFiler : public AcDbDxfFiler {
public:
    explicit MemoryDxfFiler(AcDbDatabase* db, std::vector<Group> groups = {});
    std::vector<Group> groups;

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    void setFilerStatus(Acad::ErrorStatus es) override { m_status = es; }
    AcDbDatabase* database() const override { return m_db; }

    bool nextItem(zk::db::DxfItem& item) override;
    void pushBackItem() override;
    std::string_view currentSubclass() const override { return m_subclass; }
    double toDouble(const zk::db::DxfItem& item) override;
    Adesk::Int64 toInt(const zk::db::DxfItem& item) override;
    std::wstring toString(const zk::db::DxfItem& item) override;
    AcDbObjectId toObjectId(const zk::db::DxfItem& item) override;
    AcGePoint3d toPoint(const zk::db::DxfItem& xItem) override;
    void keepUnknown(AcDbObject* obj, const zk::db::DxfItem& item) override;
    bool atSubclassData(const ACHAR* name) override;
    bool atEOF() override { return m_pos >= groups.size(); }
    bool atEndOfObject() override { return atEOF() || groups[m_pos].code == 0; }
    bool atExtendedData() override { return !atEOF() && groups[m_pos].code == 1001; }
    Acad::ErrorStatus readResBuf(resbuf* rb) override;

    Acad::ErrorStatus writeText(int code, std::string_view utf8) override;
    Acad::ErrorStatus writeDouble(int code, double v, int prec) override;
    Acad::ErrorStatus writeInt(int code, Adesk::Int64 v) override;
    Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override;
    Acad::ErrorStatus writeHandle(int code, const AcDbHandle& h) override;
    Acad::ErrorStatus writeKept(const AcDbObject* obj, std::string_view subclass) override;
    // The next group whatever it is, null at the end (the extended data is read with this).
    const Group* takeRaw() { return atEOF() ? nullptr : &groups[m_pos++]; }

private:
    AcDbDatabase* m_db;
    size_t m_pos = 0;
    std::string m_subclass;
    Acad::ErrorStatus m_status = Acad::eOk;
};

// The groups an object writes.
std::vector<Group> dxfGroupsOf(const AcDbObject* obj);
// Reads the groups into the object as the file reader does (its extended data included).
Acad::ErrorStatus readDxfGroups(AcDbObject* obj, AcDbDatabase* db, std::vector<Group> groups);
// The text of the first group of that code, or "<none>".
std::string groupText(const std::vector<Group>& groups, int code);
