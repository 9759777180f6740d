# What the scripts of this folder share.
set -euo pipefail

build=$1
driver=$build/bin/quorvane-playtest
# The libraries that tests preload from tests/support come before the sanitizers' runtime, which is no fault here.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null || true; rm -rf "$scratch"' EXIT

# A machine whose own disk is nearly full fails the game's writes for real, which no sweep can tell from its own.
fail() {
    local free
    free=$(df --output=avail -k "$scratch" 2>/dev/null | tail -n 1 | tr -d ' ' || true)
    echo "FAILED: $*" >&2
    [[ ! $free =~ ^[0-9]+$ ]] || ((free >= 262144)) || echo "(the disk of $scratch has only $free KiB free)" >&2
    exit 1
}

# expect_exit STATUS TEXT COMMAND...: the command ends with that status, and prints that text.
expect_exit() {
    local wanted=$1 text=$2 status=0 output
    shift 2
    output=$("$@" 2>&1) || status=$?
    [[ $status == "$wanted" && $output == *"$text"* ]] || fail "wanted $wanted and '$text', got $status and: $output"
}

# play LINE...: runs those lines in the driver, with the options of the array `options`.
options=()
play() {
    printf '%s\n' "$@" | "$driver" "${options[@]}" -
}

# Makes $scratch/game a copy of the programs, with assets that can be removed one by one.
copy_game() {
    mkdir -p "$scratch/game/share"
    cp -r "$build/bin" "$scratch/game"
    cp -rs "$(realpath "$build/share/quorvane")" "$scratch/game/share/quorvane"
    driver=$scratch/game/bin/quorvane-playtest
}

# The screens that a player stays on, from the game's own table.
screen_list=$("$driver" --screens) || fail "the driver cannot list its screens"
mapfile -t screens <<<"$screen_list"

# Lines that make a save from the middle of the game, in which every screen has something to do.
played_save() {
    cat <<'LINES'
fresh
set int kUserGems 9000
set int kUserHonors 30000
set int kUserPoints 400
set int kUserTeamKey 30
sql "UPDATE DataMap SET MapUnlock = 'No', MapStar = 3 WHERE ID <= 70"
sql "UPDATE DataMapTeam SET MapUnlock = 'No', MapStar = 3 WHERE ID <= 20"
sql "UPDATE DataHero SET Unlock = 'No' WHERE ID <= 8"
sql "UPDATE DataTeam SET Hero1Name = 'Verud', Hero2Name = 'Frieza', Hero3Name = 'Gohan'"
sql "UPDATE DataShard SET Shard1 = 200, Shard2 = 200, Shard3 = 200, Shard4 = 200"
sql "INSERT INTO DataItem SELECT NULL, i.ItemName, i.PowerAdd, i.DefenceAdd, i.HeathAdd, i.KiAdd, i.ItemStar, i.Used, i.ItemType, i.ItemImage, i.HeroUsed, i.ItemOverAll FROM DataItem i, DataBonus WHERE i.ID > 1"
LINES
}

# random_play SECONDS: lines that start the game anew on each screen in turn, and play at random from there.
random_play() {
    for screen in "${screens[@]}"; do
        printf '%s\n' start 'until Home' "open $screen" "monkey $1"
    done
}

# Lines that check what must be true of any save that was made by played_save.
sound_save() {
    printf 'expect setting %s 0..2147483647\n' kUserGems kUserHonors kUserPoints kUserTeamKey kUserRaid
    cat <<'LINES'
expect sql "PRAGMA integrity_check" ok
expect sql "SELECT COUNT(*) || ' ' || COUNT(DISTINCT HeroName) FROM DataHero" "16 16"
expect sql "SELECT COUNT(*) FROM DataHero WHERE ID <= 8 AND Unlock = 'No' AND MIN(Power, Defence, Heath, Ki) >= 0" 8
expect sql "SELECT COUNT(*) FROM DataMap WHERE ID <= 70 AND MapUnlock = 'No' AND MapStar = 3" 70
expect sql "SELECT MIN(Shard1, Shard2, Shard3, Shard4) FROM DataShard" 0..2147483647
LINES
    for type in Glove Armor Boot Scouter Earring KiMeter; do
        local slots="SELECT ${type}ID, HeroName FROM DataHero WHERE ${type}ID <> 0"
        local worn="SELECT ID, HeroUsed FROM DataItem WHERE ItemType = '$type' AND Used = 'Yes'"
        echo "expect sql \"SELECT COUNT(*) FROM ($slots EXCEPT $worn)\" 0"
        echo "expect sql \"SELECT COUNT(*) FROM ($worn EXCEPT $slots)\" 0"
    done
}

# Whether the sweep NAME is played: all of them, unless $SWEEPS lists the ones to play ("kills no_memory", say), as a
# long form spread over several processes plays each in one of its own.
sweeping() {
    [[ -z ${SWEEPS:-} || " $SWEEPS " == *" $1 "* ]]
}

# kill_sweep SAVE JOURNEY CHECK: plays the script JOURNEY on a copy of the save folder SAVE once to count the changes
# that it makes to the save, then once for each of them, killed just before it, and each time plays the script CHECK
# on what the kill left, which must hold. With KILL_EVERY=N in the environment only every N-th change is tried. Then
# it plays the other sweeps below on the same journey.
kill_sweep() {
    local save=$1 journey=$2 check=$3 sweep
    sweeping kills && kills_of "$save" "$journey" "$check"
    for sweep in full_disk failed_write folder_sync unsyncable_folder interrupted read_error early_end power_cut \
        no_memory memory_pairs; do
        sweeping "$sweep" && "${sweep}_sweep" "$save" "$journey" "$check"
    done
    return 0
}

