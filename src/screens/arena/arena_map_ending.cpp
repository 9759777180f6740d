// The end of a run, as champion or not, and the start of a new one. The opponents stay stored until Replay empties
// the ladder; the end itself asks for a new opponent, so that a run left at its end, or whose Replay cannot be stored,
// goes on over the stored ladder with a draw.
#include "common/save_notices.h"
#include "common/text_bar.h"
#include "data/database.h"
#include "data/progress.h"
#include "data/saved.h"
#include "screens/arena/arena_map.h"
#include "screens/arena/opponent_draw.h"

namespace qv {
namespace {

constexpr float kBannerWidth = 0.9f;

ActionPtr breathe(float scale) {
    return act::repeatForever(act::sequence({scaleToDesign(1, {1, 1}), scaleToDesign(1, {scale, scale})}));
}

}  // namespace

// Also from under the opponent's detail, which goes with the run.
void ArenaMap::GiveUpClick() {
    sound::click();
    if (detail_.panel->isOpen()) showDetailMap(false);
    endRun(RunEnd::Lost);
}

// The end asks for a new opponent, and chooses the first, in one write, so that a kill keeps both keys or neither.
// With no name left a draw that is due makes a champion, so a run given up against the last opponent asks for none:
// that opponent stays to be fought. A write that fails is told by the screen, and leaves the keys as they are stored,
// which is what the screen goes on from.
void ArenaMap::endRun(RunEnd end) {
    for (const ArenaTile& tile : tiles_)
        tile.setVisible(false);
    setShown({btGiveUp_, btFight_, pager_.back(), pager_.next()}, false);
    selectedMapId_ = 1;
    {
        settings::Batch ask;
        if (end == RunEnd::Champion || !DataName(listArenaMap_).empty()) saved::newEnemy.set(true);
        saved::lastArenaMap.set(selectedMapId_);
        (void)ask.commit();
    }
    CreateWinning(end);
    WinnerEffect();
}

void ArenaMap::CreateWinning(RunEnd end) {
    constexpr Place kLabelPlace{.at = {20, 260}, .z = 300};
    const bool champion = end == RunEnd::Champion;
    ending_.shade = addSprite("BgSceen.png", {{0, 14}, {1, 0.81f}});
    ending_.replay = transparent(addButton(menuMap_, "ReplayBt.png", {{20, -150}, {0, 0}}, [this] { ReplayClick(); }));
    ending_.replay->setEnabled(false);
    const TextBar banner(*this, {.place = {kLabelPlace.at, {kBannerWidth, 1}},
                                 .textZ = kLabelPlace.z,
                                 .textScale = kLabelPlace.scale,
                                 .font = champion ? font::kGold : font::kRed,
                                 .text = champion ? "You Are The Biggest Champion" : "Your Arena Run Is Over"});
    ending_.banner = banner.bar();
    ending_.label = transparent(banner.label());
    ending_.title = transparent(addSprite(champion ? "Victory.png" : "LoseText.png", {{20, 40}, {0, 0}}));
}

void ArenaMap::WinnerEffect() {
    ending_.title->runAction(act::fadeTo(0.5f, 255));
    ending_.title->runAction(act::sequence({scaleToDesign(1, {1, 1}), act::call([this] { offerReplay(); })}));
    const auto showLabel = [this] { ending_.label->runAction(act::fadeTo(0.5f, 255)); };
    ending_.banner->runAction(
        act::sequence({act::delay(0.4f), TextBar::unfold(0.2f, kBannerWidth), act::call(showLabel)}));
}

void ArenaMap::offerReplay() {
    sound::effect("UpCLass.mp3");
    ending_.title->runAction(breathe(1.07f));
    const auto enable = [this] {
        ending_.replay->setEnabled(true);
        ending_.replay->runAction(breathe(0.95f));
    };
    ending_.replay->runAction(
        act::sequence({act::spawn({act::fadeTo(0.5f, 255), scaleToDesign(0.5f, {1, 1})}), act::call(enable)}));
}

void ArenaMap::ReplayClick() {
    sound::click();
    const Ending ended = std::exchange(ending_, {});
    for (Node* node : std::initializer_list<Node*>{ended.shade, ended.replay, ended.banner, ended.title, ended.label})
        node->removeFromParent();

    const bool restarted = progress::restartArena();
    // The ladder shown is the one stored, whether the new run has begun or not.
    Rows<DataArenaMap> ladder = Connection()->GetDataArenaMap();
    if (!ladder) return tellUnread(*this, "The Arena Cannot Be Shown", openHome);
    listArenaMap_ = std::move(*ladder);
    showRun();
    if (!restarted) tellRefused(*this, Refusal::NewArena);
}

}  // namespace qv
