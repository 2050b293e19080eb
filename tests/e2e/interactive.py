"""`zelkova` alone on a terminal: prompts through the line editor, Ctrl-C cancels the command
that waits, QUIT ends, typed lines go to the history file."""
import os
import pty
import select
import sys
import tempfile
import time


def read_until(fd, wanted, timeout=20.0):
    seen = b""
    end = time.time() + timeout
    while time.time() < end and wanted.encode() not in seen:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            try:
                seen += os.read(fd, 4096)
            except OSError:
                break
    text = seen.decode("utf-8", "replace")
    assert wanted in text, f"waited for {wanted!r}, saw {text!r}"
    return text


def main():
    zelkova = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="zk-tty-") as state:
        pid, fd = pty.fork()
        if pid == 0:
            os.environ.update(XDG_STATE_HOME=state, ZELKOVA_MODULE_PATH=state, LC_ALL="C.UTF-8",
                              ZELKOVA_REGISTRY=os.path.join(state, "registry.ini"))
            os.execv(zelkova, [zelkova])
        read_until(fd, "命令: ")
        os.write(fd, b"LINE\r")
        read_until(fd, "指定第一个点: ")
        os.write(fd, b"0,0\r")
        read_until(fd, "指定下一点或 [放弃(U)]: ")
        os.write(fd, b"\x03")
        after_cancel = read_until(fd, "命令: ")
        assert "*取消*" in after_cancel, after_cancel
        os.write(fd, b"QUIT\r")
        _, status = os.waitpid(pid, 0)
        assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0, f"status {status}"
        with open(os.path.join(state, "zelkova", "history"), encoding="utf-8") as f:
            history = f.read()
        for line in ("LINE", "0,0", "QUIT"):
            assert line in history.split("\n"), history
    print("ok   interactive command line")


if __name__ == "__main__":
    main()
