#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/loading.h"
#include "data/items.h"
#include "data/save_check.h"
#include "data/wallet.h"
#include "engine/files.h"
#include "support/save_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

class Start : public EngineTest {
protected:
    static void start() {
        settings::reload();
        updateSave(saved::dataVersion.get());
    }

    static std::string databasePath() { return files::writablePath(kDatabaseFile); }

    static void expectWholeSave() {
        const Connection db;
        EXPECT_THAT((std::vector{rowsOf(db->GetDataMap()).size(), rowsOf(db->GetDataMapTeam()).size(),
                                 rowsOf(db->GetDataHero()).size(), rowsOf(db->GetDataItem()).size(),
                                 rowsOf(db->GetDataSkill()).size(), rowsOf(db->GetDataBonus()).size(),
                                 rowsOf(db->GetDataTeam()).size(), rowsOf(db->GetDataShard()).size(),
                                 rowsOf(db->GetDataArenaMap()).size()}),
                    ElementsAre(120, 64, 16, 8, 116, 8, 4, 4, 0));
        EXPECT_EQ(settings::keyCount(), 23);
    }

    // Starts the game in a child process, which the system kills when a file would grow beyond `bytes`.
    static bool isKilledAtFileSize(rlim_t bytes) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{bytes, bytes};
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            setrlimit(RLIMIT_FSIZE, &limit);
            start();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }
};

TEST_F(Start, TheLoadingSceneSeedsAfterTwoSecondsOfAFirstStartAndAtOnceLater) {
    run(Loading::createScene());
    advance(1.9);
    EXPECT_EQ(settings::keyCount(), 0);
    advance(0.2);
    expectWholeSave();
    EXPECT_EQ(saved::dataVersion.get(), 1);
    EXPECT_EQ(saved::guideStep.get(), GuideStep::UnlockHero);
    EXPECT_EQ(settings::getText("kUserMusicOff"), "No");

    run(Loading::createScene());
    EXPECT_EQ(saved::dataVersion.get(), 2);
}

TEST_F(Start, FirstRunRowsStandWhereScreensLookForThem) {
    start();
    const Connection db;
    const auto maps = rowsOf(db->GetDataMap());
    EXPECT_EQ(std::ranges::count_if(maps, &DataMap::isLocked), 119);
    EXPECT_FALSE(maps[0].isLocked());
    EXPECT_THAT(maps[14], testing::Field(&DataMap::MapName, "Frieza"));
    EXPECT_THAT(maps[119], testing::FieldsAre(120, "SuperGod", "GokuGs3", 0, "Yes", 70000, 600, "Armor", 8));
    EXPECT_THAT(rowsOf(db->GetDataMapTeam())[63],
                testing::FieldsAre(64, "GokuGs3", 40000, 0, "Yes", "GemShop4", "Shard4", "Boss"));
    const DataHero hero = rowsOf(db->GetDataHero())[0];
    EXPECT_THAT(std::tie(hero.HeroName, hero.OverAll, hero.Power, hero.Defence, hero.Heath, hero.Ki, hero.Unlock),
                testing::FieldsAre("Verud", 110, 80, 13, 660, 130, "Yes"));
    EXPECT_THAT(rowsOf(db->GetDataItem())[6],
                testing::FieldsAre(7, "KiMeter1Sao", 0, 1, 0, 40, 1, "No", "KiMeter", "KiMeter1Sao.png", "Unknow", 5));
    EXPECT_EQ(rowsOf(db->GetDataBonus())[3].Power, 43.2f);

    const auto skills = rowsOf(db->GetDataSkill());
    EXPECT_EQ(std::ranges::count_if(skills, &DataSkill::isLocked), 116 - 32);
    EXPECT_THAT(skills[0], testing::FieldsAre(1, "Ki Blast", 110, "Enemy Can Evade or Block", 0, 100, "No", "Verud", 1,
                                              80, "VerudSkill1.png"));
    EXPECT_THAT(skills[22], testing::FieldsAre(23, "DrovikOzt5", 400, "Add 400% OverAll Stats", 0, 5000, "Yes",
                                               "Vegeta", 9, 0, "TransForm5.png"));
    EXPECT_EQ(skills[84].Dest, "Recover 16%Ki Per Second");
}

TEST_F(Start, EachLaterStartTakesOneVersionStep) {
    start();
    Connection()->InsertDataArenaMap({});
    storeItem({.ItemImage = "Boot6Sao.png "});
    saved::newEnemy.set(false);
    saved::clickAdv.set(7);

    start();
    EXPECT_TRUE(rowsOf(Connection()->GetDataArenaMap()).empty());
    EXPECT_TRUE(saved::newEnemy.get());
    EXPECT_EQ(rowsOf(Connection()->GetDataItem()).back().ItemImage, "Boot6Sao.png");
    EXPECT_EQ(saved::clickAdv.get(), 7);

    Connection()->InsertDataArenaMap({});
    start();
    EXPECT_EQ(saved::clickAdv.get(), 0);
    saved::clickAdv.set(7);
    start();
    EXPECT_EQ(saved::dataVersion.get(), 3);
    EXPECT_EQ(saved::clickAdv.get(), 7);
    EXPECT_EQ(rowsOf(Connection()->GetDataArenaMap()).at(0).ID, 1);
}

