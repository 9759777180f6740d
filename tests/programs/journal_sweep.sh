#!/usr/bin/env bash
# A start that finds a journal beside db.db rolls it back on copies and keeps the player's db.db and journal byte for
# byte until the result is known to be the game's sound save. This starts such a save once for each change that the
# start makes, killed just before it (tests/support/kill_at_change.c), once with the power cut before each of its syncs
# and as it ends (tests/support/power_cut.c), once with each of its writes, syncs (of a file or of the folder), opens,
# truncations, renames and deletions failing alone, with EIO and with ENOSPC in turn, once with each of its reads
# failing alone (EIO; tests/support/file_faults.c), and once with each of the allocations of SQLite failing alone
# (tests/support/no_memory.c); each time the next start on a sound disk must say what the folder holds. Three saves:
#   own           a purchase of a hero killed after its change is in db.db and before its journal is deleted: the next
#                 start plays the save as it was before the purchase, with nothing set aside and no copy left in
#                 db.db.rollback; a refused start keeps db.db and the journal as they were.
#   foreign       a played save beside the journal of another database, which holds every page of that database: its
#                 rollback leaves a sound file that holds none of the game's tables.
#   foreign_pages the same with the journal of a change of one row of that database: its rollback leaves a damaged file.
# For the last two some file of the folder holds the player's db.db as it was, and one the journal, whatever stopped
# the start; a file set aside holds one of the two, and is told by a start (the one that set it aside, or the next):
# "It Is Kept As" names only a file that holds db.db as it was, and a new game begins; the next start, the notice left
# unanswered, says the same, and after its ok none tells it again. No start hangs (each run stops after a minute).
#   journal_sweep.sh BUILD [SAVE...]    (all three by default; KILL_EVERY, POWER_EVERY, WRITE_EVERY, READ_EVERY and
#                                        NOMEM_EVERY=N try every N-th moment of each kind (and every rename and
#                                        deletion that fails), NOMEM_FIRST=K the
#                                        allocations from the K-th; SWEEPS names some of kills, power_cut, failed_call,
#                                        read_error and no_memory)
source "$(dirname "$0")/common.sh"
shift
only=" $* "

copy=$(realpath -m "$scratch/copy")
durable=$scratch/durable
starts=0
declare -A tried=()

digest() { sha256sum <"$1" | cut -d' ' -f1; }

# look: what the files directly in the copy of the save hold: the digest of each by its name in `held`, those that hold
# db.db as it was in `as_db`, those that hold its journal as it was in `as_journal` (by the digests $was_db and
# $was_journal), and those that the game has set aside in `aside`.
declare -A held=()
look() {
    local sum name
    held=() as_db=() as_journal=() aside=()
    while read -r sum name; do
        held[$name]=$sum
        [[ $sum != "$was_db" ]] || as_db+=("$name")
        [[ $sum != "$was_journal" ]] || as_journal+=("$name")
        [[ $name != *.damaged* ]] || aside+=("$name")
    done < <(cd "$copy" && find . -maxdepth 1 -type f -printf '%f\0' | xargs -0r sha256sum)
}

# told LOG: the files that the notice of a start in LOG says it keeps, one a line.
told() { grep -o 'It Is Kept As [^"\\]*' "$1" | sed 's/^It Is Kept As //' | sort -u || true; }

# shown LOG: the texts that the starts in LOG showed, on one line, for a failure.
shown() { grep -o '"text": "[^"]*"' "$1" | sed 's/^"text": "//; s/"$//; s/\\u000a/ \/ /g' | tr '\n' '|' || true; }

# What is left in the start's working folder.
left_in_rollback() { [[ ! -d $copy/db.db.rollback ]] || find "$copy/db.db.rollback" -mindepth 1 -printf '%f '; }

