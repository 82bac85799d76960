// A few threads that run a batch of independent jobs side by side, the calling thread among them. Jobs must not touch
// the engine's state except to read it; the caller waits for all of them, so whatever they read stands still.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Keel {

class Workers {
public:
    // The jobs of a lane run one after another on one thread, in their order.
    using Lane = std::vector<size_t>;

    // One pool for the process, started on first use.
    static Workers& Shared();

    explicit Workers(size_t threads);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Runs the lanes side by side, each on whichever thread is free, the caller's among them, and returns when every
    // job has returned. While the caller waits for the others, it calls `meanwhile` each time a job is done, so that
    // it can take up what is ready. What a job or `meanwhile` throws ends the batch: no job starts after it, and once
    // those under way have returned, RunAll throws the first of it.
    void RunAll(
        const std::vector<Lane>& lanes, const std::function<void(size_t)>& job,
        const std::function<void()>& meanwhile = [] {});

private:
    void Serve();
    // Takes lanes of the current batch until none is left, or one has failed.
    void Work(std::unique_lock<std::mutex>& lock);
    void Fail(std::exception_ptr failure);

    std::vector<std::thread> m_Threads;
    std::mutex m_Batches;
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    const std::function<void(size_t)>* m_Job = nullptr;
    const std::vector<Lane>* m_Lanes = nullptr;
    size_t m_Next = 0;
    size_t m_Running = 0;
    size_t m_Finished = 0;
    std::exception_ptr m_Failure;
    uint64_t m_Batch = 0;
    bool m_Stopping = false;
};

} // namespace Keel
