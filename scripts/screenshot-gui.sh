#!/usr/bin/env bash
# Takes the README's picture of the desktop host: zelkova-gui on the example drawing under Xvfb,
# the corners labelled by the example script, the window written as PNG when the script ends.
# Usage: scripts/screenshot-gui.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-docs/images/zelkova-gui.png}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# The labels, then a zoom onto the labelled corners.
{ cat examples/label-points.scr; printf 'ZOOM\nW\n512220,3412780\n512470,3412900\n'; } > "$tmp/script.scr"
ZELKOVA_REGISTRY="$tmp/registry.ini" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" \
  "$build/apps/zelkova/zelkova-gui" examples/site-plan.dxf --script "$tmp/script.scr" --screenshot "$out" >/dev/null
echo "wrote $out"
