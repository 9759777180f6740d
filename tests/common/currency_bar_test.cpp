// A long-playing player's balances, drawn on every screen that shows them: each stays inside its room of the bar.
#include <fmt/core.h>

#include <algorithm>

#include "common/layout.h"
#include "data/wallet.h"
#include "engine/label.h"
#include "screens/equipment/item_scene.h"
#include "screens/items/all_item_scene.h"
#include "screens/items/mix_item_scene.h"
#include "screens/items/upgrade_item_scene.h"
#include "screens/results/victory_arena.h"
#include "screens/results/victory_legend.h"
#include "screens/results/victory_story.h"
#include "screens/results/victory_team.h"
#include "screens/roster/character_scene.h"
#include "screens/roster/upgrade_scene.h"
#include "screens/select_hero/select_hero.h"
#include "screens/shop/shop_scene.h"
#include "screens/skills/skill_scene.h"
#include "support/asset_pixels.h"
#include "support/save_test.h"
#include "team/menus/team_map.h"

namespace qv {
namespace {

// A screen to try, with the name that failures give it. The lambdas in the table capture nothing,
// so they convert to the plain function pointer, and each call makes a fresh scene.
struct ScreenWithBar {
    const char* name;
    Scene* (*create)();
};

// Both tests walk this table, so a screen with a bar is covered once it has a row here.
const ScreenWithBar kScreens[] = {
    {"roster", [] { return CharacterScene::createScene(Origin::Solo); }},
    {"stat upgrade", [] { return UpgradeScene::createScene(Origin::Solo); }},
    {"equipment", [] { return ItemScene::createScene(Origin::Solo); }},
    {"skills", [] { return SkillScene::createScene(Origin::Solo); }},
    {"item list", [] { return AllItemScene::createScene(Origin::Solo); }},
    {"mix", [] { return MixItemScene::createScene(Origin::Solo); }},
    {"item upgrade", [] { return UpgradeItemScene::createScene(Origin::Team); }},
    {"shop", [] { return ShopScene::createScene(ShopMode::Default); }},
    {"hero selection", SelectHero::createScene},
    {"team map", TeamMap::createScene},
    {"story result", VictoryStory::createScene},
    {"arena result", VictoryArena::createScene},
    {"legend result", VictoryLegend::createScene},
    {"team result", VictoryTeam::createScene},
};

// The largest balances that a player is promised to see whole.
constexpr int kLargest[] = {9'999'999, 9'999'999, 9'999'999, 999, 999};

// A copy of what was drawn, with its box on the screen, so that the checks no longer need the
// nodes themselves.
struct Shown {
    std::string what;
    Rect box;
    bool isNumber = false;
};

// Lists what can be seen on the running scene, in drawing order. Hidden, fully transparent, empty
// and off-screen nodes are left out, as they cannot collide with a balance in the player's eyes.
std::vector<Shown> shownNodes() {
    std::vector<Shown> shown;
    const Size screen = director().visibleSize();
    director().runningScene()->forEachInDrawingOrder([&](Node& node) {
        const Rect box = node.screenBox();
        if (!node.isVisibleInTree() || node.opacity() == 0 || box.isEmpty() ||
            !box.overlaps({0, 0, screen.width, screen.height}))
            return;
        const auto* label = dynamic_cast<const Label*>(&node);
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        std::string what = "a node";
        // The quotes keep a label's text apart from picture names, so no text can pass for
        // "BarShop.png".
        if (label) what = '"' + label->text() + '"';
        if (sprite) what = sprite->pictureName();
        // The check for emptiness is needed because all_of is true of an empty text. A sign or a
        // letter makes a label no number, so "+16" is not taken for a balance.
        const bool isNumber = label && !label->text().empty() &&
                              std::ranges::all_of(label->text(), [](char c) { return c >= '0' && c <= '9'; });
        shown.push_back({what, box, isNumber});
    });
    return shown;
}

// Finds the bar by the middle of the balance, so a number that runs past the bar's end is still
// tied to it and can be reported. The result points into `shown` and is valid as long as that
// vector is left alone.
const Shown* barUnder(const Shown& balance, const std::vector<Shown>& shown) {
    const auto bar = std::ranges::find_if(
        shown, [&](const Shown& bar) { return bar.what == "BarShop.png" && bar.box.contains(balance.box.middle()); });
    return bar == shown.end() ? nullptr : &*bar;
}

bool isOverABar(const Shown& balance, const std::vector<Shown>& shown) {
    return barUnder(balance, shown) != nullptr;
}

// A balance, a number over a bar, reaches nothing that begins to its right at its height: no icon, no other balance,
// no panel's corner.
void expectRoomForEachBalance(const std::string& where) {
    const std::vector<Shown> shown = shownNodes();
    const float across = layout::factors().x;
    int balances = 0;
    for (const Shown& balance : shown) {
        if (!balance.isNumber || !isOverABar(balance, shown)) continue;
        ++balances;
        for (const Shown& other : shown) {
            // True where the two overlap in height; boxes that merely touch do not count.
            const bool level = other.box.bottom < balance.box.top && other.box.top > balance.box.bottom;
            // The balance is recognised by its address, so both loops must walk the same vector.
            // What begins further left, or at the same left edge, is passed over. A balance from
            // 100 to 180 fails against an icon that begins at 170, by 10 pixels.
            if (&other == &balance || !level || other.box.left <= balance.box.left) continue;
            EXPECT_GE(other.box.left, balance.box.right)
                << where << ": " << balance.what << " runs " << (balance.box.right - other.box.left) / across
                << " units into " << other.what;
        }
    }
    // Without this count a screen that shows no balance at all would pass, since the loop would
    // have nothing to compare.
    EXPECT_GE(balances, 1) << where << " shows no balance";
}

// The bar is opaque in its middle row under each balance, up to the outline of its last figure: the picture fades out
// only past the last balance.
void expectEachBalanceOnTheBar(const std::string& where, const AssetPixels& picture) {
    constexpr float kOutline = 3;
    const std::vector<Shown> shown = shownNodes();
    for (const Shown& balance : shown) {
        const Shown* bar = balance.isNumber ? barUnder(balance, shown) : nullptr;
        if (!bar) continue;
        const float end = balance.box.right + kOutline * layout::factors().x;
        // Carries the balance's end over to a column of the picture. With a bar from 100 to 500
        // and an end at 400 the share is 0.75, which in a picture 200 wide is column 150. A
        // balance that runs past the bar is held to the last column, so the read stays inside the
        // picture.
        const float share = (end - bar->box.left) / bar->box.width();
        const int x = std::min(static_cast<int>(share * picture.width), picture.width - 1);
        EXPECT_EQ(picture.at(x, picture.height / 2).a, 255)
            << where << ": " << balance.what << " ends at " << share * 100 << " % of the bar";
    }
}

class CurrencyBars : public SaveTest, public testing::WithParamInterface<Size> {
protected:
    CurrencyBars() : SaveTest(GetParam()) {
        for (int currency = 0; currency < std::ssize(kLargest); ++currency) {
            const auto which = static_cast<Currency>(currency);
            // Adds the difference, which sets the balance whatever the save began with: from 150,
            // a target of 9,999,999 takes 9,999,849 more. The index doubles as the Currency, so
            // kLargest must keep the order of that enum.
            Wallet::add(which, kLargest[currency] - Wallet::balance(which));
        }
        // A lost fight pays little: a result shows these balances, and then a little more.
        saved::winGame.set(false);
    }
};

TEST_P(CurrencyBars, HoldTheLargestBalancesInsideTheirRooms) {
    for (const ScreenWithBar& screen : kScreens) {
        const std::string where = fmt::format("{} at {}x{}", screen.name, GetParam().width, GetParam().height);
        run(screen.create());
        advance(0.5);
        expectRoomForEachBalance(where);
        // When a result has paid its reward.
        advance(5);
        expectRoomForEachBalance(where + ", later");
    }
}

TEST_P(CurrencyBars, StandEachBalanceOnTheOpaquePartOfTheBar) {
    const AssetPixels picture = readAssetPixels("BarShop.png");
    // A picture of no width would make the last column -1, so the test stops here.
    ASSERT_GT(picture.width, 0);
    for (const ScreenWithBar& screen : kScreens) {
        const std::string where = fmt::format("{} at {}x{}", screen.name, GetParam().width, GetParam().height);
        run(screen.create());
        advance(0.5);
        expectEachBalanceOnTheBar(where, picture);
        advance(5);
        expectEachBalanceOnTheBar(where + ", later", picture);
    }
}

// The shapes differ on purpose: at 1024x768 the bar is squeezed across but not in height, and at
// 2400x1080 it is stretched more across than up.
INSTANTIATE_TEST_SUITE_P(Sizes, CurrencyBars, testing::Values(Size{1334, 768}, Size{2400, 1080}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& size) {
                             // Test names may hold only letters, digits and underscores, which
                             // rules out a separator such as a comma or a space.
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace qv
