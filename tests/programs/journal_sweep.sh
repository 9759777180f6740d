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
# "It Is Kept As" names only a file that holds db.db as it was; the notice is told again until its ok is pressed, and
# then never again. No start hangs (each run stops after a minute).
#   journal_sweep.sh BUILD [SAVE...]    (all three by default; KILL_EVERY, POWER_EVERY, WRITE_EVERY, READ_EVERY and
#                                        NOMEM_EVERY=N try every N-th moment of each kind; SWEEPS as in common.sh)
source "$(dirname "$0")/common.sh"
shift
only=" $* "

copy=$(realpath -m "$scratch/copy")
durable=$scratch/durable
starts=0
declare -A tried=()

digest() { sha256sum <"$1" | cut -d' ' -f1; }

# holding DIGEST: the files directly in the copy of the save that hold those bytes, one a line.
holding() {
    local file
    for file in "$copy"/* "$copy"/.[!.]*; do
        [[ -f $file && ! -L $file && $(digest "$file") == "$1" ]] && echo "${file##*/}"
    done
    return 0
}

# told LOG: the files that the notice of a start in LOG says it keeps.
told() { grep -o 'It Is Kept As [^"\\]*' "$1" | sed 's/^It Is Kept As //' | sort -u || true; }

# shown LOG: the texts that the starts in LOG showed, on one line, for a failure.
shown() { grep -o '"text": "[^"]*"' "$1" | sed 's/^"text": "//; s/"$//; s/\\u000a/ \/ /g' | tr '\n' '|' || true; }

# The files of the copy that the game has set aside, and what is left in its working folder.
aside_in_copy() { set_aside_files "$copy"; }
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

# after_own: what a faulty start of the save with its own journal leaves (its output in $scratch/fault.log, its status in
# $status and the kind of fault in $kind), and then a start on a sound disk. db.db is only ever as it was with the
# journal beside it, or the rolled-back file; a refused start keeps every file as it was; and after the next start
# nothing is set aside nor left in db.db.rollback.
after_own() {
    local aside db journal=none
    [[ -z $(told "$scratch/fault.log") ]] || fail "$when: the save is told as set aside: $(shown "$scratch/fault.log")"
    [[ -f $copy/db.db ]] && db=$(digest "$copy/db.db") || fail "$when: db.db is gone"
    [[ ! -e $copy/db.db-journal ]] || journal=$(digest "$copy/db.db-journal")
    [[ $journal == none || $journal == "$own_journal" ]] || fail "$when: the journal beside db.db is not the one that was"
    [[ $db == "$own_rolled_back" || ($db == "$own_db" && $journal != none) ]] ||
        fail "$when: db.db is neither as it was nor rolled back (its journal ${journal/none/gone})"
    if grep -q 'The Game Cannot Start' "$scratch/fault.log"; then
        grep -q 'The save is kept as it is' "$scratch/fault.log" ||
            fail "$when: the refusal does not say that the save is kept: $(shown "$scratch/fault.log")"
        [[ $journal != none && $(digest "$copy/settings.xml") == "$own_settings" ]] ||
            fail "$when: the start is refused, but the save is not kept as it was"
    fi
    drive "$scratch/next.log" "$scratch/own.check"
    ((status == 0)) || fail "$when, then on a sound disk: $(tail -n 3 "$scratch/next.log") (shown: $(shown "$scratch/next.log"))"
    [[ ! -e $copy/db.db-journal ]] || fail "$when, then on a sound disk: the journal is left beside db.db"
    aside=$(aside_in_copy)
    [[ -z $aside ]] || fail "$when, then on a sound disk: the save is set aside as $aside"
    [[ -z $(left_in_rollback) ]] || fail "$when, then on a sound disk: db.db.rollback holds $(left_in_rollback)"
}

