#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageGeometry.h"

namespace qv {

// An image: a sprite by name (or a texture set at run time) tinted by its colour, drawn whole, sliced
// with fixed corners (rounded panels) or filled part-way (progress bars, radial countdowns).
class UiImage final : public Graphic {
    QV_COMPONENT(UiImage)

public:
    std::string sprite;
    ImageType imageType = ImageType::simple;  // "type" names the component in scene data
    FillMethod fillMethod = FillMethod::horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    float cornerSize = 0;  // sliced corners in canvas units; 0: the sprite's own border

    void VisitFields(FieldVisitor& visitor) override;
    void Draw(DrawListBuilder& builder, const UiDrawContext& context) override;

    // Shows a texture made at run time (a downloaded avatar) instead of the sprite; nullptr goes back.
    void SetTexture(std::shared_ptr<const Image> texture);
    const std::shared_ptr<const Image>& texture() const { return texture_; }

    // Adds "fillAmount" to the colour channels.
    int FindAnimatedProperty(std::string_view name) const override;
    float GetAnimatedProperty(int channel) const override;
    void SetAnimatedProperty(int channel, float value) override;

private:
    void DrawFilled(DrawListBuilder& builder, const Rect& rect, Color tinted, TextureRef texture);

    std::shared_ptr<const Image> texture_;
    std::uint64_t textureVersion_ = 0;
    std::vector<Vector2> points_;
    std::vector<Vector2> uvs_;
};

}  // namespace qv
