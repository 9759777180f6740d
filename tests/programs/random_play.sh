#!/usr/bin/env bash
# Random play from every screen must end without a fault, and leave a sound save.
#   random_play.sh BUILD [MINUTES [SEED...]]: minutes of game time for each seed. The seeds run side by side.
source "$(dirname "$0")/common.sh"

minutes=${2:-7}
seeds=("${@:3}")
((${#seeds[@]})) || seeds=(1 2)

burst=20
rounds=$(((minutes * 60 + burst * ${#screens[@]} - 1) / (burst * ${#screens[@]})))
{
    played_save
    for ((round = 0; round < rounds; ++round)); do
        random_play $burst
        sound_save
    done
} >"$scratch/random.play"

declare -A seed_of
for seed in "${seeds[@]}"; do
    "$driver" --seed "$seed" "$scratch/random.play" &
    seed_of[$!]=$seed
done
for run in "${!seed_of[@]}"; do
    wait "$run" || fail "seed ${seed_of[$run]}"
done
