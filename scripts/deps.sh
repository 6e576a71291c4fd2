#!/usr/bin/env bash
# Installs the Debian packages the build needs, or the ones named on the command line (the
# asset generators' tools); does nothing when all are present.
set -euo pipefail
packages=(
    g++ make cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev libpixman-1-dev fonts-dejavu-core
    libssl-dev openssl
    nlohmann-json3-dev libpugixml-dev libvorbis-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb libx11-dev libxdamage-dev
)
[ $# -gt 0 ] && packages=("$@")
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
