#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontChain.h"
#include "platform/ui/GlyphAtlas.h"

namespace qv {

// Font list A serves titles, buttons and short labels (bold); list B longer notes (regular).
enum class FontRole { title, body };

// The process's fonts: the Noto faces found on disk, one title and one body chain per interface language
// ("Title-JP", "Body-JP"), and the glyph atlas they rasterise into. Fonts are looked up in
// <assets>/fonts first, then under /usr/share/fonts.
class FontLibrary {
public:
    // The interface language columns, in table order.
    static constexpr std::array<std::string_view, 11> kLanguages{"EN", "RU", "FR", "DE", "ES", "PT",
                                                                 "SA", "JP", "KR", "CN", "VN"};
    static constexpr std::string_view kDefaultChain = "Body-EN";

    static FontLibrary& Shared();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static std::string ChainName(std::string_view language, FontRole role);
    // A chain by name, or a face by name ("NotoSans-Bold") backed by the default chain; nullptr if unknown.
    FontChain* Find(std::string_view name);
    // As Find, falling back to the default chain (logged once per unknown name).
    FontChain& FindOrDefault(std::string_view name);

    GlyphAtlas& atlas() { return atlas_; }

private:
    struct FaceFile {
        std::string_view name;
        std::string_view file;
        int index;
    };

    void IndexFontFiles();
    FontFace* AddFace(const FaceFile& definition);
    FontFace* FaceNamed(std::string_view name) const;
    void AddLanguageChains(std::string_view language);
    FontChain& AddChain(std::string name, const std::vector<std::string_view>& faceNames);

    FT_LibraryRec_* library_ = nullptr;
    std::unordered_map<std::string, std::filesystem::path> files_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::unordered_map<std::string, std::unique_ptr<FontChain>> chains_;
    std::vector<std::string> reportedUnknown_;
    GlyphAtlas atlas_;
};

}  // namespace qv
