/*
 * Checks which nodes and menu items hear a finger, and when. Listeners write their letter in lower
 * case when touched and in upper case on release, and buttons write theirs when they fire, all
 * into one string whose order is the order of delivery.
 */
#include "engine/menu.h"
#include "support/engine_test.h"

namespace qv {
namespace {

struct Listener : Node {
    Listener(char name, TouchMode mode, std::string& heard) : name(name), heard(heard) { setTouchMode(mode); }
    bool onTouchBegan(const Touch&) override {
        heard += name;
        if (whenTouched) whenTouched();
        // Claiming the touch is what earns the listener its onTouchEnded.
        return true;
    }
    void onTouchEnded(const Touch&) override { heard += static_cast<char>(std::toupper(name)); }

    char name;
    std::string& heard;
    Callback whenTouched;
};

class Input : public EngineTest {
protected:
    Listener* listener(char name, TouchMode mode = TouchMode::Share) { return make<Listener>(name, mode, heard); }

    MenuItem* button(char name, Vec2 place) {
        MenuItem* item = menu->addItem(MenuItem::create("okBt.png", [this, name] { heard += name; }));
        item->setPosition(place);
        return item;
    }

    static constexpr Vec2 kHere{200, 200};
    static constexpr Vec2 kThere{800, 200};
    std::string heard;
    Menu* menu = stage(Menu::create());
};

TEST_F(Input, AFingerIsOfferedFromTheTopUntilSwallowed) {
    stage(listener('x'));
    Listener* layer = stage(listener('d', TouchMode::Swallow));
    Listener* raised = layer->addChild(listener('a'));
    layer->addChild(listener('b'))->setVisible(false);
    layer->addChild(listener('y'))->pause();
    layer->addChild(listener('z'), -1);
    // Setting the same order again moves the node in front of its equals, so 'a' comes before 'b'.
    // Hidden 'b' still hears the finger, paused 'y' does not, and 'd' swallows it before 'z' and
    // 'x' behind it.
    raised->setZOrder(0);
    tap(kHere);
    EXPECT_EQ(heard, "abdABD");
}

TEST_F(Input, AClaimedFingerEndsAlsoOnAPausedNodeButNotInACoveredScene) {
    Listener* node = stage(listener('a'));
    node->whenTouched = [&] { node->pause(); };
    tap(kHere);
    EXPECT_EQ(heard, "aA");

    // A paused node is offered no new finger, so the second tap needs this.
    node->resume();
    node->whenTouched = [] { director().pushScene(Scene::create()); };
    tap(kHere);
    EXPECT_EQ(heard, "aAa");
}

TEST_F(Input, AMenuHitsTheFirstAddedItemThatIsVisibleEnabledAndOfSomeSize) {
    button('v', kHere)->setVisible(false);
    button('w', kHere)->setEnabled(false);
    button('x', kHere)->setScale(1, 0);
    // A transparent item can still be hit. Those added later lose to it whatever their order, even
    // 'z' in front.
    button('a', kHere)->setOpacity(0);
    button('y', kHere)->setZOrder(-1);
    button('z', kHere)->setZOrder(1);
    tap(kHere);
    EXPECT_EQ(heard, "a");
}

TEST_F(Input, AMenuFollowsOneFingerAndFiresOnlyOnReleaseOverALiveItem) {
    MenuItem* item = button('a', kHere);
    button('b', kThere);
    director().fingerDown(1, kHere);
    // While finger 1 is held, a tap by finger 2 on the other item is ignored. The same tap works
    // at the end, once finger 1 is up.
    tap(kThere, 2);
    director().fingerMoved(1, {});
    director().fingerUp(1, {});
    director().fingerDown(1, kHere);
    step();
    item->setEnabled(false);
    director().fingerUp(1, kHere);
    step();
    EXPECT_EQ(heard, "");
    tap(kThere, 2);
    EXPECT_EQ(heard, "b");
}

TEST_F(Input, AnItemEnabledByATouchDoesNotFireOnIt) {
    MenuItem* item = button('a', kHere);
    item->setEnabled(false);
    // The listener lies behind the menu and hears the first finger only because the disabled item
    // lets it pass. On the second tap the menu takes the finger, so only 'a' is added.
    director().runningScene()->addChild(listener('l'), -1)->whenTouched = [&] { item->setEnabled(true); };
    tap(kHere);
    tap(kHere);
    EXPECT_EQ(heard, "lLa");
}

}  // namespace
}  // namespace qv
