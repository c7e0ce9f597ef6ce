#pragma once

#include "platform/math/Color.h"
#include "platform/ui/MeshModifier.h"

namespace qv {

enum class GradientType { Vertical = 0, Horizontal = 1 };

// Paints an interface element's vertices from EndColor (bottom or left) to StartColor (top or right),
// in place of their own colours; Offset shifts the blend towards EndColor.
class Gradient final : public MeshModifier {
    QV_COMPONENT(Gradient)

public:
    GradientType gradientType = GradientType::Vertical;
    float offset = 0;
    Color startColor = Color::white();
    Color endColor = Color::black();

    void VisitFields(FieldVisitor& visitor) override;
    void ModifyMesh(std::span<DrawList2D::Vertex> vertices, float alpha) const override;

private:
    // The vertex's place along the gradient: up (canvas y runs down) or right.
    float Along(const DrawList2D::Vertex& vertex) const;
};

}  // namespace qv
