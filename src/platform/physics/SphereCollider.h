#pragma once

#include "platform/physics/Collider.h"

namespace qv {

// A sphere around the centre; the object's largest scale axis scales the radius.
class SphereCollider final : public Collider {
    QV_COMPONENT(SphereCollider)

public:
    float radius = 0.5f;

    SphereCollider();
    void VisitFields(FieldVisitor& visitor) override;

protected:
    bool FitShape(Vector3 scale) override;
    Vector3 HalfExtents(Vector3 scale) const override;

private:
    float fitted_ = 0;
};

}  // namespace qv
