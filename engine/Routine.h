#pragma once
// Resumable routines: C++20 coroutines owned by a component.
//
//   Routine Blink() { while (true) { co_await WaitSeconds(0.5f); Toggle(); } }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first suspension, then resumes in the frame phase its wait
// belongs to. It stops when its owner's object is deactivated or destroyed (not when only the
// component is disabled). Awaiting another Routine runs it to its end first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until, While };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;          // game or real time, seconds
    int64_t frame = 0;         // frame in which the wait began
    int64_t fixed_step = 0;    // fixed-step count when the wait began
    bool began_in_end_of_frame = false;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // co_await on a Routine: the child starts at once; the parent resumes when it ends.
    bool await_ready() const noexcept { return !h_; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        Handle child = release();
        parent.promise().child = child;
        child.promise().parent = parent;
        return child;
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Identifies one started routine; empty when it could not start.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
void BeginWait(WaitState& w, WaitKind kind, double seconds);
}

// The awaitables. Each can be awaited only inside a Routine.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise().wait, WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise().wait, WaitKind::Realtime, seconds); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise().wait, WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise().wait, WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise().wait, WaitKind::FixedStep, 0); }
    void await_resume() const noexcept {}
};

// Tested first in the next frame's routine phase, then once a frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::BeginWait(h.promise().wait, WaitKind::Until, 0);
        h.promise().wait.predicate = std::move(pred);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::BeginWait(h.promise().wait, WaitKind::While, 0);
        h.promise().wait.predicate = std::move(pred);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
