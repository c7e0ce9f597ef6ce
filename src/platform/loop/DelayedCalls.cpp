/*
 * Keeps a flat list of timed calls and runs those that are due, ordered by time. Cancelling only
 * marks an entry; Compact removes marked ones at the end of RunDue, so operations may cancel and
 * schedule while the list is being worked through.
 */
#include "platform/loop/DelayedCalls.h"

#include <algorithm>

#include "platform/loop/Behaviour.h"
#include "platform/loop/Time.h"

namespace qv {

DelayedCalls::DelayedCalls() {
    entries_.reserve(256);
    due_.reserve(256);
}

void DelayedCalls::Schedule(Behaviour& owner, const OperationTable::Entry& operation, double due, float repeatRate) {
    // Owner and operation are kept as addresses, so the owner must be cancelled before it is
    // freed, as Engine::Unregister does. The -1 stands for not having run in a frame yet.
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

void DelayedCalls::RunDue(double now, long frame) {
    // Calls made due by the calls run here wait for the next frame; entries are only appended meanwhile,
    // so the collected indices stay valid.
    due_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (!entry.cancelled && entry.due <= now + kTimeTolerance && entry.lastFrame != frame) due_.push_back(i);
    }
    std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
        const Entry& left = entries_[a];
        const Entry& right = entries_[b];
        // Calls due at the same time run in the order they were scheduled.
        return left.due != right.due ? left.due < right.due : left.sequence < right.sequence;
    });
    for (const std::size_t index : due_) {
        Entry& entry = entries_[index];
        // An earlier call in this pass may have cancelled this one and even destroyed its owner,
        // so the flag is tested before the owner is touched.
        if (entry.cancelled) continue;
        Behaviour& owner = *entry.owner;
        const OperationTable::Entry& operation = *entry.operation;
        if (entry.repeatRate > 0) {
            // Counting from the old due time keeps the rhythm: due at 10 with rate 0.5 and run at
            // 10.2, the next is 10.5. After a long frame the missed repeats catch up one per
            // frame.
            entry.due += entry.repeatRate;
            entry.lastFrame = frame;
        } else {
            entry.cancelled = true;
        }
        // The call may schedule more calls and so move the list: no reference into it is held across.
        operation.call(owner);
    }
    Compact();
}

void DelayedCalls::Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace qv
