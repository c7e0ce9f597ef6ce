#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/object/Operations.h"

namespace qv {

class Behaviour;

// Calls of a behaviour's operations by name, once after a delay or repeating at a rate, in scaled time.
class DelayedCalls {
public:
    DelayedCalls();

    void Schedule(Behaviour& owner, const OperationTable::Entry& operation, double due, float repeatRate);
    void Cancel(const Behaviour& owner);
    void Cancel(const Behaviour& owner, std::string_view operation);
    bool IsScheduled(const Behaviour& owner, std::string_view operation) const;
    bool IsScheduled(const Behaviour& owner) const;

    // Runs every call due at or before now, earliest first; a repeating call runs at most once a frame,
    // and a call scheduled by one of them runs no earlier than the next frame.
    void RunDue(double now, long frame);
    std::size_t pendingCount() const;

private:
    struct Entry {
        Behaviour* owner;
        const OperationTable::Entry* operation;
        double due;
        float repeatRate;  // 0 or less: once
        std::uint64_t sequence;
        long lastFrame;
        bool cancelled;
    };

    void Compact();

    std::vector<Entry> entries_;
    std::vector<std::size_t> due_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace qv
