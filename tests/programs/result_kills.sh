#!/usr/bin/env bash
# Killed before any change of the save while a fight's result is stored, the game keeps the better half: no key or
# ticket is gone without its result, and no pay is there without its progress; nor does an arena draw end without its
# opponent, nor an arena run's end ask for a new opponent without choosing the first, nor a new arena run leave its
# emptied ladder without an opponent to draw. Each fight is played as it is opened from its own screen too, and the
# team is chosen on the team screen.
# With KILL_EVERY=N in the environment only every N-th change is tried.
#   result_kills.sh BUILD [KIND...]     (all kinds by default)
source "$(dirname "$0")/common.sh"
shift
only=" $* "

# A save with a strong hero and a weak one, a team, an arena opponent, a map to win and one to raid, past the steps
# that the first starts take.
options=(--data "$scratch/base")
play fresh start 'until Home' start 'until Home' \
    "sql \"UPDATE DataHero SET Unlock = 'No', OverAll = 9000, Power = 9000, Heath = 90000 WHERE HeroName IN ('Verud', 'Goku')\"" \
    "sql \"UPDATE DataHero SET Unlock = 'No', Power = 1, Heath = 10 WHERE HeroName = 'Gohan'\"" \
    "sql \"UPDATE DataTeam SET Hero1Name = 'Goku'\"" \
    "sql \"UPDATE DataMap SET MapStar = 3 WHERE ID = 1; UPDATE DataMap SET MapUnlock = 'No' WHERE ID = 2\"" \
    "sql \"INSERT INTO DataArenaMap (MapsName, MapsStar, MapsOverAll, ItemsDrop) VALUES ('Zarbon', 1, 150, 'RandomItem1.png')\"" \
    'set text kUserNewEnemy No' 'set int kUserLastArenaMap 1' 'set text kUserLastLegend Frieza' \
    'set int kUserTeamKey 2' 'set int kUserRaid 2' 'set text kUserLastHero Verud' 'set int kUserLastMap 2'

hero="(SELECT Win || '/' || Lose FROM DataHero WHERE HeroName"
untouched="setting('kUserHonors') = 500 AND setting('kUserPoints') = 10"

# sweep KIND SETTINGS JOURNEY CHECKS: the last three are lines, one a line.
sweep() {
    local save=$scratch/$1
    [[ $only == "  " || $only == *" $1 "* ]] || return 0
    rm -rf "$save" && cp -r "$scratch/base" "$save"
    [[ -z $2 ]] || "$driver" --data "$save" - <<<"$2"
    printf '%s\n' start 'until Home' "$3" >"$scratch/$1.play"
    printf '%s\n' start 'until Home' "$4" >"$scratch/$1-check.play"
    kill_sweep "$save" "$scratch/$1.play" "$scratch/$1-check.play"
}

duel='open GameScene
autofight 200
wait 3'
close='wait 3
press Close-icon.png'
story_won="expect sql \"SELECT (MapStar = 3) = ($hero = 'Verud') = '1/0') FROM DataMap WHERE ID = 2\" 1
expect sql \"SELECT (MapStar = 3) = (SELECT MapUnlock = 'No' FROM DataMap WHERE ID = 3) FROM DataMap WHERE ID = 2\" 1
expect sql \"SELECT $untouched OR (setting('kUserHonors') = 550 AND MapStar = 3) FROM DataMap WHERE ID = 2\" 1"
sweep story-win 'set int kModeGame 0' "$duel
until VictoryStory 2
$close" "$story_won"
# The same fight chosen on the story's map, with its hero on the hero selection, which read the maps and the heroes.
sweep story-map '' "open StoryMap
wait 0.6
tap -610 -140
wait 0.5
press MapFightBt.png
until SelectHero
wait 0.3
press MapFightBt.png
until GameLayer
autofight 200
wait 3
until VictoryStory 2
$close" "$story_won"

sweep story-loss 'set int kModeGame 0
set text kUserLastHero Gohan' "$duel
until VictoryStory 2
$close" "expect sql \"SELECT MapStar FROM DataMap WHERE ID = 2\" 0
expect sql \"SELECT $untouched OR (setting('kUserHonors') = 512 AND $hero = 'Gohan') = '0/1')\" 1"

legend_won="expect sql \"SELECT $untouched OR (setting('kUserHonors') > 500 AND $hero = 'Verud') = '1/0')\" 1"
sweep legend-win 'set int kModeGame 2' "$duel
until VictoryLegend 2
$close" "$legend_won"
# The boss chosen on the legends' map, which reads the story's maps.
sweep legend-map "sql \"UPDATE DataMap SET MapUnlock = 'No' WHERE ID = 16\"" 'open LegendMap
press LegendFrieza.png
press FightLegendBt.png
until SelectHero
wait 0.3
press MapFightBt.png
until GameLayer
autofight 200
wait 3
until VictoryLegend 2
'"$close" "$legend_won"

