#!/usr/bin/env bash
# What a change writes is made durable in order, so that a power cut keeps what was stored: the draft of settings.xml
# is synced before it is renamed into place, and the folder after; a commit of db.db syncs the folder after it deletes
# its journal, before anything that counts on the change (a price) is written to settings.xml. A start and a purchase
# of a glove are played with their file calls logged (tests/support/file_faults.c, failing none), and the order is
# checked. A power cut at each sync is played by the kill sweeps (power_cut_sweep).
source "$(dirname "$0")/common.sh"

play_on() { printf '%s\n' "${@:2}" | "$driver" --data "$1" - >/dev/null; }
play_on "$scratch/save" fresh 'set int kUserGems 300' 'sql "DELETE FROM DataItem WHERE ID > 1"'
save=$(realpath "$scratch/save")
printf '%s\n' start 'until Home' 'wait 1' 'open ShopScene 4' 'tap -420 120' 'wait 0.3' 'press BuyItemBt.png' 'wait 1' \
    'expect sql "SELECT COUNT(*) FROM DataItem WHERE ItemName = '"'Glove6'"'" 1' 'expect setting kUserGems 0..299' |
    FAULT_DIR=$save FAULT_OPS=write,sync,rename,unlink FAULT_FOLDERS=1 FAULT_LOG=$scratch/calls \
        LD_PRELOAD=$build/lib/libfile_faults.so "$driver" --data "$save" - >"$scratch/log" 2>&1 || fail "the purchase: $(tail -n 5 "$scratch/log")"
grep -q 'unlink .*/db\.db-journal$' "$scratch/calls" || fail "no commit of db.db was logged"
grep -q 'rename .*/settings\.xml\.new$' "$scratch/calls" || fail "no replacement of settings.xml was logged"

faults=$(awk -v folder="$save" '
    { call = $2; path = $3 }
    call ~ /write/ { unsynced[path] = 1 }
    call ~ /write/ && path ~ /settings\.xml\.new$/ && journal { print "line " NR ": settings.xml written before the deletion of db.db'"'"'s journal is durable"; journal = 0 }
    call ~ /sync/ { unsynced[path] = 0 }
    call ~ /sync/ && path == folder { renamed = 0; journal = 0 }
    call == "rename" && path ~ /settings\.xml\.new$/ {
        if (unsynced[path]) print "line " NR ": the draft of settings.xml renamed before it is synced"
        if (renamed) print "line " NR ": settings.xml replaced again before the folder is synced"
        renamed = 1
    }
    call == "unlink" && path ~ /db\.db-journal$/ { journal = 1 }
    END { if (renamed) print "the last replacement of settings.xml is never made durable by a sync of the folder" }
' "$scratch/calls")
[[ -z $faults ]] || fail "$faults"
echo "$(grep -c 'rename .*settings' "$scratch/calls") replacements of settings.xml and $(grep -c 'unlink .*journal' "$scratch/calls") commits of db.db made durable in order"
