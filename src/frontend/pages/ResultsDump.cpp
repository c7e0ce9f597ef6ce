/*
 * Builds a JSON snapshot of the results page by walking its live objects at the moment of the
 * dump, so it reports the label texts on screen and not the data behind them. DumpResults finds
 * the page through the hub, BoardRows turns a board into an array and ChildText reads one cell.
 * Missing objects give empty values instead of an error.
 */
#include "frontend/pages/ResultsDump.h"

#include "core/Modules.h"
#include "frontend/pages/PageAchievement.h"
#include "online/FacebookController.h"
#include "online/ScoreUpload.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/social/SocialNetwork.h"
#include "platform/ui/Label.h"

namespace qv {
namespace {

// An empty result can mean a missing child, a child without a label or a label with no text.
std::string ChildText(const GameObject& row, const char* child) {
    const Transform* found = row.transform().Find(child);
    const Label* label = found != nullptr ? found->gameObject().GetComponent<Label>() : nullptr;
    return label != nullptr ? label->text : "";
}

// The rows as drawn, in board order; an unbuilt board has none.
nlohmann::json BoardRows(const GameObject* board) {
    // Made an array explicitly, so a board without rows dumps as [] and not as null.
    nlohmann::json rows = nlohmann::json::array();
    const Transform* content = board != nullptr ? board->transform().Find("Content") : nullptr;
    if (content == nullptr) return rows;
    for (const auto& row : content->gameObject().children()) {
        // Hidden rows and children with other names are left out, so the array can be shorter than
        // the child list.
        if (row->name != "Item" || !row->activeSelf()) continue;
        rows.push_back({{"index", ChildText(*row, "Index")},
                        {"name", ChildText(*row, "Name")},
                        {"score", ChildText(*row, "Score")}});
    }
    return rows;
}

nlohmann::json DumpResults() {
    const GameObject* root = Modules::containAchievement;
    const Transform* camera = root != nullptr ? root->transform().Find("MainCamera") : nullptr;
    const PageAchievement* page = camera != nullptr ? camera->gameObject().GetComponent<PageAchievement>() : nullptr;
    // A script can tell a missing page from one that is there but hidden, which reports shown as
    // false.
    if (page == nullptr) return {{"missing", true}};
    return {
        {"shown", root->activeInHierarchy()},
        {"statusPost", page->statusPost},
        {"country", ScoreUpload::SavedCountry()},
        {"countryBoard", BoardRows(page->panelTopCountry)},
        {"multiplayerBoard", BoardRows(page->panelTopMultiplayer)},
        {"loggedIn", SocialNetwork::Current().IsLoggedIn()},
        {"friendsBoard", BoardRows(page->fbController != nullptr ? page->fbController->panelGetInfo : nullptr)},
    };
}

}  // namespace

void ResultsDump::Add(std::string_view owner) { ScriptCommands::AddDump("Results", owner, DumpResults); }

}  // namespace qv
