#include "common/message_box.h"

namespace qv {

MessageBox::Options MessageBox::centred(float y, int z) {
    return {.at = {0, y},
            .z = z,
            .title = {0, y + 20},
            .titleAlone = {0, y},
            .text = {0, y - 20},
            .ok = {-100, y - 80},
            .okAlone = {0, y - 80},
            .cancel = {100, y - 80},
            .icon = {0, y + 80}};
}

MessageBox::MessageBox(Screen& screen, const Options& options)
    : FoldingPanel(screen, {.place = {.at = options.at, .z = options.z}, .modal = options.modal}), options_(options) {
    const auto addLine = [&](Vec2 at) {
        return addContent(screen.addLabel(font::kGold, "", {at, options.textScale, options.z}, options.textAnchor));
    };
    title_ = addLine(options.title);
    text_ = addLine(options.text);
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
