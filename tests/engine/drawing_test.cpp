#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "support/engine_test.h"

namespace qv {
namespace {

constexpr const char* kFont = "fonts/GoldFont.fnt";
constexpr const char* kOpaquePicture = "Glove1Sao.png";

class Drawing : public EngineTest {
protected:
    std::span<const DrawList::Batch> batches() {
        director().draw(list_);
        return list_.batches();
    }

    size_t quadCount() {
        size_t vertices = 0;
        for (const DrawList::Batch& batch : batches())
            vertices += batch.vertices.size();
        return vertices / 6;
    }

private:
    DrawList list_;
};

TEST_F(Drawing, KeepsFractionsOfAPixelFarFromTheOrigin) {
    Node* camera = stage(Node::create());
    camera->setX(-2500000);
    Sprite* sprite = camera->addChild(Sprite::create("okBt.png"));
    sprite->setPosition(2500300, 300);
    sprite->setScale(0.333f);
    EXPECT_NEAR(batches()[0].vertices[0].x, 300 - sprite->contentSize().width * 0.333 / 2, 0.001);
}

TEST_F(Drawing, JoinsPicturesOfOneTextureUnlessThatChangesWhatIsOnTop) {
    stage(Sprite::create("okBt.png"))->setPosition(100, 100);
    stage(Sprite::create("cancelBt.png"))->setPosition(500, 100);
    Sprite* last = stage(Sprite::create("okBt.png"));
    last->setPosition(900, 100);
    EXPECT_EQ(batches().size(), 2u);
    last->setPosition(510, 100);
    EXPECT_EQ(batches().size(), 3u);
}

TEST_F(Drawing, AProgressBarCoversItsShareFromItsMidpoint) {
    using enum ProgressBar::Kind;
    const struct {
        ProgressBar::Kind kind;
        Vec2 midpoint;
        float percentage;
        std::string quarters;  // Upper left, upper right, lower left, lower right.
    } cases[] = {{Horizontal, {0, 0}, 50, "#.#."}, {Horizontal, {1, 0}, 50, ".#.#"}, {Horizontal, {0, 0}, -5, "...."},
                 {Radial, {0.5, 0.5}, 25, ".#.."}, {Radial, {0.5, 0.5}, 75, ".###"}, {Radial, {0, 0}, 12.5, "#..."},
                 {Radial, {0, 0}, 30, "####"},     {Radial, {0, 0}, 900, "####"}};
    OffscreenRenderer screen(director().frameSize());
    for (const auto& test : cases) {
        ProgressBar* bar = stage(ProgressBar::create(pictures::file(kOpaquePicture), test.kind, test.midpoint));
        bar->setPosition(director().visibleCentre());
        bar->setPercentage(test.percentage);
        screen.drawFrame();
        std::string quarters;
        for (const auto& [x, y] : {std::pair{-40, 50}, {40, 30}, {-40, -50}, {40, -50}})
            quarters += screen.pixelAt(667 + x, 384 + y) != 0 ? '#' : '.';
        EXPECT_EQ(quarters, test.quarters) << test.percentage;
        bar->removeFromParent();
    }
}

TEST_F(Drawing, PixelsGoWithTheirSceneAndComeBackOnDemand) {
    OffscreenRenderer screen(director().frameSize());
    for (int visit = 0; visit < 2; ++visit) {
        stage(Sprite::create(kOpaquePicture));
        screen.drawFrame();
        EXPECT_NE(screen.pixelAt(10, 10), 0u);
        run(Scene::create());
        screen.drawFrame();
        EXPECT_EQ(screen.renderer().textureBytes(), 0u);
    }
}

TEST_F(Drawing, WhatIsMissingIsReportedOnceAndDrawsNothing) {
    allowFaults();
    for (int i = 0; i < 2; ++i) {
        stage(Sprite::create("../quorvane/okBt.png"));
        stage(Sprite::createWithFrame("no frame.png"));
        stage(Label::create("no font.fnt", "text"));
        pictures::addSheet("no sheet.plist");
        audio::playEffect("no sound.wav");
    }
    EXPECT_EQ(faults.size(), 5u);
    EXPECT_EQ(quadCount(), 0u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Drawing, ALabelBreaksBetweenWordsAndKnowsItsSizeAtOnce) {
    const Size twoWords = Label::create(kFont, "mmm mmm")->contentSize();
    Label* label = Label::create(kFont, "", TextAlign::Centre, twoWords.width + 1);
    EXPECT_EQ(label->contentSize().width, 0);
    label->setText("mmm mmm mmm\nmmm");
    EXPECT_EQ(label->contentSize(), (Size{twoWords.width, 3 * twoWords.height}));
}

TEST_F(Drawing, ATypewriterRevealsInTurnAndWholeAgainAfterLosingItsLetters) {
    TypewriterLabel* label = stage(TypewriterLabel::create(kFont, "abcde", TextAlign::Centre, 0));
    label->setPosition(director().visibleCentre());
    for (int reveal = 0; reveal < 2; ++reveal) {
        label->removeAllChildren();
        label->animateInTypewriter(1);
        EXPECT_EQ(quadCount(), 0u);
        advance(0.5);
        EXPECT_EQ(quadCount(), 3u);
    }
    advance(0.5);
    EXPECT_EQ(quadCount(), 5u);
    label->setOpacity(0);
    EXPECT_EQ(quadCount(), 0u);
}

}  // namespace
}  // namespace qv
