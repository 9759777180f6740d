/*
 * Shows one chapter of the story at a time on a single set of fifteen nodes, which glide to new
 * places when the chapter turns. The maps are read once into dataMaps; LoadMapBySaga() copies the
 * current chapter's into sagaMaps, and the drawing and tapping code works from that copy.
 * SetMapSaga() runs the whole change, with arrows and marker following after the glide. The chosen
 * map and chapter are kept in the saved values, where the dots and the fight find them.
 */
#include "screens/story/story_map.h"

#include <fmt/core.h>

#include "common/advert_block.h"
#include "common/hero_pictures.h"
#include "common/save_notices.h"
#include "data/database.h"
#include "data/saved.h"
#include "engine/log.h"
#include "screens/story/chapter_layouts.h"

namespace qv {
namespace {

constexpr int kBossNode = kMapsPerChapter - 1;
constexpr float kGlideSeconds = 0.3f;
// The panel promises this for every map of the last chapter, whatever the hero.
constexpr int kLastChapterPoints = 10;

// Counting from 0, the odd nodes are rematches. They have a dot but no avatar or stars, so loops
// over the nodes must skip them before touching those two.
constexpr bool isRematchNode(int node) {
    return node % 2 == 1;
}

std::string GetImageMapByName(std::string_view enemy, bool locked) {
    return locked || enemy.empty() ? kUnknownAvatar : avatarPicture(enemy);
}

// Any count outside 1 to 3 gives "Map0Star.png".
std::string GetImageStarMap(int stars) {
    return fmt::format("Map{}Star.png", stars >= 1 && stars <= 3 ? stars : 0);
}

const char* GetImageDotMap(const DataMap& map, bool selected) {
    // An open rematch turns green only while selected; otherwise it is as gray as a locked one.
    if (map.isRematch()) return selected && !map.isLocked() ? "GreenDot.png" : "GrayDot.png";
    if (map.isLocked()) return "LockDot.png";
    return selected ? "SelectDot.png" : "UnSelectDot.png";
}

// That of the current hero, or of the first one while the current one is not owned.
float currentOverAll(const std::vector<DataHero>& heroes) {
    const DataHero* hero = findRow(heroes, &DataHero::HeroName, saved::lastHero.get());
    if (!hero) return 0;
    // A hero that is owned has kNo here. The list cannot be empty at this point, as a hero was
    // found in it.
    return hero->Unlock == kNo ? hero->OverAll : heroes.front().OverAll;
}

void glide(Node* node, Vec2 to) {
    // Turning chapters quickly can catch a node still on its way, and the old move would pull
    // against the new one.
    node->stopAllActions();
    node->runAction(moveToPlace(kGlideSeconds, to));
}

// Takes no map, because ShowMapDetail() has already saved the tapped one as lastMap.
void Fight() {
    sound::click();
    saved::gameMode.set(GameMode::Story);
    openSelectHero();
}

void CloseClick() {
    sound::back();
    openHome();
}

// The guide's lessons on this screen.
constexpr GuideOverlay::Lesson kSelectMap{.text = "Tap Here To Select Map",
                                          .highlight = "SelectDot.png",
                                          .place = {{-560, 0}, {0.85f, 0.85f}},
                                          .fadeSeconds = 0.5f,
                                          .hand = Vec2{-520, -40}};
constexpr GuideOverlay::Lesson kGoFight{.text = "Now Tap Fight To Go Map", .hand = Vec2{40, -296}};

}  // namespace

bool StoryMap::init() {
    sound::menuMusic();
    addSprite("BgMapScene.png", {});
    {
        // The inner block ends the connection before the screen is built; what is needed later has
        // been copied or moved out by then.
        const Connection db;
        const Rows<DataHero> heroes = db->GetDataHero();
        Rows<DataMap> maps = db->GetDataMap();
        // Maps that cannot be read are not locked ones, nor is a hero that cannot be read one without strength.
        if (!heroes || !maps) {
            tellUnread(*this, "The Story Cannot Be Shown", openHome);
            return true;
        }
        heroOverAll = currentOverAll(*heroes);
        dataMaps = std::move(*maps);
    }
    chapters_.setLastPage(kLastChapter);
    // The page has to be set before the background is added, which takes its picture from it.
    chapters_.setPage(chapterOf(saved::lastSaga.get()));

    sagaBackground = addSprite(kChapters[chapters_.page()].picture, {{0, 14}, {1, 0.97f}});
    chapterTitleBg = hidden(addSprite("BgTitleTutorial.png", {{0, 270}, {1.4f, 0.75f}}));
    chapterTitleBg->setOpacity(200);
    chapterLabel = addLabel(font::kPink, "", {{0, 270}, {1.1f, 1.1f}});
    selectAddMarker = hidden(addSprite("SelectMapAdd.png", {{}, {0.9f, 0.9f}, 100}));
    CreateMenu();
    CreateText();
    CreateMapDetail();
    // Comes after the three Create calls, since it changes the buttons, avatars and stars that
    // they make.
    SetMapSaga();
    if (saved::guideStep.get() >= GuideStep::FirstFight) SetTutorial();
    addAdvertBlock(*this, {.waitsForGuide = true});
    return true;
}

void StoryMap::CreateMenu() {
    Menu* menu = addMenu();
    // Takes every second node, starting from 0 for the fights and from 1 for the smaller rematch
    // dots. All start on the first chapter's path and glide from there.
    const auto addNodes = [&](int first, const char* picture, float scale) {
        for (int node = first; node < kMapsPerChapter; node += 2)
            nodes[node].button = addButton(menu, picture, {kChapterLayouts[0].places[node], {scale, scale}},
                                           [this, node] { MapClick(node); });
    };
    addNodes(0, "LockDot.png", 0.85f);
    addNodes(1, "GrayDot.png", 0.75f);
    chapters_.addArrows(menu, {"MapBackBt.png", {{-540, 270}}, [this] { TapLeftClick(); }},
                        {"MapNextBt.png", {{540, 270}}, [this] { TapRightClick(); }});
    // They appear with EnableTap(), when the first glide is over.
    setShown({chapters_.back(), chapters_.next()}, false);
    closeButton = addCloseButton(menu, CloseClick);
}

void StoryMap::CreateText() {
    const ChapterLayout& path = kChapterLayouts[0];
    for (int node = 0; node < kMapsPerChapter; node += 2)
        nodes[node].avatar = addSprite(kUnknownAvatar, {path.avatarPlace(node), {0.75f, 0.75f}});
    for (int node = 0; node < kMapsPerChapter; node += 2)
        nodes[node].stars = addSprite("Map0Star.png", {path.starsPlace(node)});
}

void StoryMap::CreateMapDetail() {
    detail = add<MapDetail>({.onClose = [this] { CloseDetailClick(); }, .onFight = Fight});
}

void StoryMap::SetMapSaga() {
    // In the order of kChapters.
    static constexpr std::array<void (StoryMap::*)(), kChapters.size()> kLayouts{
        &StoryMap::MapFrieza, &StoryMap::MapCell,         &StoryMap::MapMajinBuu, &StoryMap::MapKidBuu,
        &StoryMap::MapBroly,  &StoryMap::MapFusionReborn, &StoryMap::MapThalmyr,  &StoryMap::MapSuperGod};
    // Must run before SetDataMap(), which draws from the maps loaded here.
    LoadMapBySaga();
    SetDataMap();
    (this->*kLayouts[chapters_.page()])();
    // Turning again before the glide is over would otherwise let the earlier arrival show arrows
    // and marker too soon.
    stopAction(arrival);
    // The arrows come after 0.3 seconds and the marker 0.1 seconds later.
    arrival = runAction(act::sequence(
        {act::after(kGlideSeconds, [this] { EnableTap(); }), act::after(0.1f, [this] { CheckSelectMapAdd(); })}));
}

void StoryMap::LoadMapBySaga() {
    for (int node = 0; node < kMapsPerChapter; ++node) {
        // IDs run through the chapters from 1: on page 2, node 4 is map 2 * 15 + 4 + 1 = 35.
        const DataMap* map = findRow(dataMaps, &DataMap::ID, chapters_.page() * kMapsPerChapter + node + 1);
        // A map that is not found gets an entry without a name, so its node shows the unknown
        // avatar and not the enemy of the chapter before.
        sagaMaps[node] = map ? *map : DataMap{.MapName = "", .MapUnlock = kYes};
    }
}

// Also called when a map is tapped, to move the selected dot to it.
void StoryMap::SetDataMap() {
    const int selected = saved::lastMap.get();
    for (int node = 0; node < kMapsPerChapter; ++node) {
        const DataMap& map = sagaMaps[node];
        nodes[node].button->setPicture(GetImageDotMap(map, map.ID == selected));
        if (isRematchNode(node)) continue;
        nodes[node].avatar->setPicture(GetImageMapByName(map.MapName, map.isLocked()));
        nodes[node].stars->setPicture(GetImageStarMap(map.MapStar));
    }
}

// Gives the nodes new targets and does not wait for them to arrive. The title and background
// change at once.
void StoryMap::layOutChapter(int shown) {
    chapterLabel->setText(kChapters[shown].title);
    sagaBackground->setPicture(kChapters[shown].picture);
    const ChapterLayout& path = kChapterLayouts[shown];
    for (int node = 0; node < kMapsPerChapter; ++node) {
        glide(nodes[node].button, path.places[node]);
        if (isRematchNode(node)) continue;
        glide(nodes[node].avatar, path.avatarPlace(node));
        glide(nodes[node].stars, path.starsPlace(node));
    }
}

void StoryMap::EnableTap() {
    chapters_.showArrows();
    // Works at the first arrival too: the guide is created after the delay has started but before
    // it ends. It has to follow showArrows(), which could undo it.
    if (guide) chapters_.next()->setEnabled(false);
    chapterTitleBg->setVisible(true);
}

// An open rematch looks like a locked one, so the newest gets a marker.
void StoryMap::CheckSelectMapAdd() {
    // The search starts at the second map, so that the one before the find always exists. With
    // maps 0 to 3 open and 4 locked, the newest is 3, a rematch.
    const auto firstLocked = std::find_if(sagaMaps.begin() + 1, sagaMaps.end(), std::mem_fn(&DataMap::isLocked));
    if (firstLocked == sagaMaps.end()) return;
    const auto newest = firstLocked - sagaMaps.begin() - 1;
    if (!sagaMaps[newest].isRematch()) return;

    const Vec2 at = kChapterLayouts[chapters_.page()].places[newest] + Vec2{0, 60};
    constexpr Vec2 kBob{0, 12};
    placeAt(selectAddMarker, at);
    selectAddMarker->setVisible(true);
    // The marker fades in, sinks, fades out and returns to the top unseen, so it seems to drop
    // again and again. It goes on until turnChapter() stops it.
    selectAddMarker->runAction(act::repeatForever(act::sequence(
        {act::fadeTo(0.1f, 255), moveToPlace(0.3f, at - kBob), act::fadeTo(0.1f, 0), moveToPlace(0.15f, at + kBob)})));
}

void StoryMap::TapLeftClick() {
    turnChapter(chapters_.back(), -1);
}

void StoryMap::TapRightClick() {
    turnChapter(chapters_.next(), 1);
}

// The page is turned first, because the saved chapter and the new layout are both read from it.
void StoryMap::turnChapter(MenuItem* arrow, int by) {
    chapters_.turn(by);
    closeDetail();
    // Keeps a second tap from turning another chapter during the glide.
    arrow->setEnabled(false);
    saved::lastSaga.set(kChapters[chapters_.page()].saga);
    // Hiding alone would leave the endless bobbing running, and the next chapter's would be added
    // to it.
    selectAddMarker->stopAllActions();
    selectAddMarker->setVisible(false);
    SetMapSaga();
}

void StoryMap::MapClick(int node) {
    sound::click();
    // A map that is not open answers with the click sound alone.
    if (sagaMaps[node].isOpen()) ShowMapDetail(node);
    if (guide && node == 0) pointAtFight();
}

void StoryMap::ShowMapDetail(int node) {
    const DataMap& map = sagaMaps[node];
    logDebug("LastMap ======== {}", map.ID);
    // Saved before SetDataMap() below, which reads it to find the selected dot.
    saved::lastMap.set(map.ID);
    // A rematch shows the enemy of the fight before it: node 5 takes that of node 4. Strength and
    // rewards still come from the tapped map.
    const DataMap& enemy = sagaMaps[isRematchNode(node) ? node - 1 : node];
    detail->show(
        {.map = map,
         .avatar = GetImageMapByName(enemy.MapName, false),
         .isBoss = node == kBossNode,
         .points = chapters_.page() == kLastChapter ? kLastChapterPoints : storyPoints(heroOverAll, map.MapOverAll),
         .closable = !guide || node != 0});
    // The dots stay locked until closeDetail(), so no other map can be chosen behind the panel.
    enableClick(false);
    SetDataMap();
}

void StoryMap::CloseDetailClick() {
    sound::click();
    closeDetail();
}

// Has no sound of its own, so that turning a chapter can use it as well.
void StoryMap::closeDetail() {
    detail->hide();
    enableClick(true);
}

// Covers just the map dots; the arrows and the close button are handled apart.
void StoryMap::enableClick(bool enabled) {
    for (const MapNode& node : nodes)
        node.button->setEnabled(enabled);
}

void StoryMap::SetTutorial() {
    enableClick(false);
    closeButton->setEnabled(false);
    guide = add<GuideOverlay>({.handZ = 1000});
    // Hands over the first map's button, the one tap that leads on to pointAtFight().
    guide->open(kSelectMap, nodes[0].button);
}

// Runs after the panel was asked to open. On this map the panel cannot be closed during the guide,
// so Fight is the way on.
void StoryMap::pointAtFight() {
    constexpr Vec2 kTextAt{0, 300};
    nodes[0].button->setEnabled(false);
    guide->moveText(kTextAt);
    guide->swap(kGoFight);
}

}  // namespace qv
