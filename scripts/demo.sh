#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled example drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build >/dev/null
mkdir -p out
build/apps/zelkova/zelkova convert examples/site-plan.dxf out/site-plan.dxf
build/apps/zelkova/zelkova dump out/site-plan.dxf
echo "Wrote out/site-plan.dxf"
