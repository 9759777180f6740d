/*
 * Carries out each change to an item as a function run on a Wardrobe, a copy of the hero, item and
 * bonus tables that inWardrobe() reads inside the transaction. Putting on and taking off both end
 * in fillSlot(), which adjusts the hero's stats by difference instead of summing them anew, so
 * what comes off must equal what once went on. The steps change the rows in memory and write them
 * out as they go. A step that returns false makes the whole transaction fail, and the half-changed
 * copy is dropped with the Wardrobe.
 */
#include "data/wearing.h"

#include <cmath>

#include "data/database.h"
#include "data/items.h"

namespace qv {
namespace {

enum Sign { kSubtract = -1, kAdd = 1 };

void applyItem(DataHero& hero, const DataItem& item, Sign sign) {
    const auto factor = static_cast<float>(sign);
    hero.OverAll += factor * static_cast<float>(item.ItemOverAll);
    for (const StatInfo& stat : kStats)
        hero.*stat.ofHero += factor * item.*stat.ofItem;
}

// Bonuses have tenths, which a float does not give back exactly: unrounded, 800 would return as 799.99994.
void applyBonus(DataHero& hero, const DataBonus& bonus, Sign sign) {
    // The sum is made in double and rounded to tenths before it goes back into the float. With a
    // bonus of 79.9, 800 becomes 879.9, which a float holds as about 879.90002; taking 79.9 off
    // gives 800.00002, times ten rounds to 8000, and 800 is stored again.
    const auto apply = [sign](float& value, double amount) {
        value = static_cast<float>(std::round((value + static_cast<double>(sign) * amount) * 10) / 10);
    };
    apply(hero.OverAll, bonus.OverAll);
    for (const StatInfo& stat : kStats)
        apply(hero.*stat.ofHero, bonus.*stat.ofBonus);
}

// The three tables during one transaction, each change written through to the database.
class Wardrobe {
public:
    explicit Wardrobe(Database& db) : db_(db) {}

    // False where any of the three could not be read: then nothing may change.
    bool read() {
        auto heroes = db_.GetDataHero();
        auto items = db_.GetDataItem();
        auto bonuses = db_.GetDataBonus();
        if (!heroes || !items || !bonuses) return false;
        heroes_ = std::move(*heroes);
        items_ = std::move(*items);
        bonuses_ = std::move(*bonuses);
        return true;
    }

    // The pointer leads into the table itself, so a change made through it is what bonusOf()
    // counts next. It stays good because the tables are not resized after read().
    DataHero* hero(std::string_view name) { return findRow(heroes_, &DataHero::HeroName, name); }
    DataItem* item(int id) { return findRow(items_, &DataItem::ID, id); }
    const SetChange& setChange() const { return setChange_; }

    // The one routine by which a slot changes: what it holds comes off, and `next` (if any) goes on.
    bool fillSlot(DataHero& hero, const ItemTypeInfo& type, DataItem* next) {
        // The old bonus has to be found before the slot changes, since bonusOf() counts the slots
        // as they stand.
        if (const DataBonus* bonus = bonusOf(hero)) {
            applyBonus(hero, *bonus, kSubtract);
            // Set only where a bonus comes off: when unequipAll() empties a full set, the first
            // slot records the loss and the other five leave it alone.
            setChange_.lost = *bonus;
        }
        if (DataItem* worn = item(hero.*type.slot)) {
            applyItem(hero, *worn, kSubtract);
            if (!setWearer(*worn, nullptr)) return false;
        }
        hero.*type.slot = next ? next->ID : 0;
        if (next) {
            applyItem(hero, *next, kAdd);
            if (!setWearer(*next, &hero)) return false;
        }
        // Counted again with the slot in its new state. With five pieces of star 4 worn, a sixth
        // of star 4 brings that bonus on here.
        if (const DataBonus* bonus = bonusOf(hero)) {
            applyBonus(hero, *bonus, kAdd);
            setChange_.gained = *bonus;
        }
        // The hero is written once, when its stats, slot and bonus agree again.
        return store(hero);
    }

    bool putOn(DataHero* hero, DataItem* item) {
        const ItemTypeInfo* type = item ? findItemType(item->ItemType) : nullptr;
        return hero && type && !item->isWorn() && fillSlot(*hero, *type, item);
    }

    bool takeOff(DataItem* item) {
        if (!item) return false;
        if (!item->isWorn()) return true;
        DataHero* wearer = hero(item->HeroUsed);
        const ItemTypeInfo* type = findItemType(item->ItemType);
        // Where the hero is gone or its slot holds another item, this item's stats are not taken
        // off anyone: only its own row is set free.
        const bool inSlot = wearer && type && wearer->*type->slot == item->ID;
        return inSlot ? fillSlot(*wearer, *type, nullptr) : setWearer(*item, nullptr);
    }

    bool store(const DataItem& item) {
        return db_.Execute(
            "UPDATE DataItem SET ItemName = ?, PowerAdd = ?, DefenceAdd = ?, HeathAdd = ?, KiAdd = ?, ItemStar = ?, "
            "Used = ?, ItemImage = ?, HeroUsed = ?, ItemOverAll = ? WHERE ID = ?",
            {item.ItemName, item.PowerAdd, item.DefenceAdd, item.HeathAdd, item.KiAdd, item.ItemStar, item.Used,
             item.ItemImage, item.HeroUsed, item.ItemOverAll, item.ID});
    }

