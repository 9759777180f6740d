// What a player would see of the running scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/menu.h"

namespace qv {
class FoldingPanel;
}

namespace qv::playtest {

// The class of the scene's game layer, or else of the scene.
std::string screenName();
// Either of the two will do.
bool isScreen(std::string_view name);

// Visible with all its parents, not wholly transparent, and with a box that overlaps the screen.
bool isShown(const Node& node);
// In drawing order.
std::vector<Node*> shownNodes();
// Whether both the button and its menu are enabled.
bool isLive(const MenuItem& item);
// Whether the picture of an open panel, drawn above the button, takes a tap on the button's middle.
bool isBehindPanel(const MenuItem& item);
// The shown buttons that are live and that a tap on their middle reaches, in order of creation. With a picture, only
// those that have it as their normal one.
std::vector<MenuItem*> shownButtons(std::string_view picture = {});
// The file or sheet frame that a sprite or a menu item displays, or "".
std::string_view pictureOf(const Node& node);
// Whether the two boxes share more than an edge.
bool overlaps(const Rect& one, const Rect& other);
// The panels of the running scene that are open.
std::vector<const FoldingPanel*> openPanels();
// "TEXT under PICTURE" for a shown label of an open panel that a shown button drawn later and dead lies over, if there
// is one. The boxes are those of the pictures, margins and all.
std::optional<std::string> panelTextUnderAButton();
// Whether a shown node displays that picture.
bool isPictureShown(std::string_view picture);

}  // namespace qv::playtest
