/*
 * Builds and applies 4x4 transforms for column vectors: TRS places an object, LookAt takes world
 * points into camera space, and Perspective or Orthographic maps those to clip space with depth
 * from -1 to 1. The camera looks down negative z, and both projections count on that. A product
 * applies its right operand first, so a point needs projection * view * model. Perspective results
 * need MultiplyPoint, which divides by w.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace qv {

// The columns are the scaled, rotated axes and then the position, so a point is scaled, rotated,
// then moved. With scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands at (7,
// 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 xAxis = rotation * Vector3{scale.x, 0, 0};
    const Vector3 yAxis = rotation * Vector3{0, scale.y, 0};
    const Vector3 zAxis = rotation * Vector3{0, 0, scale.z};
    Matrix4x4 r;
    r.m = {xAxis.x, xAxis.y, xAxis.z, 0, yAxis.x,    yAxis.y,    yAxis.z,    0,
           zAxis.x, zAxis.y, zAxis.z, 0, position.x, position.y, position.z, 1};
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 instead of 180 halves the angle, which is the vertical one as only x is
    // divided by aspect: 90 degrees gives tan(45) = 1, so f = 1.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * std::numbers::pi_v<float> / 360.0f);
    Matrix4x4 r;
    r.m.fill(0);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // With near 1 and far 3 the two depth terms are -2 and -3: z = -1 gives -1 / 1 = -1, and z =
    // -3 gives 3 / 3 = 1. Equal planes would divide by zero.
    r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.at(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    r.at(3, 2) = -1.0f;
    return r;
}

// The 1 in at(3, 3) has to come from the default matrix. With left 0 and right 10, x is scaled by
// 0.2 and shifted by -1, taking 0 to -1 and 10 to 1.
Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 r;
    r.at(0, 0) = 2.0f / (right - left);
    r.at(1, 1) = 2.0f / (top - bottom);
    r.at(2, 2) = -2.0f / (farPlane - nearPlane);
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    const Vector3 forward = (target - eye).normalized();
    // An up vector parallel to the view direction makes this cross product zero and leaves no side
    // axis.
    const Vector3 side = Vector3::Cross(forward, up).normalized();
    const Vector3 trueUp = Vector3::Cross(side, forward);
    Matrix4x4 r;
    r.at(0, 0) = side.x;
    r.at(0, 1) = side.y;
    r.at(0, 2) = side.z;
    r.at(1, 0) = trueUp.x;
    r.at(1, 1) = trueUp.y;
    r.at(1, 2) = trueUp.z;
    r.at(2, 0) = -forward.x;
    r.at(2, 1) = -forward.y;
    r.at(2, 2) = -forward.z;
    // Brings the eye to the origin. From (0, 0, 5) towards the world origin at(2, 3) is -5, so the
    // target lands at z = -5, five units ahead.
    r.at(0, 3) = -Vector3::Dot(side, eye);
    r.at(1, 3) = -Vector3::Dot(trueUp, eye);
    r.at(2, 3) = Vector3::Dot(forward, eye);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, column);
            r.at(row, column) = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 affine = MultiplyPoint3x4(p);
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // With w close to 0 the point has no finite image, so it comes back undivided.
    return std::abs(w) > 1e-9f ? affine / w : affine;
}

// Leaves out the translation column, as a direction has no position; scale still changes its
// length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion; the matrices here are small and rarely singular.
    const auto& a = m;
    // Collects the cofactors already transposed, so only the division by the determinant remains.
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    const float determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The caller gets identity with no sign of failure. The determinant follows the cube of a
    // uniform scale, so a scale of 0.00005 gives 1.25e-13 and falls under the limit.
    if (std::abs(determinant) < 1e-12f) return identity();
    Matrix4x4 r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / determinant;
    return r;
}

}  // namespace qv
