// Saving a record, against the least that any safe save must do.
#include "bench/Budget.h"
#include "toolkit/essentials/PersistentData.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace Bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 101;

double Median(std::vector<double> times)
{
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
    return times[times.size() / 2];
}

BUDGET(RecordWrite)
{
    const fs::path path = fs::temp_directory_path() / fmt::format("trevanel-bench-{}.dat", getpid());
    // A small record, and a long game with all its undo snapshots.
    for (const size_t kilobytes : {4, 500}) {
        const std::string json(kilobytes * 1000, 'x');
        // Turn about, since the time that a flush takes follows whatever else the disk is doing.
        std::vector<double> bare;
        std::vector<double> save;
        for (int run = 0; run < kRuns; ++run) {
            bare.push_back(BareSaveMilliseconds(1, json, path));
            save.push_back(MedianMilliseconds(1, [&] { Kestrivo::SaveFormat::Write(path, json); }));
        }
        CheckBudget(fmt::format("Encode and write a record of {} kB", kilobytes), Median(save), 2 * Median(bare), "ms");
    }
    fs::remove(path);
}

} // namespace
} // namespace Bench
