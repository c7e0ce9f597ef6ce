/*
 * Encodes fields into one growing buffer, lowest byte first, in the layout WireReader decodes.
 * Text and byte fields put their length before their content, and lists their count. An oversized
 * field only sets a flag and writing goes on, so callers check the result of Finish alone.
 */
#include "platform/net/WireWriter.h"

#include <bit>

#include "platform/net/RoomWire.h"

namespace qv::wire {

void WireWriter::Little(std::uint64_t value, int byteCount) {
    // The cast keeps the low eight bits of each shift, so 0x1234 in two bytes becomes 0x34 0x12.
    for (int byte = 0; byte < byteCount; ++byte) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

void WireWriter::F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }

void WireWriter::Text(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        broken_ = true;
        return;
    }
    // The length field has 16 bits, so maxBytes must not exceed 65535, or the cast would cut the
    // length.
    U16(static_cast<std::uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void WireWriter::Bytes(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    if (bytes.size() > maxBytes) {
        broken_ = true;
        return;
    }
    U32(static_cast<std::uint32_t>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void WireWriter::Count(std::size_t count, std::size_t maxCount) {
    if (count > maxCount) {
        broken_ = true;
        return;
    }
    U16(static_cast<std::uint16_t>(count));
}

void WireWriter::Value(const RoomValue& value) {
    // The variant's index is the tag, so reordering RoomValue's types changes the wire format.
    U8(static_cast<std::uint8_t>(value.index()));
    struct Visitor {
        WireWriter& writer;
        void operator()(std::int32_t number) const { writer.I32(number); }
        void operator()(float number) const { writer.F32(number); }
        void operator()(const std::string& text) const { writer.Text(text, kMaxTextValueBytes); }
        void operator()(const std::vector<std::uint8_t>& bytes) const { writer.Bytes(bytes, kMaxBytesValueBytes); }
    };
    std::visit(Visitor{*this}, value);
}

void WireWriter::Values(const RoomValues& values) {
    Count(values.size(), kMaxValues);
    for (const RoomValue& value : values) Value(value);
}

std::vector<std::uint8_t> WireWriter::Finish() {
    // The buffer is moved out and the broken flag is not reset, so each message needs its own
    // writer.
    if (broken_ || bytes_.size() > kMaxMessageBytes) return {};
    return std::move(bytes_);
}

}  // namespace qv::wire
