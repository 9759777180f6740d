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

for harm in rm empty; do
    restore
    $harm "$save/db.db"
    survives "$harm db.db"
done
for harm in cut_off garbage; do
    restore
    $harm "$save/db.db"
    cp "$save/db.db" "$scratch/damaged"
    survives "$harm db.db" db.db
    cmp "$save/db.db" "$scratch/damaged" || fail "$harm db.db: the file was changed"
done

for harm in empty cut_off garbage; do
    restore
    $harm "$save/settings.xml"
    cp "$save/settings.xml" "$scratch/damaged"
    survives "$harm settings.xml" settings.xml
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

restore
chmod -R a-w "$save"
((EUID != 0)) || runner=(setpriv --bounding-set=-dac_override) # Or root would write all the same.
survives "a read-only folder" "cannot be saved"
diff -r "$scratch/whole" "$save" || fail "the read-only folder was changed"
restore
