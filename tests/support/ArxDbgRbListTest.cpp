/*
 * Exercises a list that owns a chain of result buffers, then a collection that splits an entity's
 * extended data into one such list per application. Chains handed to a list belong to it, and
 * chains detached, orphaned or collected from one belong to the caller, who releases them.
 */
#include <string>
#include "ArxApply/ArxDbgAppXdataXList.h"
#include "ArxApply/ArxDbgRbList.h"
#include "SupportFixture.h"

namespace {

// Joins the string values along a chain, with "?" for a null string. It reads the string member
// whatever the node's type, so use it on string nodes only.
std::wstring texts(const resbuf* rb) {
    std::wstring s;
    for (; rb; rb = rb->rbnext) s += rb->resval.rstring ? rb->resval.rstring : L"?";
    return s;
}

TEST(ArxDbgRbListTest, DetachAndRemoveAtBothEnds) {
    ArxDbgRbList list(acutBuildList(1, L"a", 1, L"b", 1, L"c", 1, L"d", 0));
    EXPECT_EQ(list.length(), 4);
    resbuf* head = list.detachHead();
    resbuf* tail = list.detachTail();
    EXPECT_EQ(texts(head), L"a");  // unlinked from the rest
    EXPECT_EQ(texts(tail), L"d");
    acutRelRb(head);
    acutRelRb(tail);
    EXPECT_EQ(texts(list.data()), L"bc");

    ArxDbgRbList copy(list);  // a copy of its own
    list.removeHead();
    list.removeTail();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.detachHead(), nullptr);
    EXPECT_EQ(list.detachTail(), nullptr);
    list.removeTail();  // nothing to remove
    EXPECT_EQ(texts(copy.data()), L"bc");

    copy.addHead(acutBuildList(1, L"x", 0));
    // The added chain may hold several nodes: "bc" becomes "xbc", then "xbcyz".
    copy.addTail(acutBuildList(1, L"y", 1, L"z", 0));
    EXPECT_EQ(texts(copy.data()), L"xbcyz");
    // Assignment copies the nodes, so taking the chain out of the source afterwards leaves this
    // list whole.
    list = copy;
    resbuf* taken = copy.orphanData();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(texts(list.data()), L"xbcyz");
    acutRelRb(taken);
}

using ArxDbgAppXdataXListTest = SupportTest;

TEST_F(ArxDbgAppXdataXListTest, ExtendedDataSplitByApplication) {
    const AcDbObjectId id = addLine({0, 0, 0}, {1, 0, 0});
    // Extended data is accepted only for registered application names, so register before
    // setXData.
    m_db->ensureRegApp(L"TIREL沟渠路林");
    m_db->ensureRegApp(L"TIREL标段");
    resbuf* xd = acutBuildList(1001, L"TIREL沟渠路林", 1000, L"沟渠路林类别", 1000, L"沟", 1001, L"TIREL标段",
                               1000, L"1", 0);
    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
        obj->setXData(xd);
        obj->close();
    }
    acutRelRb(xd);
    ReadEntity<AcDbEntity> ent(id);
    ArxDbgAppXdataXList apps(static_cast<const AcDbObject*>(nullptr));
    EXPECT_TRUE(apps.isEmpty());
    apps = ArxDbgAppXdataXList(ent.get());
    ASSERT_EQ(apps.count(), 2);
    EXPECT_EQ(apps.appNameAt(1), L"TIREL标段");
    // The lookup ignores case, and the region found starts after the 1001 node that names the
    // application.
    ArxDbgRbList* region = apps.find(L"tirel沟渠路林");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(texts(region->data()), L"沟渠路林类别沟");
    EXPECT_EQ(apps.find(L"ACAD"), nullptr);

    apps.removeAt(0);
    resbuf* all = apps.allXdata();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->restype, 1001);
    EXPECT_EQ(texts(all), L"TIREL标段1");
    acutRelRb(all);
}

}  // namespace
