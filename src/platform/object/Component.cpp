#include "platform/object/Component.h"

#include "platform/object/GameObject.h"

namespace qv {

Transform& Component::transform() const { return owner_->transform(); }

void Component::ReadFields(FieldVisitor& reader) const {
    // The one place a field list is walked on a const component: the visitor is a reader, so nothing is
    // written through the slots it is handed.
    const_cast<Component*>(this)->VisitFields(reader);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ != nullptr && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (owner_ == nullptr || !owner_->activeInHierarchy()) return;
    if (value) Activate();
    else Deactivate();
}

void Component::Activate() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
        // Awake may have deactivated the object or disabled this component.
        if (!isActiveAndEnabled()) return;
    }
    if (!enabled_ || live_) return;
    live_ = true;
    OnLiveChanged();
    OnEnable();
}

void Component::Deactivate() {
    if (!live_) return;
    live_ = false;
    OnLiveChanged();
    OnDisable();
}

}  // namespace qv
