"""ARX: loading, listing and unloading modules, and their commands."""
from harness import Case, main

CASES = [
    Case("load, run, list and unload", "ARX\nL\nhello\nHELLO\nARX\n?\nARX\nU\nhello\nHELLO\n", module=True,
         says=["hello 模块已加载。", "你好, Zelkova!", "已加载的模块:", "hello 已卸载。", "未知命令 \"HELLO\""]),
    Case("load by path and extension", "ARX\nL\n{modules}/hello.so\nhello\n", module=True,
         says=["你好, Zelkova!"]),
    Case("keywords and names ignore case", "arx\nload\nhello\nHeLLo\n", module=True, says=["你好, Zelkova!"]),
    Case("missing module", "ARX\nL\nnosuch\n", module=True, says=["找不到模块 \"nosuch\"。"]),
    Case("unload what is not loaded", "ARX\nU\nhello\n", module=True, says=["hello 未加载。"]),
    Case("nothing loaded", "ARX\n?\n", says=["没有加载模块。"]),
    # HELP and ? list the commands one can type, the modules' among them.
    Case("HELP and ? list the commands", "ARX\nL\nhello\nHELP\n?\n'help\n", module=True,
         says=["命令: HELP\n输入命令名运行命令", "命令: ?\n输入命令名运行命令", "命令组 ZELKOVA_HOST:\n  LINE\n",
               "  QUIT\n  HELP\n  ?\n", "\n  HELLO"], never_says=["未知命令"]),
]

if __name__ == "__main__":
    main(CASES)
