#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Dayloom
# needs, skipping those already present. Run as root.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n
  libsqlcipher-dev libsodium-dev
  googletest libgmock-dev libgtest-dev
  fonts-noto-cjk
  tzdata
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
