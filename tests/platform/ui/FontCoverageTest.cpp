/*
 * Checks that the fonts in the shared FontLibrary can draw a sample line in each interface
 * language. One test asks each language's own title and body chains about single characters,
 * another lays out all the lines with a single chain, and the last looks up an unknown name. The
 * library is shared by the tests, so they read from the same chains and atlas.
 */
#include <gtest/gtest.h>

#include "platform/device/Log.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace qv {
namespace {

struct LanguageLine {
    const char* language;
    const char* text;
};

// "Tap to play" in every interface language; the Arabic line is stored shaped, in display order.
const LanguageLine kLines[] = {
    {"EN", "Tap to play"},
    {"RU", "Нажмите, чтобы играть"},
    {"FR", "Touchez l’écran pour jouer à Quorvex"},
    {"DE", "Tippen zum Spielen – größer"},
    {"ES", "¡Toca para jugar, señor!"},
    {"PT", "Toque para jogar, ação"},
    {"SA", "\uFE90\uFECC\uFEE0\uFEDF \uFEAE\uFED8\uFEE7\uFE8D"},
    {"JP", "タップしてプレイ"},
    {"KR", "탭하여 플레이"},
    {"CN", "点击开始游戏"},
    {"VN", "Chạm để chơi ngay"},
};

TEST(FontCoverageTest, EveryCharacterOfEveryLanguageHasAGlyphInBothFontLists) {
    FontLibrary& fonts = FontLibrary::Shared();
    for (const LanguageLine& line : kLines) {
        for (const FontRole role : {FontRole::title, FontRole::body}) {
            const std::string chainName = FontLibrary::ChainName(line.language, role);
            SCOPED_TRACE(chainName);
            FontChain* chain = fonts.Find(chainName);
            // Stops the whole test, because the chain is dereferenced just below.
            ASSERT_NE(chain, nullptr);
            // Decoded to code points first, so a character of several bytes is looked up once as a
            // whole. Spaces and punctuation need coverage too.
            for (const char32_t c : Utf8::Decode(line.text)) {
                EXPECT_TRUE(chain->Covers(c)) << "U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

TEST(FontCoverageTest, OneChainDrawsAllElevenLanguagesThroughItsFallbacks) {
    // The same chain is used for every line, so scripts its first font lacks must come from its
    // fallbacks.
    FontChain& chain = FontLibrary::Shared().FindOrDefault("Title-EN");
    for (const LanguageLine& line : kLines) {
        SCOPED_TRACE(line.language);
        TextLayout layout;
        layout.Build(TextMarkup::Parse(line.text), chain, FontLibrary::Shared().atlas(), {}, {400, 100}, 2);
        EXPECT_EQ(layout.missingGlyphs(), 0);
        EXPECT_FALSE(layout.glyphs().empty());
        for (const PlacedGlyph& glyph : layout.glyphs()) {
            // A glyph must have a visible width and a non-empty span in the atlas. The lines
            // contain spaces, so a zero-width quad placed for one would fail here.
            EXPECT_GT(glyph.quad.width, 0);
            EXPECT_GT(glyph.u1, glyph.u0);
        }
    }
}

TEST(FontCoverageTest, UnknownFontFallsBackToTheDefaultChain) {
    LogCapture log;
    // Compares addresses: the default chain itself must come back, not an equal copy.
    EXPECT_EQ(&FontLibrary::Shared().FindOrDefault("NoSuchFont"),
              FontLibrary::Shared().Find(FontLibrary::kDefaultChain));
    EXPECT_TRUE(log.Contains("NoSuchFont"));
}

}  // namespace
}  // namespace qv
