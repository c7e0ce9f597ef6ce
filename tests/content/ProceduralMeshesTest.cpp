/*
 * Runs each built-in shape through two checks. The first covers the arrays, unit normals and
 * bounds; the second covers winding, holes and volume. Meshes are looked up by name in
 * MeshLibrary, so RegisterTestTypes, which adds them, must have run before. A new shape needs only
 * a row in kCases, with its bounds and ideal volume.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "content/ProceduralMeshes.h"
#include "platform/render/MeshLibrary.h"

namespace qv {
namespace {

// When `closed` is false the edge and volume checks are skipped, so the volume given for such a
// shape is not used.
struct MeshCase {
    const char* name;
    Vector3 boundsMin;
    Vector3 boundsMax;
    bool closed;
    float volume;              // of the ideal shape; the tessellated one is slightly smaller
    float leastShare = 0.93f;  // of that volume: coarse shapes keep less
};

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vector3 kUnitMin{-0.5f, -0.5f, -0.5f};
constexpr Vector3 kUnitMax{0.5f, 0.5f, 0.5f};

// Volumes follow from the bounds. The torus has a ring radius of 0.375 and a tube radius of 0.125,
// which together reach the bound of 0.5. The capsule is a cylinder of half height plus two caps
// that make up a sphere flattened to half its height.
const MeshCase kCases[] = {
    {"box", kUnitMin, kUnitMax, true, 1},
    {"box/long", kUnitMin, kUnitMax, true, 1},
    {"wedge", kUnitMin, kUnitMax, true, 0.5f},
    {"cylinder", kUnitMin, kUnitMax, true, kPi * 0.25f},
    {"sphere", kUnitMin, kUnitMax, true, kPi / 6},
    {"capsule", kUnitMin, kUnitMax, true, kPi * 0.25f * 0.5f + kPi / 6 * 0.5f},
    {"torus", {-0.5f, -0.125f, -0.5f}, {0.5f, 0.125f, 0.5f}, true, 2 * kPi* kPi * 0.375f * 0.125f * 0.125f},
    {"quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false, 0},
    {"disc", kUnitMin, kUnitMax, true, kPi * 0.25f},
    // A dodecagon keeps 95.5 % of its circle's area, an octagon 90 %.
    {"ring", {-0.5f, -0.125f, -0.5f}, {0.5f, 0.125f, 0.5f}, true, 2 * kPi* kPi * 0.375f * 0.125f * 0.125f, 0.84f},
};

// Welds vertices by position, so seams and hard edges (split vertices) count as shared.
using Key = std::tuple<long, long, long>;
// Rounds to steps of 0.0001, so 0.12504 and 0.125 both become 1250. Rounding to integers also
// makes -0 and 0 the same key.
Key Weld(Vector3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

class ProceduralMeshTest : public testing::TestWithParam<MeshCase> {};

TEST_P(ProceduralMeshTest, IsWellFormedWithUnitNormalsAndItsBounds) {
    const MeshCase& c = GetParam();
    const MeshData* mesh = MeshLibrary::Find(c.name);
    ASSERT_NE(mesh, nullptr);
    ASSERT_GE(mesh->vertexCount(), 4u);
    // Sizes are asserted before the loop, which uses one index for both positions and normals.
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    ASSERT_GE(mesh->indices.size(), 6u);
    // Starts inside out, so the first vertex replaces both corners.
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        const Vector3 p = mesh->positions[i];
        low = {std::fmin(low.x, p.x), std::fmin(low.y, p.y), std::fmin(low.z, p.z)};
        high = {std::fmax(high.x, p.x), std::fmax(high.y, p.y), std::fmax(high.z, p.z)};
        EXPECT_NEAR(mesh->normals[i].magnitude(), 1.0f, 1e-4f) << c.name << " vertex " << i;
    }
    for (const auto& [got, want] : {std::pair{low, c.boundsMin}, std::pair{high, c.boundsMax}}) {
        EXPECT_NEAR(got.x, want.x, 1e-4f) << c.name;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << c.name;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << c.name;
    }
    for (const std::uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertexCount()) << c.name;
}

TEST_P(ProceduralMeshTest, TrianglesFaceOutwardsAndClosedMeshesHaveNoHoles) {
    const MeshCase& c = GetParam();
    const MeshData& mesh = *MeshLibrary::Find(c.name);
    std::map<std::pair<Key, Key>, int> directedEdges;
    float signedVolume = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const std::uint32_t corner[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const Vector3 a = mesh.positions[corner[0]], b = mesh.positions[corner[1]], d = mesh.positions[corner[2]];
        // The length of the cross product is twice the triangle's area, so a value near zero means
        // that corners coincide or lie on one line.
        const Vector3 face = Vector3::Cross(b - a, d - a);
        ASSERT_GT(face.magnitude(), 1e-7f) << c.name << ": degenerate triangle " << t / 3;
        // The winding agrees with the shading normals.
        const Vector3 normals = mesh.normals[corner[0]] + mesh.normals[corner[1]] + mesh.normals[corner[2]];
        EXPECT_GT(Vector3::Dot(face, normals), 0) << c.name << ": triangle " << t / 3 << " faces inwards";
        // Adds the signed volume of the tetrahedron between the origin and the triangle. For a
        // closed mesh the sum is the enclosed volume wherever the origin lies, and it turns
        // negative when the mesh is inside out.
        signedVolume += Vector3::Dot(a, Vector3::Cross(b, d)) / 6;
        for (int k = 0; k < 3; ++k) {
            // Records the edges 0-1, 1-2 and 2-0 in the direction the triangle walks them.
            ++directedEdges[{Weld(mesh.positions[corner[k]]), Weld(mesh.positions[corner[(k + 1) % 3]])}];
        }
    }
    if (!c.closed) return;
    // Closed and consistently wound: every edge is used once in each direction.
    for (const auto& [edge, uses] : directedEdges) {
        // Neighbours wound alike walk their common edge in opposite directions. A second use in
        // the same direction points to a flipped or doubled triangle, and a missing reverse to a
        // hole.
        EXPECT_EQ(uses, 1) << c.name << ": an edge is used twice the same way";
        EXPECT_EQ(directedEdges.count({edge.second, edge.first}), 1u) << c.name << ": an open edge";
    }
    // For the cylinder, with an ideal volume of about 0.785, the sum must lie between about 0.730
    // and 0.786. The ring's share is lower because its two losses multiply: 0.955 * 0.90 is about
    // 0.86, just above 0.84.
    EXPECT_GT(signedVolume, c.volume * c.leastShare) << c.name << ": inside out or too coarse";
    EXPECT_LE(signedVolume, c.volume * 1.001f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, ProceduralMeshTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MeshCase>& param) {
                             std::string name = param.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "box/long" becomes "box_long".
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

TEST(MeshLibraryTest, UnknownNameIsNull) { EXPECT_EQ(MeshLibrary::Find("teapot"), nullptr); }

}  // namespace
}  // namespace qv
