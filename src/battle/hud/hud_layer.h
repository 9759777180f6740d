// The battle's heads-up display: the direction pad, the action buttons, both sides' avatars and bars, the hit counter
// and the end banner. It knows no fighter: the battle pushes every value in. Energy (MP) alone lives here, as the
// percentage of each side's bar.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/hud/action_button.h"
#include "battle/hud/action_dpad.h"
#include "battle/hud/gauge.h"
#include "common/pointing_hand.h"
#include "common/side.h"

namespace qv {

// In energy points.
struct ManaFigures {
    float maxMp = 0;
    std::array<float, 3> skillCosts{};
};

enum class Verdict { YouWin, GameOver, TimeOut };

// Where a transformation is offered: in place of the ki-charge button, or above it.
enum class OfferPlace { KiCharge, Upper };

// What a player presses in a battle, beside the pad, by what it does and never by its picture. The desktop host's keys
// press these.
enum class Control {
    Fight,
    Shot,  // The combo button where it stands in for the small shot's, else the small shot's.
    KiCharge,
    SkillMenu,
    Skill1,
    Skill2,
    Skill3,
    Transform,  // The highest transformation on offer.
    Guard,      // The counter, else the defence; in a struggle, both tap buttons.
    Pause,      // The pause button; on the panel, resume; the help picture, which resumes too.
};

class HudLayer : public Layer {
public:
    // For the two fighters that the settings name. The sheets of the controls must have been added.
    static HudLayer* create() { return make<HudLayer>(); }
    HudLayer();

    void setDelegates(ActionDPadDelegate* pad, ActionButtonDelegate* button);

    // Bars.
    void setManaPoint(Side side, const ManaFigures& figures) { sides_[side].mana = figures; }
    void setHitPoints(Side side, float percent) { sides_[side].hp->setWithTrail(percent); }
    void rageHpBoss() { sides_.enemy.hp->refill(); }
    void addMp(Side side, float points);
    void spendMp(Side side, float points);
    void setMpPercentage(Side side, float percent);
    float mpPercentage(Side side) const { return sides_[side].mp->percentage(); }
    float heroMpPercentage() const { return mpPercentage(Side::Hero); }
    // Whether the player's bar has room for more.
    bool checkHeroMp() const { return heroMpPercentage() < 100; }
    // The share of the player's skill 1, 2 or 3 that its energy does not cover, in percent.
    float missingForSkill(int skill) const;

    // Avatars, hit counter and banner.
    void setTranFromAvatar(std::string_view formId);
    // Slides avatars and bars in.
    void moveBar();
    void hideProgesHPandMP() { setBarsVisible(false); }
    void showProgesHPandMP() { setBarsVisible(true); }
    void showHitWithValue(int count, Side attacker);
    void showMessage(Verdict verdict);

    // Buttons.
    void showCoreButton();
    // The combo button stands in for the small shot's while heroChainCombo is above 0.
    void showButtonCombo();
    // Locks the pad and the fight, shot, charge, menu, combo and transformation buttons, and takes them away.
    void lockControls();
    // Unlocks them, and brings back the pad, the fight button and whatever belongs in the ki-charge place.
    void unlockControls(int form);
    // After unlockControls().
    void restoreSmallShotButton();
    void restoreSkillMenuButton();
    // For the defend and the counter button, which are only there while the player may use them.
    void openWindow(HudButtonTag button);
    void closeWindow(HudButtonTag button);
    // The combo button stands in for the small shot's while this is above 0.
    void setHeroChainCombo(int chainCombo) { heroChainCombo = chainCombo; }
    // As a small shot begins to charge.
    void fillSmallShotRing() { kameNhoBt->ring->setPercentage(100); }

    // The skill menu.
    void setHeroUnlockSkill(bool skill2, bool skill3) { skillUnlocked_ = {true, skill2, skill3}; }
    void showButtonSkill();
    // Safe while the menu is closed.
    void hideButtonSkill();
    bool isSkillMenuOpen() const;

