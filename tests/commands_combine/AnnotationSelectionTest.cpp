// Picking annotations out of selections that mix them with other entities.
#include <gtest/gtest.h>

#include "ed/AcedSelection.h"
#include "module/commands/AnnotationSelection.h"
#include "module/entities/AcDbCoordinate.h"
#include "module_entities_coordinate/CoordinateFixture.h"

namespace {

class AnnotationSelection : public CoordinateTest {
protected:
    // An annotation, a line, an annotation: the ids of the two annotations.
    AcDbObjectIdArray fillDrawing() {
        // The line sits between the two annotations, so a selection has to skip it and still keep
        // their order.
        AcDbObjectIdArray annotations;
        annotations.append(addToModelSpace(makeAnnotation({0, 0, 0}, {10, 10, 0}, {30, 10, 0})));
        addLine({0, -20, 0}, {40, -20, 0});
        annotations.append(addToModelSpace(makeAnnotation({0, 40, 0}, {10, 50, 0}, {30, 50, 0})));
        return annotations;
    }
    // An array that already holds something: the routines must empty it first.
    static AcDbObjectIdArray stale(AcDbObjectId id) { return AcDbObjectIdArray{id}; }
};

TEST_F(AnnotationSelection, TellsAnnotationsFromOtherEntities) {
    const AcDbObjectId annotation = addToModelSpace(makeAnnotation({0, 0, 0}, {10, 10, 0}, {30, 10, 0}));
    // An erased annotation still has an id that is not null, so the check must look at the erased
    // state and not only at the type.
    const AcDbObjectId erased = addToModelSpace(makeAnnotation({0, 0, 0}, {10, 10, 0}, {30, 10, 0}));
    erase(erased);
    EXPECT_TRUE(isCoordinateAnnotation(annotation));
    EXPECT_FALSE(isCoordinateAnnotation(addLine({0, 0, 0}, {1, 1, 0})));
    EXPECT_FALSE(isCoordinateAnnotation(erased));
    EXPECT_FALSE(isCoordinateAnnotation(AcDbObjectId()));
}

TEST_F(AnnotationSelection, InteractiveSelectionKeepsTheAnnotationsInOrder) {
    const AcDbObjectIdArray wanted = fillDrawing();
    // ALL takes the whole drawing and the empty line ends the selection.
    script("ALL\n\n");
    // The old entry is a real line in the same drawing, so ALL picks it up too. Equality with the
    // wanted ids shows both that the array was emptied and that lines were filtered out.
    AcDbObjectIdArray ids = stale(addLine({5, 5, 0}, {6, 6, 0}));
    ASSERT_TRUE(selectCoordinates(ids));
    EXPECT_EQ(ids, wanted);
    EXPECT_TRUE(transcriptHas(L"\n选择坐标标注:"));
    // The selection set must be released on success, and likewise on the failures tested below.
    EXPECT_EQ(zk::ed::openSelectionSetCount(), 0);
}

TEST_F(AnnotationSelection, CancelledOrWithoutAnnotationsIsAFailure) {
    const AcDbObjectId line = addLine({0, -20, 0}, {40, -20, 0});
    // A cancel, a selection holding only the line, and Enter with nothing selected. Each must
    // return false and still clear the old entry.
    for (const char* input : {"^C\n", "ALL\n\n", "\n"}) {
        SCOPED_TRACE(input);
        script(input);
        AcDbObjectIdArray ids = stale(line);
        EXPECT_FALSE(selectCoordinates(ids));
        EXPECT_TRUE(ids.isEmpty());
    }
    EXPECT_EQ(zk::ed::openSelectionSetCount(), 0);
}

TEST_F(AnnotationSelection, WholeDrawingWithoutPrompt) {
    AcDbObjectIdArray ids = stale(addLine({5, 5, 0}, {6, 6, 0}));
    // The drawing holds only a line so far, which counts as a failure and empties the array.
    EXPECT_FALSE(selectAllCoordinates(ids));
    EXPECT_TRUE(ids.isEmpty());
    const AcDbObjectIdArray wanted = fillDrawing();
    ASSERT_TRUE(selectAllCoordinates(ids));
    EXPECT_EQ(ids, wanted);
    EXPECT_FALSE(transcriptHas(L"选择坐标标注"));
    EXPECT_EQ(zk::ed::openSelectionSetCount(), 0);
}

}  // namespace
