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
]

if __name__ == "__main__":
    main(CASES)
