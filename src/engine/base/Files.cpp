/*
 * Reads a whole file into a string, replaces a file in one step, and makes temporary folders.
 * Writing is a chain of steps in which the first failure stops the rest, with errno carrying the
 * cause to the message. Reading and writing report failure in their results, whereas making a
 * folder throws.
 */
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Keel {
namespace {

constexpr mode_t kOwnerOnly = 0600;

// write() may take only part of the bytes, or stop for a signal with EINTR, so it is repeated on
// what remains. On failure errno still holds the reason for the caller.
bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestFile)
        return std::nullopt;

    std::string bytes(size, '\0');
    // Fails if the file shrank since its size was taken. An empty file gives an empty string, not
    // nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, const WriteFault& fault)
{
    if (!path.has_filename())
        return {"The path names no file"};
    // A fault goes into errno, so it reaches the message just as a real failure does.
    const auto reach = [&fault](WriteStep step) { return (errno = fault ? fault(step) : 0) == 0; };

    // What an earlier crash left under this name goes first, so that the new file has our mode and is no link.
    const std::string temporary = path.string() + ".tmp";
    ::unlink(temporary.c_str());
    const int file =
        reach(WriteStep::Create) ? ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly) : -1;
    // The flush must come before the rename, or the new name could point at bytes not yet on disk.
    const bool done = file >= 0 && reach(WriteStep::Write) && WriteAll(file, bytes) && reach(WriteStep::Flush)
                      && ::fsync(file) == 0 && reach(WriteStep::Rename)
                      && ::rename(temporary.c_str(), path.c_str()) == 0;
    // Saved first, because close() and unlink() may overwrite errno.
    const int error = errno;
    if (file >= 0)
        ::close(file);
    if (done)
        return {};

    ::unlink(temporary.c_str());
    return {fmt::format("Cannot write {}: {}", path.string(), std::generic_category().message(error))};
}

std::filesystem::path MakeTemporaryFolder(const std::string& prefix)
{
    // mkdtemp() replaces the six X in place, so this becomes the folder's real path.
    std::string name = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    return name;
}

} // namespace Keel
