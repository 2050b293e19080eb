#!/usr/bin/env bash
# Installs the Debian 12 packages Zelkova builds, tests and runs with.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libfontconfig-dev libfreetype-dev libcairo2-dev libxlsxwriter-dev
  libicu-dev libcli11-dev libedit-dev libcups2-dev
  fonts-noto-cjk fonts-wqy-zenhei fonts-dejavu-core
  qt6-base-dev xvfb xauth
  python3 python3-ezdxf librecad libreoffice-calc poppler-utils time
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
