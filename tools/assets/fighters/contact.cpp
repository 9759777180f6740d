/*
 * Lays out one cell for each fighter id, row by row, on a single canvas and writes it as a PNG.
 * The ids are counted first because the canvas needs its height when it is made; the second walk
 * through the cast draws the cells in the same order.
 */
#include "fighters/contact.h"

#include <fmt/core.h>

#include "core/font.h"
#include "fighters/cast.h"
#include "fighters/figure.h"
#include "fighters/portraits.h"

namespace qv::art::figure {
namespace {

constexpr int kColumns = 8;
constexpr int kCellWidth = 250;
constexpr int kCellHeight = 210;
constexpr Color kBackdrop = rgb(0x6a7a8c);

// One fighter id: its idle frame at the size that a battle shows, its avatar, and its id.
void drawCell(Canvas& canvas, const Role& role, std::string_view id, Point corner) {
    canvas.fill(Path::rect({corner.x + 2, corner.y + 2, kCellWidth - 4.0, kCellHeight - 4.0}), kBackdrop);
    // The avatar gets its own canvas and is then shrunk to 156 * 0.72, about 112, which fits the
    // cell's upper right corner.
    Canvas avatar(156, 156);
    drawAvatar(avatar, id);
    canvas.drawCentred(avatar, corner + Point{190, 60}, 0.72);
    drawFigure(canvas, role.look, poseFor(role.look, "idle_00"), corner + Point{72, 186}, 0.5);
    const std::string label = fmt::format("{} ({})", id, role.prefix);
    canvas.outlined(Font::text().centred(label, 17, corner + Point{kCellWidth / 2.0, 200}, kCellWidth - 8), kWhite, 2);
}

}  // namespace

void writeContactSheet(Output& output, const std::string& name) {
    int count = 0;
    for (const Role& role : cast())
        count += static_cast<int>(role.ids.size());
    // Rounds up, so that a partly filled last row gets its space: 17 ids give (17 + 7) / 8 = 3
    // rows.
    const int rows = (count + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCellWidth, rows * kCellHeight);
    sheet.paint(rgb(0x2a2f3a));
    int cell = 0;
    for (const Role& role : cast()) {
        for (const std::string_view id : role.ids) {
            // Cell 10 is in column 2 of row 1, so its corner is at 500, 210.
            const Point corner{static_cast<double>(cell % kColumns * kCellWidth),
                               static_cast<double>(cell / kColumns * kCellHeight)};
            drawCell(sheet, role, id, corner);
            ++cell;
        }
    }
    output.writePng(name, sheet);
}

}  // namespace qv::art::figure
