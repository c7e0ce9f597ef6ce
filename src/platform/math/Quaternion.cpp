/*
 * Builds rotations from angles, combines and applies them, and reads the angles back out. Rotating
 * a vector assumes a unit quaternion, and products are not renormalised, so long chains drift
 * unless the caller uses normalized(). Euler() and eulerAngles() must keep the same Y * X * Z
 * order.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <numbers>

namespace qv {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Maps into [0, 360), so -90 becomes 270; a result within rounding of 360 becomes 0 instead of a
// full turn.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 359.9999f ? 0.0f : wrapped;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Quaternion qx = AngleAxis(degrees.x, Vector3::right());
    const Quaternion qy = AngleAxis(degrees.y, Vector3::up());
    const Quaternion qz = AngleAxis(degrees.z, Vector3::forward());
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation = Y * X * Z.
    const float sinPitch = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0;
    float roll = 0;
    // Near a pitch of 90 or -90 degrees, yaw and roll turn about the same axis, so roll stays 0
    // and yaw carries the whole turn.
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {Wrap360(pitch * kRadToDeg), Wrap360(yaw * kRadToDeg), Wrap360(roll * kRadToDeg)};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < 1e-9f) return identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 axis{x, y, z};
    // Rotates without building a matrix: (0, 0.7071, 0, 0.7071) on (1, 0, 0) gives t = (0, 0,
    // -1.4142) and the result (0, 0, -1).
    const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * w + Vector3::Cross(axis, t);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; negating b takes the shorter arc.
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // sin(angle) nears zero here, so blend linearly and renormalise instead of dividing by it.
    if (cosine > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float angle = std::acos(cosine);
    const float wa = std::sin((1 - t) * angle) / std::sin(angle);
    const float wb = std::sin(t * angle) / std::sin(angle);
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The sign is dropped because q and -q are equal rotations; the cap keeps rounding from giving
    // acos a NaN.
    const float dot = std::min(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f);
    return 2.0f * std::acos(dot) * kRadToDeg;
}

}  // namespace qv
