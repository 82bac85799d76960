// Coroutines that run across frames: one mechanism for timed routines, asynchronous tasks and tween sequences.
// A RoutineOwner starts them; inside, co_await Seconds, NextFrame, Until, Sometime, or another routine or task.
//
// A routine takes its arguments by value and is never a capturing lambda: both would dangle after the first wait.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace Keel {

// Where a started routine, with the tasks nested in it, stands and what it waits for.
struct RoutineWait {
    std::coroutine_handle<> Innermost;
    double Seconds = 0;
    std::function<bool()> Condition;
    // For a wait that asks for no frame of its own (Sometime): how long it may be put off at most.
    std::optional<double> Latest;
    bool Killed = false;
};

namespace Detail {

struct PromiseBase {
    // Hands control back to the awaiting routine, unless that was killed meanwhile.
    struct Finish : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept
        {
            const PromiseBase& promise = finished.promise();
            return promise.Caller && !promise.Wait->Killed ? promise.Caller : std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    RoutineWait* Wait = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { Result = std::move(value); }
    std::optional<T> Result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
};

} // namespace Detail

// A coroutine that ends with a T. It does nothing until it is started or awaited; its exceptions reach whoever
// awaits it.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() { return Task(Frame::from_promise(*this)); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept
        : m_Frame(std::exchange(other.m_Frame, nullptr))
    {
    }
    ~Task()
    {
        if (m_Frame)
            m_Frame.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller)
    {
        m_Frame.promise().Wait = caller.promise().Wait;
        m_Frame.promise().Caller = caller;
        if (caller.promise().Wait->Killed)
            return std::noop_coroutine();
        return m_Frame;
    }

    T await_resume()
    {
        if (m_Frame.promise().Error)
            std::rethrow_exception(m_Frame.promise().Error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_Frame.promise().Result);
    }

private:
    friend class RunningRoutine;

    explicit Task(Frame frame)
        : m_Frame(frame)
    {
    }

    Frame m_Frame;
};

using Routine = Task<void>;

// Waits that much game time, and at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(double seconds)
        : m_Seconds(seconds)
    {
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        waiter.promise().Wait->Innermost = waiter;
        waiter.promise().Wait->Seconds = m_Seconds;
    }

private:
    double m_Seconds;
};

// Waits at least `soonest` seconds and goes on with the first frame after that, without asking for one: for a routine
// that looks at what other work changes. The engine gives it a frame within `soonest` after any other work, and within
// `latest` in any case. Its steps count as no work: one that changes what others watch says so to the engine
// (NoteActivity), starts a routine or posts.
class Sometime : public std::suspend_always {
public:
    explicit Sometime(double soonest, double latest = std::numeric_limits<double>::infinity())
        : m_Soonest(soonest)
        , m_Latest(latest)
    {
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        waiter.promise().Wait->Innermost = waiter;
        waiter.promise().Wait->Seconds = m_Soonest;
        waiter.promise().Wait->Latest = m_Latest;
    }

private:
    double m_Soonest;
    double m_Latest;
};

inline Seconds NextFrame()
{
    return Seconds(0);
}

// Goes on at once when the condition holds, and otherwise tests it once a frame.
template <std::predicate Condition>
class Until : public std::suspend_always {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: GCC 12 destroys a lambda's captures twice inside co_await");

public:
    explicit Until(Condition condition)
        : m_Condition(condition)
    {
    }

    bool await_ready() { return m_Condition(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        waiter.promise().Wait->Innermost = waiter;
        waiter.promise().Wait->Condition = m_Condition;
    }

private:
    Condition m_Condition;
};

} // namespace Keel
