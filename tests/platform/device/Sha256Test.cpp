/*
 * Checks SHA-256 against known digests in two ways. A table of short inputs goes through the
 * one-call HexDigest, while a long input is fed to one object in pieces through Update and closed
 * with Finish. The second way yields raw bytes, which a local helper turns into lower-case hex so
 * that both are compared as text.
 */
#include "platform/device/Sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qv {
namespace {

// The input owns its text so that rows can be built from a repeat count.
struct Vector {
    std::string input;
    const char* digest;
};

// FIPS 180-4 examples, plus lengths on both sides of the padding boundaries (55/56 and 63/64/65 bytes).
const Vector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
    {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
};

std::string ToHex(const Sha256::Digest& digest) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) {
        // The high half of the byte comes first: 0xba splits into 11 and 10, giving "ba".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

TEST(Sha256Test, MatchesKnownDigests) {
    for (const Vector& vector : kVectors) {
        EXPECT_EQ(Sha256::HexDigest(vector.input), vector.digest) << "input of " << vector.input.size() << " bytes";
    }
}

TEST(Sha256Test, PiecewiseUpdatesEqualOneMillionAs) {
    // Chunks of 7 bytes never line up with the 64-byte blocks.
    Sha256 hash;
    const std::string chunk(7, 'a');
    for (int i = 0; i < 1'000'000 / 7; ++i) hash.Update(chunk);
    // 1,000,000 / 7 is 142,857 whole chunks, which make 999,999 bytes; the remainder adds the one
    // 'a' still owed.
    hash.Update(std::string(1'000'000 % 7, 'a'));

    EXPECT_EQ(ToHex(hash.Finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace qv
