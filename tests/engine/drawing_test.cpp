/*
 * Checks what the scene draws, at two levels. Some tests have the director fill a draw list and
 * look at its batches and vertices, without any pixels; others render offscreen and sample pixels
 * or the bytes held in textures. The label tests need neither for their sizes, which are known as
 * soon as the text is set. Tests that feed in missing or damaged files also count the reported
 * faults.
 */
#include <fstream>

#include "engine/files.h"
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
        // Each call draws the scene anew into the same list, so a span from an earlier call must
        // not be used after a later one.
        director().draw(list_);
        return list_.batches();
    }

    size_t quadCount() {
        size_t vertices = 0;
        for (const DrawList::Batch& batch : batches())
            vertices += batch.vertices.size();
        // A quad is drawn as two triangles, hence six vertices.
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
    // The camera and the sprite cancel out to x 300. Near 2500000 a float moves in steps of 0.25,
    // so the 0.001 allowed here holds only if the sum is made in finer precision.
    EXPECT_NEAR(batches()[0].vertices[0].x, 300 - sprite->contentSize().width * 0.333 / 2, 0.001);
}

TEST_F(Drawing, JoinsPicturesOfOneTextureUnlessThatChangesWhatIsOnTop) {
    stage(Sprite::create("okBt.png"))->setPosition(100, 100);
    stage(Sprite::create("cancelBt.png"))->setPosition(500, 100);
    Sprite* last = stage(Sprite::create("okBt.png"));
    // At 900 the last picture touches nothing of the other texture and can join the first one's
    // batch. At 510 it overlaps the picture at 500 and has to be drawn after it, which takes a
    // third batch.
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
        // A radial bar sweeps clockwise from the top. From the centre, 25 percent is the upper
        // right quarter. From the lower left corner the picture spans only 90 degrees, so 12.5
        // percent covers the part above the diagonal and 30 percent covers it all. Shares below 0
        // or above 100 draw as empty or full.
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
        // The upper right point lies lower than its neighbour, at 30 instead of 50, so that the 45
        // degree edge of the 12.5 percent case passes above it.
        for (const auto& [x, y] : {std::pair{-40, 50}, {40, 30}, {-40, -50}, {40, -50}})
            quarters += screen.pixelAt(667 + x, 384 + y) != 0 ? '#' : '.';
        EXPECT_EQ(quarters, test.quarters) << test.percentage;
        bar->removeFromParent();
    }
}

TEST_F(Drawing, ALargeMirroredPictureIsTheMirrorImageOfThePlainOne) {
    Sprite* sprite = stage(Sprite::create("nen1.png"));
    sprite->setPosition(director().visibleCentre());
    OffscreenRenderer plain(director().frameSize()), mirrored(director().frameSize());
    plain.drawFrame();
    sprite->setScale(-1, 1);
    mirrored.drawFrame();

    int samples = 0, unlike = 0;
    for (int y = 70; y < 700; y += 7) {
        for (int x = 10; x < 1324; x += 13, ++samples) {
            const int green = plain.pixelAt(x, y) >> 8 & 0xff;
            // The frame is 1334 pixels wide and the sprite sits at its centre, so column x mirrors
            // to 1333 - x.
            const int mirroredGreen = mirrored.pixelAt(1333 - x, y) >> 8 & 0xff;
            unlike += std::abs(green - mirroredGreen) > 24;
        }
    }
    // Scaling and packing may shift single pixels, so a sample differs only when its green is more
    // than 24 off, and up to a tenth of the samples may.
    EXPECT_LT(unlike, samples / 10);
}

TEST_F(Drawing, PixelsGoWithTheirSceneAndComeBackOnDemand) {
    OffscreenRenderer screen(director().frameSize());
    // The second visit shows that a picture whose pixels were let go is loaded again when a scene
    // needs it.
    for (int visit = 0; visit < 2; ++visit) {
        stage(Sprite::create(kOpaquePicture));
        screen.drawFrame();
        EXPECT_NE(screen.pixelAt(10, 10), 0u);
        run(Scene::create());
        screen.drawFrame();
        EXPECT_EQ(screen.renderer().textureBytes(), 0u);
    }
}

