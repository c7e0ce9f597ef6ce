/*
 * Finds font files on disk, creates the faces listed in the constructor and strings them into
 * named chains, one per language and role. The constructor's order matters: the file index feeds
 * AddFace, and the faces feed AddChain. Later lookups go through Find, which can build a chain
 * around a single face on demand, and FindOrDefault, which falls back to the default chain. The
 * library owns the faces, and chains hold plain pointers to them.
 */
#include "platform/ui/FontLibrary.h"

#include <algorithm>
#include <system_error>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/device/Log.h"
#include "platform/object/Assets.h"

namespace qv {

namespace {

constexpr std::string_view kLatinTitle = "NotoSans-Bold";
constexpr std::string_view kLatinBody = "NotoSans-Regular";
constexpr std::string_view kArabicTitle = "NotoSansArabic-Bold";
constexpr std::string_view kArabicBody = "NotoSansArabic-Regular";

// Each CJK collection holds the JP, KR, SC faces at indexes 0, 1, 2.
std::string CjkFace(std::string_view region, FontRole role) {
    // Has to spell the names used in the constructor's face table: region KR with the title role
    // gives "NotoSansCJKKR-Bold".
    return "NotoSansCJK" + std::string(region) + (role == FontRole::title ? "-Bold" : "-Regular");
}

// Han characters share code points across languages but differ in shape, so the language decides
// which region's face is used. Languages other than KR and CN get the Japanese one.
std::string_view CjkRegionOf(std::string_view language) {
    if (language == "KR") return "KR";
    if (language == "CN") return "SC";
    return "JP";
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        Log::Error("fonts: FreeType failed to start; text will not draw");
    }
    IndexFontFiles();
    static constexpr std::array<FaceFile, 10> kFaces{{
        {"NotoSans-Regular", "NotoSans-Regular.ttf", 0},
        {"NotoSans-Bold", "NotoSans-Bold.ttf", 0},
        {"NotoSansArabic-Regular", "NotoSansArabic-Regular.ttf", 0},
        {"NotoSansArabic-Bold", "NotoSansArabic-Bold.ttf", 0},
        {"NotoSansCJKJP-Regular", "NotoSansCJK-Regular.ttc", 0},
        {"NotoSansCJKKR-Regular", "NotoSansCJK-Regular.ttc", 1},
        {"NotoSansCJKSC-Regular", "NotoSansCJK-Regular.ttc", 2},
        {"NotoSansCJKJP-Bold", "NotoSansCJK-Bold.ttc", 0},
        {"NotoSansCJKKR-Bold", "NotoSansCJK-Bold.ttc", 1},
        {"NotoSansCJKSC-Bold", "NotoSansCJK-Bold.ttc", 2},
    }};
    // Faces come before chains, since AddChain looks them up by name and leaves out those it does
    // not find.
    for (const FaceFile& face : kFaces) AddFace(face);
    for (const std::string_view language : kLanguages) AddLanguageChains(language);
}

FontLibrary::~FontLibrary() {
    // Teardown runs from user to owner: chains point to faces, and each face must release its
    // FreeType handle before the FreeType library itself goes.
    chains_.clear();
    faces_.clear();
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

void FontLibrary::IndexFontFiles() {
    // Earlier roots win: the game's own fonts override the system's.
    const std::vector<std::filesystem::path> roots{Assets::Path("fonts"), "/usr/local/share/fonts", "/usr/share/fonts"};
    for (const auto& root : roots) {
        // With an error code the iterator does not throw for a missing or unreadable directory;
        // the walk of that root ends and the next root follows.
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // Files are keyed by bare name whatever their folder, and try_emplace keeps the first
            // path found, which is what lets earlier roots win.
            if (it->is_regular_file(error)) files_.try_emplace(it->path().filename().string(), it->path());
        }
    }
}

FontFace* FontLibrary::AddFace(const FaceFile& definition) {
    const auto file = files_.find(std::string(definition.file));
    if (file == files_.end()) {
        Log::Error("fonts: " + std::string(definition.file) + " not found (install fonts-noto-core, fonts-noto-cjk)");
        return nullptr;
    }
    // Ids count up from 1 over the faces actually created, so a missing file leaves no gap. The
    // glyph atlas builds its keys from them, so they must stay unique.
    const auto id = static_cast<std::uint16_t>(faces_.size() + 1);
    faces_.push_back(std::make_unique<FontFace>(std::string(definition.name), file->second, definition.index, id));
    return faces_.back().get();
}

FontFace* FontLibrary::FaceNamed(std::string_view name) const {
    for (const auto& face : faces_) {
        if (face->name() == name) return face.get();
    }
    return nullptr;
}

std::string FontLibrary::ChainName(std::string_view language, FontRole role) {
    return std::string(role == FontRole::title ? "Title-" : "Body-") + std::string(language);
}

void FontLibrary::AddLanguageChains(std::string_view language) {
    for (const FontRole role : {FontRole::title, FontRole::body}) {
        const bool title = role == FontRole::title;
        const std::string_view latin = title ? kLatinTitle : kLatinBody;
        const std::string_view arabic = title ? kArabicTitle : kArabicBody;
        const std::string cjk = CjkFace(CjkRegionOf(language), role);
        // The order decides which face draws a character that several contain. Arabic goes first
        // for SA and the regional CJK face for JP, KR and CN; the rest start with Latin, so RU's
        // title chain is NotoSans-Bold, NotoSansCJKJP-Bold, NotoSansArabic-Bold.
        std::vector<std::string_view> order{latin, cjk, arabic};
        if (language == "SA") order = {arabic, latin, cjk};
        if (language == "JP" || language == "KR" || language == "CN") order = {cjk, latin, arabic};
        AddChain(ChainName(language, role), order);
    }
}

FontChain& FontLibrary::AddChain(std::string name, const std::vector<std::string_view>& faceNames) {
    std::vector<FontFace*> faces;
    for (const std::string_view faceName : faceNames) {
        if (FontFace* face = FaceNamed(faceName)) faces.push_back(face);
    }
    // The chain takes a copy of the name, because the original is moved into the map key on the
    // next line.
    auto chain = std::make_unique<FontChain>(name, std::move(faces), library_);
    // The map holds chains by pointer, so references handed out survive a rehash. Adding a name
    // that already exists would destroy the old chain, however; Find adds one only after a failed
    // lookup.
    return *chains_.insert_or_assign(std::move(name), std::move(chain)).first->second;
}

FontChain* FontLibrary::Find(std::string_view name) {
    if (const auto found = chains_.find(std::string(name)); found != chains_.end()) return found->second.get();
    if (FaceNamed(name) == nullptr) return nullptr;
    // A single face named directly still falls back to every script.
    const std::string cjk = CjkFace("JP", FontRole::body);
    const std::vector<std::string_view> order{name, kLatinBody, cjk, kArabicBody};
    // The new chain is stored under the face's name, so the next Find for it returns from the
    // first line.
    return &AddChain(std::string(name), order);
}

FontChain& FontLibrary::FindOrDefault(std::string_view name) {
    // An empty name means the default chain and is not reported as unknown.
    if (FontChain* chain = Find(name.empty() ? kDefaultChain : name)) return *chain;
    if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), name) == reportedUnknown_.end()) {
        reportedUnknown_.emplace_back(name);
        Log::Error("fonts: unknown font '" + std::string(name) + "', using " + std::string(kDefaultChain));
    }
    // Cannot be null: the constructor adds a body chain for EN even if no font file was found.
    return *Find(kDefaultChain);
}

}  // namespace qv
