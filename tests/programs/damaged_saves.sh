#!/usr/bin/env bash
# Whatever has happened to the save, every screen can be played, and a damaged file is not destroyed.
source "$(dirname "$0")/common.sh"

save=$scratch/save
played_save | "$driver" --data "$scratch/whole" -

restore() {
    [[ ! -d $save ]] || chmod -R u+w "$save"
    rm -rf "$save"
    cp -r "$scratch/whole" "$save"
}

play_on_save() { printf '%s\n' "$@" | "$driver" --data "$save" -; }

# survives WHAT [LOG]: plays every screen, after the lines of the array `damage`. The log must hold LOG.
damage=()
runner=()
survives() {
    { printf '%s\n' 'allow sql-errors' "${damage[@]}" && random_play 4; } >"$scratch/damaged.play"
    "${runner[@]}" "$driver" --data "$save" "$scratch/damaged.play" 2>"$scratch/log" || fail "$1: $(tail -n 30 "$scratch/log")"
    [[ -z ${2:-} ]] || grep -q "$2" "$scratch/log" || fail "$1: nothing is logged about $2"
}

cut_off() { truncate -s $(($(stat -c %s "$1") / 2 + 7)) "$1"; }
garbage() { seq 1 3000 | gzip -n >"$1"; }
empty() { : >"$1"; }

# Each harm_NAME damages the db.db of the save folder $1 so that the game must not play or write it.
in_db() { printf 'sql "%s"\n' "$2" | "$driver" --data "$1" -; }
harm_broken_page() { # The second page's count of cells becomes more than a page can hold.
    local size
    size=$(od -An -tu1 -j16 -N2 "$1/db.db" | awk '{ print $1 * 256 + $2 }')
    printf '\377\377' | dd of="$1/db.db" bs=1 seek=$((size + 3)) conv=notrunc status=none
}
harm_column_dropped() { in_db "$1" "ALTER TABLE DataHero DROP COLUMN Lose"; }
harm_column_added() { in_db "$1" "ALTER TABLE DataItem ADD COLUMN Extra int"; }
harm_column_moved() { # MapStar and MapOverAll trade places.
    local rename="ALTER TABLE DataMap RENAME COLUMN"
    in_db "$1" "$rename MapStar TO Star; $rename MapOverAll TO MapStar; $rename Star TO MapOverAll"
}
harm_view() { in_db "$1" "DROP TABLE DataBonus; CREATE VIEW DataBonus AS SELECT 6 OverAll, 7 Power, 1 Defence, 18 Heath, 10 Ki"; }
harm_cut_off() { cut_off "$1/db.db"; }
harm_garbage() { garbage "$1/db.db"; }
harm_directory() { rm "$1/db.db" && mkdir -p "$1/db.db/inside"; }
harm_dangling_link() { rm "$1/db.db" && ln -s nowhere "$1/db.db"; }
harm_journal_directory() { mkdir "$1/db.db-journal"; }

