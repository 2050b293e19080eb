/*
 * Checks how text styles are made, changed and looked up in the working drawing. Each test acts
 * through the module's functions, then reads the style table back through the fixture, which opens
 * and closes the table on every call so that nothing stays open between steps. The letter case of
 * a font name shows which path wrote it: ensureTextStyle leaves txt.shx in lower case, while a
 * font given to updateTextStyle is stored in capitals.
 */
#include <gtest/gtest.h>
#include "ParamName.h"

#include <string>

#include "db/AcDbSymbolTables.h"
#include "module/frame/TextStyles.h"
#include "module_frame/ModuleTestSupport.h"

namespace {

class TextStyles : public zk::test::ModuleTest {
protected:
    // Counts the records in the style table. Tests compare the count before and after a call, so
    // they do not depend on how many styles a new drawing starts with.
    int styleCount() {
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(db.getTextStyleTable(table), Acad::eOk);
        int n = 0;
        AcDbSymbolTableIterator* it = nullptr;
        table->newIterator(it);
        for (; !it->done(); it->step()) ++n;
        // The iterator belongs to the caller, and the table must be closed or a later open for
        // write would be refused.
        delete it;
        table->close();
        return n;
    }
    // A copy of a style record that outlives the open record. When found is false the other
    // members keep their empty and zero defaults.
    struct Style {
        bool found = false;
        std::wstring file, bigFont, face;
        double size = 0, xScale = 0;
    };
    Style style(const wchar_t* name) {
        Style s;
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(db.getTextStyleTable(table), Acad::eOk);
        AcDbTextStyleTableRecord* rec = nullptr;
        if (table->getAt(name, rec, AcDb::kForRead) == Acad::eOk) {
            // The values are copied while the record is open; a missing name skips this block and
            // leaves found false.
            s.found = true;
            s.file = rec->fileNameText();
            s.bigFont = rec->bigFontText();
            s.face = rec->typefaceText();
            s.size = rec->textSize();
            s.xScale = rec->xScale();
            rec->close();
        }
        table->close();
        return s;
    }
};

TEST_F(TextStyles, EnsureMakesTheStyleOnceWithTheSettingsHeight) {
    // Differs from the heights used in the other tests, so the 3.5 read back below can only come
    // from the settings.
    annotationSettings().textHeight = 3.5;
    const int before = styleCount();
    AcDbObjectId first, second;
    EXPECT_EQ(ensureTextStyle(L"坐标标注", first), 1);
    EXPECT_EQ(ensureTextStyle(L"坐标标注", second), 1);
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(first, second);
    // Two calls add one record: the second finds the first one's style and returns the same id.
    EXPECT_EQ(styleCount(), before + 1);
    const Style s = style(L"坐标标注");
    EXPECT_EQ(s.file, L"txt.shx");
    EXPECT_DOUBLE_EQ(s.size, 3.5);
    EXPECT_DOUBLE_EQ(s.xScale, 0.8);
}

TEST_F(TextStyles, EnsureLeavesAnExistingStyleAsItIs) {
    // Makes the style beforehand with a font and height that ensureTextStyle would not choose.
    // Getting them back below shows that an existing style counts as success and is not reset to
    // the settings.
    updateTextStyle(L"坐标标注", L"simhei", 2.0);
    AcDbObjectId id;
    EXPECT_EQ(ensureTextStyle(L"坐标标注", id), 1);
    const Style s = style(L"坐标标注");
    EXPECT_EQ(s.face, L"SIMHEI");
    EXPECT_DOUBLE_EQ(s.size, 2.0);
}

TEST_F(TextStyles, EnsureWithoutDrawingFails) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbObjectId id;
    EXPECT_EQ(ensureTextStyle(L"坐标标注", id), 0);
}

TEST_F(TextStyles, EnsureRefusesANameTheTableCannotHold) {
    AcDbObjectId id;
    const int before = styleCount();
    // The empty name is refused before any record is added, as the unchanged count shows.
    EXPECT_EQ(ensureTextStyle(L"", id), 0);
    EXPECT_EQ(styleCount(), before);
}

// One font name as the caller gives it and what the style must hold afterwards. One of file and
// face is empty: a name ending in .shx, in any letter case, goes to file, any other name to face.
struct FontCase {
    const wchar_t* font;
    const wchar_t* file;  // shape font file, else the TrueType face
    const wchar_t* face;
};

// Runs each TEST_P below once for each font, with the table helpers inherited from TextStyles.
class UpdateTextStyle : public TextStyles, public ::testing::WithParamInterface<FontCase> {};

TEST_P(UpdateTextStyle, NewStyleTakesFontHeightAndWidthFactor) {
    updateTextStyle(L"坐标表", GetParam().font, 5.0);
    const Style s = style(L"坐标表");
    ASSERT_TRUE(s.found);
    // For a TrueType face the case has no file name to compare, so only the face is checked.
    if (*GetParam().file) {
        EXPECT_EQ(s.file, GetParam().file);
    }
    EXPECT_EQ(s.face, GetParam().face);
    EXPECT_DOUBLE_EQ(s.size, 5.0);
    EXPECT_DOUBLE_EQ(s.xScale, 0.8);
}

