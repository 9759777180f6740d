/*
 * Resolves a fighter's assets and turns them into actions, sounds and the movement of a charge
 * ball, keeping no state of its own.
 */
#include "battle/fighter/fighter_parts.h"

#include "common/sound.h"

namespace qv {

FighterAssets GetNamePlist(std::string_view heroId, HeroClass form, const FighterCasting& casting) {
    const FighterAssets* base = findFighterAssets(heroId);
    if (!base) return *findFighterAssets(casting.standIn);
    const FighterAssets* sheet = findFighterAssets(casting.formId(heroId, form));
    FighterAssets assets = sheet ? *sheet : *base;
    // Changes a copy, so the table keeps its voices. As a form of MajinBuu, EvilBuu then speaks as
    // MajinBuu.
    if (casting.keepsBaseVoice) assets.soundName = base->soundName;
    return assets;
}

ActionPtr fighterFrames(const FighterAssets& assets, std::string_view word, int first, int count, float delay) {
    return act::animate(animationWithPrefix(assets.framePrefix, word, first, count, delay));
}

void sayAs(const FighterAssets& assets, Voice voice) {
    sound::effect(voiceFile(assets.soundName, voice));
}

ChargePoints chargePointsOf(Vec2 hand, Vec2 release, const std::function<Vec2(Vec2)>& fromFigure) {
    // Added before the conversion, so `release` is mirrored along with the hand if `fromFigure`
    // mirrors.
    return {fromFigure(hand), fromFigure(hand + release)};
}

void gatherBall(Sprite& ball, Vec2 scale, ChargePoints points, float seconds) {
    ball.setScale(scale);
    ball.setVisible(true);
    ball.setPosition(points.start);
    ball.runAction(act::sequence({act::delay(seconds), act::moveTo(0.12f, points.end)}));
}

}  // namespace qv
