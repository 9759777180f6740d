#!/usr/bin/env bash
# Killed before any change of the save during a purchase, the game keeps the save whole and never the price without
# its goods: a balance is as it was, or what it paid for is there. A sale pays its honors before it deletes its items:
# whatever fails, the items are there or their honors are paid (both, and the player is better off), never gone unpaid.
#   purchase_kills.sh BUILD [JOURNEY...]     (all journeys by default; KILL_EVERY=N tries every N-th change)
source "$(dirname "$0")/common.sh"
shift
only=" $* "

real_driver=$driver
# Runs the driver; a check script first has its "#when KEY=VALUE LINE" lines kept as LINE where settings.xml holds
# that value, and dropped elsewhere, and "#balance KEY A B" fails unless it holds A or B.
cat >"$scratch/drive" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
real=$1 data=$3 script=$4
shift
[[ $script == *.check ]] || exec "$real" "$@"
stored() { sed -n "s/.*key=\"$1\" value=\"\\([^\"]*\\)\".*/\\1/p" "$data/settings.xml"; }
while IFS= read -r line; do
    if [[ $line =~ ^#when\ ([A-Za-z]+)=([-0-9]+)\ (.*)$ ]]; then
        [[ $(stored "${BASH_REMATCH[1]}") == "${BASH_REMATCH[2]}" ]] && echo "${BASH_REMATCH[3]}"
    elif [[ $line =~ ^#balance\ ([A-Za-z]+)\ ([-0-9]+)\ ([-0-9]+)$ ]]; then
        balance=$(stored "${BASH_REMATCH[1]}")
        [[ $balance == "${BASH_REMATCH[2]}" || $balance == "${BASH_REMATCH[3]}" ]] ||
            { echo "${BASH_REMATCH[1]} is $balance, neither ${BASH_REMATCH[2]} nor ${BASH_REMATCH[3]}" >&2; exit 1; }
    else
        echo "$line"
    fi
done <"$script" >"$script.play"
exec "$real" --data "$data" "$script.play"
DRIVE
chmod +x "$scratch/drive"

# journey NAME: reads three parts from standard input, split by lines of "--": the lines that make the save, the
# journey that buys, and the check of what a kill left. The check starts the game again and finds the save whole.
journey() {
    local name=$1 dir=$scratch/$1 part=0
    if [[ $only != "  " && $only != *" $name "* ]]; then
        cat >/dev/null
        return
    fi
    mkdir -p "$dir"
    local files=("$dir/setup.play" "$dir/$name.play" "$dir/$name.check")
    : >"${files[0]}" && : >"${files[1]}"
    printf '%s\n' start 'until Home' 'expect sql "PRAGMA integrity_check" ok' >"${files[2]}"
    while IFS= read -r line; do
        if [[ $line == -- ]]; then ((++part)); else echo "$line" >>"${files[part]}"; fi
    done
    "$real_driver" --data "$dir/save" "$dir/setup.play" >/dev/null || fail "the save of $name"
    kill_sweep "$dir/save" "${files[1]}" "${files[2]}"
}

# kill_sweep runs "$driver" as one word.
driver=$scratch/drive-game
printf '#!/usr/bin/env bash\nexec %q %q "$@"\n' "$scratch/drive" "$real_driver" >"$driver"
chmod +x "$driver"

journey hero <<'LINES'
fresh
set int kUserGems 5000
--
start
until Home
open CharacterScene false
press UnlockHeroBt.png
wait 0.3
press BlankBt.png 1
wait 0.5
expect setting kUserGems 4900
--
#balance kUserGems 5000 4900
#when kUserGems=4900 expect sql "SELECT Unlock FROM DataHero WHERE HeroName = 'Verud'" No
LINES

journey stat_points <<'LINES'
fresh
sql "UPDATE DataHero SET Unlock = 'No' WHERE HeroName = 'Verud'"
set int kUserPoints 17
--
start
until Home
open UpgradeScene false
press UpTenBt.png
press UpStatBt.png 1
press SaveStatBt.png
expect setting kUserPoints 7
--
#balance kUserPoints 17 7
#when kUserPoints=7 expect sql "SELECT Power > 80 FROM DataHero WHERE HeroName = 'Verud'" 1
LINES

journey skill_upgrade <<'LINES'
fresh
set text kUserLastHero Verud
set int kUserHonors 100
--
start
until Home
open SkillScene false
press UpgradeSkill.png
press CostButton.png 2
expect setting kUserHonors 0
--
#balance kUserHonors 100 0
#when kUserHonors=0 expect sql "SELECT SkillStar FROM DataSkill WHERE HeroUsed = 'Verud' AND Mode = 1" 1
LINES

journey item_mix <<'LINES'
fresh
set int kUserTutorial 10
set int kUserHonors 400
sql "DELETE FROM DataItem WHERE ItemStar = 1"
sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6) INSERT INTO DataItem SELECT NULL, 'Bought', 9, 9, 9, 9, 3, 'No', 'Boot', 'Boot3Sao.png', 'Unknow', 9 FROM n"
--
start
until Home
open MixItemScene false
wait 0.3
press okBt.png
press Item3SaoBt.png
press SelectItemBt.png
tap -150 30
tap 10 30
tap 170 30
tap 330 30
tap 490 30
press okBt.png
press MixItemsBt.png
wait 7
expect setting kUserHonors 0
expect sql "SELECT count(*) FROM DataItem WHERE ItemStar = 4" 1
--
#balance kUserHonors 400 0
#when kUserHonors=0 expect sql "SELECT count(*) FROM DataItem WHERE ItemStar = 3" 1
LINES

journey item_upgrade <<'LINES'
fresh
set text kUserLastHero Goku
set int kUserHonors 2000
sql "DELETE FROM DataItem WHERE ItemStar = 1"
sql "INSERT INTO DataItem SELECT NULL, 'Bought', 9, 9, 9, 9, 8, 'No', 'Boot', 'Boot8Sao.png', 'Unknow', 9"
sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2) INSERT INTO DataItem SELECT NULL, 'Bought', 9, 9, 9, 9, 7, 'No', 'Boot', 'Boot7Sao.png', 'Unknow', 9 FROM n"
sql "UPDATE DataItem SET Used = 'Yes', HeroUsed = 'Goku' WHERE ID = 11"
sql "UPDATE DataHero SET BootID = 11, Power = 1009 WHERE HeroName = 'Goku'"
--
start
until Home
open UpgradeItemScene false
tap -120 220
tap 10 -40
press SelectHeroBt.png
tap 480 220
tap 10 -40
press SelectHeroBt.png
press UpBt.png
wait 6
expect setting kUserHonors 600
--
#balance kUserHonors 2000 600
#when kUserHonors=600 expect sql "SELECT count(*) FROM DataItem" 3
LINES

journey shop_gear <<'LINES'
fresh
set int kUserGems 300
sql "DELETE FROM DataItem WHERE ID > 1"
--
start
until Home
open ShopScene 4
tap -420 120
wait 0.3
press BuyItemBt.png
expect setting kUserGems 200
--
#balance kUserGems 300 200
#when kUserGems=200 expect sql "SELECT count(*) FROM DataItem WHERE ItemName = 'Glove6'" 1
LINES

journey shop_box <<'LINES'
fresh
set int kUserHonors 3000
sql "DELETE FROM DataItem WHERE ID > 1"
--
start
until Home
open ShopScene 4
tap 420 -140
wait 0.3
press BuyItemBt.png
expect setting kUserHonors 1000
--
#balance kUserHonors 3000 1000
#when kUserHonors=1000 expect sql "SELECT count(*) FROM DataItem WHERE ItemStar BETWEEN 4 AND 6" 1
LINES

journey shop_bundle <<'LINES'
fresh
set int kUserGems 60
--
start
until Home
open ShopScene 2
tap 140 -140
wait 0.3
press BuyItemBt.png
expect setting kUserGems 0
expect setting kUserTeamKey 12
--
#balance kUserGems 60 0
#when kUserGems=60 expect setting kUserTeamKey 1
#when kUserGems=0 expect setting kUserTeamKey 12
LINES

journey hero_pack <<'LINES'
fresh
set int kUserGems 9000
--
start
until Home
open ShopScene 1
tap 140 120
wait 0.3
press BuyItemBt.png
expect setting kUserGems 7800
--
#balance kUserGems 9000 7800
#when kUserGems=7800 expect sql "SELECT group_concat(HeroName) FROM DataHero WHERE Unlock = 'No'" Goku
#when kUserGems=7800 expect sql "SELECT group_concat(SkillName) FROM DataSkill WHERE HeroUsed = 'Goku' AND Mode > 4 AND Unlock = 'No'" DrovikOzt4,DrovikOzt5
LINES

journey shard_swap <<'LINES'
fresh
sql "UPDATE DataShard SET Shard1 = 100, Shard2 = 100, Shard3 = 100, Shard4 = 119"
--
start
until Home
open ShopScene 1
press SwapBt.png
tap -480 -160
wait 0.3
tap 0 -190
expect sql "SELECT Shard4 FROM DataShard" 69
--
expect sql "SELECT (Shard4 = 119 AND n = 8) OR (Shard4 = 69 AND n = 9) FROM DataShard, (SELECT count(*) AS n FROM DataItem)" 1
LINES

journey sale <<'LINES'
fresh
sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2) INSERT INTO DataItem SELECT NULL, 'Bought', 9, 9, 9, 9, 3, 'No', 'Armor', 'Armor3Sao.png', 'Unknow', 9 FROM n"
--
start
until Home
open AllItemScene false
press SellItemClick.png
press Armor3Sao.png 1
press Armor3Sao.png 2
press SellItemBt.png
wait 0.3
press okBt.png
expect setting kUserHonors 680
expect sql "SELECT count(*) FROM DataItem WHERE ItemName = 'Bought'" 0
--
#balance kUserHonors 500 680
#when kUserHonors=500 expect sql "SELECT count(*) FROM DataItem WHERE ItemName = 'Bought'" 2
#when kUserHonors=680 expect sql "SELECT count(*) IN (0, 2) FROM DataItem WHERE ItemName = 'Bought'" 1
LINES
