#include "runner/PowerUpReferences.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/ui/SpriteLibrary.h"

namespace qv {

namespace {
void Take(GameObject*& hubField, GameObject* scene) {
    if (scene != nullptr) hubField = scene;
}
}  // namespace

void PowerUpReferences::VisitFields(FieldVisitor& v) {
    v("itemShoeLeft", itemShoeLeft);
    v("itemShoeRight", itemShoeRight);
    v("itemMagnet", itemMagnet);
    v("itemRocket", itemRocket);
    v("itemCable", itemCable);
    v("parSpeedFly", parSpeedFly);
    v("containMesItems", containMesItems);
    v("listIconItem", listIconItem);
}

void PowerUpReferences::Awake() {
    if (gameObject().GetComponentByName("HighItemsController") != nullptr) Modules::poolOthers = &gameObject();
    Take(Modules::itemShoeLeft, itemShoeLeft);
    Take(Modules::itemShoeRight, itemShoeRight);
    Take(Modules::itemMagnet, itemMagnet);
    Take(Modules::itemRocket, itemRocket);
    Take(Modules::itemCable, itemCable);
    Take(Modules::parSpeedFly, parSpeedFly);
    Take(Modules::containMesItems, containMesItems);
    if (!listIconItem.empty()) Modules::listIconItem = listIconItem;
    // Awoken as the scene loads, after the game page has preloaded the run's other pictures.
    for (const std::string& icon : listIconItem) SpriteLibrary::Shared().Preload(icon);
}

}  // namespace qv