# drive LOG SCRIPT [ENV...]: the driver plays SCRIPT on the copy of the save, with the environment ENV, into LOG; its
# status is in $status. It must not hang, crash nor make a sanitizer report.
drive() {
    local log=$1 script=$2
    shift 2
    status=0
    # (In a shell of its own, which says nothing of a kill.)
    (timeout 60 env "$@" "$driver" --data "$copy" "$script" >"$log" 2>&1 || exit $?) 2>/dev/null || status=$?
    starts=$((starts + $(grep -c '^start$' "$script")))
    ((status != 124)) || fail "$when: the start hangs (stopped after 60 s): $(shown "$log")"
    ! grep -m 3 -E 'Sanitizer|runtime error' "$log" || fail "$when: a sanitizer reports"
}

# What a start that is stopped or failed plays: its notice is shown, and its ok pressed where it has one.
printf '%s\n' 'allow sql-errors' start 'wait 0.5' dump >"$scratch/own.start"
{ cat "$scratch/own.start" && printf '%s\n' 'press okBt.png' 'until Home'; } >"$scratch/foreign.start"

# after_own: what a faulty start of the save with its own journal leaves (its output in $scratch/fault.log, its status
# in $status and the kind of fault in $kind), and then a start on a sound disk. db.db is only ever as it was with the
# journal beside it, or the rolled-back file; a refused start keeps every file as it was; and after the next start,
# which plays the save as it was before the purchase, nothing is set aside nor left in db.db.rollback.
after_own() {
    local db journal
    [[ -z $(told "$scratch/fault.log") ]] || fail "$when: the save is told as set aside: $(shown "$scratch/fault.log")"
    look
    db=${held[db.db]:-gone} journal=${held[db.db-journal]:-gone}
    [[ $journal == gone || $journal == "$was_journal" ]] || fail "$when: the journal beside db.db is not the one it was"
    [[ $db == "$own_rolled_back" || ($db == "$was_db" && $journal != gone) ]] ||
        fail "$when: db.db is neither as it was nor rolled back (its journal ${journal/$was_journal/as it was})"
    if grep -q 'The Game Cannot Start' "$scratch/fault.log"; then
        grep -q 'The save is kept as it is' "$scratch/fault.log" ||
            fail "$when: the refusal does not say that the save is kept: $(shown "$scratch/fault.log")"
        [[ $journal != gone && ${held[settings.xml]:-} == "$own_settings" ]] ||
            fail "$when: the start is refused, but the save is not kept as it was"
    fi
    drive "$scratch/next.log" "$scratch/own.check"
    ((status == 0)) ||
        fail "$when, then on a sound disk: $(tail -n 3 "$scratch/next.log") (shown: $(shown "$scratch/next.log"))"
    look
    [[ -z ${held[db.db-journal]:-} ]] || fail "$when, then on a sound disk: the journal is left beside db.db"
    ((${#aside[@]} == 0)) || fail "$when, then on a sound disk: the save is set aside as ${aside[*]}"
    [[ -z $(left_in_rollback) ]] || fail "$when, then on a sound disk: db.db.rollback holds $(left_in_rollback)"
}

# kept_whole WHEN: in the copy of a save beside a journal of another database, some file holds db.db as it was, and some
# the journal; the journal lies beside db.db only as it was (or none: it is being set aside); what is set aside is one
# of the two, each kept once.
kept_whole() {
    local when=$1 file copies=0
    look
    ((${#as_db[@]} > 0)) || fail "$when: no file of the save holds db.db as it was (the folder holds ${!held[*]})"
    ((${#as_journal[@]} > 0)) ||
        fail "$when: no file of the save holds the journal as it was (the folder holds ${!held[*]})"
    [[ ${held[db.db-journal]:-} != "$was_journal" || ${held[db.db]:-$was_db} == "$was_db" ]] ||
        fail "$when: db.db beside the journal is not as it was"
    for file in "${aside[@]}"; do
        [[ ${held[$file]} == "$was_db" || ${held[$file]} == "$was_journal" ]] ||
            fail "$when: $file is set aside, holding neither file"
    done
    for file in "${as_db[@]}" "${as_journal[@]}"; do
        [[ $file != *.damaged* ]] || ((++copies))
    done
    ((copies <= 2 && ${#as_db[@]} <= 2 && ${#as_journal[@]} <= 2)) ||
        fail "$when: the files are kept more than once: ${as_db[*]} ${as_journal[*]}"
}

# names_kept LOG WHEN: each file that the notice in LOG names holds db.db as it was, and a new game begins.
names_kept() {
    local name
    while IFS= read -r name; do
        [[ -f $name && $(digest "$name") == "$was_db" ]] ||
            fail "$2: the notice names $name, which does not hold db.db as it was: $(shown "$1")"
        grep -q 'A New Game Begins' "$1" || fail "$2: the notice does not say that a new game begins: $(shown "$1")"
    done < <(told "$1")
}

# after_foreign: as after_own, for a save beside another database's journal. Three starts on a sound disk: the first
# tells where the player's db.db is kept, and the second, after the first was left at its notice, says the same; its ok
# begins a new game, and the third tells nothing. Or else the faulty start told it, and its ok was pressed; or the save
# as it was plays, its journal set aside and told.
after_foreign() {
    local told_fault first second holder name
    kept_whole "$when"
    told_fault=$(told "$scratch/fault.log")
    [[ $kind == power_cut ]] || names_kept "$scratch/fault.log" "$when"
    drive "$scratch/next.log" "$scratch/foreign.next"
    : >"$scratch/first.log" && : >"$scratch/second.log"
    awk -v first="$scratch/first.log" -v second="$scratch/second.log" \
        '/^\{"screen"/ {part = 1; next} {print > (part ? second : first)}' "$scratch/next.log"
    ! grep -q 'The Game Cannot Start' "$scratch/next.log" ||
        fail "$when, then on a sound disk, the start is refused: $(shown "$scratch/next.log")"
    first=$(told "$scratch/first.log") second=$(told "$scratch/second.log")
    names_kept "$scratch/first.log" "$when, then on a sound disk"
    [[ $first == "$second" ]] ||
        fail "$when, then on a sound disk, the next start does not say the same: $(shown "$scratch/second.log")"
    if [[ -n $first ]]; then
        ((status == 0)) || fail "$when, then three starts on a sound disk: $(tail -n 3 "$scratch/next.log")"
    else
        kept_whole "$when, then on a sound disk"
        holder=$(printf '%s\n' "${as_db[@]}" | grep -v '^db\.db$' || true)
        if [[ -n $holder ]]; then
            [[ $'\n'$told_fault$'\n' == *$'\n'$copy/$holder$'\n'* ]] ||
                fail "$when, then on a sound disk: $holder holds db.db as it was, and is never told"
            drive "$scratch/told.log" "$scratch/foreign.new"
        else
            # The save as it was plays, with the journal kept and told.
            [[ -z ${held[db.db-journal]:-} ]] || fail "$when, then on a sound disk: the journal is left beside db.db"
            for name in "${as_journal[@]}"; do
                [[ $'\n'$told_fault$'\n' == *$'\n'$copy/${name%-journal}$'\n'* ]] ||
                    fail "$when, then on a sound disk: $name holds the journal, and is never told"
            done
            drive "$scratch/told.log" "$scratch/foreign.played"
        fi
        ((status == 0)) || fail "$when, then on a sound disk: $(tail -n 3 "$scratch/told.log")"
    fi
    kept_whole "$when, then on sound disks"
    [[ -z $(left_in_rollback) ]] || fail "$when, then on sound disks: db.db.rollback holds $(left_in_rollback)"
}
# A new game: a sound db.db in which no hero is owned.
new_game=("expect sql \"SELECT COUNT(*) FROM DataHero WHERE Unlock = 'No'\" 0" 'expect sql "PRAGMA integrity_check" ok')
# The three starts, each notice's texts before the next; the first is left at its notice.
printf '%s\n' start 'wait 0.5' dump stats start 'wait 0.5' dump 'press okBt.png' 'until Home' "${new_game[@]}" start \
    'wait 0.5' 'expect no-text "It Is Kept As"' 'until Home' >"$scratch/foreign.next"
printf '%s\n' start 'wait 0.5' 'expect no-text "It Is Kept As"' 'until Home' "${new_game[@]}" >"$scratch/foreign.new"
{ printf '%s\n' start 'until Home' 'expect no-text "It Is Kept As"' 'expect setting kUserGems 9000' && sound_save; } \
    >"$scratch/foreign.played"

# moment SAVE KIND WHEN ENV...: the start of a new copy of the save SAVE with the fault that ENV makes, of the kind
# KIND, then the checks of what it leaves. WHEN says what failed, for the failure.
moment() {
    local save=$1
    kind=$2 when=$3
    shift 3
    rm -rf "$copy" "$durable" && cp -r "$scratch/$save" "$copy" && mkdir "$durable"
    drive "$scratch/fault.log" "$scratch/$journey.start" "$@"
    case $kind in
    kills | power_cut) ;;
    *) ((status <= 1)) || fail "$when: the game stops ($status): $(tail -n 3 "$scratch/fault.log")" ;;
    esac
    "after_$journey"
    tried[$kind]=$((${tried[$kind]:-0} + 1))
}

# logged SAVE LOG ENV...: the start of a new copy of SAVE with nothing failing, the calls that ENV names logged in LOG.
logged() {
    local save=$1 log=$2
    shift 2
    rm -rf "$copy" "$durable" "$log" && cp -r "$scratch/$save" "$copy" && mkdir "$durable"
    drive "$scratch/fault.log" "$scratch/$journey.start" "$@"
    [[ -s $log ]] || fail "the start of $save makes no such calls in the save"
}

# sweep SAVE: every moment of each kind of the start of the save SAVE, whose journey (own or foreign) is in $journey.
sweep() {
    local save=$1 count at every error turn moments index errors=(EIO ENOSPC)
    when="the start of $save with nothing failing"
    moment "$save" none "$when"
    local kill=(LD_PRELOAD="$build/lib/libkill_at_change.so" KILL_DIR="$copy")
    local power=(LD_PRELOAD="$build/lib/libpower_cut.so" POWER_DIR="$copy" POWER_STORE="$durable")
    local faults=(LD_PRELOAD="$build/lib/libfile_faults.so" FAULT_DIR="$copy")
    local calls=write,sync,folder,open,trunc,rename,unlink
    if sweeping kills; then
        logged "$save" "$scratch/changes" "${kill[@]}" KILL_LOG="$scratch/changes"
        count=$(wc -l <"$scratch/changes") every=${KILL_EVERY:-1}
        for ((at = 1; at <= count; at += every)); do
            moment "$save" kills "$save: killed before change $at of $count ($(sed -n "${at}p" "$scratch/changes"))" \
                "${kill[@]}" KILL_AT="$at"
        done
        echo "$save: killed before $(((count + every - 1) / every)) of the $count changes of its start"
    fi
    if sweeping power_cut; then
        logged "$save" "$scratch/power" "${power[@]}" POWER_LOG="$scratch/power"
        count=$(wc -l <"$scratch/power") every=${POWER_EVERY:-${KILL_EVERY:-1}}
        mapfile -t moments < <(awk '$2 ~ /sync$/ {print $1} END {print NR + 1}' "$scratch/power")
        for ((index = 0; index < ${#moments[@]}; index += every)); do
            at=${moments[index]}
            when="$save: the power cut before call $at of $count ($(sed -n "${at}p" "$scratch/power"))"
            ((at <= count)) || when="$save: the power cut as its start ends"
            moment "$save" power_cut "$when" "${power[@]}" POWER_AT="$at"
        done
        echo "$save: the power cut at $(((${#moments[@]} + every - 1) / every)) of its ${#moments[@]} moments," \
            "before each of its $((${#moments[@]} - 1)) syncs and as it ends"
    fi
    if sweeping failed_call; then
        logged "$save" "$scratch/calls" "${faults[@]}" FAULT_OPS=$calls FAULT_LOG="$scratch/calls"
        count=$(wc -l <"$scratch/calls") every=${WRITE_EVERY:-${KILL_EVERY:-1}}
        local failed=0
        for ((turn = 0; turn < ${#errors[@]}; ++turn)); do
            error=${errors[turn]}
            # Every N-th call, and each rename and deletion: those set files aside and take them back, and are few.
            mapfile -t moments < <(awk -v first="$(first_in_turn "$turn" ${#errors[@]} "$every")" -v every="$every" \
                '($1 >= first && ($1 - first) % every == 0) || $2 == "rename" || $2 == "unlink" { print $1 }' \
                "$scratch/calls")
            for at in "${moments[@]}"; do
                when="$save: call $at of $count ($(sed -n "${at}p" "$scratch/calls")) failing ($error)"
                moment "$save" failed_call "$when" "${faults[@]}" FAULT_OPS=$calls FAULT_ERR="$error" FAULT_AT="$at" \
                    FAULT_UNTIL=$((at + 1))
                ((++failed))
            done
        done
        echo "$save: $failed runs with one of the $count writes, syncs, opens, truncations, renames and deletions of" \
            "its start failing (${errors[*]})"
    fi
    if sweeping read_error; then
        logged "$save" "$scratch/reads" "${faults[@]}" FAULT_OPS=read FAULT_LOG="$scratch/reads"
        count=$(wc -l <"$scratch/reads") every=${READ_EVERY:-${KILL_EVERY:-1}}
        for ((at = 1; at <= count; at += every)); do
            moment "$save" read_error "$save: read $at of $count ($(sed -n "${at}p" "$scratch/reads")) failing (EIO)" \
                "${faults[@]}" FAULT_OPS=read FAULT_AT="$at" FAULT_UNTIL=$((at + 1))
        done
        echo "$save: one failed read (EIO) at $(((count + every - 1) / every)) of the $count of its start"
    fi
    if sweeping no_memory; then
        rm -f "$scratch/allocations"
        logged "$save" "$scratch/allocations" LD_PRELOAD="$build/lib/libno_memory.so" NOMEM_LOG="$scratch/allocations"
        count=$(<"$scratch/allocations") every=${NOMEM_EVERY:-${KILL_EVERY:-1}}
        local first=${NOMEM_FIRST:-1}
        for ((at = first; at <= count; at += every)); do
            moment "$save" no_memory "$save: allocation $at of $count failing" LD_PRELOAD="$build/lib/libno_memory.so" \
                NOMEM_AT="$at"
        done
        echo "$save: one failed allocation of SQLite at $(((count - first + every) / every)) of the $count of its start"
    fi
}

# wanted SAVE: whether the save is swept.
wanted() { [[ $only == "  " || $only == *" $1 "* ]]; }

# A purchase of a hero, killed after its change is in db.db and before its journal is deleted: the last deletion of the
# journal. Killed just after the deletion before that one, db.db holds what a rollback of the purchase brings back.
options=(--data "$scratch/bought")
play fresh 'set int kUserGems 5000' >/dev/null
printf '%s\n' start 'until Home' 'open CharacterScene false' 'press UnlockHeroBt.png' 'wait 0.3' 'press BlankBt.png 1' \
    'wait 0.5' 'expect setting kUserGems 4900' >"$scratch/buy.play"
killed_purchase() {
    rm -rf "$copy" && cp -r "$scratch/bought" "$copy"
    (env LD_PRELOAD="$build/lib/libkill_at_change.so" KILL_DIR="$copy" "$@" "$driver" --data "$copy" \
        "$scratch/buy.play" || true) >/dev/null 2>&1
}
killed_purchase KILL_LOG="$scratch/purchase"
read -r first last < <(awk '$2 == "unlink" && $3 ~ /\/db\.db-journal$/ {before = at; at = $1}
    END {print before + 1, at}' "$scratch/purchase")
[[ -n $last ]] || fail "the purchase deletes no journal"
killed_purchase KILL_AT="$first"
own_rolled_back=$(digest "$copy/db.db")
killed_purchase KILL_AT="$last"
[[ -s $copy/db.db-journal ]] || fail "the killed purchase leaves no journal"
own_db=$(digest "$copy/db.db") own_journal=$(digest "$copy/db.db-journal") own_settings=$(digest "$copy/settings.xml")
[[ $own_db != "$own_rolled_back" ]] || fail "the killed purchase has not changed db.db"
rm "$copy/quorvane.lock" && cp -r "$copy" "$scratch/own"
{ printf '%s\n' start 'wait 0.5' dump 'until Home' 'expect setting kUserGems 5000' \
    "expect sql \"SELECT Unlock FROM DataHero WHERE HeroName = 'Verud'\" Yes" &&
    echo 'expect sql "PRAGMA integrity_check" ok'; } >"$scratch/own.check"

# Another database, with a table of its own over 15 pages, and the journals of two changes of it killed before their
# journal is deleted: one of every row, whose journal holds every page, and one of a single row.
options=(--data "$scratch/other")
rows="WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
play 'sql "CREATE TABLE Notes(ID integer primary key, Body text)"' \
    "sql \"$rows INSERT INTO Notes(Body) SELECT printf('note %d %.150c', i, 'z') FROM n\"" >/dev/null
other_journal() {
    local log=$scratch/other-changes at
    printf 'sql "%s"\n' "$2" >"$scratch/other.play"
    rm -rf "$copy" "$log" && cp -r "$scratch/other" "$copy"
    LD_PRELOAD=$build/lib/libkill_at_change.so KILL_DIR=$copy KILL_LOG=$log "$driver" --data "$copy" \
        "$scratch/other.play" >/dev/null || fail "the change of the other database: $2"
    at=$(awk '$2 == "unlink" && $3 ~ /\/db\.db-journal$/ {print $1; exit}' "$log")
    rm -rf "$copy" && cp -r "$scratch/other" "$copy"
    (LD_PRELOAD=$build/lib/libkill_at_change.so KILL_DIR=$copy KILL_AT=$at "$driver" --data "$copy" \
        "$scratch/other.play" || true) >/dev/null 2>&1
    [[ -s $copy/db.db-journal ]] || fail "the killed change of the other database leaves no journal"
    cp "$copy/db.db-journal" "$1"
}
other_journal "$scratch/every-page.journal" "UPDATE Notes SET Body = Body || Body"
other_journal "$scratch/one-page.journal" "UPDATE Notes SET Body = 'changed' WHERE ID = 150"
played_save | "$driver" --data "$scratch/played" - >/dev/null
rm "$scratch/played/quorvane.lock"
for save in foreign:every-page foreign_pages:one-page; do
    cp -r "$scratch/played" "$scratch/${save%:*}"
    cp "$scratch/${save#*:}.journal" "$scratch/${save%:*}/db.db-journal"
done

journey=own was_db=$own_db was_journal=$own_journal
! wanted own || sweep own
journey=foreign
for save in foreign foreign_pages; do
    wanted "$save" || continue
    was_db=$(digest "$scratch/$save/db.db") was_journal=$(digest "$scratch/$save/db.db-journal")
    sweep "$save"
done
echo "moments tried: ${tried[kills]:-0} kills, ${tried[power_cut]:-0} power cuts, ${tried[failed_call]:-0} failed" \
    "calls, ${tried[read_error]:-0} failed reads, ${tried[no_memory]:-0} failed allocations; $starts starts"
