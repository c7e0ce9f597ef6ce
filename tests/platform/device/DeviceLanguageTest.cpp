/*
 * Checks how a language code is picked from the locale variables and how an override takes
 * precedence over them. Each table row sets or unsets all four variables, so the locale of the
 * machine running the tests has no influence. The variables are consulted in the order LANGUAGE,
 * LC_ALL, LC_MESSAGES, LANG, and a value that names no language ends in "en".
 */
#include "platform/device/DeviceLanguage.h"

#include <gtest/gtest.h>

#include "platform/device/ScopedEnvironment.h"

namespace qv {
namespace {

struct LocaleCase {
    const char* language;  // LANGUAGE; null means unset
    const char* all;       // LC_ALL
    const char* messages;  // LC_MESSAGES
    const char* lang;      // LANG
    const char* expected;
};

// GoogleTest finds this by argument type and uses it to describe a failing row, which would
// otherwise appear as raw bytes. Streaming a null char pointer is undefined, hence the substitute
// text.
void PrintTo(const LocaleCase& entry, std::ostream* out) {
    const auto show = [](const char* value) { return value == nullptr ? "(unset)" : value; };
    *out << "LANGUAGE=" << show(entry.language) << " LC_ALL=" << show(entry.all)
         << " LC_MESSAGES=" << show(entry.messages) << " LANG=" << show(entry.lang);
}

class DeviceLanguageTest : public testing::TestWithParam<LocaleCase> {
protected:
    // The override is static and would otherwise hide the environment from later tests.
    void TearDown() override { DeviceLanguage::SetOverride(std::nullopt); }

    test::ScopedEnvironment environment_;
};

TEST_P(DeviceLanguageTest, ResolvesTheLocaleEnvironment) {
    const LocaleCase& entry = GetParam();
    // Null entries unset their variable instead of being skipped.
    environment_.Set("LANGUAGE", entry.language)
        .Set("LC_ALL", entry.all)
        .Set("LC_MESSAGES", entry.messages)
        .Set("LANG", entry.lang);
    EXPECT_EQ(DeviceLanguage::Code(), entry.expected);
}

// The first variable that is set decides, even without naming a language: LC_ALL "C" gives "en"
// although LANG is German. LANGUAGE is a colon-separated list, so "ru:en" yields "ru" and ":ko_KR"
// passes over its blank first entry. Territory, encoding and modifier are cut off and case is
// lowered: "ES_es" becomes "es".
const LocaleCase kLocales[] = {
    {nullptr, nullptr, nullptr, nullptr, "en"},
    {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt"},
    {nullptr, nullptr, nullptr, "C", "en"},
    {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
    {nullptr, nullptr, nullptr, "POSIX", "en"},
    {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
    {nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ja"},
    {nullptr, "C", nullptr, "de_DE.UTF-8", "en"},
    {"ru:en", "de_DE.UTF-8", nullptr, nullptr, "ru"},
    {":ko_KR", nullptr, nullptr, "en_US.UTF-8", "ko"},
    {"", "", "", "vi_VN", "vi"},
    {nullptr, nullptr, nullptr, "sr_RS@latin", "sr"},
    {nullptr, nullptr, nullptr, "zh_TW.Big5", "zh"},
    {nullptr, nullptr, nullptr, "ES_es", "es"},
    {nullptr, nullptr, nullptr, "fil_PH", "fil"},
    {nullptr, nullptr, nullptr, "12_34", "en"},
    {nullptr, nullptr, nullptr, "/usr/share/locale", "en"},
};

INSTANTIATE_TEST_SUITE_P(Locales, DeviceLanguageTest, testing::ValuesIn(kLocales));

TEST(DeviceLanguageOverrideTest, OverrideWinsOverTheEnvironmentUntilCleared) {
    test::ScopedEnvironment environment;
    // The environment names German throughout, so "ja" can only come from the override, and "de"
    // shows that clearing it brings the environment back.
    environment.Set("LANGUAGE", nullptr).Set("LC_ALL", "de_DE.UTF-8");
    DeviceLanguage::SetOverride("ja");
    EXPECT_EQ(DeviceLanguage::Code(), "ja");
    DeviceLanguage::SetOverride(std::nullopt);
    EXPECT_EQ(DeviceLanguage::Code(), "de");
}

}  // namespace
}  // namespace qv
