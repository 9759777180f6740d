/*
 * Builds the home screen with its buttons transparent, then brings them in through a timed intro
 * and sends each tap to its route. The top buttons are made above their places and slide down,
 * while the mode buttons fade in where they stand. After the intro is started, either the guide or
 * the sales are shown, and the daily advert counts are checked.
 */
#include "screens/home/home.h"

#include "common/advert_block.h"
#include "data/admob_helper.h"
#include "data/database.h"
#include "data/saved.h"
#include "engine/audio.h"
#include "engine/calendar.h"
#include "engine/director.h"
#include "engine/log.h"

namespace qv {
namespace {

// How far above their places the top bar and its buttons wait for the intro.
constexpr Vec2 kAbove{0, 170};
// Where the bar comes to rest; init creates it 170 higher, at 515, and playIntro moves it down.
constexpr Vec2 kTopBarAt{0, 345};
constexpr float kSlideSeconds = 0.3f;

// Starts the count of advert clicks and videos afresh on a new day.
void CheckAds() {
    const int day = today().day;
    if (day == saved::dayClickAdv.get()) return;
    // Held to the end of the function, so that both writes below fall within it.
    const settings::Batch batch;
    saved::dayClickAdv.set(day);
    saved::clickAdv.set(0);
}

// The move is relative, so it may run just once for each button, from the raised place: the shop
// button goes from 495 to 325. A second run would push it 170 too low.
void slideIn(Node* button) {
    button->runAction(
        act::spawn({act::fadeTo(kSlideSeconds, 255), act::moveBy(kSlideSeconds, layout::scaled(-kAbove))}));
}

// The first step takes next to no time and sets the ring back to small and opaque; the second
// spreads it to `widest` while it fades out. Repeating the pair gives a steady pulse.
ActionPtr ripple(float widest) {
    return act::repeatForever(act::sequence({act::spawn({scaleToDesign(0.001f, {0.62f, 0.62f}), act::fadeIn(0.001f)}),
                                             act::spawn({scaleToDesign(1.2f, {widest, widest}), act::fadeOut(1.2f)})}));
}

}  // namespace

bool Home::init() {
    dataMaps = Connection()->GetDataMap();

    Sprite* background = addSprite("BgSceen.png", {{}, {1.5f, 1.5f}});
    Sprite* topBar = addSprite("BarMenuTop.png", {kTopBarAt + kAbove});
    CreateMenu();
    CreateMessage();
    CreateWarning();
    freeGemRing = transparent(addSprite("FreeGem.png", {{279, 348}, {0.6f, 0.6f}}));
    youtubeRing = transparent(addSprite("ChannelRing.png", {{454, 348}, {0.6f, 0.6f}}));
    muteMark = addSprite("unVolume.png", {{-459, 348}, {0.6f, 0.6f}, 10});
    muteMark->setVisible(sound::isOff());
    // Needs the menu and both rings to exist, since its delayed steps use them.
    playIntro(background, topBar);

    if (saved::guideStep.get() > GuideStep::Finished)
        SetTutorial();
    else
        ShowSales();
    CheckAds();
    addAdvertBlock(*this, {.waitsForGuide = true});
    setTouchMode(TouchMode::Swallow);
    return true;
}

void Home::onEnter() {
    Screen::onEnter();
    sound::menuMusic();
}

// Any touch that reaches the screen closes an open warning, and is claimed either way.
bool Home::onTouchBegan(const Touch&) {
    if (warningPanel->isOpen()) ShowWarning(false);
    return true;
}

// Back ends the game from here instead of opening another screen.
void Home::onBackKey() {
    hideBottomBanner();
    saved::loadAdv.set(false);
    director().end();
}

void Home::CreateMenu() {
    Menu* menu = addMenu();
    // A new top button must also be passed to slideIn, as ShowMenuButtons does, or it stays
    // transparent and 170 above its place. EnableButton needs it in its list too.
    const auto topButton = [menu](const char* picture, Vec2 at, Callback onTap) {
        return transparent(addButton(menu, picture, {at + kAbove}, std::move(onTap)));
    };
    // Placed where it stays, so PulseMenuButtons only has to fade it in.
    const auto modeButton = [menu](const ModeButton& mode, Callback onTap) {
        return transparent(addButton(menu, mode.picture, {mode.at}, std::move(onTap)));
    };
    characterButton = topButton(kRoster.picture, kRoster.at, [this] { leave([] { openRoster(Origin::Solo); }); });
    shopButton = topButton("IconShop.png", {-585, 325}, [this] { leave([] { openShop(ShopMode::Default); }); });
    gameCenterButton = topButton("ScoreBt.png", {-230, 348}, GameCenterClick);
    volumeButton = topButton("MusicBt.png", {-405, 348}, [this] { VolumeClick(); });
    freeGemButton = topButton("FreeGemsBt.png", {230, 348}, [this] { FreeGemClick(); });
    youtubeButton = topButton("NewsBt.png", {405, 348}, [this] { YoutubeClick(); });
    storyButton = modeButton(kStory, [this] { StoryClick(); });
    arenaButton = modeButton(kArena, [this] { ArenaClick(); });
    legendButton = modeButton(kLegend, [this] { LegendClick(); });
    teamButton = modeButton(kTeam, [this] { TeamClick(); });
}

void Home::playIntro(Sprite* background, Sprite* topBar) {
    background->runAction(scaleToDesign(1, {1, 1.01f}));
    slideIn(characterButton);
    // The character button starts at once, the other top buttons and the bar after 0.15 seconds.
    // The bar takes 0.3 seconds, and 0.2 later, at about 0.65, the mode buttons and rings follow.
    topBar->runAction(
        act::sequence({act::after(0.15f, [this] { ShowMenuButtons(); }), moveToPlace(kSlideSeconds, kTopBarAt),
                       act::after(0.2f, [this] { PulseMenuButtons(); })}));
}

void Home::ShowMenuButtons() {
    for (MenuItem* button : {shopButton, volumeButton, gameCenterButton, freeGemButton, youtubeButton})
        slideIn(button);
}

void Home::PulseMenuButtons() {
    storyButton->runAction(act::fadeTo(0.4f, 255));
    arenaButton->runAction(act::fadeTo(0.3f, 255));
    legendButton->runAction(act::fadeTo(0.3f, 255));
    teamButton->runAction(act::fadeTo(0.4f, 255));
    freeGemRing->runAction(ripple(0.9f));
    youtubeRing->runAction(ripple(1));
}

void Home::EnableButton(bool enabled) {
    setEnabled({characterButton, shopButton, gameCenterButton, volumeButton, freeGemButton, youtubeButton, storyButton,
                arenaButton, legendButton, teamButton},
               enabled);
}

// The sound comes before the route, since the route leads away from this screen.
void Home::leave(const Callback& route) {
    sound::click();
    route();
}

void Home::StoryClick() {
    logDebug("Home::StoryClick()=========================");
    leave(openStoryMap);
}

void Home::LegendClick() {
    enterLockable(openLegendMap);
}

void Home::TeamClick() {
    enterLockable(openSelectTeam);
}

// The click sounds even if the check then refuses the way. Legend and team share one lock, while
// StoryClick goes through leave without this check.
void Home::enterLockable(const Callback& route) {
    sound::click();
    if (CheckClickMap(ModeLock::LegendAndTeam)) route();
}

void Home::VolumeClick() {
    // The state after the tap: with the sound on it becomes true, so the setting is stored as off,
    // the mark appears and the music pauses.
    const bool off = !sound::isOff();
    saved::musicOff.set(off);
    muteMark->setVisible(off);
    sound::click();
    if (off)
        audio::pauseMusic();
    else
        audio::resumeMusic();
}

void Home::YoutubeClick() {
    sound::click();
    AdmobHelper::OpenYouTube();
}

}  // namespace qv
