/*
 * Runs each script as one action sequence on the bar's sprite, which so serves as the guide's
 * single timeline. The shade, the highlight and the label fade through actions on their own nodes,
 * so dropping a script does not stop a fade that has already begun. swap() clears the old lesson
 * while the bar is folded; open() clears nothing, so its lesson is laid over whatever is still up.
 */
#include "common/guide_overlay.h"

namespace qv {
namespace {

constexpr float kFadeOutSeconds = 0.2f;

// Stopping first keeps two fades from pulling at one node's opacity. It also drops the calls a
// sequence has not reached yet: a second open() before the bar has unfolded means that the first
// lesson is never called.
void runAlone(Node* node, ActionPtr action) {
    node->stopAllActions();
    node->runAction(std::move(action));
}

}  // namespace

// label_ points at the label inside bar_, so bar_ must stay declared before it. The cast relies on
// the bar handing back the TypewriterLabel it was given.
GuideOverlay::GuideOverlay(Screen& screen, const Options& options)
    : screen_(screen),
      z_(options.z),
      shade_(transparent(screen.addSprite("BlackSceen.png", {{}, {1.4f, 1.2f}, z_}))),
      highlight_(transparent(screen.addChild(Sprite::create(), z_))),
      hand_(screen, {PointingHand::Motion::Fade, layout::at({}), layout::scaled({1, 1}), options.handZ}),
      // A line is measured before scaling, so its limit is in design units on every screen.
      bar_(screen, {.place = {options.textAt, {1, 1}, options.textZ}, .textZ = options.textZ},
           TypewriterLabel::create(font::kGold, "", TextAlign::Centre, layout::kDesignSize.width)),
      label_(hidden(static_cast<TypewriterLabel*>(bar_.label()))) {}

void GuideOverlay::open(Callback lesson) {
    dim();
    run({unfold(), act::call(std::move(lesson))});
}

void GuideOverlay::swap(Callback lesson) {
    dim();
    run({fold(), act::call([this] { clear(); }), unfold(), act::call(std::move(lesson))});
}

void GuideOverlay::open(const Lesson& lesson, MenuItem* button) {
    // The lesson is captured by value, but its string views still point at the caller's
    // characters. Those, and the button, must live until the bar has unfolded.
    open([this, lesson, button] { teach(lesson, button); });
}

void GuideOverlay::swap(const Lesson& lesson, MenuItem* button) {
    swap([this, lesson, button] { teach(lesson, button); });
}

void GuideOverlay::teach(const Lesson& lesson, MenuItem* button) {
    if (lesson.textAt) moveText(*lesson.textAt);
    if (!lesson.text.empty()) say(lesson.text, lesson.seconds);
    if (!lesson.highlight.empty()) highlight(lesson.highlight, lesson.place, lesson.fadeSeconds);
    if (lesson.hand) pointAt(*lesson.hand);
    if (button) button->setEnabled(true);
}

void GuideOverlay::run(std::vector<ActionPtr> steps) {
    runAlone(bar_.bar(), act::sequence(std::move(steps)));
}

ActionPtr GuideOverlay::fadeText(float seconds) {
    // The fade runs on the label, because the script itself occupies the bar. The delay of equal
    // length is what holds back the next step.
    return act::sequence(
        {act::call([this, seconds] { runAlone(label_, act::fadeOut(seconds)); }), act::delay(seconds)});
}

void GuideOverlay::dim(float seconds) {
    runAlone(shade_, act::fadeTo(seconds, 255));
}

void GuideOverlay::say(std::string_view text, float seconds) {
    // This also stops a fade still running on the label, which would go on dimming the new text. A
    // finished fadeText() leaves the opacity at 0, hence the reset to 255 below.
    hideText();
    label_->setVisible(true);
    label_->setOpacity(255);
    label_->setText(text);
    if (seconds > 0) label_->animateInTypewriter(seconds);
}

void GuideOverlay::moveText(Vec2 at) {
    bar_.moveTo(at);
}

void GuideOverlay::highlight(std::string_view picture, const Place& place, float seconds) {
    highlight_->setPicture(picture);
    placeAt(highlight_, place.at);
    scaleBy(highlight_, place.scale);
    runAlone(highlight_, act::fadeTo(seconds, 255));
}

void GuideOverlay::pointAt(Vec2 at, float seconds) {
    hand_.pointAt(layout::at(at), seconds);
}

void GuideOverlay::hideText() {
    label_->stopAllActions();
    label_->setText("");
    label_->setVisible(false);
}

void GuideOverlay::hideHighlight() {
    runAlone(highlight_, act::fadeTo(kFadeOutSeconds, 0));
}

void GuideOverlay::hideHand() {
    hand_.hide();
}

void GuideOverlay::clear() {
    hideText();
    hideHighlight();
    hideHand();
}

Sprite* GuideOverlay::addHighlight(std::string_view picture, const Place& place) {
    return transparent(screen_.addSprite(picture, {place.at, place.scale, z_}));
}

}  // namespace qv