TEST_P(UpdateTextStyle, ExistingStyleKeepsItsWidthFactor) {
    // The style starts with another font and a height of 1.0, so both must change to pass.
    updateTextStyle(L"坐标表", L"txt.shx", 1.0);
    {
        AcDbTextStyleTable* table = nullptr;
        ASSERT_EQ(db.getTextStyleTable(table), Acad::eOk);
        AcDbTextStyleTableRecord* rec = nullptr;
        ASSERT_EQ(table->getAt(L"坐标表", rec, AcDb::kForWrite), Acad::eOk);
        // A factor other than the 0.8 of new styles, so that a reset to the default would show.
        rec->setXScale(1.25);
        // Record and table are closed before updateTextStyle runs, because a record still open for
        // write could not be opened again.
        rec->close();
        table->close();
    }
    const int before = styleCount();
    updateTextStyle(L"坐标表", GetParam().font, 6.0);
    const Style s = style(L"坐标表");
    EXPECT_EQ(styleCount(), before);
    if (*GetParam().file) {
        EXPECT_EQ(s.file, GetParam().file);
    }
    EXPECT_EQ(s.face, GetParam().face);
    EXPECT_DOUBLE_EQ(s.size, 6.0);
    EXPECT_DOUBLE_EQ(s.xScale, 1.25);
}

// Four fonts and two tests give eight runs, named after the font. Hztxt.Shx covers the mixed-case
// ending, and 宋体 a name that capitals leave unchanged.
INSTANTIATE_TEST_SUITE_P(Fonts, UpdateTextStyle,
                         ::testing::Values(FontCase{L"gbenor.shx", L"GBENOR.SHX", L""},
                                           FontCase{L"Hztxt.Shx", L"HZTXT.SHX", L""},
                                           FontCase{L"Arial", L"", L"ARIAL"},
                                           FontCase{L"宋体", L"", L"宋体"}),
                         zk::test::NamedBy<&FontCase::font>());

TEST_F(TextStyles, SetHeightChangesTheFixedHeightOnly) {
    updateTextStyle(L"坐标标注", L"txt.shx", 4.0);
    AcDbObjectId id;
    ASSERT_EQ(ensureTextStyle(L"坐标标注", id), 1);
    setTextStyleHeight(id, 2.5);
    const Style s = style(L"坐标标注");
    EXPECT_DOUBLE_EQ(s.size, 2.5);
    // Capitals, because updateTextStyle made this style; ensureTextStyle only fetched its id.
    EXPECT_EQ(s.file, L"TXT.SHX");
    setTextStyleHeight(AcDbObjectId::kNull, 1.0);  // no style: nothing happens
}

TEST_F(TextStyles, AnEmptyFontNameKeepsTheStylesFont) {
    updateTextStyle(L"坐标标注", L"宋体", 4.0);
    // The empty name changes the height from 4.0 to 2.5 and leaves the face alone.
    updateTextStyle(L"坐标标注", L"", 2.5);
    const Style kept = style(L"坐标标注");
    EXPECT_EQ(kept.face, L"宋体");
    EXPECT_DOUBLE_EQ(kept.size, 2.5);
    updateTextStyle(L"坐标表", L"", 3.0);  // a new style takes the usual shape font
    const Style made = style(L"坐标表");
    EXPECT_EQ(made.file, L"txt.shx");
    EXPECT_EQ(made.face, L"");
    EXPECT_DOUBLE_EQ(made.size, 3.0);
}

}  // namespace

namespace {

// The kept answer follows the drawing: a style made after it was asked for, a font changed,
// another drawing at the same time.
TEST_F(TextStyles, DrawingTextStyleFollowsTheDrawingsChanges) {
    // This first question is answered with not found, and that answer must not survive the
    // ensureTextStyle call below.
    EXPECT_FALSE(drawingTextStyle(&db, L"标高标注").found);
    EXPECT_FALSE(drawingTextStyle(nullptr, L"标高标注").found);
    AcDbObjectId made;
    ASSERT_EQ(ensureTextStyle(L"标高标注", made), 1);
    const DrawingTextStyle& found = drawingTextStyle(&db, L"标高标注");
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.id, made);
    EXPECT_STREQ(found.style.fileName(), L"txt.shx");
    updateTextStyle(L"标高标注", L"simplex.shx", 2.0);
    EXPECT_STREQ(drawingTextStyle(&db, L"标高标注").style.fileName(), L"SIMPLEX.SHX");  // as the style now holds it
    // A second drawing, open at the same time, lacks the style. Asking about it must not disturb
    // the answer for db, which is asked for again last.
    AcDbDatabase other(true);
    EXPECT_FALSE(drawingTextStyle(&other, L"标高标注").found);
    EXPECT_TRUE(drawingTextStyle(&db, L"标高标注").found);
}

}  // namespace
