// Making a team fighter, and keeping its pieces together.
#include "team/fighter/character.h"

#include "common/widgets.h"
#include "team/fighter/team_assets.h"

namespace qv {

// `fighter` has been moved into the base by the time the members are set, so they read getHero()
// instead. assets_ must stay declared before beams_ and display_, which use its id. A fighter
// exactly at the centre faces right.
Character::Character(Combatant fighter, Vec2 position, HeroClass form)
    : Combatant(std::move(fighter)),
      assets_(GetNamePlist(getHero().HeroName, form)),
      beams_(teamBeamsOf(assets_.id)),
      facing_(position.x > layout::at({}).x ? -1 : 1),
      display_(HealthDisplay::create(GetImageIcon(assets_.id), GetHeroHp())),
      hitLabel_(Label::create(font::kHit, "-1")) {
    // The sheet must be loaded before a frame is picked from it, and the position set before
    // InitEffect() places the shadow by it.
    pictures::addSheet(assets_.sheet);
    setFrame(fighterFrameName(assets_.framePrefix, "idle", 0));
    setFlippedX(facing_ < 0);
    setPosition(position);
    setScale(layout::factors());
    // At scale 0 the number stays unseen until RunHitText() swells it.
    hitLabel_->setScale(0);

    InitEffect();
    HeroKameStyle();
    SetInitAnimation();
    scheduleUpdate();
}

void Character::InitEffect() {
    pictures::addSheet("effectChar.plist");
    shadowSprite_ = loopingSprite("bong1", 3, 0.1f);
    shadowSprite_->setPosition(position() + layout::scaled({14, -5}));
    shadowSprite_->setScale(layout::factors());

    flameSprite_ = hidden(Sprite::createWithFrame("luaLuc1.png"));
    flameSprite_->setScale(layout::factors());
    animations_.vongluc = act::repeatForever(numberedFrames("luaLuc", 10, 0.08f));
}

void Character::HeroKameStyle() {
    teamKame1_ = TeamKame1::createTeamKame1(beams_.styles[0]);
    teamKame2_ = TeamKame2::createTeamKame2(beams_.styles[1]);
    teamKame3_ = TeamKame3::createTeamKame3(beams_.styles[2]);
    // The waves are not children of the figure and do not turn with it, so each is told the
    // direction.
    teamKame1_->huongKame = teamKame2_->huongKame = teamKame3_->huongKame = facing_;
}

// These actions are built once and reused by the moves. Count times delay gives their length: the
// single luyenLuc frame of 1.5 s is the whole power-up, and idle takes a third of a second.
void Character::SetInitAnimation() {
    animations_.idle = frames("idle", 0, 2, 1.0f / 6);
    animations_.run = frames("run", 0, 2, 1.0f / 6);
    animations_.hurt = frames("hurt", 0, 2, 0.125f);
    animations_.knocDown = frames("knockdown", 1, 3, 1.0f / 6);
    animations_.getup = frames("getup", 1, 3, 0.125f);
    animations_.luyenLuc = frames("luyenluc", 0, 1, 1.5f);
}

void Character::addTo(Node& layer, int slot) {
    for (Node* node : nodes())
        layer.addChild(node);
    drawAsSlot(slot);
}

// All shadows lie below all figures. Slot 0 has its figure at 2, flame at 3, waves and display at
// 4, and its number at 101, above the stage's impacts at 100.
void Character::drawAsSlot(int slot) {
    shadowSprite_->setZOrder(1);
    setZOrder(slot + 2);
    flameSprite_->setZOrder(slot + 3);
    for (Node* piece : std::initializer_list<Node*>{teamKame1_, teamKame2_, teamKame3_, display_})
        piece->setZOrder(slot + 4);
    hitLabel_->setZOrder(slot + 101);
}

void Character::removeWithPieces() {
    // The list is fetched once, before the first removal, so the loop does not go back to the
    // figure after it has left the layer.
    for (Node* node : nodes())
        node->removeFromParent();
}

// Everything that stands on the layer for this fighter. A new piece must be added here, or addTo()
// and removeWithPieces() will pass it over.
std::array<Node*, 8> Character::nodes() {
    return {this, shadowSprite_, flameSprite_, teamKame1_, teamKame2_, teamKame3_, display_, hitLabel_};
}

ActionPtr Character::frames(std::string_view word, int first, int count, float delay) const {
    return fighterFrames(assets_, word, first, count, delay);
}

ActionPtr Character::call(Step step) {
    return callStep(this, step);
}

// Mirrors x only: an offset of 14 lands 14 design units to the right when facing right, and as
// many to the left otherwise.
Vec2 Character::ahead(Vec2 offset) const {
    return position() + layout::scaled({offset.x * facing_, offset.y});
}

void Character::say(Voice voice) const {
    sayAs(assets_, voice);
}

}  // namespace qv
