#!/usr/bin/env bash
# Plays the screenshot tour at the three frame sizes that every screen is judged at, and writes its pictures to
# OUT/WIDTHxHEIGHT/. Each tour script starts its own game and names its pictures with `shot NAME.png`.
#   scripts/screenshots.sh [OUT] [TOUR.play ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/screenshots}")
shift $(($# > 0 ? 1 : 0))
tours=("$@")
((${#tours[@]})) || tours=("$root"/tools/playtest/tour/*.play)
driver=$root/build/bin/quorvane-playtest
[[ -x $driver ]] || { echo "Build the driver first: cmake --build --preset release --target quorvane-playtest assets" >&2; exit 1; }

jobs=()
for size in 1334x768 2400x1080 1024x768; do
    mkdir -p "$out/$size"
    for tour in "${tours[@]}"; do jobs+=("$size" "$(realpath "$tour")"); done
done
printf '%s\n' "${jobs[@]}" | xargs -n 2 -P "$(nproc)" sh -c \
    'cd "$0/$2" && "$1" --size "$2" "$3" >/dev/null || { echo "failed: $3 at $2" >&2; exit 255; }' "$out" "$driver" \
    || exit 1
echo "Pictures in $out"
