/*
 * Checks that setting the current layer creates it when missing and returns the id of the layer
 * that was current before, which a caller can use to go back.
 */
#include "ArxBase/ArxLayer.h"
#include "SupportFixture.h"
#include "db/AcDbSymbolTables.h"

namespace {

using ArxLayerTest = SupportTest;

TEST_F(ArxLayerTest, SetLayerMakesAMissingLayerAndGivesThePreviousOne) {
    const AcDbObjectId zero = m_db->clayer();
    const AcDbObjectId previous = ArxLayer::Arx_setLayer(L"坐标标注");
    EXPECT_EQ(previous, zero);
    const AcDbObjectId made = m_db->clayer();
    EXPECT_NE(made, zero);
    ReadEntity<AcDbLayerTableRecord> rec(made);
    EXPECT_EQ(rec->name(), L"坐标标注");

    // Going to "0" and back returns the layer being left each time, not the one being set.
    EXPECT_EQ(ArxLayer::Arx_setLayer(L"0"), made);
    EXPECT_EQ(ArxLayer::Arx_setLayer(L"坐标标注"), zero);
    EXPECT_EQ(m_db->clayer(), made);  // found again, not made twice
    EXPECT_EQ(ArxLayer::Arx_getOrMakeLayer(L"坐标标注"), made);

    EXPECT_EQ(ArxLayer::Arx_setLayer(L""), made);  // no name: nothing changes
    EXPECT_EQ(m_db->clayer(), made);
}

}  // namespace
