#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontFace.h"

struct FT_LibraryRec_;

namespace qv {

// The face that draws a code point and the glyph in it; glyphIndex 0 is the face's "missing" box.
struct GlyphRef {
    FontFace* face = nullptr;
    std::uint32_t glyphIndex = 0;
};

// A font as labels name it: faces tried in order until one has the character, so a label in any of the
// eleven languages draws every character of any other.
class FontChain {
public:
    FontChain(std::string name, std::vector<FontFace*> faces, FT_LibraryRec_* library);

    const std::string& name() const { return name_; }
    // The first face with a glyph; the primary face's missing glyph when none has one.
    GlyphRef Resolve(char32_t codePoint);
    bool Covers(char32_t codePoint) { return Resolve(codePoint).glyphIndex != 0; }
    // The face whose metrics set the line height; nullptr when no face opens.
    FontFace* Primary();

private:
    std::string name_;
    std::vector<FontFace*> faces_;
    FT_LibraryRec_* library_;
    std::unordered_map<char32_t, GlyphRef> resolved_;
};

}  // namespace qv
