#include <map>

#include "app/loading.h"
#include "battle/scene/d_direct.h"
#include "battle/scene/game_scene.h"
#include "playtest/commands.h"
#include "screens/equipment/item_scene.h"
#include "screens/home/home.h"
#include "screens/shop/shop_scene.h"
#include "screens/skills/skill_scene.h"

namespace qv::playtest {
namespace {

using SceneMaker = Scene* (*)(int argument);

template <class Screen>
Scene* plain(int) {
    return Screen::createScene();
}

// For a screen that is opened with a flag or a mode.
template <class Screen, class Argument = bool>
Scene* with(int argument) {
    return Screen::createScene(static_cast<Argument>(argument));
}

// In alphabetical order.
const std::map<std::string, SceneMaker> kScreens = {
    {"DDirect", [](int mode) -> Scene* { return DDirect::createScene(static_cast<Passage>(mode)); }},
    {"GameScene", plain<GameScene>},
    {"Home", plain<Home>},
    {"ItemScene", with<ItemScene, Origin>},
    {"Loading", plain<Loading>},
    {"ShopScene", with<ShopScene, ShopMode>},
    {"SkillScene", with<SkillScene, Origin>},
};

}  // namespace

void openScreen(Rig& rig, const std::string& screen, int argument) {
    const auto maker = kScreens.find(screen);
    if (maker == kScreens.end()) throw SyntaxError("no screen is called " + screen);
    rig.application();
    director().pushScene(maker->second(argument));
    rig.step();
}

}  // namespace qv::playtest
