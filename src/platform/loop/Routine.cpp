/*
 * Runs an awaited routine inside its parent's await and links the two only if the child suspends,
 * so the scheduler can resume the innermost one first.
 */
#include "platform/loop/Routine.h"

#include "platform/loop/Time.h"

namespace qv {

bool Routine::Awaiter::await_suspend(Handle parent) {
    child.resume();
    if (child.done()) return false;
    parent.promise().wait = {RoutineWait::Kind::routine, 0, {}};
    parent.promise().suspendedFrame = detail::CurrentFrame();
    // Ownership moves to the parent's promise, which leaves the awaiter's destructor nothing to
    // free.
    parent.promise().child = std::exchange(child, {});
    return true;
}

void Routine::DestroyChain(Handle handle) {
    if (!handle) return;
    if (Handle child = std::exchange(handle.promise().child, {})) DestroyChain(child);
    handle.destroy();
}

namespace detail {
long CurrentFrame() { return Time::frameCount; }
double ScaledNow() { return Time::timeExact; }
double RealNow() { return Time::unscaledTimeExact; }
}  // namespace detail

}  // namespace qv
