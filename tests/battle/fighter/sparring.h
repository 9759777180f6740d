// Two fighters on a bare layer that steps and places them as a battle does, with no rules of its own.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "battle/fighter/hero.h"
#include "support/hero_probe.h"
#include "support/save_test.h"

namespace qv {

// Stands in for the battle layer: it owns the fighters as children, drives their updates and
// answers their attack and death calls. The public fields let a test choose whether blows land and
// read how many were tried.
class Ring : public Layer, public HeroDelegate {
public:
    Hero* admit(Hero* fighter, float x) {
        for (Node* attachment : fighter->attachments())
            addChild(attachment);
        addChild(fighter);
        fighter->setDelegate(this);
        fighter->setPosition(x, kGroundLane * HeroProbe::sy(*fighter));
        fighter->setDesiredPosition(fighter->position());
        fighter->setGroundPosition(fighter->position());
        // These are plain pointers; the fighters live only as long as this layer's scene does.
        fighters_.push_back(fighter);
        scheduleUpdate();
        return fighter;
    }

    void update(float seconds) override {
        for (Hero* fighter : fighters_) {
            fighter->update(seconds);
            // A fighter whose state is None has been updated but keeps the place it had.
            if (fighter->state() == ActionState::None) continue;
            // The ground position comes first, because the next line reads it back from motion()
            // and adds the jump height to it.
            fighter->setGroundPosition(fighter->motion().desiredPosition);
            fighter->setPosition(fighter->motion().groundPosition + Vec2{0, fighter->motion().jumpHeight});
        }
    }

    bool actionSpriteDidAttack(Hero* attacker) override {
        // The swing is counted before the hit is decided, so a miss counts too. With blowsConnect
        // off, checkSpriteAttack is not called at all.
        ++swings;
        return blowsConnect && attacker->checkSpriteAttack(attacker->opponent(), nullptr);
    }
    void actionSpriteDidDie(Hero*) override { ++deaths; }

    bool blowsConnect = true;
    int swings = 0;
    int deaths = 0;

private:
    std::vector<Hero*> fighters_;
};

// A new Verud (blows of 20) faces the first story enemy (1080 health, 16.8 defence).
class SparringTest : public SaveTest {
protected:
    // What one blow takes from the enemy: 20 less a defence of 16.8.
    static constexpr float kBlow = 3.2f;
    static constexpr float kEnemyHealth = 1080;
    static constexpr float kGroundY = 150;
    static constexpr Vec2 kNormalScale{1.05f, 1.05f};

    SparringTest() {
        saved::lastHero.set("Verud");
        saved::lastMap.set(1);
        // The fighters are built from the saved choices, so these must be set before the round.
        newRound();
    }

    // Replaces the running scene and with it the ring and both fighters, so pointers kept from an
    // earlier round must not be used. The opponents are linked only once both exist.
    void newRound(float heroX = 500, float enemyX = 600) {
        run(Scene::create());
        ring = stage(make<Ring>());
        hero = ring->admit(Hero::initWithHeroType(false, HeroClass::Class1, GameMode::Story), heroX);
        enemy = ring->admit(Hero::initWithHeroType(true, HeroClass::Class1, GameMode::Story), enemyX);
        hero->setOpponent(enemy);
        enemy->setOpponent(hero);
        for (Hero* fighter : {hero, enemy}) {
            fighter->checkHuongKame();
            fighter->idle();
        }
        step();
        // Drops what the set-up played, so that a test finds only its own sounds.
        sounds.clear();
    }

    // The seconds that it took.
    static double stepUntil(const std::function<bool()>& done) {
        // Returns 0 without a step if the condition already holds. After ten seconds it records a
        // failure but still returns.
        int steps = 0;
        for (; !done() && steps < 10 * kStepsPerSecond; ++steps)
            step();
        EXPECT_TRUE(done()) << "still waiting after ten seconds";
        return steps * kStepSeconds;
    }
    static double stepUntil(const Hero* fighter, ActionState state) {
        return stepUntil([=] { return fighter->state() == state; });
    }

    static void expectNormalLook(const Hero* fighter) {
        // The sign of scaleX is left out, so a fighter passes whichever way it is turned.
        EXPECT_FLOAT_EQ(std::abs(fighter->scaleX()), kNormalScale.x);
        EXPECT_FLOAT_EQ(fighter->scaleY(), kNormalScale.y);
        EXPECT_EQ(fighter->opacity(), 255);
    }

    Ring* ring = nullptr;
    Hero* hero = nullptr;
    Hero* enemy = nullptr;
};

// Index n holds combo n + 1, so a test can run through them with (hero->*kCombos[n])().
inline constexpr void (Hero::*kCombos[])() = {&Hero::comboSP1, &Hero::comboSP2, &Hero::comboSP3, &Hero::comboSP4};

}  // namespace qv
