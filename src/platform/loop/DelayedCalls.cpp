#include "platform/loop/DelayedCalls.h"

#include <algorithm>

#include "platform/loop/Behaviour.h"
#include "platform/loop/Time.h"

namespace qv {

DelayedCalls::DelayedCalls() { entries_.reserve(256); }

void DelayedCalls::Schedule(Behaviour& owner, const OperationTable::Entry& operation, double due, float repeatRate) {
    entries_.push_back({&owner, &operation, due, repeatRate, nextSequence_++, -1, false});
}

void DelayedCalls::Cancel(const Behaviour& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) entry.cancelled = true;
    }
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view operation) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner && entry.operation->name == operation) entry.cancelled = true;
    }
}

bool DelayedCalls::IsScheduled(const Behaviour& owner, std::string_view operation) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return !entry.cancelled && entry.owner == &owner && entry.operation->name == operation;
    });
}

bool DelayedCalls::IsScheduled(const Behaviour& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return !entry.cancelled && entry.owner == &owner; });
}

std::size_t DelayedCalls::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.cancelled; }));
}

int DelayedCalls::NextDue(double now, long frame) const {
    int best = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.cancelled || entry.due > now + kTimeTolerance || entry.lastFrame == frame) continue;
        if (best < 0) {
            best = static_cast<int>(i);
            continue;
        }
        const Entry& current = entries_[static_cast<std::size_t>(best)];
        if (entry.due < current.due || (entry.due == current.due && entry.sequence < current.sequence)) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

void DelayedCalls::RunDue(double now, long frame) {
    for (int index = NextDue(now, frame); index >= 0; index = NextDue(now, frame)) {
        Entry& entry = entries_[static_cast<std::size_t>(index)];
        Behaviour& owner = *entry.owner;
        const OperationTable::Entry& operation = *entry.operation;
        if (entry.repeatRate > 0) {
            entry.due += entry.repeatRate;
            entry.lastFrame = frame;
        } else {
            entry.cancelled = true;
        }
        // The call may schedule or cancel others, so no reference into the list is held across it.
        operation.call(owner);
    }
    Compact();
}

void DelayedCalls::Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace qv
