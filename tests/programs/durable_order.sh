#!/usr/bin/env bash
# What a change writes is made durable in order, so that a power cut keeps what was stored: the draft of settings.xml is
# synced before it is renamed into place, and the folder after; a commit of db.db syncs the folder after it deletes its
# journal, before anything else (a price that counts on the change) is written. The start that rolls back a journal that
# a kill left does so too: the deletion is durable before the start writes anything, which a power cut would otherwise
# leave to the journal that it brings back. A start and a purchase of a glove are played with their file calls logged
# (tests/support/file_faults.c, failing none), on a save as it was left and on one killed before its journal was
# deleted, and the order is checked. A power cut at each sync is played by the kill sweeps (power_cut_sweep). A setting
# that counts on a commit whose folder sync fails is not written.
source "$(dirname "$0")/common.sh"

play_on() { printf '%s\n' "${@:2}" | "$driver" --data "$1" - >/dev/null; }
play_on "$scratch/save" fresh 'set int kUserGems 300' 'sql "DELETE FROM DataItem WHERE ID > 1"'
save=$(realpath "$scratch/save")
purchase=(start 'until Home' 'wait 1' 'open ShopScene 4' 'tap -420 120' 'wait 0.3' 'press BuyItemBt.png' 'wait 1'
    'expect sql "SELECT COUNT(*) FROM DataItem WHERE ItemName = '"'Glove6'"'" 1' 'expect setting kUserGems 0..299')

# A save killed just before the purchase's commit deletes its journal: the journal is hot.
cp -r "$save" "$scratch/hot" && hot=$(realpath "$scratch/hot")
printf '%s\n' "${purchase[@]}" | KILL_DIR=$hot KILL_LOG=$scratch/changes LD_PRELOAD=$build/lib/libkill_at_change.so \
    "$driver" --data "$hot" - >/dev/null 2>&1 || fail "the purchase, with its changes counted"
rm -rf "$hot" && cp -r "$save" "$hot"
at=$(awk '$2 == "unlink" && $3 ~ /db\.db-journal$/ && written { print $1; exit } $3 ~ /db\.db$/ { written = 1 }' \
    "$scratch/changes")
[[ -n $at ]] || fail "the purchase deletes no journal of a commit"
(printf '%s\n' "${purchase[@]}" | KILL_DIR=$hot KILL_AT=$at LD_PRELOAD=$build/lib/libkill_at_change.so \
    "$driver" --data "$hot" - || true) >/dev/null 2>&1
[[ -s $hot/db.db-journal ]] || fail "the kill before change $at left no journal"

# purchase_on SAVE: plays the purchase on the save folder SAVE, its file calls logged in SAVE.calls.
purchase_on() {
    printf '%s\n' "${purchase[@]}" |
        FAULT_DIR=$1 FAULT_OPS=write,sync,folder,rename,unlink FAULT_LOG=$1.calls \
            LD_PRELOAD=$build/lib/libfile_faults.so "$driver" --data "$1" - >"$scratch/log" 2>&1 ||
        fail "the purchase on $(basename "$1"): $(tail -n 5 "$scratch/log")"
    grep -q 'unlink .*/db\.db-journal$' "$1.calls" || fail "no commit of db.db was logged"
    grep -q 'rename .*/settings\.xml\.new$' "$1.calls" || fail "no replacement of settings.xml was logged"
}
purchase_on "$save"
purchase_on "$hot"
# The start rolls the journal back: it deletes the journal before it writes one of its own.
awk -v journal="$hot/db.db-journal" '$2 == "unlink" && $3 == journal { found = 1; exit } $2 ~ /write/ && $3 == journal { exit }
    END { exit !found }' "$hot.calls" || fail "the start over a hot journal did not roll it back"

# order FOLDER CALLS: what is out of order in the log CALLS of file calls in the save folder FOLDER.
order() {
    awk -v folder="$1" '
        { call = $2; path = $3 }
        call !~ /sync/ && journal { print "line " NR ": " call " " path " before the deletion of db.db'"'"'s journal is durable"; journal = 0 }
        call ~ /write/ { unsynced[path] = 1 }
        call ~ /sync/ { unsynced[path] = 0 }
        call ~ /sync/ && path == folder { renamed = 0; journal = 0 }
        call == "rename" && path ~ /settings\.xml\.new$/ {
            if (unsynced[path]) print "line " NR ": the draft of settings.xml renamed before it is synced"
            if (renamed) print "line " NR ": settings.xml replaced again before the folder is synced"
            renamed = 1
        }
        call == "unlink" && path == folder "/db.db-journal" { journal = 1 }
        END { if (renamed) print "the last replacement of settings.xml is never made durable by a sync of the folder" }
    ' "$2"
}
for folder in "$save" "$hot"; do
    faults=$(order "$folder" "$folder.calls")
    [[ -z $faults ]] || fail "on the save $(basename "$folder"): $faults"
done
# A setting that counts on a commit follows only a durable one: where the folder cannot be synced after the commit that
# puts the guide's glove on, its next step is not stored (a power cut could take the glove off again), and the next
# visit, which finds the glove on, moves on by itself.
play_on "$scratch/guide" fresh 'set text kUserLastHero Verud' 'set int kUserTutorial 4'
cp -r "$scratch/guide" "$scratch/guide-logged"
guide=$(realpath "$scratch/guide") logged=$(realpath "$scratch/guide-logged")
wear=(start 'until Home' 'open ItemScene false' 'wait 3.2' 'press GloveSlot.png' 'tap 10 -76' 'tap -150 -76' 'wait 0.2'
    'tap -150 -76' "expect sql \"SELECT GloveID > 0 FROM DataHero WHERE HeroName = 'Verud'\" 1")
printf '%s\n' "${wear[@]}" 'expect setting kUserTutorial 5' | FAULT_DIR=$logged FAULT_OPS=folder,unlink \
    FAULT_LOG=$scratch/wear.calls LD_PRELOAD=$build/lib/libfile_faults.so "$driver" --data "$logged" - \
    >"$scratch/log" 2>&1 ||
    fail "the glove of the guide is not put on: $(tail -n 5 "$scratch/log")"
# The glove's commit is the last one: the folder sync after its journal's deletion.
at=$(awk '$2 == "unlink" && $3 ~ /db\.db-journal$/ { last = NR } { number[NR] = $1; call[NR] = $2 }
    END { for (line = last + 1; last && line <= NR; ++line) if (call[line] ~ /sync/) { print number[line]; exit } }' \
    "$scratch/wear.calls")
[[ -n $at ]] || fail "putting the glove on syncs no folder after its commit"
printf '%s\n' "${wear[@]}" 'expect setting kUserTutorial 4' | FAULT_DIR=$guide FAULT_OPS=folder,unlink FAULT_AT=$at \
    FAULT_UNTIL=$((at + 1)) LD_PRELOAD=$build/lib/libfile_faults.so "$driver" --data "$guide" - >"$scratch/log" 2>&1 ||
    fail "the guide's step stored after a glove that may not outlast a power cut: $(tail -n 5 "$scratch/log")"
play_on "$guide" start 'until Home' 'open ItemScene false' 'wait 3.5' 'expect setting kUserTutorial 5' \
    'expect text "You Can Upgrade Or Mix Item"' || fail "the guide does not move on from a glove that is on"

echo "$(cat "$save.calls" "$hot.calls" | grep -c 'rename .*settings') replacements of settings.xml and" \
    "$(cat "$save.calls" "$hot.calls" | grep -c 'unlink .*journal') deletions of db.db's journal made durable in order," \
    "on a save as it was left and on one whose journal a kill left"
