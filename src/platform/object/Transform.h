#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Matrix4x4.h"
#include "platform/object/Component.h"

namespace qv {

// Position, rotation and scale relative to the parent. Every game object has exactly one.
class Transform final : public Component {
    QV_COMPONENT(Transform)

public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);

    Vector3 position() const { return World().position; }
    void SetPosition(Vector3 world);
    Quaternion rotation() const { return World().rotation; }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const { return World().scale; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    const Matrix4x4& localToWorldMatrix() const { return World().localToWorld; }
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }
    void TranslateWorld(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    Transform* parent() const;
    // Counts the changes of parent of every transform, so that what depends on ancestry can tell when to look again.
    static std::uint64_t parentingVersion() { return parentingVersion_; }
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
    struct WorldPose {
        Matrix4x4 localToWorld;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // How much of the world pose must be recomputed. A transform is never less stale than its parent, so
    // marking stops at the first descendant already as stale as asked.
    enum class Staleness : std::uint8_t { none, position, pose };

    // Rotation and scale as a matrix, kept while they are unchanged (most children never turn in their parent).
    const Matrix4x4& LocalRotationScale() const;
    // The world pose, recomputed from the parent's on first use after this transform or an ancestor changed.
    const WorldPose& World() const;
    void MarkStale(Staleness level);
    void RotationOrScaleChanged();

    static inline std::uint64_t parentingVersion_ = 1;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();

    mutable Matrix4x4 localRotationScale_;
    mutable WorldPose world_;
    mutable Matrix4x4 worldToLocal_;
    mutable bool localRotationScaleStale_ = true;
    mutable Staleness stale_ = Staleness::pose;
    mutable bool inverseStale_ = true;
};

}  // namespace qv
