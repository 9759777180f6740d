/*
 * Plays one animation on a leader and two followers and reads all three pictures together at each
 * frame.
 */
#include "battle/fighter/animate_group.h"

#include "support/engine_test.h"

namespace qv {
namespace {

using AnimateGroupTest = EngineTest;

TEST_F(AnimateGroupTest, MembersKeepStepAndAreRestoredIfTheyAsk) {
    static const SpriteFrame kFrames[] = {{"a"}, {"b"}, {"c"}, {"x"}, {"y"}, {"z"}, {"rest"}};
    Sprite* leader = stage(Sprite::create());
    Sprite* restored = stage(make<Sprite>(&kFrames[6]));
    Sprite* shorter = stage(Sprite::create());
    leader->runAction(AnimateGroup::initWithAnimation(
        {{&kFrames[0], &kFrames[1], &kFrames[2]}, 0.1f},
        {{{{&kFrames[3], &kFrames[4], &kFrames[5]}, 0, true}, restored}, {{{&kFrames[3], &kFrames[4]}}, shorter}}));

    // Half a frame in, so that each reading falls between two picture changes.
    advance(0.05);
    // After the last frame the leader keeps c, the restored member returns to its rest picture and
    // the shorter one holds y.
    for (const char* expected : {"axx", "byy", "czy", "cresty"}) {
        std::string shown;
        for (const Sprite* sprite : {leader, restored, shorter})
            shown += sprite->pictureName();
        EXPECT_EQ(shown, expected);
        advance(0.1);
    }
}

}  // namespace
}  // namespace qv
