// Trimming blanks: spaces, tabs and line ends go, everything else (ideographic spaces
// included) stays.
#include <gtest/gtest.h>

#include "base/Blanks.h"

TEST(Blanks, TrimsSpacesTabsAndLineEndsAtBothEnds) {
    EXPECT_EQ(zk::trimBlanks(" \t 10 \r\n"), "10");
    EXPECT_EQ(zk::trimBlanks("a b"), "a b");
    EXPECT_EQ(zk::trimBlanks(" \t\r\n"), "");
    EXPECT_EQ(zk::trimBlanks(""), "");
    EXPECT_EQ(zk::trimBlanks(L"\t坐标 标注\n"), L"坐标 标注");
    EXPECT_EQ(zk::trimBlanks(L"\u3000X\u3000"), L"\u3000X\u3000");
}
