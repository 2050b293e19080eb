// A DXF filer that records what an object writes, to compare objects field by field.
#pragma once
#include <ostream>
#include <string>
#include <vector>
#include "db/AcDbDxfFiler.h"
#include "db/AcDbObject.h"

struct RecordedGroup {
    int code;
    std::string text;
    bool operator==(const RecordedGroup& o) const { return code == o.code && text == o.text; }
};

// How gtest shows a group in a failure message.
inline void PrintTo(const RecordedGroup& g, std::ostream* os) { *os << g.code << ":" << g.text; }

class GroupRecorder : public AcDbDxfFiler {
public:
    explicit GroupRecorder(AcDbDatabase* db) : m_db(db) {}
    std::vector<RecordedGroup> groups;

    Acad::ErrorStatus filerStatus() const override { return Acad::eOk; }
    void setFilerStatus(Acad::ErrorStatus) override {}
    AcDbDatabase* database() const override { return m_db; }

    bool nextItem(zk::db::DxfItem&) override { return false; }
    void pushBackItem() override {}
    std::string_view currentSubclass() const override { return {}; }
    double toDouble(const zk::db::DxfItem&) override { return 0; }
    Adesk::Int64 toInt(const zk::db::DxfItem&) override { return 0; }
    std::wstring toString(const zk::db::DxfItem&) override { return {}; }
    AcDbObjectId toObjectId(const zk::db::DxfItem&) override { return {}; }
    AcGePoint3d toPoint(const zk::db::DxfItem&) override { return {}; }
    void keepUnknown(AcDbObject*, const zk::db::DxfItem&) override {}
    bool atSubclassData(const ACHAR*) override { return false; }
    bool atEOF() override { return true; }
    bool atEndOfObject() override { return true; }
    bool atExtendedData() override { return false; }
    Acad::ErrorStatus readResBuf(resbuf*) override { return Acad::eEndOfObject; }

    Acad::ErrorStatus writeText(int code, std::string_view utf8) override {
        groups.push_back({code, std::string(utf8)});
        return Acad::eOk;
    }
    Acad::ErrorStatus writeDouble(int code, double v, int) override {
        groups.push_back({code, std::to_string(v)});
        return Acad::eOk;
    }
    Acad::ErrorStatus writeInt(int code, Adesk::Int64 v) override {
        groups.push_back({code, std::to_string(v)});
        return Acad::eOk;
    }
    // References are recorded by the kind of object they point at, not by handle, so that a
    // copy that points at its own copies of owned objects compares equal.
    Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override {
        groups.push_back({code, id.isNull() ? "null" : "ref"});
        return Acad::eOk;
    }
    Acad::ErrorStatus writeHandle(int code, const AcDbHandle&) override {
        groups.push_back({code, "handle"});
        return Acad::eOk;
    }
    Acad::ErrorStatus writeKept(const AcDbObject* obj, std::string_view subclass) override {
        if (const auto* ex = obj->extras())
            for (const auto& sec : ex->kept)
                if (sec.subclass == subclass)
                    for (const auto& g : sec.groups) groups.push_back({g.code, g.text});
        return Acad::eOk;
    }

private:
    AcDbDatabase* m_db;
};

// The groups an object writes, and its extended data, as one list.
inline std::vector<RecordedGroup> recordGroups(const AcDbObject* obj) {
    GroupRecorder rec(obj->database());
    obj->dxfOutFields(&rec);
    if (resbuf* xd = obj->xData()) {
        for (resbuf* rb = xd; rb; rb = rb->rbnext) rec.writeResBuf(*rb);
        acutRelRb(xd);
    }
    return rec.groups;
}
