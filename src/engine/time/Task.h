#pragma once
// Timed tasks as C++20 coroutines. A function returning Task may co_await
// WaitForSeconds{s} (scaled time), WaitForSecondsRealtime{s}, NextFrame{},
// NextFixedStep{} or another Task (which runs at once, nested, until it ends).
// Tasks are started through Component::StartCoroutine or Scheduler::Start.
#include <coroutine>
#include <exception>
#include <utility>

namespace dw {

enum class WaitKind { None, ScaledSeconds, RealtimeSeconds, NextFrame, NextFixedStep };

namespace detail {
struct TaskEntry;
/// Records what the running task waits for; defined in Scheduler.cpp.
void SetTaskWait(TaskEntry* entry, WaitKind kind, float seconds,
                 std::coroutine_handle<> resumePoint);
void MarkTaskFinished(TaskEntry* entry);
}  // namespace detail

class [[nodiscard]] Task {
public:
    struct promise_type {
        detail::TaskEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() {
            return Task{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) return p.continuation;
                detail::MarkTaskFinished(p.entry);
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a Task from another task runs it nested, within the same scheduler entry.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle_.promise().entry = parent.promise().entry;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().exception)
            std::rethrow_exception(handle_.promise().exception);
    }

private:
    Handle handle_;
};

namespace detail {
template <WaitKind Kind>
struct WaitAwaiter {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        SetTaskWait(h.promise().entry, Kind, seconds, h);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many scaled seconds (never resumes while timeScale is 0); always
/// at least until the next frame.
struct WaitForSeconds : detail::WaitAwaiter<WaitKind::ScaledSeconds> {
    explicit WaitForSeconds(float s) { seconds = s; }
};
/// Waits this many real seconds, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitAwaiter<WaitKind::RealtimeSeconds> {
    explicit WaitForSecondsRealtime(float s) { seconds = s; }
};
/// Resumes in the next frame, after Update.
struct NextFrame : detail::WaitAwaiter<WaitKind::NextFrame> {};
/// Resumes after the next fixed (physics) step.
struct NextFixedStep : detail::WaitAwaiter<WaitKind::NextFixedStep> {};

}  // namespace dw
