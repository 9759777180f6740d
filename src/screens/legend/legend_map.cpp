/*
 * Draws the six boss cards and lets an unlocked boss be picked and fought. The maps are read
 * first, because they decide the locks; the menus, the cards and last the message box are built
 * after them. A tap goes to selectBoss(), which stores the boss's key and then either moves the
 * fight button onto that boss or shows what must be cleared. The boss's index, 0 to 5, ties the
 * tables, the buttons and the gates together.
 */
#include "screens/legend/legend_map.h"

#include <fmt/core.h>

#include "common/advert_block.h"
#include "common/chapters.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "data/database.h"
#include "data/saved.h"

namespace qv {
namespace {

struct Boss {
    const char* key;  // As stored in "kUserLastLegend".
    const char* picture;
    const char* saga;  // As the hint calls it.
    const char* title;
    const char* overAll;  // What the card says; the battle has its own figures.
    const char* drop;
};

// kCards, kHandlers and bossButtons_ follow this order, and CheckUnlockMap() reckons the gate from
// the index, so a row moved here must move there too. The key also finds the prize when the fight
// is settled. It need not match the saga: BrolyOzt3 is hinted as Broly.
constexpr std::array<Boss, LegendMap::kBosses> kLegends{{
    {"Frieza", "LegendFrieza.png", "Frieza", "Boss I", "300", "Glove7Sao.png"},
    {"Cell", "LegendCell.png", "Cell", "Boss II", "600", "Earring7Sao.png"},
    {"MajinBuu", "LegendMajinBuu.png", "MajinBuu", "Boss III", "1100", "KiMeter7Sao.png"},
    {"KidBuu", "LegendKidBuu.png", "KidBuu", "Boss IV", "1700", "Boot7Sao.png"},
    {"BrolyOzt3", "LegendBroly.png", "Broly", "Boss V", "2500", "Scouter7Sao.png"},
    {"GokuOzt3", "LegendGoku.png", "Fusion", "Boss VI", "4000", "Armor7Sao.png"},
}};

// What differs between the cards' texts. Each x is where a text begins.
struct CardLayout {
    float infoHeight;
    float titleX;
    float titleWidth;
    float captionX;
    // A whole position, while the title and the caption take their heights from placeOf().
    // Changing kButtonRows therefore leaves this figure where it was.
    Vec2 value;
};

constexpr std::array<CardLayout, LegendMap::kBosses> kCards{{
    {0.55f, -550, 0.85f, -530, {-502, 156}},
    {0.65f, -526, 0.85f, -530, {-502, -44}},
    {0.55f, -550, 0.75f, -530, {-522, -246}},
    {0.55f, 46, 0.76f, 74, {84, 156}},
    {0.55f, 66, 0.8f, 74, {84, -44}},
    {0.55f, 64, 0.85f, 74, {84, -246}},
}};

// The bosses stand in two columns of three.
using RowHeights = std::array<float, 3>;
constexpr RowHeights kButtonRows{210, 10, -190};
constexpr RowHeights kFrameRows{215, 10, -195};
constexpr RowHeights kLockRows{215, 10.25f, -194.5f};

// Bosses 0 to 2 stand on the left and 3 to 5 on the right. Boss 4 gets x 300 and row 4 % 3 = 1,
// which is {300, 10} with the button rows.
constexpr Vec2 placeOf(int boss, const RowHeights& rows = kButtonRows) {
    return {boss < std::ssize(rows) ? -300.0f : 300.0f, rows[boss % rows.size()]};
}

}  // namespace

bool LegendMap::init() {
    addSprite("BgMapScene.png", {});
    Rows<DataMap> maps = Connection()->GetDataMap();
    // Maps that cannot be read do not lock every boss.
    if (!maps) {
        tellUnread(*this, "The Legends Cannot Be Shown", openHome);
        return true;
    }
    dataMaps_ = std::move(*maps);
    CreateMenu();
    CreateText();
    for (int boss = 0; boss < kBosses; ++boss)
        if (CheckUnlockMap(boss)) addSprite("LegendLock.png", {placeOf(boss, kLockRows)});
    // Only the close button answers under the message of a locked boss, drawn above its shade, and the back key.
    message_ = add<MessageBox>(MessageBox::centred(20, 0, StaysLive::menus({closeMenu_})));
    addAdvertBlock(*this);
    return true;
}

void LegendMap::CreateMenu() {
    // In the order of kLegends.
    static constexpr std::array<void (LegendMap::*)(), kBosses> kHandlers{
        &LegendMap::FriezaMap, &LegendMap::CellMap,  &LegendMap::MajinBuuMap,
        &LegendMap::KidBuuMap, &LegendMap::BrolyMap, &LegendMap::GokuMap};
    Menu* menu = addMenu();
    for (int boss = 0; boss < kBosses; ++boss)
        bossButtons_[boss] = addButton(menu, kLegends[boss].picture, {placeOf(boss)},
                                       [this, handler = kHandlers[boss]] { (this->*handler)(); });
    fightButton_ = hidden(addButton(menu, "FightLegendBt.png", {placeOf(0)}, [this] { Fight(); }));
    closeMenu_ = addMenu();
    addCloseButton(closeMenu_, [this] { CloseClick(); });
}

void LegendMap::CreateText() {
    for (int boss = 0; boss < kBosses; ++boss)
        addCards(boss);
    addLabel(font::kGold, "Be A Legend", {{-160, 356}, {1.1f, 1}}, kMiddleLeft);
    selectFrame_ = hidden(addSprite("SelectMapLegend.png", {placeOf(0)}));
    fightBlink_ = hidden(addSprite("FightLegendBt.png", {.at = placeOf(0), .z = 500}));
    fightBlink_->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.3f)})));
    // Runs beside the endless fade and is not part of its sequence, so the stretch happens once
    // while the blinking goes on.
    fightBlink_->runAction(scaleToDesign(1.2f, {1.1f, 1.2f}));
}

