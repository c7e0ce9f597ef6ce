/*
 * Writes numbers, names and avatars into the widgets of the heads-up display and reads back what
 * the score-to-beat panel shows. Numbers go through one shared formatter, while the panel's name
 * and avatar are looked up by child name on each call, so no widget is remembered here. A missing
 * widget is tolerated: writes to it are dropped and reads give an empty string.
 */
#include "track/TerrainHud.h"

#include <cstdio>

#include "core/GameServices.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
constexpr const char* kPanelName = "TextHighScore";
constexpr const char* kPanelAvatar = "Avatar";

void AssignNumber(Label* label, const char* format, int number) {
    if (label == nullptr) return;
    // The longest int, -2147483648, takes 11 characters plus the terminator, so both formats fit
    // and the returned length stays inside the buffer.
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, format, number);
    label->text.assign(digits, static_cast<std::size_t>(length));
}

template <class Widget>
Widget* PanelChild(GameObject& panel, const char* name) {
    Transform* child = panel.transform().Find(name);
    return child != nullptr ? child->gameObject().GetComponent<Widget>() : nullptr;
}

Label* PanelLabel(GameObject& panel) { return PanelChild<Label>(panel, kPanelName); }
}  // namespace

void TerrainHud::SetScoreText(Label* label, int score) { AssignNumber(label, "%07d", score); }

void TerrainHud::SetNumberText(Label* label, int number) { AssignNumber(label, "%d", number); }

std::string TerrainHud::PanelName(GameObject& panel) {
    const Label* label = PanelLabel(panel);
    return label != nullptr ? label->text : std::string();
}

void TerrainHud::SetPanelName(GameObject& panel, std::string_view name) {
    if (Label* label = PanelLabel(panel)) label->text = name;
}

AvatarPicture TerrainHud::PanelAvatar(GameObject& panel, std::shared_ptr<const Image> texture) {
    const UiImage* image = PanelChild<UiImage>(panel, kPanelAvatar);
    // The widget gives only its sprite name, so the caller supplies the texture, which is passed
    // on even when the child is missing.
    return {image != nullptr ? image->sprite : std::string(), std::move(texture)};
}

void TerrainHud::SetPanelAvatar(GameObject& panel, const AvatarPicture& picture) {
    UiImage* image = PanelChild<UiImage>(panel, kPanelAvatar);
    if (image == nullptr) return;
    image->sprite = picture.sprite;
    image->SetTexture(picture.texture);
}

std::string TerrainHud::LocalizedText(std::string_view key) { return Services().texts->Text(key); }

}  // namespace qv
