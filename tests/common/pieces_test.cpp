/*
 * Tries the pieces that screens share: panels and notices, the guide and its hand, the grid and
 * pager, price tags, the banner and the sounds. A test puts a piece on a bare screen, touches it
 * where it is drawn, lets time pass and reads the nodes back. The waits matter, because opening
 * and folding take time while answers count at once. Tests of failed writes first call
 * watchForFullDisk(), then spoil the draft of the settings file, and look for the notice by its
 * text. One test reads drawn pixels, as centring and shade show nowhere else.
 */
#include <filesystem>
#include <functional>
#include <optional>

#include "app/loading.h"
#include "common/advert_block.h"
#include "common/full_disk_notice.h"
#include "common/guide_overlay.h"
#include "common/item_detail_panel.h"
#include "common/item_grid.h"
#include "common/message_box.h"
#include "common/pager.h"
#include "common/pointing_hand.h"
#include "common/price_tag.h"
#include "common/save_notices.h"
#include "common/warning_bar.h"
#include "data/wallet.h"
#include "engine/disk.h"
#include "engine/files.h"
#include "engine/java_bridge.h"
#include "engine/renderer.h"
#include "support/full_disk_test.h"
#include "support/save_test.h"

namespace qv {
namespace {

// On a screen that is stretched differently across and up.
class Pieces : public SaveTest {
protected:
    // 2001 is 1.5 times the design width and 960 is 1.25 times the design height, so a factor used
    // for the wrong direction shows.
    Pieces() : SaveTest({2001, 960}) {}
    // Touches the middle of what is drawn instead of calling the button's action, so whatever lies
    // above or deadens the button has its say.
    static void press(const Node* button) { tap(button->screenBox().middle()); }

