#!/usr/bin/env bash
# Takes the README's picture of a dialog's font list in the desktop host: the GUI test that opens
# the coordinate table dialog on examples/annotations.dxf and its font list, run under Xvfb, writes
# the window with the list open and the preview beside it.
# Usage: scripts/screenshot-font-list.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-docs/images/zelkova-gui-font-list.png}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
ZK_GUI_PICTURE="$(realpath -m "$out")" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" \
  "$build/tests/gui/gui_tests" --gtest_filter='CoordTableDialog.TheFontList*' >"$tmp/log" 2>&1 || { cat "$tmp/log" >&2; exit 1; }
[ -s "$out" ] || { echo "no picture written" >&2; exit 1; }
echo "wrote $out"
