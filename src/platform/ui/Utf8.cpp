/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of what cannot be represented.
 * Decoding and validation share DecodeOne, which consumes at least one byte per call, so their
 * loops end on any input. Encoding goes through Append, one code point at a time.
 */
#include "platform/ui/Utf8.h"

namespace qv {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one sequence at text[index], advancing index past it.
char32_t DecodeOne(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    // The smallest value that needs this sequence length; a smaller result means an overlong form.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed, so it starts the next one: E2 followed
        // by 'A' gives U+FFFD and then 'A'.
        if (index >= text.size() || !IsContinuation(static_cast<unsigned char>(text[index]))) return kReplacement;
        // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 gives 0xE9.
        value = (value << 6) | (static_cast<unsigned char>(text[index++]) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // C0 80 decodes to 0, which is below 0x80, and is therefore replaced.
    if (value < minimum || value > 0x10FFFF || surrogate) return kReplacement;
    return value;
}

}  // namespace

std::size_t Utf8::DecodeAppend(std::string_view text, std::u32string& out) {
    const std::size_t before = out.size();
    std::size_t index = 0;
    while (index < text.size()) out.push_back(DecodeOne(text, index));
    return out.size() - before;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is enough room and the string
    // does not grow again.
    out.reserve(text.size());
    DecodeAppend(text, out);
    return out;
}

void Utf8::Append(char32_t codePoint, std::string& out) {
    // Replacing first keeps the branches below to values that fit in at most four bytes.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacement;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // For 0xE9 the top bits are 3, giving C3, and the low six bits are 0x29, giving A9.
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool Utf8::IsValid(std::string_view text) {
    constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    std::size_t index = 0;
    while (index < text.size()) {
        const std::size_t start = index;
        // A correctly encoded U+FFFD in the input decodes to the same value as an error, so the
        // consumed bytes are compared to tell them apart.
        if (DecodeOne(text, index) == kReplacement && text.substr(start, index - start) != kEncodedReplacement) {
            return false;
        }
    }
    return true;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    // This is the size for pure ASCII; other text makes the string grow.
    out.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) Append(codePoint, out);
    return out;
}

}  // namespace qv
