/*
 * Tests the rules of a team battle without any scene. The first group calls the functions for
 * damage, enemy rows and skill draws directly. The second drives a match: begin() or a test builds
 * the teams, ActionRound() plays one turn, finishRound() closes a round, and after two rounds
 * playExchange() settles the clash step by step unless skipToEnd() cuts it short. The match holds
 * plain pointers to fighters that the fixture owns.
 */
#include "team/battle/team_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "engine/random.h"
#include "team/battle/team_match.h"

namespace qv {
namespace {

class TeamMatchTest : public testing::Test {
protected:
    TeamMatchTest() { seedRandom(1); }

    // Fighters of that health, whose blows do no damage.
    void begin(std::vector<float> heroes, std::vector<float> enemies) {
        // Defence has to be 0 as well as Power: a blow then does 0 - 2 * 0 = 0, whereas a negative
        // difference would still do 1 damage.
        BySide<TeamMatch::Team> teams;
        for (Side side : kSides)
            for (float hp : side == Side::Hero ? heroes : enemies)
                teams[side].push_back(add({.Power = 0, .Defence = 0, .Heath = hp}));
        match = TeamMatch(teams);
    }
    Combatant* add(DataHero hero, std::vector<DataSkill> skills = {}) {
        return &fighters.emplace_back(std::move(hero), std::move(skills));
    }
    // Asks finishRound() before each turn, as it also moves the match on to the next round once it
    // answers true. Returns how many turns were still left.
    int playOutRound() {
        int turns = 0;
        for (; !match.finishRound(); ++turns)
            match.ActionRound();
        return turns;
    }
    void reachClash(std::vector<float> heroes, std::vector<float> enemies) {
        begin(std::move(heroes), std::move(enemies));
        playOutRound();
        playOutRound();
    }

