/*
 * Shows the hub's questions, its lock warning and the rating prompt. CreateMessage() and
 * CreateWarning() must run first, because the other methods use the panels they make without a
 * check. While a question or the warning is up, the main buttons are disabled: ask() wraps the
 * answers so that they enable them again, and ShowWarning() ties them to the bar. One message box
 * and one icon serve the different questions, so each asker sets the icon before it calls ask().
 */
#include <fmt/core.h>

#include "common/save_notices.h"
#include "common/warning_bar.h"
#include "data/admob_helper.h"
#include "data/database.h"
#include "data/progress.h"
#include "data/saved.h"
#include "engine/random.h"
#include "screens/home/home.h"

namespace qv {
namespace {

// A video is offered while the day's count is at most this.
constexpr int kMaxClicksForVideo = 20;
// The value of saved::vote that makes ShowSales() ask; either answer puts it back to 0.
constexpr int kRatingDue = 1;

void enterArena() {
    saved::gameMode.set(GameMode::Arena);
    openSelectHero();
}

// A new run that cannot be stored is told, and the player stays to choose again.
void enterNewArena(Screen& home) {
    sound::click();
    // Returns before the game mode is written, so a refused restart leaves the stored mode as it
    // was.
    if (!progress::restartArena()) return tellRefused(home, Refusal::NewArena);
    enterArena();
}

void enterSameArena() {
    sound::back();
    enterArena();
}

void watchVideo() {
    sound::click();
    countAdvertClick();
    AdmobHelper::ShowRewardVideo();
}

}  // namespace

void Home::CreateMessage() {
    messagePanel = add<MessageBox>({.at = {0, 0},
                                    .titleAlone = {0, 10},
                                    .textScale = {0.75f, 0.75f},
                                    .ok = {-100, -70},
                                    .okAlone = {0, -70},
                                    .cancel = {100, -70},
                                    .iconPulses = false,
                                    .live = StaysLive::nothing()});
}

void Home::CreateWarning() {
    auto* warning =
        add<WarningBar>({.at = {0, 10}, .z = 300, .textScale = {0.8f, 0.75f}, .live = StaysLive::nothing()});
    warningPanel = warning;
    warningLabel = warning->label();
}

// Maps that cannot be read are not locked ones: the player is told so, and a new visit reads them again.
bool Home::CheckClickMap(ModeLock lock) {
    if (!dataMaps) {
        tellUnread(*this, "This Mode Cannot Be Opened", openHome);
        return false;
    }
    const int index = static_cast<int>(lock);
    // The warning names the map just before the gate. For Arena, index 5 must be open, and the
    // player is told to defeat the map at index 4. A missing gate row counts as locked.
    const DataMap* gate = rowAt(*dataMaps, index);
    if (gate && gate->isOpen()) return true;

    const DataMap* before = rowAt(*dataMaps, index - 1);
    warningLabel->setText(fmt::format("Defeat {} To Unlock This GamePlay", before ? before->MapName : ""));
    ShowWarning(true);
    return false;
}

void Home::ShowWarning(bool shown) {
    EnableButton(!shown);
    if (shown)
        warningPanel->open();
    else
        warningPanel->close();
}

// The main buttons are disabled until either answer.
void Home::ask(MessageBox::Message message) {
    // An answer that was not given stays empty; wrapped, it would look like a given one. The
    // buttons are enabled before the effect runs, so an effect that disables them again has the
    // last word.
    for (Callback* answer : {&message.onOk, &message.onCancel}) {
        if (!*answer) continue;
        *answer = [this, effect = std::move(*answer)] {
            EnableButton(true);
            effect();
        };
    }
    EnableButton(false);
    messagePanel->show(std::move(message));
}

void Home::setMessageIcon(std::string_view picture, float y, float scale) {
    Sprite* icon = messagePanel->icon();
    icon->setPicture(picture);
    placeAt(icon, {0, y});
    scaleBy(icon, {scale, scale});
    // The icon is shared, so the pulse of the previous question is stopped before a new one
    // starts.
    icon->stopAllActions();
    icon->runAction(pulse(1.1f, 0.9f));
}

void Home::ShowSales() {
    // Even when the draw succeeds the method returns, so the question appears at the earliest on
    // the next call.
    if (saved::vote.get() != kRatingDue) {
        // One visit in nine makes the next one ask.
        if (randomInt(0, 8) == 3) saved::vote.set(kRatingDue);
        return;
    }
    const auto rate = [this] {
        sound::click();
        AdmobHelper::showRateApp();
        saved::vote.set(0);
        messagePanel->sprite()->setVisible(false);
    };
    const auto decline = [] {
        sound::back();
        saved::vote.set(0);
    };
    setMessageIcon("gift.png", 90, 0.9f);
    ask({.title = "What Do You Want In Next Update,Rate App!", .onOk = rate, .onCancel = decline});
    messagePanel->title()->setVisible(true);
}

void Home::FreeGemClick() {
    sound::click();
    setMessageIcon("gift.png", 90, 0.9f);
    // A count of 20 still gets the video, 21 does not. The other message has no cancel answer.
    if (AdmobHelper::IsVideoRequest() && saved::clickAdv.get() <= kMaxClicksForVideo)
        ask({.title = "Watch Video To Get Reward Gems!", .onOk = watchVideo, .onCancel = sound::back});
    else
        ask({.title = "No Reward Now! See You Later.", .onOk = [] { sound::effect("Collect.mp3"); }});
}

void Home::ArenaClick() {
    sound::click();
    // CheckClickMap() has already told the player why the mode stays closed.
    if (!CheckClickMap(ModeLock::Arena)) return;
    setMessageIcon("warning.png", 100, 0.7f);
    ask({.title = "Do You Want Play New Arena?", .onOk = [this] { enterNewArena(*this); }, .onCancel = enterSameArena});
}

}  // namespace qv
