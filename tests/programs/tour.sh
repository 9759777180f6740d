#!/usr/bin/env bash
# Every script of the screenshot tour still reaches its screens, on the smallest frame that the game is judged at.
source "$(dirname "$0")/common.sh"

tours=("$(cd "$(dirname "$0")/../../tools/playtest/tour" && pwd)"/*.play)
cd "$scratch"
printf '%s\n' "${tours[@]}" |
    xargs -P "$(nproc)" -I{} sh -c 'log=$(basename "$1").log; "$0" --size 1024x768 "$1" >"$log" 2>&1 || { cat "$log"; exit 255; }' \
        "$driver" {} || fail "a tour script"