TEST_F(Start, LostSettingsKeepTheTablesAndLostTablesKeepTheSettings) {
    start();
    Connection()->Execute("UPDATE DataHero SET Win = 5");
    Connection()->Execute("DROP TABLE DataSkill");
    std::filesystem::remove(files::writablePath("settings.xml"));
    start();
    expectWholeSave();
    EXPECT_EQ(rowsOf(Connection()->GetDataHero())[0].Win, 5);

    Wallet::add(Currency::Gems, 1);
    saved::dataVersion.set(3);
    std::filesystem::remove(databasePath());
    start();
    expectWholeSave();
    EXPECT_EQ(Wallet::balance(Currency::Gems), 151);
}

// Tables made beside played settings whose restart is not stored would pass for an old save at the next start, which
// would leave the player with no hero and the guide over.
TEST_F(Start, NewTablesBesidePlayedSettingsWaitForTheirRestartToBeStored) {
    start();
    saved::guideStep.set(GuideStep::Finished);
    ASSERT_TRUE(Wallet::spend(Currency::Gems, 51));
    std::filesystem::remove(databasePath());
    // In the way of the settings' draft, so that no settings write reaches the file.
    const std::string draft = files::writablePath("settings.xml") + ".new";
    std::filesystem::create_directory(draft);

    testing::internal::CaptureStderr();
    start();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(hasSaveTables());

    std::filesystem::remove(draft);
    start();
    expectWholeSave();
    EXPECT_EQ(saved::guideStep.get(), GuideStep::UnlockHero);
    EXPECT_EQ(Wallet::balance(Currency::Gems), 150);
}

// Settings lost beside a played db.db: the guide's first step follows the heroes owned, and heroes that cannot be read
// are not unowned ones. Such a start stores no settings and names db.db, so that the game does not start; the next
// start that can read them goes on with the player's heroes. The hero's table is a view whose rows fail as they are
// read.
TEST_F(Start, AFirstStartThatCannotReadTheHeroesStoresNoSettings) {
    start();
    const auto sql = [](std::string_view statement) { EXPECT_TRUE(Connection()->Execute(statement)) << statement; };
    sql("UPDATE DataHero SET Unlock = 'No' WHERE ID <= 8");
    std::filesystem::remove(files::writablePath("settings.xml"));
    settings::reload();
    sql("ALTER TABLE DataHero RENAME TO DataHeroKept");
    sql("CREATE VIEW DataHero AS SELECT * FROM DataHeroKept "
        "WHERE CASE WHEN ID >= 1 THEN abs(-9223372036854775808) ELSE 1 END");

    allowFaults();
    const std::optional<files::UnreadableFile> unread = updateSave(0);
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->path, databasePath());
    EXPECT_EQ(settings::keyCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(files::writablePath("settings.xml")));

    sql("DROP VIEW DataHero");
    sql("ALTER TABLE DataHeroKept RENAME TO DataHero");
    EXPECT_FALSE(updateSave(0));
    EXPECT_EQ(saved::guideStep.get(), GuideStep::Finished);
    EXPECT_EQ(saved::dataVersion.get(), 1);
}

// A start that cannot make a table that is missing does not play without it, whether it is the first or a later one:
// it names db.db, takes no step and stores no settings. A view of the table's name stands in the way.
TEST_F(Start, AStartThatCannotMakeAMissingTableDoesNotPlay) {
    const auto sql = [](std::string_view statement) { EXPECT_TRUE(Connection()->Execute(statement)) << statement; };
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version);
        std::filesystem::remove(databasePath());
        std::filesystem::remove(files::writablePath("settings.xml"));
        settings::reload();
        if (version > 0) {
            start();
            saved::dataVersion.set(version);
            sql("DROP TABLE DataShard");
        }
        sql("CREATE VIEW DataShard AS SELECT 0 AS Shard1");
        const int keys = settings::keyCount();

        allowFaults();
        const std::optional<files::UnreadableFile> unread = updateSave(version);
        ASSERT_TRUE(unread);
        EXPECT_EQ(unread->path, databasePath());
        EXPECT_EQ(unread->cause, "its missing tables could not be made");
        EXPECT_EQ(saved::dataVersion.get(), version);
        EXPECT_EQ(settings::keyCount(), keys);
    }
}

TEST_F(Start, AStartKilledWhileWritingIsFollowedByAGoodOne) {
    const auto wipe = [] {
        for (const auto& file : std::filesystem::directory_iterator(files::writableDirectory()))
            std::filesystem::remove(file);
    };
    for (const rlim_t bytes : {0, 100, 4096, 10000, 30000, 50000}) {
        SCOPED_TRACE(bytes);
        wipe();
        EXPECT_TRUE(isKilledAtFileSize(bytes));
        start();
        expectWholeSave();
    }

    // With the tables whole, the first thing written is the settings.
    wipe();
    createMissingTables();
    EXPECT_TRUE(isKilledAtFileSize(300));
    start();
    expectWholeSave();
}

TEST_F(Start, AFileThatIsNoDatabaseIsReportedAndLeftAlone) {
    const std::string rubbish(3000, 'x');
    std::ofstream(databasePath()) << rubbish;

    testing::internal::CaptureStderr();
    start();
    start();
    EXPECT_FALSE(Connection()->GetDataHero());
    EXPECT_FALSE(storeItem(makeItem(ItemKind::Boot, 1)));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("file is not a database"));

    // A first start that cannot read the heroes stores none of its settings.
    EXPECT_EQ(saved::dataVersion.get(), 0);
    std::ifstream file(databasePath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), rubbish);
}

}  // namespace
}  // namespace qv
