// The sheets of the twelve beams and the eight balls.
#include <fmt/core.h>

#include "core/sheet.h"
#include "world/energy.h"
#include "world/world.h"

namespace qv::art::world {
namespace {

using enum Ornament;

// The battle places a beam's root below its body and its front above it; the pictures make up for that.
struct Beam {
    EnergyStyle style;
    // Both count as positive distances, the root's upwards and the front's downwards.
    double rootLift, frontDrop;
};

// The position in the table, from 1, becomes the number in the picture names, so inserting or
// reordering rows renumbers the beams after them.
constexpr Beam kBeams[] = {
    {{kAzure, Streaks}, 0, 7}, {{kAmber, Rings}, 0, 7},  {{kViolet, Spiral}, 5, 6}, {{kJade, Stars}, 0, 7},
    {{kFlame, Flames}, 10, 3}, {{kLime, Bolts}, 9, 4},   {{kRose, Rings}, 9, 4},    {{kCrimson, Spiral}, 8, 3},
    {{kFrost, Shards}, 0, 7},  {{kCobalt, Bolts}, 0, 7}, {{kDawn, Stars}, 0, 7},    {{kVoid, Flames}, 0, 7},
};

constexpr EnergyStyle kBalls[] = {
    {kAzure, Rings},  {kAmber, Streaks}, {kViolet, Bolts},   {kJade, Spiral},
    {kFrost, Shards}, {kFlame, Flames},  {kCrimson, Spiral}, {kVoid, Stars},
};
constexpr int kBallsWithFlightFrames = 3;

// Adds the same margin above and below, so the size does not depend on `by`. Beyond 10 either way
// the picture would run over the edge; a negative `by` raises it.
Canvas lowered(const Canvas& picture, double by) {
    constexpr int kMargin = 10;
    Canvas canvas(picture.width(), picture.height() + 2 * kMargin);
    canvas.draw(picture, {0, kMargin + by});
    return canvas;
}

void writeBeams(Output& output) {
    Sheet sheet;
    int number = 0;
    for (const auto& [style, rootLift, frontDrop] : kBeams) {
        ++number;
        for (int frame = 1; frame <= 2; ++frame) {
            // The last digit is the frame and the rest is the beam: "121" is beam 12, frame 1.
            const std::string suffix = fmt::format("{}{}", number, frame);
            sheet.add("cauKame" + suffix, energyBall(64, style, frame));
            // Goes through lowered() even with a lift of 0, so that each root gets the same
            // margins.
            sheet.add("kameDau" + suffix, lowered(beamRoot(style, frame), -rootLift));
            sheet.add("kameThan" + suffix, beamBody(style, frame));
            sheet.add("kameSau" + suffix, lowered(beamFront(style, frame), frontDrop));
        }
    }
    sheet.write(output, "kame");
}

// A thrown ball is not mirrored for long, so it spins instead of trailing a tail.
Canvas flyingBall(const EnergyStyle& style, int frame) {
    Canvas canvas = energyBall(140, style, frame);
    // Three arcs a third of a turn apart, turned 40 degrees per frame. After three frames they
    // have moved by 120 degrees and lie on each other's places, so the spin repeats without a
    // jump.
    for (int i = 0; i < 3; ++i)
        filament(canvas, Path::arc(canvas.middle(), 56, 120 * i + 40 * frame, 120 * i + 40 * frame + 70), style.hue, 2);
    return canvas;
}

void writeBalls(Output& output) {
    Sheet sheet;
    int number = 0;
    for (const EnergyStyle& style : kBalls) {
        ++number;
        for (int frame = 1; frame <= 3; ++frame) {
            sheet.add(fmt::format("kkkame{}{}", number, frame), energyBall(140, style, frame));
            // The first balls of the table get a second set of pictures, so their order matters
            // here too.
            if (number <= kBallsWithFlightFrames)
                sheet.add(fmt::format("kkkame{}bay{}", number, frame), flyingBall(style, frame));
        }
    }
    sheet.write(output, "kKame");
}

}  // namespace

void addBeams(Catalogue& catalogue) {
    catalogue.add("kame.plist", writeBeams);
    catalogue.add("kKame.plist", writeBalls);
}

}  // namespace qv::art::world
