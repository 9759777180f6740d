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
    Random random(count);
    const double reach = canvas.width() / 2.0;
    for (int i = 0; i < count; ++i) {
        const double distance = reach * (0.45 + 0.4 * age) * random.between(0.75, 1);
        const Path sliver = Path::ellipse({distance, 0}, reach * (0.2 - 0.08 * age), 1.3 - 0.6 * age);
        canvas.outlined(sliver.rotated((i + random.next()) * 360 / count).moved(canvas.middle()), kWhite, 0.6,
                        hue.body);
    }
}

Path burst(Point middle, int points, double outer, double inner) {
    Random random(points);
    Path path;
    path.moveTo(middle + polar(outer, -70));
    for (int i = 1; i <= points; ++i) {
        const double angle = i * 360.0 / points - 70, length = i == points ? 1 : random.between(0.6, 1);
        path.quadTo(middle + polar(inner, angle - 180.0 / points), middle + polar(outer * length, angle));
    }
    return path.close();
}

// A star of light that opens, is eaten from the inside, and leaves a ring.
Canvas flash(int size, int points, double age, const Hue& hue) {
    Canvas canvas(size, size);
    const Point middle = canvas.middle();
    const double radius = size * (0.36 + 0.12 * std::sqrt(age));
    canvas.light(middle, radius, hue.body.alpha(0.7 * (1 - age)));
    canvas.outlined(burst(middle, points, radius, 0.16 * radius), hue.body, 0.8, hue.edge);
    canvas.fill(burst(middle, points, 0.74 * radius, 0.1 * radius), kWhite);
    canvas.blend(Blend::Erase);
    canvas.fill(Path::circle(middle, radius * 0.8 * age * age), kWhite);
    canvas.blend(Blend::Over);
    if (age > 0)
        canvas.stroke(Path::circle(middle, radius * (0.3 + 0.55 * age)), hue.light.alpha(1.2 - age), 3.2 - 2.4 * age);
    scatter(canvas, points + 2, age, hue);
    return canvas;
}

// Billows that swell from the middle, cool from fire to smoke, and shrink away.
Canvas explosion(double age) {
    constexpr Tone kFire = tone(0xfffbd0, 0xffc02e, 0xf4581a), kSmoke = tone(0xb9a2b4, 0x6f5a7c, 0x40304f);
    Canvas canvas(140, 140);
    const Point middle = canvas.middle();
    canvas.light(middle, 70, kFlame.body.alpha(0.9 * (1 - age)));
    if (age < 0.5) canvas.fill(burst(middle, 13, 56 + 28 * age, 18), kAmber.light);
    Random random(8);
    for (int i = 0; i < 17; ++i) {
        const double ring = i < 11 ? 1 : 0.45, cooled = std::clamp(2.6 * age - 1.5 + 0.5 * ring, 0.0, 1.0);
        const Point place =
            middle + polar(ring * (14 + 36 * std::sqrt(age)) * random.between(0.8, 1), i * (i < 11 ? 32.7 : 60));
        const double radius = random.between(15, 21) * std::sin(kPi * (0.18 + 0.72 * age));
        const Tone heat{mix(kFire.light, kSmoke.light, cooled), mix(kFire.base, kSmoke.base, cooled),
                        mix(kFire.shade, kSmoke.shade, cooled)};
        cel(canvas, Path::circle(place, radius), heat, radius / 3.5, 0.8, heat.shade.darker(0.3));
    }
    if (age < 0.7) canvas.light(middle, 50 - 35 * age, kWhite);
    if (age < 0.3) canvas.fill(Path::circle(middle, 18), kWhite);
    scatter(canvas, 12, age, kAmber);
    return canvas;
}

void writeImpacts(Output& output) {
    Sheet sheet;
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
    canvas.fill(Path::ellipse({80, 138}, 0.72 * radius, 7), kInk.alpha(0.25));
    canvas.blur(2);
    return canvas;
}

void writeFighterEffects(Output& output) {
    Sheet sheet;
    for (int i = 0; i < 10; ++i)
        sheet.add(fmt::format("luaLuc{}", i + 1), aura(kAzure, i / 10.0));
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
        for (int copy = -1; copy <= 2; ++copy)
            canvas.fill(Path::ellipse(place + Point{copy * kRepeat, 0}, length, thickness), color);
    }
}

void drawSpecialBand(Canvas& canvas) {
    const Color rim = kAzure.light, deep = rgb(0x1b1470, 0.92), heart = rgb(0x3f6df2, 0.88);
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
