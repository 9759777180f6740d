// Sparks and explosions, a fighter's aura and shadow, and the band behind a special move.
#include <fmt/core.h>

#include <algorithm>

#include "core/sheet.h"
#include "world/energy.h"
#include "world/world.h"

namespace qv::art::world {
namespace {

// Slivers that fly outwards and thin out as `age` goes from 0 to 1.
void scatter(Canvas& canvas, int count, double age, const Hue& hue) {
    // The seed depends on the count alone, so the slivers of one animation keep their directions
    // and just move on as `age` grows.
    Random random(count);
    const double reach = canvas.width() / 2.0;
    for (int i = 0; i < count; ++i) {
        // At age 1 a sliver's middle is at most 0.85 of the reach and its half length 0.12, so its
        // tip stops at 0.97, inside the canvas.
        const double distance = reach * (0.45 + 0.4 * age) * random.between(0.75, 1);
        const Path sliver = Path::ellipse({distance, 0}, reach * (0.2 - 0.08 * age), 1.3 - 0.6 * age);
        canvas.outlined(sliver.rotated((i + random.next()) * 360 / count).moved(canvas.middle()), kWhite, 0.6,
                        hue.body);
    }
}

Path burst(Point middle, int points, double outer, double inner) {
    // Bursts with the same number of points get the same tips, so flash can lay a smaller white
    // one neatly inside a coloured one.
    Random random(points);
    Path path;
    path.moveTo(middle + polar(outer, -70));
    for (int i = 1; i <= points; ++i) {
        // The last tip falls on the starting angle, 360 - 70 = 290 degrees, and must have full
        // length to meet the first point.
        const double angle = i * 360.0 / points - 70, length = i == points ? 1 : random.between(0.6, 1);
        // The control point lies halfway between two tips at the inner radius, which draws the
        // sides in to sharp spikes.
        path.quadTo(middle + polar(inner, angle - 180.0 / points), middle + polar(outer * length, angle));
    }
    return path.close();
}

// A star of light that opens, is eaten from the inside, and leaves a ring.
Canvas flash(int size, int points, double age, const Hue& hue) {
    Canvas canvas(size, size);
    const Point middle = canvas.middle();
    // The square root makes the star open fast and then slow down, from 0.36 to at most 0.48 of
    // the size, which stays within the canvas.
    const double radius = size * (0.36 + 0.12 * std::sqrt(age));
    canvas.light(middle, radius, hue.body.alpha(0.7 * (1 - age)));
    canvas.outlined(burst(middle, points, radius, 0.16 * radius), hue.body, 0.8, hue.edge);
    canvas.fill(burst(middle, points, 0.74 * radius, 0.1 * radius), kWhite);
    canvas.blend(Blend::Erase);
    // The hole grows with the square of the age, so it hardly shows at first: at 0.45 it has 0.16
    // of the radius, at 0.9 about 0.65. Ring and slivers are drawn after it so that it does not
    // eat them.
    canvas.fill(Path::circle(middle, radius * 0.8 * age * age), kWhite);
    canvas.blend(Blend::Over);
    if (age > 0)
        canvas.stroke(Path::circle(middle, radius * (0.3 + 0.55 * age)), hue.light.alpha(1.2 - age), 3.2 - 2.4 * age);
    scatter(canvas, points + 2, age, hue);
    return canvas;
}

// A ball of fire that swells, is torn open from the middle, and leaves a ring of shock.
Canvas explosion(double age) {
    const double radius = 28 + 25 * std::sqrt(age);
    Canvas canvas = burn(140, 140, kFlame, [&](Point point) {
        // Dividing by the radius makes the billows swell with the ball, while the age shifts the
        // noise so that they also change shape.
        const double billow = fractalNoise(4, 2, 9 + 4.2 * point.x / radius, 9 + 4.2 * point.y / radius + age);
        const double out = point.length() / radius * (1 + 0.26 * billow);
        // At age 0 this is about -0.9 in the middle and has no effect. At age 1 it is about 2,
        // past the end of the glow, so the middle is clear.
        const double hollow = 2.9 * age - 0.9 - 1.25 * out + 0.5 * billow;
        // The largest field wins. The third term robs the fire of its white core as it ages, and
        // the last reaches 1.45 at 70 pixels, so nothing glows at the border.
        return std::max({out, hollow, 0.8 * age * age, point.length() / 70 * 4 - 2.55});
    });
    const Point middle = canvas.middle();
    if (age < 0.3) canvas.outlined(burst(middle, 9, 58 + 45 * age, 7), kWhite, 0.8, kAmber.body);
    if (age > 0) canvas.stroke(Path::circle(middle, 50 + 17 * age), kAmber.light.alpha(1.15 - age), 3.4 - 2.4 * age);
    scatter(canvas, 12, age, kAmber);
    return canvas;
}

void writeImpacts(Output& output) {
    Sheet sheet;
    // Ages are 0, 0.45 and 0.9 here, 0 to 0.96 for the larger flash, and 0 to 1 for the explosion,
    // while the frame names count from 1.
    for (int i = 0; i < 3; ++i)
        sheet.add(fmt::format("hitEff{}", i + 1), flash(56, 7, i * 0.45, kAmber));
    for (int i = 0; i < 5; ++i)
        sheet.add(fmt::format("trungdon{}", i + 1), flash(100, 12, i * 0.24, i < 2 ? kAmber : kFlame));
    for (int i = 0; i < 6; ++i)
        sheet.add(fmt::format("kameNo{}", i + 1), explosion(i / 5.0));
    sheet.write(output, "hieuung");
}

Canvas shadow(double radius) {
    Canvas canvas(160, 160);
    canvas.fill(Path::ellipse({80, 138}, radius, 11), kInk.alpha(0.3));
    // Where both ellipses lie, the ink covers 1 - 0.7 * 0.75, about 0.48. The blur then softens
    // the step between them.
    canvas.fill(Path::ellipse({80, 138}, 0.72 * radius, 7), kInk.alpha(0.25));
    canvas.blur(2);
    return canvas;
}

void writeFighterEffects(Output& output) {
    Sheet sheet;
    // The phase stops at 0.9 because 1 would repeat the first frame and make the loop stutter.
    for (int i = 0; i < 10; ++i)
        sheet.add(fmt::format("luaLuc{}", i + 1), aura(kAzure, i / 10.0));
    // Radii run from 55 to 61, so the widest shadow still leaves 19 pixels on either side for the
    // blur.
    for (int kind = 1; kind <= 3; ++kind)
        for (int frame = 1; frame <= 3; ++frame)
            sheet.add(fmt::format("bong{}{}", kind, frame), shadow(52 + 2 * kind + frame));
    sheet.write(output, "effectChar");
}

void drawSpeedLines(Canvas& canvas) {
    constexpr double kRepeat = 728;
    Random random(2);
    for (int i = 0; i < 46; ++i) {
        const Point place{random.between(0, kRepeat), random.between(12, canvas.height() - 12)};
        const double length = random.between(40, 170), thickness = random.between(0.6, 2.6);
        const Color color = (i % 3 ? kAzure.light : kWhite).alpha(random.between(0.15, 0.55));
        // Copies one repeat apart make the picture look the same after a shift of 728 pixels. Copy
        // -1 supplies the lines that reach in over the left edge, as a line extends up to 170 from
        // its middle.
        for (int copy = -1; copy <= 2; ++copy)
            canvas.fill(Path::ellipse(place + Point{copy * kRepeat, 0}, length, thickness), color);
    }
}

void drawSpecialBand(Canvas& canvas) {
    const Color rim = kAzure.light, deep = rgb(0x1b1470, 0.92), heart = rgb(0x3f6df2, 0.88);
    // The stops mirror each other around the middle. On the 480 pixel band, the bright rim lies
    // between 9.6 and 14.4 pixels from either edge and fades out beyond that.
    canvas.paint(Paint::linear({0, 0}, {0, canvas.area().height},
                               {{0, rim.alpha(0)},
                                {0.02, rim},
                                {0.03, rim},
                                {0.045, deep},
                                {0.5, heart},
                                {0.955, deep},
                                {0.97, rim},
                                {0.98, rim},
                                {1, rim.alpha(0)}}));
}

}  // namespace

void addImpacts(Catalogue& catalogue) {
    catalogue.add("hieuung.plist", writeImpacts);
    catalogue.add("effectChar.plist", writeFighterEffects);
    catalogue.picture("BgSpecEffect", 1492, 380, drawSpeedLines);
    catalogue.picture("specialBg", 1456, 480, drawSpecialBand);
    catalogue.picture("dark", 1136, 400, [](Canvas& canvas) { canvas.paint(rgb(0x05030f, 0.62)); });
}

}  // namespace qv::art::world
