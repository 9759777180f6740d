// The battle's touch controls, which the help pictures show too.
#pragma once

#include <optional>
#include <string_view>

#include "core/canvas.h"

namespace qv::art::ui {

// `frame` is the button's name in the sheet.
void drawActionButton(Canvas& canvas, std::string_view frame, Point middle, double diameter);
// `heading` is the direction held, in degrees clockwise from the right.
void drawPad(Canvas& canvas, Point middle, double diameter, std::optional<double> heading = {});

}  // namespace qv::art::ui
