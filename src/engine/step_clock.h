// Turns the time that really passes into fixed steps, whatever the display's rate.
#pragma once

#include <algorithm>

#include "engine/director.h"

namespace qv {

class StepClock {
public:
    // After a stall this many steps catch up, and the rest are dropped.
    static constexpr int kMostSteps = 4;

    // How many steps to run now that `seconds` more have passed.
    int stepsDue(double seconds) {
        owed_ += seconds / kStepSeconds;
        const int steps = static_cast<int>(std::min(owed_ + kEarly, kMostSteps + 1.0));
        owed_ = steps > kMostSteps ? 0 : owed_ - steps;
        return std::min(steps, kMostSteps);
    }

    double secondsToNextStep() const { return std::max(0.0, 1 - kEarly - owed_) * kStepSeconds; }

private:
    // A step may run a little early, so that a 60 Hz display's jitter does not make frames of none and of two steps.
    static constexpr double kEarly = 0.25;

    double owed_ = 0;
};

}  // namespace qv
