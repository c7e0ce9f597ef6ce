#pragma once

#include <string>

#include "platform/render/RenderComponent.h"

namespace qv {

struct MeshData;

// Draws one of the built-in meshes (see MeshLibrary) with the object's transform; the scale gives its size.
class MeshRenderer final : public RenderComponent {
    QV_COMPONENT(MeshRenderer)

public:
    std::string mesh = "box";
    Color color = Color::white();
    float emission = 0;   // 0..1: how much the colour glows regardless of light
    std::string texture;  // optional, relative to assets/textures
    bool lit = true;
    bool transparent = false;

    void VisitFields(FieldVisitor& v) override {
        v("mesh", mesh);
        v("color", color);
        v("emission", emission);
        v("texture", texture);
        v("lit", lit);
        v("transparent", transparent);
    }

    // The mesh named by `mesh` (its long variant for an object that long along z), or nullptr (logged once
    // per name) when there is no such mesh.
    const MeshData* ResolveMesh(float lengthAlongZ);

protected:
    void Attach(Renderer& renderer) override;
    void Detach(Renderer& renderer) override;

private:
    std::string resolvedName_;
    const MeshData* resolved_ = nullptr;
    const MeshData* resolvedLong_ = nullptr;
};

}  // namespace qv
