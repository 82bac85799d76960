// Small conveniences around routines and the main thread.
#pragma once

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/routines/RoutineOwner.h"
#include "toolkit/Namespace.h"

#include <exception>
#include <functional>
#include <memory>

namespace Kestrivo::Essentials {

namespace ThreadHelper {

// From any thread. The actions run in order at the start of the next frame.
inline void RunOnMainThread(std::function<void()> action)
{
    Engine::Current().Post(std::move(action));
}

} // namespace ThreadHelper

// The outcome of a task that runs on its own.
template <class T>
class RoutineResult {
public:
    static Routine InternalRoutine(std::shared_ptr<RoutineResult> result, Task<T> task)
    {
        try {
            result->m_ReturnValue = co_await task;
        } catch (const std::exception& error) {
            Log::Exception(error);
            result->m_Error = std::current_exception();
        }
    }

    // A default value until the task has ended. Throws what the task threw.
    const T& Value() const
    {
        if (m_Error)
            std::rethrow_exception(m_Error);
        return m_ReturnValue;
    }

    RoutineHandle Handle;

private:
    T m_ReturnValue{};
    std::exception_ptr m_Error;
};

namespace SceneBehaviourExt {

inline void DelayedInvoke(RoutineOwner& owner, std::function<void()> callback, float delay)
{
    if (callback)
        owner.CallDelayed(delay, std::move(callback));
}

template <class T>
std::shared_ptr<RoutineResult<T>> StartRoutine(RoutineOwner& owner, Task<T> task)
{
    const auto result = std::make_shared<RoutineResult<T>>();
    result->Handle = owner.StartRoutine(RoutineResult<T>::InternalRoutine(result, std::move(task)));
    return result;
}

} // namespace SceneBehaviourExt
} // namespace Kestrivo::Essentials