# NAME:TITLE, the title of the message that the game shows.
damaged_dbs=(
    "broken_page:Your Save Is Damaged !!!" "column_dropped:Your Save Is Damaged !!!"
    "column_added:Your Save Is Damaged !!!" "column_moved:Your Save Is Damaged !!!" "view:Your Save Is Damaged !!!"
    "cut_off:Your Save Is Damaged !!!" "garbage:Your Save Cannot Be Read !!!"
    "directory:Your Save Cannot Be Read !!!" "dangling_link:Your Save Cannot Be Read !!!"
)
for entry in "${damaged_dbs[@]}"; do
    name=${entry%%:*}
    restore
    "harm_$name" "$save"
    rm -rf "$scratch/kept" && mkdir "$scratch/kept" && cp -a "$save"/db.db* "$scratch/kept"
    # The message, then a new save with the settings' currencies, from the guide's first step.
    damage=(start 'wait 0.5' "expect text \"${entry#*:}\"" "expect text \"It Is Kept As $save/db.db.damaged\""
        'press okBt.png' 'until Home' 'expect sql "PRAGMA integrity_check" ok'
        'expect sql "SELECT COUNT(*) FROM DataHero WHERE Unlock = '"'No'"'" 0' 'expect setting kUserTutorial 1'
        'expect setting kUserGems 9000' 'expect setting kUserHonors 30000')
    survives "$name db.db" db.db
    for kept in "$scratch/kept"/*; do
        aside=$save/$(basename "$kept" | sed 's/^db\.db/db.db.damaged/')
        diff -r --no-dereference "$kept" "$aside" >/dev/null || fail "$name db.db: $aside is not what was damaged"
    done
done
damage=()

# A folder in the place of the journal is none of the save's: it is set aside, told, and the save plays on.
restore
harm_journal_directory "$save"
damage=(start 'wait 0.5' "expect text \"It Is Kept As $save/db.db.damaged-journal\nYour Game Goes On\"" 'press okBt.png'
    'until Home' 'expect setting kUserGems 9000' "expect sql \"SELECT COUNT(*) FROM DataHero WHERE Unlock = 'No'\" 8")
survives "journal_directory db.db-journal" db.db-journal
[[ -d $save/db.db.damaged-journal ]] || fail "journal_directory: the folder is not kept as db.db.damaged-journal"
damage=()

# A journal that a kill left, started on a full disk: it cannot be rolled back on copies now, which is no damage. The
# start is refused and keeps both files; the next start with room rolls the journal back and plays them.
restore
save=$(realpath "$save")
printf '%s\n' start 'until Home' 'sql "UPDATE DataHero SET Win = 7"' >"$scratch/change.play"
cp -r "$save" "$scratch/count"
KILL_DIR=$(realpath "$scratch/count") KILL_LOG=$scratch/changes LD_PRELOAD=$build/lib/libkill_at_change.so \
    "$driver" --data "$scratch/count" "$scratch/change.play" >/dev/null
at=$(awk '$3 ~ /db\.db-journal$/ {journal = 1} journal && $3 ~ /db\.db$/ {print $1; exit}' "$scratch/changes")
(KILL_DIR=$save KILL_AT=$at LD_PRELOAD=$build/lib/libkill_at_change.so "$driver" --data "$save" "$scratch/change.play" ||
    true) >/dev/null 2>&1
[[ -s $save/db.db-journal ]] || fail "no journal to roll back"
rm -rf "$scratch/kept" && mkdir "$scratch/kept" && cp -a "$save"/db.db* "$scratch/kept"
FULL_DIR=$save FULL_AT=1 LD_PRELOAD=$build/lib/libfull_disk.so play_on_save 'allow sql-errors' start 'wait 0.5' \
    'expect text "The Game Cannot Start !!!"' 'expect text "cannot be written now (No space left on device)"' \
    'expect text "The save is kept as it is."' 'press okBt.png' 'expect ended' \
    >/dev/null 2>"$scratch/log" || fail "a journal on a full disk: $(tail -n 5 "$scratch/log")"
[[ -z $(find "$save" -name '*.damaged*') ]] || fail "a journal on a full disk: the save is set aside"
for kept in "$scratch/kept"/*; do
    cmp -s "$kept" "$save/$(basename "$kept")" || fail "a journal on a full disk: $(basename "$kept") was changed"
done
play_on_save start 'until Home' 'expect sql "SELECT COUNT(*) FROM DataHero WHERE Win = 7" 0' \
    "expect sql \"SELECT COUNT(*) FROM DataHero WHERE Unlock = 'No'\" 8" 'expect setting kUserGems 9000' >/dev/null ||
    fail "a journal on a full disk, then with room: not the same save"
[[ ! -e $save/db.db-journal ]] || fail "a journal on a full disk, then with room: it is not rolled back"

for harm in rm empty; do
    restore
    $harm "$save/db.db"
    survives "$harm db.db"
done
# Lost beside settings that cannot buy a hero: the guide starts again, with at least a new player's gems.
restore
rm "$save/db.db"
play_on_save 'set int kUserGems 99' 'set int kUserHonors 999' start 'until Home' 'expect setting kUserGems 150' \
    'expect setting kUserHonors 999' 'expect setting kUserTutorial 1' 'set text kUserLastHero Verud' \
    'open CharacterScene false' 'wait 0.5' 'press UnlockHeroBt.png' 'press BlankBt.png 1' 'wait 0.5' \
    "expect sql \"SELECT COUNT(*) FROM DataHero WHERE Unlock = 'No'\" 1" >/dev/null || fail "no hero for a lost db.db"

# The start says so, as every balance starts anew.
for harm in empty cut_off garbage; do
    restore
    $harm "$save/settings.xml"
    cp "$save/settings.xml" "$scratch/damaged"
    damage=(start 'wait 0.5' 'expect text "Your Save Is Damaged !!!"'
        "expect text \"It Is Kept As $save/settings.xml.damaged\nEvery Balance Starts Anew\"" 'press okBt.png'
        'until Home' 'expect setting kUserGems 150')
    survives "$harm settings.xml" settings.xml
    damage=()
    cmp "$save/settings.xml.damaged" "$scratch/damaged" || fail "$harm settings.xml: the file was not kept"
    { echo 'expect setting kUserTutorial 0' && sound_save; } | "$driver" --data "$save" -
done
restore
rm "$save/settings.xml"
survives "no settings.xml"

for rows in "1" "ID % 3 <> 0"; do
    restore
    damage=('sql "DELETE FROM DataTeam; DELETE FROM DataShard"')
    for table in DataMap DataMapTeam DataHero DataItem DataSkill DataBonus; do
        damage+=("sql \"DELETE FROM $table WHERE $rows\"")
    done
    survives "missing rows ($rows)"
done

for number in -3 0 99999; do
    restore
    damage=("sql \"UPDATE DataTeam SET Hero2Name = 'Nobody'\"")
    for key in kUserLastHero kUserLastSaga kUserLastLegend kPickHero kEnemyHero; do
        damage+=("set text $key \"../No'body%s\"")
    done
    for key in kUserLastMap kUserLastArenaMap kUserLastTeamMap kWinStar; do
        damage+=("set int $key $number")
    done
    survives "unknown names and the number $number"
done
damage=()

# One game at a time: a second one on the save stops, and one that is killed leaves no lock behind. The first one may
# take a while to start on a busy machine, so the test waits up to a minute for it to take the lock.
restore
mkfifo "$scratch/lines"
"$driver" --data "$save" - <"$scratch/lines" &
exec 3>"$scratch/lines"
echo fresh >&3
for _ in {1..600}; do
    flock -n "$save/quorvane.lock" true || break
    sleep 0.1
done
expect_exit 1 "The game is already running on the save in $save" "$driver" --data "$save" - </dev/null
{ kill -KILL $! && wait $!; } 2>/dev/null || true
exec 3>&-
play_on_save start 'until Home' 'expect sql "PRAGMA integrity_check" ok' || fail "no game after a killed one"

# A lock file that cannot be held keeps every game from the save, at once and saying why. (As a player would run it:
# root opens any file.)
as_player=()
((EUID != 0)) || as_player=(setpriv --bounding-set=-dac_override,-dac_read_search)
# A FIFO that may be written is no lock either, and one in a folder that may not be written is not waited on.
readonly in_read_only=' in a read-only folder'
# A link is never followed, to a file outside the save either (here one of this test's own).
: >"$scratch/lock-elsewhere"
for harm in 'chmod 000' 'mkfifo -m 444' 'mkfifo -m 644' "mkfifo -m 444$in_read_only" 'mkdir' "ln -s $scratch/lock-elsewhere"; do
    restore
    [[ $harm == chmod* ]] || rm -f "$save/quorvane.lock"
    ${harm%"$in_read_only"} "$save/quorvane.lock"
    [[ $harm != *"$in_read_only" ]] || chmod a-w "$save"
    expect_exit 1 "The save in $save cannot be kept from a second game. Remove $save/quorvane.lock, and start again." \
        timeout 60 "${as_player[@]}" "$driver" --data "$save" - </dev/null
done
[[ ! -s $scratch/lock-elsewhere ]] || fail "the lock was written through a link"

restore
chmod -R a-w "$save"
((EUID != 0)) || runner=(setpriv --bounding-set=-dac_override) # Or root would write all the same.
survives "a read-only folder" "cannot be saved"
diff -r "$scratch/whole" "$save" || fail "the read-only folder was changed"
restore

# A save that cannot be written says so once a run and keeps what it holds: buying a hero stores nothing and shows no
# price taken. So with a db.db that may not be written, with a disk that fails each write from the purchase on, and in a
# folder that may not be written, where it is told at the start, which already writes the settings.
play_on_save 'set text kUserLastHero Broly' start 'until Home' >/dev/null
cp -r "$save" "$scratch/hero"
hero_save() { restore && rm -rf "$save" && cp -r "$scratch/hero" "$save"; }
start=('allow sql-errors' start 'until Home' 'wait 0.5')
roster=('open CharacterScene false' 'wait 0.5')
buy=('press UnlockHeroBt.png' 'press BlankBt.png 1' 'wait 0.5')
told=('expect text "Your Save Cannot Be Written !!!"' 'press okBt.png' 'wait 0.5')
unbought=('expect no-text "Cannot Be Written"' 'expect no-text "There Is No Room To Save !!!"'
    "expect sql \"SELECT COUNT(*) FROM DataHero WHERE Unlock = 'No'\" 8" 'expect setting kUserGems 9000'
    'expect stored kUserGems')
# buys WHAT LINE...: the driver plays the lines on the save, with the array `runner` before it.
buys() {
    local what=$1
    shift
    printf '%s\n' "$@" >"$scratch/buy.play"
    "${runner[@]}" "$driver" --data "$save" "$scratch/buy.play" >/dev/null 2>"$scratch/log" ||
        fail "$what: $(tail -n 5 "$scratch/log")"
}
hero_save
chmod a-w "$save/db.db"
buys "a read-only db.db" "${start[@]}" "${roster[@]}" 'expect no-text "Cannot Be Written"' "${buy[@]}" "${told[@]}" \
    "${buy[@]:1}" "${unbought[@]}"
hero_save
save=$(realpath "$save")
rm -f "$scratch/writes"
FULL_DIR=$save FULL_LOG=$scratch/writes LD_PRELOAD=$build/lib/libfull_disk.so \
    buys "the way to buy" "${start[@]}" "${roster[@]}"
FULL_DIR=$save FULL_AT=$(($(wc -l <"$scratch/writes") + 1)) FULL_ERRNO=EIO LD_PRELOAD=$build/lib/libfull_disk.so \
    buys "a disk that fails each write" "${start[@]}" "${roster[@]}" 'expect no-text "Cannot Be Written"' \
    "${buy[@]}" "${told[@]}" "${buy[@]:1}" "${unbought[@]}"
hero_save
chmod -R a-w "$save"
buys "a read-only folder" "${start[@]}" "${told[@]}" "${roster[@]}" "${buy[@]}" "${unbought[@]}"
diff -r "$scratch/hero" "$save" || fail "a read-only folder: the save was changed"
restore

# A write that fails as a message opens that leaves buttons live under it (the team map's offer of keys, the legend
# map's locked boss) is told once the message is answered: the notice of a full disk never opens over the message.
# told_after MESSAGE PRESS ANSWER LINE...: plays the lines on a new save, then presses PRESS, which writes and opens the
# message, on a disk that is full from that write on, and answers the message with ANSWER.
told_after() {
    local message=$1 press=$2 answer=$3 folder=$scratch/under
    shift 3
    rm -rf "$folder" "$scratch/writes" && mkdir "$folder" && folder=$(realpath "$folder")
    local full=(env LD_PRELOAD="$build/lib/libfull_disk.so" FULL_DIR="$folder")
    printf '%s\n' fresh "$@" >"$scratch/under.play"
    "${full[@]}" FULL_LOG="$scratch/writes" "$driver" --data "$folder" "$scratch/under.play" >/dev/null 2>&1 ||
        fail "$message, with room: the lines do not play"
    rm -rf "$folder" && mkdir "$folder"
    printf '%s\n' fresh "$@" "press $press" 'wait 0.5' "expect text \"$message\"" \
        'expect no-text "There Is No Room To Save !!!"' "press $answer" 'wait 0.5' \
        'expect text "There Is No Room To Save !!!"' 'expect no-covered "Your Save Is Kept As It Was"' \
        >"$scratch/under.play"
    "${full[@]}" FULL_AT=$(($(wc -l <"$scratch/writes") + 1)) "$driver" --data "$folder" "$scratch/under.play" \
        >/dev/null 2>"$scratch/log" || fail "a full disk under $message: $(grep -v '^ERROR' "$scratch/log" | tail -n 5)"
}
told_after "Not Enough Team Key !!!" "FightMapTeam.png 2" cancelBt.png \
    "sql \"UPDATE DataTeam SET Hero1Name = 'Goku'\"" "sql \"UPDATE DataMapTeam SET MapUnlock = 'No' WHERE ID <= 12\"" \
    'set int kUserTeamKey 0' 'set int kUserLastTeamMap 8' 'open TeamMap'
told_after "Clear Cell Saga To Unlock" LegendCell.png okBt.png \
    "sql \"UPDATE DataMap SET MapUnlock = 'No' WHERE ID = 16\"" 'open LegendMap'

# An arena win whose pay meets a full disk keeps its result, and the item stored with it: "Cannot Save This Reward !!!"
# and then the notice of the full disk are each the one panel open, and the item's box opens over neither, but once
# both are answered, to hand out the item that the save holds.
arena=$scratch/arena
opponent="INSERT INTO DataArenaMap (MapsName, MapsStar, MapsOverAll, ItemsDrop) VALUES ('Zarbon', 1, 150, 'RandomItem1.png')"
won=(fresh 'sql "DELETE FROM DataItem"' "sql \"$opponent\"" 'set int kUserLastArenaMap 1' 'set text kUserNewEnemy No'
    'set int kModeGame 1' 'set bool kWinGame true' 'set int kWinStar 3' 'open VictoryArena' 'wait 2.5')
full=(env LD_PRELOAD="$build/lib/libfull_disk.so" FULL_DIR="$(realpath "$scratch")/arena")
# A seed whose win drops the box, and the write of its pay: the last of the settings.
printf '%s\n' "${won[@]}" 'expect text "Item Random"' >"$scratch/arena.play"
for seed in {1..40}; do
    rm -rf "$arena" "$scratch/writes" && mkdir "$arena"
    "${full[@]}" FULL_LOG="$scratch/writes" "$driver" --data "$arena" --seed $seed "$scratch/arena.play" \
        >/dev/null 2>&1 && break
    seed=
done
[[ -n $seed ]] || fail "no seed drops the arena's box"
pay=$(awk '$2 == "write" && $3 ~ /settings\.xml\.new$/ { at = $1 } END { print at }' "$scratch/writes")
[[ -n $pay ]] || fail "an arena win writes no settings"
rm -rf "$arena" && mkdir "$arena"
printf '%s\n' 'allow sql-errors' "${won[@]}" 'expect text "Cannot Save This Reward !!!"' 'expect no-text "Item Random"' \
    'press okBt.png' 'wait 0.5' 'expect text "There Is No Room To Save !!!"' 'expect no-text "Item Random"' \
    'press okBt.png' 'wait 0.5' 'expect no-text "There Is No Room To Save !!!"' 'expect text "Item Random"' \
    'press RandomItem1.png' 'wait 6' 'expect no-text "Item Random"' 'expect button Close-icon.png' \
    'expect sql "SELECT COUNT(*) FROM DataItem" 1' >"$scratch/arena.play"
"${full[@]}" FULL_AT="$pay" "$driver" --data "$arena" --seed $seed "$scratch/arena.play" >/dev/null 2>"$scratch/log" ||
    fail "an arena reward on a full disk: $(grep -v '^ERROR' "$scratch/log" | tail -n 5)"
