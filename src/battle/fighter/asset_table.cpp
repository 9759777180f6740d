/*
 * Answers from constant tables what a fighter is drawn and voiced with, and builds file and frame
 * names from the answers. The usual path runs from a hero and a form through formIdOf() to an id,
 * through findFighterAssets() to a row, and from the row's prefix or sound name to
 * animationWithPrefix() or voiceFile(). Ids are matched exactly: Trunk and Trunks are two fighters
 * with different sheets, while Jecie and Jeice share one. The columns of a row need not resemble
 * each other, so none can be derived from another: Android16 uses Kong.plist and the prefix kong.
 */
#include "battle/fighter/asset_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/pictures.h"

namespace qv {
namespace {

// Id, sheet, frame prefix, voice.
constexpr FighterAssets kFighters[] = {
    {"Goku", "Goku.plist", "goku", "Goku"},
    {"GokuOzt1", "GokuS2.plist", "gokuQX2", "Goku"},
    {"GokuOzt2", "GokuS2.plist", "gokuQX2", "Goku"},
    {"GokuOzt3", "GokuS3.plist", "gokuQX3", "Goku"},
    {"GokuOzt4", "gokuQX4.plist", "gokuQX4", "Goku"},
    {"GokuOzt5", "gokuQX5.plist", "gokuQX5", "Goku"},
    {"GokuGod", "gokuGS1.plist", "gokuGS1", "Goku"},
    {"GokuGs1", "gokuGS2.plist", "gokuGS2", "Goku"},
    {"GokuGs2", "gokuGS2.plist", "gokuGS2", "Goku"},
    {"GokuGs3", "gokuGS3.plist", "gokuGS3", "Goku"},
    {"Vegeta", "Vege.plist", "vege", "Vegeta"},
    {"VegetaOzt1", "VegeS2.plist", "vegeQX2", "Vegeta"},
    {"VegetaOzt2", "VegeS2.plist", "vegeQX2", "Vegeta"},
    {"VegetaOzt3", "VegeS3.plist", "vegeQX3", "Vegeta"},
    {"VegetaOzt4", "vegetaQX4.plist", "vegetaQX4", "Vegeta"},
    {"VegetaOzt5", "vegetaQX5.plist", "vegetaQX5", "Vegeta"},
    {"VegetaGod", "vegeGS1.plist", "vegeGS1", "Vegeta"},
    {"VegetaGs1", "vegeGS2.plist", "vegeGS2", "Vegeta"},
    {"VegetaGs2", "vegeGS2.plist", "vegeGS2", "Vegeta"},
    {"VegetaGs3", "vegeGS3.plist", "vegeGS3", "Vegeta"},
    {"Gohan", "Gohan.plist", "gohan", "Gohan"},
    {"GohanOzt1", "GohanS2.plist", "gohanQX2", "Gohan"},
    {"GohanOzt2", "GohanS2.plist", "gohanQX2", "Gohan"},
    {"GohanOzt3", "GohanS3.plist", "gohanQX3", "Gohan"},
    {"Xicor", "Xicor.plist", "xicor", "Xicor"},
    {"XicorOzt1", "XicorS2.plist", "S2xicor", "Xicor"},
    {"XicorOzt2", "XicorS2.plist", "S2xicor", "Xicor"},
    {"XicorOzt3", "XicorS3.plist", "S3xicor", "Xicor"},
    {"Verud", "verud.plist", "verud", "Verud"},
    {"VerudOzt1", "S2verud.plist", "S2verud", "Verud"},
    {"VerudOzt2", "S2verud.plist", "S2verud", "Verud"},
    {"VerudOzt3", "S3verud.plist", "S3verud", "Verud"},
    {"Trunk", "trunksS1.plist", "trunksS1", "Trunk"},
    {"TrunkOzt1", "trunksS2.plist", "trunksS2", "Trunk"},
    {"TrunkOzt2", "trunksS2.plist", "trunksS2", "Trunk"},
    {"TrunkOzt3", "trunksS3.plist", "trunksS3", "Trunk"},
    {"Gotenks", "gotenksS1.plist", "S1gotenks", "Gotenks"},
    {"GotenksOzt1", "Gotenks.plist", "gotenks", "Gotenks"},
    {"GotenksOzt2", "Gotenks.plist", "gotenks", "Gotenks"},
    {"GotenksOzt3", "gotenksS3.plist", "S3gotenks", "Gotenks"},
    {"Broly", "broly.plist", "S1broly", "Broly"},
    {"BrolyOzt1", "brolyS2.plist", "S2broly", "Broly"},
    {"BrolyOzt2", "brolyS2.plist", "S2broly", "Broly"},
    {"BrolyOzt3", "brolyS3.plist", "S3broly", "Broly"},
    {"Vegito", "vegitoS1.plist", "S1vegito", "Vegito"},
    {"VegitoOzt1", "Vegito.plist", "vegito", "Vegito"},
    {"VegitoOzt2", "Vegito.plist", "vegito", "Vegito"},
    {"VegitoOzt3", "vegitoS3.plist", "S3vegito", "Vegito"},
    {"Gogeta", "gogentaS1.plist", "S1gogenta", "Gogeta"},
    {"GogetaOzt1", "Gogenta.plist", "gogenta", "Gogeta"},
    {"GogetaOzt2", "Gogenta.plist", "gogenta", "Gogeta"},
    {"GogetaOzt3", "gogentaS3.plist", "S3gogenta", "Gogeta"},
    {"Zarbon", "zarbon.plist", "zarbon", "Zarbon"},
    {"PuiPui", "puipui.plist", "puipui", "PuiPui"},
    {"Guldo", "guldo.plist", "guldo", "Guldo"},
    {"Burter", "Burter.plist", "burter", "Burter"},
    {"Jecie", "jeice.plist", "jeice", "Jeice"},
    {"Jeice", "jeice.plist", "jeice", "Jeice"},
    {"Recoome", "Recoome.plist", "recoome", "Recoome"},
    {"Ginyus", "Ginyu.plist", "ginyu", "Ginyus"},
    {"Frieza", "Fide.plist", "fide", "Frieza"},
    {"Nail", "Piccolo.plist", "piccolo", "Piccolo"},
    {"Piccolo", "Piccolo.plist", "piccolo", "Piccolo"},
    {"Cell", "Cell.plist", "cell", "Cell"},
    {"Cell2", "cell2.plist", "cell2", "Cell2"},
    {"DrGero", "Dr.plist", "dr", "DrGero"},
    {"Android16", "Kong.plist", "kong", "Android16"},
    {"Android17", "Pic.plist", "pic", "Android17"},
    {"Android18", "Poc.plist", "poc", "Android18"},
    {"MVegeta", "vegetaM.plist", "vegetaM", "MajinVegeta"},
    {"Dabura", "Dabura.plist", "dabura", "Dabura"},
    {"MajinBuu", "Fatbu.plist", "fatbu", "MajinBuu"},
    {"Goten", "Goten.plist", "goten", "Goten"},
    {"KaioShin", "Kaio.plist", "kaio", "KaioShin"},
    {"Trunks", "Trunks.plist", "trunks", "Trunks"},
    {"KidBuu", "kidbuu.plist", "kidbuu", "KidBuu"},
    {"EvilBuu", "Bucom.plist", "bucom", "EvilBuu"},
    {"BuuGohan", "buhan.plist", "buugohan", "BuuGohan"},
    {"BuuGotenks", "buten.plist", "buugotenk", "BuuGotenks"},
    {"SuperBuu", "Superbu.plist", "superbu", "SuperBuu"},
    {"Bardock", "bardock.plist", "bardock", "Bardock"},
    {"KingVegeta", "king.plist", "king", "KingVegeta"},
    {"Paragus", "paragus.plist", "paragus", "Paragus"},
    {"Chilled", "chilled.plist", "chilled", "Chilled"},
    {"GoFrie", "goFide.plist", "gofide", "Frieza"},
    {"GoCell", "goCell.plist", "gocell", "Cell"},
    {"GoBuu", "goBuu.plist", "gobuu", "KidBuu"},
};

// Slots that a row leaves out are empty views, which formIdOf() reads as forms that the hero
// lacks.
struct HeroForms {
    std::string_view hero;
    std::array<std::string_view, 5> transformed;  // Class2 to Class6.
};

// Each form named here has a row of its own in kFighters, and a new one needs it too, or there are
// no pictures to find under its id. A fighter can be both a form and a hero: KidBuu is MajinBuu's
// Class4 and has three forms itself. The lookup takes one step only, so MajinBuu does not go on to
// KidBuu's forms.
constexpr HeroForms kForms[] = {
    {"Goku", {"GokuOzt1", "GokuOzt2", "GokuOzt3", "GokuOzt4", "GokuOzt5"}},
    {"Vegeta", {"VegetaOzt1", "VegetaOzt2", "VegetaOzt3", "VegetaOzt4", "VegetaOzt5"}},
    {"Verud", {"VerudOzt1", "VerudOzt2", "VerudOzt3"}},
    {"Trunk", {"TrunkOzt1", "TrunkOzt2", "TrunkOzt3"}},
    {"Gohan", {"GohanOzt1", "GohanOzt2", "GohanOzt3"}},
    {"Xicor", {"XicorOzt1", "XicorOzt2", "XicorOzt3"}},
    {"Gotenks", {"GotenksOzt1", "GotenksOzt2", "GotenksOzt3"}},
    {"Broly", {"BrolyOzt1", "BrolyOzt2", "BrolyOzt3"}},
    {"Gogeta", {"GogetaOzt1", "GogetaOzt2", "GogetaOzt3"}},
    {"Vegito", {"VegitoOzt1", "VegitoOzt2", "VegitoOzt3"}},
    {"GokuGod", {"GokuGs1", "GokuGs2", "GokuGs3"}},
    {"VegetaGod", {"VegetaGs1", "VegetaGs2", "VegetaGs3"}},
    {"MajinBuu", {"EvilBuu", "SuperBuu", "KidBuu"}},
    {"KidBuu", {"BuuGotenks", "BuuGohan", "GoBuu"}},
};

// In the order of Voice.
constexpr std::string_view kVoiceWords[] = {"Dam1",  "Dam2",  "Dam3",  "Die",     "DinhDon",
                                            "Kame1", "Kame2", "Kame3", "LuyenLuc"};

}  // namespace

// The view stays valid for the whole run. Several rows can name one sheet, so a caller that goes
// through them to load sheets meets GokuS2.plist twice.
std::span<const FighterAssets> allFighterAssets() {
    return kFighters;
}

// The result points into the constant table, so it stays valid and nobody frees it. The search
// goes row by row and stops at the first match, so a second row with the same id would never be
// found.
const FighterAssets* findFighterAssets(std::string_view id) {
    const auto* row = std::ranges::find(kFighters, id, &FighterAssets::id);
    return row == std::end(kFighters) ? nullptr : row;
}

// The result can be the caller's own `hero` view, so the characters behind that must live for as
// long as the result is used.
std::string_view formIdOf(std::string_view hero, HeroClass heroClass) {
    const auto* row = std::ranges::find(kForms, hero, &HeroForms::hero);
    // Class1 has to leave here, since it would give index -1 below. A hero without a row is
    // returned unchanged too, with no check that such a fighter exists.
    if (row == std::end(kForms) || heroClass == HeroClass::Class1) return hero;
    // Class2 has the value 1 and takes slot 0, so Gohan in Class4 takes slot 2, which is
    // GohanOzt3.
    const std::string_view form = row->transformed[static_cast<int>(heroClass) - 1];
    // Gohan in Class5 finds slot 3 empty and falls back to the base id Gohan, not to the highest
    // form, GohanOzt3.
    return form.empty() ? hero : form;
}

// The value of `voice` is the index into kVoiceWords, with no range check, so the enum and the
// words must change together. Pass a row's sound name and not its id, as the two can differ:
// MVegeta speaks as MajinVegeta, whose death is MajinVegeta_Die.wav.
std::string voiceFile(std::string_view soundName, Voice voice) {
    return fmt::format("{}_{}.wav", soundName, kVoiceWords[static_cast<int>(voice)]);
}

// The 0 is fixed text, not padding: number 9 ends in 09, but 10 ends in 010.
std::string fighterFrameName(std::string_view framePrefix, std::string_view word, int number) {
    return fmt::format("{}_{}_0{}.png", framePrefix, word, number);
}

// Takes consecutive numbers: `first` 3 and `count` 2 give the frames 03 and 04. A count of zero or
// less gives an animation without frames.
Animation animationWithPrefix(std::string_view framePrefix, std::string_view word, int first, int count, float delay) {
    Animation animation{.delayPerFrame = delay};
    for (int number = first; number < first + count; ++number)
        animation.frames.push_back(pictures::frame(fighterFrameName(framePrefix, word, number)));
    return animation;
}

}  // namespace qv
