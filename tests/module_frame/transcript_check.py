"""Runs `zelkova run` with a script on a new drawing, the module loaded from the executable's
folder, and compares the transcript with the expected one. In the expected text {module} stands
for the file the module was loaded from."""
import os
import subprocess
import sys
import tempfile


def main():
    zelkova, module, script, expected_file = sys.argv[1:5]
    with open(expected_file, encoding="utf-8") as f:
        expected = f.read().replace("{module}", module)
    with tempfile.TemporaryDirectory(prefix="zk-frame-") as tmp:
        env = {k: v for k, v in os.environ.items() if k != "ZELKOVA_MODULE_PATH"}
        env["ZELKOVA_REGISTRY"] = os.path.join(tmp, "registry.ini")
        p = subprocess.run([zelkova, "run", "-s", script], capture_output=True, env=env, timeout=120)
    stdout = p.stdout.decode("utf-8", "replace")
    stderr = p.stderr.decode("utf-8", "replace")
    problems = []
    if p.returncode != 0:
        problems.append(f"exit status {p.returncode}")
    if stderr:
        problems.append(f"standard error:\n{stderr}")
    if stdout != expected:
        problems.append("transcript differs:\n--- got ---\n" + stdout + "\n--- expected ---\n" + expected)
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