    // Members are set up after the base class, so the engine is running by now, and in the order
    // of declaration, so the menu finds its screen.
    Screen* screen = stage(make<Screen>());
    Menu* menu = screen->addMenu();
};

TEST_F(Pieces, AMessageDeadensTheScreenUntilItIsAnswered) {
    int taps = 0;
    int answers = 0;
    MenuItem* behind = addCloseButton(menu, [&] { ++taps; });
    // The offset from the middle of the screen is stretched by the two factors: 1000.5 + 936 =
    // 1936.5 across and 480 + 425 = 905 up.
    EXPECT_EQ(behind->position(), (Vec2{1000.5f + 624 * 1.5f, 480 + 340 * 1.25f}));
    auto* box = screen->add<MessageBox>({.live = StaysLive::nothing()});

    // The finger is already on the button when the message opens. Lifting it afterwards must not
    // count as a tap on the button behind.
    director().fingerDown(1, behind->position());
    step();
    box->show({.title = "Sure?", .onOk = [&] { ++answers; }});
    director().fingerUp(1, behind->position());
    advance(0.3);
    press(behind);
    EXPECT_EQ(taps, 0);
    // The message was given no onCancel, so it offers no way to cancel.
    EXPECT_FALSE(box->cancelButton()->isVisible());

    press(box->okButton());
    // The second press comes while the panel still folds and must not answer again. The third
    // already reaches the screen, with no time passed in between.
    press(box->okButton());
    press(behind);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(taps, 1);
}

// Each screen says what stays live under its panel: nothing, some of its menus, or all of them, which it then switches
// itself. The panel's own buttons answer in every case, and everything answers again once it has closed.
TEST_F(Pieces, APanelLeavesLiveWhatItsScreenSays) {
    Menu* other = screen->addMenu();
    // One rule with the answers expected from a button in the named menu and from one in the other
    // menu while the panel is open.
    struct Case {
        const char* rule;
        StaysLive live;
        bool menuAnswers;
        bool otherAnswers;
    };
    for (const Case& expected :
         {Case{"nothing", StaysLive::nothing(), false, false}, Case{"one menu", StaysLive::menus({menu}), true, false},
          Case{"everything", StaysLive::everything(), true, true}}) {
        SCOPED_TRACE(expected.rule);
        int inMenu = 0;
        int inOther = 0;
        int answers = 0;
        MenuItem* first = addButton(menu, "okBt.png", {{-400, 200}}, [&] { ++inMenu; });
        MenuItem* second = addButton(other, "okBt.png", {{400, 200}}, [&] { ++inOther; });
        auto* box = screen->add<MessageBox>({.live = expected.live});
        box->show({.title = "Sure?", .onOk = [&] { ++answers; }});
        advance(0.3);
        press(first);
        press(second);
        EXPECT_EQ(inMenu, expected.menuAnswers ? 1 : 0);
        EXPECT_EQ(inOther, expected.otherAnswers ? 1 : 0);
        press(box->okButton());
        advance(0.3);
        press(first);
        press(second);
        EXPECT_EQ(answers, 1);
        // The counts run on from the presses under the panel: a button that answered then is at 2
        // now, and one that was dead is at 1.
        EXPECT_EQ(inMenu, expected.menuAnswers ? 2 : 1);
        EXPECT_EQ(inOther, expected.otherAnswers ? 2 : 1);
        // The panel's picture is a child of the screen and not of the box, so it is removed by
        // itself. The list is complete before the first removal, so the box is not asked for its
        // sprite after it has gone.
        for (Node* node : std::initializer_list<Node*>{first, second, box, box->sprite()})
            node->removeFromParent();
    }
}

// A touch on an open panel's picture reaches nothing that is drawn under it, whatever stays live; the buttons on its
// face (its own, those that it was given, and live ones drawn there) answer, and once it has closed all answer again.
TEST_F(Pieces, AnOpenPanelsPictureTakesTheTouchesOnIt) {
    using Drawn = StaysLive::Drawn;
    // The rule and whether two buttons under it answer: one hidden by the panel's picture, and one
    // handed to the panel as content.
    struct Case {
        const char* rule;
        StaysLive live;
        bool hiddenAnswers;
        bool givenAnswers;
    };
    for (const Case& expected :
         {Case{"nothing", StaysLive::nothing(), false, false},
          Case{"one menu drawn above", StaysLive::menus({menu}), true, true},
          Case{"one menu under the panel", StaysLive::menus({{menu, Drawn::UnderPanel}}), false, true},
          Case{"everything", StaysLive::everything(), false, true}}) {
        SCOPED_TRACE(expected.rule);
        int hidden = 0;
        int given = 0;
        // Both under the middle of the picture, which is drawn above the menu.
        MenuItem* under = addButton(menu, "okBt.png", {{170, 20}}, [&] { ++hidden; });
        auto* box = screen->add<MessageBox>({.live = expected.live});
        // Made in `menu` and then handed to the panel, which lifts it onto the picture but does
        // not make it live: where the rule leaves nothing live, it stays silent too.
        MenuItem* own = box->addContent(addButton(menu, "cancelBt.png", {{300, 20}}, [&] { ++given; }));
        box->show({.title = "Sure?", .onOk = [] {}});
        advance(0.3);
        press(under);
        press(own);
        EXPECT_EQ(hidden, expected.hiddenAnswers ? 1 : 0);
        EXPECT_EQ(given, expected.givenAnswers ? 1 : 0);
        press(box->okButton());
        // The panel counts as closed from the moment of the answer, before it has folded.
        EXPECT_FALSE(box->isOpen());
        advance(0.3);
        press(under);
        EXPECT_EQ(hidden, expected.hiddenAnswers ? 2 : 1);
        for (Node* node : std::initializer_list<Node*>{under, own, box, box->sprite()})
            node->removeFromParent();
    }
}

// While a panel is open the menus that it leaves live are drawn above all of it, its own buttons included, with what
// stands on their buttons, unless its rule leaves one under it or the menu has no button to offer; afterwards each is
// exactly where it was: under what the screen draws on their buttons, and that under what the screen drew after it.
TEST_F(Pieces, LiveMenusAreDrawnAboveTheirPanelUntilItCloses) {
    using Drawn = StaysLive::Drawn;
    MenuItem* button = addButton(menu, "okBt.png", {{-400, 200}}, [] {});
    Sprite* onButton = screen->addSprite("warning.png", {{-400, 200}});
    Sprite* later = screen->addSprite("warning.png", {{400, 200}});
    // The place among the screen's children, where a higher number is drawn later and so lies
    // above. A node that is no child of the screen would get the highest number of all and seem to
    // lie on top.
    const auto order = [this](const Node* node) {
        return std::ranges::find_if(screen->children(),
                                    [node](const Ref<Node>& child) { return child.get() == node; }) -
               screen->children().begin();
    };
    // `offers` says whether the menu's button is enabled, and `above` whether the menu should then
    // be drawn over the panel.
    struct Case {
        const char* rule;
        Drawn drawn;
        bool offers;
        bool above;
    };
    for (const Case& expected :
         {Case{"above", Drawn::AbovePanel, true, true}, Case{"under the panel", Drawn::UnderPanel, true, false},
          Case{"with nothing to offer", Drawn::AbovePanel, false, false}}) {
        SCOPED_TRACE(expected.rule);
        // With its one button disabled the menu has nothing to offer, so it must stay under the
        // panel although the rule asks for the place above.
        button->setEnabled(expected.offers);
        auto* box = screen->add<MessageBox>(
            {.z = 300, .live = StaysLive::menus({{menu, expected.drawn, {onButton}}}), .shade = true});
        // The shade is the panel's first content, and it is fetched before anything else could be
        // added.
        const Node* shade = box->contents().front();
        box->show({.title = "Sure?", .onOk = [] {}});
        advance(0.3);
        for (const Node* panel : std::initializer_list<const Node*>{shade, box->sprite(), box->title(), box->menu()})
            EXPECT_EQ(order(menu) > order(panel), expected.above);
        EXPECT_EQ(order(onButton) > order(box->title()), expected.above);
        // Whether lifted or not, the picture on the button keeps its place above the button.
        EXPECT_GT(order(onButton), order(menu));
        press(box->okButton());
        // The order is restored at the answer and not when the fold ends.
        EXPECT_EQ(menu->zOrder(), 0);
        EXPECT_EQ(onButton->zOrder(), 0);
        EXPECT_LT(order(menu), order(onButton));
        // The depths are equal again here, so this also checks the order among equals: putting
        // back zOrder alone could leave the lifted nodes behind `later`.
        EXPECT_LT(order(onButton), order(later));
        // Folded, so that nothing of it moves on after it is gone.
        advance(0.3);
        for (Node* node : std::initializer_list<Node*>{box, box->sprite()})
            node->removeFromParent();
    }
}

TEST_F(Pieces, AMessageShownWhileTheLastOneFoldsStaysUp) {
    auto* box = screen->add<MessageBox>({.live = StaysLive::nothing()});
    // The answer to the first message shows the second in the same box, while the box is about to
    // fold. The second has a cancel action and the first had none, so the button must appear as
    // well.
    box->show({.title = "First", .onOk = [&] { box->show({.title = "Second", .onCancel = [] {}}); }});
    advance(0.3);
    press(box->okButton());
    // Long enough for the fold of the first message to end, which must not hide the second.
    advance(1);
    EXPECT_EQ(box->title()->text(), "Second");
    EXPECT_TRUE(box->sprite()->isVisible() && box->cancelButton()->isVisible() && screen->isModal());
    // Full size, so neither the fold nor the new opening was left halfway.
    EXPECT_EQ(box->sprite()->scale(), layout::factors());
}

// A write that fails for want of room is told once a run: after the message that is up, and on each next screen only
// until it is answered. The balance that could not be written is not shown.
TEST_F(Pieces, AFullDiskIsToldOnceAfterTheMessageThatIsUp) {
    constexpr std::string_view kTold = "There Is No Room To Save !!!";
    // The watch has to be set before the first write fails, so that the failure finds someone to
    // tell the player.
    watchForFullDisk();
    auto* box = screen->add<MessageBox>({.live = StaysLive::nothing()});
    box->show({.title = "Sure?"});
    // Makes writing this draft fail for want of room for as long as the object lives, here to the
    // end of the test.
    const FullDisk full("settings.xml.new");
    EXPECT_FALSE(Wallet::add(Currency::Gems, 10));
    // The refused 10 is not counted: the balance stays at the 150 that it had before.
    EXPECT_EQ(Wallet::balance(Currency::Gems), 150);
    advance(0.5);
    EXPECT_FALSE(showsText(kTold));
    press(box->okButton());
    advance(0.5);
    EXPECT_TRUE(showsText(kTold));
    // The first new screen is left without an answer, so the second must show the notice again;
    // there it is answered.
    for (const bool answer : {false, true}) {
        run(sceneWith<Screen>());
        advance(0.5);
        EXPECT_TRUE(showsText(kTold));
        // Touches the place of the notice's button, since the test holds no pointer to a box that
        // it did not open.
        if (answer) tap(layout::at({0, -90}));
    }
    advance(0.5);
    EXPECT_FALSE(showsText(kTold));
    // Another failure in the same run stays untold, here and on the next screen, once the notice
    // has been answered.
    EXPECT_FALSE(Wallet::add(Currency::Gems, 10));
    run(sceneWith<Screen>());
    advance(0.5);
    EXPECT_FALSE(showsText(kTold));
}

// Any other failed write is told once a run too, as one that cannot be written; where the disk is also full, that is
// told when the first message is answered, and neither again.
TEST_F(Pieces, AWriteThatFailsOtherwiseIsToldOnceBesideAFullDisk) {
    constexpr std::string_view kUnwritable = "Your Save Cannot Be Written !!!";
    constexpr std::string_view kFull = "There Is No Room To Save !!!";
    watchForFullDisk();
    const std::string draft = files::writablePath("settings.xml.new");
    // A folder that bears the draft's name keeps the file from being written while the disk has
    // room, so the failure is of the other kind.
    std::filesystem::create_directory(draft);
    EXPECT_FALSE(Wallet::add(Currency::Gems, 10));
    advance(0.5);
    EXPECT_TRUE(showsText(kUnwritable));
    EXPECT_FALSE(showsText(kFull));
    std::filesystem::remove(draft);
    // Takes over from the folder, which is removed first so that this failure comes from want of
    // room alone. The optional lets the test end the state before it does.
    std::optional<FullDisk> full(std::in_place, "settings.xml.new");
    EXPECT_FALSE(Wallet::add(Currency::Gems, 10));
    advance(0.5);
    EXPECT_TRUE(showsText(kUnwritable));
    EXPECT_FALSE(showsText(kFull));
    // The first tap answers the notice that is up and brings the one of the full disk; the second
    // answers that, and nothing follows.
    for (const std::string_view shown : {kFull, std::string_view{}}) {
        tap(layout::at({0, -90}));
        advance(0.5);
        EXPECT_FALSE(showsText(kUnwritable));
        EXPECT_EQ(showsText(kFull), !shown.empty());
    }
    EXPECT_EQ(Wallet::balance(Currency::Gems), 150);
    // The full disk ends before the folder returns, so the next failure is again of the first
    // kind, which has already been told.
    full.reset();
    std::filesystem::create_directory(draft);
    EXPECT_FALSE(Wallet::add(Currency::Gems, 10));
    advance(0.5);
    EXPECT_FALSE(showsText(kUnwritable));
    run(sceneWith<Screen>());
    advance(0.5);
    EXPECT_FALSE(showsText(kUnwritable));
    EXPECT_FALSE(showsText(kFull));
}

// A change that a failed write refuses is told by the notice of the save that cannot be written, which says it of every
// change, and after that by the screen's own message; the answer to either lets the screen go on.
TEST_F(Pieces, ARefusedChangeIsToldOnceByTheNoticeOfAFailedWriteAndThenByItself) {
    constexpr std::string_view kUnwritable = "Your Save Cannot Be Written !!!";
    constexpr std::string_view kNotStored = "Cannot Save This Purchase !!!";
    watchForFullDisk();
    std::filesystem::create_directory(files::writablePath("settings.xml.new"));
    int answers = 0;
    // The same change is refused twice. In the first round the general notice speaks for it, and
    // in the second, with that notice used up, the screen's own message does.
    for (const std::string_view told : {kUnwritable, kNotStored}) {
        SCOPED_TRACE(told);
        EXPECT_FALSE(Wallet::add(Currency::Gems, 10));
        tellRefused(*screen, Refusal::Purchase, [&] { ++answers; });
        advance(0.5);
        EXPECT_TRUE(showsText(told));
        // Exactly one of the two texts is up: two different truth values mean that one is true and
        // the other false.
        EXPECT_NE(showsText(kUnwritable), showsText(kNotStored));
        tap(layout::at({0, -90}));
        advance(0.5);
        EXPECT_FALSE(screen->isModal());
    }
    // The action given to tellRefused() ran in both rounds, even where another notice stood in for
    // the message.
    EXPECT_EQ(answers, 2);
}

// What the save says when it lets the screen down is answered first: none of the screen's buttons answers under it, not
// even those that a panel of the screen open beneath it leaves live, and each answers as before once it is answered.
// The notices of a failed write show only where no panel holds the screen, so they are tried over one that holds
// nothing.
TEST_F(Pieces, TheSavesMessagesLeaveNothingOfTheScreenLive) {
    watchForFullDisk();
    int taps = 0;
    // Beside every panel, so that only the rule of what stays live can keep a touch from it.
    MenuItem* behind = addButton(menu, "okBt.png", {{-560, 300}}, [&] { ++taps; });
    // How to bring up one of the save's messages, and whether it may come up over a panel that
    // holds the screen.
    struct Case {
        const char* message;
        std::function<void()> tell;
        bool showsOverAHold;
    };
    const Case cases[] = {
        {"unread", [&] { tellUnread(*screen, "This Fight Cannot Start"); }, true},
        {"refused", [&] { tellRefused(*screen, Refusal::Purchase); }, true},
        {"full disk", [] { disk::note(disk::Failure::OutOfRoom); }, false},
        {"unwritable", [] { disk::note(disk::Failure::Unwritable); }, false},
    };
    // Finds the message that is open beside the test's own panel, or null when there is none.
    // Pieces of other types fail the cast and are passed over.
    const auto openBoxBesides = [&](const MessageBox* under) -> MessageBox* {
        for (const Ref<Node>& child : screen->children())
            if (auto* shown = dynamic_cast<MessageBox*>(child.get()); shown && shown != under && shown->isOpen())
                return shown;
        return nullptr;
    };
    for (const Case& told : cases) {
        for (const bool holds : {false, true}) {
            if (holds && !told.showsOverAHold) continue;
            SCOPED_TRACE(std::string(told.message) + (holds ? " over a panel that leaves a menu live" : ""));
            // With everything left live the panel does not hold the screen, which the notices of a
            // failed write need in order to show.
            auto* under = screen->add<MessageBox>({.live = holds ? StaysLive::menus({menu}) : StaysLive::everything()});
            under->show({.title = "Sure?"});
            advance(0.3);
            // The button lives through all the cases, so taps are counted from here and not from
            // zero.
            const int before = taps;
            press(behind);
            // Proves first that the panel below leaves the button live; otherwise its silence
            // under the message would say nothing.
            ASSERT_EQ(taps, before + 1);
            told.tell();
            advance(0.5);
            MessageBox* box = openBoxBesides(under);
            ASSERT_NE(box, nullptr);
            press(behind);
            EXPECT_EQ(taps, before + 1);
            press(box->okButton());
            advance(0.5);
            EXPECT_EQ(openBoxBesides(under), nullptr);
            press(behind);
            EXPECT_EQ(taps, before + 2);
            under->close();
            // The panel folds to its end before it is removed, so no movement of it runs on into
            // the next case.
            advance(0.3);
            under->removeFromParent();
        }
    }
}

// On the two shapes of screen that the game is played on most, across and upright.
class Refusals : public SaveTest, public testing::WithParamInterface<Size> {
protected:
    Refusals() : SaveTest(GetParam()) {}

