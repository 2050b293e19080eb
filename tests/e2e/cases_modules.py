"""ARX: loading, listing and unloading modules, and their commands."""
import os
import shutil
import sys

from harness import Case, main


def in_chinese_folder(tmp):
    """The test module copied into a folder with a Chinese name, loaded by its path from there."""
    folder = os.path.join(tmp, "坐标模块")
    os.mkdir(folder)
    shutil.copy(os.path.join(sys.argv[2], "hello.so"), folder)
    script = os.path.join(tmp, "chinese.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(f"ARX\nL\n{folder}/hello.so\nHELLO\nARX\n?\n")
    return ["-s", script]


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
    Case("load from a folder with a Chinese name", "", args=in_chinese_folder, out=False,
         says=["hello 模块已加载。", "你好, Zelkova!", "坐标模块/hello.so"]),
]

if __name__ == "__main__":
    main(CASES)
