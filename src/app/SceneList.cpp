/*
 * Reads the scene list and returns its first entry; a read failure or a badly shaped list is
 * logged with the file name and gives an empty name.
 */
#include "app/SceneList.h"

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/object/Assets.h"

namespace qv {

std::string SceneList::First() {
    nlohmann::json data;
    std::string problem;
    if (Assets::ReadJson(kFile, data, problem)) {
        const auto scenes = data.find("scenes");
        // The checks run left to right, so front() is reached only on a non-empty array.
        const bool listed = data.is_object() && scenes != data.end() && scenes->is_array() && !scenes->empty();
        if (listed && scenes->front().is_string() && !scenes->front().get<std::string>().empty()) {
            return scenes->front().get<std::string>();
        }
        problem = "needs \"scenes\": a list of scene names, the first one the game starts in";
    }
    Log::Error(std::string(kFile) + ": " + problem);
    return {};
}

}  // namespace qv
