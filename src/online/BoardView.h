#pragma once

#include <memory>
#include <vector>

#include "online/BoardText.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class GameObject;
class UiImage;
struct Image;

// The avatar textures of a built board, one slot per row; a slot keeps its texture alive while shown.
using AvatarTextures = std::vector<std::shared_ptr<const Image>>;

// A board built from a list template: a copy of the template whose child "Content" holds one row per board
// line, the template row "Item" first and copies of it below, each with "Avatar", "Name", "Score" and "Index".
class BoardView {
public:
    // Builds the rows under parent at local position point; rows at odd positions get the tint on their
    // background. Returns the board, or nullptr (logged) when the template lacks its "Content/Item".
    static GameObject* Build(const GameObject& listTemplate, GameObject& parent, Vector3 point,
                             const std::vector<BoardRow>& rows, Color colorListLine);
    // The avatar image of row index of a built board, or nullptr.
    static UiImage* RowAvatar(GameObject& board, std::size_t index);
    // Shows the texture on the avatar as a whole picture.
    static void ShowAvatar(UiImage& avatar, std::shared_ptr<const Image> texture);
};

}  // namespace qv
