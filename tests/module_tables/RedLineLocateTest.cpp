// Locate in the red-line table's dialog: the view shown while the user looks is centred on the
// row's point, also in a moved and turned UCS, and the view is restored afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SupportFixture.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/DialogInput.h"
#include "module/tables/DlgRedLCoordTable.h"
#include "module_frame/RegistryFile.h"
#include "win/mfc/WindowBackend.h"

namespace {

// Script lines for the dialog; at the locate prompt the view's centre (WCS) is noted.
class LookingInput : public zk::ed::InputSource {
public:
    explicit LookingInput(std::vector<std::wstring> lines) : m_lines(std::move(lines)) {}
    std::optional<std::wstring> readLine(const zk::ed::InputRequest& request) override {
        if (request.prompt.find(L"按任意键继续") != std::wstring_view::npos) {
            const zk::ed::ViewState& view = zk::ed::currentView();
            seen.push_back(AcGePoint3d(view.center.x, view.center.y, 0.0));
            return L"";
        }
        if (m_next == m_lines.size()) return std::nullopt;
        return m_lines[m_next++];
    }
    std::vector<AcGePoint3d> seen;

private:
    std::vector<std::wstring> m_lines;
    size_t m_next = 0;
};

class RedLineLocate : public SupportTest {
protected:
    void SetUp() override {
        SupportTest::SetUp();
        zk::ed::useHeadlessDialogs();
    }
    void TearDown() override {
        zk::win::setWindowBackend(nullptr);
        SupportTest::TearDown();
    }
    // Runs the dialog on the points with the lines; the view centres seen while locating.
    std::vector<AcGePoint3d> locate(const std::vector<std::wstring>& lines) {
        LookingInput input(lines);
        zk::ed::Editor::instance().setInputSource(&input);
        CDlgRedLCoordTable dialog(nullptr);
        dialog.redLinePoints.append(AcGePoint3d(1000.0, 2000.0, 0.0));
        dialog.redLinePoints.append(AcGePoint3d(1100.0, 2050.0, 0.0));
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        return input.seen;
    }
    zk::test::RegistryFile registry;
};

TEST_F(RedLineLocate, TheViewCentresOnTheRowsPointInAnyUcsAndIsRestored) {
    AcGeMatrix3d ucs;
    ucs.setToRotation(0.5, AcGeVector3d::kZAxis);
    ucs = AcGeMatrix3d::translation(AcGeVector3d(300.0, -40.0, 0.0)) * ucs;
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    const AcGePoint2d before = zk::ed::currentView().center;

    const std::vector<AcGePoint3d> seen =
        locate({L"@237 focus 2 1", L"@239 click", L"@237 focus 0 1", L"@239 click", L"@cancel"});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].x, 1100.0, 1e-6);
    EXPECT_NEAR(seen[0].y, 2050.0, 1e-6);
    EXPECT_NEAR(seen[1].x, 1000.0, 1e-6);  // the header row focused: the first point
    EXPECT_NEAR(seen[1].y, 2000.0, 1e-6);
    EXPECT_NEAR(zk::ed::currentView().center.x, before.x, 1e-9);
    EXPECT_NEAR(zk::ed::currentView().center.y, before.y, 1e-9);
    EXPECT_TRUE(printed(L"\n按任意键继续..."));
}

}  // namespace
