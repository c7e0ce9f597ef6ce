/*
 * Links a collider to the obstacle it belongs to, so that a contact with one part can clear the
 * whole. ClearAround goes from the touched object to its parentBarrier, stops its movement and
 * then hides it.
 */
#include "track/BarrierInformation.h"

#include "platform/object/GameObject.h"
#include "track/BarrierController.h"

namespace qv {

void BarrierInformation::VisitFields(FieldVisitor& v) {
    v("supportSkis", supportSkis);
    v("typeBarrier", typeBarrier);
    v("typeFalling", typeFalling);
    v("isWallLeft", isWallLeft);
    v("isWallRight", isWallRight);
    v("neverDestroy", neverDestroy);
    v("parentBarrier", parentBarrier);
}

void BarrierInformation::Awake() {
    // A collider with no parent set is its own obstacle, so clearing hides just that object.
    if (parentBarrier == nullptr) parentBarrier = &gameObject();
}

bool BarrierInformation::ClearAround(GameObject& object) {
    const BarrierInformation* information = object.GetComponent<BarrierInformation>();
    if (information == nullptr) return false;
    GameObject* parent = information->parentBarrier;
    // Still true, because the object is an obstacle even though nothing gets hidden.
    if (parent == nullptr || information->neverDestroy) return true;
    if (BarrierController* controller = parent->GetComponent<BarrierController>()) controller->ResetBarrier();
    parent->SetActive(false);
    return true;
}

}  // namespace qv
