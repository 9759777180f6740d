// What the long beams, the ki ball and the small shot have in common.
//
// A wave is a node that stays at its layer's origin while its pieces move. A fighter makes each of its waves once, and
// calls their update() itself before it moves them: whoever sets KameState::End, every reader sees that state, with the
// wave still shown, for the rest of the frame.
#pragma once

#include <string_view>

#include "engine/sprite.h"

namespace qv {

enum class KameState {
    None,
    Ready,    // A beam at rest; a ball that has just been thrown; a small shot in flight.
    Move,     // A beam or a ball on its way.
    Reached,  // The third skill's beam has gone its full length and waits for the battle to take it over.
    VS,       // Taken over.
    End,      // The next update() puts the wave away.
};

inline constexpr std::string_view kBeamSheet = "kame.plist";
inline constexpr std::string_view kBallSheet = "kKame.plist";
inline constexpr int kBeamStyles = 12;
inline constexpr int kBallStyles = 8;
inline constexpr float kWaveFrameSeconds = 1.0f / 6;

// One pass over the frames from `base` + "1.png" to `base` + `count` + ".png".
ActionPtr numberedFrames(std::string_view base, int count, float secondsPerFrame = kWaveFrameSeconds);
// A sprite that shows those frames for ever.
Sprite* loopingSprite(std::string_view base, int count, float secondsPerFrame = kWaveFrameSeconds);

// Moves `piece` one `step` towards `facing` (+1 or -1). Returns false instead once it is more than `range` past
// `fromX`.
bool advanceWithinRange(Node* piece, int facing, float step, float fromX, float range);

class Wave : public Node {
public:
    int kameStyle() const { return style_; }

    KameState kameState = KameState::None;
    // +1 while the owner faces right, -1 while it faces left.
    int huongKame = 1;

protected:
    // A style outside 1..`styles` is drawn as the last.
    Wave(std::string_view sheet, int style, int styles);

    // A hidden child that loops over the frames `word` + style + `suffix` + 1..`frames`.
    Sprite* addPiece(std::string_view word, int frames, int z, std::string_view suffix = "");
    Vec2 scaled(double factor) const { return {static_cast<float>(factor * sx), static_cast<float>(factor * sy)}; }

    // The plain screen factors, without the battle's 2.5.
    float sx;
    float sy;

private:
    int style_;
};

}  // namespace qv
