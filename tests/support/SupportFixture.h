// The scripted editor session of the support library's tests, with helpers for polylines and
// the model space's entities.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "ed/EditorFixture.h"
#include "ed/Editor.h"
#include "ed/TranscriptSink.h"
#include "ge/AcGeArrays.h"

class SupportTest : public EditorTest {
protected:
    bool printed(const std::wstring& part) const { return transcriptHas(part); }

    // A lightweight polyline through (x, y) pairs with optional bulges.
    AcDbObjectId addPolyline(const std::vector<AcGePoint2d>& pts, bool closed, const std::vector<double>& bulges = {});
    // The model-space entities, in drawing order (erased ones left out).
    std::vector<AcDbObjectId> modelSpace() const;
};

// The entity of an id opened for read for the length of a scope.
template <class T>
class ReadEntity {
public:
    explicit ReadEntity(AcDbObjectId id) {
        EXPECT_EQ(acdbOpenObject(m_obj, id, AcDb::kForRead), Acad::eOk);
    }
    ~ReadEntity() {
        if (m_obj) m_obj->close();
    }
    T* operator->() const { return m_obj; }
    T* get() const { return m_obj; }
    explicit operator bool() const { return m_obj != nullptr; }

private:
    T* m_obj = nullptr;
};

// Points compared within 1e-9.
#define EXPECT_POINT_NEAR(actual, ex, ey)            \
    do {                                             \
        const AcGePoint3d zk_p = (actual);           \
        EXPECT_NEAR(zk_p.x, (ex), 1e-9);             \
        EXPECT_NEAR(zk_p.y, (ey), 1e-9);             \
    } while (0)
