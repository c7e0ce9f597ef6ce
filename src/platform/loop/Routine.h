#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace qv {

// What a suspended routine waits for before the engine resumes it.
struct RoutineWait {
    enum class Kind { nextFrame, scaledSeconds, realSeconds, condition, routine };
    Kind kind = Kind::nextFrame;
    double until = 0;
    std::function<bool()> condition;
};

// A routine: a coroutine owned by a behaviour, resumed by the engine between frames.
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        long suspendedFrame = 0;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it to its end before the awaiting routine goes on.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
        ~Awaiter() {
            if (child && child.done()) child.destroy();
        }
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

    // Destroys a routine and the chain of routines it is waiting on.
    static void DestroyChain(Handle handle);

private:
    void Reset() {
        if (handle_) DestroyChain(std::exchange(handle_, {}));
    }

    Handle handle_;
};

namespace detail {
long CurrentFrame();
double ScaledNow();
double RealNow();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        handle.promise().wait = std::move(wait);
        handle.promise().suspendedFrame = CurrentFrame();
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits for the given seconds of scaled time; frozen while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {{RoutineWait::Kind::scaledSeconds, detail::ScaledNow() + seconds, {}}};
}
// Waits for the given seconds of unscaled time, which runs on during a pause.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{RoutineWait::Kind::realSeconds, detail::RealNow() + seconds, {}}};
}
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::nextFrame, 0, {}}}; }
// Waits until the condition holds, checked once a frame (a web reply's completion flag, say).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::condition, 0, std::move(condition)}};
}

}  // namespace qv
