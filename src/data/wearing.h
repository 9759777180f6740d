// Every change to an item that a hero may be wearing.
//
// A hero's stored stats are its own, plus those of what it wears, plus the DataBonus row of a star while all six slots
// hold that star. Each call here keeps that so. It works on the rows as they are stored now and is one transaction (or
// a part of the caller's); when it reports failure nothing has changed. Read the tables again afterwards.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace qv {

inline constexpr int kFullSet = 6;

// What a change did to the wearer's set bonus. Replacing a piece of a full set by its like does both.
struct SetChange {
    std::optional<DataBonus> lost;
    std::optional<DataBonus> gained;
    // False where the change is stored but may not outlast a power cut: a setting that counts on it is not written.
    bool durable = true;
};

// How many of the hero's slots hold an item of that star, going by its picture.
int setCount(const DataHero& hero, const std::vector<DataItem>& items, int star);

// Puts a free item on; what was in its slot becomes free. Fails for an item that is worn.
std::optional<SetChange> equipItem(std::string_view heroName, int itemId);
// Takes an item off whoever wears it. An item that is free already is left alone.
std::optional<SetChange> unequipItem(int itemId);
std::optional<SetChange> unequipAll(std::string_view heroName);

// Takes the item off if it is worn, and deletes it. Fails if there is no such item.
[[nodiscard]] bool destroyItem(int itemId);
// Raises an item by one star and returns it. A worn one stays on and keeps its ID; a free one gets a new ID.
std::optional<DataItem> raiseItem(int itemId);

}  // namespace qv
