/*
 * Picks a face for each code point by trying the faces in order, opening them as needed and
 * remembering each answer.
 */
#include "platform/ui/FontChain.h"

namespace qv {

FontChain::FontChain(std::string name, std::vector<FontFace*> faces, FT_LibraryRec_* library)
    : name_(std::move(name)), faces_(std::move(faces)), library_(library) {}

FontFace* FontChain::Primary() {
    for (FontFace* face : faces_) {
        if (face->Open(library_)) return face;
    }
    return nullptr;
}

GlyphRef FontChain::Resolve(char32_t codePoint) {
    if (const auto found = resolved_.find(codePoint); found != resolved_.end()) return found->second;
    // Glyph 0 of the first face that opens is the fallback; if none opens, the face stays null,
    // and that result is cached as well.
    GlyphRef ref{Primary(), 0};
    for (FontFace* face : faces_) {
        if (!face->Open(library_)) continue;
        if (const std::uint32_t index = face->GlyphIndex(codePoint); index != 0) {
            ref = {face, index};
            break;
        }
    }
    resolved_.emplace(codePoint, ref);
    return ref;
}

}  // namespace qv