TEST_F(Drawing, OfAFightersSheetOnlyTheFramesOnShowAreHeldAtFullDepth) {
    pictures::addSheet("Gotenks.plist");
    Sprite* fighter = stage(Sprite::createWithFrame("gotenks_idle_00.png"));
    fighter->setPosition(300, 300);
    OffscreenRenderer screen(director().frameSize());
    screen.drawFrame();
    EXPECT_NE(screen.pixelAt(300, 320), 0u);
    const Texture& sheet = *fighter->texture()->cutFrom;
    const size_t atFirst = screen.renderer().textureBytes();
    // The limit is two bytes for each pixel of the sheet. At four bytes a pixel the sheet alone
    // would take twice that.
    EXPECT_LT(atFirst, size_t{2} * sheet.width * sheet.height);

    for (const char* frame : {"gotenks_run_00.png", "gotenks_idle_00.png"}) {
        fighter->setFrame(frame);
        // Textures are let go over several frames, so each picture gets a second's worth of them.
        // After the way to the running frame and back, the bytes held must equal those at first,
        // with nothing left over.
        for (int i = 0; i < kStepsPerSecond; ++i)
            screen.renderer().prepareFrame();
    }
    EXPECT_EQ(screen.renderer().textureBytes(), atFirst);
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
    // Five different things are asked for twice each, and the second request adds no report.
    EXPECT_EQ(faults.size(), 5u);
    EXPECT_EQ(quadCount(), 0u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Drawing, ACorruptFileIsReportedAndDrawsNothing) {
    allowFaults();
    const std::string assets = files::assetDirectory();
    const auto write = [](const char* name, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before anything reads it.
        std::ofstream(files::writablePath(name)) << content;
    };
    write("cut.png", files::readAsset(kOpaquePicture)->substr(0, 300));
    write("cut.plist", files::readAsset("kame.plist")->substr(0, 300));
    write("garbage.png", "This is no picture, whatever its name.");
    write("garbage.fnt", "char id=99999 x=");
    // This sheet description is whole, so its frame can be looked up and only the cut picture
    // behind it fails.
    write("Dr.plist", *files::readAsset("Dr.plist"));
    write("Dr.sheet.png", files::readAsset("Dr.sheet.png")->substr(0, 3000));

    // From here the asset names lead to the damaged copies, so the real assets have to be read
    // before this line.
    files::setAssetDirectory(files::writableDirectory());
    pictures::addSheet("cut.plist");
    pictures::addSheet("Dr.plist");
    for (Node* node :
         std::initializer_list<Node*>{Sprite::create("cut.png"), Sprite::create("garbage.png"),
                                      Label::create("garbage.fnt", "text"), Sprite::createWithFrame("dr_idle_00.png")})
        stage(node)->setPosition(300, 300);
    OffscreenRenderer screen(director().frameSize());
    screen.drawFrame();
    // The directory outlives the test, so it is put back before the checks.
    files::setAssetDirectory(assets);
    EXPECT_EQ(faults.size(), 5u);
    EXPECT_EQ(screen.pixelAt(300, 300), 0u);
}

TEST_F(Drawing, ALabelBreaksBetweenWordsAndKnowsItsSizeAtOnce) {
    const Size twoWords = Label::create(kFont, "mmm mmm")->contentSize();
    Label* label = Label::create(kFont, "", TextAlign::Centre, twoWords.width + 1);
    EXPECT_EQ(label->contentSize().width, 0);
    label->setText("mmm mmm mmm\nmmm");
    // The lines are "mmm mmm", "mmm" and "mmm". The space at the break adds nothing to the width.
    EXPECT_EQ(label->contentSize(), (Size{twoWords.width, 3 * twoWords.height}));
    // A path breaks after a '/', and a word without one after the last letter that fits.
    const Size twoFolders = Label::create(kFont, "mmm/mmm/")->contentSize();
    label->setMaxLineWidth(twoFolders.width + 1);
    label->setText("mmm/mmm/mmm/mmm");
    EXPECT_EQ(label->contentSize(), (Size{twoFolders.width, 2 * twoWords.height}));
    label->setText("mmmmmmmmmmmmmmmm");
    // Six letters fit in the width of "mmm/mmm/" and a seventh does not, so sixteen break into 6,
    // 6 and 4.
    EXPECT_EQ(label->contentSize(), Label::create(kFont, "mmmmmm\nmmmmmm\nmmmm")->contentSize());
}

TEST_F(Drawing, CondensedFiguresNarrowTheDigitsOfAFontThatHasThem) {
    const auto width = [](const char* font, const char* text, Figures figures) {
        Label* label = Label::create(font, text);
        label->setFigures(figures);
        return label->contentSize().width;
    };
    EXPECT_LT(width(kFont, "9999999", Figures::Condensed), 0.8f * width(kFont, "9999999", Figures::Regular));
    EXPECT_EQ(width(kFont, "Lv +", Figures::Condensed), width(kFont, "Lv +", Figures::Regular));
    // A font without them keeps its digits.
    EXPECT_EQ(width("fonts/HitText.fnt", "90", Figures::Condensed), width("fonts/HitText.fnt", "90", Figures::Regular));
}

TEST_F(Drawing, ATypewriterRevealsInTurnAndWholeAgainAfterLosingItsLetters) {
    TypewriterLabel* label = stage(TypewriterLabel::create(kFont, "abcde", TextAlign::Centre, 0));
    label->setPosition(director().visibleCentre());
    for (int reveal = 0; reveal < 2; ++reveal) {
        // This takes away the letters' own nodes, so the second round passes only if the reveal
        // makes them again.
        label->removeAllChildren();
        label->animateInTypewriter(1);
        EXPECT_EQ(quadCount(), 0u);
        advance(0.5);
        // Five letters share one second, the first being due at once: after half of it those for
        // 0, 0.2 and 0.4 are out.
        EXPECT_EQ(quadCount(), 3u);
    }
    advance(0.5);
    EXPECT_EQ(quadCount(), 5u);
    label->setOpacity(0);
    EXPECT_EQ(quadCount(), 0u);
}

}  // namespace
}  // namespace qv
