#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// SHA-256 (FIPS 180-4). Feed bytes with Update, then call Finish once.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();

    void Update(std::string_view bytes);
    Digest Finish();

    // Lowercase hex of the digest of the given bytes: 64 characters.
    static std::string HexDigest(std::string_view bytes);

private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t blockLength_ = 0;
    std::uint64_t totalLength_ = 0;
};

}  // namespace qv
