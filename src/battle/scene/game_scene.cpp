#include "battle/scene/game_scene.h"

#include "battle/fight/game_layer.h"
#include "battle/fighter/hero_stats.h"
#include "battle/tutorial/tut_layer.h"
#include "common/save_notices.h"
#include "common/screen.h"
#include "engine/director.h"

namespace qv {
namespace {

// In place of a battle whose hero cannot be read: no other hero fights in its place, and nothing is stored.
class UnreadHero : public Screen {
public:
    bool init() override {
        addSprite("BgMapScene.png", {});
        tellUnread(*this, "This Fight Cannot Start", [] {
            if (saved::gameMode.get() == GameMode::Arena)
                openArenaMap();
            else
                openSelectHero();
        });
        return true;
    }
};

}  // namespace

GameScene::GameScene() {
    std::optional<Contender> player = getDataHeroStat();
    if (!player) {
        addChild(make<UnreadHero>());
        return;
    }
    if (saved::gameMode.get() >= GameMode::Tutorial)
        battle_ = addChild(TutLayer::create(std::move(*player)), 1);
    else
        battle_ = addChild(GameLayer::create(std::move(*player)), 1);
    battle_->setHud(addChild(HudLayer::create(), 2));
}

BattleStage* runningBattle() {
    const auto* scene = dynamic_cast<const GameScene*>(director().runningScene());
    return scene ? scene->battle() : nullptr;
}

}  // namespace qv
