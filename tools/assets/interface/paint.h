// The strokes that every interface picture is made of: metal edges, bevelled keys, panels, icons and lettering.
#pragma once

#include <string_view>

#include "core/canvas.h"
#include "core/font.h"
#include "interface/icons.h"

namespace qv::art::ui {

// A place given as the screens give theirs: from the picture's middle, with y up.
Point at(const Canvas& canvas, double x, double y);
Rect around(Point middle, double width, double height);

// SVG path data (M, L, Q, C, Z) mixed with whole shapes: "O x y radius", "E x y radiusX radiusY",
// "R x y width height" and the star "S x y outer inner points".
Path trace(std::string_view outline);

// From lit at the top of the area to shaded at its bottom.
Paint shaded(Tone tone, Rect area);
// The same with the bands of polished metal.
Paint polished(Tone tone, Rect area);

// Slants all further drawing forward, about the line `y`.
void lean(Canvas& canvas, double y, double slope = 0.16);

void drawIcon(Canvas& canvas, const Icon& icon, Point middle, double size);
// Only the icon's shape, in one colour.
void drawWatermark(Canvas& canvas, const Icon& icon, Point middle, double size, Color color);
void drawSparkle(Canvas& canvas, Point middle, double radius, Color color = kWhite);
void drawJewel(Canvas& canvas, Point middle, double radius, Tone tone = tone::kCyan);
void drawRays(Canvas& canvas, Point middle, double radius, Color color, int count = 14);
// A line that fades out towards both ends.
void drawRule(Canvas& canvas, Point middle, double width, Color color, double thickness = 2);

// The face of running text.
const Font& narrowFont();
// Outlined capitals in the display face, narrowed to `maxWidth` if need be.
void drawTitle(Canvas& canvas, std::string_view words, Point middle, double size, double maxWidth = 0,
               Tone tone = tone::kSnow);
double titleWidth(std::string_view words, double size);
// Outlined running text, centred on `middle` or starting at `left`.
void drawText(Canvas& canvas, std::string_view words, Point middle, double size, Color color = kWhite,
              double maxWidth = 0);
void drawTextFrom(Canvas& canvas, std::string_view words, Point left, double size, Color color = kWhite);

// A bevelled button without a caption, filling the area. Returns its face.
Rect drawKey(Canvas& canvas, Rect area, Tone face, Tone edge);
// The same, round.
void drawRoundKey(Canvas& canvas, Point middle, double radius, Tone face, Tone edge);
// A flat field with a thin metal edge. Returns its outline inside the edge.
Path drawPlate(Canvas& canvas, Rect area, Tone face, Tone edge, double cut = 12);
// A large ornamented plate.
Path drawPanel(Canvas& canvas, Rect area, Tone face = tone::kNight, Tone edge = tone::kGold);
// A dark recess for text or a picture to lie in.
void drawWell(Canvas& canvas, Rect area, double cut = 8);
// Four corner brackets round a clear middle.
void drawBrackets(Canvas& canvas, Rect area, double length, double width, Tone tone);

}  // namespace qv::art::ui
