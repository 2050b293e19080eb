"""zelkova-gui driven by a script, offscreen: the transcript on standard output is the one
`zelkova run` prints for the same script, and the drawings saved are alike (read with ezdxf)."""
import os
import subprocess
import sys
import tempfile

import ezdxf

gui, cli, source = sys.argv[1], sys.argv[2], sys.argv[3]
drawing = os.path.join(source, "examples", "site-plan.dxf")
script = os.path.join(source, "examples", "label-points.scr")


def labels(path):
    doc = ezdxf.readfile(path)
    assert not doc.audit().has_errors, path
    return sorted(e.xtags.subclasses[2][1].value for e in doc.modelspace() if e.dxftype() == "AcDbCoordinate")


with tempfile.TemporaryDirectory(prefix="zk-gui-") as tmp:
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"))
    runs = {}
    for name, cmd in (("gui", [gui, drawing, "--script", script]), ("cli", [cli, "run", drawing, "-s", script])):
        out = os.path.join(tmp, name + ".dxf")
        runs[name] = subprocess.run(cmd + ["-o", out], env=env, capture_output=True, timeout=120)
        assert runs[name].returncode == 0, (name, runs[name].stderr.decode())
    assert runs["gui"].stdout == runs["cli"].stdout, runs["gui"].stdout.decode()
    assert len(labels(os.path.join(tmp, "gui.dxf"))) == 6
    assert labels(os.path.join(tmp, "gui.dxf")) == labels(os.path.join(tmp, "cli.dxf"))

    # A script that ends while a command waits: cancelled, status 3, as `zelkova run` gives.
    cut = os.path.join(tmp, "cut.scr")
    with open(cut, "w", encoding="utf-8") as f:
        f.write("XYDIM\n512300,3412800\n")
    run = subprocess.run([gui, drawing, "--script", cut], env=env, capture_output=True, timeout=120)
    assert run.returncode == 3, run.returncode
    assert "*取消*" in run.stdout.decode(), run.stdout.decode()

    # A script that cannot be read is bad usage.
    run = subprocess.run([gui, "--script", os.path.join(tmp, "missing.scr")], env=env, capture_output=True)
    assert run.returncode == 2 and b"cannot read the script" in run.stderr, run
print("ok")
