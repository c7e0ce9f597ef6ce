#pragma once

#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace qv {

// Column-major 4x4 matrix, as OpenGL takes it: m[column * 4 + row].
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // A view matrix looking from eye towards target.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up);

    // Column-major, as GL reads it.
    static std::size_t Index(int row, int column) {
        return static_cast<std::size_t>(column) * 4 + static_cast<std::size_t>(row);
    }
    float& at(int row, int column) { return m[Index(row, column)]; }
    float at(int row, int column) const { return m[Index(row, column)]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 point) const;     // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 point) const;  // affine
    Vector3 MultiplyVector(Vector3 vector) const;
    Matrix4x4 Inverse() const;
};

}  // namespace qv
