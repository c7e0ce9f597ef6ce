/*
 * GLSL 3.30 source for the renderer's mesh, sky, particle and overlay programs, held as string
 * constants. Shared blocks for instancing, bending, fog and light are macros that the preprocessor
 * pastes in between string pieces, so the adjacent literals join into one source with the version
 * directive first. The pasted uniforms and functions must come before the main that uses them.
 * Meshes have two routes to the same colour formula, one evaluated per pixel and one per vertex,
 * and a change to either has to be mirrored in the other. Fog and light use the unbent world
 * position; bending touches only the position sent to the rasteriser.
 */
#pragma once

namespace qv::glsl {

// The world bend shared by meshes and particles: offset grows with the square of the distance ahead.
#define QV_GLSL_BEND                                                    \
    "uniform vec3 uCameraPosition;\n"                                   \
    "uniform vec2 uCurvature;\n"                                        \
    "vec3 Bend(vec3 world) {\n"                                         \
    "    float ahead = max(world.z - uCameraPosition.z, 0.0) * 0.01;\n" \
    "    world.xy += uCurvature * ahead * ahead;\n"                     \
    "    return world;\n"                                               \
    "}\n"

// Linear fog over view distance plus height fog that thickens towards the ground.
#define QV_GLSL_FOG                                                                              \
    "uniform vec3 uFogColor;\n"                                                                  \
    "uniform vec2 uFogRange;\n"                                                                  \
    "uniform float uHeightFog;\n"                                                                \
    "float FogAmount(vec3 world, vec3 eye) {\n"                                                  \
    "    float distance = length(world - eye);\n"                                                \
    "    float amount = uFogRange.y > uFogRange.x\n"                                             \
    "        ? clamp((distance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 0.0;\n" \
    "    if (uHeightFog > 0.0) {\n"                                                              \
    "        float thickness = exp(-max(world.y, 0.0) * 0.08);\n"                                \
    "        amount = max(amount, 1.0 - exp(-uHeightFog * distance * thickness));\n"             \
    "    }\n"                                                                                    \
    "    return amount;\n"                                                                       \
    "}\n"                                                                                        \
    "vec3 Fog(vec3 rgb, vec3 world, vec3 eye) { return mix(rgb, uFogColor, FogAmount(world, eye)); }\n"

// The sun's diffuse light, a sky term that lights upward faces more, a highlight and a rim: the lit colour
// is base * scale + add.
#define QV_GLSL_LIGHT                                                               \
    "uniform vec3 uLightDirection;\n"                                               \
    "uniform vec3 uLightColor;\n"                                                   \
    "uniform vec3 uAmbient;\n"                                                      \
    "void Light(vec3 n, vec3 toEye, out vec3 scale, out vec3 add) {\n"              \
    "    float diffuse = max(dot(n, uLightDirection), 0.0);\n"                      \
    "    float sky = 0.7 + 0.3 * n.y;\n"                                            \
    "    float highlight = max(dot(n, normalize(uLightDirection + toEye)), 0.0);\n" \
    "    highlight *= highlight; highlight *= highlight; highlight *= highlight;\n" \
    "    float shine = highlight * highlight * highlight * 0.18;\n"                 \
    "    float edge = 1.0 - max(dot(n, toEye), 0.0);\n"                             \
    "    scale = uAmbient * sky + uLightColor * diffuse;\n"                         \
    "    add = uLightColor * shine + edge * edge * edge * 0.12;\n"                  \
    "}\n"

// The instance's model matrix and the normal it turns; for a rotation times a scale, the inverse transpose
// divides each axis by its squared length.
#define QV_GLSL_INSTANCE                                                                           \
    "layout(location = 0) in vec3 aPosition;\n"                                                    \
    "layout(location = 1) in vec3 aNormal;\n"                                                      \
    "layout(location = 2) in vec2 aUv;\n"                                                          \
    "layout(location = 3) in vec4 aModel0;\n"                                                      \
    "layout(location = 4) in vec4 aModel1;\n"                                                      \
    "layout(location = 5) in vec4 aModel2;\n"                                                      \
    "layout(location = 6) in vec4 aModel3;\n"                                                      \
    "layout(location = 7) in vec4 aColor;\n"                                                       \
    "layout(location = 8) in vec4 aParams;\n"                                                      \
    "uniform mat4 uViewProjection;\n"                                                              \
    "mat4 Model() { return mat4(aModel0, aModel1, aModel2, aModel3); }\n"                          \
    "vec3 WorldNormal(mat4 model) {\n"                                                             \
    "    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;\n"                             \
    "    return x * (aNormal.x / max(dot(x, x), 1e-8)) + y * (aNormal.y / max(dot(y, y), 1e-8))\n" \
    "         + z * (aNormal.z / max(dot(z, z), 1e-8));\n"                                         \
    "}\n"

// Places one instance's vertex and leaves the shading to the fragment stage. The normal goes out
// unnormalised, because interpolation would shorten it again and the fragment shader normalises it
// anyway. The bend is applied last and only to gl_Position, so lights and fog see a flat world.
// With the camera at z 0, a vertex at z 100 has ahead = 1 and moves by uCurvature, one at z 200
// moves by four times that, and anything behind the camera stays where it is.
inline constexpr const char* kMeshVertex = "#version 330 core\n" QV_GLSL_INSTANCE QV_GLSL_BEND
                                           "out vec3 vNormal;\n"
                                           "out vec2 vUv;\n"
                                           "out vec4 vColor;\n"
                                           "out vec3 vParams;\n"
                                           "out vec3 vWorld;\n"
                                           "void main() {\n"
                                           "    mat4 model = Model();\n"
                                           "    vec4 world = model * vec4(aPosition, 1.0);\n"
                                           "    vNormal = WorldNormal(model);\n"
                                           "    vUv = aUv;\n"
                                           "    vColor = aColor;\n"
                                           "    vParams = aParams.xyz;\n"
                                           "    vWorld = world.xyz;\n"
                                           "    gl_Position = uViewProjection * vec4(Bend(world.xyz), 1.0);\n"
                                           "}\n";

// Per-pixel shading, where the order of the steps matters. vParams.z blends from the plain texel
// (0) to the lit one (1), vParams.x then blends towards 1.35 times the texel, which replaces light
// instead of adding to it, and vParams.y scales the result. Fog comes last so that brightness does
// not dim the fog colour. With z = 1, x = 0.5 and y = 1 the pixel is half the lit colour plus
// 0.675 of the texel, before fog. Alpha is not affected by light or fog.
inline constexpr const char* kMeshFragment =
    "#version 330 core\n"
    "in vec3 vNormal;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in vec3 vParams;\n"
    "in vec3 vWorld;\n"
    "uniform sampler2D uTexture;\n"
    "uniform vec3 uEye;\n" QV_GLSL_FOG QV_GLSL_LIGHT
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 base = texture(uTexture, vUv) * vColor;\n"
    "    vec3 scale, add;\n"
    "    Light(normalize(vNormal), normalize(uEye - vWorld), scale, add);\n"
    "    vec3 rgb = mix(base.rgb, base.rgb * scale + add, vParams.z);\n"
    "    rgb = mix(rgb, base.rgb * 1.35, vParams.x);\n"
    "    rgb *= vParams.y;\n"
    "    fragColor = vec4(Fog(rgb, vWorld, uEye), base.a);\n"
    "}\n";

// The software path: light, emission, night dimming and fog are all linear in the texel, so the vertex
// folds them into texel * vScale + vAdd and a pixel costs one texture read and one multiply-add.
inline constexpr const char* kPerVertexMeshVertex =
    "#version 330 core\n" QV_GLSL_INSTANCE QV_GLSL_BEND QV_GLSL_FOG QV_GLSL_LIGHT
    "uniform vec3 uEye;\n"
    "out vec2 vUv;\n"
    "out vec3 vScale;\n"
    "out vec3 vAdd;\n"
    "out float vAlpha;\n"
    "void main() {\n"
    "    mat4 model = Model();\n"
    "    vec3 world = (model * vec4(aPosition, 1.0)).xyz;\n"
    "    vec3 scale, add;\n"
    "    Light(normalize(WorldNormal(model)), normalize(uEye - world), scale, add);\n"
    "    float lit = aParams.z, glow = aParams.x, brightness = aParams.y;\n"
    "    float clear = 1.0 - FogAmount(world, uEye);\n"
    "    vec3 factor = (mix(vec3(1.0), scale, lit) * (1.0 - glow) + 1.35 * glow) * brightness * clear;\n"
    "    vScale = factor * aColor.rgb;\n"
    "    vAdd = add * (lit * (1.0 - glow) * brightness * clear) + uFogColor * (1.0 - clear);\n"
    "    vAlpha = aColor.a;\n"
    "    vUv = aUv;\n"
    "    gl_Position = uViewProjection * vec4(Bend(world), 1.0);\n"
    "}\n";

// Finishes the sum prepared per vertex. Because vAdd already holds the fog share, a black texel
// still fades to the fog colour: at a fog amount of 0.75, vScale and the highlight keep a quarter
// of their strength and vAdd gains 0.75 of uFogColor. Light and fog are interpolated across each
// triangle here, so large triangles show highlights and fog more coarsely than in the per-pixel
// program.
inline constexpr const char* kPerVertexMeshFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "in vec3 vScale;\n"
    "in vec3 vAdd;\n"
    "in float vAlpha;\n"
    "uniform sampler2D uTexture;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 texel = texture(uTexture, vUv);\n"
    "    fragColor = vec4(texel.rgb * vScale + vAdd, texel.a * vAlpha);\n"
    "}\n";

// Covers the whole view with one triangle built from gl_VertexID, so it reads no vertex attributes
// and expects a draw of three vertices. IDs 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1,
// 3); the parts outside -1 to 1 are clipped away. With z equal to w the sky lies exactly on the
// far plane, so a depth test against a buffer cleared to 1 has to accept equal depth for it to
// appear.
inline constexpr const char* kSkyVertex =
    "#version 330 core\n"
    "out vec2 vNdc;\n"
    "void main() {\n"
    "    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;\n"
    "    vNdc = corner;\n"
    "    gl_Position = vec4(corner, 1.0, 1.0);\n"
    "}\n";

// Turns each pixel into a view direction, then layers gradient, clouds and sun, so the sun shows
// over the clouds. The direction is taken from the origin, which requires a matrix without the
// camera's translation. The azimuth jumps by a full turn behind the viewer, and the whole-number
// factors 5, 13 and 29 keep the puffs seamless there. The puffs range beyond 0 to 1, hence the
// clamp, whose 0.9 limit lets some gradient through. uSunSize is an angular radius in radians: the
// disc is solid up to 0.85 of it, and zero skips the sun and the division by it.
inline constexpr const char* kSkyFragment =
    "#version 330 core\n"
    "in vec2 vNdc;\n"
    "uniform mat4 uInverseRotationProjection;\n"
    "uniform vec3 uTop;\n"
    "uniform vec3 uBottom;\n"
    "uniform vec3 uSun;\n"
    "uniform vec3 uSunDirection;\n"
    "uniform float uSunSize;\n"
    "uniform vec3 uCloud;\n"
    "uniform float uCloudAmount;\n"
    "uniform float uCloudElevation;\n"
    "uniform float uRotation;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 far = uInverseRotationProjection * vec4(vNdc, 1.0, 1.0);\n"
    "    vec3 dir = normalize(far.xyz / far.w);\n"
    // Eased at both ends, so neither the horizon nor the top of the gradient shows as a line.
    "    vec3 rgb = mix(uBottom, uTop, smoothstep(-0.06, 0.65, dir.y));\n"
    "    float azimuth = atan(dir.x, dir.z) + uRotation;\n"
    "    float elevation = asin(clamp(dir.y, -1.0, 1.0));\n"
    "    if (uCloudAmount > 0.0) {\n"
    "        float band = 1.0 - smoothstep(0.0, 0.16, abs(elevation - uCloudElevation));\n"
    "        float puffs = 0.5 + 0.3 * sin(azimuth * 5.0) + 0.2 * sin(azimuth * 13.0 + 1.7)\n"
    "                    + 0.15 * sin(azimuth * 29.0 + elevation * 40.0);\n"
    "        rgb = mix(rgb, uCloud, clamp(band * puffs * uCloudAmount * 1.4, 0.0, 0.9));\n"
    "    }\n"
    "    if (uSunSize > 0.0) {\n"
    "        float angle = acos(clamp(dot(dir, uSunDirection), -1.0, 1.0));\n"
    "        float disc = 1.0 - smoothstep(uSunSize * 0.85, uSunSize, angle);\n"
    "        float glow = exp(-angle / (uSunSize * 3.0)) * 0.45;\n"
    "        rgb = mix(rgb, uSun, clamp(disc + glow, 0.0, 1.0));\n"
    "    }\n"
    "    fragColor = vec4(rgb, 1.0);\n"
    "}\n";

// Builds a camera-facing square from gl_VertexID: IDs 0 to 3 give the corners (0, 0), (1, 0), (0,
// 1) and (1, 1), which is triangle strip order. Centre, size and colour must be the same for all
// four corners, so they have to advance per instance. The corner is shifted by half before
// scaling, which makes aCentreSize.w the full side length: a size of 2 reaches 1 unit from the
// centre along each camera axis. The same bend as for meshes keeps particles in place beside them.
inline constexpr const char* kParticleVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec4 aCentreSize;\n"
    "layout(location = 1) in vec4 aColor;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uCameraRight;\n"
    "uniform vec3 uCameraUp;\n" QV_GLSL_BEND
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out vec3 vWorld;\n"
    "void main() {\n"
    "    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));\n"
    "    vUv = corner;\n"
    "    vColor = aColor;\n"
    "    vec3 offset = uCameraRight * (corner.x - 0.5) + uCameraUp * (corner.y - 0.5);\n"
    "    vec3 world = aCentreSize.xyz + offset * aCentreSize.w;\n"
    "    vWorld = world;\n"
    "    gl_Position = uViewProjection * vec4(Bend(world), 1.0);\n"
    "}\n";

// Without a texture the particle is a round spot: opaque up to 0.2 from the centre of the square,
// then fading to nothing at 0.5, where the circle touches the edges. The corners, about 0.71 away,
// are therefore fully transparent. With a texture, its own alpha gives the shape and the disc is
// ignored. Fog changes the colour but leaves the alpha alone.
inline constexpr const char* kParticleFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in vec3 vWorld;\n"
    "uniform sampler2D uTexture;\n"
    "uniform int uTextured;\n"
    "uniform vec3 uEye;\n" QV_GLSL_FOG
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    float disc = 1.0 - smoothstep(0.2, 0.5, length(vUv - 0.5));\n"
    "    vec4 base = uTextured != 0 ? texture(uTexture, vUv) * vColor : vec4(vColor.rgb, vColor.a * disc);\n"
    "    fragColor = vec4(Fog(base.rgb, vWorld, uEye), base.a);\n"
    "}\n";

// Maps canvas coordinates, with the origin at the top left and y pointing down, to clip space,
// where y points up; hence the flipped sign for y. On a 480 by 800 canvas the point (240, 200)
// becomes (0, 0.5). The result fills whatever viewport is set, and uCanvasSize must not be zero in
// either direction.
inline constexpr const char* kOverlayVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec2 aPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform vec2 uCanvasSize;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    vec2 unit = aPosition / uCanvasSize;\n"
    "    gl_Position = vec4(unit.x * 2.0 - 1.0, 1.0 - unit.y * 2.0, 0.0, 1.0);\n"
    "}\n";

// Tints the texture by the vertex colour, alpha included. A plain coloured shape needs no program
// of its own: with a white texture bound, the product is just the vertex colour. The shared macros
// are undefined right below, so a shader that uses them has to be defined above that point.
inline constexpr const char* kOverlayFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "uniform sampler2D uTexture;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = texture(uTexture, vUv) * vColor; }\n";

#undef QV_GLSL_BEND
#undef QV_GLSL_FOG
#undef QV_GLSL_LIGHT
#undef QV_GLSL_INSTANCE

}  // namespace qv::glsl
