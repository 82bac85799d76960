// Saving a record, against the least that any safe save must do.
#include "bench/Budget.h"
#include "engine/base/Encoding.h"
#include "toolkit/essentials/PersistentData.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace Bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 101;

void WriteAndFlush(const fs::path& path, const std::string& bytes)
{
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
        fsync(fileno(file));
        std::fclose(file);
    }
}

BUDGET(RecordWrite)
{
    const fs::path path = fs::temp_directory_path() / fmt::format("trevanel-bench-{}.dat", getpid());
    // A small record, and a long game with all its undo snapshots.
    for (const size_t kilobytes : {4, 500}) {
        const std::string json(kilobytes * 1000, 'x');
        const double bare = MedianMilliseconds(kRuns, [&] { WriteAndFlush(path, Keel::EncodeBase64(json)); });
        const double save = MedianMilliseconds(kRuns, [&] { Kestrivo::SaveFormat::Write(path, json); });
        CheckBudget(fmt::format("Encode and write a record of {} kB", kilobytes), save, 2 * bare, "ms");
    }
    fs::remove(path);
}

} // namespace
} // namespace Bench
