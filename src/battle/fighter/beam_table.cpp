#include "battle/fighter/beam_table.h"

#include <algorithm>

namespace qv {
namespace {

constexpr Vec2 kReleaseBackwards{-80, 10};

constexpr FighterBeams kBeams[] = {
    {"Goku", {1, 1, 4}, {-6, 15}},
    {"GokuOzt1", {2, 5, 7}, {-18, 15}},
    {"GokuOzt2", {2, 5, 7}, {-18, 15}},
    {"GokuOzt3", {6, 2, 9}, {-6, 15}},
    {"GokuOzt4", {9, 6, 11}, {-20, 26}, kReleaseBackwards},
    {"GokuOzt5", {7, 8, 12}, {-20, 26}, kReleaseBackwards},
    {"GokuGod", {5, 5, 9}, {-17, 15}},
    {"GokuGs1", {7, 7, 10}, {-17, 15}},
    {"GokuGs2", {7, 7, 10}, {-17, 15}},
    {"GokuGs3", {6, 8, 11}, {-17, 15}},
    {"Vegeta", {1, 1, 5}, {-20, 20}},
    {"VegetaOzt1", {5, 2, 11}, {-20, 20}},
    {"VegetaOzt2", {5, 2, 11}, {-20, 20}},
    {"VegetaOzt3", {6, 6, 9}, {-20, 20}},
    {"VegetaOzt4", {8, 7, 7}, {-20, 26}, kReleaseBackwards},
    {"VegetaOzt5", {10, 7, 11}, {-20, 26}, kReleaseBackwards},
    {"VegetaGod", {3, 2, 6}, {-20, 20}},
    {"VegetaGs1", {6, 8, 9}, {-20, 20}},
    {"VegetaGs2", {6, 8, 9}, {-20, 20}},
    {"VegetaGs3", {7, 7, 11}, {-20, 20}},
    {"Gohan", {3, 3, 7}, {-8, 18}},
    {"GohanOzt1", {2, 2, 6}, {-8, 18}},
    {"GohanOzt2", {2, 2, 6}, {-8, 18}},
    {"GohanOzt3", {9, 1, 9}, {-8, 18}},
    {"Xicor", {1, 1, 5}, {-5, 15}},
    {"XicorOzt1", {3, 3, 6}, {-5, 15}},
    {"XicorOzt2", {3, 3, 6}, {-5, 15}},
    {"XicorOzt3", {7, 3, 12}, {-5, 15}},
    {"Verud", {1, 3, 4}, {-20, 20}},
    {"VerudOzt1", {2, 6, 7}, {-20, 20}},
    {"VerudOzt2", {2, 6, 7}, {-20, 20}},
    {"VerudOzt3", {6, 7, 11}, {-20, 20}},
    {"Trunk", {6, 5, 9}, {-8, 32}},
    {"TrunkOzt1", {5, 2, 11}, {-8, 32}},
    {"TrunkOzt2", {5, 2, 11}, {-8, 32}},
    {"TrunkOzt3", {5, 8, 10}, {-20, 20}},
    {"Gotenks", {3, 3, 3}, {-16, 11}},
    {"GotenksOzt1", {5, 5, 9}, {-16, 11}},
    {"GotenksOzt2", {5, 5, 9}, {-16, 11}},
    {"GotenksOzt3", {7, 7, 11}, {-16, 11}},
    {"Broly", {2, 2, 2}, {20, 44}},
    {"BrolyOzt1", {6, 8, 10}, {20, 44}},
    {"BrolyOzt2", {6, 8, 10}, {20, 44}},
    {"BrolyOzt3", {6, 8, 10}, {20, 44}},
    {"Vegito", {2, 2, 3}, {-14, 20}},
    {"VegitoOzt1", {6, 5, 10}, {-14, 20}},
    {"VegitoOzt2", {6, 5, 10}, {-14, 20}},
    {"VegitoOzt3", {10, 7, 12}, {-14, 20}},
    {"Gogeta", {1, 3, 5}, {-6, 22}},
    {"GogetaOzt1", {7, 2, 10}, {-6, 22}},
    {"GogetaOzt2", {7, 2, 10}, {-6, 22}},
    {"GogetaOzt3", {5, 7, 11}, {-6, 22}},
    {"Zarbon", {4, 1, 4}, {20, 64}},
    {"PuiPui", {1, 1, 1}, {-6, 15}},
    {"Guldo", {2, 2, 2}, {-8, 26}},
    {"Burter", {2, 2, 2}, {20, 60}},
    {"Jecie", {1, 1, 1}, {-18, 36}},
    {"Jeice", {1, 1, 1}, {-18, 36}},
    {"Recoome", {2, 2, 2}, {36, 45}},
    {"Ginyus", {3, 3, 3}, {-20, 66}},
    {"Frieza", {7, 3, 7}, {24, 20}},
    {"Nail", {4, 4, 4}, {24, 28}},
    {"Piccolo", {8, 4, 12}, {24, 28}},
    {"Cell", {5, 1, 9}, {-14, 28}},
    {"Cell2", {1, 1, 5}, {10, 28}},
    {"DrGero", {1, 1, 1}, {20, 50}},
    {"Android16", {2, 2, 6}, {20, 24}},
    {"Android17", {1, 1, 5}, {-24, 24}},
    {"Android18", {2, 1, 6}, {-24, 24}},
    {"MVegeta", {3, 3, 7}, {-20, 20}},
    {"Dabura", {3, 3, 3}, {20, 20}},
    {"MajinBuu", {7, 3, 11}, {24, 24}},
    {"Goten", {2, 3, 5}, {-18, 16}},
    {"KaioShin", {1, 1, 2}, {72, 40}},
    {"Trunks", {2, 1, 6}, {30, 25}},
    {"KidBuu", {7, 3, 11}, {8, 32}},
    {"EvilBuu", {5, 3, 9}, {10, 16}},
    {"BuuGohan", {6, 2, 10}, {8, 32}},
    {"BuuGotenks", {5, 1, 9}, {8, 32}},
    {"SuperBuu", {6, 2, 10}, {8, 32}},
    {"Bardock", {6, 2, 10}, {20, 44}},
    {"KingVegeta", {5, 1, 9}, {-20, 20}},
    {"Paragus", {6, 2, 10}, {20, 44}},
    {"Chilled", {7, 3, 11}, {20, 44}},
    {"GoFrie", {3, 3, 7}, {-6, 15}},
    {"GoCell", {1, 1, 5}, {-6, 15}},
    {"GoBuu", {3, 3, 7}, {-6, 15}},
};

constexpr FighterBeams kUnlisted{"", {3, 5, 8}, {-6, 15}};

}  // namespace

const FighterBeams& HeroKameStyle(std::string_view formId) {
    const auto* row = std::ranges::find(kBeams, formId, &FighterBeams::id);
    return row == std::end(kBeams) ? kUnlisted : *row;
}

}  // namespace qv
