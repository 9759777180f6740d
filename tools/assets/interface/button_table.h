// Every button and tab of the menus. Green confirms, red cancels, orange starts a fight.
#pragma once

#include "interface/icons.h"

namespace qv::art::ui {

struct Size {
    int width, height;
};

enum class Arrangement {
    Row,        // the icon, then the word
    IconLeft,   // the icon where the mute mark lies
    IconRight,  // the icon where the ripple ring lies
    Menu,       // the icon at the left edge, so that a column of buttons lines up
    Stack,      // the icon over the word
    Floating,   // a row, in the middle of a larger clear touch area
};

struct Button {
    const char* name;
    Size size;
    Tone face;
    const char* word;
    const Icon* icon = nullptr;
    Arrangement arrangement = Arrangement::Row;
};

// A pair of pictures: the tab to press, and the lit tab of the page on show.
struct Tab {
    const char* name;
    const char* litName;
    Size size;
    const char* word;
    const Icon* icon = nullptr;
};

// A row of tabs whose chosen button is hidden, so that the backdrop carries the lit ones.
struct HiddenTab {
    const char* name;
    double x;  // from the backdrop's middle
    const char* word;
    const Icon* icon = nullptr;
};

namespace table {
using namespace tone;
using namespace icon;

inline constexpr Size kSmall{170, 62}, kLarge{220, 66}, kTopBar{165, 68}, kStep{110, 60}, kMenu{310, 68},
    kType{140, 56};

inline const Button kButtons[] = {
    {"okBt", kSmall, kGreen, "OK", &kCheck},
    {"cancelBt", kSmall, kRed, "Cancel", &kCross},
    {"RemoveBt", {150, 52}, kRed, "Remove"},
    {"MixItemsBt", kSmall, kGreen, "Mix", &kFlask},
    {"SellItemBt", kSmall, kGreen, "Sell", &kHonor},
    {"UpBt", kSmall, kGreen, "Up", &kRaise},
    {"SwapsBt", kSmall, kGreen, "Swap", &kSwap},
    {"EquipBtClick", {170, 66}, kGreen, "Equip"},
    {"DropBtClick", kSmall, kRed, "Drop"},
    {"DropAllBt", {140, 42}, kRed, "Drop All"},
    {"MapFightBt", kLarge, kOrange, "Fight", &kSwords},
    {"RaidBt", kLarge, kViolet, "Raid", &kTicket},
    {"UnlockHeroBt", kLarge, kGreen, "Unlock", &kUnlock},
    {"UpgradeHeroBt", kLarge, kGreen, "Upgrade", &kRaise},
    {"GiveUpBt", {200, 58}, kRed, "Give Up", &kFlag},
    {"SaveStatBt", kLarge, kGreen, "Save", &kCheck},
    {"BuyItemBt", kLarge, kGreen, "Buy", &kCheck},
    {"ReplayBt", kLarge, kGreen, "Replay", &kReplay},
    {"InfoHeroBt", kLarge, kBlue, "Stats", &kChart},
    {"BlankBt", kLarge, kIndigo, ""},
    {"CostButton", {180, 56}, kIndigo, ""},
    {"FightLegendBt", {150, 60}, kOrange, "Fight"},
    {"FightMapTeam", {118, 90}, kOrange, "Fight", &kSwords, Arrangement::Stack},
    {"UpgradeSkill", {170, 106}, kGreen, "Upgrade", &kRaise, Arrangement::Stack},
    {"FullSlot", {172, 114}, kViolet, "Max", &kStar, Arrangement::Stack},
    {"SelectHeroBt", {180, 130}, kGreen, "Select", nullptr, Arrangement::Floating},
    {"SkipBt", {136, 58}, kBlue, "Skip", &kSkip},
    {"MapBackBt", {96, 62}, kIndigo, "", &kLeft},
    {"MapNextBt", {96, 62}, kIndigo, "", &kRight},
    {"TapLeft", {60, 104}, kIndigo, "", &kLeft},
    {"TapRight", {60, 104}, kIndigo, "", &kRight},
    {"TapUpBt", {140, 48}, kIndigo, "", &kUp},
    {"TapDownBt", {140, 48}, kIndigo, "", &kDown},
    {"UpStatBt", kStep, kGreen, "", &kPlus},
    {"DownStatBt", kStep, kRed, "", &kMinus},
    {"CharacterBt", {260, 96}, kOrange, "Heroes", &kHelmet},
    {"IconShop", {110, 110}, kViolet, "Shop", &kStall, Arrangement::Stack},
    {"MusicBt", kTopBar, kIndigo, "Sound", &kNote, Arrangement::IconLeft},
    {"ScoreBt", kTopBar, kIndigo, "Score", &kTrophy, Arrangement::IconLeft},
    {"FreeGemsBt", kTopBar, kIndigo, "Free", &kGem, Arrangement::IconRight},
    {"NewsBt", kTopBar, kIndigo, "News", &kHorn, Arrangement::IconRight},
};

inline const Tab kTabs[] = {
    {"StatsBt", "StatsBtClick", kMenu, "Stats", &kChart},
    {"ItemBt", "ItemsBtClick", kMenu, "Items", &kArmor},
    {"SkillBt", "SkillsBtClick", kMenu, "Skills", &kBolt},
    {"AllItemBt", "AllItemBtClick", kMenu, "All Items", &kChest},
    {"MixBt", "MixBtClick", kMenu, "Mix", &kFlask},
    {"UpgradeBt", "UpgradeBtClick", kMenu, "Upgrade", &kAnvil},
    {"GlovesBt", "GlovesBtClick", kType, "Gloves"},
    {"ArmorSBt", "ArmorsBtClick", kType, "Armor"},
    {"BootsBt", "BootsBtClick", kType, "Boots"},
    {"ScoutBt", "ScoutBtClick", kType, "Scouter"},
    {"RingsBt", "RingsBtClick", kType, "Earring"},
    {"KiMeterBt", "KiMeterBtClick", kType, "Ki Meter"},
    {"UpOneBt", "UpOneBtSelect", kStep, "1"},
    {"UpFiveBt", "UpFiveBtSelect", kStep, "5"},
    {"UpTenBt", "UpTenBtSelect", kStep, "10"},
};

inline constexpr Size kShopTabSize{206, 58}, kMixTabSize{158, 52}, kCatalogueTabSize{200, 46};

inline const HiddenTab kShopTabs[] = {
    {"PackShopBt", -355, "Packs", &kHelmet}, {"HonorShopBt", -141, "Honor", &kHonor},
    {"PointShopBt", 72, "Points", &kPoint},  {"ItemShopBt", 284, "Items", &kArmor},
    {"SwapBt", 497, "Swap", &kSwap},
};
inline const HiddenTab kMixTabs[] = {
    {"Item1SaoBt", -401, "1 Star"},
    {"Item2SaoBt", -237.4, "2 Star"},
    {"Item3SaoBt", -72.8, "3 Star"},
    {"Item4SaoBt", 91.6, "4 Star"},
};
inline const HiddenTab kCatalogueTabs[] = {{"AllItemClick", -326, "All Items"}, {"SellItemClick", -118, "Sell Items"}};
}  // namespace table

}  // namespace qv::art::ui
