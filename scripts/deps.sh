#!/usr/bin/env bash
# Installs the Debian packages Quorvex needs; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libsdl2-dev libepoxy-dev libbullet-dev libopenal-dev
  libfreetype-dev fonts-noto-core fonts-noto-cjk
  libpng-dev libturbojpeg0-dev
  libcurl4-openssl-dev libcpp-httplib-dev libxml2-dev
  libnetcdf-dev gmt-dcw
  libsqlite3-dev libpq-dev postgresql
  libenet-dev nlohmann-json3-dev
  libhiredis-dev redis-server
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  xvfb xauth xdotool
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
