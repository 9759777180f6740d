// Every key of the settings store, with its type: saved::lastHero.get(), saved::gameMode.set(GameMode::Arena).
// The currencies are the Wallet's.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "data/records.h"
#include "data/wallet.h"
#include "engine/settings.h"

namespace qv {

// The kind of the next one-against-one fight.
enum class GameMode { Story = 0, Arena = 1, Legend = 2, Tutorial = 5 };

// What the first-run guide teaches next. The steps follow each other and can be compared.
enum class GuideStep {
    Finished = 0,
    UnlockHero = 1,
    SelectHero = 2,
    RaiseStats = 3,
    EquipItem = 4,
    MixItems = 5,
    UpgradeItem = 6,
    UpgradeItemChosen = 7,
    UpgradeSkill = 8,
    FirstFight = 9,
};

// T is int, bool, std::string or an enumeration, which is stored as its number.
template <class T>
struct Setting {
    static constexpr settings::Type type = std::is_same_v<T, bool>          ? settings::Type::Bool
                                           : std::is_same_v<T, std::string> ? settings::Type::Text
                                                                            : settings::Type::Int;
    const char* key;

    T get() const {
        if constexpr (std::is_same_v<T, bool>)
            return settings::getBool(key);
        else if constexpr (std::is_same_v<T, std::string>)
            return settings::getText(key);
        else
            return static_cast<T>(settings::getInt(key));
    }

    void set(const T& value) const {
        if constexpr (std::is_same_v<T, bool>)
            settings::setBool(key, value);
        else if constexpr (std::is_same_v<T, std::string>)
            settings::setText(key, value);
        else
            settings::setInt(key, static_cast<int>(value));
    }
};

// A flag that is stored as the text "Yes" or "No".
struct YesNoSetting {
    static constexpr settings::Type type = settings::Type::Text;
    const char* key;

    bool get() const { return settings::getText(key) == kYes; }
    void set(bool yes) const { settings::setText(key, yes ? kYes : kNo); }
};

// The sound switch, stored as "Yes" (off) or "No" (on). Only the exact text "No" lets the sound play; any other,
// an absent key too, keeps it off.
struct SoundOffSetting {
    static constexpr settings::Type type = settings::Type::Text;
    const char* key;
    bool get() const { return settings::getText(key) != kNo; }
    void set(bool off) const { settings::setText(key, off ? kYes : kNo); }
};

namespace saved {

inline constexpr Setting<int> dataVersion{"kUserUpdated"};
inline constexpr Setting<GuideStep> guideStep{"kUserTutorial"};
inline constexpr Setting<int> vote{"kUserVote"};  // 1: the home screen asks for a rating.
inline constexpr SoundOffSetting musicOff{"kUserMusicOff"};

// The player's last choices. Maps and opponents are IDs.
inline constexpr Setting<int> lastMap{"kUserLastMap"};
inline constexpr Setting<int> lastArenaMap{"kUserLastArenaMap"};
inline constexpr Setting<int> lastTeamMap{"kUserLastTeamMap"};
inline constexpr Setting<std::string> lastLegend{"kUserLastLegend"};
inline constexpr Setting<std::string> lastSaga{"kUserLastSaga"};
inline constexpr Setting<std::string> lastHero{"kUserLastHero"};
inline constexpr YesNoSetting newEnemy{"kUserNewEnemy"};  // The arena must draw new opponents.

// The next fight, the two sides of the running one, and the outcome of the last.
inline constexpr Setting<GameMode> gameMode{"kModeGame"};
inline constexpr Setting<std::string> pickHero{"kPickHero"};
inline constexpr Setting<std::string> enemyHero{"kEnemyHero"};
inline constexpr Setting<bool> winGame{"kWinGame"};
inline constexpr Setting<int> winStar{"kWinStar"};

inline constexpr Setting<bool> showAd{"kUserShowAd"};
inline constexpr Setting<bool> loadAdv{"kUserLoadAdv"};         // The screens show the advert-reward label.
inline constexpr Setting<int> clickAdv{"kUserClickAdv"};        // Banner clicks and videos of the day.
inline constexpr Setting<int> dayClickAdv{"kUserDayClickAdv"};  // The day of the month that they count for.

// Every key above and the wallet's, with the type that the game reads it as, which the store checks the file for as it
// reads it.
inline std::map<std::string, settings::Type, std::less<>> keyTypes() {
    std::map<std::string, settings::Type, std::less<>> types;
    const auto add = [&](const auto&... setting) { (types.emplace(setting.key, setting.type), ...); };
    add(dataVersion, guideStep, vote, musicOff, lastMap, lastArenaMap, lastTeamMap, lastLegend, lastSaga, lastHero,
        newEnemy, gameMode, pickHero, enemyHero, winGame, winStar, showAd, loadAdv, clickAdv, dayClickAdv);
    for (const Currency currency :
         {Currency::Gems, Currency::Honors, Currency::Points, Currency::TeamKeys, Currency::RaidTickets})
        types.emplace(Wallet::key(currency), settings::Type::Int);
    return types;
}

}  // namespace saved
}  // namespace qv
