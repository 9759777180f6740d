/*
 * Registers a catalogue entry for each sheet of the cast, followed by the portraits and home
 * cards. An entry draws all sheet poses of its role on separate frames and writes them together.
 */
#include "fighters/fighters.h"

#include <fmt/core.h>

#include "core/sheet.h"
#include "fighters/cast.h"
#include "fighters/figure.h"
#include "fighters/portraits.h"

namespace qv::art {
namespace {

// Room for the tallest horns and the widest wings; the sheet keeps only what a frame shows.
constexpr int kFrameSize = 440;

void writeSheet(Output& output, const figure::Role& role) {
    Sheet sheet;
    for (const figure::Pose& pose : figure::sheetPoses()) {
        Canvas frame(kFrameSize, kFrameSize);
        const Point feet = frame.middle() + Point{0, figure::kFeetBelowMiddle};
        // Only the name comes from the shared list; the pose drawn is the one poseFor gives for
        // this look.
        drawFigure(frame, role.look, poseFor(role.look, pose.name), feet);
        sheet.add(fmt::format("{}_{}", role.prefix, pose.name), frame);
    }
    sheet.write(output, std::string(role.sheet), Colors::Indexed);
}

}  // namespace

void addFighters(Catalogue& catalogue) {
    for (const figure::Role& role : figure::cast()) {
        // The entry refers to the role without copying it, so the cast's storage must outlive the
        // entry.
        catalogue.add(fmt::format("fighter {}", role.sheet), [&role](Output& output) { writeSheet(output, role); });
    }
    figure::addPortraits(catalogue);
    figure::addHomeCards(catalogue);
}

}  // namespace qv::art
