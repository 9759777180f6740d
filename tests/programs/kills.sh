#!/usr/bin/env bash
# Killed at any moment of random play, the game starts again with its progress.
#   kills.sh BUILD [KILLS]
source "$(dirname "$0")/common.sh"

kills=${2:-10}
save=(--data "$scratch/save")
played_save | "$driver" "${save[@]}" -
{
    printf '%s\n' start 'until Home' 'expect setting kUserTutorial 0'
    sound_save
} >"$scratch/check.play"

for ((kill = 1; kill <= kills; ++kill)); do
    mapfile -t screens < <(shuf -e "${screens[@]}")
    # The lines never run out, so only the kill ends this game.
    while random_play 20; do :; done 2>/dev/null | "$driver" "${save[@]}" --seed "$kill" - &
    sleep "0.$(printf %03d $((50 + RANDOM % 400)))"
    kill -KILL $! || fail "the game ended before kill $kill"
    wait 2>/dev/null
    "$driver" "${save[@]}" "$scratch/check.play" || fail "after kill $kill"
done
