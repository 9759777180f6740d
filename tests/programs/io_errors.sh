#!/usr/bin/env bash
# A save that cannot be read now is no damage: a file that the player may not open, or a disk that fails to read it
# (or keeps reading it short) or to roll its journal back (with an error that is no full disk). The start says why in the window of a start that the
# game refuses, and its ok ends the game; every file of the save stays as it was, byte for byte, and the next start
# that can read it plays the same save. IO_READS lists the reads of db.db by the start's check that fail, each alone
# in a run of its own (by default a few; see testing.md for all of them).
source "$(dirname "$0")/common.sh"

faults=$build/lib/libfile_faults.so
# As a player runs it: root opens any file.
as_player=()
((EUID != 0)) || as_player=(setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-all)

played_save | "$driver" --data "$scratch/whole" - >/dev/null
whole=$(realpath "$scratch/whole")
# The same save with a change cut short by a kill at its first write into db.db: a journal to roll back.
hot=$scratch/hot
cp -r "$whole" "$hot" && cp -r "$whole" "$scratch/count"
printf '%s\n' start 'until Home' 'sql "UPDATE DataHero SET Win = 7"' >"$scratch/change.play"
KILL_DIR=$(realpath "$scratch/count") KILL_LOG=$scratch/changes LD_PRELOAD=$build/lib/libkill_at_change.so \
    "$driver" --data "$scratch/count" "$scratch/change.play" >/dev/null
at=$(awk '$3 ~ /db\.db-journal$/ {journal = 1} journal && $3 ~ /db\.db$/ {print $1; exit}' "$scratch/changes")
(KILL_DIR=$(realpath "$hot") KILL_AT=$at LD_PRELOAD=$build/lib/libkill_at_change.so "$driver" --data "$hot" \
    "$scratch/change.play" || true) >/dev/null 2>&1
[[ -s $hot/db.db-journal ]] || fail "no journal to roll back"

save=$(realpath -m "$scratch/save")
# refused FROM FILE CAUSE HARM [ENV...]: a copy of the save folder FROM, harmed by the command HARM with the file's
# path and started as a player with the environment ENV, shows the refusal for FILE and what the system said, CAUSE.
# Nothing is changed, nor added, and once the file's mode is mended the next start plays the same save.
refused() {
    local from=$1 file=$2 cause=$3 harm=$4 name
    shift 4
    name="$file, $cause, ${harm:+$harm }$*"
    chmod -R u+rwX "$save" 2>/dev/null || true
    rm -rf "$save" "$scratch/kept" && cp -r "$from" "$save" && cp -a "$save" "$scratch/kept"
    [[ -z $harm ]] || $harm "$save/$file"
    printf '%s\n' 'allow sql-errors' start 'wait 0.5' 'expect text "The Game Cannot Start !!!"' \
        "expect text \"$save/$file cannot be ${verb:-read} now ($cause).\"" 'expect text "The save is kept as it is."' \
        'expect no-text "Your Save"' 'press okBt.png' 'expect ended' >"$scratch/refused.play"
    env LD_PRELOAD="$faults" "$@" "${as_player[@]}" "$driver" --data "$save" "$scratch/refused.play" >"$scratch/log" 2>&1 ||
        fail "$name: $(tail -n 5 "$scratch/log")"
    chmod 644 "$save/$file"
    # The working folder of a rollback on copies is the game's own, which a start that cannot delete it may leave.
    diff -r -x db.db.rollback "$scratch/kept" "$save" >"$scratch/changed" ||
        fail "$name: the save was changed: $(cat "$scratch/changed")"
    { printf '%s\n' start 'until Home' 'expect setting kUserGems 9000' \
        'expect sql "SELECT COUNT(*) FROM DataHero WHERE Win = 7" 0' && sound_save; } >"$scratch/healthy.play"
    "$driver" --data "$save" "$scratch/healthy.play" >"$scratch/log" 2>&1 ||
        fail "$name, then on a healthy disk: $(tail -n 5 "$scratch/log")"
    [[ -z $(set_aside_files "$save") ]] || fail "$name, then on a healthy disk: set aside as $(set_aside_files "$save")"
}

