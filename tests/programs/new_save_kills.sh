#!/usr/bin/env bash
# Killed before any change that the making of a new save makes (on the first run, after a damaged db.db is set aside,
# and when db.db is lost beside kept settings), the game starts again at the guide's first step, with at least a new
# player's balances and none below those that were kept, and the guide can be followed to its end. Where settings.xml
# is lost beside a kept db.db, the game starts again with the heroes that db.db holds and a new player's settings, and
# does not begin the guide, which buys the first hero, for a player who owns one.
#   new_save_kills.sh BUILD    (KILL_EVERY=N tries only every N-th change)
source "$(dirname "$0")/common.sh"

# check GEMS HONORS POINTS KEYS TICKETS: the lines that find the guide at its first step and the balances at least
# those, then follow the guide, past the message of a damaged db.db that a kill left where it was.
check() {
    printf '%s\n' start 'wait 3' 'expect setting kUserTutorial 1' \
        "expect sql \"SELECT COUNT(*) FROM DataHero WHERE Unlock = 'No'\" 0"
    local key
    for key in kUserGems kUserHonors kUserPoints kUserTeamKey kUserRaid; do
        echo "expect setting $key $1..2147483647"
        shift
    done
    printf '%s\n' guide "expect sql \"SELECT COUNT(*) FROM DataHero WHERE Unlock = 'No'\" 1"
}

mkdir "$scratch/first"
printf '%s\n' start 'until Home' >"$scratch/first.play"
check 150 500 10 1 3 >"$scratch/first.check"
kill_sweep "$scratch/first" "$scratch/first.play" "$scratch/first.check"

# Played settings, with too few gems for a hero and more honors than a new player's: at the data version, and one step
# behind it, whose step then follows the new tables.
options=(--data "$scratch/behind")
play fresh "sql \"UPDATE DataHero SET Unlock = 'No' WHERE ID = 1\"" 'set int kUserGems 99' 'set int kUserHonors 999' \
    >/dev/null
cp -r "$scratch/behind" "$scratch/played"
options=(--data "$scratch/played")
play start 'until Home' start 'until Home' 'expect setting kUserUpdated 3' >/dev/null
check 150 999 10 1 3 >"$scratch/kept.check"

cp -r "$scratch/played" "$scratch/unset" && rm "$scratch/unset/settings.xml"
{
    printf '%s\n' start 'until Home' 'expect setting kUserTutorial 0' \
        "expect sql \"SELECT group_concat(ID) FROM DataHero WHERE Unlock = 'No'\" 1"
    printf 'expect setting %s\n' 'kUserGems 150' 'kUserHonors 500' 'kUserPoints 10' 'kUserTeamKey 1' 'kUserRaid 3'
} >"$scratch/unset.check"
cp "$scratch/first.play" "$scratch/unset.play"
kill_sweep "$scratch/unset" "$scratch/unset.play" "$scratch/unset.check"

seq 1 3000 | gzip -n >"$scratch/played/db.db"
printf '%s\n' start 'wait 0.5' 'expect text "Your Save Cannot Be Read !!!"' 'press okBt.png' 'until Home' \
    >"$scratch/damaged.play"
kill_sweep "$scratch/played" "$scratch/damaged.play" "$scratch/kept.check"

rm "$scratch/behind/db.db"
cp "$scratch/first.play" "$scratch/lost.play"
kill_sweep "$scratch/behind" "$scratch/lost.play" "$scratch/kept.check"
