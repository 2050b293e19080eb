// A DXF filer that records what an object writes, to compare objects field by field.
#pragma once
#include <ostream>
#include <string>
#include <vector>
#include "db/AcDbObject.h"
#include "db/WritingFiler.h"

struct RecordedGroup {
    int code;
    std::string text;
    bool operator==(const RecordedGroup& o) const { return code == o.code && text == o.text; }
};

// How gtest shows a group in a failure message.
inline void PrintTo(const RecordedGroup& g, std::ostream* os) { *os << g.code << ":" << g.text; }

class GroupRecorder : public zk::db::WritingFiler {
public:
    explicit GroupRecorder(AcDbDatabase* db) : WritingFiler(db) {}
    std::vector<RecordedGroup> groups;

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
