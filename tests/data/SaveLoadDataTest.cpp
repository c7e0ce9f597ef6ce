/*
 * Checks how saved values are written, verified and removed, using a store held in memory. A
 * checked save keeps a plain copy under its name and a scrambled twin under the name plus "mh"; a
 * checked load gives the text only when the two agree under the current key, and empty text
 * otherwise. Scrambling moves each character along an alphabet by the index of the key character
 * at the same place, with the key repeated to the text's length. The key is a static field, so
 * SetUp sets it anew for each test.
 */
#include "data/SaveLoadData.h"

#include <gtest/gtest.h>

#include "platform/object/Assets.h"
#include "platform/store/Prefs.h"

namespace qv {
namespace {

class SaveLoadDataTest : public testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(QV_TEST_ASSETS);
        Prefs::Use(KeyValueStore::OpenInMemory());
        SaveLoadData::khoaBiMat = "a1b2c";
    }
    void TearDown() override { Prefs::Close(); }
};

TEST_F(SaveLoadDataTest, ListTextRoundTripsAndKeepsBothCopies) {
    SaveLoadData::SaveData("SaveHeroUnlock", "001;002", true);
    EXPECT_EQ(SaveLoadData::LoadData("SaveHeroUnlock", true), "001;002");
    EXPECT_EQ(Prefs::GetString("SaveHeroUnlock"), "001;002");
    const std::string scrambled = Prefs::GetString("SaveHeroUnlockmh");
    // Scrambling replaces characters one for one, so the 7 characters of the list stay 7.
    EXPECT_EQ(scrambled.size(), 7u);
    EXPECT_NE(scrambled, "001;002");
}

TEST_F(SaveLoadDataTest, ValuesThatFailTheCheckReadEmpty) {
    struct Case {
        const char* name;
        void (*tamper)();
    };
    const Case cases[] = {
        {"key changed", [] { SaveLoadData::khoaBiMat = "zzzzz"; }},
        {"plain copy edited", [] { Prefs::SetString("SaveCoin", "9999"); }},
        {"scrambled copy deleted", [] { Prefs::DeleteKey("SaveCoinmh"); }},
        {"plain copy emptied", [] { Prefs::SetString("SaveCoin", ""); }},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Called by hand for each case, it opens an empty store and sets the key again, which
        // undoes the change made by the case before.
        SetUp();
        SaveLoadData::SaveData("SaveCoin", "1500", true);
        ASSERT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1500");
        entry.tamper();
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    }
}

TEST_F(SaveLoadDataTest, ACharacterOutsideTheAlphabetFailsTheCheck) {
    SaveLoadData::SaveData("NetworkNamePlay", "Ann Lee", true);
    // The space in the 7-character name is not in the alphabet and is left out, so the twin has 6
    // and can no longer match the plain copy.
    EXPECT_EQ(Prefs::GetString("NetworkNamePlaymh").size(), 6u);
    EXPECT_EQ(SaveLoadData::LoadData("NetworkNamePlay", true), "");
}

TEST_F(SaveLoadDataTest, PlainReadsNeedNoTwin) {
    Prefs::SetString("CodeCountry", "VN");
    EXPECT_EQ(SaveLoadData::LoadData("CodeCountry", false), "VN");
    // The same value reads as empty once the check is asked for, because it was stored without a
    // twin.
    EXPECT_EQ(SaveLoadData::LoadData("CodeCountry", true), "");
}

TEST_F(SaveLoadDataTest, TheKeyStretchesToTheTextLength) {
    // Alphabet indices: digits 0-9, then a = 10.
    struct Case {
        const char* text;
        const char* key;
        std::vector<int> positions;
    };
    // In the second case the 12 letters use up the five key digits twice and then take 1 and 2
    // again. In the last, the letters a and b stand at 10 and 11.
    const Case cases[] = {
        {"abc", "12345", {1, 2, 3}},
        {"abcdefghijkl", "12345", {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2}},
        {"abcd", "1 2", {1, 2, 1, 0}},  // a key character outside the alphabet adds nothing; the tail stays 0
        {"abcde", "ab", {10, 11, 10, 11, 10}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa(entry.text, entry.key), entry.positions);
    }
}

TEST_F(SaveLoadDataTest, ScrambleWrapsAroundTheAlphabetAndUnscrambles) {
    const std::string every = [] {
        std::string text;
        // Joins the alphabet's symbols into one text, so the round trip covers each of them.
        for (const std::string_view symbol : SaveLoadData::banKyTu) text += symbol;
        return text;
    }();
    for (const char* key :
         {"_____", "0", "Zz9;-", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789;-,._"}) {
        SCOPED_TRACE(key);
        const std::string scrambled = SaveLoadData::MaHoaVigenere(every, key);
        EXPECT_EQ(scrambled.size(), every.size());
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(scrambled, key), every);
    }
    // The 9 stands at index 9, and a shift of 1 leads to index 10, the letter a. The underscore is
    // the last symbol, so the same shift wraps round to index 0.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("9", "1"), "a");
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("_", "1"), "0");
}

TEST_F(SaveLoadDataTest, DeleteVarRemovesBothCopies) {
    SaveLoadData::SaveData("SaveKey", "3", true);
    SaveLoadData::DeleteVar("SaveKey");
    EXPECT_FALSE(Prefs::HasKey("SaveKey"));
    EXPECT_FALSE(Prefs::HasKey("SaveKeymh"));
}

TEST_F(SaveLoadDataTest, TheDeviceKeyIsTheIdentifiersFirstFiveCharacters) {
    SaveLoadData::UseDeviceKey("9f86d081884c7d65");
    EXPECT_EQ(SaveLoadData::khoaBiMat, "9f86d");
}

TEST_F(SaveLoadDataTest, TheBuiltInKeyComesFromTheShippedSettings) {
    // Emptied first, so that a key found afterwards can only have come from the load.
    SaveLoadData::khoaBiMat.clear();
    ASSERT_TRUE(SaveLoadData::LoadDefaultKey());
    EXPECT_FALSE(SaveLoadData::khoaBiMat.empty());
    // Characters outside the alphabet are dropped when scrambling, so an unchanged length means
    // that none were.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere(SaveLoadData::khoaBiMat, "0").size(), SaveLoadData::khoaBiMat.size())
        << "every key character is in the alphabet";
}

}  // namespace
}  // namespace qv
