// Speed budgets. A benchmark measures with MedianMilliseconds and declares its figure with CheckBudget; the program
// ends with a table of every budget beside its figure. Nothing here fails a build: speed is shown, never asserted.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Bench {

// The median time of that many runs, in milliseconds. `prepare` runs before each one and is not timed.
double MedianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

// The least that saving a text can cost: one Base64 pass, and a write that is flushed to the disk.
double BareSaveMilliseconds(int runs, const std::string& text, const std::filesystem::path& file);

// Notes a figure that should not exceed its limit.
void CheckBudget(const std::string& what, double figure, double limit, const std::string& unit);

} // namespace Bench

// Defines a benchmark whose body runs once and does its own measuring.
#define BUDGET(name)                                                                                                   \
    static void name##Body();                                                                                          \
    static void name(benchmark::State& state)                                                                          \
    {                                                                                                                  \
        for ([[maybe_unused]] auto run : state)                                                                        \
            name##Body();                                                                                              \
    }                                                                                                                  \
    BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond);                                                     \
    static void name##Body()
