/*
 * Stores a local pose and derives the world pose from it on demand. Setters write local values and
 * mark this transform and its descendants stale; reads go through World(), which brings the parent
 * up to date first and then recomputes as much as the staleness level asks for. World-space
 * setters convert into the parent's space and store the local result. The hierarchy itself is held
 * by the game objects, so the methods for parents, children and siblings go through them.
 */
#include "platform/object/Transform.h"

#include "platform/object/GameObject.h"

namespace qv {

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parentObject();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 value) {
    localPosition_ = value;
    MarkStale(Staleness::position);
}

void Transform::SetLocalRotation(Quaternion value) {
    // Kept at unit length, so that many small turns through Rotate do not let rounding errors
    // build up.
    localRotation_ = value.normalized();
    RotationOrScaleChanged();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
    RotationOrScaleChanged();
}

void Transform::SetLocalScale(Vector3 value) {
    localScale_ = value;
    RotationOrScaleChanged();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = (14 -
    // 10) / 2 = 2.
    SetLocalPosition(up != nullptr ? up->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    const Transform* up = parent();
    // World rotation is parent times local, so the parent's is undone from the left: a parent
    // turned 90 degrees about y and a wanted 120 about y store 30.
    localRotation_ = up != nullptr ? (up->rotation().Inverse() * world).normalized() : world.normalized();
    RotationOrScaleChanged();
}

const Matrix4x4& Transform::LocalRotationScale() const {
    if (localRotationScaleStale_) {
        // The translation is left at zero because World() fills in that column itself.
        localRotationScale_ = Matrix4x4::TRS(Vector3::zero(), localRotation_, localScale_);
        localRotationScaleStale_ = false;
    }
    return localRotationScale_;
}

const Transform::WorldPose& Transform::World() const {
    // A transform that is up to date has up-to-date ancestors, since marking runs down from them,
    // so the parent need not be asked.
    if (stale_ == Staleness::none) return world_;
    const Transform* up = parent();
    const WorldPose* above = up != nullptr ? &up->World() : nullptr;
    if (stale_ == Staleness::pose) {
        world_.localToWorld = above != nullptr ? above->localToWorld * LocalRotationScale() : LocalRotationScale();
        world_.rotation = above != nullptr ? (above->rotation * localRotation_).normalized() : localRotation_;
        // Multiplied axis by axis, so the skew that a turned child gets under an unevenly scaled
        // parent shows in the matrix but not here.
        world_.scale = above != nullptr ? Vector3::Scale(above->scale, localScale_) : localScale_;
    }
    // A move alone leaves rotation, scale and the matrix's other columns as they were.
    world_.position = above != nullptr ? above->localToWorld.MultiplyPoint3x4(localPosition_) : localPosition_;
    // After a full recompute this column still holds the parent's own translation, so it must be
    // overwritten at both staleness levels.
    world_.localToWorld.at(0, 3) = world_.position.x;
    world_.localToWorld.at(1, 3) = world_.position.y;
    world_.localToWorld.at(2, 3) = world_.position.z;
    stale_ = Staleness::none;
    return world_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    // World() clears stale_ but leaves inverseStale_ set, so the inverse is paid for only when
    // someone asks for it.
    if (inverseStale_ || stale_ != Staleness::none) {
        worldToLocal_ = World().localToWorld.Inverse();
        inverseStale_ = false;
    }
    return worldToLocal_;
}

void Transform::RotationOrScaleChanged() {
    localRotationScaleStale_ = true;
    MarkStale(Staleness::pose);
}

void Transform::MarkStale(Staleness level) {
    // A transform at position that is marked pose is raised and passes the mark on; one at pose
    // that is marked position returns at once.
    if (stale_ >= level) return;
    stale_ = level;
    inverseStale_ = true;
    for (const auto& child : gameObject().children()) child->transform().MarkStale(level);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // The world pose must be read before the move, as afterwards these getters would answer for
    // the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const Transform* oldParent = parent();
    gameObject().Reparent(newParent != nullptr ? &newParent->gameObject() : nullptr);
    // Compared after the call, so a move that leaves the parent as it was neither raises the
    // version nor makes the subtree recompute.
    if (parent() != oldParent) {
        ++parentingVersion_;
        MarkStale(Staleness::pose);
    }
    // The local values are untouched here, so the object takes up the same local pose under its
    // new parent.
    if (!worldPositionStays) return;
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives 3. A parent scale of 0 cannot be divided out,
    // so the world value is then kept as the local one.
    auto divide = [](float value, float by) { return by != 0 ? value / by : value; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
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
    // The walk starts at this transform, which therefore counts as a child of itself.
    for (const Transform* at = this; at != nullptr; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

// Takes one name per round and the first child that bears it, without going back: if the first "a"
// has no "b", "a/b" gives nullptr even when a second "a" has one. An empty path gives this
// transform.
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
    // Scene loading writes them during the visit. Cloning writes through the slots after it, but only into a
    // new transform, which is stale until its pose is first asked for.
    localRotationScaleStale_ = true;
    MarkStale(Staleness::pose);
}

}  // namespace qv
