/*
 * Checks how waves are put together from sprites and how these change with time and direction. A
 * test sets huongKame, then calls setKamePos(), and then either moves the front and calls update()
 * by hand or lets time pass. What is visible is read back from the wave's children, so pixel
 * values here are twice the design units.
 */
#include "battle/waves/ball.h"
#include "battle/waves/beam.h"
#include "support/engine_test.h"

namespace qv {
namespace {

// Twice the design size, so that a forgotten factor shows.
class WavesTest : public EngineTest {
protected:
    WavesTest() : EngineTest({2668, 1536}) {}

    // Picks the visible pieces whose picture name starts with `word`; without a word it takes
    // every visible one. The cast is unchecked and relies on a wave having sprites alone as
    // children.
    static std::vector<const Sprite*> shown(const Wave* wave, std::string_view word = "") {
        std::vector<const Sprite*> pieces;
        for (const Node* child : wave->children()) {
            const auto* piece = static_cast<const Sprite*>(child);
            if (piece->isVisible() && piece->pictureName().starts_with(word)) pieces.push_back(piece);
        }
        return pieces;
    }

    static void expectToGrowAndFold(Beam* beam, int side) {
        beam->huongKame = side;
        beam->setKamePos({});
        beam->update(0);
        EXPECT_EQ(shown(beam).size(), 2u);
        for (size_t pieces = 0; pieces < kBeamBodyPieces; ++pieces) {
            // Puts the front one pixel short of where the next body piece is due: at 2 * 380 - 1 =
            // 759 there is none yet, at 2 * 500 - 1 = 999 there is one.
            beam->kameSau->setX(side * (2 * (380 + 120.f * pieces) - 1));
            beam->update(0);
            EXPECT_EQ(shown(beam, "kameThan").size(), pieces);
        }

        beam->kameState = KameState::End;
        beam->update(0);
        // One update takes the beam out of End, so the fold is started once and not again in each
        // frame.
        EXPECT_NE(beam->kameState, KameState::End);
        advance(0.22);
        ASSERT_EQ(shown(beam).size(), 4u);
        EXPECT_EQ(shown(beam).front()->x(), side * 2 * 800);
        advance(0.25);
        EXPECT_TRUE(shown(beam).empty());
    }
};

TEST_F(WavesTest, EveryBeamGrowsBehindItsFrontAndFoldsFromTheHands) {
    for (int style = 1; style <= kBeamStyles; ++style) {
        SCOPED_TRACE(style);
        for (Beam* beam : std::array<Beam*, 2>{stage(Kame1::createKame1(style)), stage(Kame12::createKame12(style))})
            for (int side : {1, -1})
                expectToGrowAndFold(beam, side);
    }
}

TEST_F(WavesTest, ABeamToTheLeftIsTurnedAndHasItsOwnHeights) {
    Beam* beam = stage(Kame12::createKame12(5));
    beam->huongKame = -1;
    beam->setKamePos({1000, 100});
    const Sprite* root = shown(beam, "kameDau5").at(0);
    EXPECT_EQ(root->position(), (Vec2{1000 - 360, 100 + 140}));
    // Both factors are negative, which is a half turn and not a mirror image; 5.6 is 2.8 at twice
    // the size.
    EXPECT_EQ(root->scale(), (Vec2{-5.6f, -5.6f}));
    EXPECT_EQ(beam->kameSau->position(), (Vec2{1000 - 260, 100 + 110}));
}

TEST_F(WavesTest, OnlyTheFirstBallsHaveFlightPicturesOfTheirOwn) {
    for (const auto& [style, picture] : {std::pair{3, "kkkame3bay1.png"}, {4, "kkkame41.png"}, {0, "kkkame81.png"}})
        EXPECT_EQ(Kame2::createKame2(style)->attackKame2->pictureName(), picture);
}

TEST_F(WavesTest, APulsingBallRightsItselfAndASteadyOneStaysTurned) {
    for (Ball::Flight flight : {Ball::Flight::Pulsing, Ball::Flight::Steady}) {
        Ball* ball = stage(Ball::create(flight, 1));
        ball->huongKame = -1;
        ball->setKamePos({});
        advance(0.2);
        // Both balls fly to the left, so a positive factor means that the picture has been
        // righted.
        EXPECT_EQ(ball->attackKame2->scaleX() > 0, flight == Ball::Flight::Pulsing);
    }
}

}  // namespace
}  // namespace qv
