/*
 * Runs batches of lanes on a fixed set of threads plus the caller. RunAll publishes a batch under
 * m_Lock and wakes the threads in Serve; they and the caller then claim lanes in Work until none
 * is left. The first failure is kept in m_Failure, stops further jobs and is rethrown by RunAll
 * once m_Running is back to zero.
 */
#include "engine/base/Workers.h"

#include <algorithm>
#include <utility>

namespace Keel {
namespace {

// More would mostly wait on one another, and on the machine's other work.
constexpr size_t kMostThreads = 7;

} // namespace

Workers& Workers::Shared()
{
    // One fewer than the hardware threads, as the caller works too. An unknown count is reported
    // as 0 and leaves no threads, so RunAll does everything itself.
    static Workers workers(std::min<size_t>(kMostThreads, std::max(1u, std::thread::hardware_concurrency()) - 1));
    return workers;
}

Workers::Workers(size_t threads)
{
    for (size_t i = 0; i < threads; ++i)
        m_Threads.emplace_back([this] { Serve(); });
}

Workers::~Workers()
{
    {
        // Setting the flag under the lock keeps a thread from missing it between its check and its
        // sleep.
        const std::lock_guard lock(m_Lock);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
}

void Workers::RunAll(const std::vector<Lane>& lanes, const std::function<void(size_t)>& job,
                     const std::function<void()>& meanwhile)
{
    // Runs in the caller without calling `meanwhile`; an exception leaves directly.
    if (m_Threads.empty() || lanes.size() < 2) {
        for (const Lane& lane : lanes) {
            for (const size_t index : lane)
                job(index);
        }
        return;
    }

    // Held to the end, so a second caller waits until this batch is over.
    const std::lock_guard batch(m_Batches);
    std::unique_lock lock(m_Lock);
    m_Job = &job;
    m_Lanes = &lanes;
    m_Next = 0;
    ++m_Batch;
    m_Wake.notify_all();
    Work(lock);
    // The other threads may still be using the job and the lanes, so whatever fails, the caller waits for them.
    while (m_Running > 0) {
        // Read before unlocking, so a job that finishes during `meanwhile` makes the wait below
        // return at once.
        const size_t finished = m_Finished;
        if (!m_Failure) {
            lock.unlock();
            try {
                meanwhile();
            } catch (...) {
                Fail(std::current_exception());
            }
            lock.lock();
        }
        m_Done.wait(lock, [&] { return m_Running == 0 || m_Finished != finished; });
    }
    m_Job = nullptr;
    m_Lanes = nullptr;
    // Also clears the failure, which would otherwise stop the next batch.
    if (std::exception_ptr failure = std::exchange(m_Failure, nullptr))
        std::rethrow_exception(failure);
}

void Workers::Serve()
{
    std::unique_lock lock(m_Lock);
    uint64_t seen = 0;
    while (true) {
        // The number keeps a thread from rejoining a batch it has served; the job check keeps a
        // late waker out of one that has ended.
        m_Wake.wait(lock, [&] { return m_Stopping || (m_Batch != seen && m_Job); });
        if (m_Stopping)
            return;
        seen = m_Batch;
        Work(lock);
    }
}

void Workers::Work(std::unique_lock<std::mutex>& lock)
{
    // Counted under the lock, so RunAll cannot see zero while a thread still uses the job or
    // lanes.
    ++m_Running;
    while (!m_Failure && m_Next < m_Lanes->size()) {
        const Lane& lane = (*m_Lanes)[m_Next++];
        lock.unlock();
        for (const size_t index : lane) {
            try {
                (*m_Job)(index);
            } catch (...) {
                Fail(std::current_exception());
            }
            // Released at the end of each pass, also on break, before the lock is taken again
            // below.
            const std::lock_guard finished(m_Lock);
            ++m_Finished;
            m_Done.notify_all();
            if (m_Failure)
                break;
        }
        lock.lock();
    }
    if (--m_Running == 0)
        m_Done.notify_all();
}

// Called without the lock.
void Workers::Fail(std::exception_ptr failure)
{
    const std::lock_guard lock(m_Lock);
    if (!m_Failure)
        m_Failure = std::move(failure);
}

} // namespace Keel
