#pragma once

#include <string>
#include <string_view>

namespace qv {

// UTF-8 to code points and back. Malformed bytes decode to U+FFFD so hostile text never stops a label.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    // Appends the code points decoded from text; returns how many were appended.
    static std::size_t DecodeAppend(std::string_view text, std::u32string& out);
    static void Append(char32_t codePoint, std::string& out);
    static std::string Encode(std::u32string_view codePoints);
    // True when text is well-formed UTF-8 throughout (no stray, overlong or surrogate sequences).
    static bool IsValid(std::string_view text);
};

}  // namespace qv