# One read of db.db fails while the start checks it: SQLite says "disk I/O error", or takes the page that it could
# not read for damage.
reads=$(echo ${IO_READS:-1 2 5 20})
for read in $reads; do
    refused "$whole" db.db "Input/output error" "" FAULT_DIR="$save" FAULT_MATCH=/db.db FAULT_OPS=read FAULT_AT="$read" \
        FAULT_UNTIL=$((read + 1))
done
echo "the check meets an I/O error at read $reads of db.db"
# In one run of the driver too: the refused start ends, and the next one, which reads the save whole, plays it.
rm -rf "$save" && cp -r "$whole" "$save"
{ printf '%s\n' 'allow sql-errors' start 'wait 0.5' 'expect text "The Game Cannot Start !!!"' 'press okBt.png' \
    'expect ended' start 'until Home' && sound_save; } >"$scratch/again.play"
FAULT_DIR=$save FAULT_MATCH=/db.db FAULT_OPS=read FAULT_AT=1 FAULT_UNTIL=2 LD_PRELOAD=$faults \
    "$driver" --data "$save" "$scratch/again.play" >"$scratch/log" 2>&1 ||
    fail "a start after a refused one: $(tail -n 5 "$scratch/log")"

# The journal cannot be rolled back on copies (their writes, syncs or the copy's journal's deletion fail, or the disk
# has no room for them), or read.
verb=written refused "$hot" db.db "No space left on device" "" FAULT_DIR="$save" FAULT_OPS=write \
    FAULT_MATCH=/db.db.rollback/db.db FAULT_ERR=ENOSPC FAULT_AT=1
for fault in "db.db write written" "db.db sync written" "db.db-journal unlink written" "db.db-journal read read"; do
    read -r file ops verb <<<"$fault"
    refused "$hot" "$file" "Input/output error" "" FAULT_DIR="$save" FAULT_OPS="$ops" FAULT_MATCH="/$file" FAULT_AT=1
done
verb=
refused "$hot" db.db-journal "Permission denied" "" FAULT_DIR="$save" FAULT_OPS=open FAULT_MATCH=/db.db-journal \
    FAULT_ERR=EACCES FAULT_AT=1
refused "$whole" settings.xml "Input/output error" "" FAULT_DIR="$save" FAULT_OPS=read FAULT_MATCH=/settings.xml \
    FAULT_AT=1

# A db.db that reads as damaged in both of the check's looks, and that the disk then fails to read whole (EIO), may
# only have read so: it is kept as it is, as a file that cannot be read now, never set aside. The next start, which
# reads it whole, sets it aside.
cp -r "$whole" "$scratch/damaged"
# The second page's count of cells becomes more than a page can hold.
printf '\377\377' | dd of="$scratch/damaged/db.db" bs=1 seek=$((4096 + 3)) conv=notrunc status=none
rm -rf "$save" "$scratch/calls" && cp -r "$scratch/damaged" "$save"
printf '%s\n' 'allow sql-errors' start 'wait 0.5' 'expect text "Your Save Is Damaged !!!"' >"$scratch/set-aside.play"
FAULT_DIR=$save FAULT_OPS=read FAULT_MATCH=/db.db FAULT_LOG=$scratch/calls LD_PRELOAD=$faults "$driver" --data "$save" \
    "$scratch/set-aside.play" >"$scratch/log" 2>&1 || fail "a damaged db.db: $(tail -n 5 "$scratch/log")"
# SQLite reads with pread, the game's own reading of the whole file with read: from the first of those on, each read
# fails (and none where there is none).
at=$(awk '$2 == "read" {print $1; exit}' "$scratch/calls")
at=${at:-$(($(wc -l <"$scratch/calls") + 1))}
rm -rf "$save" && cp -r "$scratch/damaged" "$save"
printf '%s\n' 'allow sql-errors' start 'wait 0.5' 'expect text "The Game Cannot Start !!!"' \
    "expect text \"$save/db.db cannot be read now (Input/output error).\"" 'expect no-text "Your Save"' \
    'press okBt.png' 'expect ended' >"$scratch/refused.play"
