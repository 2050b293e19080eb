/*
 * Checks how an image, meaning the executable or a shared library, offers its string resources to
 * the rest of the program. String tables are registered per image, AfxInitExtensionModule ties a
 * record to an image, and a CDynLinkLibrary built from that record joins the resource chain that
 * LoadString searches. The record has to be initialised before the library is built, and
 * AfxTermExtensionModule takes the library off again. The chain is shared by the whole process, so
 * what one test leaves there is visible to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/AcUiDll.h"
#include "win/CString.h"
#include "win/mfc/ExtensionModule.h"
#include "win/mfc/ImageResources.h"

namespace {

const zk::win::StringResource kStrings[] = {{7001, L"first"}, {7002, L"第二"}};
// Nothing names kTable again; constructing it is what makes kStrings findable under this image.
const zk::win::StringTableRegistration kTable(kStrings);

// An image is identified by any address inside it, here that of the table itself.
HINSTANCE thisImage() { return zk::win::instanceOf(kStrings); }

bool onChain(const CDynLinkLibrary* lib) {
    auto chain = zk::win::resourceChain();
    return std::find(chain.begin(), chain.end(), lib) != chain.end();
}

TEST(ImageResources, StringsAreFoundByTheirImage) {
    ASSERT_NE(thisImage(), nullptr);
    EXPECT_EQ(zk::win::instanceOf(reinterpret_cast<const void*>(&thisImage)), thisImage());
    std::wstring text;
    EXPECT_TRUE(zk::win::findStringResource(thisImage(), 7002, text));
    EXPECT_EQ(text, L"第二");
    EXPECT_FALSE(zk::win::findStringResource(thisImage(), 7003, text));
    // Another image (the window kit's library) holds none of them.
    EXPECT_FALSE(zk::win::findStringResource(zk::win::instanceOf(reinterpret_cast<const void*>(&AfxInitExtensionModule)), 7001, text));
}

TEST(ExtensionModule, InitFillsTheRecordOnce) {
    AFX_EXTENSION_MODULE state = {};
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_FALSE(state.bInitialized);
    ASSERT_TRUE(AfxInitExtensionModule(state, thisImage()));
    EXPECT_TRUE(state.bInitialized);
    EXPECT_EQ(state.hModule, thisImage());
    EXPECT_EQ(state.hResource, thisImage());
    int other = 0;
    // A record already initialised reports success but keeps its first module, so a repeated init
    // cannot redirect it.
    EXPECT_TRUE(AfxInitExtensionModule(state, &other));
    EXPECT_EQ(state.hModule, thisImage());
    AfxTermExtensionModule(state);
}

TEST(ExtensionModule, LibraryOnTheChainServesLoadString) {
    AFX_EXTENSION_MODULE state = {};
    CString text;
    // A registered table is not enough for LoadString: its image also needs a library on the
    // chain.
    EXPECT_FALSE(text.LoadString(7001));
    ASSERT_TRUE(AfxInitExtensionModule(state, thisImage()));
    auto* lib = new CDynLinkLibrary(state);
    EXPECT_TRUE(onChain(lib));
    ASSERT_TRUE(text.LoadString(7001));
    EXPECT_EQ(text, L"first");
    AfxTermExtensionModule(state);
    // After the term call lib is only compared as an address and never dereferenced.
    EXPECT_FALSE(onChain(lib));
    EXPECT_FALSE(state.bInitialized);
    EXPECT_FALSE(text.LoadString(7001));
}

TEST(ExtensionModule, TermTakesOnlyItsOwnLibrariesUnlessAll) {
    // The addresses of two locals serve as distinct instance handles; no resources are looked up
    // through them.
    int imageA = 0, imageB = 0;
    AFX_EXTENSION_MODULE a = {}, b = {};
    AfxInitExtensionModule(a, &imageA);
    AfxInitExtensionModule(b, &imageB);
    auto* libA = new CDynLinkLibrary(a);
    auto* libB = new CDynLinkLibrary(b);
    auto chain = zk::win::resourceChain();
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain[0], libB);  // the library joined last is searched first
    EXPECT_EQ(chain[1], libA);
    AfxTermExtensionModule(a);
    EXPECT_FALSE(onChain(libA));
    EXPECT_TRUE(onChain(libB));
    // With TRUE the whole chain is emptied, b's library included, even though a has been
    // terminated already.
    AfxTermExtensionModule(a, TRUE);
    EXPECT_TRUE(zk::win::resourceChain().empty());
}

TEST(AcUiDll, JoinsTheKitsResourcesOnce) {
    const HINSTANCE kit = zk::win::instanceOf(reinterpret_cast<const void*>(&InitAcUiDLL));
    // Counts by resource handle, so a second InitAcUiDLL that added another library for the same
    // image would give 2.
    auto kitLibraries = [kit] {
        auto chain = zk::win::resourceChain();
        return std::count_if(chain.begin(), chain.end(), [kit](CDynLinkLibrary* l) { return l->m_hResource == kit; });
    };
    InitAcUiDLL();
    InitAcUiDLL();
    EXPECT_EQ(kitLibraries(), 1);
}

}  // namespace
