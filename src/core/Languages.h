#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace qv {

// The interface languages, in the fixed column order of every text table: the hub's indexLanguage is a
// column, and the saved language is its short code.
struct Languages {
    static constexpr std::size_t kColumns = 11;

    static constexpr std::array<std::string_view, kColumns> listLanguage{
        "English", "Русский", "Français", "Deutsche", "Español",   "Português",
        "ﺔﻴﺑﺮﻌﻟﺍ", "日本語",  "한국어",   "中文",     "Tiếng Việt"};
    static constexpr std::array<std::string_view, kColumns> listLangShort{"EN", "RU", "FR", "DE", "ES", "PT",
                                                                          "SA", "JP", "KR", "CN", "VN"};
    static constexpr std::array<bool, kColumns> listSupport{true, true, true, true, true, true,
                                                            true, true, true, true, true};

    // The column of a short code, or -1.
    static constexpr int IndexOf(std::string_view shortCode) {
        const auto found = std::find(listLangShort.begin(), listLangShort.end(), shortCode);
        return found == listLangShort.end() ? -1 : static_cast<int>(found - listLangShort.begin());
    }
};

}  // namespace qv
