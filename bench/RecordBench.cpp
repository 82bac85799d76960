// Saving a record, against the least that any safe save must do.
#include "bench/Budget.h"
#include "toolkit/essentials/PersistentData.h"

#include <fmt/format.h>

#include <filesystem>
#include <unistd.h>

namespace Bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 101;

BUDGET(RecordWrite)
{
    const fs::path path = fs::temp_directory_path() / fmt::format("trevanel-bench-{}.dat", getpid());
    // A small record, and a long game with all its undo snapshots.
    for (const size_t kilobytes : {4, 500}) {
        const std::string json(kilobytes * 1000, 'x');
        const double bare = BareSaveMilliseconds(kRuns, json, path);
        const double save = MedianMilliseconds(kRuns, [&] { Kestrivo::SaveFormat::Write(path, json); });
        CheckBudget(fmt::format("Encode and write a record of {} kB", kilobytes), save, 2 * bare, "ms");
    }
    fs::remove(path);
}

} // namespace
} // namespace Bench
