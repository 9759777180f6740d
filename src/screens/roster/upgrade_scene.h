// The stat screen: points are moved onto the current hero's four stats and back, and count only once they are saved.
#pragma once

#include <array>
#include <vector>

#include "common/hero_pictures.h"
#include "screens/roster/hero_screen.h"
#include "screens/roster/stat_plan.h"

namespace qv {

class FoldingPanel;

class UpgradeScene : public HeroScreen {
public:
    static Scene* createScene(Origin origin) { return sceneWith<UpgradeScene>(origin); }
    explicit UpgradeScene(Origin origin) : HeroScreen(origin) {}

    bool init() override;
    // A touch that no button takes closes the warning.
    bool onTouchBegan(const Touch& touch) override;

private:
    // The points that one click moves, and the pictures of the button that chooses them.
    struct Step {
        int points;
        const char* picture;
        const char* chosenPicture;
        float x;
    };

    struct StatRow {
        MenuItem* up = nullptr;
        MenuItem* down = nullptr;
        Label* value = nullptr;
        Label* added = nullptr;
        Sprite* arrow = nullptr;
    };

    static constexpr std::array<Step, 3> kSteps{{
        {1, "UpOneBt.png", "UpOneBtSelect.png", 290},
        {5, "UpFiveBt.png", "UpFiveBtSelect.png", 410},
        {10, "UpTenBt.png", "UpTenBtSelect.png", 530},
    }};
    static constexpr Vec2 kButtonScale{1, 1.15f};
    static constexpr Place kSavePlace{{90, -220}, kButtonScale};

    static constexpr float rowY(Stat stat) { return 180 - 80 * static_cast<float>(stat); }
    static constexpr Place upPlace(Stat stat) { return {{410, rowY(stat)}, kButtonScale}; }
    static constexpr Place downPlace(Stat stat) { return {{530, rowY(stat)}, kButtonScale}; }
    StatRow& row(Stat stat) { return rows_[static_cast<int>(stat)]; }

    // False where the hero or the skills could not be read. A hero with negative stats is reset first.
    bool readHero();
    // False where the heroes could not be read.
    bool GetHeroByName();
    void addPanels();
    void CreateMenu();
    void CreateText();
    // The strip of the hero's stars.
    std::string SetStar() const { return starStrip(hero_.HeroStar); }
    void CreateWarning();
    void enableClick(bool enabled);
    void enableNavigation(bool enabled);
    void ItemSceneClick();
    void SkillSceneClick();
    void ShopClick();
    void CloseClick();
    void openPrevious();

    // Points.
    void chooseStep(int points);
    void UpStatClick(Stat stat);
    void DownStatClick(Stat stat);
    void raise(Stat stat);
    void SaveClick();
    void changeText();

    // Refusals.
    void checkHero();
    void offerPoints();
    void refuseLowering();
    void endMessage();
    void warn(std::string_view text);
    void showWarning(bool open);
    void ShowMaxStats();
    bool stopsAtCap(Stat stat);

    // The first-run guide.
    void SetTutorial();
    void guideUpOrDown();
    void guideSave();
    struct Lessons;

    DataHero hero_;  // As saved.
    std::vector<DataSkill> skills_;
    StatPlan plan_;
    int pointStep_ = 1;
    bool warningClicks_ = false;  // The touch that closes the warning makes a sound.

    std::array<StatRow, kStats.size()> rows_;
    std::array<MenuItem*, kSteps.size()> stepButtons_{};
    MenuItem* itemButton_ = nullptr;
    MenuItem* skillButton_ = nullptr;
    MenuItem* saveButton_ = nullptr;
    MenuItem* closeButton_ = nullptr;
    Label* overAllLabel_ = nullptr;
    Label* pointsLabel_ = nullptr;
    FoldingPanel* warning_ = nullptr;
    Label* warningLabel_ = nullptr;
};

}  // namespace qv
