/*
 * Builds the vertices and triangles of simple solids and registers a builder for each under a
 * name. Flat shapes are put together from faces or grids, while round ones are a profile of radius
 * and height that Revolve turns about the y axis. Each triangle goes through AddFacingTriangle,
 * which takes the winding from the vertex normals. Builders may therefore list corners in either
 * direction, but must give normals that point outwards.
 */
#include "content/ProceduralMeshes.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/MeshLibrary.h"

namespace qv {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Adds a triangle wound so that it faces the way its vertex normals point; drops degenerate ones (poles).
void AddFacingTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 pa = mesh.positions[a];
    const Vector3 face = Vector3::Cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
    // The cross product is twice the triangle's area long, so this drops areas below about 5e-7.
    // The test is not for exact zero because the sine of pi comes out in floats as only nearly
    // zero, which leaves a tiny ring at the bottom pole.
    if (face.sqrMagnitude() < 1e-12f) return;
    const Vector3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    if (Vector3::Dot(face, normal) >= 0) mesh.AddTriangle(a, b, c);
    else mesh.AddTriangle(a, c, b);
}

// A flat polygon (3 or 4 corners in order around it) with one normal.
void AddFlatFace(MeshData& mesh, std::initializer_list<Vector3> corners, Vector3 normal) {
    // There are four entries, so a face may have no more than four corners.
    static constexpr Vector2 kUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::uint32_t first = mesh.vertexCount();
    int corner = 0;
    for (const Vector3 position : corners) mesh.AddVertex(position, normal, kUvs[corner++]);
    AddFacingTriangle(mesh, first, first + 1, first + 2);
    // The second half of a quad shares the diagonal from the first corner to the third, so the
    // corners must form a convex outline.
    if (corners.size() == 4) AddFacingTriangle(mesh, first, first + 2, first + 3);
}

// A flat rectangle centre ± u ± v cut into a grid, so that vertex-level bends (the curved world) stay smooth.
void AddFlatGrid(MeshData& mesh, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal, int uCuts, int vCuts) {
    // u and v reach from the centre to the edges, so the rectangle is twice as long as each. Both
    // cut counts must be at least 1, since they divide. With 6 cuts, column 3 has s = 0.5 and lies
    // on the centre line.
    const std::uint32_t first = mesh.vertexCount();
    const auto columns = static_cast<std::uint32_t>(uCuts + 1);
    for (int row = 0; row <= vCuts; ++row) {
        for (int column = 0; column <= uCuts; ++column) {
            const float s = static_cast<float>(column) / static_cast<float>(uCuts);
            const float t = static_cast<float>(row) / static_cast<float>(vCuts);
            mesh.AddVertex(centre + u * (2 * s - 1) + v * (2 * t - 1), normal, {s, t});
        }
    }
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(vCuts); ++row) {
        for (std::uint32_t column = 0; column < columns - 1; ++column) {
            // Vertices are stored row by row, so a + 1 is the next column and a + columns the same
            // column one row on.
            const std::uint32_t a = first + row * columns + column;
            AddFacingTriangle(mesh, a, a + 1, a + columns + 1);
            AddFacingTriangle(mesh, a, a + columns + 1, a + columns);
        }
    }
}

// One point of a profile revolved around the y axis: radius, height and the outward normal in (r, y).
struct ProfilePoint {
    float radius;
    float height;
    float normalRadial;
    float normalUp;
};

