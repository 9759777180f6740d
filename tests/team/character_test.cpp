/*
 * Checks which pictures and voices fighters get, and that their attacks show the right pictures
 * and clear them away. Two tests only query the asset lookup by name and form. The others put a
 * fighter on the running scene with field(), start an action, advance the game's time and search
 * the scene with shown() for visible sprites. An expectation holds at the moment that the advances
 * before it add up to, so changing one of them shifts those after it.
 */
#include "team/fighter/character.h"

#include "common/layout.h"
#include "support/save_test.h"
#include "team/fighter/team_assets.h"

namespace qv {
namespace {

class CharacterTest : public SaveTest {
protected:
    static Character* field(std::string_view name, float x, HeroClass form = HeroClass::Class1) {
        Character* fighter =
            Character::createCharacter({{.HeroName = std::string(name)}, {}}, layout::at({x, -160}), form);
        fighter->addTo(*director().runningScene(), 0);
        return fighter;
    }

    // The shown pictures whose names begin like that.
    static std::vector<Sprite*> shown(std::string_view prefix) {
        // The pointers are borrowed from the scene, so the tests search again once time has passed
        // instead of keeping them.
        std::vector<Sprite*> found;
        director().runningScene()->forEachInDrawingOrder([&](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->isVisibleInTree() && sprite->pictureName().starts_with(prefix))
                found.push_back(sprite);
        });
        return found;
    }
};

TEST_F(CharacterTest, FormsKeepTheVoiceOfTheirHero) {
    using enum HeroClass;
    // Name and form go in; the id and the voice are expected back. The id may change with the form
    // while the voice stays: Cell in Class4 is GoCell but still speaks as Cell. A name without
    // assets of its own gets Verud for both.
    const std::tuple<const char*, HeroClass, const char*, const char*> cases[] = {
        {"Goku", Class6, "GokuOzt5", "Goku"},       {"Cell", Class2, "Cell2", "Cell"},
        {"Cell", Class3, "Cell", "Cell"},           {"Cell", Class4, "GoCell", "Cell"},
        {"MajinBuu", Class4, "KidBuu", "MajinBuu"}, {"Frieza", Class3, "Frieza", "Frieza"},
        {"Nail", Class1, "Nail", "Piccolo"},        {"Nobody", Class2, "Verud", "Verud"},
    };
    for (const auto& [name, form, id, voice] : cases) {
        EXPECT_EQ(GetNamePlist(name, form).id, id);
        EXPECT_EQ(GetNamePlist(name, form).soundName, voice);
    }
}

TEST_F(CharacterTest, AnyNameInAnyFormHasASheet) {
    std::vector<std::string_view> names{"", "Nobody"};
    for (const FighterAssets& fighter : allFighterAssets())
        names.push_back(fighter.id);
    for (std::string_view name : names)
        for (int form = 0; form <= static_cast<int>(HeroClass::Class6); ++form) {
            const FighterAssets assets = GetNamePlist(name, static_cast<HeroClass>(form));
            const FighterAssets* known = findFighterAssets(assets.id);
            // Asserted, not just expected, because the next line reads through the pointer.
            ASSERT_NE(known, nullptr) << name << " " << form;
            EXPECT_EQ(assets.sheet, known->sheet) << name << " " << form;
        }
}

// A missing frame, avatar or voice is a fault, which fails the test.
TEST_F(CharacterTest, EveryFighterChargesAtItsHandsAndHasAllItsPictures) {
    for (const FighterAssets& assets : allFighterAssets()) {
        SCOPED_TRACE(assets.id);
        // A fresh scene leaves the previous fighter behind, whose pictures shown() would otherwise
        // count too.
        run(Scene::create());
        Character* fighter = field(assets.id, 280);
        fighter->ActionKame3();
        advance(2);
        ASSERT_EQ(shown("cauKame").size(), 1);
        EXPECT_LT(distance(shown("cauKame")[0]->position(), fighter->position()), 100);
        advance(1.1);
        fighter->ActionKame2();
        fighter->ActtackActions({});
        fighter->KnocDownAction();
    }
}

TEST_F(CharacterTest, WavesFlyAndLeaveNothingBehind) {
    Character* fighter = field("Goku", -200);
    fighter->ActionKame1();
    advance(3 + 4 * kStepSeconds);
    ASSERT_EQ(shown("kameSau1").size(), 1);
    EXPECT_FLOAT_EQ(shown("kameSau1")[0]->x() - fighter->x(), 760);
    EXPECT_EQ(shown("kameThan1").size(), 4);
    advance(1);
    // The prefix kame covers kameSau1 and kameThan1 alike, but not the kkkame pictures of the next
    // attack, which are checked separately.
    EXPECT_TRUE(shown("kame").empty() && shown("luaLuc").empty());

    fighter->ActionKame2();
    advance(3.5);
    ASSERT_EQ(shown("kkkame1bay").size(), 1);
    EXPECT_EQ(shown("kkkame1bay")[0]->position(), layout::at({300, -240}));
    advance(0.2);
    EXPECT_TRUE(shown("kkkame").empty());
    EXPECT_TRUE(fighter->pictureName().starts_with("goku_idle"));
}

TEST_F(CharacterTest, TheClashBeamWaitsAtTheCentreUntilItIsLetGo) {
    Character* fighter = field("Goku", 400);
    fighter->ActionRound3();
    advance(8);
    ASSERT_EQ(shown("kameSau4").size(), 1);
    // The place is compared with a fixed point of the layout, not with the fighter, who was put at
    // 400.
    EXPECT_FLOAT_EQ(shown("kameSau4")[0]->x(), layout::at({40, 0}).x);
    fighter->leaveClash();
    advance(1);
    EXPECT_TRUE(shown("kame").empty());
}

}  // namespace
}  // namespace qv
