#include "ArxBase/ArxShell.h"
#include "SupportFixture.h"

namespace {

using ArxShellTest = SupportTest;

// The next line the command line would read.
std::wstring nextLine() {
    zk::ed::Input in = zk::ed::Editor::instance().nextInput(L"\n命令: ", zk::ed::InputKind::kCommand);
    return in.kind == zk::ed::Input::Kind::kText ? in.text : L"<none>";
}

TEST_F(ArxShellTest, TextIsQueuedAsTypedLinesAheadOfTheScript) {
    script("SCRIPTED\n");
    EXPECT_EQ(ArxShell::Arx_sendCommandToAutoCAD(L"COORDPARASET "), 1);
    EXPECT_EQ(ArxShell::Arx_sendCommandToAutoCAD(L"LINE\n0,0\r\n10,0\n\n"), 1);
    for (const wchar_t* expected : {L"COORDPARASET", L"LINE", L"0,0", L"10,0", L"", L"SCRIPTED"})
        EXPECT_EQ(nextLine(), expected);
    EXPECT_TRUE(printed(L"\n命令: COORDPARASET"));  // echoed as if typed
    EXPECT_EQ(ArxShell::Arx_sendCommandToAutoCAD(L""), 0);
}

}  // namespace
