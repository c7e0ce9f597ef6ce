#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/net/RoomTypes.h"

namespace qv::wire {

// Appends the wire format's fields to a message. A field over its bound marks the whole message broken, so a
// message is sent whole or not at all.
class WireWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value) { Little(value, 2); }
    void U32(std::uint32_t value) { Little(value, 4); }
    void U64(std::uint64_t value) { Little(value, 8); }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void F32(float value);
    void Bool(bool value) { U8(value ? 1 : 0); }
    void Text(std::string_view text, std::size_t maxBytes);
    void Bytes(std::span<const std::uint8_t> bytes, std::size_t maxBytes);
    void Count(std::size_t count, std::size_t maxCount);
    void Value(const RoomValue& value);
    void Values(const RoomValues& values);

    // The message, or nothing when a field broke its bound or the whole is too long.
    std::vector<std::uint8_t> Finish();

private:
    void Little(std::uint64_t value, int byteCount);

    std::vector<std::uint8_t> bytes_;
    bool broken_ = false;
};

}  // namespace qv::wire