FAULT_DIR=$save FAULT_OPS=read FAULT_MATCH=/db.db FAULT_AT=$at LD_PRELOAD=$faults "$driver" --data "$save" \
    "$scratch/refused.play" >"$scratch/log" 2>&1 ||
    fail "a damaged db.db that cannot be read whole: $(tail -n 5 "$scratch/log")"
diff -r "$scratch/damaged" "$save" >"$scratch/changed" ||
    fail "a damaged db.db that cannot be read whole was changed: $(cat "$scratch/changed")"
"$driver" --data "$save" "$scratch/set-aside.play" >"$scratch/log" 2>&1 && cmp -s "$save/db.db.damaged" \
    "$scratch/damaged/db.db" || fail "a damaged db.db, then on a healthy disk: $(tail -n 5 "$scratch/log")"
echo "a db.db that reads as damaged and then cannot be read whole is kept as it is"

# The start rolls the journal back on copies, and puts the result in the place of db.db. The sync of the folder after
# the rollback is the first one after the deletion of the save's own journal.
rm -rf "$save" "$scratch/folder-calls" && cp -r "$hot" "$save"
printf '%s\n' start 'until Home' >"$scratch/rolled-back.play"
FAULT_DIR=$save FAULT_OPS=folder,unlink FAULT_LOG=$scratch/folder-calls LD_PRELOAD=$faults "$driver" --data "$save" \
    "$scratch/rolled-back.play" >/dev/null 2>&1
rollback_sync=$(awk -v journal="$save/db.db-journal" '$2 != "unlink" {++syncs} $3 == journal {after = 1; next} after && $2 != "unlink" {
    print syncs; exit }' "$scratch/folder-calls")
[[ -n $rollback_sync ]] || fail "the rollback of the journal is followed by no sync of the folder"

# The rollback is done where the folder cannot be synced after it (EIO, once): the start plays, and tells it as a save
# that cannot be written, as a failed sync of the folder is told on every journey; a journal that a power cut brought
# back would only be rolled back again. On a file system that syncs no folder (EINVAL, ENOTSUP to every sync of one)
# it tells nothing. The first folder sync of the start, of the folder that holds the copies, is such a sync too.
# Each: the calls that fail, the errno, the first and the one after the last (- for all from the first), whether a save
# that cannot be written is told, and the end of the name of the file whose calls fail (none for any).
for fault in "folder EIO $rollback_sync $((rollback_sync + 1)) yes" "folder EINVAL 1 - no" "folder ENOTSUP 1 - no" \
    "folder EIO 1 2 yes"; do
    read -r ops error at until told match <<<"$fault"
    [[ $until != - ]] || until=
    when="the $ops calls $at to ${until:-the last} of the start ${match:+on $match }failing ($error)"
    expected='expect no-text "Your Save Cannot Be Written !!!"'
    [[ $told != yes ]] || expected='expect text "Your Save Cannot Be Written !!!"'
    rm -rf "$save" && cp -r "$hot" "$save"
    { printf '%s\n' 'allow sql-errors' start 'until Home' 'wait 0.5' "$expected" \
        'expect no-text "Your Save Is Damaged !!!"' 'expect setting kUserGems 9000' \
        'expect sql "SELECT COUNT(*) FROM DataHero WHERE Win = 7" 0' && sound_save; } >"$scratch/unsynced.play"
    env FAULT_DIR="$save" FAULT_OPS="$ops" FAULT_ERR="$error" FAULT_AT="$at" ${until:+FAULT_UNTIL=$until} \
        ${match:+FAULT_MATCH=$match} LD_PRELOAD="$faults" "$driver" --data "$save" "$scratch/unsynced.play" \
        >"$scratch/log" 2>&1 || fail "$when: $(tail -n 5 "$scratch/log")"
    [[ ! -e $save/db.db-journal && -z $(set_aside_files "$save") ]] ||
        fail "$when: the journal is kept, or the save set aside as $(set_aside_files "$save")"
