/*
 * Runs small batches through Workers::RunAll and notes which thread took each job and in what
 * order. It then makes a batch fail in the caller's job, in a worker's job or in the callback, and
 * checks that the exception arrives only when no started job is still running. The jobs report
 * through atomics or through slots of their own, so the tests need no lock.
 */
#include "engine/base/Workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace Keel {
namespace {

using namespace std::chrono_literals;

TEST(Workers, RunEveryJobOfALaneInItsOrderOnOneThread)
{
    Workers workers(3);
    const std::vector<Workers::Lane> lanes{{0, 1, 2}, {3}, {4, 5}, {6}};
    std::vector<std::thread::id> threads(7);
    std::vector<int> order(7);
    // One counter for all threads gives each job a number of its own, so the numbers within a lane
    // can be compared.
    std::atomic<int> next = 0;
    workers.RunAll(lanes, [&](size_t job) {
        threads[job] = std::this_thread::get_id();
        order[job] = next++;
    });
    for (const Workers::Lane& lane : lanes) {
        // Only jobs of the same lane are compared; lanes may overlap in any order.
        for (size_t i = 1; i < lane.size(); ++i) {
            EXPECT_EQ(threads[lane[i]], threads[lane[0]]);
            EXPECT_LT(order[lane[i - 1]], order[lane[i]]);
        }
    }
}

// The caller always takes the first lane. The second job waits a little before it returns, so that a batch that
// ended as soon as something failed would leave it running, on a frame that is gone.
TEST(Workers, WhatFailsEndsTheBatchOnceTheJobsUnderWayHaveReturned)
{
    enum class Thrower { CallersJob, WorkersJob, Meanwhile };
    const std::map<Thrower, std::string> messages{
        {Thrower::CallersJob, "job 0"}, {Thrower::WorkersJob, "job 1"}, {Thrower::Meanwhile, "meanwhile"}};
    for (const auto& [thrower, message] : messages) {
        SCOPED_TRACE(message);
        Workers workers(1);
        std::atomic<int> started = 0;
        std::atomic<int> returned = 0;
        std::atomic<bool> secondStarted = false;
        std::vector<std::atomic<bool>> ran(4);
        const auto job = [&](size_t index) {
            ++started;
            ran[index] = true;
            if (index == 0) {
                // Holds the caller until job 1 is under way, so that its failure always meets a
                // running job. If one thread ran all lanes, this would never end.
                while (!secondStarted)
                    std::this_thread::yield();
                if (thrower == Thrower::CallersJob)
                    throw std::runtime_error(message);
            } else if (index == 1) {
                secondStarted = true;
                std::this_thread::sleep_for(50ms);
                if (thrower == Thrower::WorkersJob)
                    throw std::runtime_error(message);
            }
            // A job that throws does not get here, which is why returned falls one short of
            // started.
            ++returned;
        };
        const auto meanwhile = [&] {
            if (thrower == Thrower::Meanwhile)
                throw std::runtime_error(message);
        };

        try {
            workers.RunAll({{0}, {1}, {2}, {3}}, job, meanwhile);
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
            // All but a job that threw.
            EXPECT_EQ(returned.load(), started.load() - (thrower == Thrower::Meanwhile ? 0 : 1));
        }
        EXPECT_TRUE(ran[1]);
        // Only here is the outcome certain: the caller throws while the worker still sleeps in job
        // 1. When job 1 is the one to throw, the caller is free during that sleep and may rightly
        // begin lane 2.
        if (thrower == Thrower::CallersJob) {
            EXPECT_FALSE(ran[2] || ran[3]) << "a lane started after the failure";
        }
        // The pool goes on to the next batch.
        std::atomic<int> jobs = 0;
        workers.RunAll({{0}, {1}, {2}}, [&](size_t) { ++jobs; });
        EXPECT_EQ(jobs.load(), 3);
    }
}

} // namespace
} // namespace Keel
