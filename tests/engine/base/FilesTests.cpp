/*
 * Overwrites one file through each step that can fail and checks that a reader still gets the old
 * text. The hook given as third argument is asked before the outcome of a step counts: an errno
 * value makes that step fail, 0 lets it go on.
 */
#include "engine/base/Files.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <unistd.h>

namespace Keel {
namespace {

namespace fs = std::filesystem;

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFile)
{
    const fs::path path = fs::temp_directory_path() / ("trevanel-files-" + std::to_string(getpid()));
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    for (const WriteStep failing : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        const WriteResult result =
            WriteFileAtomically(path, "new", [=](WriteStep step) { return step == failing ? ENOSPC : 0; });
        EXPECT_THAT(result.Error, testing::HasSubstr(path.string()));
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
    }

    EXPECT_TRUE(WriteFileAtomically(path, ""));
    EXPECT_EQ(ReadFile(path), "");
    // A regular file can't hold a child, so this write fails. Reading a folder gives nullopt,
    // unlike the empty string of an empty file.
    EXPECT_FALSE(WriteFileAtomically(path / "no folder", "new"));
    EXPECT_EQ(ReadFile(path.parent_path()), std::nullopt);
    fs::remove(path);
}

} // namespace
} // namespace Keel
