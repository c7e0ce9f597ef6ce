/*
 * Passes the templates and icons set on this component to the shared Modules fields as it awakes,
 * then preloads the icons so that they are requested before a countdown needs them.
 */
#include "runner/PowerUpReferences.h"

#include "core/HubHandOver.h"
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/ui/SpriteLibrary.h"

namespace qv {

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
    // An object without that component leaves poolOthers as it was.
    if (gameObject().GetComponentByName("HighItemsController") != nullptr) Modules::poolOthers = &gameObject();
    HandToHub(Modules::itemShoeLeft, itemShoeLeft);
    HandToHub(Modules::itemShoeRight, itemShoeRight);
    HandToHub(Modules::itemMagnet, itemMagnet);
    HandToHub(Modules::itemRocket, itemRocket);
    HandToHub(Modules::itemCable, itemCable);
    HandToHub(Modules::parSpeedFly, parSpeedFly);
    HandToHub(Modules::containMesItems, containMesItems);
    // The preload loop walks this component's own list, so an empty list preloads nothing, even
    // when the hub keeps icons from elsewhere.
    HandToHub(Modules::listIconItem, listIconItem);
    // Awoken as the scene loads, after the game page has preloaded the run's other pictures.
    for (const std::string& icon : listIconItem) SpriteLibrary::Shared().Preload(icon);
}

}  // namespace qv