    bool remove(int itemId) { return db_.Execute("DELETE FROM DataItem WHERE ID = ?", {itemId}); }

private:
    const DataBonus* bonusOf(const DataHero& hero) const {
        // The row of a star stands at index star - 1, so star 3 reads bonuses_[2]. Five pieces of
        // star 3 and one of star 4 count 5 and 1, and give no bonus.
        for (int star = 1; star <= std::ssize(bonuses_); ++star)
            if (setCount(hero, items_, star) == kFullSet) return &bonuses_[star - 1];
        return nullptr;
    }

    bool setWearer(DataItem& item, const DataHero* wearer) {
        item.Used = wearer ? kYes : kNo;
        item.HeroUsed = wearer ? wearer->HeroName : kNobody;
        return store(item);
    }

    bool store(const DataHero& hero) {
        return db_.Execute(
            "UPDATE DataHero SET OverAll = ?, Power = ?, Defence = ?, Heath = ?, Ki = ?, GloveID = ?, ArmorID = ?, "
            "BootID = ?, ScouterID = ?, EarringID = ?, KiMeterID = ? WHERE ID = ?",
            {hero.OverAll, hero.Power, hero.Defence, hero.Heath, hero.Ki, hero.GloveID, hero.ArmorID, hero.BootID,
             hero.ScouterID, hero.EarringID, hero.KiMeterID, hero.ID});
    }

    Database& db_;
    std::vector<DataHero> heroes_;
    std::vector<DataItem> items_;
    std::vector<DataBonus> bonuses_;
    SetChange setChange_;
};

std::optional<SetChange> inWardrobe(const std::function<bool(Wardrobe&)>& change) {
    SetChange result;
    const disk::Written written = transactWritten([&](Database& db) {
        Wardrobe wardrobe(db);
        if (!wardrobe.read() || !change(wardrobe)) return false;
        // Taken over only once the change has succeeded; whether it was also stored is known after
        // the transaction ends.
        result = wardrobe.setChange();
        return true;
    });
    if (written == disk::Written::Not) return std::nullopt;
    result.durable = written == disk::Written::Durably;
    return result;
}

}  // namespace

int setCount(const DataHero& hero, const std::vector<DataItem>& items, int star) {
    return static_cast<int>(std::ranges::count_if(kItemTypes, [&](const ItemTypeInfo& type) {
        const DataItem* worn = findRow(items, &DataItem::ID, hero.*type.slot);
        return worn && worn->ItemImage == itemPicture(type.name, star);
    }));
}

std::optional<SetChange> equipItem(std::string_view heroName, int itemId) {
    return inWardrobe(
        [&](Wardrobe& wardrobe) { return wardrobe.putOn(wardrobe.hero(heroName), wardrobe.item(itemId)); });
}

std::optional<SetChange> unequipItem(int itemId) {
    return inWardrobe([&](Wardrobe& wardrobe) { return wardrobe.takeOff(wardrobe.item(itemId)); });
}

std::optional<SetChange> unequipAll(std::string_view heroName) {
    return inWardrobe([&](Wardrobe& wardrobe) {
        DataHero* hero = wardrobe.hero(heroName);
        return hero && std::ranges::all_of(kItemTypes, [&](const ItemTypeInfo& type) {
                   return wardrobe.fillSlot(*hero, type, nullptr);
               });
    });
}

bool destroyItem(int itemId) {
    // takeOff() comes first because it needs the item's stats to correct the wearer, and it is
    // what fails for an unknown ID.
    return inWardrobe(
               [&](Wardrobe& wardrobe) { return wardrobe.takeOff(wardrobe.item(itemId)) && wardrobe.remove(itemId); })
        .has_value();
}

std::optional<DataItem> raiseItem(int itemId) {
    std::optional<DataItem> raised;
    const auto stored = inWardrobe([&](Wardrobe& wardrobe) {
        DataItem* item = wardrobe.item(itemId);
        if (!item || item->isPlaceholder() || item->ItemStar >= kMaxItemStar) return false;
        const DataItem next = makeItem(item->ItemType, item->ItemStar + 1);
        // An item marked as worn by a hero that is not found is handled like a free one.
        DataHero* wearer = item->isWorn() ? wardrobe.hero(item->HeroUsed) : nullptr;
        if (!wearer) {
            raised = storeItem(next);
            return raised && wardrobe.remove(itemId);
        }
        const DataItem old = *item;
        // The old stats must come off before the row is overwritten. If a stat rises from 10 to
        // 14, the hero loses 10 here and gains 14 in putOn(), 4 in all.
        if (!wardrobe.takeOff(item)) return false;
        *item = next;
        // The old ID makes putOn() update the existing row and point the slot at it.
        item->ID = itemId;
        // Of the two stats that its type does not carry, a worn item keeps what it had.
        const ItemTypeInfo& type = *findItemType(next.ItemType);
        for (const StatInfo& stat : kStats)
            if (stat.stat != type.firstStat && stat.stat != type.secondStat) item->*stat.ofItem = old.*stat.ofItem;
        if (!wardrobe.putOn(wearer, item)) return false;
        raised = *item;
        return true;
    });
    // `raised` may be filled although a later step or the commit failed, so it counts only if the
    // change was stored.
    return stored ? raised : std::nullopt;
}

}  // namespace qv
