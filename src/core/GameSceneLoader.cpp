/*
 * Passes SceneData a check that looks up each service name in Services() at the time of the call.
 */
#include "core/GameSceneLoader.h"

#include "core/GameServices.h"
#include "platform/object/SceneData.h"

namespace qv {

bool GameSceneLoader::Load(Scene& scene, const std::string& name) {
    return SceneData::LoadCheckedScene(scene, name,
                                       [](std::string_view service) { return Services().Absence(service); });
}

}  // namespace qv
