/*
 * Checks text style lookup and the creation of single-line text. Styles are added straight to the
 * drawing's style table, then found by name or id through the wrapper. Created texts are opened
 * again from their ids, so the checks see what the database holds and not what was passed in.
 */
#include "ArxBase/ArxText.h"
#include "SupportFixture.h"
#include "db/AcDbSymbolTables.h"
#include "db/entities/AcDbText.h"
#include "gi/AcGiTextStyle.h"

namespace {

class ArxTextTest : public SupportTest {
protected:
    AcDbObjectId addStyle(const wchar_t* name, const wchar_t* file, const wchar_t* face) {
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(m_db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbTextStyleTableRecord();
        rec->setName(name);
        // A null file or face leaves that part of the record unset, so a style can be made with
        // only one of the two.
        if (file) rec->setFileName(file);
        if (face) rec->setFont(face, false, false, 134, 49);
        rec->setTextSize(2.5);
        rec->setXScale(0.8);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, rec), Acad::eOk);
        // The table has the record once add() succeeds, so the record is closed here and not
        // deleted.
        rec->close();
        table->close();
        return id;
    }
};

TEST_F(ArxTextTest, StylesByNameTheirFontsAndDrawingStyle) {
    const AcDbObjectId shx = addStyle(L"坐标标注", L"txt.shx", nullptr);
    addStyle(L"Tirel", nullptr, L"仿宋_GB2312");
    AcDbObjectId id;
    ASSERT_EQ(ArxText::Arx_GetTextStyle(L"坐标标注", id), 1);
    EXPECT_EQ(id, shx);
    EXPECT_EQ(ArxText::Arx_GetTextStyle(L"没有", id), 0);

    CString font;
    ASSERT_EQ(ArxText::Arx_GetTextStyleFontName(L"坐标标注", font), 1);
    EXPECT_EQ(font, L"txt.shx");
    // This style has a typeface and no font file, so the typeface is what comes back as its font
    // name.
    ASSERT_EQ(ArxText::Arx_GetTextStyleFontName(L"tirel", font), 1);  // names ignore case
    EXPECT_EQ(font, L"仿宋_GB2312");
    EXPECT_EQ(ArxText::Arx_GetTextStyleFontName(L"没有", font), 0);

    AcGiTextStyle gi;
    ASSERT_EQ(ArxText::Arx_getTextStyleFromId(gi, shx), 1);
    EXPECT_EQ(std::wstring(gi.fileName()), L"txt.shx");
    EXPECT_NEAR(gi.xScale(), 0.8, 1e-12);
    EXPECT_EQ(gi.textSize(), 2.5);
    // A valid id of the wrong kind, here a line, must be refused as well.
    EXPECT_EQ(ArxText::Arx_getTextStyleFromId(gi, addLine({0, 0, 0}, {1, 0, 0})), 0);
}

TEST_F(ArxTextTest, CreatedTextIsPlacedByItsJustification) {
    const AcDbObjectId style = addStyle(L"坐标表", L"txt.shx", nullptr);
    struct Case {
        int code;
        AcDb::TextHorzMode h;
        AcDb::TextVertMode v;
    } cases[] = {
        {0, AcDb::kTextLeft, AcDb::kTextBase},     {2, AcDb::kTextCenter, AcDb::kTextTop},
        {5, AcDb::kTextCenter, AcDb::kTextVertMid}, {9, AcDb::kTextRight, AcDb::kTextBottom},
        {42, AcDb::kTextLeft, AcDb::kTextBase},
    };
    // Codes 2, 5 and 9 give top centre, middle centre and bottom right; 42 is no known code and
    // falls back to left on the baseline, like 0.
    for (const Case& c : cases) {
        AcDbObjectId id;
        ASSERT_EQ(ArxText::Arx_CreateText({10, 20, 0}, L"12", 4.0, 0.5, c.code, 256, style, id), 1);
        ReadEntity<AcDbText> t(id);
        EXPECT_EQ(t->horizontalMode(), c.h) << c.code;
        EXPECT_EQ(t->verticalMode(), c.v) << c.code;
        // 0 and 42 are the cases where code % 42 is 0: left baseline text sits at its position,
        // while the others are placed by their alignment point.
        EXPECT_POINT_NEAR(c.code % 42 == 0 ? t->position() : t->alignmentPoint(), 10, 20);
        EXPECT_EQ(t->height(), 4.0);
        EXPECT_EQ(t->rotation(), 0.5);
        EXPECT_EQ(t->textStyle(), style);
        EXPECT_EQ(t->colorIndex(), 256);
        EXPECT_EQ(std::wstring(t->textStringConst()), L"12");
    }
}

TEST_F(ArxTextTest, CreatedTextTakesTheDrawingsStyleAndSizeWhenNotGiven) {
    m_db->setTextsize(3.5);
    AcDbObjectId id;
    // Height 0.0 and a null style id stand for "not given"; the colour is still taken from the
    // call.
    ASSERT_EQ(ArxText::Arx_CreateText({0, 0, 0}, L"A", 0.0, 0.0, 0, 1, AcDbObjectId::kNull, id), 1);
    ReadEntity<AcDbText> t(id);
    EXPECT_EQ(t->height(), 3.5);
    EXPECT_EQ(t->textStyle(), m_db->textstyle());
    EXPECT_EQ(t->colorIndex(), 1);
}

}  // namespace
