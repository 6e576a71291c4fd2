#!/usr/bin/env bash
# Installs the tools that render the sound effects and music (only `make assets-sound`
# needs them; building, testing and running the game use the committed files).
set -euo pipefail
packages=(sox libsox-fmt-all fluidsynth fluid-soundfont-gm python3-midiutil)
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
