#!/usr/bin/env bash
# The driver must be able to fail, and must repeat itself.
source "$(dirname "$0")/common.sh"

expect_exit 0 "" play 'start # a comment' 'wait 1' 'expect text "Loading..."' 'set text k "a \"b\""' 'expect setting k "a \"b\""'
expect_exit 1 "-:2: expected screen Home, got Loading" play start 'expect screen Home'
expect_exit 1 "-:2: expected no-text" play start 'expect no-text Loading'
expect_exit 1 "-:3: expected k = 1..4, got 5" play 'set int k 5' 'expect setting k 4..6' 'expect setting k 1..4'
expect_exit 1 "-:2: expected 1.001" play 'expect sql "SELECT 1.00001" 1' 'expect sql "SELECT 1.00001" 1.001'
expect_exit 1 "-:2: expected button okBt.png" play start 'press okBt.png'
expect_exit 2 "-:2: " play start 'wait soon'
expect_exit 2 "-:1: unknown command" play 'jump'

expect_exit 0 '"screen": "Home"' play start 'until Home' "shot $scratch/home.png" 'expect screen Home' stats
[[ -s $scratch/home.png ]] || fail "no picture was written"

breaks_a_statement=(start 'wait 4' 'sql "DROP TABLE DataMap"' 'open GameScene')
expect_exit 1 "DataMap" play "${breaks_a_statement[@]}"
expect_exit 0 "" play 'allow sql-errors' "${breaks_a_statement[@]}"

first_hit=(start 'wait 4' 'open GameScene' 'autofight 30 until Combo0.png' 'expect screen GameLayer' 'expect picture Combo0.png')
expect_exit 0 "" play "${first_hit[@]}"
expect_exit 1 "-:4: expected picture Nowhere.png within 3 s" play start 'wait 4' 'open GameScene' 'autofight 3 until Nowhere.png'
expect_exit 2 "-:1: " play 'autofight 3 till Combo0.png'

random_fight=(start 'wait 4' 'open GameScene' 'wait 5' 'monkey 3' dump)
[[ $(play "${random_fight[@]}") == "$(play "${random_fight[@]}")" ]] || fail "two runs of one script differ"

copy_game
rm "$scratch/game/share/quorvane/HpBar.png"
expect_exit 1 "HpBar.png" play start 'wait 4' 'open GameScene'

# It lists the screens of the game's table that a player stays on, and opens no others.
[[ ${#screens[@]} -gt 1 && ${screens[0]} == Home && ! " ${screens[*]} " =~ " Loading " ]] || fail "screens: ${screens[*]}"
expect_exit 2 "-:1: no screen is called Nowhere" play 'open Nowhere'

# Memory that runs out in the driver's own connection to the save (tests/support/no_memory.c) fails the line that
# meets it, and never crashes the driver: each allocation of SQLite that a statement before the start makes fails
# alone, among them those of the opening of the connection.
statement='expect sql "SELECT setting(\"k\") IS NULL" 1'
no_memory=(env LD_PRELOAD="$build/lib/libno_memory.so")
printf '%s\n' "$statement" | "${no_memory[@]}" NOMEM_LOG="$scratch/allocations" "$driver" --data "$scratch/nomem" - ||
    fail "the statement does not hold when memory does not run out"
refused=0
for ((at = 1; at <= $(<"$scratch/allocations"); ++at)); do
    rm -rf "$scratch/nomem"
    status=0
    output=$(printf '%s\n' "$statement" | "${no_memory[@]}" NOMEM_AT=$at "$driver" --data "$scratch/nomem" - 2>&1) ||
        status=$?
    [[ $status == 0 || ($status == 1 && $output == *"-:1: "*"out of memory"*) ]] ||
        fail "allocation $at failing, the driver ends with $status: $output"
    [[ $output != *"-:1: expected the driver's own connection to db.db, got out of memory"* ]] || ((++refused))
done
((refused > 0)) || fail "no failed allocation met the opening of the driver's connection"
