#include "platform/render/Camera.h"

#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"

namespace qv {

Matrix4x4 Camera::ViewMatrix() const {
    // The world is left-handed (+z forward); GL's view space looks down -z, so z is mirrored.
    Matrix4x4 mirror;
    mirror.at(2, 2) = -1;
    const Transform& pose = transform();
    return mirror * Matrix4x4::TRS(pose.position(), pose.rotation(), Vector3::one()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClip, farClip);
}

void Camera::Attach(Renderer& renderer) { renderer.cameras().Add(this); }
void Camera::Detach(Renderer& renderer) { renderer.cameras().Remove(this); }

}  // namespace qv
