/*
 * Checks that the application frame is one shared object and that showing or hiding a bar or
 * window changes its visible state at once.
 */
#include <gtest/gtest.h>

#include "ui/AcadFrame.h"
#include "win/mfc/CControlBar.h"

namespace {

TEST(AcadFrame, IsOneFrameForTheProcess) {
    ASSERT_NE(acedGetAcadFrame(), nullptr);
    EXPECT_EQ(acedGetAcadFrame(), acedGetAcadFrame());
}

TEST(AcadFrame, ShowControlBarShowsAndHidesTheBar) {
    CControlBar bar;
    EXPECT_FALSE(bar.IsVisible());
    // The delay flag must make no difference to IsVisible right after the call.
    for (BOOL delay : {FALSE, TRUE}) {
        acedGetAcadFrame()->ShowControlBar(&bar, TRUE, delay);
        EXPECT_TRUE(bar.IsVisible());
        acedGetAcadFrame()->ShowControlBar(&bar, FALSE, delay);
        EXPECT_FALSE(bar.IsVisible());
    }
    acedGetAcadFrame()->ShowControlBar(nullptr, TRUE, FALSE);  // no bar: nothing happens
}

// The result tells whether the window was visible before the call, so a new window gives false on
// its first show.
TEST(Window, ShowWindowReportsThePreviousState) {
    CWnd wnd;
    EXPECT_FALSE(wnd.ShowWindow(SW_SHOW));
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_TRUE(wnd.ShowWindow(SW_HIDE));
    EXPECT_FALSE(wnd.IsWindowVisible());
}

}  // namespace
