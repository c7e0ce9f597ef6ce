/*
 * Lengthens the menu's view by copying a chunk's static parts backwards along z. The copies hang
 * under one new object that is a child of the chunk, and they lose their colliders as they are
 * made.
 */
#include "frontend/pages/MenuTrackBackdrop.h"

#include <vector>

#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/physics/Collider.h"
#include "track/TerrainInformation.h"

namespace qv {

namespace {

// Children of the chunk looked up by exactly these names; a part that is missing is logged and the
// others are still repeated.
constexpr const char* kStaticParts[] = {"Ground", "SideWalls", "Scenery"};

// Only seen, never touched: nothing runs there, and whatever reads a chunk's colliders keeps to the track's own.
void RemoveColliders(GameObject& copy) {
    std::vector<Collider*> colliders;
    copy.GetComponentsInChildren(colliders, true);
    for (Collider* collider : colliders) GameObject::Destroy(collider);
}

}  // namespace

// With repeats at 0 the result is an empty object, still parented to the chunk.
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
            // Copy k lies k chunk lengths behind the original: with a length of 60 and a part at z
            // 0, the copies stand at -60, -120 and so on.
            copy.transform().SetLocalPosition(part->localPosition() - Vector3{0, 0, k * chunk.lengthTerrain});
            RemoveColliders(copy);
        }
    }
    return backdrop;
}

}  // namespace qv
