#include "core/GameSceneLoader.h"

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/object/SceneData.h"

namespace qv {

bool GameSceneLoader::Load(Scene& scene, const std::string& name) {
    if (!SceneData::LoadCheckedScene(scene, name, [](std::string_view service) { return Services().Absence(service); })) {
        return false;
    }
    // The scene's objects have published their icons to the hub as they awoke.
    Modules::PreloadRunSprites();
    return true;
}

}  // namespace qv
