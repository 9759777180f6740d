#!/usr/bin/env bash
# Any number that an edited or damaged save holds, at the limits of what its column or key can hold, leaves every screen
# and a fight playable; in the sanitize build no overflow and no conversion out of range is met on the way.
# Every numeric column of db.db and every numeric settings key is tried alone, and each table's and the settings' all
# at once (where two of them meet in a sum). The columns and keys come from the game's own lists of them.
#   extremes.sh BUILD [SECONDS]: random play for that long on each screen (3) of every case.
source "$(dirname "$0")/common.sh"
seconds=${2:-3}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# "TABLE COLUMN TYPE" for each number in the schema, where the type of an ID is kId.
columns=$(awk '
    /constexpr Column kData/ { match($0, /kData[A-Za-z]+/); table = substr($0, RSTART + 1, RLENGTH - 1) }
    table { while (match($0, /\{"[A-Za-z0-9]+", ("(int|float)"|kId)\}/)) {
        column = substr($0, RSTART, RLENGTH); $0 = substr($0, RSTART + RLENGTH); gsub(/[{}",]/, "", column)
        print table, column } }
    /^};/ { table = "" }' "$source_dir/src/data/schema.h")
[[ $(wc -l <<<"$columns") -gt 40 ]] || fail "the numeric columns were not found in the schema"
# The keys that hold an int or an enumeration, and the currencies.
keys=$(grep -oP 'Setting<(?!bool|std::string)[^>]+> \w+\{"\K\w+' "$source_dir/src/data/saved.h"
    grep -oP '\{\{"\K\w+(?="\}, \d+\})' "$source_dir/src/data/wallet.cpp")
[[ $(wc -l <<<"$keys") -gt 10 ]] || fail "the numeric settings keys were not found"

# A column takes a real too; a key holds an int only (a file that says otherwise is damaged, and set aside).
column_values=(2147483647 -2147483648 1e10 -1e10)
key_values=(2147483647 -2147483648)
# The columns and keys that count from 1 or pick the row of a table, each with the last value that it may hold (the
# maps and the arena ladder as in the save below). Alone, each is also tried at 0, at -1 and at one past that last
# value, which a lookup that took them would read outside its table with.
counted="DataSkill.Mode 9
DataSkill.SkillStar 5
DataHero.HeroStar 5
DataItem.ItemStar 8
DataMap.MapStar 3
DataMap.ItemDropLv 8
DataMapTeam.MapStar 3
DataArenaMap.MapsStar 5
kUserTutorial 9
kModeGame 5
kUserLastMap 120
kUserLastArenaMap 3
kUserLastTeamMap 64
kWinStar 3"
known=$(awk '{ print $1 "." $2 }' <<<"$columns"; echo "$keys")
for name in $(cut -d' ' -f1 <<<"$counted"); do
    grep -qxF "$name" <<<"$known" || fail "$name is neither a numeric column nor a numeric key"
done
# The values that the column or key NAME is tried with alone: those given, and the small end of a counted one.
values_of() {
    local name=$1 last
    shift
    echo "$@"
    if last=$(awk -v name="$name" '$1 == name { print $2 }' <<<"$counted") && [[ $last ]]; then
        echo 0 -1 $((last + 1))
    fi
}

# The line that sets one column to a value. An ID is unique, so only the last row's takes it, once.
set_column() {
    local table=$1 column=$2 type=$3 value=$4
    if [[ $type == kId ]]; then
        echo "sql \"UPDATE $table SET $column = $value WHERE $column = (SELECT MAX($column) FROM $table)" \
            "AND NOT EXISTS (SELECT * FROM $table WHERE $column = $value)\""
    else
        echo "sql \"UPDATE $table SET $column = $value\""
    fi
}

# One case a file: its name, then the lines that make its numbers.
cases=$scratch/cases
mkdir "$cases"
count=0
new_case() {
    count=$((count + 1))
    echo "$1" >"$cases/$count"
}
while read -r table column type; do
    for value in $(values_of "$table.$column" "${column_values[@]}"); do
        new_case "$table.$column = $value"
        set_column "$table" "$column" "$type" "$value" >>"$cases/$count"
    done
done <<<"$columns"
for value in "${column_values[@]}"; do
    for table in $(cut -d' ' -f1 <<<"$columns" | uniq); do
        new_case "every number of $table = $value"
        grep "^$table " <<<"$columns" | while read -r table column type; do
            set_column "$table" "$column" "$type" "$value"
        done >>"$cases/$count"
    done
done
for key in $keys; do
    for value in $(values_of "$key" "${key_values[@]}"); do
        new_case "$key = $value"
        echo "set int $key $value" >>"$cases/$count"
    done
done
for value in "${key_values[@]}"; do
    new_case "every numeric key = $value"
    for key in $keys; do echo "set int $key $value"; done >>"$cases/$count"
done

# A save from the middle of the game, with an arena ladder, and a won fight of each kind to be paid.
played_save | "$driver" --data "$scratch/whole" - >/dev/null
pending=('set bool kWinGame true' 'set int kWinStar 3')
cat <<LINES | "$driver" --data "$scratch/whole" - >/dev/null
sql "INSERT INTO DataArenaMap (MapsName, MapsStar, MapsOverAll, ItemsDrop) VALUES ('Zarbon', 1, 150, 'RandomItem1.png'), ('Cell', 3, 900, 'RandomItem2.png'), ('Broly', 5, 4000, 'RandomItem3.png')"
set text kUserNewEnemy No
set int kUserLastMap 5
set int kUserLastArenaMap 2
set int kUserLastTeamMap 3
set text kUserLastSaga Frieza
set text kUserLastLegend Frieza
set text kUserLastHero Verud
set text kPickHero Verud
set text kEnemyHero Frieza
set int kModeGame 0
LINES

# The script of a case: the numbers are set again before each screen, as a screen may store over them.
play_case() {
    local lines
    lines=$(tail -n +2 "$1")
    echo start
    echo 'until Home 20'
    for screen in "${screens[@]}"; do
        printf '%s\n' "${pending[@]}" "$lines" "open $screen" 'wait 0.5' "monkey $seconds"
    done
    printf '%s\n' start 'wait 4' "${pending[@]}" "$lines" 'open GameScene' 'autofight 60'
}
for case in "$cases"/*; do
    play_case "$case" >"$case.play"
done

# Each case on a copy of the save. A fight that neither side can win is no fault: it is played as long as the driver
# allows.
cd "$scratch"
printf '%s\n' "$cases"/*.play | xargs -P "$(nproc)" -I{} sh -c '
    save=${1%.play}.save log=${1%.play}.log
    cp -r whole "$save"
    "$0" --data "$save" "$1" >"$log" 2>&1 || tail -n 1 "$log" | grep -q "expected the battle to end within 60 s" || {
        echo "$(head -n 1 "${1%.play}"):" && tail -n 10 "$log"
        exit 1
    }
    rm -rf "$save"' "$driver" {} || fail "a number at its limit"
echo "$count cases"
