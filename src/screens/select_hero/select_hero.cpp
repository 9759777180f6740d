/*
 * Shows the heroes as a row of cards around a centred one and offers the actions that suit that
 * hero. The heroes and maps are read once at the start; after that `centred`, an index into both
 * the sorted heroes and their cards, drives everything. A tap on an arrow changes it, MoveEffect
 * hides the action buttons and slides the cards, and CarouselSlotSettled then shows the right
 * buttons again. Taps are ignored between those two calls. The choice reaches other screens
 * through the saved last hero.
 */
#include "screens/select_hero/select_hero.h"

#include "common/advert_block.h"
#include "common/chapters.h"
#include "common/currency_bar.h"
#include "common/fight_end.h"
#include "common/guide_overlay.h"
#include "common/save_notices.h"
#include "data/admob_helper.h"
#include "data/database.h"
#include "screens/select_hero/selection_rules.h"

namespace qv {
namespace {

// Above the cards, whose depth is at most 16, and below the guide at 150 and the halos at 200.
constexpr int kMenuZ = 100;
constexpr float kTurnSeconds = 0.2f;

// Of the card that is `offset` places to the right of the centred one.
Place cardPlace(int offset) {
    struct Slot {
        float x;
        float scale;
    };
    constexpr std::array<Slot, 8> kSlots{
        {{0, 1.45f}, {260, 1.25f}, {340, 1.1f}, {390, 1}, {430, 0.9f}, {460, 0.8f}, {490, 0.65f}, {520, 0.5f}}};
    // The slots are mirrored for the left side: offset -2 gives x -340, scale 1.1 and depth 14.
    // From seven places away on, the cards share the last slot and differ only in depth, which
    // falls to 1 and stays there.
    const int away = std::abs(offset);
    const Slot slot = kSlots[std::min<int>(away, kSlots.size() - 1)];
    return {{offset < 0 ? -slot.x : slot.x, 0}, {slot.scale, slot.scale}, std::max(16 - away, 1)};
}

const char* legendPicture(std::string_view legend) {
    struct Row {
        std::string_view legend;
        const char* picture;
    };
    constexpr Row kRows[] = {
        {"Cell", "nen4.png"}, {"MajinBuu", "nen5.png"}, {"KidBuu", "nen3.png"}, {"BrolyOzt3", "nen6.png"}};
    const Row* row = findRow(kRows, &Row::legend, legend);
    return row ? row->picture : "nen1.png";
}

const char* backdrop(GameMode mode) {
    switch (mode) {
        case GameMode::Story: {
            const int chapter = chapterOf(saved::lastSaga.get());
            return chapter == kLastChapter ? "nen6.png" : kChapters[chapter].picture;
        }
        case GameMode::Arena: return "BgMapScene.png";
        case GameMode::Legend: return legendPicture(saved::lastLegend.get());
        default: return "nen1.png";
    }
}

bool isFirstFight() {
    return saved::guideStep.get() >= GuideStep::FirstFight;
}

// The ticket is spent together with the win that it stores.
void RaidClick() {
    sound::click();
    if (settleRaid()) openStoryResult();
}

// Unlocks nothing by itself; it only leads to the roster.
void Unlock() {
    sound::click();
    openRoster(Origin::Solo);
}

void ShopClick() {
    sound::click();
    openShop(ShopMode::Honors);
}

// The guide's lesson on this screen.
constexpr GuideOverlay::Lesson kGoFighting{.text = "Tap Here To Go Fighting", .hand = Vec2{0, -40}};

}  // namespace

void SelectHero::Choice::show(bool shown) const {
    // MoveEffect calls this for all three choices, and `raid` has no button outside the story.
    if (item) setShown({item, glow}, shown);
}

bool SelectHero::init() {
    // Kept for the whole life of the screen, since Fight may change the saved mode.
    gameMode = saved::gameMode.get();
    {
        const Connection db;
        Rows<DataMap> maps = db->GetDataMap();
        const Rows<DataHero> heroes = db->GetDataHero();
        // Heroes that cannot be read are not all locked, and none of them is chosen.
        if (!maps || !heroes) {
            // This way out comes before any card or menu exists, so the message's button is what
            // leads away from the screen.
            addSprite("BgMapScene.png", {});
            tellUnread(*this, "No Hero Can Be Chosen", [this] { leave(); });
            return true;
        }
        dataMaps = std::move(*maps);
        sortedHeroes = SortDataHeroByName(*heroes);
    }
    // A locked hero may be shown first but is not stored here. If the saved name matches no hero,
    // the first one takes its place and, when owned, is stored as the last hero.
    centred = heroToShow(sortedHeroes, saved::lastHero.get());
    // The fight is the shown hero's.
    if (centred && !sortedHeroes[*centred].isLocked()) saved::lastHero.set(sortedHeroes[*centred].HeroName);

    // The order matters: CreateShop adds to the menu that CreateMenu makes, and MoveEffect needs
    // the cards and every button in place.
    createBackground();
    createCards();
    CreateMenu();
    if (gameMode == GameMode::Story) {
        CreateShop();
        if (isFirstFight()) startGuide();
    }
    MoveEffect();
    addAdvertBlock(*this, {.waitsForGuide = true});
    return true;
}

void SelectHero::createBackground() {
    addSprite("BgMapScene.png", {});
    addSprite(backdrop(gameMode), {{0, 14}, {1, 0.97f}});
    if (gameMode == GameMode::Arena) addSprite("BgSceen.png", {{0, 14}, {1, 0.81f}});
    addSprite("BgSelectHero.png", {{0, -20}});
}

// The cards start as if the first hero were centred. The first MoveEffect then slides them to the
// hero really chosen.
void SelectHero::createCards() {
    for (int card = 0; card < std::ssize(sortedHeroes); ++card)
        heroCards.push_back(addSprite(ImageHero(sortedHeroes[card], dataMaps), cardPlace(card)));
}

Sprite* SelectHero::addGlow(const char* picture, Vec2 at, Vec2 scale, Vec2 grown) {
    Sprite* glow = hidden(addSprite(picture, {at, scale, 200}));
    glow->runAction(scaleToDesign(1, grown));
    // Fading out takes a second and coming back a tenth, so the halo pulses every 1.1 seconds. It
    // grows only once, in the first second.
    glow->runAction(act::repeatForever(act::sequence({act::fadeOut(1), act::fadeIn(0.1f)})));
    return glow;
}

// Fight and unlock stand in the same spot, which works because CarouselSlotSettled shows exactly
// one of them.
void SelectHero::CreateMenu() {
    fight.glow = addGlow("MapFightBt.png", {-4, -20}, {0.99f, 1}, {1.05f, 1.2f});
    unlock.glow = addGlow("UnlockHeroBt.png", {-4, -20}, {0.91f, 1}, {0.96f, 1.2f});
    mainMenu = addMenu(kMenuZ);
    tapLeftItem = addButton(mainMenu, "TapLeft.png", {{-620, 0}, {1.1f, 1}}, [this] { TapLeftClick(); });
    tapRightItem = addButton(mainMenu, "TapRight.png", {{620, 0}, {1.1f, 1}}, [this] { TapRightClick(); });
    addCloseButton(mainMenu, [this] { CloseClick(); });
    fight.item = addButton(mainMenu, "MapFightBt.png", {{-4, -20}, {0.99f, 1}}, [this] { Fight(); });
    unlock.item = addButton(mainMenu, "UnlockHeroBt.png", {{-2, -20}, {0.91f, 1}}, Unlock);
}

void SelectHero::CreateShop() {
    raid.glow = addGlow("RaidBt.png", {-4, -190}, {0.99f, 0.95f}, {1.05f, 1.1f});
    raid.item = addButton(mainMenu, "RaidBt.png", {{-4, -190}, {0.99f, 0.95f}}, RaidClick);
    add<CurrencyBar>({.frameX = -360,
                      .frameScaleX = 1.15f,
                      .counters = {{Currency::Gems, -550, -538},
                                   {Currency::Honors, -390, -378},
                                   {Currency::RaidTickets, -224, -200}},
                      .onShop = ShopClick,
                      .shopZ = kMenuZ});
}

void SelectHero::startGuide() {
    auto* guide = add<GuideOverlay>({.textAt = {0, -240}, .z = 150, .textZ = 150, .handZ = 1000});
    guide->open([this, guide] {
        // Owned heroes come first, so going right could reach a locked one, for which the fight
        // button that the lesson points at is hidden.
        tapRightItem->setEnabled(false);
        guide->teach(kGoFighting);
    });
}

void SelectHero::MoveEffect() {
    for (const Choice& choice : {fight, unlock, raid})
        choice.show(false);
    isTapEnabled = false;
    // Without heroes the taps stay off for good, which keeps `turn` from reading an empty
    // `centred`.
    if (!centred) return;
    for (int index = 0; index < std::ssize(heroCards); ++index) {
        Sprite* card = heroCards[index];
        const Place place = cardPlace(index - *centred);
        // Scaling takes 0.4 seconds but taps are allowed again after 0.2, so a quick second turn
        // finds the old scaling still running.
        card->stopAllActions();
        card->runAction(act::spawn({scaleToDesign(0.4f, place.scale), moveToPlace(kTurnSeconds, place.at)}));
        // Depth changes at once, so the new centre card is in front from the start of the slide.
        card->setZOrder(place.z);
    }
    after(kTurnSeconds, [this] { CarouselSlotSettled(); });
}

void SelectHero::CarouselSlotSettled() {
    // `turn` shows the arrow behind even if no hero was passed. With a single hero, a tap to the
    // right brings the left arrow back, and it is hidden again here.
    if (*centred == 0) setShown(tapLeftItem, false);
    isTapEnabled = true;
    const DataHero& hero = sortedHeroes[*centred];
    // Null when the last map is not in the table; CheckRaid then answers no.
    const DataMap* map = findRow(dataMaps, &DataMap::ID, saved::lastMap.get());
    unlock.show(hero.isLocked());
    fight.show(!hero.isLocked());
    raid.show(!hero.isLocked() && CheckRaid(hero, map, Wallet::balance(Currency::RaidTickets)));
}

void SelectHero::TapLeftClick() {
    turn(-1);
}

void SelectHero::TapRightClick() {
    turn(1);
}

void SelectHero::turn(int by) {
    sound::select();
    // The sound comes before this test, so a tap during a slide is heard but moves nothing.
    if (!isTapEnabled) return;
    const auto [ahead, behind] = by > 0 ? std::pair(tapRightItem, tapLeftItem) : std::pair(tapLeftItem, tapRightItem);
    // With three heroes and the second centred, a tap to the right centres the third and hides the
    // right arrow, as no fourth follows. A tap past the end keeps the hero and replays the slide.
    if (rowAt(sortedHeroes, *centred + by)) {
        *centred += by;
        if (!rowAt(sortedHeroes, *centred + by)) setShown(ahead, false);
        // Locked heroes are stored too, so the screen can open on one next time.
        saved::lastHero.set(sortedHeroes[*centred].HeroName);
    }
    setShown(behind, true);
    MoveEffect();
}

void SelectHero::Fight() {
    sound::click();
    // This comes before the mode is read below: the saved mode becomes Tutorial, so the click goes
    // on to the battle and not to the arena map.
    if (isFirstFight()) {
        const settings::Batch batch;
        saved::guideStep.set(GuideStep::Finished);
        saved::gameMode.set(GameMode::Tutorial);
    }
    if (saved::gameMode.get() == GameMode::Arena) {
        openArenaMap();
        return;
    }
    AdmobHelper::hideBannerBotAd();
    openBattle();
}

void SelectHero::CloseClick() {
    sound::back();
    leave();
}

// Goes by the mode read in init, not the saved one.
void SelectHero::leave() const {
    switch (gameMode) {
        case GameMode::Story: openStoryMap(); break;
        case GameMode::Arena: openHome(); break;
        default: openLegendMap();
    }
}

}  // namespace qv
