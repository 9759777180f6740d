// The pop-up with a warning sign, one or two lines, an ok button and perhaps a cancel button. What of the screen stays
// live until it is answered is the screen's to say.
//
//     box = add<MessageBox>({.live = StaysLive::nothing()});
//     box->show({.title = "Not Enough Gems !!!", .text = "Buy More Gems?",
//                .onOk = [] { sound::click(); openShop(ShopMode::Honors); }, .onCancel = sound::back});
#pragma once

#include <optional>
#include <string>

#include "common/folding_panel.h"

namespace qv {

class MessageBox : public FoldingPanel {
public:
    // Where the title stands by default, above a second line.
    static constexpr Vec2 kTitle{170, 40};
    // All places count from the centre of the screen. The defaults are those of the hero and item screens.
    struct Options {
        Vec2 at{170, 20};
        int z = 300;
        Vec2 title = kTitle;
        Vec2 titleAlone{170, 20};  // Without a second line.
        Vec2 text{170, 0};
        Vec2 textScale{0.7f, 0.6f};  // Of both lines, unless the title has a scale of its own.
        Vec2 textAnchor = kMiddle;
        Vec2 ok{68, -60};
        Vec2 okAlone{170, -60};  // Without a cancel button.
        Vec2 cancel{272, -60};
        Vec2 icon{166, 100};
        bool iconPulses = true;
        StaysLive live;
        // The second line's own look, where it is set apart from the title: its font, the alignment of its lines and
        // the width, in design units, at which they break (0 is none).
        const char* textFont = font::kGold;
        TextAlign textAlign = TextAlign::Left;
        float textWidth = 0;
        bool shade = false;  // Darkens the screen behind while the box is up.
        std::optional<Vec2> titleScale;
        // The panel makes room for a body that is too tall for the room between the title and the buttons: the title
        // and the icon move up and the buttons down as far as the panel grows about its middle. A body too tall for
        // the screen is made smaller as well. The icon keeps clear of the title.
        bool makesRoom = false;
    };

    // The box closes itself and then calls the answer's callback. It plays no sound.
    struct Message {
        std::string title;
        std::string text;
        Callback onOk;
        Callback onCancel;  // Without it there is no cancel button.
    };

    // The places of a box at (0, y) whose parts stand evenly about its middle. Its body is set apart from the title
    // as on the game's titled panels, its lines centred under the title and broken to the panel's width, the panel
    // makes room for a body of any length, and the screen behind it is shaded.
    static Options centred(float y, int z, StaysLive live);

    MessageBox(Screen& screen, const Options& options);

    // Replaces any message that is up. What a message needs placed otherwise can be moved right after this.
    void show(Message message);

    Label* title() const { return title_; }
    Label* text() const { return text_; }
    Sprite* icon() const { return icon_; }
    MenuItem* okButton() const { return ok_; }
    MenuItem* cancelButton() const { return cancel_; }

private:
    void answer(Callback Message::*which);
    void makeRoomForBody(bool isQuestion);

    Options options_;
    Message message_;
    Label* title_;
    Label* text_;
    Sprite* icon_;
    MenuItem* ok_;
    MenuItem* cancel_;
};

}  // namespace qv
