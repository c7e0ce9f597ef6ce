/*
 * Steps coroutines held in a vector of entries, each known by an id. Start runs a routine to its
 * first wait, and ResumeDue later steps those whose waits are over. Resumed code may start or stop
 * routines, which can move or cancel entries, so an entry is looked up again by id after a resume.
 * Cancelling and freeing are separate: a routine on the stack is only marked, and its frame goes
 * once control is back here.
 */
#include "platform/loop/RoutineScheduler.h"

#include <algorithm>

#include "platform/loop/Time.h"

namespace qv {

RoutineScheduler::RoutineScheduler() {
    entries_.reserve(64);
    running_.reserve(8);
}

bool RoutineScheduler::IsBusy(int id) const {
    return std::find(running_.begin(), running_.end(), id) != running_.end();
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) Release(entry);
}

int RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    const Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    const int id = nextId_++;
    entries_.push_back({&owner, handle, id, false});
    running_.push_back(id);
    handle.resume();
    running_.pop_back();
    // The routine may have started others and made entries_ reallocate. The lookup finds it even
    // if it was stopped: a running entry keeps its handle, and Compact erases only entries without
    // one.
    Entry* entry = FindEntry(id);
    if (entry->cancelled || handle.done()) {
        Release(*entry);
        // Erasing shifts the later entries, which would make an enclosing ResumeDue walk skip
        // some.
        if (running_.empty() && !resuming_) Compact();
        return 0;
    }
    return id;
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(int id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

void RoutineScheduler::Release(Entry& entry) {
    entry.cancelled = true;
    if (entry.handle) Routine::DestroyChain(std::exchange(entry.handle, {}));
}

void RoutineScheduler::Stop(int id) {
    Entry* entry = FindEntry(id);
    if (entry == nullptr) return;
    entry->cancelled = true;
    // A routine cannot free its own frame while it runs; it is released once it suspends.
    if (!IsBusy(id)) Release(*entry);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner != &owner) continue;
        entry.cancelled = true;
        if (!IsBusy(entry.id)) Release(entry);
    }
}

bool RoutineScheduler::IsRunning(int id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& entry) { return entry.id == id && !entry.cancelled; });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.cancelled; }));
}

bool RoutineScheduler::Ready(const Routine::promise_type& promise) const {
    // Also holds back routines started during the current ResumeDue walk, which does reach
    // appended entries.
    if (Time::frameCount <= promise.suspendedFrame) return false;
    switch (promise.wait.kind) {
        case RoutineWait::Kind::nextFrame:
            return true;
        case RoutineWait::Kind::scaledSeconds:
            return Time::timeExact + kTimeTolerance >= promise.wait.until;
        case RoutineWait::Kind::realSeconds:
            return Time::unscaledTimeExact + kTimeTolerance >= promise.wait.until;
        case RoutineWait::Kind::condition:
            return promise.wait.condition();
        // A parent has no due time of its own; Step resumes it when its child finishes.
        case RoutineWait::Kind::routine:
            return false;
    }
    return false;
}

bool RoutineScheduler::Step(Routine::Handle handle, int id) {
    Routine::promise_type& promise = handle.promise();
    if (promise.child) {
        // Goes down to the innermost routine, the one really waiting; when it ends, its parent
        // resumes in the same frame.
        if (!Step(promise.child, id)) return false;
        // Stopped rather than finished: the child stays attached, so Release frees the whole
        // chain.
        if (FindEntry(id)->cancelled) return true;
        std::exchange(promise.child, {}).destroy();
    } else if (!Ready(promise)) {
        return false;
    }
    handle.resume();
    return handle.done() || FindEntry(id)->cancelled;
}

void RoutineScheduler::ResumeDue() {
    // Routines started meanwhile are appended and wait for the next frame, so an index walk is safe.
    resuming_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].cancelled) continue;
        const int id = entries_[i].id;
        running_.push_back(id);
        const bool finished = Step(entries_[i].handle, id);
        running_.pop_back();
        if (finished) Release(*FindEntry(id));
    }
    resuming_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled && !entry.handle; });
}

}  // namespace qv
