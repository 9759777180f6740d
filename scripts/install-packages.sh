#!/usr/bin/env bash
# Installs the Debian packages that are missing. With --tests, also what only the tests need.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev libsqlite3-dev libpugixml-dev libfmt-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcairo2-dev libfreetype-dev libmp3lame-dev
    fonts-league-spartan fonts-roboto-unhinted
)
if [[ ${1:-} == --tests ]]; then
    packages+=(default-jdk-headless clang-format xvfb xauth xdotool libgl1-mesa-dri)
fi

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. If the build fails, install your system's equivalents of: ${packages[*]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
