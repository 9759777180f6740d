// The scenery of a team battle: the background, the round's banner, the band behind a skill and the pictures of
// impact. They are made once, on the battle's own layer, so that they draw in turn with the fighters. Points are on the
// screen.
#pragma once

#include <array>
#include <string_view>

#include "common/widgets.h"

namespace qv {

class TeamStage {
public:
    TeamStage(Node& layer, int mapId);

    // Once a frame.
    void scrollStreaks();

    void setBanner(std::string_view picture) { battleBannerSprite_->setPicture(picture); }
    // Shows the banner for two seconds, after `delay`.
    void RunStartRound(float delay);
    // Over a fighter who has just taken that form.
    void showFormName(std::string_view name, Vec2 fighter);

    // Opens the band behind `attacker`, and names the skill once it has been fired.
    void showSkill(std::string_view name, Vec2 attacker, int facing);
    // Opens or closes that band.
    void ShowEffectKame(bool show);

    void RunHitEffect(Vec2 point);
    void ShowHitKameEffect(Vec2 point);
    void ShowHitKame2Effect(Vec2 point);

    // The band again, wider and in front of the fighters.
    void openClashBand();
    void foldClashBand(Callback onFolded);

private:
    // In seconds.
    struct TitleTimes {
        float delay;
        float opening;
        float reading;
    };

    void openBand(float height);
    void showStreaks(bool shown);
    void RunTitleKame(std::string_view name, Vec2 point, const TitleTimes& times);

    Sprite* blackScreenSprite_;
    Sprite* specialBackgroundSprite_;
    std::array<Sprite*, 2> specialStreakSprites_;
    Sprite* roundMessageSprite_;
    Sprite* battleBannerSprite_;
    Sprite* hitFlashSprite_;
    Sprite* beamHitSprite_;
    Sprite* ballBlastSprite_;
    Sprite* skillTitleSprite_;
    Label* skillNameLabel_;
};

// The drawing order of the clash's band. Its beams lie on top of it.
inline constexpr int kClashZ = 900;
// The height of its middle, in design units.
inline constexpr float kClashY = -190;

}  // namespace qv
