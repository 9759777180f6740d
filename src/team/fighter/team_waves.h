// The three waves of a team fighter. The fighter steps and moves them.
#pragma once

#include "battle/waves/ball.h"
#include "battle/waves/beam.h"

namespace qv {

// The first skill's beam.
class TeamKame1 : public Beam {
public:
    static TeamKame1* createTeamKame1(int style) { return make<TeamKame1>(style); }
    explicit TeamKame1(int style);
};

// The second skill's ball.
class TeamKame2 : public Ball {
public:
    static TeamKame2* createTeamKame2(int style) { return make<TeamKame2>(style); }
    explicit TeamKame2(int style) : Ball(Flight::Steady, style) {}
};

// The third skill's beam, which also opens the final clash.
class TeamKame3 : public Beam {
public:
    static TeamKame3* createTeamKame3(int style) { return make<TeamKame3>(style); }
    explicit TeamKame3(int style);

    int GetKametype() const { return kameStyle(); }
};

}  // namespace qv
