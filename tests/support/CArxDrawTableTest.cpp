/*
 * Draws a small coordinate table into model space and checks the resulting lines and texts.
 * coordinateTable() supplies the same three by three table to the geometry and the property tests,
 * and split() sorts the returned ids into lines and texts without changing their order. The tests
 * rely on that order: they pick out the frame, the inner lines, the cells and the caption by
 * index.
 */
#include <vector>
#include "ArxBase/CArxDrawTable.h"
#include "SupportFixture.h"
#include "db/AcDbSymbolTables.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbText.h"

namespace {

class CArxDrawTableTest : public SupportTest {
protected:
    // The coordinate table of a fresh grid at text height 4: a header and two rows.
    CArxDrawTable coordinateTable() {
        CArxDrawTable table;
        // Pixel sizes are scaled by unit / 18 = 8 / 18: 60 becomes 26.67, 120 becomes 53.33, a row
        // of 18 becomes 8 and the header of 19 about 8.44.
        const double h = 4.0, unit = 2 * h;
        AcGeDoubleArray widths, heights;
        for (double px : {60.0, 120.0, 120.0}) widths.append(px * unit / 18);
        for (double px : {19.0, 18.0, 18.0}) heights.append(px * unit / 18);
        // Cells run row by row, three to a row; the empty one is the X value of the last row.
        CStringArray cells;
        for (const wchar_t* s : {L"编号", L"X坐标", L"Y坐标", L"1", L"345.678", L"512.341", L"2", L"", L"7.5"})
            cells.Add(s);
        table.SetIsCreateGroup(0);
        table.SetTextHeight(h);
        table.SetCaption(L"坐标标注表");
        table.SetCaptionTextHeight(1.5 * h);
        table.SetDrawBasePoint(AcGePoint3d(100, 50, 0));
        table.SetColWidth(widths);
        table.SetRowWidth(heights);
        table.SetTableData(cells);
        return table;
    }
    void split(const AcDbObjectIdArray& ids, std::vector<AcDbObjectId>& lines, std::vector<AcDbObjectId>& texts) {
        for (int i = 0; i < ids.length(); ++i) {
            const AcRxClass* cls = ids[i].objectClass();
            // The class must match exactly; an entity of another class lands in neither list.
            if (cls == AcDbLine::desc()) lines.push_back(ids[i]);
            else if (cls == AcDbText::desc()) texts.push_back(ids[i]);
        }
    }
};

TEST_F(CArxDrawTableTest, GridOfLinesWithCentredCellsAndCaptionAbove) {
    CArxDrawTable table = coordinateTable();
    AcDbObjectIdArray ids;
    ASSERT_EQ(table.DrawTable(ids), 1);
    std::vector<AcDbObjectId> lines, texts;
    split(ids, lines, texts);
    // In drawing order, 0 to 3 are the frame, 4 and 5 the row lines, 6 and 7 the column lines.
    ASSERT_EQ(lines.size(), 8u);  // frame 4, two row lines, two column lines
    ASSERT_EQ(texts.size(), 9u);  // eight filled cells and the caption
    EXPECT_EQ(modelSpace().size(), 17u);

    // The widths add up to 300 pixels, and 300 * 8 / 18 = 133.33, which is 160 / 1.2. The two data
    // rows of 8 make the 16 in the bottom edge.
    const double left = 100, right = 100 + 160.0 / 1.2, top = 50, header = 19.0 * 8 / 18;
    const double bottom = top - header - 16;
    ReadEntity<AcDbLine> frameTop(lines[0]), frameRight(lines[1]);
    EXPECT_POINT_NEAR(frameTop->startPoint(), left, top);
    EXPECT_POINT_NEAR(frameTop->endPoint(), right, top);
    EXPECT_POINT_NEAR(frameRight->endPoint(), right, bottom);
    ReadEntity<AcDbLine> firstRowLine(lines[4]), firstColumnLine(lines[6]);
    EXPECT_POINT_NEAR(firstRowLine->startPoint(), left, top - header);
    EXPECT_POINT_NEAR(firstColumnLine->startPoint(), left + 80.0 / 3, top);
    EXPECT_POINT_NEAR(firstColumnLine->endPoint(), left + 80.0 / 3, bottom);

    // The index counts drawn texts, not cells. Cell 7 is empty, so cell 8 becomes text 7 and the
    // caption, drawn last, text 8. Each x is the left edge of a column plus half its width: 80 / 3
    // is the first column, 160 / 3 each of the others, 160 / 6 half of one.
    struct Expect {
        int index;
        const wchar_t* text;
        double x, y, height;
    } expected[] = {
        {1, L"X坐标", left + 80.0 / 3 + 160.0 / 6, top - header / 2, 4.0},
        {5, L"512.341", left + 80.0 / 3 + 160.0 / 3 + 160.0 / 6, top - header - 4, 4.0},
        {7, L"7.5", left + 80.0 / 3 + 160.0 / 3 + 160.0 / 6, top - header - 12, 4.0},  // the empty cell drew nothing
        {8, L"坐标标注表", (left + right) / 2, top + 6, 6.0},
    };
    for (const Expect& e : expected) {
        ReadEntity<AcDbText> t(texts[e.index]);
        EXPECT_EQ(std::wstring(t->textStringConst()), e.text);
        EXPECT_EQ(t->horizontalMode(), AcDb::kTextCenter);
        EXPECT_EQ(t->verticalMode(), AcDb::kTextVertMid);
        EXPECT_POINT_NEAR(t->alignmentPoint(), e.x, e.y);
        EXPECT_EQ(t->height(), e.height);
    }
}

TEST_F(CArxDrawTableTest, LayerColoursAndLineWeightsAsSet) {
    CArxDrawTable table = coordinateTable();
    table.SetFrameLW(0.35);
    table.SetTableLW(0.0);
    table.SetFrameColor(1);
    table.SetTableColor(256);
    table.SetTextColor(3);
    // Nothing in this test adds the layer, so the lookup after drawing depends on DrawTable having
    // made it.
    table.SetLayer(L"kpx_红线坐标表");
    AcDbObjectIdArray ids;
    ASSERT_EQ(table.DrawTable(ids), 1);
    std::vector<AcDbObjectId> lines, texts;
    split(ids, lines, texts);
    AcDbObjectId layer;
    {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(m_db->getLayerTable(layers), Acad::eOk);
        EXPECT_EQ(layers->getAt(L"kpx_红线坐标表", layer), Acad::eOk);
        layers->close();
    }
    for (int i = 0; i < ids.length(); ++i) EXPECT_EQ(ReadEntity<AcDbEntity>(ids[i])->layerId(), layer);
    EXPECT_EQ(ReadEntity<AcDbEntity>(lines[0])->lineWeight(), AcDb::kLnWt035);
    EXPECT_EQ(ReadEntity<AcDbEntity>(lines[0])->colorIndex(), 1);
    EXPECT_EQ(ReadEntity<AcDbEntity>(lines[5])->lineWeight(), AcDb::kLnWt000);
    EXPECT_EQ(ReadEntity<AcDbEntity>(lines[5])->colorIndex(), 256);
    EXPECT_EQ(ReadEntity<AcDbEntity>(texts[0])->colorIndex(), 3);
    EXPECT_EQ(m_db->clayer(), m_db->layerZero());  // the current layer stays
}

TEST_F(CArxDrawTableTest, NothingToDrawWithoutColumns) {
    // There is a cell to write but no column widths or row heights are set, so the call must fail
    // and leave the drawing empty.
    CArxDrawTable table;
    CStringArray cells;
    cells.Add(L"a");
    table.SetTableData(cells);
    AcDbObjectIdArray ids;
    EXPECT_EQ(table.DrawTable(ids), 0);
    EXPECT_EQ(ids.length(), 0);
    EXPECT_TRUE(modelSpace().empty());
}

}  // namespace
