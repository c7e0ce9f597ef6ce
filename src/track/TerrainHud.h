#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qv {

class GameObject;
class Label;
struct Image;

// An avatar as an image widget shows it: a sprite by name, or a texture that arrived at run time.
struct AvatarPicture {
    std::string sprite;
    std::shared_ptr<const Image> texture;
};

// The heads-up display texts the track writes: the score, the points still to beat and the name on the
// score-to-beat panel (child "TextHighScore"), which the passed-score markers share.
class TerrainHud {
public:
    // The score left-padded with zeros to seven digits; longer numbers in full. No allocation.
    static void SetScoreText(Label* label, int score);
    static void SetNumberText(Label* label, int number);
    static std::string PanelName(GameObject& panel);
    static void SetPanelName(GameObject& panel, std::string_view name);
    // The sprite of the child "Avatar" with the given texture (the widget does not hand its texture back).
    static AvatarPicture PanelAvatar(GameObject& panel, std::shared_ptr<const Image> texture);
    static void SetPanelAvatar(GameObject& panel, const AvatarPicture& picture);
    // A text of the interface table in the current language; the key itself when no table is installed.
    static std::string LocalizedText(std::string_view key);
};

}  // namespace qv
