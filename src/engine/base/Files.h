// Whole files, read and written in one go. Reading and writing never throw.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Keel {

inline constexpr std::size_t kLargestFile = 256 * 1024 * 1024;

// Nothing when the path is not a readable regular file of at most kLargestFile bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// True on success.
struct WriteResult {
    std::string Error;

    explicit operator bool() const { return Error.empty(); }
};

enum class WriteStep { Create, Write, Flush, Rename };

// Asked before each step; an error number other than 0 makes the step fail. A disk cannot be made to fail on cue.
using WriteFault = std::function<int(WriteStep)>;

// Writes a temporary file beside the path, flushes it to disk and renames it, so that a crash or a full disk leaves
// the old content whole. Only the owner can read the file. Its folder must exist.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                const WriteFault& fault = {});

// A new, empty folder among the system's temporary files. Throws when it cannot be made.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix);

} // namespace Keel
