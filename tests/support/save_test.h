// The fixture for tests that need a save: the engine's, after a first start and with the guide behind it.
#pragma once

#include <fmt/core.h>

#include <filesystem>

#include "data/data_version.h"
#include "data/database.h"
#include "data/saved.h"
#include "data/wallet.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "support/engine_test.h"
#include "support/rows.h"

namespace qv {

class SaveTest : public EngineTest {
protected:
    explicit SaveTest(Size frameSize = {1334, 768}) : EngineTest(frameSize) {
        const settings::Batch together;
        updateSave(0);
        saved::guideStep.set(GuideStep::Finished);
        saved::vote.set(0);
    }

    static void sql(std::string_view statement, std::initializer_list<SqlValue> values = {}) {
        EXPECT_TRUE(Connection()->Execute(statement, values)) << statement;
    }

    // Puts in place of the table a view of it whose rows from `fromId` on fail as they are read, as on a failing disk;
    // mendReads() puts the table back.
    static void failReadsFrom(std::string_view table, int fromId = 1) {
        sql(fmt::format("ALTER TABLE {0} RENAME TO {0}Kept", table));
        sql(
            fmt::format("CREATE VIEW {0} AS SELECT * FROM {0}Kept "
                        "WHERE CASE WHEN ID >= {1} THEN abs(-9223372036854775808) ELSE 1 END",
                        table, fromId));
    }
    static void mendReads(std::string_view table) {
        sql(fmt::format("DROP VIEW {}", table));
        sql(fmt::format("ALTER TABLE {0}Kept RENAME TO {0}", table));
    }

    // No settings write succeeds while a directory stands where the next file is drafted.
    static void blockSettings() { std::filesystem::create_directory(files::writablePath("settings.xml.new")); }
    static void unblockSettings() { std::filesystem::remove(files::writablePath("settings.xml.new")); }
    // The balance that a restart would read.
    static int storedBalance(Currency currency) {
        settings::reload();
        return Wallet::balance(currency);
    }

    // The row as it is stored now.
    static DataHero storedHero(std::string_view name) {
        const auto heroes = rowsOf(Connection()->GetDataHero());
        const DataHero* hero = findRow(heroes, &DataHero::HeroName, name);
        EXPECT_TRUE(hero) << name;
        return hero ? *hero : DataHero{};
    }
};

}  // namespace qv
