#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "platform/net/RoomTypes.h"

namespace qv {

// The per-object serialization stream: on the object's owner it is writing and collects what the observer sends;
// on the other devices it is reading and hands out, in order, the values the owner sent in one step. A step in
// which the owner sends nothing sends nothing at all, so a value is delivered at most once.
class RoomStream {
public:
    static RoomStream Writing() { return RoomStream(true, {}); }
    static RoomStream Reading(RoomValues values) { return RoomStream(false, std::move(values)); }

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }

    // Writing only; a reading stream ignores it.
    void Send(RoomValue value) {
        if (writing_) values_.push_back(std::move(value));
    }
    // The next value sent, or nothing once all are read (and always on a writing stream).
    std::optional<RoomValue> Receive() {
        if (writing_ || next_ >= values_.size()) return std::nullopt;
        return std::move(values_[next_++]);
    }
    // The next value when it holds a T; a value of another type is consumed and nothing returned.
    template <typename T>
    std::optional<T> ReceiveAs() {
        std::optional<RoomValue> value = Receive();
        if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
        return std::get<T>(std::move(*value));
    }

    const RoomValues& Values() const { return values_; }
    RoomValues TakeValues() { return std::move(values_); }

private:
    RoomStream(bool writing, RoomValues values) : writing_(writing), values_(std::move(values)) {}

    bool writing_;
    RoomValues values_;
    std::size_t next_ = 0;
};

}  // namespace qv