arena_won="expect sql \"SELECT ($untouched) = (setting('kUserNewEnemy') = 'No')\" 1
expect sql \"SELECT $untouched OR (setting('kUserHonors') > 500 AND $hero = 'Verud') = '1/0')\" 1"
sweep arena-win 'set int kModeGame 1' "$duel
until VictoryArena 2
wait 8" "$arena_won"
# The opponent chosen on the arena's ladder, which reads it and the heroes.
sweep arena-ladder '' 'open ArenaMap
wait 2
press MapFightBt.png
wait 0.4
press MapFightBt.png
until GameLayer
autofight 200
wait 3
until VictoryArena 2
wait 8' "$arena_won"

sweep raid 'set int kModeGame 0
set int kUserLastMap 1' 'open SelectHero
wait 0.5
press RaidBt.png
until VictoryStory 2
'"$close" "expect setting kUserRaid 1..2
expect sql \"SELECT (setting('kUserRaid') = 2) = ($untouched)\" 1
expect sql \"SELECT setting('kUserRaid') = 2 OR $hero = 'Verud') = '1/0'\" 1"

team_won="expect setting kUserTeamKey 1..2
expect sql \"SELECT (setting('kUserTeamKey') = 2) = (setting('kUserGems') + setting('kUserHonors') + setting('kUserPoints') = 660)\" 1
expect sql \"SELECT setting('kUserTeamKey') = 2 OR MapStar = 3 FROM DataMapTeam WHERE ID = 1\" 1
expect sql \"SELECT (MapStar = 3) = (SELECT MapUnlock = 'No' FROM DataMapTeam WHERE ID = 2) FROM DataMapTeam WHERE ID = 1\" 1"
sweep team-win '' "open TeamMap
press FightMapTeam.png
until TeamGame 5
until VictoryTeam 40
$close" "$team_won"
# The team chosen on the team screen, which reads the heroes and stores the team, and then its battle.
sweep team-screen '' "open SelectTeam
wait 0.3
press SelectIcon.png
wait 0.3
press VerudIcon.png
press SelectHeroBt.png
press MapFightBt.png
until TeamMap 1
press FightMapTeam.png
until TeamGame 5
until VictoryTeam 40
$close" "$team_won
expect sql \"SELECT Hero1Name || Hero2Name || Hero3Name IN ('GokuSelectSelect', 'GokuVerudSelect') FROM DataTeam\" 1"

# The arena's draw: the end of the draw is never there without its opponent.
sweep arena-draw 'set text kUserNewEnemy Yes' 'open ArenaMap
wait 2
press UnknowAvatar.png
wait 4.5' "expect sql \"SELECT (setting('kUserNewEnemy') = 'No') <= (COUNT(*) = 2) FROM DataArenaMap\" 1
expect sql \"SELECT setting('kUserNewEnemy') = 'Yes' OR setting('kUserLastArenaMap') = 2\" 1"
# An arena run given up and replayed: giving up asks for a new opponent and chooses the first in one write, an emptied
# ladder is never left without an opponent asked for, and the arena plays what is left.
sweep arena-replay 'set int kUserLastArenaMap 5' 'open ArenaMap
wait 2
press GiveUpBt.png
wait 2
press ReplayBt.png
wait 2' "expect sql \"SELECT (setting('kUserNewEnemy') = 'Yes') = (setting('kUserLastArenaMap') = 1)\" 1
expect sql \"SELECT (COUNT(*) = 0) <= (setting('kUserNewEnemy') = 'Yes') FROM DataArenaMap\" 1
open ArenaMap
wait 2"

# With a db.db that cannot be written, as on a full disk, a win stores nothing, pays nothing and spends nothing.
runner=()
((EUID != 0)) || runner=(setpriv --bounding-set=-dac_override) # Or root would write all the same.
unpaid="expect setting kUserHonors 500
expect setting kUserPoints 10
expect setting kUserGems 150
expect setting kUserTeamKey 2
expect setting kUserRaid 2
expect setting kWinGame false
expect sql \"SELECT TOTAL(Win) FROM DataHero\" 0
expect sql \"SELECT MapStar FROM DataMap WHERE ID = 2\" 0
expect sql \"SELECT TOTAL(MapStar) FROM DataMapTeam\" 0"
# The result screen says so before it can be closed, and then that the save cannot be written.
told='expect text "Cannot Save This Result !!!"\npress okBt.png\nwait 0.5\n'
told+='expect text "Your Save Cannot Be Written !!!"\npress okBt.png\nwait 0.5\n'
unpaid_kinds=()
for journey in story-win raid team-win; do
    [[ -f $scratch/$journey.play ]] || continue
    unpaid_kinds+=("$journey")
    save=$scratch/read-only
    rm -rf "$save" && cp -r "$scratch/$journey" "$save" && chmod a-w "$save/db.db"
    { echo 'allow sql-errors' &&
        sed "s/^press Close-icon.png\$/$told&/" \
            "$scratch/$journey.play" && echo "$unpaid" && echo start && echo 'until Home' && echo "$unpaid"; } \
        >"$scratch/read-only.play"
    "${runner[@]}" "$driver" --data "$save" "$scratch/read-only.play" 2>"$scratch/log" ||
        fail "$journey on a read-only db.db: $(tail -n 5 "$scratch/log")"
    grep -q "was not stored, and nothing was paid" "$scratch/log" || fail "$journey on a read-only db.db: nothing logged"
done
((${#unpaid_kinds[@]} == 0)) || echo "${unpaid_kinds[*]} on a read-only db.db: nothing stored, paid or spent"
