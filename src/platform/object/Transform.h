#pragma once

#include <string_view>

#include "platform/math/Matrix4x4.h"
#include "platform/object/Component.h"

namespace qv {

// Position, rotation and scale relative to the parent. Every game object has exactly one.
class Transform final : public Component {
    QV_COMPONENT(Transform)

public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) { localRotation_ = value.normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    void Translate(Vector3 delta) { localPosition_ += delta; }
    void TranslateWorld(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    Transform* parent() const;
    // Moves this object under parent (nullptr: a root of its scene), keeping its world pose when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(childCount() - 1); }
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    // A direct child by name, or a path of names separated by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace qv
