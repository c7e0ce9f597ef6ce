#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/net/RoomTypes.h"

namespace qv::wire {

// Reads the wire format's fields from one message. The first field that does not fit (too few bytes left, a
// length or count over its bound, an unknown tag) records why, and every read after it yields zeros, so a
// decoder reads its fields straight through and asks Error() once at the end.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
    std::uint64_t U64() { return Little(8); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32();
    bool Bool();
    std::string Text(std::size_t maxBytes, const char* field);
    std::vector<std::uint8_t> Bytes(std::size_t maxBytes, const char* field);
    // A list's count, checked against its bound and against the bytes left at `minItemBytes` an item.
    std::size_t Count(std::size_t maxCount, std::size_t minItemBytes, const char* field);
    RoomValue Value();
    RoomValues Values();

    void Fail(std::string reason);
    // Fails unless every byte was read.
    void ExpectEnd();
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    std::uint64_t Little(int byteCount);
    bool Take(std::size_t count, const char* field);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::string error_;
};

}  // namespace qv::wire
