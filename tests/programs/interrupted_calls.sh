#!/usr/bin/env bash
# A call of the file system that a signal interrupts (EINTR) has done nothing, and says nothing of the disk: the game
# makes it again. The kill sweeps interrupt the calls of every journey that changes the save (common.sh); this one
# interrupts those of a start that sets damaged files aside: each open, write, sync (of a file or of the folder),
# rename and deletion that it makes of the save, once, alone, in a run of its own, and each rename and deletion once
# more after the system has made it, which finds no file when it is made again. No failure is told or logged, nothing
# else is set aside than on a sound disk, and the next start plays the save.
source "$(dirname "$0")/common.sh"

faults=$build/lib/libfile_faults.so
calls=(open write sync folder rename unlink)

# The files of the save folder $1 that are set aside, in order.
aside_of() {
    set_aside_files "$1" | tr ' ' '\n' | sort | xargs
}

# journey NAME [HARM]: the lines of the setup, "--", the journey, "--" and the lines that the stored change must meet,
# from standard input. The command HARM is given the folder that the setup made, before the journey.
journey() {
    local name=$1 harm=${2:-true} dir=$scratch/$1 count at kept
    mkdir -p "$dir"
    awk -v dir="$dir" '/^--$/ {part++; next} {print > (dir "/part" part ".play")}' -
    "$driver" --data "$dir/made" "$dir/part.play" >/dev/null 2>&1 || fail "the save of $name"
    $harm "$dir/made"
    { printf '%s\n' 'allow sql-errors' && cat "$dir/part1.play" && echo 'expect no-text "Your Save Cannot Be Written"' &&
        echo 'expect no-text "There Is No Room To Save"'; } >"$dir/journey.play"
    cat "$dir/part2.play" >"$dir/stored.play"
    rm -rf "$dir/save" "$dir/calls" && cp -r "$dir/made" "$dir/save"
    FAULT_DIR=$(realpath "$dir/save") FAULT_OPS="${calls[*]}" FAULT_LOG=$dir/calls LD_PRELOAD=$faults \
        "$driver" --data "$dir/save" "$dir/journey.play" >/dev/null 2>&1 || fail "$name does not pass on a sound disk"
    kept=$(aside_of "$dir/save")
    count=$(wc -l <"$dir/calls")
    for call in open 'p?write' 'f(data)?sync' rename; do
        grep -Eq "^[0-9]+ $call " "$dir/calls" || fail "$name makes no $call of the save"
    done
    for ((at = 1; at <= count; at++)); do
        interrupt "$at" interrupted
    done
    # A rename or deletion that the system finished before the signal came finds no file when it is made again.
    local finished
    mapfile -t finished < <(awk '$2 == "rename" || $2 == "unlink" { print NR }' "$dir/calls")
    for at in "${finished[@]}"; do
        interrupt "$at" "interrupted once made" FAULT_DONE=1
    done
    echo "$name: each of its $count opens, writes, syncs, renames and deletions interrupted once, and each of its" \
        "${#finished[@]} renames and deletions once made"
}

# interrupt AT WHEN [ENV...]: journey's call AT interrupted, with the environment ENV, as WHEN says.
interrupt() {
    local at=$1 when=$2 call
    shift 2
    call=$(sed -n "${at}p" "$dir/calls" | cut -d' ' -f2-)
    when="$name, call $at ($call) $when"
    rm -rf "$dir/save" "$dir/hit" && cp -r "$dir/made" "$dir/save"
    env "$@" FAULT_DIR="$(realpath "$dir/save")" FAULT_OPS="${calls[*]}" FAULT_ERR=EINTR FAULT_AT="$at" \
        FAULT_UNTIL=$((at + 1)) FAULT_LOG="$dir/hit" LD_PRELOAD="$faults" "$driver" --data "$dir/save" \
        "$dir/journey.play" >"$dir/log" 2>&1 || fail "$when: $(tail -n 5 "$dir/log")"
    [[ $(sed -n "${at}p" "$dir/hit" | cut -d' ' -f2-) == "$call" ]] || fail "$when: the journey made other calls"
    local failures="cannot be written|no room|cannot be read now|will not be saved|cannot be saved|cannot be set aside"
    ! grep -Ei "$failures|power cut" "$dir/log" || fail "$when: a failure is logged"
    [[ $(aside_of "$dir/save") == "$kept" ]] || fail "$when: set aside as $(aside_of "$dir/save")"
    "$driver" --data "$dir/save" "$dir/stored.play" >"$dir/log" 2>&1 ||
        fail "$when, then on a sound disk: $(tail -n 5 "$dir/log")"
}

# Both files damaged: each is set aside as the start begins a new save.
garble() {
    echo "not a save" >"$1/db.db"
    echo "nor settings" >"$1/settings.xml"
}
journey set_aside garble <<'LINES'
fresh
set int kUserGems 5000
--
start
wait 0.5
expect text "Your Save Cannot Be Read !!!"
press okBt.png
until Home
expect setting kUserGems 150
--
start
until Home
expect setting kUserGems 150
expect sql "PRAGMA integrity_check" ok
LINES
