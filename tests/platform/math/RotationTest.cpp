/*
 * Checks quaternion and matrix results by their effect, within small tolerances for float
 * rounding.
 */
#include <gtest/gtest.h>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"

namespace qv {
namespace {

TEST(Rotation, EulerAnglesRoundTripInDegrees) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 60}, {10, 200, 350}, {0, 0, 90}, {80, 10, 0}};
    for (const Vector3 degrees : cases) {
        const Quaternion rotation = Quaternion::Euler(degrees);
        const Quaternion again = Quaternion::Euler(rotation.eulerAngles());
        // Compares the rotations and not the angles, as several sets of angles can describe one
        // rotation and the ones read back need not match the input.
        EXPECT_NEAR(Quaternion::Angle(rotation, again), 0, 0.05f) << degrees.x << "," << degrees.y << "," << degrees.z;
    }
}

TEST(Rotation, YawTurnsForwardTowardsRight) {
    const Vector3 turned = Quaternion::Euler(0, 90, 0) * Vector3::forward();
    // Fixes the sign of yaw: a positive quarter turn takes +z to +x.
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.z, 0, 1e-5);
}

TEST(Matrix, InverseUndoesATransform) {
    // Uneven scale combined with rotation means a transposed rotation alone could not pass for the
    // inverse.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    const Vector3 back = m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({5, -6, 7}));
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, -6, 1e-4);
    EXPECT_NEAR(back.z, 7, 1e-4);
}

}  // namespace
}  // namespace qv
