// The host's dock control bar: docking at the enabled edges of its frame, floating, and the
// frame's shown bars.
#include <gtest/gtest.h>

#include "ui/AcUiDockControlBar.h"
#include "win/mfc/CFrameWnd.h"

namespace {

class DockControlBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A popup without border or caption has a client area as large as its window, so the
        // expected positions count from 1000 x 700.
        ASSERT_TRUE(m_frame.CreateEx(0, L"AfxMDIFrame", L"frame", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, nullptr,
                                     nullptr));
        ASSERT_TRUE(m_bar.Create(AfxRegisterWndClass(CS_DBLCLKS), L"bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 390),
                                 &m_frame, 0));
    }
    CRect barRect() const { return m_bar.m_hWnd->rect; }

    // The frame is declared before the bar, so the bar is destroyed first, while its parent still
    // exists.
    CMDIFrameWnd m_frame;
    CAcUiDockControlBar m_bar;
};

TEST_F(DockControlBarTest, DocksOnlyAtEnabledEdgesAlongTheFramesClientArea) {
    EXPECT_TRUE(m_bar.IsFloating());
    const CRect size(0, 0, 80, 365);
    EXPECT_FALSE(m_bar.DockControlBar(CBRS_ALIGN_RIGHT, &size));  // docking not enabled yet
    m_bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    ASSERT_TRUE(m_bar.DockControlBar(CBRS_ALIGN_RIGHT, &size));
    // Only the width of the given size counts at a side edge: 1000 - 80 = 920 on the left, and the
    // height is the frame's 700, not 365.
    EXPECT_EQ(barRect(), CRect(920, 0, 1000, 700));
    EXPECT_EQ(m_bar.dockedAt(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    // A refused request, for an edge not enabled or for two edges at once, leaves the bar docked
    // where it was.
    EXPECT_FALSE(m_bar.DockControlBar(CBRS_ALIGN_TOP, &size));
    EXPECT_FALSE(m_bar.DockControlBar(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT, &size));  // one edge at a time
    EXPECT_EQ(barRect(), CRect(920, 0, 1000, 700));
    ASSERT_TRUE(m_bar.DockControlBar(CBRS_ALIGN_LEFT));  // its own width
    EXPECT_EQ(barRect(), CRect(0, 0, 80, 700));
    // Without a saved state the bar stays where it is.
    EXPECT_TRUE(m_bar.RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, nullptr));
    EXPECT_EQ(m_bar.dockedAt(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    m_bar.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(m_bar.DockControlBar(CBRS_ALIGN_BOTTOM, &size));
    // At the bottom the height counts instead: 700 - 365 = 335 is the top, and the width is the
    // frame's full 1000.
    EXPECT_EQ(barRect(), CRect(0, 335, 1000, 700));
}

TEST_F(DockControlBarTest, FloatsKeepingItsSize) {
    m_bar.EnableDocking(CBRS_ALIGN_RIGHT);
    m_bar.DockControlBar(CBRS_ALIGN_RIGHT);
    ASSERT_TRUE(m_bar.FloatControlBar(CPoint(300, 200)));
    EXPECT_TRUE(m_bar.IsFloating());
    // The size kept is the docked one, 80 x 700 and not the 390 it was created with, so the corner
    // is at 300 + 80 and 200 + 700.
    EXPECT_EQ(barRect(), CRect(300, 200, 380, 900));
}

TEST_F(DockControlBarTest, TheFramesShownBarsAreThoseItShows) {
    EXPECT_EQ(CAdUiDockControlBar::shownBars(&m_frame), std::vector<CAdUiDockControlBar*>{&m_bar});
    // Hiding takes the bar out of the list and showing it puts it back, so the list follows
    // visibility and not mere ownership.
    m_frame.ShowControlBar(&m_bar, FALSE, FALSE);
    EXPECT_TRUE(CAdUiDockControlBar::shownBars(&m_frame).empty());
    m_frame.ShowControlBar(&m_bar, TRUE, FALSE);
    EXPECT_EQ(CAdUiDockControlBar::shownBars(&m_frame).size(), 1u);
    // A bar that was never created has no frame to dock to, and a null frame gives an empty list.
    CAcUiDockControlBar unmade;
    EXPECT_FALSE(unmade.DockControlBar(CBRS_ALIGN_LEFT));
    EXPECT_TRUE(CAdUiDockControlBar::shownBars(nullptr).empty());
}

}  // namespace