// The profile needs at least two points, as the texture's v divides by their number less one. The
// first and last columns lie at the same place but carry u = 0 and u = 1; with a shared column the
// last facet would run the whole texture backwards. 24 segments therefore give 25 columns.
MeshData Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData mesh;
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const ProfilePoint& point = profile[row];
        for (std::uint32_t column = 0; column < columns; ++column) {
            const float angle = kTau * static_cast<float>(column) / static_cast<float>(segments);
            const float cosine = std::cos(angle);
            const float sine = std::sin(angle);
            const Vector3 normal = Vector3{point.normalRadial * cosine, point.normalUp, point.normalRadial * sine};
            // The profile's normals need not have unit length; they are normalised here.
            mesh.AddVertex({point.radius * cosine, point.height, point.radius * sine}, normal.normalized(),
                           {static_cast<float>(column) / static_cast<float>(segments),
                            static_cast<float>(row) / static_cast<float>(profile.size() - 1)});
        }
    }
    // Two profile points at the same place give triangles without area, which AddFacingTriangle
    // drops. That lets a profile repeat a point with another normal to make a sharp edge.
    for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
        for (std::uint32_t column = 0; column < columns - 1; ++column) {
            const std::uint32_t a = row * columns + column;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + columns;
            const std::uint32_t d = c + 1;
            AddFacingTriangle(mesh, a, b, d);
            AddFacingTriangle(mesh, a, d, c);
        }
    }
    return mesh;
}

// An ellipse arc from the top pole (t = 0) to the bottom pole (t = 1), centred at height centre.
void AddEllipseArc(std::vector<ProfilePoint>& profile, float radius, float halfHeight, float centre, float from,
                   float to, int steps) {
    // Both ends are included, so 6 steps give 7 points.
    for (int step = 0; step <= steps; ++step) {
        const float t = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
        // The sine gives the radius and the cosine the height: t = 0 is the top pole, t = 0.5 the
        // widest ring at height centre.
        const float polar = t * std::numbers::pi_v<float>;
        const float r = std::sin(polar);
        const float y = std::cos(polar);
        // The normal of an ellipse is the gradient of (r/a)^2 + (y/b)^2.
        profile.push_back({radius * r, centre + halfHeight * y, r / radius, y / halfHeight});
    }
}

}  // namespace

// The library is given functions, not finished meshes. Disc and ring use the same builders as
// cylinder and torus, with fewer facets.
void ProceduralMeshes::AddToLibrary(std::string_view owner) {
    MeshLibrary::Add("box", owner, [] { return Box(1); });
    MeshLibrary::Add("box" + std::string(MeshLibrary::kLongVariant), owner, [] { return Box(kLongBoxCuts); });
    MeshLibrary::Add("wedge", owner, [] { return Wedge(); });
    MeshLibrary::Add("quad", owner, [] { return Quad(); });
    MeshLibrary::Add("cylinder", owner, [] { return Cylinder(); });
    MeshLibrary::Add("sphere", owner, [] { return Sphere(); });
    MeshLibrary::Add("capsule", owner, [] { return Capsule(); });
    MeshLibrary::Add("torus", owner, [] { return Torus(); });
    MeshLibrary::Add("disc", owner, [] { return Cylinder(kDiscSegments); });
    MeshLibrary::Add("ring", owner, [] { return Torus(kRingSegments, kRingTubeSegments); });
}

// The four faces that run along z take the cuts, while the two end faces stay whole. One cut gives
// 12 triangles, six give 4 * 12 + 2 * 2 = 52.
MeshData ProceduralMeshes::Box(int cutsAlongZ) {
    MeshData mesh;
    constexpr Vector3 kAxes[] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        // The next two axes in turn span the face: y and z for x, z and x for y, x and y for z.
        // Half lengths make each face 1 by 1.
        const Vector3 u = kAxes[(axis + 1) % 3] * 0.5f;
        const Vector3 v = kAxes[(axis + 2) % 3] * 0.5f;
        const int uCuts = axis == 1 ? cutsAlongZ : 1;  // the faces along z: u is z for y, v is z for x
        const int vCuts = axis == 0 ? cutsAlongZ : 1;
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 normal = kAxes[axis] * side;
            AddFlatGrid(mesh, normal * 0.5f, u, v, normal, uCuts, vCuts);
        }
    }
    return mesh;
}

