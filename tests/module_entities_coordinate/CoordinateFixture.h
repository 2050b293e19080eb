// What the annotation tests share: a scripted editor on a drawing with the module's classes
// registered and fresh annotation settings, and the annotation's stored fields as its DXF
// groups show them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "ed/EditorFixture.h"
#include "ge/AcGePoint3d.h"

class AcDbCoordinate;

// The nine stored fields of an annotation.
struct CoordinateFields {
    AcGePoint3d note, knee, end;
    std::string lower, upper;  // UTF-8
    double textHeight = 0, textGap = 0;
    int lineWeight = 0, colorIndex = 0;  // as filed: signed 16-bit groups
};
CoordinateFields fieldsOf(const AcDbCoordinate* annotation);
void expectSameFields(const CoordinateFields& got, const CoordinateFields& wanted);
// Points equal to 1e-6: the module's quarter turn is slightly off pi / 2.
void expectNear(const AcGePoint3d& got, const AcGePoint3d& wanted);
void expectNear(const std::vector<AcGePoint3d>& got, const std::vector<AcGePoint3d>& wanted);

class CoordinateTest : public EditorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends to model space (closed); its id.
    AcDbObjectId addToModelSpace(AcDbEntity* entity, AcDbDatabase* db = nullptr);
    // An annotation with height 4 and gap 4/6, and its texts "X=1" (upper) and "Y=2" (lower).
    static AcDbCoordinate* makeAnnotation(AcGePoint3d note, AcGePoint3d knee, AcGePoint3d end);
    // The text style "坐标标注" of the drawing, null when it has none.
    static AcDbObjectId annotationStyle(AcDbDatabase* db);
    static bool hasAnnotationStyle(AcDbDatabase* db) { return !annotationStyle(db).isNull(); }
    // A file in this test's own temporary folder.
    std::string tempPath(const std::string& name);

private:
    std::unique_ptr<zk::test::TempDir> m_dir;
};
