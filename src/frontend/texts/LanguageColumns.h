#pragma once

#include <array>
#include <string_view>

namespace qv {

// The interface languages in the fixed column order of every text list.
struct LanguageColumns {
    static constexpr std::size_t kCount = 11;
    static constexpr std::array<std::string_view, kCount> listLanguage{
        "English", "Русский", "Français", "Deutsche", "Español", "Português", "ﺔﻴﺑﺮﻌﻟﺍ", "日本語", "한국어", "中文",
        "Tiếng Việt"};
    static constexpr std::array<std::string_view, kCount> listLangShort{"EN", "RU", "FR", "DE", "ES", "PT",
                                                                          "SA", "JP", "KR", "CN", "VN"};
    static constexpr std::array<bool, kCount> listSupport{true, true, true, true, true, true,
                                                          true, true, true, true, true};

    // The column of a short code, or -1.
    static constexpr int IndexOf(std::string_view shortCode) {
        for (std::size_t index = 0; index < kCount; ++index) {
            if (listLangShort[index] == shortCode) return static_cast<int>(index);
        }
        return -1;
    }
};

}  // namespace qv
