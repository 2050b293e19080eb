#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Options are passed on to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build "$@"
ctest --test-dir build --output-on-failure -j "$(nproc)"
