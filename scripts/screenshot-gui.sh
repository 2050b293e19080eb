#!/usr/bin/env bash
# Takes the README's picture of the desktop host: zelkova-gui on the example drawing under Xvfb,
# the corners labelled by the example script, the coordinate tool bar shown and its parameter
# dialog opened; the window and the dialog are written as PNG when the script ends.
# Usage: scripts/screenshot-gui.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-docs/images/zelkova-gui.png}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# The labels, a zoom onto the labelled corners, the tool bar, and its 参数设置 button (712).
{ cat examples/label-points.scr; printf 'ZOOM\nW\n512220,3412780\n512470,3412900\nCOORDDIM\n@bar 712 click\n'; } > "$tmp/script.scr"
# The script ends with the dialog open, which cancels it: exit status 3.
status=0
ZELKOVA_REGISTRY="$tmp/registry.ini" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" \
  "$build/apps/zelkova/zelkova-gui" examples/site-plan.dxf --script "$tmp/script.scr" --screenshot "$out" >/dev/null || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
  echo "zelkova-gui failed ($status)" >&2
  exit "$status"
fi
echo "wrote $out"