done
echo "a rollback whose folder cannot be synced after it, or that cannot be copied before it, plays the save"

# A save folder that the player may write to but not read cannot be opened for its sync (EACCES): that counts as done,
# as SQLite takes it for its own, and is logged once; the start and a purchase play, and no failure is told. Any other
# failure to open it (EIO) is a failed sync, told as a save that cannot be written.
{ printf '%s\n' start 'until Home' 'wait 1' 'open ShopScene 4' 'tap -420 120' 'wait 0.3' 'press BuyItemBt.png' 'wait 1' \
    'expect setting kUserGems 8900' 'expect sql "SELECT count(*) FROM DataItem" 65' 'press okBt.png' \
    'wait 0.5' 'expect no-text "Your Save Cannot Be Written !!!"' && sound_save; } >"$scratch/EACCES.play"
printf '%s\n' 'allow sql-errors' start 'until Home' 'wait 1' 'open ShopScene 4' 'tap -420 120' 'wait 0.5' \
    'expect text "Your Save Cannot Be Written !!!"' >"$scratch/EIO.play"
for error in EACCES EIO; do
    rm -rf "$save" && cp -r "$whole" "$save"
    harm=(env FAULT_DIR="$save" FAULT_OPS=open FAULT_MATCH="$save" FAULT_ERR="$error" FAULT_AT=1
        LD_PRELOAD="$faults")
    if [[ $error == EACCES && ${#as_player[@]} -gt 0 ]]; then
        chmod 300 "$save"
        harm=("${as_player[@]}")
    fi
    "${harm[@]}" "$driver" --data "$save" "$scratch/$error.play" >"$scratch/log" 2>&1 ||
        fail "the save folder cannot be opened for its sync ($error): $(tail -n 5 "$scratch/log")"
    chmod 755 "$save"
    logged=$(grep -c "may be written to but not read" "$scratch/log" || true)
    [[ $error != EACCES || $logged == 1 ]] || fail "a folder that may not be read is logged $logged times"
    [[ -z $(set_aside_files "$save") ]] || fail "the save folder cannot be opened ($error): set aside"
done
echo "a save folder that may be written to but not read is synced as far as it can be"

# A read that keeps ending before the file does (with 0 bytes, as a flaky network folder can) cannot read it now; nor
# can a journal, which is then kept to be rolled back by a start that can read it.
for fault in whole:db.db whole:settings.xml hot:db.db-journal; do
    file=${fault#*:} from=$whole
    [[ $fault == whole:* ]] || from=$hot
    refused "$from" "$file" "Input/output error" "" FAULT_DIR="$save" FAULT_OPS=read FAULT_MATCH="/$file" \
        FAULT_SHORT=0 FAULT_AT=1
done

# One such read is no damage: the start plays the save as it is, and so does the next. Reads 2 and 5 of db.db are in
# the check's first look at it, which would take the page read short for damage: it reads it again, and finds none.
# Nor are two or three such reads in a row, the read and the reads made again of what it did not read, as long as they
# are no more than the early ends that a read may meet before its file counts as one that cannot be read now.
{ printf '%s\n' start 'until Home' 'expect setting kUserGems 9000' && sound_save; } >"$scratch/short.play"
for fault in settings.xml:1 db.db:1 db.db:2 db.db:5 db.db:20 settings.xml:1:2 settings.xml:1:3 db.db:1:2 db.db:1:3 \
    db.db:5:3; do
    IFS=: read -r file read count <<<"$fault"
    count=${count:-1}
    when="read $read of $file ends early"
    ((count == 1)) || when+=", and the $((count - 1)) after it"
    rm -rf "$save" && cp -r "$whole" "$save"
    FAULT_DIR=$save FAULT_OPS=read FAULT_MATCH=/$file FAULT_SHORT=0 FAULT_AT=$read FAULT_UNTIL=$((read + count)) \
        LD_PRELOAD=$faults "$driver" --data "$save" "$scratch/short.play" >"$scratch/log" 2>&1 ||
        fail "$when: $(tail -n 5 "$scratch/log")"
    [[ -z $(set_aside_files "$save") ]] || fail "$when: set aside as $(set_aside_files "$save")"
    ! grep -q "read as damaged" "$scratch/log" || fail "$when: $(grep "read as damaged" "$scratch/log")"
    "$driver" --data "$save" "$scratch/short.play" >"$scratch/log" 2>&1 ||
        fail "$when, then on a healthy disk: $(tail -n 5 "$scratch/log")"
done
# A settings.xml of more than two reads of it (4096 bytes each; a later game may keep more keys) whose second read ends
# early, with nothing or with half of what it asks for, is read on from where that read stopped.
cp -r "$whole" "$scratch/long"
printf '%s\n' "set text kKeptByALaterGame $(printf 'x%.0s' {1..10000})" | "$driver" --data "$scratch/long" -
for short in 0 half; do
    rm -rf "$save" && cp -r "$scratch/long" "$save"
    FAULT_DIR=$save FAULT_OPS=read FAULT_MATCH=/settings.xml FAULT_SHORT=$short FAULT_AT=2 FAULT_UNTIL=3 \
        LD_PRELOAD=$faults "$driver" --data "$save" "$scratch/short.play" >"$scratch/log" 2>&1 ||
        fail "read 2 of a long settings.xml ends early ($short): $(tail -n 5 "$scratch/log")"
    [[ -z $(set_aside_files "$save") ]] ||
        fail "read 2 of a long settings.xml ends early ($short): set aside as $(set_aside_files "$save")"
done

# Nor is one read that ends early in each of the check's two looks: every other read of db.db ends early.
rm -rf "$save" && cp -r "$whole" "$save"
FAULT_DIR=$save FAULT_OPS=read FAULT_MATCH=/db.db FAULT_SHORT=0 FAULT_CALLS=$(seq -s, 2 2 32) LD_PRELOAD=$faults \
    "$driver" --data "$save" "$scratch/short.play" >"$scratch/log" 2>&1 ||
    fail "every other read of db.db ends early: $(tail -n 5 "$scratch/log")"
[[ -z $(set_aside_files "$save") ]] ||
    fail "every other read of db.db ends early: set aside as $(set_aside_files "$save")"

# A purchase whose commit cannot sync db.db (EIO) is rolled back from its journal, each of the first reads after the
# failed sync ending early in a run of its own: the purchase is told as not stored and is undone whole, and the next
# start plays the save as it was, with its 64 items.
printf '%s\n' 'allow sql-errors' start 'until Home' 'wait 1' 'open ShopScene 4' 'tap -420 120' 'wait 0.3' \
    'press BuyItemBt.png' 'wait 1' >"$scratch/buy.play"
{ printf '%s\n' start 'until Home' 'expect setting kUserGems 9000' \
    'expect sql "SELECT count(*) FROM DataItem" 64' &&
    sound_save; } >"$scratch/unbought.play"
rm -rf "$save" "$scratch/calls" && cp -r "$whole" "$save"
FAULT_DIR=$save FAULT_OPS=sync,read FAULT_LOG=$scratch/calls LD_PRELOAD=$faults "$driver" --data "$save" \
    "$scratch/buy.play" >/dev/null 2>&1
grep -q 'key="kUserGems" value="8900"' "$save/settings.xml" || fail "the purchase is not made"
at=$(awk '$2 ~ /sync$/ && $3 ~ /\/db\.db$/ {at = $1} END {print at}' "$scratch/calls")
# The reads that follow the failed sync: the rollback's.
rm -rf "$save" "$scratch/calls" && cp -r "$whole" "$save"
FAULT_DIR=$save FAULT_OPS=sync,read FAULT_CALLS=$at FAULT_LOG=$scratch/calls LD_PRELOAD=$faults "$driver" \
    --data "$save" "$scratch/buy.play" >/dev/null 2>&1 || true
reads=$(awk -v at="$at" '$1 > at && $2 ~ /read$/ {print $1}' "$scratch/calls" | head -n 12)
[[ -n $reads ]] || fail "a purchase whose sync of db.db fails reads nothing after it"
for read in $reads; do
    when="the purchase's sync of db.db failing (call $at), then call $read ending early"
    rm -rf "$save" && cp -r "$whole" "$save"
    FAULT_DIR=$save FAULT_OPS=sync,read FAULT_SHORT=0 FAULT_CALLS=$at,$read LD_PRELOAD=$faults "$driver" \
        --data "$save" "$scratch/buy.play" >"$scratch/log" 2>&1 || true
    grep -q 'The save cannot be written' "$scratch/log" || fail "$when: it is not told"
    "$driver" --data "$save" "$scratch/unbought.play" >"$scratch/log" 2>&1 ||
        fail "$when, then on a healthy disk: $(tail -n 5 "$scratch/log")"
    [[ -z $(set_aside_files "$save") ]] || fail "$when, then on a healthy disk: set aside as $(set_aside_files "$save")"
done
echo "a read that ends early is read again, and one that keeps ending early cannot read the file now"

# A file left by a game run as another user.
refused "$whole" db.db "Permission denied" "chmod 000"
refused "$hot" db.db-journal "Permission denied" "chmod 000"
refused "$whole" settings.xml "Permission denied" "chmod 000"
echo "the journal cannot be rolled back or read, settings.xml cannot be read, and a file may not be opened"

# A db.db that lacks a table and may not be written cannot have it made: the start refuses, as for a file that cannot
# be read now, rather than play without the table; the next start that may write it makes the table and plays.
cp -r "$whole" "$scratch/unmade" && printf '%s\n' 'sql "DROP TABLE DataShard"' | "$driver" --data "$scratch/unmade" -
refused "$scratch/unmade" db.db "its missing tables could not be made" "chmod 444"
echo "a missing table that cannot be made refuses the start"

# A change whose journal cannot be created stores nothing, and says why, once: for want of room, or as a save that
# cannot be written. (SQLite then opens the journal for reading, which is not there, and answers only that it cannot
# open it.)
rm -rf "$save" && cp -r "$whole" "$save"
printf '%s\n' start 'until Home' 'wait 1' >"$scratch/start.play"
rm -f "$scratch/journals"
FAULT_DIR=$save FAULT_OPS=open FAULT_MATCH=/db.db-journal FAULT_LOG=$scratch/journals LD_PRELOAD=$faults \
    "$driver" --data "$save" "$scratch/start.play" >/dev/null
at=$(($(wc -l <"$scratch/journals") + 1))
for fault in "EIO:Your Save Cannot Be Written !!!" "EROFS:Your Save Cannot Be Written !!!" \
    "ENOSPC:There Is No Room To Save !!!" "EDQUOT:There Is No Room To Save !!!"; do
    rm -rf "$save" && cp -r "$whole" "$save"
    printf '%s\n' 'allow sql-errors' start 'until Home' 'wait 1' 'open SelectTeam' 'wait 0.3' 'press SelectIcon.png' \
        'wait 0.3' 'press CellIcon.png' 'press SelectHeroBt.png' 'wait 1' "expect text \"${fault#*:}\"" \
        'expect sql "SELECT Hero4Name FROM DataTeam" Select' >"$scratch/journal.play"
    FAULT_DIR=$save FAULT_OPS=open FAULT_MATCH=/db.db-journal FAULT_ERR=${fault%%:*} FAULT_AT=$at \
        FAULT_UNTIL=$((at + 1)) LD_PRELOAD=$faults "$driver" --data "$save" "$scratch/journal.play" >"$scratch/log" 2>&1 ||
        fail "the journal of a change cannot be created (${fault%%:*}): $(tail -n 5 "$scratch/log")"
done
echo "a change whose journal cannot be created is told"
