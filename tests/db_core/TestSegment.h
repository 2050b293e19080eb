// A minimal entity for the database tests: a segment that draws itself and files its ends.
#pragma once
#include "db/AcDbDwgFiler.h"
#include "db/AcDbEntity.h"
#include "gi/AcGiWorldDraw.h"

// Holds just two points, so the tests can change a field and look the entity up by its box without
// a real curve class.
class TestSegment : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(TestSegment);
    TestSegment() = default;
    TestSegment(AcGePoint3d a, AcGePoint3d b) : m_a(a), m_b(b) {}
    AcGePoint3d start() const { return m_a; }
    void setStart(const AcGePoint3d& p) {
        // Must run before the assignment, while m_a still holds the old value that undo needs.
        assertWriteEnabled();
        m_a = p;
    }
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
        AcDbEntity::dwgOutFields(f);
        // Base fields, start, end: dwgInFields reads in this same order, so change both together.
        f->writePoint3d(m_a);
        f->writePoint3d(m_b);
        return f->filerStatus();
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
        AcDbEntity::dwgInFields(f);
        f->readPoint3d(&m_a);
        f->readPoint3d(&m_b);
        return f->filerStatus();
    }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
        const AcGePoint3d pts[2] = {m_a, m_b};
        wd->geometry().polyline(2, pts);
        return Adesk::kTrue;
    }

private:
    AcGePoint3d m_a, m_b;
};
