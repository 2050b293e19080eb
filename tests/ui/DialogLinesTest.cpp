#include <gtest/gtest.h>

#include "ScriptedLines.h"
#include "TestDialog.h"

namespace {

TEST(DialogLines, SetTextClickSelectAndOk) {
    ScriptedLines lines{L"@901 = 张三", L"@902 click", L"@904 click", L"@905 select 二", L"@906 click",
                        L"@906 click", L"@ok"};
    HeadlessRun run(lines);
    CTestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, L"张三");
    EXPECT_EQ(dlg.m_check, 1);
    EXPECT_EQ(dlg.m_radio, 1);
    EXPECT_EQ(dlg.m_list, 2);
    EXPECT_EQ(dlg.m_clicks, 2);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_nameBox.m_hWnd, nullptr);
    EXPECT_NE(lines.prompts.find(L"\n[测试对话框] "), std::wstring::npos);
    EXPECT_TRUE(lines.printed.empty()) << std::string(lines.printed.begin(), lines.printed.end());
}

TEST(DialogLines, CancelPathsKeepTheMembers) {
    for (const wchar_t* end : {L"@cancel", L"^C", L"@close"}) {
        ScriptedLines lines{L"@901 = 李四", end};
        HeadlessRun run(lines);
        CTestDialog dlg;
        dlg.m_name = L"原来";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_name, L"原来");
    }
}

TEST(DialogLines, EndOfInputCancels) {
    ScriptedLines lines{L"@902 click"};
    HeadlessRun run(lines);
    CTestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_check, 0);
}

}  // namespace
