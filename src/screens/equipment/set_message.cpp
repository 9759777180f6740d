/*
 * Runs the bar's folding and unfolding as action sequences, while the open flag changes at once,
 * so that isOpen answers for the last call and not for how far the animation has come.
 */
#include "screens/equipment/set_message.h"

namespace qv {
namespace {

constexpr Vec2 kAt{0, -80};
constexpr int kZ = 200;
constexpr float kFoldSeconds = 0.2f;
constexpr float kOpenWidth = 1.1f;  // Wider than at first; closing folds it to its first width.

}  // namespace

SetMessage::SetMessage(Screen& screen) : bar_(screen, {.place = {kAt, {1, 1}, kZ}, .textZ = kZ}) {
    bar_.label()->setVisible(false);
}

void SetMessage::open(std::string text, Callback onShown) {
    open_ = true;
    const auto show = [this, text = std::move(text), onShown = std::move(onShown)] {
        bar_.show(text);
        if (onShown) onShown();
    };
    // Otherwise an earlier open could still bring up its text, or an earlier close hide the label
    // again.
    bar_.bar()->stopAllActions();
    bar_.bar()->runAction(act::sequence(
        {TextBar::fold(kFoldSeconds, kOpenWidth), act::call(show), TextBar::unfold(kFoldSeconds, kOpenWidth)}));
}

void SetMessage::close() {
    open_ = false;
    bar_.bar()->stopAllActions();
    bar_.bar()->runAction(
        act::sequence({TextBar::fold(kFoldSeconds), act::call([this] { bar_.label()->setVisible(false); })}));
}

}  // namespace qv
