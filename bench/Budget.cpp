/*
 * Times work on a steady clock and gathers the results in one list that lives as long as the
 * process. CheckBudget only appends a formatted line, and main prints the list after the
 * benchmarks have run, so a missed budget stops nothing.
 */
#include "bench/Budget.h"

#include "engine/base/Encoding.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace Bench {
namespace {

std::vector<std::string>& Report()
{
    static std::vector<std::string> lines;
    return lines;
}

} // namespace

double MedianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& prepare)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Needs at least one run, since an empty list has no element to return. An even count gives
    // the upper of the two middle times: of 4 runs, times[2].
    return times[times.size() / 2];
}

double BareSaveMilliseconds(int runs, const std::string& text, const std::filesystem::path& file)
{
    return MedianMilliseconds(runs, [&] {
        const std::string bytes = Keel::EncodeBase64(text);
        if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fflush(out);
            // fflush only hands the bytes to the system; fsync waits for the device, and that wait
            // belongs in the figure.
            fsync(fileno(out));
            std::fclose(out);
        }
    });
}

void CheckBudget(const std::string& what, double figure, double limit, const std::string& unit)
{
    Report().push_back(
        fmt::format("{:<6} {:>9.2f} {:>9.2f} {:<8} {}", figure <= limit ? "met" : "MISSED", figure, limit, unit, what));
}

} // namespace Bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fmt::print("\n{:<6} {:>9} {:>9}\n{}\n", "", "figure", "budget", fmt::join(Bench::Report(), "\n"));
}
