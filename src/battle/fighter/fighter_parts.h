// What the fighters of both kinds of battle do alike: find their pictures, play frames of their sheet, call their own
// steps, speak, and gather a beam's ball in the hand.
#pragma once

#include <functional>
#include <string_view>

#include "battle/fighter/asset_table.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace qv {

// How a kind of battle casts its fighters.
struct FighterCasting {
    // The id of a hero's form.
    std::string_view (*formId)(std::string_view hero, HeroClass form);
    // What an id that no fighter has is drawn as.
    std::string_view standIn;
    // Whether a form speaks with its base form's voice.
    bool keepsBaseVoice;
};

// The id, sheet, frames and voice of `heroId` in that form. A form without a sheet of its own is drawn in the base one.
FighterAssets GetNamePlist(std::string_view heroId, HeroClass form, const FighterCasting& casting);

// `count` frames of the fighter's sheet from number `first`, played once.
ActionPtr fighterFrames(const FighterAssets& assets, std::string_view word, int first, int count, float delay);
void sayAs(const FighterAssets& assets, Voice voice);

// An action that runs one step of `figure`.
template <class Figure>
ActionPtr callStep(Figure* figure, void (Figure::*step)()) {
    return act::call([figure, step] { (figure->*step)(); });
}

// Where a beam's ball gathers, and where it moves when the charge is over: the hand, and `release` beyond it, both in
// design units from the figure, which `fromFigure` turns into points.
struct ChargePoints {
    Vec2 start;
    Vec2 end;
};
ChargePoints chargePointsOf(Vec2 hand, Vec2 release, const std::function<Vec2(Vec2)>& fromFigure);
// Shows the ball at `points.start`, and moves it to `points.end` after `seconds`.
void gatherBall(Sprite& ball, Vec2 scale, ChargePoints points, float seconds);

}  // namespace qv
