/*
 * Reduces text that players supply to what a "name;avatar;score" row can hold. Name decodes UTF-8
 * one character at a time and drops what does not belong, while Avatar accepts only web addresses
 * and escapes bytes instead of dropping them. Neither reports an error: a name may come out empty,
 * and an unusable address becomes "Null".
 */
#include "web/BoardTextCleaner.h"

#include <cstdint>
#include <optional>

namespace qv::web {
namespace {

constexpr std::string_view kNoAvatar = "Null";

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length;
};

// The character at the start of `text`, or nothing when its bytes are not well-formed UTF-8 (overlong forms
// and surrogates included).
std::optional<DecodedCharacter> DecodeCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return DecodedCharacter{lead, 1};
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        // Each form keeps the lead byte's payload bits and the smallest value that needs this
        // length. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9; C0 AF gives 0x2F, below 0x80, and is
        // refused as overlong.
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return DecodedCharacter{codePoint, length};
}

bool ShownAsText(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    if (c == ';' || c == '<' || c == '>') return false;
    if (c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return false;
    if (c == 0x2028 || c == 0x2029 || c == 0xFEFF) return false;
    // Refuses the last two code points of every plane, which are noncharacters: 0x1FFFE and
    // 0x1FFFF both leave 0xFFFE under this mask.
    return (c & 0xFFFE) != 0xFFFE;
}

// "%" is kept, so an address that is already escaped is not escaped twice.
bool KeptInAddress(std::uint8_t byte) { return byte > 0x20 && byte < 0x7F && byte != ';'; }

// Only `text` is lowered, so `prefix` has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string BoardTextCleaner::Name(std::string_view name) {
    std::string cleaned;
    std::size_t characters = 0;
    std::size_t lengthBeforeSpaces = 0;
    while (!name.empty() && characters < kMaxNameCharacters) {
        const std::optional<DecodedCharacter> decoded = DecodeCharacter(name);
        // A malformed sequence is skipped by one byte, so decoding picks up again at the next
        // valid character.
        const std::size_t length = decoded ? decoded->length : 1;
        if (decoded && ShownAsText(decoded->codePoint) && !(decoded->codePoint == ' ' && cleaned.empty())) {
            cleaned.append(name.substr(0, length));
            ++characters;
            if (decoded->codePoint != ' ') lengthBeforeSpaces = cleaned.size();
        }
        name.remove_prefix(length);
    }
    // Inner spaces count towards the limit but trailing ones are cut here: 31 letters, a space and
    // more text end as 31 characters.
    cleaned.resize(lengthBeforeSpaces);
    return cleaned;
}

std::string BoardTextCleaner::Avatar(std::string_view address) {
    if (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://")) {
        return std::string(kNoAvatar);
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string cleaned;
    for (const char c : address) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (KeptInAddress(byte)) {
            cleaned.push_back(c);
        } else {
            cleaned.push_back('%');
            cleaned.push_back(kHex[byte >> 4]);
            cleaned.push_back(kHex[byte & 0x0F]);
        }
        // Checked after each byte because escaping triples it (";" becomes "%3B"); exactly
        // kMaxAvatarBytes is still accepted.
        if (cleaned.size() > kMaxAvatarBytes) return std::string(kNoAvatar);
    }
    return cleaned;
}

}  // namespace qv::web
