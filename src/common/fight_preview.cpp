/*
 * Lays out an enemy's picture, strength and rewards on a folding panel and fills them in on
 * demand. The constructor hands every node to the panel, which shows and hides them; show() then
 * only swaps pictures and texts, so one preview serves any number of fights.
 */
#include "common/fight_preview.h"

#include <fmt/core.h>

#include "common/currency_bar.h"
#include "common/hero_pictures.h"

namespace qv {
namespace {

constexpr float kHonorsX = 10;
constexpr Vec2 kHeadingScale{0.7f, 0.6f};
constexpr Vec2 kLineScale{0.65f, 0.55f};

}  // namespace

FightPreview::FightPreview(Screen& screen, FoldingPanel& panel, const Layout& layout) : y_(layout.y) {
    const auto addPicture = [&](const char* picture, float y, float scale) {
        return panel.addContent(screen.addSprite(picture, {{0, y}, {scale, scale}, layout.z}));
    };
    const auto addText = [&](const char* text, Vec2 at, Vec2 scale) {
        return panel.addContent(screen.addLabel(font::kGold, text, {at, scale, layout.z}, kMiddleLeft));
    };
    backdrop_ = addPicture("BgMapImage1.png", y_ + 104, 1);
    avatar_ = addPicture(kUnknownAvatar, layout.avatarY, 0.75f);
    drop_ = addPicture(kUnknownAvatar, y_ - 156, 0.55f);
    addText("OverAll", {-114, y_ + 202}, kHeadingScale);
    overAll_ = addText("", {20, y_ + 202}, kHeadingScale);
    points_ = addText("", {-124, y_}, kLineScale);
    addText("Reward", {-124, y_ - 32}, kLineScale);
    honors_ = addText("", {kHonorsX, y_ - 32}, kLineScale);
    // This place is provisional: show() moves the icon once the number before it is known.
    honorsIcon_ = addPicture(currencyIcon(Currency::Honors), y_, 0.6f);
}

void FightPreview::show(const Contents& contents) const {
    backdrop_->setPicture(contents.isBoss ? "BgMapImage2.png" : "BgMapImage1.png");
    avatar_->setPicture(contents.avatar);
    drop_->setPicture(contents.drop);
    overAll_->setText(std::to_string(contents.overAll));
    points_->setText(fmt::format("Reward {} Point", contents.points));
    honors_->setText(std::to_string(contents.honors));
    // Measured after the text is set, so the icon follows the number's length: a width of 60 puts
    // it at 10 + 30 + 32 = 72.
    placeAt(honorsIcon_, {kHonorsX + honors_->contentSize().width / 2 + 32, y_ - 30});
}

}  // namespace qv
