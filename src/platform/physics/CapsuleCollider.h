#pragma once

#include "platform/physics/Collider.h"

namespace qv {

// A capsule of total height (caps included) along the object's x, y or z axis (direction 0, 1 or 2).
class CapsuleCollider final : public Collider {
    QV_COMPONENT(CapsuleCollider)

public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    CapsuleCollider();
    void VisitFields(FieldVisitor& visitor) override;

protected:
    bool FitShape(Vector3 scale) override;
    Vector3 HalfExtents(Vector3 scale) const override;
    Quaternion ShapeRotation() const override;

private:
    int Axis() const;  // direction, held to 0..2

    Vector3 fitted_;
};

}  // namespace qv
