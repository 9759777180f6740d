#include "common/message_box.h"

namespace qv {
namespace {

// Inside the gold edges of BgMessage, with a margin.
constexpr float kTextWidth = 760;

}  // namespace

MessageBox::Options MessageBox::centred(float y, int z) {
    return {.at = {0, y},
            .z = z,
            .title = {0, y + 20},
            .titleAlone = {0, y},
            .text = {0, y - 20},
            .ok = {-100, y - 80},
            .okAlone = {0, y - 80},
            .cancel = {100, y - 80},
            .icon = {0, y + 80},
            .textFont = font::kBlue,
            .textAlign = TextAlign::Centre,
            .textWidth = kTextWidth,
            .shade = true};
}

MessageBox::MessageBox(Screen& screen, const Options& options)
    : FoldingPanel(screen, {.place = {.at = options.at, .z = options.z}, .modal = options.modal}), options_(options) {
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
    if (options.textWidth > 0) text_->setMaxLineWidth(options.textWidth / options.textScale.x);
    icon_ = addContent(screen.addSprite("warning.png", {options.icon, {0.7f, 0.7f}, options.z}));
    if (options.iconPulses) icon_->runAction(pulse(0.9f, 0.7f));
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
    open([this, isQuestion] { setShown(cancel_, isQuestion); });
}

void MessageBox::answer(Callback Message::*which) {
    // The callback may show the next message.
    const Callback callback = std::move(message_.*which);
    close();
    if (callback) callback();
}

}  // namespace qv
