#include "screens/equipment/set_message.h"

namespace qv {
namespace {

constexpr Vec2 kAt{0, -80};
constexpr int kZ = 200;
constexpr float kFoldSeconds = 0.2f;

}  // namespace

SetMessage::SetMessage(Screen& screen)
    : bar_(screen.addSprite("BgTitleTutorial.png", {kAt, {1, 0}, kZ})),
      label_(hidden(screen.addLabel(font::kGold, "", {kAt, {0.85f, 0.75f}, kZ}))) {}

void SetMessage::open(std::string text, Callback onShown) {
    open_ = true;
    const auto show = [this, text = std::move(text), onShown = std::move(onShown)] {
        label_->setText(text);
        label_->setVisible(true);
        if (onShown) onShown();
    };
    bar_->stopAllActions();
    bar_->runAction(act::sequence(
        {scaleToDesign(kFoldSeconds, {1.1f, 0}), act::call(show), scaleToDesign(kFoldSeconds, {1.1f, 1})}));
}

void SetMessage::close() {
    open_ = false;
    bar_->stopAllActions();
    bar_->runAction(
        act::sequence({scaleToDesign(kFoldSeconds, {1, 0}), act::call([this] { label_->setVisible(false); })}));
}

}  // namespace qv
