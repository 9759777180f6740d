// The carousel of heroes before a story, arena or legend fight. In the story a raid ticket can stand in for the fight.
#pragma once

#include <optional>
#include <vector>

#include "common/screen.h"
#include "data/saved.h"

namespace qv {

class SelectHero : public Screen {
public:
    static Scene* createScene() { return sceneWith<SelectHero>(); }

    bool init() override;

private:
    // A button for the centred hero, and the halo that is shown with it. Both are null where the mode has none.
    struct Choice {
        MenuItem* item = nullptr;
        Sprite* glow = nullptr;

        void show(bool shown) const;
    };

    void createBackground();
    void createCards();
    Sprite* addGlow(const char* picture, Vec2 at, Vec2 scale, Vec2 grown);
    void CreateMenu();
    void CreateShop();
    void startGuide();

    void MoveEffect();
    void CarouselSlotSettled();
    void TapLeftClick();
    void TapRightClick();
    void turn(int by);

    void Fight();
    void CloseClick();
    // To the screen before this one.
    void leave() const;

    GameMode gameMode = GameMode::Story;
    std::vector<DataMap> dataMaps;
    std::vector<DataHero> sortedHeroes;
    std::optional<int> centred;  // Nothing when there is no hero at all.
    bool isTapEnabled = false;

    std::vector<Sprite*> heroCards;
    Menu* mainMenu = nullptr;
    // Not the shared pager's rule: both arrows start shown, the right one even on the last hero, and the left one hides
    // on the first hero only once the cards settle.
    MenuItem* tapLeftItem = nullptr;
    MenuItem* tapRightItem = nullptr;
    Choice fight;
    Choice unlock;
    Choice raid;
};

}  // namespace qv
