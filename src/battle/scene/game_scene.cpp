#include "battle/scene/game_scene.h"

#include "battle/fight/game_layer.h"
#include "battle/fighter/hero_stats.h"
#include "battle/tutorial/tut_layer.h"
#include "common/save_notices.h"
#include "common/screen.h"
#include "data/admob_helper.h"
#include "engine/director.h"

namespace qv {
namespace {

// In place of a battle whose hero or enemy cannot be read: no other fights in its place, nothing is spent and nothing
// is stored. Its ok leads back to where the fight was chosen.
class UnreadFight : public Screen {
public:
    bool init() override {
        addSprite("BgMapScene.png", {});
        tellUnread(*this, "This Fight Cannot Start", [] {
            AdmobHelper::hideBannerTopAd();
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
    std::optional<Duel> duel = getDataDuel(saved::gameMode.get());
    if (!duel) {
        addChild(make<UnreadFight>());
        return;
    }
    if (saved::gameMode.get() >= GameMode::Tutorial)
        battle_ = addChild(TutLayer::create(std::move(*duel)), 1);
    else
        battle_ = addChild(GameLayer::create(std::move(*duel)), 1);
    battle_->setHud(addChild(HudLayer::create(), 2));
}

BattleStage* runningBattle() {
    const auto* scene = dynamic_cast<const GameScene*>(director().runningScene());
    return scene ? scene->battle() : nullptr;
}

}  // namespace qv
