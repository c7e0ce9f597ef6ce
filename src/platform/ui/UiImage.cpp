/*
 * Turns an image's settings into quads or a fan for the draw list. Draw first settles the picture,
 * with a run-time texture winning over the named sprite, then picks one path: filled, sliced, or a
 * single whole quad. The filled path takes its geometry from ImageGeometry and derives texture
 * coordinates from it. Animation reaches fillAmount through a channel of its own and passes the
 * rest to Graphic.
 */
#include "platform/ui/UiImage.h"

#include "platform/ui/SpriteLibrary.h"

namespace qv {

namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};
constexpr int kFillChannel = 100;  // above the colour channels of Graphic

}  // namespace

void UiImage::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor("sprite", sprite);
    visitor("imageType", imageType);
    visitor("fillMethod", fillMethod);
    visitor("fillOrigin", fillOrigin);
    visitor("fillClockwise", fillClockwise);
    visitor("fillAmount", fillAmount);
    visitor("cornerSize", cornerSize);
}

// Versions count across all images: the GPU keeps textures by image address, which a new image may reuse.
void UiImage::SetTexture(std::shared_ptr<const Image> texture) {
    static std::uint64_t lastVersion = 0;
    texture_ = std::move(texture);
    // Clearing the texture takes a new number too, so a number is not handed out twice; the first
    // one is 1.
    textureVersion_ = ++lastVersion;
}

int UiImage::FindAnimatedProperty(std::string_view name) const {
    return name == "fillAmount" ? kFillChannel : Graphic::FindAnimatedProperty(name);
}

float UiImage::GetAnimatedProperty(int channel) const {
    return channel == kFillChannel ? fillAmount : Graphic::GetAnimatedProperty(channel);
}

void UiImage::SetAnimatedProperty(int channel, float value) {
    if (channel == kFillChannel) fillAmount = value;
    else Graphic::SetAnimatedProperty(channel, value);
}

void UiImage::Draw(DrawListBuilder& builder, const UiDrawContext& context) {
    const Color tinted = TintedColor();
    if (tinted.a <= 0) return;
    // shown is null exactly when a run-time texture is set, so the later uses of the sprite's
    // border and version depend on that check.
    const Sprite* shown = texture_ ? nullptr : &SpriteLibrary::Shared().Find(sprite);
    const Image* image = texture_ ? texture_.get() : shown->image.get();
    const TextureRef texture{image, texture_ ? textureVersion_ : shown->version};
    if (imageType == ImageType::filled) {
        DrawFilled(builder, context.rect, tinted, texture);
        return;
    }
    // A run-time texture has no border, so a sliced image showing one falls through to the single
    // quad.
    const float border = shown != nullptr ? shown->border : 0;
    if (imageType == ImageType::sliced && image != nullptr && border > 0) {
        // cornerSize changes only the size on the canvas; the texture part always comes from the
        // sprite's border. With border 16, cornerSize 0 and a scale of 0.5 the corner is 8 units,
        // and in an image 64 wide it spans 16/64 = 0.25 of the texture.
        const float corner = (cornerSize > 0 ? cornerSize : border) * context.worldScale.y;
        const Vector2 uvCorner{border / static_cast<float>(image->width), border / static_cast<float>(image->height)};
        const ImageGeometry::NineSlice pieces = ImageGeometry::Sliced(context.rect, kWholeTexture, corner, uvCorner);
        for (const ImageGeometry::Quad& piece : pieces.shown()) builder.AddQuad(piece.rect, piece.uv, tinted, texture);
        return;
    }
    builder.AddQuad(context.rect, kWholeTexture, tinted, texture);
}

void UiImage::DrawFilled(DrawListBuilder& builder, const Rect& rect, Color tinted, TextureRef texture) {
    if (fillMethod != FillMethod::radial360) {
        const Rect filled = ImageGeometry::LinearFill(rect, fillMethod, fillOrigin, fillAmount);
        // Texture coordinates follow the filled part's place in the full rectangle, so the picture
        // is cropped, not squeezed: a filled left half gets u from 0 to 0.5.
        const Vector2 uvLow = ImageGeometry::UvAt(rect, kWholeTexture, filled.position());
        const Vector2 uvHigh = ImageGeometry::UvAt(rect, kWholeTexture, {filled.xMax(), filled.yMax()});
        builder.AddQuad(filled, {uvLow.x, uvLow.y, uvHigh.x - uvLow.x, uvHigh.y - uvLow.y}, tinted, texture);
        return;
    }
    ImageGeometry::RadialFill(rect, fillAmount, fillOrigin, fillClockwise, points_);
    // The fan needs one coordinate per point, in the same order; clearing keeps the storage for
    // the next draw.
    uvs_.clear();
    for (const Vector2& point : points_) uvs_.push_back(ImageGeometry::UvAt(rect, kWholeTexture, point));
    builder.AddFan(points_, uvs_, tinted, texture);
}

}  // namespace qv