    Screen* screen = stage(make<Screen>());
};

// Each change that is not stored is named in the title, and the line below says what stays as it was: where nothing
// is paid, not that nothing was paid. Both lines lie inside the panel.
TEST_P(Refusals, EachSaysWhatStaysAsItWasInsideItsPanel) {
    // What is refused, with the title and the line below it word for word.
    struct Case {
        Refusal refusal;
        std::string_view title;
        std::string_view kept;
    };
    constexpr std::string_view kNothingPaid = "Nothing Was Paid Or Spent";
    const Case cases[] = {
        {Refusal::Purchase, "Cannot Save This Purchase !!!", kNothingPaid},
        {Refusal::Skill, "Cannot Save This Skill !!!", kNothingPaid},
        {Refusal::Upgrade, "Cannot Save This Upgrade !!!", kNothingPaid},
        {Refusal::Mix, "Cannot Save This Mix !!!", kNothingPaid},
        {Refusal::Swap, "Cannot Save This Swap !!!", kNothingPaid},
        {Refusal::Sale, "Cannot Save This Sale !!!", "Your Items And Honors Are Unchanged"},
        {Refusal::Change, "Cannot Save This Change !!!", "What This Hero Wears Is Unchanged"},
        {Refusal::Team, "Cannot Save This Team !!!", "Your Team Is Unchanged"},
        {Refusal::Draw, "Cannot Save This Enemy !!!", "You Can Draw Your Enemy Again"},
    };
    for (const Case& told : cases) {
        SCOPED_TRACE(told.title);
        int answers = 0;
        tellRefused(*screen, told.refusal, [&] { ++answers; });
        advance(0.5);
        MessageBox* box = nullptr;
        // Keeps the last open message that it meets. There is one at a time, since each case
        // answers its own and waits for it to fold.
        for (const Ref<Node>& child : screen->children())
            if (auto* shown = dynamic_cast<MessageBox*>(child.get()); shown && shown->isOpen()) box = shown;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title()->text(), told.title);
        EXPECT_EQ(box->text()->text(), told.kept);
        const Rect panel = box->sprite()->screenBox();
        // Compares screen boxes, so the lines are measured as this shape of screen stretches them.
        for (const Label* line : {box->title(), box->text()}) {
            const Rect lines = line->screenBox();
            EXPECT_GT(lines.left, panel.left) << line->text();
            EXPECT_LT(lines.right, panel.right) << line->text();
            EXPECT_GT(lines.bottom, panel.bottom) << line->text();
            EXPECT_LT(lines.top, panel.top) << line->text();
        }
        tap(box->okButton()->screenBox().middle());
        advance(0.5);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(screen->isModal());
    }
}

// Against the design size the upright screen is squeezed to 0.6 across and stretched to 1.67 up,
// so the two shapes strain the lines in different directions.
INSTANTIATE_TEST_SUITE_P(Sizes, Refusals, testing::Values(Size{1334, 750}, Size{800, 1280}));

// Drawn alone, each line of the body is centred under the title, and the screen beside the panel is shaded.
TEST_F(Pieces, ACentredMessageSetsItsBodyApartAndBreaksItsLinesInsideThePanel) {
    // A picture behind the panel gives the shade something to darken.
    screen->addSprite("BgSceen.png", {});
    auto* box = screen->add<MessageBox>(MessageBox::centred(0, 300, StaysLive::nothing()));
    OffscreenRenderer renderer(director().frameSize());
    // A point 250 design units below the middle, clear of the panel, sampled before and after the
    // message opens.
    const Vec2 aside = layout::at({0, -250});
    renderer.drawFrame();
    const std::uint32_t unshaded = renderer.pixelAt(static_cast<int>(aside.x), static_cast<int>(aside.y));

    box->show({.title = "Your Save Is Damaged !!!",
               .text = "It Is Kept As /a/rather/long/folder/for/the/players/saved/games/and/another/level/of/"
                       "folders/save/db.db.damaged\nA New Game Begins",
               .onOk = [] {}});
    advance(0.3);
    const auto brightness = [](std::uint32_t pixel) { return (pixel >> 16) + ((pixel >> 8) & 0xff) + (pixel & 0xff); };
    renderer.drawFrame();
    EXPECT_LT(brightness(renderer.pixelAt(static_cast<int>(aside.x), static_cast<int>(aside.y))),
              brightness(unshaded) / 2);

    Label* body = box->text();
    // Compares addresses: the body has a font object of its own, but the same scale as the title.
    EXPECT_NE(&body->font(), &box->title()->font());
    EXPECT_EQ(body->scale(), box->title()->scale());
    const Rect panel = box->sprite()->screenBox();
    const Rect lines = body->screenBox();
    EXPECT_GT(lines.left, panel.left + 40);
    EXPECT_LT(lines.right, panel.right - 40);
    // More than two lines high, so the long path has been broken and the line after it kept.
    EXPECT_GE(lines.height(), 2.5f * box->title()->screenBox().height());

    // With the rest hidden, every pixel that is not 0 belongs to the body's letters.
    for (const Ref<Node>& child : screen->children())
        child->setVisible(child.get() == body);
    renderer.drawFrame();
    // The fonts share their metrics, so a line of the body is as high as the title.
    const float pitch = box->title()->screenBox().height();
    // The height of the text in lines, rounded so that a fraction of a pixel does not change the
    // count.
    const int count = static_cast<int>(std::lround(lines.height() / pitch));
    EXPECT_GE(count, 3);
    for (int line = 0; line < count; ++line) {
        int left = -1, right = -1;
        // Looks at the middle half of a line, to keep clear of its neighbours. With a top of 500
        // and a pitch of 40, the first line is searched from 470 up to 489 and the second from 430
        // up to 449.
        for (int y = static_cast<int>(lines.top - pitch * (line + 0.75f)); y < lines.top - pitch * (line + 0.25f); ++y)
            for (int x = static_cast<int>(panel.left); x < panel.right; ++x) {
                if (renderer.pixelAt(x, y) == 0) continue;
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
        // The middle of the inked span may lie 4 pixels from that of the body. A line without a
        // lit pixel keeps -1 on both sides and fails here as well.
        EXPECT_NEAR((left + right) / 2.0, lines.middle().x, 4) << "line " << line + 1;
    }
}

// A body of any length stands between the title and the button, all three inside the panel and the panel inside the
// screen, and the pulsing icon keeps clear of the title. The lines break at the panel's width, whatever the scale of
// the letters, so that a path takes no more lines than it needs.
TEST_F(Pieces, AStartMessageMakesRoomForItsBody) {
    // Forty short lines strain the height, while the long path in the table strains the width.
    std::string manyLines = "Line 1";
    for (int line = 2; line <= 40; ++line)
        manyLines += "\nLine " + std::to_string(line);
    // A body and the number of lines that it should take, the break written in the text included.
    const struct {
        std::string body;
        int lines;
    } kBodies[] = {
        {"It Is Kept As "
         "/home/a-rather-long-user-name-for-a-player-of-fighting-games/Documents/Saved-Games-Of-All-Sorts/"
         "Fighting-Games/Quorvane-Fighting-Game/another-level/of-folders/save/db.db.damaged\nA New Game Begins",
         6},
        {manyLines, 40},
    };
    const Vec2 edge = layout::scaled(12);  // The panel's gold edge.
    // The whole screen in pixels, which the panel may not leave however much it grows.
    const Rect frame{0, 0, director().frameSize().width, director().frameSize().height};
    for (const auto& [body, lines] : kBodies) {
        MessageBox* box = showStartMessage(*screen, "Your Save Cannot Be Read !!!", body, [] {});
        advance(0.3);
        const Rect panel = box->sprite()->screenBox();
        const Rect title = box->title()->screenBox();
        const Rect text = box->text()->screenBox();
        const Rect ok = box->okButton()->screenBox();
        SCOPED_TRACE(std::to_string(lines) + " lines");
        // The title is one line, so the ratio of the unscaled heights is the number of lines in
        // the body.
        EXPECT_EQ(std::lround(box->text()->contentSize().height / box->title()->contentSize().height), lines);
        // Two opposite corners inside the screen are enough, as the panel is an upright rectangle.
        EXPECT_TRUE(frame.contains({panel.left, panel.bottom}) && frame.contains({panel.right, panel.top}));
        for (const Rect& part : {title, text, ok})
            EXPECT_TRUE(part.left > panel.left + edge.x && part.right < panel.right - edge.x &&
                        part.bottom > panel.bottom + edge.y && part.top < panel.top - edge.y);
        // Heights count upwards, so these two lines put the title above the body and the body
        // above the button, with no overlap.
        EXPECT_GT(title.bottom, text.top);
        EXPECT_GT(text.bottom, ok.top);
        // Over a whole pulse.
        Rect icon = box->icon()->screenBox();
        // Twenty samples 0.05 apart cover one second. Their lowest bottom and highest top are
        // kept, so the icon must be clear at its largest and not just at one moment.
        for (int moment = 0; moment < 20; ++moment) {
            advance(0.05);
            const Rect now = box->icon()->screenBox();
            icon = {.bottom = std::min(icon.bottom, now.bottom), .top = std::max(icon.top, now.top)};
        }
        EXPECT_GT(icon.bottom, title.top);
        EXPECT_LT(icon.top, panel.top - edge.y);
        // Closes this message, so the next body starts on a free screen.
        press(box->okButton());
        advance(0.3);
    }
}

TEST_F(Pieces, AWarningUnfoldsTheTextBarAndDeadensTheScreenWhileOpen) {
    int taps = 0;
    MenuItem* behind = addCloseButton(menu, [&] { ++taps; });
    auto* warning = screen->add<WarningBar>({.at = {0, 10}, .live = StaysLive::nothing()});
    // Closed, the bar is folded flat, with no height.
    EXPECT_EQ(warning->sprite()->scale().y, 0);
    EXPECT_FALSE(warning->sprite()->isVisible() || warning->label()->isVisible());

    warning->label()->setText("Locked");
    warning->open();
    advance(0.3);
    EXPECT_TRUE(warning->label()->isVisible());
    EXPECT_EQ(warning->sprite()->scale(), layout::scaled({1, 1}));
    // The text has its place from the same `at` as the bar, stretched with the layout.
    EXPECT_EQ(warning->label()->position(), layout::at({0, 10}));
    press(behind);
    EXPECT_EQ(taps, 0);

    // Three calls in one moment: a movement left over from the middle one must not bring the bar
    // back after the last.
    warning->close();
    warning->open();
    warning->close();
    advance(0.3);
    EXPECT_FALSE(warning->sprite()->isVisible() || warning->label()->isVisible()) << "the last call holds";
    press(behind);
    EXPECT_EQ(taps, 1);
}

TEST_F(Pieces, ANewLessonDropsThePendingOne) {
    auto* guide = screen->add<GuideOverlay>();
    guide->pointAt({0, 0});
    // The step given to swap() runs later. A new swap() before then must drop it, and if it ran
    // the test would fail here.
    guide->swap([] { ADD_FAILURE() << "the dropped lesson ran"; });
    // Too short for the first lesson to have come up, so it is still pending when the second
    // arrives.
    advance(0.1);
    guide->swap([&] { guide->say("Next", 1); });
    advance(2);
    EXPECT_EQ(guide->label()->text(), "Next");
    // The new lesson points at nothing, so the hand of the old one has to go.
    EXPECT_EQ(guide->hand()->opacity(), 0);
}

TEST_F(Pieces, AHandThatFadesPulsesAndOneThatAppearsStopsSliding) {
    // Two ways to come into view: this one starts transparent and fades in, the next starts
    // invisible and is simply switched on.
    PointingHand fading(*screen, {PointingHand::Motion::Fade, {}, {1, 1}, 0});
    PointingHand appearing(*screen, {PointingHand::Motion::Appear, {}, {1, 1}, 0});
    EXPECT_EQ(fading.sprite()->opacity(), 0);
    EXPECT_FALSE(appearing.sprite()->isVisible());

    fading.pointAt({10, 20}, 1);
    appearing.slide({10, 20}, {100, 0});
    // Half of the fade of one second, so the opacity lies between its ends.
    advance(0.5);
    EXPECT_GT(fading.sprite()->opacity(), 0);
    EXPECT_LT(fading.sprite()->opacity(), 255);
    EXPECT_NE(fading.sprite()->scale(), (Vec2{1, 1})) << "it pulses";
    EXPECT_TRUE(appearing.sprite()->isVisible());
    advance(1);
    EXPECT_NE(appearing.sprite()->position(), (Vec2{10, 20})) << "it slides";

    // The target is the other hand's place plus the offset, (10, 20) + (5, 5) = (15, 25). The
    // slide has to stop, or it would carry the hand away again during the wait.
    appearing.pointBeside(*fading.sprite(), {5, 5});
    advance(1.5);
    EXPECT_EQ(appearing.sprite()->position(), (Vec2{15, 25})) << "it stays";
    EXPECT_EQ(fading.sprite()->opacity(), 255);

    fading.hide();
    // Hiding follows the same split: this hand is gone at once, while the other one still has its
    // full opacity and needs time to fade.
    appearing.hide();
    EXPECT_FALSE(appearing.sprite()->isVisible());
    EXPECT_EQ(fading.sprite()->opacity(), 255) << "before it has faded";
    advance(0.3);
    EXPECT_EQ(fading.sprite()->opacity(), 0);
}

TEST_F(Pieces, ALessonComesUpWholeAndOneOfTextAloneKeepsTheRest) {
    constexpr GuideOverlay::Lesson kFull{.text = "Tap Here",
                                         .seconds = 0,
                                         .highlight = "okBt.png",
                                         .place = {{100, 50}, {2, 2}},
                                         .fadeSeconds = 0,
                                         .hand = Vec2{10, 20},
                                         .textAt = Vec2{0, 300}};
    auto* guide = screen->add<GuideOverlay>();
    MenuItem* button = addCloseButton(menu, [] {});
    // Disabled by hand, so that the check further down shows the guide itself enabling it.
    button->setEnabled(false);
    // The lesson is a constant; highlightAt() gives one with the highlight moved to (-100, 60),
    // and its scale of 2 stays. The button passed along comes alive once the lesson is up.
    guide->swap(kFull.highlightAt(Vec2{-100, 60}), button);
    advance(0.3);
    EXPECT_FALSE(button->isEnabled()) << "before the bar has unfolded again";
    advance(2);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(guide->label()->text(), "Tap Here");
    EXPECT_EQ(guide->bar()->position(), layout::at({0, 300}));
    EXPECT_EQ(guide->label()->position(), layout::at({0, 300}));
    EXPECT_EQ(guide->highlightSprite()->position(), layout::at({-100, 60}));
    EXPECT_EQ(guide->highlightSprite()->scale(), layout::scaled({2, 2}));
    EXPECT_EQ(guide->hand()->position(), layout::at({10, 20}));

    // Fields left out of a lesson mean "leave it as it is" and not "take it away": the highlight,
    // the hand and the bar's place stay from the lesson before.
    guide->teach({.text = "Only This", .seconds = 0});
    advance(1);
    EXPECT_EQ(guide->label()->text(), "Only This");
    EXPECT_EQ(guide->bar()->position(), layout::at({0, 300}));
    EXPECT_EQ(guide->highlightSprite()->opacity(), 255);
    EXPECT_EQ(guide->hand()->opacity(), 255);
    EXPECT_EQ(guide->hand()->position(), layout::at({10, 20}));
}

TEST_F(Pieces, TheGridPagesThroughItsItems) {
    // A page holds ten, so 21 items fill pages 0 and 1 and leave a single one, number 20, in the
    // first box of page 2.
    std::vector<DataItem> items(21, {.ItemImage = "okBt.png"});
    items[20].ID = 77;
    int tapped = 0;
    auto* grid = screen->add<ItemGrid>({.menu = menu,
                                        .firstBox = {-150, 30},
                                        .leftArrow = {{-300, 0}},
                                        .rightArrow = {{630, 0}},
                                        .onTap = [&](int, const DataItem& item) { tapped = item.ID; }});
    grid->setItems(items);
    EXPECT_FALSE(grid->leftArrow()->isVisible());
    // Two turns reach the last page, and the third must change nothing.
    for (int turn = 0; turn < 3; ++turn)
        press(grid->rightArrow());
    EXPECT_EQ(grid->page(), 2);
    EXPECT_FALSE(grid->box(1)->isEnabled());
    press(grid->box(0));
    EXPECT_EQ(tapped, 77);

    items.pop_back();
    // Unlike a fresh list, an update keeps the page where it can. With 20 items page 2 no longer
    // exists, so the grid falls back to page 1, now the last.
    grid->updateItems(items);
    EXPECT_EQ(grid->page(), 1);
    EXPECT_TRUE(grid->leftArrow()->isVisible());
    EXPECT_FALSE(grid->rightArrow()->isVisible());
    grid->setEnabled(false);
    // The arrow is still there, but a disabled grid does not turn its page.
    press(grid->leftArrow());
    EXPECT_EQ(grid->page(), 1);
}

TEST_F(Pieces, APagerOffersAnArrowOnlyWhereThereIsAPage) {
    // Pages count from 0, so five items at five a page still end on page 0 and the sixth opens
    // page 1. No items at all give page 0 and not -1.
    EXPECT_EQ(Pager::lastPageOf(0, 5), 0);
    EXPECT_EQ(Pager::lastPageOf(5, 5), 0);
    EXPECT_EQ(Pager::lastPageOf(6, 5), 1);
    // The actions refer to the pager while it is still being built, which works because they run
    // at a press and not before.
    Pager pager(menu, {"TapLeft.png", {{-300, 0}}, [&] { pager.turn(-1); }},
                {"TapRight.png", {{300, 0}}, [&] { pager.turn(1); }});
    pager.setLastPage(2);
    // A page beyond the end is held to the last one, so 5 becomes 2.
    pager.setPage(5);
    EXPECT_EQ(pager.page(), 2);
    pager.showArrows();
    EXPECT_TRUE(pager.back()->isVisible());
    EXPECT_FALSE(pager.next()->isVisible() || pager.next()->isEnabled());
    // Two presses without a call of showArrows() between them: the arrows are refreshed on demand,
    // but the page moves at once from 2 to 1 to 0.
    press(pager.back());
    press(pager.back());
    pager.showArrows();
    EXPECT_EQ(pager.page(), 0);
    EXPECT_FALSE(pager.back()->isVisible());
    pager.turn(-1);
    EXPECT_EQ(pager.page(), 0);

    // The first flag shows the arrows and the second lets them answer, so here the next arrow is
    // seen but dead.
    pager.offerArrows(true, false);
    EXPECT_TRUE(pager.next()->isVisible());
    EXPECT_FALSE(pager.next()->isEnabled());
    // With -1 there is no page to go to, so the arrow stays away even when both flags ask for it.
    pager.setLastPage(-1);
    pager.offerArrows(true, true);
    EXPECT_FALSE(pager.next()->isVisible());
}

TEST_F(Pieces, APriceTagTakesItsButtonAlongAndSpeaksInItsCurrency) {
    int taps = 0;
    const PriceTag tag(*screen, Currency::Gems, {{56, 0}, {26, -6}, {0.8f, 0.7f}, kMiddleRight, 120},
                       addButton(menu, "CostButton.png", {}, [&] { ++taps; }));
    // The icon and the amount are set off from the button in design units, before the stretch: 300
    // + 56 = 356 for the icon, and 300 + 26 = 326 and -100 - 6 = -106 for the amount.
    tag.showAt({300, -100}, 1500);
    EXPECT_EQ(tag.button->position(), layout::at({300, -100}));
    EXPECT_EQ(tag.icon()->position(), layout::at({356, -100}));
    EXPECT_EQ(tag.amount()->position(), layout::at({326, -106}));
    EXPECT_EQ(tag.amount()->text(), "1500");
    EXPECT_EQ(tag.amount()->zOrder(), 120);
    press(tag.button);
    tag.hide();
    // A hidden tag takes its button along, so this press must not count.
    press(tag.button);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(tag.icon()->isVisible() || tag.amount()->isVisible());
}

TEST_F(Pieces, APriceTagsPictureFollowsTheEndOfItsAmount) {
    // No button this time: the tag must work with null in its place.
    const PriceTag tag(*screen, Currency::Honors, {{0, 4}, {160, 0}, {1, 1}, kMiddleLeft, 0, "Cost :", {20, 0}, 20},
                       nullptr, {0, -168});
    tag.setAmountFollowed("12345");
    const float end = tag.amount()->screenBox().right;
    // The picture stands 20 design units past the end of the number, 30 pixels on this screen, so
    // a longer amount pushes it further right. Its height is fixed, at -168 + 4 = -164.
    EXPECT_FLOAT_EQ(tag.icon()->x(), end + 20 * layout::factors().x);
    EXPECT_EQ(tag.icon()->y(), layout::at({0, -164}).y);
    tag.setShown(false);
    // The node that was added to the screen last goes with the rest of the tag.
    EXPECT_FALSE(screen->children().back()->isVisible());
}

TEST_F(Pieces, TheBannerWaitsForTheGuideAndStopsAfterFortyClicks) {
    // Stands in for the Java side and counts the calls that ask for the banner; a comparison adds
    // 1 or 0.
    struct Activity : JavaBridge {
        bool callStatic(const char* method, const char*) override {
            banners += std::string_view(method) == "showBotAd";
            return false;
        }
        int banners = 0;
    } activity;
    const auto showsBanner = [&](const AdvertOptions& options) {
        addAdvertBlock(*screen, options);
        // Reads the count and sets it back to 0, so each call is judged alone. A banner asked for
        // twice fails as well.
        return std::exchange(activity.banners, 0) == 1;
    };
    setJavaBridge(&activity);
    saved::guideStep.set(GuideStep::MixItems);
    // 40 is the last count that still shows the banner; 41 stops it unless the options set the
    // clicks to 0.
    saved::clickAdv.set(40);
    EXPECT_TRUE(showsBanner({}));
    EXPECT_FALSE(showsBanner({.waitsForGuide = true}));
    saved::clickAdv.set(41);
    EXPECT_FALSE(showsBanner({}));
    EXPECT_TRUE(showsBanner({.clicks = 0}));
    // The bridge is a local object, so the pointer to it must be taken back before the test ends.
    setJavaBridge(nullptr);
}

TEST_F(Pieces, NothingSoundsWhileTheSoundIsOff) {
    sound::click();
    saved::musicOff.set(true);
    sound::back();
    sound::menuMusic();
    // The click was played before the switch and is the sole sound recorded, so neither the back
    // sound nor the music got through.
    EXPECT_EQ(sounds, std::vector<std::string>{"BtClick.mp3"});
}

TEST_F(Pieces, OnlyTheExactTextNoLetsTheSoundPlay) {
    const struct {
        const char* stored;
        bool plays;
    } cases[] = {{"No", true}, {"Yes", false}, {"", false}, {"no", false}, {"Off", false}};
    for (const auto& c : cases) {
        // Writes the raw text under its key instead of going through saved::musicOff, to reach
        // values that a flag would not store.
        settings::setText("kUserMusicOff", c.stored);
        // Without this the sound of an earlier case would be counted again.
        sounds.clear();
        sound::click();
        // Anything but the exact "No", down to a small first letter, means that the sound is off.
        EXPECT_EQ(sounds.size(), c.plays ? 1u : 0u) << '"' << c.stored << '"';
        EXPECT_EQ(sound::isOff(), !c.plays) << '"' << c.stored << '"';
    }
}

TEST_F(Pieces, TheDetailShowsAnItemOfAnyTypeButNotThePlaceholder) {
    allowFaults();  // "RingText.png" and "SlotText.png" are no pictures of the game.
    auto* panel = screen->add<ItemDetailPanel>(ItemDetailPanel::Options{});
    // Lists pictures and texts in the order of the panel's children, so one comparison covers both
    // what is shown and where it stands in the row.
    const auto shown = [&] {
        std::vector<std::string> seen;
        for (const Ref<Node>& child : panel->children()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) seen.emplace_back(sprite->pictureName());
            if (const auto* label = dynamic_cast<const Label*>(child.get())) seen.push_back(label->text());
        }
        return seen;
    };
    const auto item = [](std::string type, std::string image) {
        // All four bonuses are set, so the type alone decides which two are shown. The 3.9 is cut
        // to "+3" and not rounded up.
        return DataItem{.PowerAdd = 16,
                        .DefenceAdd = 3.9f,
                        .HeathAdd = 7,
                        .KiAdd = 5,
                        .ItemType = std::move(type),
                        .ItemImage = std::move(image)};
    };
    const std::vector<std::string> glove{"Glove6Sao.png", "GloveText.png", "Pow", "+16", "Def", "+3"};
    // A type that the panel does not know still shows its picture, with empty names and zeros
    // instead of the numbers left from the last item.
    const std::vector<std::string> ring{"Ring2Sao.png", "RingText.png", "", "+0", "", "+0"};
    panel->show(item("Glove", "Glove6Sao.png"));
    EXPECT_EQ(shown(), glove);
    panel->show(item("Ring", "Ring2Sao.png"));
    EXPECT_EQ(shown(), ring);
    // A default item is the placeholder, and showing it changes nothing: the ring must still be
    // there.
    panel->show(DataItem{});
    EXPECT_EQ(shown(), ring);
    panel->show(item("KiMeter", "KiMeter1Sao.png"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"KiMeter1Sao.png", "KiMeterText.png", "Def", "+3", "Ki", "+5"}));
    // Only a "Slot" of no star is the placeholder; one with a star is an item of no known type.
    DataItem starredSlot = item("Slot", "Armor3Sao.png");
    starredSlot.ItemStar = 3;
    panel->show(starredSlot);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Armor3Sao.png", "SlotText.png", "", "+0", "", "+0"}));
}

}  // namespace
}  // namespace qv
