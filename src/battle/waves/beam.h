// The long energy beam: a charge ball, a root at the hands, nine body pieces and a front that the owner moves away.
// The body shows as the front passes it, and folds from the hands outwards. Each kind of beam is one BeamShape.
#pragma once

#include <array>

#include "battle/waves/wave.h"

namespace qv {

inline constexpr int kBeamBodyPieces = 9;

// Above the firing point.
struct BeamHeights {
    float root;
    float body;
    float front;
};

struct BeamStyleHeights {
    BeamHeights right;
    BeamHeights left;
};

// Ahead of the firing point.
struct BeamDistances {
    float root;
    std::array<float, kBeamBodyPieces> body;
    float front;
};

struct BeamScales {
    double ball;
    double root;
    double bodyAndFront;
};

// All in design units.
struct BeamShape {
    BeamScales scales;
    BeamDistances distances;
    std::array<BeamStyleHeights, kBeamStyles> heights;  // By style, from 1.
    KameState stateAfterEnd;
};

class Beam : public Wave {
public:
    // `shape` must outlive the beam.
    static Beam* create(const BeamShape& shape, int style) { return make<Beam>(shape, style); }
    Beam(const BeamShape& shape, int style);

    // Lays the beam out for a shot from `origin` towards huongKame, and shows root and front. The state stays.
    void setKamePos(Vec2 origin);
    void update(float seconds) override;
    // update() does this too. Call it again after moving the front, or a gap shows behind a fast one.
    void revealPassedBody();

    Sprite* cauKame;  // The charge ball, which the owner shows and moves.
    Sprite* kameSau;  // The front.

private:
    void fold();

    const BeamShape& shape_;
    Sprite* kameDau_;
    std::array<Sprite*, kBeamBodyPieces> kameThan_;
};

// The first skill's beam.
class Kame1 : public Beam {
public:
    static Kame1* createKame1(int style) { return make<Kame1>(style); }
    explicit Kame1(int style);
};

// The third skill's beam, which can meet the opponent's in a struggle.
class Kame12 : public Beam {
public:
    static Kame12* createKame12(int style) { return make<Kame12>(style); }
    explicit Kame12(int style);
};

}  // namespace qv
