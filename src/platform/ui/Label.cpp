/*
 * Turns the label's text into placed glyphs and then into textured quads. Prepare converts the
 * scaled rectangle to unscaled units and passes it to LayOut, which parses, builds and records a
 * key of its inputs, or returns at once while that key still matches. Draw only reads the stored
 * layout and scales it back up, so Prepare has to come first.
 */
#include "platform/ui/Label.h"

#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Utf8.h"

namespace qv {

void Label::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor("text", text);
    visitor("font", font);
    visitor("fontSize", fontSize);
    visitor("alignment", alignment);
    visitor("wrap", wrap);
    visitor("lineSpacing", lineSpacing);
    visitor("bestFit", bestFit);
    visitor("bestFitMinSize", bestFitMinSize);
    visitor("richText", richText);
}

// The atlas generation is part of the match because glyph positions in the atlas are stale once it
// starts over. The strings are compared last, after the cheap fields have had their chance to
// fail.
bool Label::KeyMatches(Vector2 boxSize, float screenScale, std::uint64_t generation) const {
    const TextSettings settings{fontSize, alignment, wrap, lineSpacing, bestFit, bestFitMinSize};
    return laidOut_ && key_.atlasGeneration == generation && key_.boxSize == boxSize &&
           key_.screenScale == screenScale && key_.settings == settings && key_.richText == richText &&
           key_.font == font && key_.text == text;
}

// Room is made as the label is made (with its scene or its clone), not as it first shows in play.
Label::Label() { ReserveForShortText(); }

void Label::ReserveForShortText() {
    // Texts that change in play (a score, a count, a pop-up) stay short; they grow within this.
    constexpr std::size_t kShortText = 16;
    decoded_.reserve(kShortText);
    marked_.text.reserve(kShortText);
    layout_.Reserve(kShortText);
}

void Label::LayOut(Vector2 boxSize, float screenScale) {
    FontLibrary& fonts = FontLibrary::Shared();
    GlyphAtlas& atlas = fonts.atlas();
    if (KeyMatches(boxSize, screenScale, atlas.generation())) return;
    // Markup depends only on the text and the richText flag, so a new box, font or scale reuses
    // marked_ and repeats just the layout.
    if (!laidOut_ || key_.text != text || key_.richText != richText) {
        if (richText) {
            TextMarkup::ParseInto(text, marked_, decoded_);
        } else {
            // DecodeAppend adds to the end, so the old text must go first; spans left by an
            // earlier markup parse would colour the wrong characters.
            marked_.text.clear();
            marked_.spans.clear();
            Utf8::DecodeAppend(text, marked_.text);
        }
    }
    const TextSettings settings{fontSize, alignment, wrap, lineSpacing, bestFit, bestFitMinSize};
    FontChain& chain = fonts.FindOrDefault(font);
    const std::uint64_t generation = atlas.generation();
    layout_.Build(marked_, chain, atlas, settings, boxSize, screenScale);
    // The atlas started over while this text was rasterised: lay it out once more on the fresh pages.
    if (atlas.generation() != generation) layout_.Build(marked_, chain, atlas, settings, boxSize, screenScale);
    key_.text = text;
    key_.font = font;
    key_.settings = settings;
    key_.richText = richText;
    key_.boxSize = boxSize;
    key_.screenScale = screenScale;
    // Read again after building: storing the number taken before a restart would make the next
    // call miss and lay out again.
    key_.atlasGeneration = atlas.generation();
    laidOut_ = true;
}

void Label::Prepare(const UiDrawContext& context) {
    const Vector2 scale = context.worldScale;
    if (scale.x <= 0 || scale.y <= 0) return;
    // A rectangle 200 wide at scale 2 is laid out 100 wide, so scaling does not move the line
    // breaks. Only the vertical scale feeds the text's screen scale.
    LayOut({context.rect.width / scale.x, context.rect.height / scale.y}, context.screenScale * scale.y);
}

void Label::Draw(DrawListBuilder& builder, const UiDrawContext& context) {
    if (!laidOut_ || context.worldScale.x <= 0 || context.worldScale.y <= 0) return;
    const auto& pages = FontLibrary::Shared().atlas().pages();
    const Color own = TintedColor();
    const Vector2 scale = context.worldScale;
    for (const PlacedGlyph& glyph : layout_.glyphs()) {
        if (glyph.page < 0 || static_cast<std::size_t>(glyph.page) >= pages.size()) continue;
        const AtlasPage& page = *pages[static_cast<std::size_t>(glyph.page)];
        Color tinted = own;
        // A span replaces the label's own colour but keeps its fade: span alpha 0.5 with label
        // alpha 0.5 gives 0.25 before the tint.
        if (glyph.spanColored)
            tinted =
                Color{glyph.spanColor.r, glyph.spanColor.g, glyph.spanColor.b, glyph.spanColor.a * color.a} * tint();
        const Rect quad{context.rect.x + glyph.quad.x * scale.x, context.rect.y + glyph.quad.y * scale.y,
                        glyph.quad.width * scale.x, glyph.quad.height * scale.y};
        builder.AddQuad(quad, {glyph.u0, glyph.v0, glyph.u1 - glyph.u0, glyph.v1 - glyph.v0}, tinted,
                        {&page.image, page.version});
    }
}

}  // namespace qv
