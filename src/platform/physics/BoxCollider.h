#pragma once

#include "platform/physics/Collider.h"

namespace qv {

// A box of size (scaled by the object) around the centre.
class BoxCollider final : public Collider {
    QV_COMPONENT(BoxCollider)

public:
    Vector3 size = Vector3::one();

    BoxCollider();
    void VisitFields(FieldVisitor& visitor) override;

protected:
    bool FitShape(Vector3 scale) override;
    Vector3 HalfExtents(Vector3 scale) const override;

private:
    Vector3 fitted_;
};

}  // namespace qv