void LegendMap::addCards(int boss) {
    constexpr Vec2 kGoldScale{0.55f, 0.5f};
    const Boss& legend = kLegends[boss];
    const CardLayout& card = kCards[boss];
    const Vec2 at = placeOf(boss);
    addSprite("BgInfoLegend.png", {at + Vec2{-180, 0}});
    addSprite("BgInfoLegend.png", {at + Vec2{180, 0}});
    addSprite(legend.drop, {at + Vec2{180, -16}, {0.55f, 0.55f}});
    addLabel(font::kPink, "Info", {at + Vec2{-210, 58}, {0.65f, card.infoHeight}}, kMiddleLeft);
    addLabel(font::kPink, "Item Drop", {at + Vec2{104, 58}, {0.6f, 0.55f}}, kMiddleLeft);
    addLabel(font::kPink, legend.title, {{card.titleX, at.y + 20}, {card.titleWidth, 0.65f}}, kMiddleLeft);
    addLabel(font::kGold, "OverAll", {{card.captionX, at.y - 20}, kGoldScale}, kMiddleLeft);
    addLabel(font::kGold, legend.overAll, {card.value, kGoldScale}, kMiddleLeft);
}

// Boss 0 asks for row kMapsPerChapter and boss 5 for row 6 * kMapsPerChapter. A table too short to
// hold the gate leaves that boss locked.
bool LegendMap::CheckUnlockMap(int boss) const {
    // Clearing a chapter opens the first map of the next.
    const DataMap* gate = rowAt(dataMaps_, (boss + 1) * kMapsPerChapter);
    return !gate || gate->isLocked();
}

void LegendMap::selectBoss(int boss) {
    sound::click();
    // Stored even when the boss turns out to be locked; the fight button is hidden in that case,
    // so Fight() cannot be tapped for it.
    saved::lastLegend.set(kLegends[boss].key);
    const bool locked = CheckUnlockMap(boss);
    // The tapped button ends up disabled either way. With boss 2 open, the other five stay live
    // and the fight button takes over its place; with boss 2 locked, all six stay off until
    // okClick().
    enableClick(!locked);
    bossButtons_[boss]->setEnabled(false);
    placeAt(selectFrame_, placeOf(boss, kFrameRows));
    placeAt(fightBlink_, placeOf(boss));
    placeAt(fightButton_, placeOf(boss));
    setShown({selectFrame_, fightBlink_, fightButton_}, !locked);
    if (locked) showMessenge(boss);
}

void LegendMap::showMessenge(int boss) {
    message_->show({.title = "This Map Is Lock",
                    .text = fmt::format("Clear {} Saga To Unlock", kLegends[boss].saga),
                    .onOk = [this] { okClick(); }});
}

// Brings back all six buttons, the locked boss's included, so it can be tapped again.
void LegendMap::okClick() {
    sound::click();
    enableClick(true);
}

void LegendMap::enableClick(bool enabled) {
    for (MenuItem* button : bossButtons_)
        button->setEnabled(enabled);
}

// The boss is not passed on: the key that selectBoss() stored last says who is fought.
void LegendMap::Fight() {
    sound::click();
    saved::gameMode.set(GameMode::Legend);
    openSelectHero();
}

void LegendMap::CloseClick() {
    sound::back();
    openHome();
}

}  // namespace qv
