#pragma once

#include <vector>

#include "platform/loop/Routine.h"

namespace qv {

class Behaviour;

// Runs the routines of all behaviours; a routine belongs to the behaviour that started it and ends with it.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; returns its id, or 0 when it already finished.
    int Start(Behaviour& owner, Routine routine);
    void Stop(int id);
    void StopAll(const Behaviour& owner);
    bool IsRunning(int id) const;
    std::size_t count() const;

    // Resumes every routine whose wait is over (never in the frame it began waiting).
    void ResumeDue();

private:
    struct Entry {
        Behaviour* owner;
        Routine::Handle handle;
        int id;
        bool cancelled;
    };

    Entry* FindEntry(int id);
    bool IsBusy(int id) const;
    // True when the chain finished or its entry was stopped while it ran.
    bool Step(Routine::Handle handle, int id);
    bool Ready(const Routine::promise_type& promise) const;
    void Release(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    int nextId_ = 1;
    std::vector<int> running_;  // ids whose code is on the stack now
    bool resuming_ = false;
};

}  // namespace qv
