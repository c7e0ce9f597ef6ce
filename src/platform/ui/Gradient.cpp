/*
 * Recolours a finished set of vertices by where each lies between the lowest and highest of them
 * along the chosen axis.
 */
#include "platform/ui/Gradient.h"

#include <algorithm>

namespace qv {

void Gradient::VisitFields(FieldVisitor& visitor) {
    visitor("GradientType", gradientType);
    visitor("Offset", offset);
    visitor("StartColor", startColor);
    visitor("EndColor", endColor);
}

float Gradient::Along(const DrawList2D::Vertex& vertex) const {
    return gradientType == GradientType::Vertical ? -vertex.position.y : vertex.position.x;
}

void Gradient::ModifyMesh(std::span<DrawList2D::Vertex> vertices, float alpha) const {
    if (vertices.empty()) return;
    const auto [lowest, highest] = std::minmax_element(
        vertices.begin(), vertices.end(), [this](const auto& a, const auto& b) { return Along(a) < Along(b); });
    const float low = Along(*lowest);
    const float span = Along(*highest) - low;
    // For a vertical gradient over y 10 to 50, the vertex at y 20 lies 0.75 of the way up; an
    // offset of 0.25 makes t 0.5, an even mix.
    for (DrawList2D::Vertex& vertex : vertices) {
        // A flat element (one row of vertices) takes EndColor throughout.
        const float t = span > 0 ? (Along(vertex) - low) / span - offset : -offset;
        vertex.color = Color::Lerp(endColor, startColor, t);  // t limited to [0, 1]
        // The blend has replaced the vertex's own alpha, so the fade has to be applied again here.
        vertex.color.a *= alpha;
    }
}

}  // namespace qv
