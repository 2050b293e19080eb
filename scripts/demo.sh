#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: labels the corner points of the
# bundled example drawing with their coordinates, saves the result and draws its picture.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build >/dev/null
mkdir -p out
zelkova=build/apps/zelkova/zelkova
"$zelkova" run examples/site-plan.dxf -s examples/label-points.scr -o out/site-plan-labelled.dxf
"$zelkova" render out/site-plan-labelled.dxf -o out/site-plan-labelled.png
echo
echo "Wrote out/site-plan-labelled.dxf and its picture out/site-plan-labelled.png"
