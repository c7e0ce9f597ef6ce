#include "frontend/pages/MenuTrackBackdrop.h"

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "track/TerrainInformation.h"

namespace qv {

namespace {

constexpr const char* kStaticParts[] = {"Ground", "SideWalls", "Scenery"};

}  // namespace

GameObject& MenuTrackBackdrop::Build(const TerrainInformation& chunk, int repeats) {
    Transform& chunkTransform = chunk.transform();
    GameObject& backdrop = GameObject::Create("MenuBackdrop", &chunkTransform);
    for (const char* name : kStaticParts) {
        const Transform* part = chunkTransform.Find(name);
        if (part == nullptr) {
            Log::Error("menu backdrop: chunk " + chunk.codeTerrain + " has no " + name);
            continue;
        }
        for (int k = 1; k <= repeats; ++k) {
            GameObject& copy = Instantiate(part->gameObject(), &backdrop.transform());
            copy.transform().SetLocalPosition(part->localPosition() - Vector3{0, 0, k * chunk.lengthTerrain});
        }
    }
    return backdrop;
}

}  // namespace qv