    // A deque leaves its elements in place as it grows at the end, so the pointers that add() has
    // handed out stay valid. A vector could move them.
    std::deque<Combatant> fighters;
    TeamMatch match;
};

TEST(TeamRules, DefenceCountsTwiceAgainstBlowsAndNotAgainstSkills) {
    // The fraction is cut: 100.9 - 2 * 20 = 60.9 gives 60. An exact 0 stays 0, but a difference
    // below 0, as with a defence of 60, becomes 1.
    EXPECT_EQ(meleeDamage({.Power = 100.9f}, {.Defence = 20}), 60);
    EXPECT_EQ(meleeDamage({.Power = 100}, {.Defence = 50}), 0);
    EXPECT_EQ(meleeDamage({.Power = 100}, {.Defence = 60}), 1);
    // PowerAdd is a percentage of Power: 200 * 1.4 = 280. The lead in Ki comes on top, 90 - 50 =
    // 40 making 320; with 30 against 50 there is no lead and 1 is added instead.
    EXPECT_EQ(skillDamage({.Power = 200, .Ki = 30}, {.PowerAdd = 140}, {.Defence = 999, .Ki = 50}), 281);
    EXPECT_EQ(skillDamage({.Power = 200, .Ki = 90}, {.PowerAdd = 140}, {.Defence = 999, .Ki = 50}), 320);
}

TEST(TeamRules, EnemiesAreTheChosenMapAndThoseBeforeItAtItsStrength) {
    std::vector<DataMapTeam> maps;
    for (int id = 1; id <= 6; ++id)
        maps.push_back({.ID = id, .MapName = std::to_string(id), .MapOverAll = id * 20});
    // The chosen map comes first and those before it follow, up to four in all, so map 6 gives 6,
    // 5, 4, 3. An unknown id gives the first map alone.
    for (const auto& [id, expected] : std::map<int, std::string>{{1, "1"}, {3, "321"}, {6, "6543"}, {99, "1"}}) {
        std::string names;
        for (const DataHero& enemy : enemyTeamRows(maps, id))
            names += enemy.HeroName;
        EXPECT_EQ(names, expected);
    }
    // Map 5 has a strength of 100, and its last enemy is map 2, whose own strength is 40. The
    // expected 80, 13, 600 and 100 are shares of the 100.
    const DataHero last = enemyTeamRows(maps, 5).back();
    EXPECT_EQ(std::vector({last.Power, last.Defence, last.Heath, last.Ki}), std::vector<float>({80, 13, 600, 100}));
    EXPECT_TRUE(enemyTeamRows({}, 1).empty());
}

TEST(TeamRules, LockedSkillsGiveWayToTheFirstAndNoSkillsToBlows) {
    const auto shares = [](std::vector<DataSkill> skills) {
        seedRandom(1);
        const Combatant fighter({}, std::move(skills));
        std::map<std::optional<Skill>, double> percent;
        // One draw in 20000 is 0.005 percent. The key without a skill stands for a plain blow.
        for (int draw = 0; draw < 20000; ++draw)
            percent[drawSkill(fighter)] += 0.005;
        return percent;
    };
    auto open = shares(BuiltInEnemySkills());
    EXPECT_NEAR(open[Skill::First], 15, 1);
    EXPECT_NEAR(open[Skill::Second], 5, 1);
    EXPECT_NEAR(open[Skill::Third], 5, 1);
    // With two locked skills and no third, the first takes over the shares of the others: 15 + 5 +
    // 5 = 25. It does so although it is locked itself.
    EXPECT_NEAR(shares({{.Unlock = kYes}, {.Unlock = kYes}})[Skill::First], 25, 1);
    EXPECT_NEAR(shares({})[std::nullopt], 100, 0.001);
}

TEST_F(TeamMatchTest, EachSlotFightsItsOppositeAndTheSidesAlternate) {
    begin({9, 9, 9, 9}, {9, 9, 9});
    const TeamMatch::Team &heroes = match.team(Side::Hero), &enemies = match.team(Side::Enemy);
    // Turn by turn the slot goes 0, 1, 2, 0, 1, 2 while the attacking side switches, so both
    // fighters of a pair have struck once after six turns. The fourth hero has no opposite and is
    // not among them.
    const std::pair<Combatant*, Combatant*> expected[] = {{heroes[0], enemies[0]}, {enemies[1], heroes[1]},
                                                          {heroes[2], enemies[2]}, {enemies[0], heroes[0]},
                                                          {heroes[1], enemies[1]}, {enemies[2], heroes[2]}};
    for (const auto& pair : expected) {
        const TeamMatch::Turn turn = match.ActionRound();
        EXPECT_EQ(std::pair(turn.attacker, turn.hits.at(0).target), pair);
    }
    heroes[0]->fall();
    EXPECT_TRUE(match.ActionRound().hits.empty());
    // A round has 18 turns here, of which six were played above and a seventh went by without a
    // target.
    EXPECT_EQ(playOutRound(), 18 - 7);
    EXPECT_EQ(match.round(), Round::Two);
}

TEST_F(TeamMatchTest, TheSecondSkillHitsEveryoneWhoStands) {
    // The second skill comes up in about 5 percent of the draws, so a new match is set up until
    // its first turn happens to use it.
    for (int attempt = 0; attempt < 500; ++attempt) {
        const TeamMatch::Team enemies{add({.Ki = 0}), add({.Heath = 0}), add({.Ki = 50})};
        match = TeamMatch({{add({.Power = 10, .Ki = 100}, BuiltInEnemySkills())}, enemies});
        const TeamMatch::Turn turn = match.ActionRound();
        if (turn.skill != Skill::Second) continue;
        EXPECT_EQ(turn.hits.size(), 2);
        // The lead in Ki is 100 here and 50 for the third enemy; the skill adds 22 to both. The
        // second enemy starts with no health and is not hit.
        EXPECT_EQ(enemies[0]->GetHeroHp(), 500 - 122);
        EXPECT_EQ(enemies[2]->GetHeroHp(), 500 - 72);
        return;
    }
    FAIL() << "the second skill was never drawn";
}

TEST_F(TeamMatchTest, TheClashAndASkipAtAnyPointOfItAgree) {
    // The expected numbers follow from the last of each side meeting first and the survivor
    // keeping the difference. In the final case 10 and 10 wear 800 down to 780, 900 beats that
    // with 120 left, and 120 beats 50: four exchanges.
    const struct {
        std::vector<float> heroes, enemies;
        int exchanges, stars;
    } cases[] = {
        {{1000.9f}, {1000}, 1, 1},        {{800, 500}, {900}, 2, 1}, {{1000}, {600, 600}, 2, 0},
        {{500}, {100, 500}, 1, 0},        {{100, 500}, {500}, 1, 1}, {{300, 500}, {400, 500}, 2, 0},
        {{900, 10, 10}, {50, 800}, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (int skipAfter = 0; skipAfter <= c.exchanges; ++skipAfter) {
            reachClash(c.heroes, c.enemies);
            for (int i = 0; i < skipAfter; ++i)
                match.playExchange();
            EXPECT_EQ(match.clashWinner().has_value(), skipAfter == c.exchanges);
            // The clash is ended on a copy, so that the match itself can still be skipped from the
            // same point.
            if (TeamMatch watched = match; watched.clashWinner()) {
                watched.endClash();
                EXPECT_EQ(watched.result()->stars, c.stars);
            }
            EXPECT_EQ(match.skipToEnd().stars, c.stars) << "after " << skipAfter;
        }
    }
}

TEST_F(TeamMatchTest, TheTeamThatStillStandsWinsAndTheHeroesWinWhenBothFall) {
    struct Case {
        std::vector<float> heroes;
        std::vector<float> enemies;
        bool heroWin;
        bool enemyWin;
        std::optional<int> stars;
    };
    // There is no result while both sides have someone standing. A win before the clash is worth
    // three stars, where one won in the clash is worth one.
    const Case cases[] = {
        {{10, 0}, {0, 5}, false, false, std::nullopt},
        {{10, 0}, {0, 0}, true, false, 3},
        {{0, 0}, {5}, false, true, 0},
        {{0}, {0}, true, true, 3},
    };
    for (const Case& c : cases) {
        begin(c.heroes, c.enemies);
        EXPECT_EQ(match.CheckIsHeroWin(), c.heroWin) << c.heroes.size() << " against " << c.enemies.size();
        EXPECT_EQ(match.CheckIsEnemyWin(), c.enemyWin) << c.heroes.size() << " against " << c.enemies.size();
        const std::optional<TeamResult> result = match.result();
        EXPECT_EQ(result ? std::optional(result->stars) : std::nullopt, c.stars);
    }
}

TEST_F(TeamMatchTest, ADecidedClashStandsAgainstASkip) {
    reachClash({999.5f}, {1000});
    match.playExchange();
    EXPECT_EQ(match.skipToEnd().stars, 1);
}

// The giant falls only after both rounds. Without him the hero's 100 health faces an enemy with
// the default 500, so the skip has to be lost; his defence of 9000 must not turn it.
TEST_F(TeamMatchTest, TheFallenAddNoStrengthToASkip) {
    Combatant* giant = add({.Power = 0, .Defence = 9000});
    match = TeamMatch({{add({.Power = 0, .Defence = 0, .Heath = 100}), giant}, {add({.Power = 0, .Defence = 0})}});
    playOutRound();
    playOutRound();
    giant->fall();
    EXPECT_FALSE(match.skipToEnd().isWin());
}

}  // namespace
}  // namespace qv
