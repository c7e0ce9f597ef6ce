/*
 * Checks the text table the game ships with: its counts, a few exact texts, composed entries, font
 * coverage and script rules, and that a broken table is refused. The real table is loaded once for
 * the whole suite into static state of AllLanguages, and every test reads that copy. Text takes
 * either an explicit column or the current Modules::indexLanguage, while ListText is called
 * without a column and so depends on that index. The last test calls Load again on a bad file, so
 * it also shows that the shared table survives a failure.
 */
#include "frontend/texts/AllLanguages.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/Assets.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Utf8.h"

namespace qv {
namespace {

class AllLanguagesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Assets::SetRoot(QV_TEST_ASSETS);
        ASSERT_TRUE(AllLanguages::Load());
    }
    // The language index is static and outlives a test, so it goes back to column 0 here;
    // otherwise a test that ends on another column would change what the next one reads.
    void TearDown() override { Modules::indexLanguage = 0; }
};

// The counts are exact, so adding or removing a key or list entry in the shipped table means
// updating them here, and the 157 again in the refusal test.
TEST_F(AllLanguagesTest, TheShippedTableHasEveryTextAndList) {
    EXPECT_EQ(AllLanguages::Keys().size(), 157u);
    EXPECT_EQ(AllLanguages::ListSize("heroInfoHero"), 7u);
    EXPECT_EQ(AllLanguages::ListSize("heroInfoHoverboard"), 10u);
    EXPECT_EQ(AllLanguages::ListSize("otherNameItemBonus"), 5u);
    EXPECT_EQ(AllLanguages::ListSize("otherInfoItemBonus"), 5u);
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay"), "Tap to play");
    Modules::indexLanguage = 7;
    EXPECT_EQ(AllLanguages::Text("menuTapToPlay"), "タップして プレイ");
    // Entry 1 is the second one, since lists count from 0. "Outspace SL" is 11 bytes long, so only
    // the start of the text is compared.
    EXPECT_EQ(AllLanguages::ListText("heroInfoHoverboard", 1).substr(0, 11), "Outspace SL");
}

TEST_F(AllLanguagesTest, ComposedEntriesCarryTheTitleAndTheInviteReward) {
    for (std::size_t column = 0; column < AllLanguages::kColumns; ++column) {
        SCOPED_TRACE(AllLanguages::listLangShort[column]);
        EXPECT_EQ(AllLanguages::Text("notifiTitle", column), "Quorvex");
        EXPECT_NE(AllLanguages::Text("menuNoteInvite", column).find("300"), std::string::npos);
        EXPECT_NE(AllLanguages::Text("menuInforDetail", column).find("Quorvex"), std::string::npos);
        // A brace left in the text would mean a placeholder was not filled in when the entry was
        // composed.
        EXPECT_EQ(AllLanguages::Text("menuInforDetail", column).find('{'), std::string::npos);
    }
    EXPECT_EQ(AllLanguages::Text("menuInforEnd", 3), "points, in Quorvex, what about you?");
    EXPECT_NE(AllLanguages::Text("menuInforEnd", 10), AllLanguages::Text("menuInforEnd", 0));
}

TEST_F(AllLanguagesTest, EveryCharacterIsInItsColumnsFonts) {
    FontLibrary& fonts = FontLibrary::Shared();
    std::vector<std::pair<std::string, const std::string*>> entries;
    for (const std::string& key : AllLanguages::Keys()) {
        for (std::size_t column = 0; column < AllLanguages::kColumns; ++column) {
            // Only the address is kept, so the table must not be loaded again while entries is in
            // use.
            entries.emplace_back(key, &AllLanguages::Text(key, column));
        }
    }
    for (std::size_t column = 0; column < AllLanguages::kColumns; ++column) {
        // ListText has no column argument here, so the index must be set before each round of
        // lists.
        Modules::indexLanguage = static_cast<int>(column);
        for (const char* key : {"heroInfoHero", "heroInfoHoverboard", "otherNameItemBonus", "otherInfoItemBonus"}) {
            for (std::size_t entry = 0; entry < AllLanguages::ListSize(key); ++entry) {
                entries.emplace_back(key, &AllLanguages::ListText(key, entry));
            }
        }
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::size_t column = index % AllLanguages::kColumns;
        const auto& [key, text] = entries[index];
        for (const FontRole role : {FontRole::title, FontRole::body}) {
            FontChain* chain = fonts.Find(FontLibrary::ChainName(AllLanguages::listLangShort[column], role));
            ASSERT_NE(chain, nullptr);
            for (const char32_t codePoint : Utf8::Decode(*text)) {
                // A line feed is layout, not a glyph, so the fonts need not cover it.
                if (codePoint == U'\n') continue;
                EXPECT_TRUE(chain->Covers(codePoint))
                    << key << " in " << chain->name() << ": U+" << std::hex << static_cast<unsigned>(codePoint);
            }
        }
    }
}

TEST_F(AllLanguagesTest, ScriptConventionsHold) {
    for (const std::string& key : AllLanguages::Keys()) {
        SCOPED_TRACE(key);
        for (const char32_t codePoint : Utf8::Decode(AllLanguages::Text(key, 6))) {
            // U+0621 to U+064A are the plain Arabic letters; the shaped presentation forms lie in
            // other blocks.
            EXPECT_FALSE(codePoint >= 0x0621 && codePoint <= 0x064A) << "Arabic is stored in presentation forms";
        }
        for (const std::size_t column : {7u, 9u}) {
            const std::u32string text = Utf8::Decode(AllLanguages::Text(key, column));
            // The length is in code points, not bytes. Fourteen characters pass without a space,
            // fifteen need at least one, and only U+0020 counts.
            if (text.size() > 14) {
                EXPECT_NE(text.find(U' '), std::u32string::npos) << "phrases need wrap points";
            }
        }
    }
}

TEST_F(AllLanguagesTest, ATableWithAShortKeyIsRefusedAndTheOldOneStays) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "qv-texts-test";
    std::filesystem::create_directories(root / "texts");
    // The key has 10 texts against 11 columns. The stream is a temporary, so the file is flushed
    // and closed at the end of this statement, before Load reads it.
    std::ofstream(root / "texts" / "AllLanguages.json")
        << R"({"gameName": "Q", "columns": ["EN","RU","FR","DE","ES","PT","SA","JP","KR","CN","VN"],
              "texts": {"menuOn": ["On","On","On","On","On","On","On","On","On","On"]}, "lists": {}})";
    const std::filesystem::path shipped = Assets::Root();
    Assets::SetRoot(root);
    LogCapture log;
    EXPECT_FALSE(AllLanguages::Load());
    // The shipped root comes back before the checks, so neither their outcome nor the removal of
    // the folder affects later reads.
    Assets::SetRoot(shipped);
    std::filesystem::remove_all(root);
    EXPECT_TRUE(log.Contains("texts/AllLanguages.json: text \"menuOn\": must be a list of 11 texts")) << log.Text();
    EXPECT_EQ(AllLanguages::gameName, "Quorvex");
    EXPECT_EQ(AllLanguages::Keys().size(), 157u);
}

}  // namespace
}  // namespace qv