// Five faces close the solid; at z = -0.5 the slope meets the bottom in an edge, so there is no
// face there.
MeshData ProceduralMeshes::Wedge() {
    MeshData mesh;
    const Vector3 lowLeft{-0.5f, -0.5f, -0.5f}, lowRight{0.5f, -0.5f, -0.5f};
    const Vector3 backLeft{-0.5f, -0.5f, 0.5f}, backRight{0.5f, -0.5f, 0.5f};
    const Vector3 topLeft{-0.5f, 0.5f, 0.5f}, topRight{0.5f, 0.5f, 0.5f};
    AddFlatFace(mesh, {lowLeft, lowRight, backRight, backLeft}, Vector3::down());
    AddFlatFace(mesh, {backLeft, backRight, topRight, topLeft}, Vector3::forward());
    // The slope runs along (0, 1, 1), and (0, 1, -1) is at right angles to it, pointing up and
    // out.
    AddFlatFace(mesh, {lowLeft, lowRight, topRight, topLeft}, Vector3{0, 1, -1}.normalized());
    AddFlatFace(mesh, {lowLeft, backLeft, topLeft}, Vector3::left());
    AddFlatFace(mesh, {lowRight, backRight, topRight}, Vector3::right());
    return mesh;
}

// The normal towards -z also settles the winding, so the front of the square is seen from that
// side.
MeshData ProceduralMeshes::Quad() {
    MeshData mesh;
    AddFlatFace(mesh, {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, Vector3::back());
    return mesh;
}

// The profile runs from the middle of the top, over the rims, to the middle of the bottom. With 24
// segments that is 24 triangles for each cap and 48 round the side, 96 in all.
MeshData ProceduralMeshes::Cylinder(int segments) {
    // The rims appear twice, once with the cap's normal and once with the side's, for sharp edges.
    return Revolve({{0, 0.5f, 0, 1},
                    {0.5f, 0.5f, 0, 1},
                    {0.5f, 0.5f, 1, 0},
                    {0.5f, -0.5f, 1, 0},
                    {0.5f, -0.5f, 0, -1},
                    {0, -0.5f, 0, -1}},
                   segments);
}

// One arc from pole to pole. Each pole row loses half its triangles, so the default counts give 2
// * 24 * 12 - 48 = 528.
MeshData ProceduralMeshes::Sphere(int segments, int rings) {
    std::vector<ProfilePoint> profile;
    AddEllipseArc(profile, 0.5f, 0.5f, 0, 0, 1, rings);
    return Revolve(profile, segments);
}

MeshData ProceduralMeshes::Capsule(int segments, int capRings) {
    // Half-ellipsoid caps a quarter of the height tall on a straight middle half.
    std::vector<ProfilePoint> profile;
    // The upper cap runs from height 0.5 down to 0.25 and the lower from -0.25 to -0.5. No step is
    // added for the straight side: Revolve joins the last point of the first arc to the first of
    // the second, and both normals there are level.
    AddEllipseArc(profile, 0.5f, 0.25f, 0.25f, 0, 0.5f, capRings);
    AddEllipseArc(profile, 0.5f, 0.25f, -0.25f, 0.5f, 1, capRings);
    return Revolve(profile, segments);
}

MeshData ProceduralMeshes::Torus(int segments, int tubeSegments) {
    constexpr float kTubeRadius = 0.125f;
    // The tube's centre runs at 0.375, so the ring reaches from 0.25 to 0.5 from the axis.
    constexpr float kRingRadius = 0.5f - kTubeRadius;
    std::vector<ProfilePoint> profile;
    // The last step repeats the first point to close the tube, with v = 1 in place of 0.
    for (int step = 0; step <= tubeSegments; ++step) {
        const float angle = kTau * static_cast<float>(step) / static_cast<float>(tubeSegments);
        const float radial = std::cos(angle);
        const float up = std::sin(angle);
        profile.push_back({kRingRadius + kTubeRadius * radial, kTubeRadius * up, radial, up});
    }
    return Revolve(profile, segments);
}

}  // namespace qv
