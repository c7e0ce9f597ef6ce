/*
 * Turns parsed board rows into scene objects. Build copies the list template, reuses its "Item" as
 * the first row and clones it for the rest, placing and filling each one. RowAvatar later finds a
 * row's picture by counting the children named "Item", so it depends on the names and order Build
 * leaves, and ShowAvatar puts a texture on it.
 */
#include "online/BoardView.h"

#include <string>

#include "core/SceneWidgets.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace qv {

namespace {
GameObject* Content(GameObject& board) {
    Transform* content = board.transform().Find("Content");
    return content != nullptr ? &content->gameObject() : nullptr;
}

// Rows stack downwards from the template row, one row height apart; the content grows to hold them all.
void PlaceRow(GameObject& row, std::size_t index, const UiRect& templateRect) {
    UiRect* rect = row.GetComponent<UiRect>();
    if (rect == nullptr) return;
    // With the template at y -10 and a height of 40, row 2 lands at -10 - 2 * 40 = -90.
    rect->anchoredPosition.y = templateRect.anchoredPosition.y - static_cast<float>(index) * templateRect.sizeDelta.y;
}

void FillRow(GameObject& row, const BoardRow& line, std::size_t index, Color colorListLine) {
    // The index counts from zero, so the second, fourth and later even-numbered rows are tinted,
    // while the number shown starts at 1.
    if (index % 2 == 1) {
        if (UiImage* background = row.GetComponent<UiImage>()) background->color = colorListLine;
    }
    SceneWidgets::SetChildText(row, "Name", line.name);
    SceneWidgets::SetChildText(row, "Score", line.score);
    SceneWidgets::SetChildText(row, "Index", std::to_string(index + 1));
}
}  // namespace

GameObject* BoardView::Build(const GameObject& listTemplate, GameObject& parent, Vector3 point,
                             const std::vector<BoardRow>& rows, Color colorListLine) {
    GameObject& board = Instantiate(listTemplate, &parent.transform());
    board.SetActive(true);
    board.transform().SetLocalPosition(point);
    GameObject* content = Content(board);
    Transform* item = content != nullptr ? content->transform().Find("Item") : nullptr;
    if (item == nullptr) {
        Log::Error("board template '" + listTemplate.name + "' needs a child Content/Item");
        return &board;
    }
    GameObject& templateRow = item->gameObject();
    const UiRect* templateRect = templateRow.GetComponent<UiRect>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameObject& row = i == 0 ? templateRow : Instantiate(templateRow, &content->transform());
        // Copies must carry the plain name too, because RowAvatar skips children called anything
        // else.
        row.name = "Item";
        // templateRect belongs to row 0 itself; the offset there is zero, so the base position
        // stays right for the rows after it.
        if (templateRect != nullptr) PlaceRow(row, i, *templateRect);
        FillRow(row, rows[i], i, colorListLine);
    }
    // An empty board keeps its template row, hidden, and the content height below becomes 0.
    templateRow.SetActive(!rows.empty());
    if (UiRect* contentRect = content->GetComponent<UiRect>(); contentRect != nullptr && templateRect != nullptr)
        contentRect->sizeDelta.y = static_cast<float>(rows.size()) * templateRect->sizeDelta.y;
    return &board;
}

UiImage* BoardView::RowAvatar(GameObject& board, std::size_t index) {
    GameObject* content = Content(board);
    if (content == nullptr) return nullptr;
    std::size_t seen = 0;
    for (const auto& child : content->children()) {
        if (child->name != "Item") continue;
        if (seen++ != index) continue;
        Transform* avatar = child->transform().Find("Avatar");
        return avatar != nullptr ? avatar->gameObject().GetComponent<UiImage>() : nullptr;
    }
    return nullptr;
}

void BoardView::ShowAvatar(UiImage& avatar, std::shared_ptr<const Image> texture) {
    avatar.SetTexture(std::move(texture));
}

}  // namespace qv