    // Transformations. Forms count from 1, and button n changes into form n + 1.
    void showTransform(int number, OfferPlace place);
    // The ki-charge place keeps the button that was offered last only while the bar is full and it is that of `form`.
    void showTransformBt(int form);

    // Controls, for a player that is not a finger on the screen (hud_controls.cpp).
    // For a control that the battle shows itself, beside the HUD's buttons. Before the scene runs.
    void addBattleControl(Control control, const Node* place);
    // Where fingers press `control`: the first of the HUD's buttons for it that is on the screen or, if none is, each
    // place that the battle added for it that is. None while the control is nowhere on the screen.
    std::vector<Vec2> touchesFor(Control control) const;
    // Where a finger holds the pad towards `direction`, a unit vector.
    Vec2 padTouch(Vec2 direction) const;
    // Whether the pad is on the screen and not locked.
    bool isPadFree() const;

    // The pad, and the locks that the battle sets on it beside lockControls(): while the fighter guards, say.
    void setPadVisible(bool visible);
    void setPadLocked(bool locked);

    // One button or the pad, to look at. A transformation button that the fighter lacks, whose own tag is None, is
    // found by its place in the row. None names no button: asking for it is reported as a fault.
    const ActionButton* button(HudButtonTag button) const { return buttonFor(button); }
    const ActionDPad* pad() const { return dPad; }

    // The tutorial's pointing hand, over the buttons. pointAt() shows the button and the hand beside it; offer() puts
    // the button at `place` first.
    void pointAt(HudButtonTag button);
    void offer(HudButtonTag button, Vec2 place);
    // Back and forth from `fromPad` beside the pad's centre to `way` further on, until another lesson.
    void slideHand(Vec2 fromPad, Vec2 way);
    void hideHand();
    const Sprite* hand() const { return tutorialHand_->sprite(); }
    // Leaves the button where it is, and only hides it; putAway() moves it out of the screen and leaves it shown.
    void hideButton(HudButtonTag button);
    void putAway(HudButtonTag button);

private:
    static constexpr int kControlOpacity = 118;

    struct SideDisplay {
        Sprite* avatar = nullptr;
        Gauge* hp = nullptr;
        Gauge* mp = nullptr;
        ManaFigures mana;
    };

    // hud_layer.cpp
    // Both start outside the screen, on their own side.
    void setAvatarHero(std::string_view heroId, std::string_view enemyId);
    void createBars(Side side);
    Label* createHitLabel(std::string_view text);
    void refreshSkillMenuRing();
    void setBarsVisible(bool visible);

    // hud_buttons.cpp
    void setButtonHero(std::string_view heroId);
    ActionButton* addButton(HudButtonTag tag, std::string_view picture, std::string_view ringPicture, RingType type);
    void addTransformButtons(std::string_view heroId);
    std::vector<ActionButton*> lockableButtons() const;

    // hud_controls.cpp
    std::vector<const Node*> buttonsFor(Control control) const;
    ActionButton* buttonFor(HudButtonTag tag) const;

    ActionDPad* dPad;
    ActionButton* fightBt;
    ActionButton* kameNhoBt;
    ActionButton* luyenKiBt;
    ActionButton* skillMenuBt;
    ActionButton* defendBt;
    ActionButton* counterBt;
    std::array<ActionButton*, 3> skillBt;
    std::array<ActionButton*, 5> transBt;
    ActionButton* comboBt;
    std::optional<PointingHand> tutorialHand_;  // Added after the other children.

    int heroChainCombo = 0;

    BySide<SideDisplay> sides_;
    std::vector<ActionButton*> buttons_;
    std::vector<std::pair<Control, const Node*>> battleControls_;
    Label* hitLabel_;
    Label* hitNumberLabel_;
    Sprite* bannerSprite_ = nullptr;
    std::array<bool, 3> skillUnlocked_{true, false, false};
    int currentForm_ = 1;
    int transformBtNumber_ = 0;  // The button offered last; 0 for none.
};

}  // namespace qv
