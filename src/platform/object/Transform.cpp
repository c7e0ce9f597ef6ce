#include "platform/object/Transform.h"

#include "platform/object/GameObject.h"

namespace qv {

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parentObject();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition_ = up != nullptr ? up->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up != nullptr ? (up->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* up = parent();
    localRotation_ = up != nullptr ? (up->rotation().Inverse() * world).normalized() : world.normalized();
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up != nullptr ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* up = parent();
    return up != nullptr ? up->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    gameObject().Reparent(newParent != nullptr ? &newParent->gameObject() : nullptr);
    if (!worldPositionStays) return;
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3::one();
    auto divide = [](float value, float by) { return by != 0 ? value / by : value; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const { return gameObject().SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { gameObject().MoveToSiblingIndex(index); }

Transform& Transform::root() {
    Transform* top = this;
    while (Transform* up = top->parent()) top = up;
    return *top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : at->gameObject().children()) {
            if (child->name == name) {
                next = &child->transform();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::VisitFields(FieldVisitor& visitor) {
    visitor("localPosition", localPosition_);
    visitor("localRotation", localRotation_);
    visitor("localScale", localScale_);
}

}  // namespace qv
