"""`zelkova` on a terminal: prompts through the line editor, Esc and Ctrl-C cancel the command
that waits, Tab completes command names, QUIT and Ctrl-D ask to save changes, typed lines go to
the history file; `zelkova DRAWING` and `zelkova run` without a script open the same line. Off a
terminal, `zelkova` alone prints its usage.

Usage: interactive.py ZELKOVA
"""
import dataclasses
import os
import pty
import select
import subprocess
import sys
import tempfile
import time
from typing import Callable, List, Optional, Tuple

import ezdxf

ESC, CTRL_C, CTRL_D, TAB, UP = "\x1b", "\x03", "\x04", "\t", "\x1b[A"


@dataclasses.dataclass
class Session:
    name: str
    # What is typed, each followed by what the terminal must show next.
    steps: List[Tuple[str, str]]
    args: Callable = lambda tmp: []           # the arguments after "zelkova"
    start: bool = False                       # tmp/in.dxf holds a line
    check: Optional[Callable] = None          # check(tmp, shown) after the end
    status: int = 0


class Terminal:
    """What the program shows, read as far as each awaited text; what follows it is kept for
    the next wait."""

    def __init__(self, fd):
        self.fd, self.rest = fd, b""

    def read_until(self, wanted, timeout=20.0):
        seen, want = self.rest, wanted.encode()
        end = time.time() + timeout
        while time.time() < end and want not in seen:
            ready, _, _ = select.select([self.fd], [], [], 0.1)
            if ready:
                try:
                    seen += os.read(self.fd, 4096)
                except OSError:
                    break
        at = seen.find(want)
        assert at >= 0, f"waited for {wanted!r}, saw {seen.decode('utf-8', 'replace')!r}"
        self.rest = seen[at + len(want):]
        return seen[:at + len(want)].decode("utf-8", "replace")


def lines_in(path):
    return len([e for e in ezdxf.readfile(path).modelspace() if e.dxftype() == "LINE"])


def run_session(zelkova, s):
    with tempfile.TemporaryDirectory(prefix="zk-tty-") as tmp:
        if s.start:
            doc = ezdxf.new("R2010")
            doc.modelspace().add_line((0, 0), (10, 0))
            doc.saveas(os.path.join(tmp, "in.dxf"))
        pid, fd = pty.fork()
        if pid == 0:
            os.environ.update(XDG_STATE_HOME=tmp, ZELKOVA_MODULE_PATH=tmp, LC_ALL="C.UTF-8",
                              ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"))
            os.execv(zelkova, [zelkova] + s.args(tmp))
        terminal = Terminal(fd)
        shown = terminal.read_until("命令: ")
        for typed, wanted in s.steps:
            os.write(fd, typed.format(tmp=tmp).encode())
            shown += terminal.read_until(wanted.format(tmp=tmp))
        _, status = os.waitpid(pid, 0)
        assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == s.status, f"status {status}"
        if s.check:
            s.check(tmp, shown)


def history_kept(tmp, shown):
    with open(os.path.join(tmp, "zelkova", "history"), encoding="utf-8") as f:
        history = f.read().split("\n")
    for line in ("LINE", "0,0", "QUIT"):
        assert line in history, history


def saved_with_line(tmp, shown):
    assert lines_in(os.path.join(tmp, "saved.dxf")) == 1


def drawing_untouched(tmp, shown):
    assert lines_in(os.path.join(tmp, "in.dxf")) == 1


def echoed_once(tmp, shown):
    assert shown.count("LINE") == 1, shown
    assert lines_in(os.path.join(tmp, "out.dxf")) == 2
    assert "保存对" not in shown, "asked to save although --out saves"


A_LINE = [("LINE\r", "指定第一个点: "), ("0,0\r", "指定下一点"), ("1,1\r", "指定下一点"), ("\r", "命令: ")]

SESSIONS = [
    Session("Ctrl-C cancels, QUIT ends, lines go to the history",
            [("LINE\r", "指定第一个点: "), ("0,0\r", "指定下一点或 [放弃(U)]: "), (CTRL_C, "*取消*"),
             ("", "命令: "), ("QUIT\r", "QUIT")], check=history_kept),
    Session("Esc cancels as Ctrl-C does; the arrow keys still reach the history",
            [("LINE\r", "指定第一个点: "), (ESC, "*取消*"), ("", "命令: "), (UP + "\r", "指定第一个点: "),
             (ESC, "*取消*"), ("QUIT\r", "QUIT")]),
    Session("Tab completes command names; ? lists the commands",
            [("zoo" + TAB, "ZOOM"), ("\r", "指定窗口的角点"), (ESC, "命令: "),
             ("?\r", "命令组 ZELKOVA_HOST:"), ("QUIT\r", "QUIT")]),
    Session("Chinese typed at a prompt reaches the command whole",
            [("-LAYER\r", "输入选项"), ("M\r", "名称"), ("道路\r", '当前图层: "道路"'), ("\r", "命令: "),
             ("QUIT\r", "保存对"), ("N\r", "N")]),
    Session("QUIT with changes asks; cancel goes on; Ctrl-D asks again; yes saves under a new name",
            A_LINE + [("QUIT\r", "保存对 Drawing1.dxf 的修改? [是(Y)/否(N)/取消(C)] <是>: "), ("C\r", "命令: "),
                      (CTRL_D, "保存对 Drawing1.dxf 的修改?"), ("Y\r", "输入要保存的文件名"),
                      ("{tmp}/saved.dxf\r", "已保存")],
            check=saved_with_line),
    Session("zelkova DRAWING opens it; no leaves it as it was",
            [("ERASE\r", "选择对象: "), ("ALL\r", "找到 1 个"), ("\r", "命令: "),
             ("QUIT\r", "保存对 {tmp}/in.dxf 的修改?"), ("N\r", "N")],
            args=lambda tmp: [os.path.join(tmp, "in.dxf")], start=True, check=drawing_untouched),
    Session("zelkova run DRAWING without a script: the same line, each input shown once, --out saved",
            A_LINE + [("QUIT\r", "QUIT")],
            args=lambda tmp: ["run", os.path.join(tmp, "in.dxf"), "-o", os.path.join(tmp, "out.dxf"),
                              "--no-module"], start=True, check=echoed_once),
]


def off_terminal(zelkova):
    """Without a terminal: the usage, status 2; --version."""
    p = subprocess.run([zelkova], stdin=subprocess.DEVNULL, capture_output=True, text=True)
    assert p.returncode == 2 and "Usage: zelkova" in p.stderr and "run" in p.stderr, (p.returncode, p.stderr)
    p = subprocess.run([zelkova, "some.dxf"], stdin=subprocess.DEVNULL, capture_output=True, text=True)
    assert p.returncode == 2 and "needs a terminal" in p.stderr and "Usage: zelkova" in p.stderr, p.stderr
    p = subprocess.run([zelkova, "--version"], capture_output=True, text=True)
    assert p.returncode == 0 and p.stdout.startswith("zelkova "), (p.returncode, p.stdout)


def main():
    zelkova = sys.argv[1]
    failures = []
    checks = [(s.name, lambda s=s: run_session(zelkova, s)) for s in SESSIONS]
    checks.append(("off a terminal: usage and --version", lambda: off_terminal(zelkova)))
    for name, check in checks:
        try:
            check()
            print("ok   " + name)
        except AssertionError as e:
            print("FAIL " + name)
            failures.append(f"{name}: {e}")
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
