// A strong hero wins every mode through the real screens. A missing asset or a failed statement throws.
#include <gtest/gtest.h>

#include "journey/player.h"
#include "screens/story/chapter_layouts.h"

namespace qv::playtest {
namespace {

// Plays each mode from a fresh save through the same steps: enter opens the mode from Home,
// chooseNextHero picks a fighter, and win fights and closes the result. The update of DataHero has
// no WHERE, so whichever hero is picked has the same great strength.
class Campaign : public testing::Test, protected Player {
protected:
    Campaign() {
        play("fresh");
        sql("UPDATE DataHero SET Unlock = 'No', Power = 200000, Defence = 20000, Heath = 2000000");
    }

    void enter(std::string_view modeButton) {
        play("set int kUserVote 0", "open Home", "wait 1.2", fmt::format("press {}", modeButton), "wait 0.6");
    }

    // Each fight is another hero's.
    void chooseNextHero() {
        play("until SelectHero", "wait 0.5");
        // The arrow is kept between fights, so the choice walks to one end of the heroes and then
        // back: once TapRight.png is gone, TapLeft.png is pressed until that is gone too.
        if (!hasButton(arrow_)) arrow_ = arrow_ == "TapRight.png" ? "TapLeft.png" : "TapRight.png";
        play("press " + arrow_, "wait 0.5", "press MapFightBt.png");
    }

    void collect(std::string_view resultScreen) {
        // A lost fight fails here. The random item below is pressed only if the result offers one.
        play(fmt::format("until {} 200", resultScreen), "wait 6", "expect no-picture LoseText.png");
        if (hasButton("RandomItem1.png")) play("press RandomItem1.png", "wait 6");
        play("press Close-icon.png", "wait 0.6");
    }

    void win(std::string_view resultScreen) {
        play("until GameLayer", "autofight");
        collect(resultScreen);
    }

    // The rows are whatever may follow FROM: a table, a table with a WHERE, or a subquery in
    // brackets.
    void expectCount(std::string_view rows, int count) {
        EXPECT_EQ(sql(fmt::format("SELECT COUNT(*) FROM {}", rows)), std::to_string(count)) << rows;
    }

private:
    std::string arrow_ = "TapRight.png";
};

TEST_F(Campaign, TheStoryIsWonMapByMap) {
    enter("MapBt.png");
    int map = 0;
    for (const ChapterLayout& chapter : kChapterLayouts) {
        // The map number runs on through the chapters, so it is 0 only before the first, which
        // needs no turning of the page.
        if (map > 0) play("press MapNextBt.png", "wait 0.6");
        for (Vec2 place : chapter.places) {
            ++map;
            tap(toScreen(place));
            play("wait 0.5", fmt::format("expect setting kUserLastMap {}", map), "press MapFightBt.png");
            chooseNextHero();
            win("VictoryStory");
        }
    }
    expectCount("DataMap WHERE MapStar > 0", 120);
}

TEST_F(Campaign, EachLegendFalls) {
    sql("UPDATE DataMap SET MapUnlock = 'No'");
    enter("BossBt.png");
    // The mode is entered once, so closing each result must lead back to the legends.
    for (const char* legend : {"Frieza", "Cell", "MajinBuu", "KidBuu", "Broly", "Goku"}) {
        play(fmt::format("press Legend{}.png", legend), "press FightLegendBt.png");
        chooseNextHero();
        win("VictoryLegend");
    }
}

TEST_F(Campaign, AnArenaRunEndsWithAChampion) {
    constexpr int kOpponents = 58;
    sql("UPDATE DataMap SET MapUnlock = 'No'");
    enter("ArenaBt.png");
    play("press okBt.png");
    chooseNextHero();
    for (int opponent = 1; opponent <= kOpponents; ++opponent) {
        play("until ArenaMap", "wait 2", "press UnknowAvatar.png", "wait 4.5", "press MapFightBt.png", "wait 0.4",
             "press MapFightBt.png");
        win("VictoryArena");
    }
    play("wait 2", "expect text \"You Are The Biggest Champion\"");
    // Names are counted once each, so an opponent met twice would leave the count short of 58.
    expectCount("(SELECT DISTINCT MapsName FROM DataArenaMap)", kOpponents);
}

TEST_F(Campaign, ATeamClearsEveryMap) {
    constexpr int kMapsInPage = 8;
    constexpr int kMaps = 64;
    sql("UPDATE DataMap SET MapUnlock = 'No'");
    sql("UPDATE DataTeam SET Hero1Name = 'Verud'");
    play(fmt::format("set int kUserTeamKey {}", kMaps));
    enter("TeamBt.png");
    play("press MapFightBt.png");
    for (int map = 0; map < kMaps; ++map) {
        // Every hero has a turn in every place.
        for (int slot = 1; slot <= 3; ++slot)
            sql(fmt::format("UPDATE DataTeam SET Hero{}Name = (SELECT HeroName FROM DataHero WHERE ID = {})", slot,
                            (map + slot) % 16 + 1));
        // Maps count from 0 but buttons from 1 on each page: map 10 is button 3, fought by heroes
        // 12, 13 and 14.
        play("until TeamMap", fmt::format("press FightMapTeam.png {}", map % kMapsInPage + 1), "until TeamGame");
        collect("VictoryTeam");
    }
    // The 64 keys given at the start must be used up by the 64 fights.
    play("expect setting kUserTeamKey 0");
    expectCount("DataMapTeam WHERE MapStar > 0", kMaps);
}

}  // namespace
}  // namespace qv::playtest