# kills_of SAVE JOURNEY CHECK: the kills of kill_sweep.
kills_of() {
    local save=$1 journey=$2 check=$3 every=${KILL_EVERY:-1} copy=$scratch/killed log=$scratch/changes count at
    local shim=$build/lib/libkill_at_change.so
    rm -rf "$copy" "$log" && cp -r "$save" "$copy" && copy=$(realpath "$copy")
    KILL_DIR=$copy KILL_LOG=$log LD_PRELOAD=$shim "$driver" --data "$copy" "$journey" >/dev/null ||
        fail "$journey does not pass when nothing kills it"
    count=$(wc -l <"$log")
    ((count > 0)) || fail "$journey changes nothing in the save"
    local early_reads=0 early_ends=0
    for ((at = 1; at <= count; at += every)); do
        rm -rf "$copy" && cp -r "$save" "$copy"
        (KILL_DIR=$copy KILL_AT=$at LD_PRELOAD=$shim "$driver" --data "$copy" "$journey" || true) >/dev/null 2>&1
        rm -rf "$scratch/after-kill" && cp -r "$copy" "$scratch/after-kill"
        "$driver" --data "$copy" "$check" >"$scratch/check.log" 2>&1 ||
            fail "killed before change $at of $count ($(sed -n "${at}p" "$log")) of $journey: $(tail -n 5 "$scratch/check.log")"
        early_ends_after_kill "$scratch/after-kill" "$check" "killed before change $at of $count of $journey"
    done
    local after='the journals that they left'
    [[ ${KILL_READS:-} != all ]] || after='the starts after them'
    echo "$(basename "$journey"): killed before $(((count + every - 1) / every)) of its $count changes, then" \
        "$early_ends runs with one of the $early_reads reads of $after ending early"
}

# Lines that check that each balance that the game holds, and so shows, is the one stored in settings.xml.
stored_balances() {
    printf 'expect stored %s\n' kUserGems kUserHonors kUserPoints kUserTeamKey kUserRaid
}

# set_aside_files DIR: the files of the save folder DIR that the game has set aside as damaged.
set_aside_files() {
    find "$1" -name '*.damaged*' -printf '%f '
}

# holds_again WHEN CHECK COPY KEPT: on a sound disk the script CHECK holds on the save folder COPY, and what is set
# aside there is still only KEPT. WHEN says what went before, for the failure.
# refused_unrecorded ASIDE LOG: nothing is set aside (ASIDE is empty) and the start whose output is LOG was refused as
# one that cannot be written now. A damaged save is set aside only once that is recorded, durably: where the record
# cannot be written, the start keeps the save as it is.
refused_unrecorded() {
    [[ -z $1 ]] && grep -q 'cannot be written now' "$2"
}

holds_again() {
    local when=$1 check=$2 copy=$3 kept=$4 aside
    "$driver" --data "$copy" "$check" >"$scratch/check.log" 2>&1 ||
        fail "$when, then on a sound disk: $(tail -n 5 "$scratch/check.log")"
    aside=$(set_aside_files "$copy")
    [[ $aside == "$kept" ]] || fail "$when, then on a sound disk the save is set aside as $aside"
}

# full_disk_sweep SAVE JOURNEY CHECK: plays the script JOURNEY on a copy of the save folder SAVE once to count the
# writes and syncs that it makes to the save, then once for each of them with the disk full from that one on. JOURNEY
# plays without its expectations, which a full disk cannot meet, and after each of its lines every balance that the
# game shows must be the stored one; then the game starts once more on the full disk. The game notes that the disk is
# full, and no other failure to write; the save is never set aside, and with room again the script CHECK holds on the
# same save. With FULL_EVERY=N (or else KILL_EVERY=N) in the environment only every N-th of them is tried, and each
# first write of a draft of settings.xml besides, where a change of both files takes its cost or pays its gain; with
# FULL_ERRNO=EDQUOT the disk is full as a used-up quota is, and with another errno (EIO, EROFS, EACCES) the writes fail
# for another reason than room, which the game notes as a save that cannot be written, and no full disk; the disk is
# then still full (ENOSPC) from each settings write in a run of its own.
full_disk_sweep() {
    local error=${FULL_ERRNO:-ENOSPC}
    write_fault_sweep from "$error" "${FULL_EVERY:-${KILL_EVERY:-1}}" "$@"
    [[ $error == ENOSPC || $error == EDQUOT ]] || write_fault_sweep from ENOSPC 0 "$@"
}

# failed_write_sweep SAVE JOURNEY CHECK: as full_disk_sweep, but each write or sync fails alone, and those after it
# succeed (tests/support/file_faults.c): SQLite rolls back what it wrote before, and the next change may be stored.
# The game notes that one failure, stores nothing in part, shows no balance that is not stored, and the next start
# plays a whole save. Each errno of WRITE_ERRNO (by default ENOSPC, told as a full disk, then EIO, told as a save that
# cannot be written) fails every WRITE_EVERY-th (or else KILL_EVERY-th) write or sync, the errnos in turn.
failed_write_sweep() {
    local every=${WRITE_EVERY:-${KILL_EVERY:-1}} errors turn=0
    read -ra errors <<<"${WRITE_ERRNO:-ENOSPC EIO}"
    for error in "${errors[@]}"; do
        write_fault_sweep once "$error" "$every" "$@" "$(first_in_turn $((turn++)) ${#errors[@]} "$every")"
    done
}

# first_in_turn TURN ERRNOS EVERY: the first call that the errno number TURN (from 0) of a list of ERRNOS fails, where
# every EVERY-th call is tried: the errnos take turns, so that with EVERY=2 two errnos fail every call between them.
first_in_turn() {
    echo $((1 + $1 * $3 / $2))
}

