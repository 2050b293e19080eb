// Reading a field of an entity's extended data: names without regard to case, pairs of name and
// value, and a value that is no text not taken as the field's text.
#include <gtest/gtest.h>

#include "db/entities/AcDbLine.h"
#include "module/commands/RegionLines.h"
#include "module_entities_coordinate/CoordinateFixture.h"

namespace {

// Attaches chains of extended data to lines and reads single fields back, checking both the return
// value and the text delivered. A chain is read as pairs after its application name, so a string
// counts as a field name only in the first place of a pair.
constexpr const wchar_t* kApp = L"TIREL沟渠路林";

class XdataField : public CoordinateTest {
protected:
    // A line in model space carrying the chain (its application first) as extended data.
    AcDbObjectId lineWith(resbuf* xdata) {
        m_db->ensureRegApp(kApp);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        if (xdata != nullptr) line->setXData(xdata);
        // The chain is released here, so a caller gives it up and must build a new one for each
        // line.
        acutRelRb(xdata);
        return append(line);
    }
};

TEST_F(XdataField, FieldsByNameAndTheirTexts) {
    // In the third case the pairs are (其他, 沟渠路林类别) and (x, 林): the wanted name stands only as a
    // value, so nothing is found. A field that is there without a text value still returns 1, with
    // an empty text.
    struct Case {
        const char* name;
        resbuf* xdata;
        int found;
        const wchar_t* value;
    } cases[] = {
        {"the field and its text", acutBuildList(1001, kApp, 1000, L"沟渠路林类别", 1000, L"沟", 0), 1, L"沟"},
        {"after another pair",
         acutBuildList(1001, kApp, 1000, L"其他", 1000, L"x", 1000, L"沟渠路林类别", 1000, L"路", 0), 1, L"路"},
        {"a value equal to the name is no name",
         acutBuildList(1001, kApp, 1000, L"其他", 1000, L"沟渠路林类别", 1000, L"x", 1000, L"林", 0), 0, L""},
        {"names without regard to case", acutBuildList(1001, kApp, 1000, L"KIND", 1000, L"a", 0), 1, L"a"},
        {"a number after the name is no text", acutBuildList(1001, kApp, 1000, L"沟渠路林类别", 1070, 3, 0), 1, L""},
        {"a number as a name is passed over",
         acutBuildList(1001, kApp, 1070, 5, 1000, L"x", 1000, L"沟渠路林类别", 1000, L"渠", 0), 1, L"渠"},
        {"the name last, with no value", acutBuildList(1001, kApp, 1000, L"沟渠路林类别", 0), 1, L""},
        {"no record of the application", nullptr, 0, L""},
    };
    for (Case& c : cases) {
        const AcDbObjectId id = lineWith(c.xdata);
        const CString field = std::string(c.name) == "names without regard to case" ? L"kind" : L"沟渠路林类别";
        // Starting from a text that no case expects shows that the reader clears the value even
        // when it finds nothing.
        CString value = L"stale";
        EXPECT_EQ(readXdataField(id, kApp, field, value), c.found) << c.name;
        EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), c.value) << c.name;
    }
}

TEST_F(XdataField, ErasedEntitiesAreReadAndMissingOnesAreNot) {
    const AcDbObjectId id = lineWith(acutBuildList(1001, kApp, 1000, L"沟渠路林类别", 1000, L"沟", 0));
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForWrite), Acad::eOk);
    e->erase();
    e->close();
    CString value;
    EXPECT_EQ(readXdataField(id, kApp, L"沟渠路林类别", value), 1);
    EXPECT_EQ(readXdataField(AcDbObjectId::kNull, kApp, L"沟渠路林类别", value), 0);
    // The value still held the text of the successful read before, so being empty proves that the
    // failed read cleared it.
    EXPECT_TRUE(value.IsEmpty());
}

}  // namespace
