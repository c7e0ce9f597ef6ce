/*
 * Decodes little-endian fields from a byte span, moving one shared position forward. Numbers pass
 * through Little, and each variable-length field reads its length first, checks it against the
 * caller's bound, then asks Take whether that many bytes remain. The first error sticks and makes
 * later Take calls refuse, so reading stops without exceptions.
 */
#include "platform/net/WireReader.h"

#include <bit>

#include "platform/net/RoomWire.h"

namespace qv::wire {

void WireReader::Fail(std::string reason) {
    // Keeps the first reason, as later failures merely follow from it.
    if (error_.empty()) error_ = std::move(reason);
}

bool WireReader::Take(std::size_t count, const char* field) {
    if (Failed()) return false;
    // Subtracting from the size avoids the overflow that position_ + count could have; position_
    // never passes the end.
    if (bytes_.size() - position_ < count) {
        Fail(std::string("truncated ") + field);
        return false;
    }
    return true;
}

std::uint64_t WireReader::Little(int byteCount) {
    if (!Take(static_cast<std::size_t>(byteCount), "number")) return 0;
    std::uint64_t value = 0;
    // The lowest byte comes first: 0x34 0x12 reads as 0x1234.
    for (int byte = 0; byte < byteCount; ++byte) value |= std::uint64_t{bytes_[position_++]} << (8 * byte);
    return value;
}

std::uint8_t WireReader::U8() { return static_cast<std::uint8_t>(Little(1)); }

float WireReader::F32() { return std::bit_cast<float>(U32()); }

bool WireReader::Bool() {
    const std::uint8_t value = U8();
    if (value > 1) Fail("a flag is neither 0 nor 1");
    return value == 1;
}

std::string WireReader::Text(std::size_t maxBytes, const char* field) {
    const std::size_t length = U16();
    // Must come before Take, which then refuses because the reader has failed, so an overlong
    // field is neither copied nor skipped.
    if (length > maxBytes) Fail(std::string(field) + " longer than " + std::to_string(maxBytes) + " bytes");
    if (!Take(length, field)) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return text;
}

std::vector<std::uint8_t> WireReader::Bytes(std::size_t maxBytes, const char* field) {
    const std::size_t length = U32();
    if (length > maxBytes) Fail(std::string(field) + " longer than " + std::to_string(maxBytes) + " bytes");
    if (!Take(length, field)) return {};
    std::vector<std::uint8_t> bytes(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                                    bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
    position_ += length;
    return bytes;
}

std::size_t WireReader::Count(std::size_t maxCount, std::size_t minItemBytes, const char* field) {
    // The count is checked against the bytes left before a caller reserves room for it: 10 items
    // of at least 3 bytes need 30 bytes remaining, or the result is 0.
    const std::size_t count = U16();
    if (count > maxCount) Fail(std::string("more ") + field + " than " + std::to_string(maxCount));
    if (!Take(count * minItemBytes, field)) return 0;
    return count;
}

RoomValue WireReader::Value() {
    // These tags are the variant indexes WireWriter::Value writes; the two must change together.
    switch (U8()) {
        case 0:
            return I32();
        case 1:
            return F32();
        case 2:
            return Text(kMaxTextValueBytes, "text value");
        case 3:
            return Bytes(kMaxBytesValueBytes, "byte value");
        default:
            Fail("unknown value tag");
            return std::int32_t{0};
    }
}

RoomValues WireReader::Values() {
    // The shortest value is an empty text: its tag and its length.
    constexpr std::size_t kShortestValueBytes = 3;
    const std::size_t count = Count(kMaxValues, kShortestValueBytes, "values");
    RoomValues values;
    values.reserve(count);
    for (std::size_t i = 0; i < count && !Failed(); ++i) values.push_back(Value());
    return values;
}

void WireReader::ExpectEnd() {
    // An earlier error stands, since a reader that stopped midway naturally has bytes left.
    if (!Failed() && position_ != bytes_.size()) {
        Fail(std::to_string(bytes_.size() - position_) + " bytes after the message");
    }
}

}  // namespace qv::wire