# write_fault_sweep from|once ERRNO EVERY SAVE JOURNEY CHECK [FIRST]: what full_disk_sweep and failed_write_sweep
# share; the writes and syncs fail with ERRNO from the one tried on, or that one alone, from call FIRST (1) on. EVERY
# 0 tries none but the settings writes of a full disk.
write_fault_sweep() {
    local kind=$1 error=$2 every=$3 save=$4 journey=$5 check=$6 first=${7:-1} copy=$scratch/full log=$scratch/writes
    local full=$scratch/full.play count at aside faulty moments
    local told='The disk has no room for the save' other='The save cannot be written'
    [[ $error == ENOSPC || $error == EDQUOT ]] || { local swap=$told; told=$other; other=$swap; }
    unchecked "$journey" >"$full"
    rm -rf "$copy" "$log" && cp -r "$save" "$copy" && copy=$(realpath "$copy")
    if [[ $kind == from ]]; then
        faulty=(env LD_PRELOAD="$build/lib/libfull_disk.so" FULL_DIR="$copy" FULL_ERRNO="$error")
    else
        faulty=(env LD_PRELOAD="$build/lib/libfile_faults.so" FAULT_DIR="$copy" FAULT_OPS=write,sync FAULT_ERR="$error")
    fi
    "${faulty[@]}" FULL_LOG="$log" FAULT_LOG="$log" "$driver" --data "$copy" "$full" >"$scratch/full.log" 2>&1 ||
        fail "$journey does not pass with room: $(tail -n 5 "$scratch/full.log")"
    count=$(wc -l <"$log")
    local kept_aside # What the journey itself sets aside, as a damaged save that it starts on.
    kept_aside=$(set_aside_files "$copy")
    # A full disk is also tried from each settings write that does not follow another write of the same draft.
    mapfile -t moments < <(awk -v first="$first" -v every="$every" -v drafts="$([[ $kind == from ]] && echo 1)" '
        { draft = $2 ~ /write/ && $3 ~ /settings\.xml\.new$/ }
        (every && NR >= first && (NR - first) % every == 0) || (drafts && draft && !before) { print NR }
        { before = draft }' "$log")
    for at in "${moments[@]}"; do
        local when="writes failing ($error) from write $at of $count ($(sed -n "${at}p" "$log")) of $journey"
        [[ $kind == from ]] || when="write $at of $count ($(sed -n "${at}p" "$log")) of $journey failing alone ($error)"
        rm -rf "$copy" && cp -r "$save" "$copy"
        ("${faulty[@]}" FULL_AT="$at" FAULT_AT="$at" FAULT_UNTIL=$((at + 1)) "$driver" --data "$copy" "$full" ||
            true) >"$scratch/full.log" 2>&1
        ! grep -q 'as in settings.xml' "$scratch/full.log" ||
            fail "$when, a balance is shown that is not stored: $(grep 'as in settings.xml' "$scratch/full.log")"
        grep -q "$told" "$scratch/full.log" || fail "$when, it is not told: $told"
        ! grep -q "$other" "$scratch/full.log" || fail "$when, it is told as another failure: $other"
        aside=$(set_aside_files "$copy")
        [[ $aside == "$kept_aside" ]] || refused_unrecorded "$aside" "$scratch/full.log" ||
            fail "$when, the save is set aside as $aside: $(grep -m 1 damaged "$scratch/full.log")"
        holds_again "$when" "$check" "$copy" "$kept_aside"
    done
    local tried=${#moments[@]}
    if ((every == 0)); then
        echo "$(basename "$journey"): writes failing ($error) from each of its $tried settings writes"
    elif [[ $kind == from ]]; then
        echo "$(basename "$journey"): writes failing ($error) from $tried of its $count writes and syncs," \
            "each settings write among them"
    else
        echo "$(basename "$journey"): one failed write or sync ($error) at $tried of its $count"
    fi
}

# folder_sync_sweep SAVE JOURNEY CHECK: plays the script JOURNEY, as full_disk_sweep does, on a copy of the save folder
# SAVE once to list the syncs of the save's folder that it makes, then twice for each of them with that one failing
# alone (EIO; tests/support/file_faults.c). SQLite answers a commit whose journal's deletion it cannot make durable so,
# though the change is in db.db; the game's own replacement of settings.xml meets it too. No balance is shown that is
# not stored, and no full disk is told; a sync that follows a commit or a replacement of settings.xml is told as a save
# that cannot be written. Nothing is set aside but what the journey itself sets aside, and the script CHECK holds on
# what is left: once on the disk as the journey leaves it, once after a power cut just after the failed sync
# (tests/support/power_cut.c), which undoes what that sync was to make durable, and keeps what went before it. With
# FOLDER_EVERY=N in the environment only every N-th sync of the folder is tried.
folder_sync_sweep() {
    local save=$1 journey=$2 check=$3 every=${FOLDER_EVERY:-1} copy=$scratch/unsynced log=$scratch/folder-calls
    local failing=$scratch/unsynced.play count index at reported after when kept_aside aside shown moments cuts status
    local faults=$build/lib/libfile_faults.so told='The save cannot be written' other='The disk has no room for the save'
    unchecked "$journey" >"$failing"
    rm -rf "$copy" "$log" "$log.power" "$scratch/durable" && cp -r "$save" "$copy" && copy=$(realpath "$copy") &&
        mkdir "$scratch/durable"
    local faulty=(env FAULT_DIR="$copy" FAULT_OPS=folder,unlink,rename FAULT_ERR=EIO POWER_DIR="$copy"
        POWER_STORE="$scratch/durable")
    "${faulty[@]}" LD_PRELOAD="$faults $build/lib/libpower_cut.so" FAULT_LOG="$log" POWER_LOG="$log.power" \
        "$driver" --data "$copy" "$failing" >"$scratch/unsynced.log" 2>&1 ||
        fail "$journey does not pass when every sync succeeds: $(tail -n 5 "$scratch/unsynced.log")"
    count=$(wc -l <"$log")
    kept_aside=$(set_aside_files "$copy")
    # The number of each sync of the folder, whether what went before it is told when it fails, and the number that
    # the power cut's library gives it, which it gives the call after it when it fails.
    local syncs='$2 ~ /sync$/ && $3 == folder'
    mapfile -t moments < <(awk -v folder="$copy" "$syncs"' {
            print NR, (last ~ /^unlink .*\/db\.db-journal$|^rename .*\/settings\.xml\.new$/)
        }
        { last = $2 " " $3 }' "$log")
    mapfile -t cuts < <(awk -v folder="$copy" "$syncs"' { print NR }' "$log.power")
    ((${#moments[@]} > 0)) || fail "$journey syncs no folder of the save"
    ((${#cuts[@]} == ${#moments[@]})) || fail "the power cut's library sees ${#cuts[@]} syncs of the folder, not ${#moments[@]}"
    for ((index = 0; index < ${#moments[@]}; index += every)); do
        read -r at reported <<<"${moments[index]}"
        for after in nothing power-cut; do
            when="folder sync $at of $count ($(sed -n "${at}p" "$log")) of $journey failing alone (EIO)"
            local libraries=$faults cut=()
            if [[ $after == power-cut ]]; then
                libraries+=" $build/lib/libpower_cut.so" cut=(POWER_AT="${cuts[index]}")
                when+=", the power cut just after it"
            fi
            rm -rf "$copy" "$scratch/durable" && cp -r "$save" "$copy" && mkdir "$scratch/durable"
            status=0
            "${faulty[@]}" LD_PRELOAD="$libraries" "${cut[@]}" FAULT_AT="$at" FAULT_UNTIL=$((at + 1)) \
                "$driver" --data "$copy" "$failing" >"$scratch/unsynced.log" 2>&1 || status=$?
            # The game plays on: a line of the journey may find a notice in its way, but nothing stops the game.
            [[ $after == power-cut ]] || ((status <= 1)) ||
                fail "$when, the game stops ($status): $(tail -n 3 "$scratch/unsynced.log")"
            shown=$(grep 'as in settings.xml' "$scratch/unsynced.log" || true)
            [[ -z $shown ]] || fail "$when, a balance is shown that is not stored: $shown"
            [[ $after == power-cut ]] || ((!reported)) || grep -q "$told" "$scratch/unsynced.log" ||
                fail "$when, it is not told: $told"
            ! grep -q "$other" "$scratch/unsynced.log" || fail "$when, it is told as another failure: $other"
            # A cut may undo the setting aside of a damaged db.db that the journey itself makes; the next start does
            # it again.
            aside=$(set_aside_files "$copy")
            [[ $after == power-cut || $aside == "$kept_aside" ]] || refused_unrecorded "$aside" "$scratch/unsynced.log" ||
                fail "$when, the save is set aside as $aside: $(grep -m 1 damaged "$scratch/unsynced.log")"
            holds_again "$when" "$check" "$copy" "$kept_aside"
        done
    done
    echo "$(basename "$journey"): one failed sync of the folder (EIO) at $(((${#moments[@]} + every - 1) / every))" \
        "of its ${#moments[@]}, then with the power cut just after it"
}

# What the game logs where it notes a failed write (engine/disk.h).
noted_failures='The save cannot be written|The disk has no room for the save'

# unsyncable_folder_sweep SAVE JOURNEY CHECK: plays the script JOURNEY on a copy of the save folder SAVE with every sync
# of the save's folder answered as on a file system that cannot sync a folder at all (tests/support/file_faults.c), once
# with each errno of UNSYNCABLE_ERRNO (by default EINVAL, then ENOTSUP, which is also EOPNOTSUPP): that is no failure.
# JOURNEY passes with all of its expectations, no failure is noted, nothing is set aside but what the journey itself
# sets aside on a sound disk, and the script CHECK holds after it.
unsyncable_folder_sweep() {
    local save=$1 journey=$2 check=$3 copy=$scratch/unsyncable log=$scratch/unsyncable-calls kept_aside noted error
    local faulty=(env LD_PRELOAD="$build/lib/libfile_faults.so" FAULT_OPS=folder)
    rm -rf "$copy" "$log" && cp -r "$save" "$copy" && copy=$(realpath "$copy")
    "${faulty[@]}" FAULT_DIR="$copy" FAULT_LOG="$log" "$driver" --data "$copy" "$journey" \
        >"$scratch/unsyncable.log" 2>&1 ||
        fail "$journey does not pass when every sync succeeds: $(tail -n 5 "$scratch/unsyncable.log")"
    [[ -s $log ]] || fail "$journey syncs no folder of the save"
    kept_aside=$(set_aside_files "$copy")
    for error in ${UNSYNCABLE_ERRNO:-EINVAL ENOTSUP}; do
        local when="every sync of the folder ($(wc -l <"$log") of them) answering $error in $journey"
        rm -rf "$copy" && cp -r "$save" "$copy"
        "${faulty[@]}" FAULT_DIR="$copy" FAULT_ERR="$error" FAULT_AT=1 "$driver" --data "$copy" "$journey" \
            >"$scratch/unsyncable.log" 2>&1 || fail "$when: $(tail -n 5 "$scratch/unsyncable.log")"
        noted=$(grep -E "$noted_failures" "$scratch/unsyncable.log" || true)
        [[ -z $noted ]] || fail "$when, a failure is noted: $noted"
        holds_again "$when" "$check" "$copy" "$kept_aside"
    done
    echo "$(basename "$journey"): every one of its $(wc -l <"$log") syncs of the folder answering" \
        "${UNSYNCABLE_ERRNO:-EINVAL ENOTSUP}, in turn"
}

# interrupted_sweep SAVE JOURNEY CHECK: plays the script JOURNEY on a copy of the save folder SAVE once to count the
# writes, syncs (of a file or of the folder), opens, renames and deletions that it makes in the save, then once for each
# with that one interrupted by a signal (EINTR; tests/support/file_faults.c), which is no failure of the disk: the game
# makes the call again. JOURNEY passes with all of its expectations, no failure to write is noted, nothing is set aside but what
# the journey itself sets aside, and the script CHECK holds after it, as on a sound disk. With INTR_EVERY=N (or else
# WRITE_EVERY=N, or KILL_EVERY=N) in the environment only every N-th call is interrupted. Then each rename and deletion
# is interrupted once more, after the system has made it ($FAULT_DONE), with the same outcome.
interrupted_sweep() {
    local save=$1 journey=$2 check=$3 every=${INTR_EVERY:-${WRITE_EVERY:-${KILL_EVERY:-1}}} copy=$scratch/interrupted
    local log=$scratch/interrupted-calls count at when kept_aside noted
    rm -rf "$copy" "$log" && cp -r "$save" "$copy" && copy=$(realpath "$copy")
    local faulty=(env LD_PRELOAD="$build/lib/libfile_faults.so" FAULT_DIR="$copy"
        FAULT_OPS=write,sync,folder,open,rename,unlink)
    "${faulty[@]}" FAULT_LOG="$log" "$driver" --data "$copy" "$journey" >"$scratch/interrupted.log" 2>&1 ||
        fail "$journey does not pass when no call is interrupted: $(tail -n 5 "$scratch/interrupted.log")"
    count=$(wc -l <"$log")
    kept_aside=$(set_aside_files "$copy")
    for ((at = 1; at <= count; at += every)); do
        when="$(sed -n "${at}p" "$log" | cut -d' ' -f2-) (call $at of $count) of $journey interrupted (EINTR)"
        rm -rf "$copy" && cp -r "$save" "$copy"
        "${faulty[@]}" FAULT_ERR=EINTR FAULT_AT="$at" FAULT_UNTIL=$((at + 1)) "$driver" --data "$copy" "$journey" \
            >"$scratch/interrupted.log" 2>&1 || fail "$when: $(tail -n 5 "$scratch/interrupted.log")"
        noted=$(grep -E 'The save cannot be written|The disk has no room for the save' "$scratch/interrupted.log" || true)
        [[ -z $noted ]] || fail "$when, a failure is noted: $noted"
        holds_again "$when" "$check" "$copy" "$kept_aside"
    done
    echo "$(basename "$journey"): interrupted (EINTR) at $(((count + every - 1) / every)) of its $count writes, syncs," \
        "opens, renames and deletions"
    # A rename or deletion that the system finished before the signal came finds no file when it is made again: that
    # is done too. Each of them is so interrupted, as they are few.
    local finished
    mapfile -t finished < <(awk '$2 == "rename" || $2 == "unlink" { print NR }' "$log")
    for at in "${finished[@]}"; do
        when="$(sed -n "${at}p" "$log" | cut -d' ' -f2-) (call $at of $count) of $journey interrupted (EINTR) once made"
        rm -rf "$copy" && cp -r "$save" "$copy"
        "${faulty[@]}" FAULT_ERR=EINTR FAULT_DONE=1 FAULT_AT="$at" FAULT_UNTIL=$((at + 1)) "$driver" --data "$copy" \
            "$journey" >"$scratch/interrupted.log" 2>&1 || fail "$when: $(tail -n 5 "$scratch/interrupted.log")"
        noted=$(grep -E "$noted_failures" "$scratch/interrupted.log" || true)
        [[ -z $noted ]] || fail "$when, a failure is noted: $noted"
        holds_again "$when" "$check" "$copy" "$kept_aside"
    done
    echo "$(basename "$journey"): each of its ${#finished[@]} renames and deletions interrupted (EINTR) once made"
}

# unchecked JOURNEY: the lines of the script JOURNEY without its expectations, which a failing disk cannot meet, each
# followed by the check that every balance that the game shows is the stored one; then the game starts once more.
unchecked() {
    echo 'allow sql-errors'
    grep -v '^ *expect ' "$1" | while IFS= read -r line; do
        echo "$line"
        [[ $line =~ ^\ *(#|$) ]] || stored_balances
    done
    printf '%s\n' start 'until Home'
    stored_balances
}

# read_error_sweep SAVE JOURNEY CHECK: plays the script JOURNEY, as full_disk_sweep does, on a copy of the save folder
# SAVE once to count the reads that it makes of the save, then once for each of them with that one read failing. No
# balance is shown that is not stored, and on a sound disk the script CHECK holds on what is left. The save is never
# set aside: a start that cannot read it leaves it as it is, or else sets aside only what the journey itself does. Each
# errno of READ_ERRNO is tried in turn: by default EIO, which SQLite takes for a damaged page and which leaves its
# transaction open, then EACCES, at which SQLite ends the transaction itself. With READ_EVERY=N (or else KILL_EVERY=N)
# in the environment each errno fails only every N-th read, the errnos in turn (first_in_turn).
read_error_sweep() {
    local save=$1 journey=$2 check=$3 every=${READ_EVERY:-${KILL_EVERY:-1}} copy=$scratch/unread log=$scratch/reads
    local failing=$scratch/unread.play count at aside kept_aside shown faulty errors turn first
    unchecked "$journey" >"$failing"
    rm -rf "$copy" "$log" && cp -r "$save" "$copy" && copy=$(realpath "$copy")
    faulty=(env LD_PRELOAD="$build/lib/libfile_faults.so" FAULT_DIR="$copy" FAULT_OPS=read)
    "${faulty[@]}" FAULT_LOG="$log" "$driver" --data "$copy" "$failing" >"$scratch/unread.log" 2>&1 ||
        fail "$journey does not pass when every read succeeds: $(tail -n 5 "$scratch/unread.log")"
    count=$(wc -l <"$log")
    kept_aside=$(set_aside_files "$copy")
    read -ra errors <<<"${READ_ERRNO:-EIO EACCES}"
    for ((turn = 0; turn < ${#errors[@]}; ++turn)); do
        local error=${errors[turn]}
        first=$(first_in_turn "$turn" ${#errors[@]} "$every")
        for ((at = first; at <= count; at += every)); do
            local when="read $at of $count ($(sed -n "${at}p" "$log")) of $journey failing ($error)"
            rm -rf "$copy" && cp -r "$save" "$copy"
            ("${faulty[@]}" FAULT_ERR="$error" FAULT_AT="$at" FAULT_UNTIL=$((at + 1)) "$driver" --data "$copy" \
                "$failing" || true) >"$scratch/unread.log" 2>&1
            # A game that holds no balance, as one whose start is refused, shows none.
            shown=$(grep 'as in settings.xml' "$scratch/unread.log" | grep -v 'got no such key$' || true)
            [[ -z $shown ]] || fail "$when, a balance is shown that is not stored: $shown"
            aside=$(set_aside_files "$copy")
            [[ -z $aside || $aside == "$kept_aside" ]] ||
                fail "$when, the save is set aside as $aside: $(grep -m 1 damaged "$scratch/unread.log")"
            holds_again "$when" "$check" "$copy" "$kept_aside"
        done
        echo "$(basename "$journey"): one failed read ($error) at $(((count - first + every) / every)) of its $count reads"
    done
}

# The kinds of reads that end early (tests/support/file_faults.c): with 0 bytes, which the caller takes for the end of
# the file, and with half the bytes asked for, as a flaky network folder may end a read.
early_kinds=(0 half)

# early_ends_after_kill KILLED CHECK WHEN: plays the script CHECK on a copy of the save folder KILLED, which a kill
# left, once to list the reads that its start makes, then once for each read of the journal that the kill left, with
# that one read ending early, each of early_kinds in turn; with KILL_READS=all for each read that it makes of the save.
# The check holds all the same, and nothing is set aside that is not set aside when no read ends early. The reads are
# counted on from one kill to the next in early_reads, and with SHORT_EVERY=N (or else READ_EVERY=N, or KILL_EVERY=N)
# each kind ends only every N-th of them early, the kinds in turn (first_in_turn); the runs are added to early_ends.
# WHEN says what went before, for the failure.
early_ends_after_kill() {
    local killed=$1 check=$2 when=$3 copy=$scratch/early-after-kill log=$scratch/early-after-kill-reads at turn
    local every=${SHORT_EVERY:-${READ_EVERY:-${KILL_EVERY:-1}}} kept_aside reads
    local faulty=(env LD_PRELOAD="$build/lib/libfile_faults.so" FAULT_DIR="$(realpath -m "$copy")" FAULT_OPS=read)
    [[ ${KILL_READS:-} == all || -e $killed/db.db-journal ]] || return 0
    rm -rf "$copy" "$log" && cp -r "$killed" "$copy"
    "${faulty[@]}" FAULT_LOG="$log" "$driver" --data "$copy" "$check" >/dev/null 2>&1 || true
    kept_aside=$(set_aside_files "$copy")
    mapfile -t reads < <(awk -v all="${KILL_READS:-}" 'all == "all" || $3 ~ /db\.db-journal$/ {print $1}' "$log")
    for at in "${reads[@]}"; do
        for ((turn = 0; turn < ${#early_kinds[@]}; ++turn)); do
            (((early_reads + 1 - $(first_in_turn "$turn" ${#early_kinds[@]} "$every")) % every == 0)) || continue
            local kind=${early_kinds[turn]}
            local what="$when, then read $at ($(sed -n "${at}p" "$log")) of the next start ending early"
            what+=" (${kind/half/half the} bytes)"
            rm -rf "$copy" && cp -r "$killed" "$copy"
            "${faulty[@]}" FAULT_SHORT="$kind" FAULT_AT="$at" FAULT_UNTIL=$((at + 1)) "$driver" --data "$copy" \
                "$check" >"$scratch/check.log" 2>&1 || fail "$what: $(tail -n 5 "$scratch/check.log")"
            [[ $(set_aside_files "$copy") == "$kept_aside" ]] || fail "$what: set aside as $(set_aside_files "$copy")"
            ((++early_ends))
        done
        ((++early_reads))
    done
}

# early_end_sweep SAVE JOURNEY CHECK: plays the script JOURNEY on a copy of the save folder SAVE once to count the
# reads that it makes of the save, then once for each of them with that one read ending early, each of early_kinds in
# turn. That is no failure of the disk: the game reads on from where the read stopped, JOURNEY passes with all of its
# expectations, no failure is noted, nothing is set aside but what the journey itself sets aside, and the script CHECK
# holds after it. With SHORT_EVERY=N (or else READ_EVERY=N, or KILL_EVERY=N) in the environment each kind ends only
# every N-th read early, the kinds in turn (first_in_turn).
early_end_sweep() {
    local save=$1 journey=$2 check=$3 every=${SHORT_EVERY:-${READ_EVERY:-${KILL_EVERY:-1}}} copy=$scratch/early
    local log=$scratch/early-reads count at when kept_aside noted turn first tried=0
    rm -rf "$copy" "$log" && cp -r "$save" "$copy" && copy=$(realpath "$copy")
    local faulty=(env LD_PRELOAD="$build/lib/libfile_faults.so" FAULT_DIR="$copy" FAULT_OPS=read)
    "${faulty[@]}" FAULT_LOG="$log" "$driver" --data "$copy" "$journey" >"$scratch/early.log" 2>&1 ||
        fail "$journey does not pass when no read ends early: $(tail -n 5 "$scratch/early.log")"
    count=$(wc -l <"$log")
    kept_aside=$(set_aside_files "$copy")
    for ((turn = 0; turn < ${#early_kinds[@]}; ++turn)); do
        first=$(first_in_turn "$turn" ${#early_kinds[@]} "$every")
        for ((at = first; at <= count; at += every)); do
            when="read $at of $count ($(sed -n "${at}p" "$log")) of $journey ending early"
            when+=" (${early_kinds[turn]/half/half the} bytes)"
            rm -rf "$copy" && cp -r "$save" "$copy"
            "${faulty[@]}" FAULT_SHORT="${early_kinds[turn]}" FAULT_AT="$at" FAULT_UNTIL=$((at + 1)) "$driver" \
                --data "$copy" "$journey" >"$scratch/early.log" 2>&1 || fail "$when: $(tail -n 5 "$scratch/early.log")"
            noted=$(grep -E 'The save cannot be written|The disk has no room for the save' "$scratch/early.log" || true)
            [[ -z $noted ]] || fail "$when, a failure is noted: $noted"
            holds_again "$when" "$check" "$copy" "$kept_aside"
            ((++tried))
        done
    done
    echo "$(basename "$journey"): $tried runs with one of its $count reads ending early (0 bytes or half)"
}

# power_cut_sweep SAVE JOURNEY CHECK: plays the script JOURNEY on a copy of the save folder SAVE once to list its file
# calls in the save, then once with the power cut just before each of them that is a sync, and once as it ends
# (tests/support/power_cut.c): the disk then holds only what the game had made durable. A cut between two syncs leaves
# what one before the later sync leaves, so these are all the saves that such a cut leaves. On each the script CHECK
# holds, and nothing is set aside but what the journey itself sets aside: no file of the save is found empty, nor a
# change undone whose price is kept. With POWER_EVERY=N (or else KILL_EVERY=N) in the environment only every N-th
# of these moments is tried.
power_cut_sweep() {
    local save=$1 journey=$2 check=$3 every=${POWER_EVERY:-${KILL_EVERY:-1}} copy=$scratch/cut log=$scratch/calls
    local power=(env LD_PRELOAD="$build/lib/libpower_cut.so" POWER_STORE="$scratch/durable")
    local moments index at when kept_aside count
    rm -rf "$copy" "$log" "$scratch/durable" && cp -r "$save" "$copy" && copy=$(realpath "$copy") &&
        mkdir "$scratch/durable"
    "${power[@]}" POWER_DIR="$copy" POWER_LOG="$log" "$driver" --data "$copy" "$journey" >"$scratch/cut.log" 2>&1 ||
        fail "$journey does not pass when the power stays on: $(tail -n 5 "$scratch/cut.log")"
    count=$(wc -l <"$log")
    mapfile -t moments < <(awk '$2 ~ /sync$/ {print $1} END {print NR + 1}' "$log")
    kept_aside=$(set_aside_files "$copy")
    for ((index = 0; index < ${#moments[@]}; index += every)); do
        at=${moments[index]}
        when="the power cut before file call $at of $count ($(sed -n "${at}p" "$log")) of $journey"
        ((at <= count)) || when="the power cut as $journey ends"
        rm -rf "$copy" "$scratch/durable" && cp -r "$save" "$copy" && mkdir "$scratch/durable"
        ("${power[@]}" POWER_DIR="$copy" POWER_AT="$at" "$driver" --data "$copy" "$journey" || true) >/dev/null 2>&1
        holds_again "$when" "$check" "$copy" "$kept_aside"
    done
    local tried=$(((${#moments[@]} + every - 1) / every))
    echo "$(basename "$journey"): the power cut at $tried of its ${#moments[@]} moments: before each of its" \
        "$((${#moments[@]} - 1)) syncs (of $count file calls), and as it ends"
}

# no_memory_sweep SAVE JOURNEY CHECK: plays the script JOURNEY, as full_disk_sweep does, on a copy of the save folder
# SAVE once to count the allocations that SQLite makes, then once for each of them with that one failing alone, as
# where memory runs out (tests/support/no_memory.c). The game does not crash, and no sanitizer reports; a failure that
# it meets is told as a save that cannot be written (a start that cannot look at the save is refused, and keeps it),
# never as a full disk; no balance is shown that is not stored, nothing is set aside but what the journey itself sets
# aside, and the script CHECK holds on what is left. With NOMEM_EVERY=N (or else KILL_EVERY=N) in the environment only
# every N-th allocation fails, from allocation $NOMEM_FIRST (1 by default), so that N processes can share a long form.
no_memory_sweep() {
    local save=$1 journey=$2 check=$3 every=${NOMEM_EVERY:-${KILL_EVERY:-1}} first=${NOMEM_FIRST:-1}
    local copy=$scratch/no-memory tried=0 failing=$scratch/no-memory.play count at kept_aside
    local faulty=(env LD_PRELOAD="$build/lib/libno_memory.so")
    unchecked "$journey" >"$failing"
    rm -rf "$copy" && cp -r "$save" "$copy" && copy=$(realpath "$copy")
    "${faulty[@]}" NOMEM_LOG="$scratch/allocations" "$driver" --data "$copy" "$failing" >"$scratch/no-memory.log" 2>&1 ||
        fail "$journey does not pass when memory does not run out: $(tail -n 5 "$scratch/no-memory.log")"
    count=$(<"$scratch/allocations")
    kept_aside=$(set_aside_files "$copy")
    for ((at = first; at <= count; at += every)); do
        out_of_memory_holds "allocation $at of $count of $journey failing" "$save" "$copy" "$failing" "$check" \
            "$kept_aside" "${faulty[@]}" NOMEM_AT="$at"
        ((++tried))
    done
    echo "$(basename "$journey"): one failed allocation of SQLite at $tried of its $count"
}

# out_of_memory_holds WHEN SAVE COPY PLAYED CHECK KEPT COMMAND...: plays the script PLAYED on COPY, a new copy of the
# save folder SAVE, in the driver that COMMAND (env and what it preloads) runs, where memory runs out under SQLite:
# the game does not crash, no sanitizer reports, no balance is shown that is not stored, memory that runs out is told
# as a save that cannot be written and never as a full disk, nothing is set aside but KEPT, and on a sound disk the
# script CHECK holds on what is left. WHEN says what failed, for the failure.
out_of_memory_holds() {
    local when=$1 save=$2 copy=$3 played=$4 check=$5 kept=$6 output=$scratch/out-of-memory.log status=0 found aside
    shift 6
    rm -rf "$copy" && cp -r "$save" "$copy"
    "$@" "$driver" --data "$copy" "$played" >"$output" 2>&1 || status=$?
    # The driver fails a line that a notice is in the way of with 1; a crash ends it otherwise.
    ((status <= 1)) || fail "$when, the game stops ($status): $(tail -n 3 "$output")"
    found=$(grep -m 3 -E 'Sanitizer|runtime error' "$output" || true)
    [[ -z $found ]] || fail "$when, a sanitizer reports: $found"
    found=$(grep 'as in settings.xml' "$output" | grep -v 'got no such key$' || true)
    [[ -z $found ]] || fail "$when, a balance is shown that is not stored: $found"
    # Memory that runs out on the driver's own connection to the save fails the driver's line, and is not the game's.
    found=$(grep -v "the driver's own connection" "$output" |
        grep -m 1 -E 'out of memory|Cannot allocate memory|memory ran out' || true)
    [[ -z $found ]] || grep -q 'The save cannot be written' "$output" ||
        fail "$when, it is not told: The save cannot be written"
    found=$(grep -B 3 -m 1 'The disk has no room for the save' "$output" || true)
    [[ -z $found ]] || fail "$when, it is told as a full disk: $found"
    # A start that cannot look at the save sets nothing aside.
    aside=$(set_aside_files "$copy")
    [[ -z $aside || $aside == "$kept" ]] || fail "$when, the save is set aside as $aside: $(grep -m 1 damaged "$output")"
    holds_again "$when" "$check" "$copy" "$kept"
}

# memory_pairs_sweep SAVE JOURNEY CHECK: as no_memory_sweep, with two failures in a run, the second in what the game
# does to take back what the first failed (tests/support/no_memory.c with tests/support/file_faults.c): each write or
# sync of the save (of a file or of the folder) failing alone (EIO), then each of the PAIR_WINDOW (16) allocations of
# SQLite after it, in a run of its own; and every PAIR_NOMEM_EVERY-th (97th) allocation, from $NOMEM_FIRST, failing,
# then each of the PAIR_WINDOW after it. A commit that is in db.db though SQLite answers it with a failure
# must be told as stored: where the game takes back a gain for a cost that it was told was not stored, the journey's
# check finds the player worse off. With PAIR_EVERY=N (or else KILL_EVERY=N) in the environment only every N-th write
# or sync is tried so, and every sync of the folder.
memory_pairs_sweep() {
    local save=$1 journey=$2 check=$3 window=${PAIR_WINDOW:-16} every=${PAIR_EVERY:-${KILL_EVERY:-1}}
    local nomem_every=${PAIR_NOMEM_EVERY:-97} first=${NOMEM_FIRST:-1}
    local copy=$scratch/pairs log=$scratch/pair-calls failing=$scratch/pairs.play count allocations at after k
    local kept_aside io_runs=0 memory_runs=0 moments
    unchecked "$journey" >"$failing"
    rm -rf "$copy" "$log" && cp -r "$save" "$copy" && copy=$(realpath "$copy")
    local faulty=(env LD_PRELOAD="$build/lib/libno_memory.so $build/lib/libfile_faults.so" FAULT_DIR="$copy"
        FAULT_OPS=write,sync,folder FAULT_ERR=EIO NOMEM_AFTER_LOG="$scratch/after")
    "${faulty[@]}" FAULT_LOG="$log" NOMEM_LOG="$scratch/pair-allocations" "$driver" --data "$copy" "$failing" \
        >"$scratch/pairs.log" 2>&1 || fail "$journey does not pass when nothing fails: $(tail -n 5 "$scratch/pairs.log")"
    count=$(wc -l <"$log")
    allocations=$(<"$scratch/pair-allocations")
    kept_aside=$(set_aside_files "$copy")
    # Every sync of the folder is tried, as they are few and each may follow a commit.
    mapfile -t moments < <(awk -v folder="$copy" -v every="$every" \
        '(NR - 1) % every == 0 || ($2 ~ /sync$/ && $3 == folder) { print NR }' "$log")
    for at in "${moments[@]}"; do
        # The first run says how many allocations follow the failed call.
        after=1
        for ((k = 1; k <= window && k <= after; ++k)); do
            local when="call $at of $count ($(sed -n "${at}p" "$log")) of $journey failing (EIO), then allocation $k"
            out_of_memory_holds "$when after it" "$save" "$copy" "$failing" "$check" "$kept_aside" "${faulty[@]}" \
                FAULT_AT="$at" FAULT_UNTIL=$((at + 1)) NOMEM_AFTER="$k"
            after=$(<"$scratch/after")
            ((++io_runs))
        done
    done
    for ((at = first; at <= allocations; at += nomem_every)); do
        for ((k = 1; k <= window && at + k <= allocations; ++k)); do
            out_of_memory_holds "allocation $at of $allocations of $journey failing, then allocation $((at + k))" \
                "$save" "$copy" "$failing" "$check" "$kept_aside" "${faulty[@]}" NOMEM_AT="$at,$((at + k))"
            ((++memory_runs))
        done
    done
    echo "$(basename "$journey"): $io_runs runs with one of ${#moments[@]} of its $count writes and syncs failing," \
        "then one of the $window allocations after it; $memory_runs with one of" \
        "$(((allocations - first + nomem_every) / nomem_every)) of its $allocations allocations failing, then one of" \
        "the $window after it"
}
