/*
 * Checks settings kept under registry-style keys, the lookup of the host folder, and point
 * conversion between the current UCS and the world. The settings tests redirect the store to a
 * temporary file before any value is read or written, and undo that afterwards. The conversion
 * test uses the drawing fixture instead, since the UCS belongs to it.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <numbers>
#include "ArxBase/ArxRegedit.h"
#include "ArxBase/ArxTransClass.h"
#include "SupportFixture.h"
#include "ed/AcedUcs.h"
#include "registry/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A settings store of the test's own.
class ArxRegeditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A file of its own: tests run side by side in separate processes.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_file = fs::path(::testing::TempDir()) /
                 ("zk-support-registry-" + std::string(info->name()) + "-" + std::to_string(getpid()) + ".ini");
        // A file left by an earlier run with the same process id would bring old values into the
        // test.
        fs::remove(m_file);
        zk::registry::SettingsStore::setStorePath(m_file);
    }
    void TearDown() override {
        zk::registry::SettingsStore::setStorePath({});
        fs::remove(m_file);
        // Done here and not just in the test, so that the variable is also cleared when an ASSERT
        // ends the test early.
        unsetenv("ZELKOVA_HOST_DIR");
    }
    fs::path m_file;
};

TEST_F(ArxRegeditTest, ValuesUnderKeysWhoseNamesIgnoreCase) {
    ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(L"SOFTWARE\\MarbleKit\\Tirel\\V9", L"RedLCoordTH", L"4.0"), 1);
    CString text;
    ASSERT_EQ(ArxRegedit::Arx_GetValueToReg(L"SOFTWARE\\Marblekit\\Tirel\\V9", L"redlcoordth", text), 1);
    EXPECT_EQ(text, L"4.0");

    // Old text that a failed read must wipe, so a caller that ignores the return value does not
    // use it as the setting.
    text = L"stale";
    EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(L"SOFTWARE\\MarbleKit\\Tirel\\V9", L"RedLCoordRec", text), 0);
    EXPECT_TRUE(text.IsEmpty());  // a missing value reads as empty
    EXPECT_EQ(ArxRegedit::Arx_GetValueToReg(L"SOFTWARE\\Other", L"RedLCoordTH", text), 0);
}

TEST_F(ArxRegeditTest, HostFolderEndsInASeparator) {
    const fs::path dir = fs::path(::testing::TempDir()) / "zk-support-host";
    fs::create_directories(dir);
    setenv("ZELKOVA_HOST_DIR", dir.c_str(), 1);
    CString folder;
    EXPECT_EQ(ArxRegedit::Arx_GetCAD2007Path(folder), 1);
    EXPECT_EQ(folder, CString(dir.c_str()) + L"/");
    EXPECT_EQ((folder + L"Fonts").Right(6), L"/Fonts");

    // A folder that does not exist returns 0, yet the path is still filled in and ends in a
    // separator. Callers need the return value to tell the two cases apart.
    setenv("ZELKOVA_HOST_DIR", (dir / "missing").c_str(), 1);
    EXPECT_EQ(ArxRegedit::Arx_GetCAD2007Path(folder), 0);
    EXPECT_EQ(folder.Right(9), L"/missing/");

    unsetenv("ZELKOVA_HOST_DIR");
    // Without the variable a default folder is used; only its ending is checked, as the part
    // before it is not fixed by the test.
    ArxRegedit::Arx_GetCAD2007Path(folder);
    EXPECT_EQ(folder.Right(15), L"/share/zelkova/");
}

using ArxTransClassTest = SupportTest;

TEST_F(ArxTransClassTest, ConversionsFollowTheCurrentUcs) {
    AcGeMatrix3d move, turn;
    move.setToTranslation(AcGeVector3d(100, 100, 0));
    turn.setToRotation(std::numbers::pi / 2, AcGeVector3d::kZAxis);
    // The product turns first and then moves: (1, 0) becomes (0, 1) and then (100, 101). The other
    // order would give (-100, 101).
    ASSERT_EQ(acedSetCurrentUCS(move * turn), Acad::eOk);

    EXPECT_POINT_NEAR(ArxTransClass::Arx_UcsToWcsPoint({1, 0, 0}), 100, 101);
    EXPECT_POINT_NEAR(ArxTransClass::Arx_WcsToUcsPoint({100, 101, 0}), 1, 0);
    ads_point p = {0, 2, 5};
    // Input and output are the same array, so the conversion must read x and y before it writes
    // either. Here (0, 2, 5) turns to (-2, 0, 5) and moves to (98, 100, 5).
    ArxTransClass::Arx_UcsToWcsPoint(p, p);
    EXPECT_NEAR(p[0], 98, 1e-9);
    EXPECT_NEAR(p[1], 100, 1e-9);
    EXPECT_NEAR(p[2], 5, 1e-9);
    ArxTransClass::Arx_WcsToUcsPoint(p, p);
    EXPECT_NEAR(p[1], 2, 1e-9);

    double angle = 0.0;
    ASSERT_EQ(ArxUCS::Arx_getcCoordinateXangle(angle), 1);
    EXPECT_NEAR(angle, std::numbers::pi / 2, 1e-12);
}

}  // namespace
