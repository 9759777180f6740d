#!/usr/bin/env bash
# Killed before any change that the first-run journey makes to the save, the game starts again with a guide that can
# be followed to its end, and then every mode is open.
#   guide_kills.sh BUILD    (KILL_EVERY=N tries only every N-th change)
source "$(dirname "$0")/common.sh"

cat >"$scratch/check.play" <<'LINES'
start
until Home
guide
expect setting kUserTutorial 0
set int kUserVote 0
start
until Home
wait 2
expect button CharacterBt.png
expect button MapBt.png
expect button ArenaBt.png
expect button BossBt.png
expect button TeamBt.png
LINES
mkdir "$scratch/new"
kill_sweep "$scratch/new" "$(dirname "$0")/../play/journey/first_run.play" "$scratch/check.play"
