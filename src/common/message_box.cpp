/*
 * Creates the parts of one pop-up once and refills them for each message. show() sets the texts
 * and the usual places, lets makeRoomForBody() override them where the options ask for it, and
 * opens the panel. A button leads to answer(), which closes the box before it calls back. Whether
 * the message has an onCancel decides both the cancel button and where ok stands.
 */
#include "common/message_box.h"

#include <algorithm>
#include <cmath>

#include "common/layout.h"

namespace qv {
namespace {

// Inside the gold edges of BgMessage, with a margin.
constexpr float kTextWidth = 760;
// Between the parts of a box that makes room for its body.
constexpr float kGap = 8;
// Between such a box's panel and the screen's edges.
constexpr float kScreenMargin = 16;
constexpr Vec2 kIconScale{0.7f, 0.7f};
constexpr float kIconPulse = 0.9f;  // The scale that a pulsing icon swells to.

}  // namespace

MessageBox::Options MessageBox::centred(float y, int z, StaysLive live) {
    return {.at = {0, y},
            .z = z,
            .title = {0, y + 20},
            .titleAlone = {0, y},
            .text = {0, y - 20},
            .ok = {-100, y - 80},
            .okAlone = {0, y - 80},
            .cancel = {100, y - 80},
            .icon = {0, y + 80},
            .live = std::move(live),
            .textFont = font::kBlue,
            .textAlign = TextAlign::Centre,
            .textWidth = kTextWidth,
            .shade = true,
            .makesRoom = true};
}

MessageBox::MessageBox(Screen& screen, const Options& options)
    : FoldingPanel(screen, {.place = {.at = options.at, .z = options.z}, .live = options.live}), options_(options) {
    if (options.shade) {
        // Under the panel, which is put back on top of its z.
        addContent(screen.addSprite("BlackSceen.png", {{}, {1.4f, 1.2f}, options.z}));
        sprite()->setZOrder(options.z);
    }
    const auto addLine = [&](const char* font, Vec2 at, Vec2 scale) {
        return addContent(screen.addLabel(font, "", {at, scale, options.z}, options.textAnchor));
    };
    title_ = addLine(font::kGold, options.title, options.titleScale.value_or(options.textScale));
    text_ = addLine(options.textFont, options.text, options.textScale);
    text_->setAlign(options.textAlign);
    // Lines are broken before the label is scaled, so the limit is divided by the scale: 760 units
    // at 0.7 allow about 1086.
    if (options.textWidth > 0) text_->setMaxLineWidth(options.textWidth / options.textScale.x);
    icon_ = addContent(screen.addSprite("warning.png", {options.icon, kIconScale, options.z}));
    if (options.iconPulses) icon_->runAction(pulse(kIconPulse, kIconScale.x));
    ok_ = addContent(addButton(menu(), "okBt.png", {options.ok}, [this] { answer(&Message::onOk); }));
    cancel_ = addContent(addButton(menu(), "cancelBt.png", {options.cancel}, [this] { answer(&Message::onCancel); }));
}

void MessageBox::show(Message message) {
    message_ = std::move(message);
    const bool isQuestion = static_cast<bool>(message_.onCancel);
    title_->setText(message_.title);
    text_->setText(message_.text);
    placeAt(title_, message_.text.empty() ? options_.titleAlone : options_.title);
    placeAt(text_, options_.text);
    placeAt(ok_, isQuestion ? options_.ok : options_.okAlone);
    // It measures the labels, so their texts must be set by now, and it replaces the places given
    // above.
    if (options_.makesRoom) makeRoomForBody(isQuestion);
    open([this, isQuestion] { setShown(cancel_, isQuestion); });
}

// Grows the panel by the height the body lacks, up to what the screen allows, and shrinks the body
// by whatever is still missing. It starts from options_ and not from where the parts stand now, so
// a short message after a long one gets the usual layout back.
void MessageBox::makeRoomForBody(bool isQuestion) {
    // In design units, y up.
    const Vec2 anchor = options_.textAnchor;
    const bool hasBody = !message_.text.empty();
    const Vec2 title = hasBody ? options_.title : options_.titleAlone;
    const float titleHeight = title_->contentSize().height * options_.titleScale.value_or(options_.textScale).y;
    // The anchor's y is the share of the height that lies below the label's place; for a centred
    // label that is half.
    const float titleBottom = title.y - titleHeight * anchor.y;
    const Vec2 ok = isQuestion ? options_.ok : options_.okAlone;
    // The higher button limits the room, and cancel counts only when it is shown. Both are taken
    // to be as tall as ok.
    const float buttonsTop = std::max(ok.y, isQuestion ? options_.cancel.y : ok.y) + ok_->contentSize().height / 2;
    // With the title's bottom at 8 and the buttons' top at -50, the room is 58 less two gaps, 42.
    // A body of 100 then asks for a growth of 58.
    const float room = titleBottom - buttonsTop - 2 * kGap;
    const float panelHeight = sprite()->contentSize().height;
    // The panel grows evenly about its middle, so its distance from the screen's centre costs
    // height twice: at y 20 the limit is 768 - 2 * 36 = 696.
    const float tallest = layout::kDesignSize.height - 2 * (kScreenMargin + std::abs(options_.at.y));
    float bodyHeight = hasBody ? text_->contentSize().height * options_.textScale.y : 0;
    // The inner max keeps the upper bound from falling below 0, where std::clamp would be
    // undefined.
    const float growth = std::clamp(bodyHeight - room, 0.f, std::max(0.f, tallest - panelHeight));
    // A body of 500 with 400 to stand in is scaled by 0.8, in width as well as height.
    const float shrink = bodyHeight > room + growth ? std::max(room + growth, 0.f) / bodyHeight : 1;
    scaleBy(text_, options_.textScale * shrink);
    bodyHeight *= shrink;

    // Half the growth goes above the middle and half below.
    const Vec2 up{0, growth / 2};
    placeAt(title_, title + up);
    placeAt(ok_, ok - up);
    placeAt(cancel_, options_.cancel - up);
    // The body stays where it is asked for, as far as the room allows.
    const float highest = titleBottom + up.y - kGap - bodyHeight * (1 - anchor.y);
    const float lowest = buttonsTop - up.y + kGap + bodyHeight * anchor.y;
    // A body that fills its room exactly can leave highest a rounding error below lowest, which
    // std::clamp does not permit. Here highest wins.
    placeAt(text_, {options_.text.x, std::min(std::max(options_.text.y, lowest), highest)});
    // A pulsing icon is measured at its largest, so that it does not touch the title in mid-pulse.
    const float iconReach = icon_->contentSize().height * (options_.iconPulses ? kIconPulse : kIconScale.y) / 2;
    const float titleTop = title.y + up.y + titleHeight * (1 - anchor.y);
    placeAt(icon_, {options_.icon.x, std::max(options_.icon.y + up.y, titleTop + kGap + iconReach)});
    // Only the height stretches: a panel of 300 that grows by 60 opens at 1.2.
    setOpenScale({1, (panelHeight + growth) / panelHeight});
}

void MessageBox::answer(Callback Message::*which) {
    // The callback may show the next message.
    const Callback callback = std::move(message_.*which);
    // Closing after the callback would shut a message that the callback had just shown.
    close();
    if (callback) callback();
}

}  // namespace qv
