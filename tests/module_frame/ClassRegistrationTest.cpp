/*
 * Exercises class registration against the global class dictionary, with a widget class and a
 * gadget class derived from it. The dictionary and the static gpDesc pointers outlive a single
 * test, so TearDown has to clear both for the next one. The list names the parent before the
 * child, since the child's descriptor is linked to its parent's. A foreign class under the
 * gadget's name provides the conflict cases.
 */
#include <gtest/gtest.h>

#include <memory>

#include "module/frame/ClassRegistration.h"
#include "module_frame/ModuleTestSupport.h"
#include "rx/AcRxDictionary.h"

namespace {

class ZkTestWidget : public AcRxObject {
public:
    ZK_DECLARE_CUSTOM_CLASS(ZkTestWidget);
};
// 29 and 1 are the class version and maintenance version, 3071 the proxy flags; the first test
// reads them back from the descriptor.
ZK_DEFINE_CUSTOM_CLASS(ZkTestWidget, AcRxObject, 29, 1, 3071, L"ZKTESTWIDGET", L"ZelkovaTest")

class ZkTestGadget : public ZkTestWidget {
public:
    ZK_DECLARE_CUSTOM_CLASS(ZkTestGadget);
};
ZK_DEFINE_CUSTOM_CLASS(ZkTestGadget, ZkTestWidget, 0, 0, 0, L"ZKTESTGADGET", L"ZelkovaTest")

const ModuleClass kClasses[] = {
    {&ZkTestWidget::rxInit, &ZkTestWidget::gpDesc},
    {&ZkTestGadget::rxInit, &ZkTestGadget::gpDesc},
};

AcRxObject* registered(const wchar_t* name) { return acrxClassDictionary()->at(name); }

class ClassRegistration : public zk::test::ModuleTest {
protected:
    void TearDown() override {
        unregisterModuleClasses(kClasses);
        // With the module's own classes gone, what is still held under this name is the foreign
        // class. remove() hands it over to the caller, so it is deleted here.
        if (AcRxObject* other = acrxClassDictionary()->remove(L"ZkTestGadget")) delete other;
        ModuleTest::TearDown();
    }
    // Another module's class under the name.
    AcRxClass* registerForeignGadget() {
        // The new class enters the dictionary by being made, so no separate step adds it.
        return newAcRxClass(L"ZkTestGadget", L"AcRxObject", 0, 0, 0, nullptr, L"OTHER", L"Other");
    }
};

TEST_F(ClassRegistration, RegistersTheDescriptorAsGiven) {
    ASSERT_TRUE(ZkTestWidget::rxInit());
    AcRxClass* c = ZkTestWidget::desc();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(registered(L"ZkTestWidget"), c);
    EXPECT_STREQ(c->name(), L"ZkTestWidget");
    EXPECT_EQ(c->myParent(), AcRxObject::desc());
    EXPECT_STREQ(c->dxfName(), L"ZKTESTWIDGET");
    EXPECT_STREQ(c->appName(), L"ZelkovaTest");
    EXPECT_EQ(c->proxyFlags(), 3071);
    int maint = 0;
    EXPECT_EQ(c->getClassVersion(maint), 29);
    EXPECT_EQ(maint, 1);
    // create() gives a new object that the caller owns.
    std::unique_ptr<AcRxObject> made(c->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), c);
    EXPECT_NE(ZkTestWidget::cast(made.get()), nullptr);
}

TEST_F(ClassRegistration, SecondInitKeepsTheDescriptorSilently) {
    ASSERT_TRUE(ZkTestWidget::rxInit());
    AcRxClass* first = ZkTestWidget::gpDesc;
    EXPECT_TRUE(ZkTestWidget::rxInit());
    EXPECT_EQ(ZkTestWidget::gpDesc, first);
    // Finding its own descriptor under the name is not a conflict, so no mismatch is printed.
    EXPECT_EQ(printed(), L"");
}

TEST_F(ClassRegistration, NameHeldByAnotherDescriptorIsAMismatch) {
    AcRxClass* foreign = registerForeignGadget();
    EXPECT_FALSE(ZkTestGadget::rxInit());
    EXPECT_EQ(printed(), L"\nClass mismatch: ZkTestGadget");
    // The foreign class must stay in place: whoever comes second may not replace it.
    EXPECT_EQ(registered(L"ZkTestGadget"), foreign);
}

TEST_F(ClassRegistration, ListRegistersInOrderAndLinksTheHierarchy) {
    ASSERT_TRUE(registerModuleClasses(kClasses));
    ASSERT_NE(ZkTestGadget::desc(), nullptr);
    EXPECT_EQ(ZkTestGadget::desc()->myParent(), ZkTestWidget::desc());
    EXPECT_TRUE(ZkTestGadget::desc()->isDerivedFrom(ZkTestWidget::desc()));
}

TEST_F(ClassRegistration, MismatchInTheListRegistersNothing) {
    AcRxClass* foreign = registerForeignGadget();
    EXPECT_FALSE(registerModuleClasses(kClasses));
    // The widget has no conflict itself and stands first in the list, yet it must be gone too.
    // Registration succeeds for the whole list or leaves nothing of it behind, including a set
    // gpDesc.
    EXPECT_EQ(registered(L"ZkTestWidget"), nullptr);
    EXPECT_EQ(ZkTestWidget::gpDesc, nullptr);
    EXPECT_EQ(registered(L"ZkTestGadget"), foreign);
    EXPECT_NE(printed().find(L"Class mismatch: ZkTestGadget"), std::wstring::npos);
}

TEST_F(ClassRegistration, UnregisterRemovesAllAndAllowsANewStart) {
    ASSERT_TRUE(registerModuleClasses(kClasses));
    unregisterModuleClasses(kClasses);
    EXPECT_EQ(registered(L"ZkTestWidget"), nullptr);
    EXPECT_EQ(registered(L"ZkTestGadget"), nullptr);
    EXPECT_EQ(ZkTestWidget::gpDesc, nullptr);
    EXPECT_EQ(ZkTestGadget::gpDesc, nullptr);
    // A second round works only if the first left neither a dictionary entry nor an old pointer.
    // The empty output at the end shows that no mismatch was met on the way.
    ASSERT_TRUE(registerModuleClasses(kClasses));
    EXPECT_EQ(registered(L"ZkTestGadget"), ZkTestGadget::desc());
    EXPECT_EQ(printed(), L"");
}

}  // namespace
