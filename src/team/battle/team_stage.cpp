/*
 * Builds every picture of the scenery once, hidden, transparent or folded flat where it should not
 * show yet, and then plays timed action sequences on them. Skills and the final clash share one
 * band and one pair of streaks, which openBand() and showStreaks() bring up together. The title
 * and its label are shared as well, by form names and skill names. The methods return at once
 * while the sequences run on, so callers have to fit their own timing to them.
 */
#include "team/battle/team_stage.h"

#include "battle/waves/wave.h"
#include "common/sound.h"
#include "team/battle/team_layout.h"

namespace qv {
namespace {

constexpr int kEffectZ = 100;
constexpr int kTitleZ = 101;

constexpr float kBandWidth = 1.1f;
constexpr float kBandSeconds = 0.05f;
constexpr float kStreakSpacing = 1456;
constexpr float kStreakStep = 24;  // A frame.

// Folded means no height but full width, so the plate and the title open vertically from a line.
constexpr Vec2 kPlateFolded{0.35f, 0};
constexpr Vec2 kTitleFolded{1.1f, 0};

Sprite* addImpact(Node& layer, std::string_view frame, float scale) {
    Sprite* impact = layer.addChild(hidden(Sprite::createWithFrame(frame)), kEffectZ);
    impact->setScale(layout::scaled(scale));
    return impact;
}

// The sprite is reused for every blast: it is moved and shown here, and hidden again 0.2 s after
// its animation ends.
void explode(Sprite* impact, Vec2 point, ActionPtr animation) {
    sound::effect("explosion.wav");
    impact->setPosition(point);
    impact->setVisible(true);
    impact->runAction(act::sequence({std::move(animation), act::delay(0.2f), act::hide()}));
}

}  // namespace

// The sheet is loaded before addImpact() makes sprites by frame name. The order of the calls also
// matters for sprites with no drawing order of their own, the background coming first.
TeamStage::TeamStage(Node& layer, int mapId) {
    pictures::addSheet("hieuung.plist");
    addSprite(layer, teamBackground(mapId), {.scale = {1, 1.27f}});
    blackScreenSprite_ = hidden(addSprite(layer, "BlackSceen.png", {.scale = {1.4f, 1.2f}}));
    specialBackgroundSprite_ = hidden(addSprite(layer, "specialBg.png", {{0, kClashY}, {kBandWidth, 0}}));
    // The two streaks start side by side, at 0 and 1456, so that one follows the other across the
    // screen.
    for (int i = 0; i < std::ssize(specialStreakSprites_); ++i)
        specialStreakSprites_[i] =
            hidden(addSprite(layer, "BgSpecEffect.png", {{kStreakSpacing * i, -200}, {1, 0.5f}}));

    roundMessageSprite_ = addSprite(layer, "BgMessage.png", {{0, -156}, kPlateFolded, kEffectZ});
    roundMessageSprite_->setOpacity(100);
    hitFlashSprite_ = transparent(addSprite(layer, "HitEffect.png", {{}, {0, 0}, kEffectZ}));
    beamHitSprite_ = addImpact(layer, "trungdon1.png", 1.3f);
    ballBlastSprite_ = addImpact(layer, "kameNo1.png", 1.5f);
    battleBannerSprite_ = addSprite(layer, "Battle.png", {{0, -160}, {0, 0}, kEffectZ});
    skillTitleSprite_ = addSprite(layer, "TitleKame.png", {{}, kTitleFolded, kTitleZ});
    skillNameLabel_ = hidden(addLabel(layer, font::kHit, "", {{}, {0.65f, 0.65f}, kTitleZ}));
}

void TeamStage::scrollStreaks() {
    for (Sprite* streak : specialStreakSprites_) {
        // A streak past -1456 jumps to +1456 instead of taking its step. One that starts at 0
        // reaches -1464 on its 61st step and jumps on the next.
        const bool hasLeft = streak->x() < layout::at({-kStreakSpacing, 0}).x;
        streak->setX(hasLeft ? layout::at({kStreakSpacing, 0}).x : streak->x() - kStreakStep * layout::factors().x);
    }
}

void TeamStage::RunStartRound(float delay) {
    // A sequence acts only on the sprite that runs it, so the plate's sequence starts the banner's
    // scaling through a call. That call takes no time itself, which is why a delay follows each
    // one: the last 0.1 s lets the banner fold before the plate does.
    const auto scaleBanner = [this](float scale) {
        return act::call([this, scale] { battleBannerSprite_->runAction(scaleToDesign(0.1f, {scale, scale})); });
    };
    roundMessageSprite_->runAction(
        act::sequence({act::delay(delay), scaleToDesign(0.1f, {0.35f, 0.35f}), act::delay(0.1f), scaleBanner(0.5f),
                       act::delay(1.5f), scaleBanner(0), act::delay(0.1f), scaleToDesign(0.1f, kPlateFolded)}));
}

void TeamStage::showFormName(std::string_view name, Vec2 fighter) {
    RunTitleKame(name, fighter + layout::scaled({20, 170}), {.delay = 0, .opening = 0.1f, .reading = 1.1f});
}

// Label and title are separate sprites, so the label is switched on only once the title is open
// and off before it folds. Let one title finish before starting another, or two sequences will
// scale the same sprite.
void TeamStage::RunTitleKame(std::string_view name, Vec2 point, const TitleTimes& times) {
    skillNameLabel_->setText(name);
    skillNameLabel_->setPosition(point);
    skillTitleSprite_->setPosition(point);
    const auto showName = [this](bool shown) {
        return act::call([this, shown] { skillNameLabel_->setVisible(shown); });
    };
    skillTitleSprite_->runAction(
        act::sequence({act::delay(times.delay), scaleToDesign(times.opening, {1.1f, 1.2f}), showName(true),
                       act::delay(times.reading), showName(false), scaleToDesign(0.1f, kTitleFolded)}));
}

void TeamStage::showSkill(std::string_view name, Vec2 attacker, int facing) {
    // Band and streaks lie 20 design units above the attacker's position, and the streaks must
    // share the band's height to run inside it.
    const float y = attacker.y + 20 * layout::factors().y;
    specialBackgroundSprite_->setY(y);
    for (Sprite* streak : specialStreakSprites_)
        streak->setY(y);
    ShowEffectKame(true);
    // The title waits 3.15 s and opens in 0.2 s, so the name can be read from 3.35 s to 4.35 s,
    // after the beam has left. The factor `facing` shifts it 20 units forwards for either side.
    RunTitleKame(name, attacker + layout::scaled({20.0f * facing, 170}),
                 {.delay = kBandSeconds + 3.1f, .opening = 0.2f, .reading = 1});
}

// Closing hides the streaks at once and the band 0.05 s later. The band is hidden, not folded, so
// it keeps its height.
void TeamStage::ShowEffectKame(bool show) {
    if (show) return openBand(0.3f);
    showStreaks(false);
    specialBackgroundSprite_->runAction(act::sequence({act::delay(kBandSeconds), act::hide()}));
}

// The streaks wait for the band to be fully open, or they would show outside it.
void TeamStage::openBand(float height) {
    specialBackgroundSprite_->setVisible(true);
    specialBackgroundSprite_->runAction(
        act::sequence({scaleToDesign(kBandSeconds, {kBandWidth, height}), act::call([this] { showStreaks(true); })}));
}

// The dark screen comes and goes with the streaks, for skills and for the clash alike.
void TeamStage::showStreaks(bool shown) {
    setShown({blackScreenSprite_, specialStreakSprites_[0], specialStreakSprites_[1]}, shown);
}

// The flash fades in while its scale is still 0, so it is seen only as it grows. The last step
// folds it again, ready for the next hit; the whole takes 0.8 s.
void TeamStage::RunHitEffect(Vec2 point) {
    hitFlashSprite_->setPosition(point);
    hitFlashSprite_->runAction(act::sequence(
        {act::fadeIn(0.1f), scaleToDesign(0.2f, {1.25f, 1.25f}), act::fadeOut(0.3f), scaleToDesign(0.2f, {0, 0})}));
}

void TeamStage::ShowHitKameEffect(Vec2 point) {
    explode(beamHitSprite_, point, numberedFrames("trungdon", 5, 0.125f));
}

void TeamStage::ShowHitKame2Effect(Vec2 point) {
    explode(ballBlastSprite_, point, numberedFrames("kameNo", 6, 0.1f));
}

// Lifts band and streaks from behind the fighters to kClashZ and gives the streaks their full
// height. foldClashBand() does not undo this, so a skill shown afterwards would have its band in
// front too.
void TeamStage::openClashBand() {
    placeAt(specialBackgroundSprite_, {0, kClashY});
    specialBackgroundSprite_->setZOrder(kClashZ);
    for (Sprite* streak : specialStreakSprites_) {
        // Read from the band after placeAt() has moved it, so this has to come second.
        streak->setY(specialBackgroundSprite_->y());
        streak->setZOrder(kClashZ);
        streak->setScale(layout::factors());
    }
    openBand(0.65f);
}

// `onFolded` runs last, when the band has no size and the streaks are gone, so the caller can
// change the scene there.
void TeamStage::foldClashBand(Callback onFolded) {
    specialBackgroundSprite_->runAction(
        act::sequence({scaleToDesign(kBandSeconds, {0, 0}), act::call([this] { showStreaks(false); }),
                       act::call(std::move(onFolded))}));
}

}  // namespace qv
