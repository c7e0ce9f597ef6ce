#pragma once

#include <string_view>

#include "platform/render/MeshData.h"

namespace qv {

// The renderer's built-in shapes, all centred at the origin and sized by the object's scale:
//   box, sphere, cylinder (axis y), capsule (axis y, rounded ends) and wedge fill the unit box;
//   wedge is a ramp rising along +z from height 0 at z = -0.5 to full height at z = +0.5;
//   torus lies in the xz plane, outer diameter 1, tube diameter 0.25;
//   quad is the unit square in the xy plane facing -z (towards a camera looking down +z);
//   disc and ring are a cylinder and a torus of few facets, for the many small things of a track (coins).
// AddToLibrary registers them in the MeshLibrary under their lower-case names; "box/long" is the box cut
// kLongBoxCuts times along z.
class ProceduralMeshes {
public:
    static void AddToLibrary(std::string_view owner);

    // Long boxes (rails, platforms) bend with the curved world, so their faces along z can be cut into pieces.
    static MeshData Box(int cutsAlongZ = 1);
    static MeshData Wedge();
    static MeshData Quad();
    static MeshData Cylinder(int segments = 24);
    static MeshData Sphere(int segments = 24, int rings = 12);
    static MeshData Capsule(int segments = 24, int capRings = 6);
    static MeshData Torus(int segments = 32, int tubeSegments = 12);

    // The bend is quadratic, so a chord of the 7 units that cut the longest boxes (41.5 long, the rails)
    // strays from it by under 0.01: far below a pixel where the bend is large.
    static constexpr int kLongBoxCuts = 6;
    // Twelve facets round and eight round the tube: a coin in 240 triangles (the full shapes take 864).
    static constexpr int kDiscSegments = 12;
    static constexpr int kRingSegments = 12;
    static constexpr int kRingTubeSegments = 8;
};

}  // namespace qv