# kept_whole WHEN: in the copy of a save beside a journal of another database, some file holds db.db as it was, and some
# the journal; the journal lies beside db.db only as it was (or none: it is being set aside); what is set aside is one
# of the two, each kept once.
kept_whole() {
    local when=$1 db journal file
    mapfile -t db < <(holding "$foreign_db")
    mapfile -t journal < <(holding "$foreign_journal")
    ((${#db[@]} > 0)) || fail "$when: no file of the save holds db.db as it was (the folder holds: $(ls -A "$copy" | xargs))"
    ((${#journal[@]} > 0)) || fail "$when: no file of the save holds the journal as it was (the folder holds: $(ls -A "$copy" | xargs))"
    if [[ -f $copy/db.db-journal && $(digest "$copy/db.db-journal") == "$foreign_journal" && -e $copy/db.db ]]; then
        [[ $(digest "$copy/db.db") == "$foreign_db" ]] || fail "$when: db.db beside the journal is not as it was"
    fi
    for file in $(aside_in_copy); do
        [[ " ${db[*]} ${journal[*]} " == *" $file "* ]] || fail "$when: $file is set aside, holding neither file"
    done
    (($(printf '%s\n' "${db[@]}" | grep -c damaged) <= 1 && $(printf '%s\n' "${journal[@]}" | grep -c damaged) <= 1)) ||
        fail "$when: the files are set aside more than once: ${db[*]} ${journal[*]}"
}

# names_kept WHEN LOG: each file that the notice in LOG names holds db.db as it was.
names_kept() {
    local name
    while IFS= read -r name; do
        [[ -f $name && $(digest "$name") == "$foreign_db" ]] ||
            fail "$2: the notice names $name, which does not hold db.db as it was: $(shown "$1")"
    done < <(told "$1")
}

# after_foreign: as after_own, for a save beside another database's journal. The start on a sound disk tells where the
# player's db.db is kept, unless the faulty start told it and its ok was pressed (or the save is played as it was, with
# the journal set aside and told); told, it is told again by the next start until its ok is pressed.
after_foreign() {
    local told_fault told_next name holder
    kept_whole "$when"
    told_fault=$(told "$scratch/fault.log")
    [[ $kind == power_cut ]] || names_kept "$scratch/fault.log" "$when"
    drive "$scratch/next.log" "$scratch/foreign.next"
    ((status == 0)) || fail "$when, then on a sound disk: $(tail -n 3 "$scratch/next.log")"
    ! grep -q 'The Game Cannot Start' "$scratch/next.log" ||
        fail "$when, then on a sound disk, the start is refused: $(shown "$scratch/next.log")"
    told_next=$(told "$scratch/next.log")
    names_kept "$scratch/next.log" "$when, then on a sound disk"
    kept_whole "$when, then on a sound disk"
    holder=$(holding "$foreign_db" | grep -v '^db\.db$' || true)
    if [[ -n $told_next ]]; then
        { echo start && echo 'wait 0.5' && sed 's/.*/expect text "It Is Kept As &"/' <<<"$told_next" &&
            printf '%s\n' 'press okBt.png' 'until Home' 'expect sql "PRAGMA integrity_check" ok' start 'wait 0.5' \
                'expect no-text "It Is Kept As"' 'expect no-text "The Game Cannot Start"' 'until Home'; } >"$scratch/told.play"
        drive "$scratch/told.log" "$scratch/told.play"
        ((status == 0)) ||
            fail "$when, then two starts on a sound disk, the first telling $told_next: $(tail -n 3 "$scratch/told.log")"
    elif [[ -n $holder ]]; then
        [[ $'\n'$told_fault$'\n' == *$'\n'$copy/$holder$'\n'* ]] ||
            fail "$when, then on a sound disk: $holder holds db.db as it was, and is never told"
        drive "$scratch/told.log" "$scratch/foreign.new"
        ((status == 0)) || fail "$when, then on a sound disk: $(tail -n 3 "$scratch/told.log")"
    else
        # The save as it was plays, with the journal kept and told.
        [[ ! -e $copy/db.db-journal ]] || fail "$when, then on a sound disk: the journal is left beside db.db"
        for name in $(holding "$foreign_journal"); do
            [[ $'\n'$told_fault$'\n' == *$'\n'$copy/${name%-journal}$'\n'* ]] ||
                fail "$when, then on a sound disk: $name holds the journal, and is never told"
        done
        drive "$scratch/told.log" "$scratch/foreign.played"
        ((status == 0)) || fail "$when, then on a sound disk, the save as it was: $(tail -n 3 "$scratch/told.log")"
    fi
    kept_whole "$when, then on a sound disk"
    [[ -z $(left_in_rollback) ]] || fail "$when, then on sound disks: db.db.rollback holds $(left_in_rollback)"
}
printf '%s\n' start 'wait 0.5' dump >"$scratch/foreign.next"
printf '%s\n' start 'wait 0.5' 'expect no-text "It Is Kept As"' 'until Home' 'expect sql "PRAGMA integrity_check" ok' \
    >"$scratch/foreign.new"
{ printf '%s\n' start 'until Home' 'expect no-text "It Is Kept As"' 'expect setting kUserGems 9000' && sound_save; } \
    >"$scratch/foreign.played"

# moment SAVE KIND WHEN ENV...: the start of a new copy of the save SAVE with the fault that ENV makes, of the kind KIND,
# then the checks of what it leaves. WHEN says what failed, for the failure.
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
            for ((at = $(first_in_turn "$turn" ${#errors[@]} "$every"); at <= count; at += every)); do
                moment "$save" failed_call "$save: call $at of $count ($(sed -n "${at}p" "$scratch/calls")) failing ($error)" \
                    "${faults[@]}" FAULT_OPS=$calls FAULT_ERR="$error" FAULT_AT="$at" FAULT_UNTIL=$((at + 1))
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
play 'sql "CREATE TABLE Notes(ID integer primary key, Body text)"' \
    "sql \"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO Notes(Body) SELECT printf('note %d %.150c', i, 'z') FROM n\"" \
    >/dev/null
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
cp -r "$scratch/played" "$scratch/foreign" && cp "$scratch/every-page.journal" "$scratch/foreign/db.db-journal"
cp -r "$scratch/played" "$scratch/foreign_pages" && cp "$scratch/one-page.journal" "$scratch/foreign_pages/db.db-journal"

journey=own
! wanted own || sweep own
journey=foreign
for save in foreign foreign_pages; do
    wanted "$save" || continue
    foreign_db=$(digest "$scratch/$save/db.db") foreign_journal=$(digest "$scratch/$save/db.db-journal")
    sweep "$save"
done
echo "moments tried: ${tried[kills]:-0} kills, ${tried[power_cut]:-0} power cuts, ${tried[failed_call]:-0} failed" \
    "calls, ${tried[read_error]:-0} failed reads, ${tried[no_memory]:-0} failed allocations; $starts starts"
