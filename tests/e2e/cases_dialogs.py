"""A modal dialog driven by script lines: the test module's TESTDLG runs the kit's test dialog
and prints what it gave back."""
from harness import Case, main

LOAD = "ARX\nL\ntestdialog\nTESTDLG\n"


def case(name, lines, **kw):
    return Case(name, LOAD + lines, module=True, out=False, **kw)


CASES = [
    case("set, click, select and OK", "@901 = 你好\n@902 click\n@904 click\n@905 select 二\n@906 click\n@ok\n",
         says=["[测试对话框] @901 = 你好", "结果 1: 名称=你好 选项=1 单选=1 列表=2 计数=1"]),
    case("select by index", "@905 select #0\n@ok\n", says=["列表=0"]),
    case("cancel keeps the values", "@901 = 改了\n@cancel\n", says=["结果 2: 名称=初始"]),
    case("Esc cancels", "@901 = 改了\n^C\n", says=["结果 2: 名称=初始"]),
    case("the close box cancels", "@close\n", says=["结果 2: 名称=初始"]),
    case("the end of the script cancels", "@902 click\n", status=3, says=["结果 2: 名称=初始 选项=0"]),
    case("other lines are skipped with a message", "LINE\n0,0\n@999 click\n@905 select 九\n@ok\n",
         says=["对话框打开时只接受 @ 行, 已跳过: LINE", "已跳过: 0,0", "对话框中没有控件 999。",
               "列表 905 中没有 \"九\"。", "结果 1: 名称=初始"]),
    case("dump", "@dump\n@cancel\n",
         says=["dialog \"测试对话框\" rect=", "  901 edit \"初始\" visible enabled focus rect=60,11,120x19",
               "  905 droplist \"一\" visible enabled sel=1 items=3 rect=11,83,90x20",
               "  1 button \"确定\" default visible enabled"]),
    case("the command line asks while the dialog is hidden", "@907 click\n12,34\n@ok\n",
         says=["[测试对话框] @907 click\n指定点: 12,34\n[测试对话框] @ok", "名称=12,34"]),
    case("Esc at the command line brings the dialog back unchanged", "@907 click\n^C\n@ok\n",
         says=["指定点: *取消*\n[测试对话框] @ok", "结果 1: 名称=初始"]),
    case("a command after the dialog runs as usual", "@ok\nLINE\n0,0\n10,0\n\n",
         says=["结果 1", "命令: LINE"]),
]

if __name__ == "__main__":
    main(CASES)
