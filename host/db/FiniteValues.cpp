/*
 * Tells whether an object's real numbers are all finite, by having it write its DXF fields to a
 * filer that stores nothing. The object thus lists its own values, and the check needs no
 * knowledge of its class.
 */
#include "db/FiniteValues.h"

#include <cmath>

#include "db/AcDbObject.h"
#include "db/WritingFiler.h"

namespace zk::db {
namespace {

// Takes the object's groups as a file would and notes a number that is not finite.
class FiniteCheck final : public WritingFiler {
public:
    explicit FiniteCheck(const AcDbDatabase* db) : WritingFiler(db) {}
    bool finite = true;

    Acad::ErrorStatus writeText(int, std::string_view) override { return Acad::eOk; }
    Acad::ErrorStatus writeDouble(int, double v, int) override {
        // The flag only ever goes from true to false, so one infinity or NaN decides the result
        // whatever follows.
        if (!std::isfinite(v)) finite = false;
        return Acad::eOk;
    }
    Acad::ErrorStatus writeInt(int, Adesk::Int64) override { return Acad::eOk; }
    Acad::ErrorStatus writeObjectId(int, const AcDbObjectId&) override { return Acad::eOk; }
    Acad::ErrorStatus writeHandle(int, const AcDbHandle&) override { return Acad::eOk; }
    Acad::ErrorStatus writeKept(const AcDbObject*, std::string_view) override { return Acad::eOk; }
};

}  // namespace

bool hasFiniteValues(const AcDbObject* obj, const AcDbDatabase* db) {
    // obj must not be null, even when db is given.
    FiniteCheck check(db != nullptr ? db : obj->database());
    obj->dxfOutFields(&check);
    return check.finite;
}

}  // namespace zk::db
