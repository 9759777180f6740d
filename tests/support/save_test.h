// The fixture for tests that need a save: the engine's, after a first start and with the guide behind it.
#pragma once

#include "data/data_version.h"
#include "data/database.h"
#include "data/saved.h"
#include "support/engine_test.h"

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

    // The row as it is stored now.
    static DataHero storedHero(std::string_view name) {
        const auto heroes = Connection()->GetDataHero();
        const DataHero* hero = findRow(heroes, &DataHero::HeroName, name);
        EXPECT_TRUE(hero) << name;
        return hero ? *hero : DataHero{};
    }
};

}  // namespace qv
