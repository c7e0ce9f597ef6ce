#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMarkup.h"

namespace qv {

// A text label: colour markup, a font chain by name ("Title-JP", "Body-EN" or a face name), size,
// 9-way alignment, wrapping at spaces (and between CJK characters), line spacing and optional best fit.
// The layout is rebuilt only when something it depends on changes.
class Label final : public Graphic {
    QV_COMPONENT(Label)

public:
    std::string text;
    std::string font;  // empty: the default chain
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::upperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int bestFitMinSize = 10;
    bool richText = true;  // false shows markup tags as typed (player names)

    Label();
    void VisitFields(FieldVisitor& visitor) override;
    void Prepare(const UiDrawContext& context) override;
    void Draw(DrawListBuilder& builder, const UiDrawContext& context) override;

    // The last layout; valid after the interface system prepared this label.
    const TextLayout& layout() const { return layout_; }
    // Lays the text out in a box now (used by Prepare, and by tools that measure text).
    void LayOut(Vector2 boxSize, float screenScale);

private:
    struct LayoutKey {
        std::string text;
        std::string font;
        TextSettings settings;
        bool richText = true;
        Vector2 boxSize;
        float screenScale = 0;
        std::uint64_t atlasGeneration = 0;
    };

    bool KeyMatches(Vector2 boxSize, float screenScale, std::uint64_t generation) const;
    void ReserveForShortText();

    MarkedText marked_;
    std::u32string decoded_;  // the rich text before its tags are taken out
    TextLayout layout_;
    LayoutKey key_;
    bool laidOut_ = false;
};

}  // namespace qv
